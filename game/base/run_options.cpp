#include "base/run_options.h"

RunOptions& Options() {
    static RunOptions options;
    return options;
}
