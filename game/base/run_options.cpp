/*
 * Hands out the single shared RunOptions, created on first use.
 */
#include "base/run_options.h"

namespace zorban {

RunOptions& Options() {
    static RunOptions options;
    return options;
}

}  // namespace zorban
