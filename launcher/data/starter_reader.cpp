/*
 * Reads a starter file, keeping only the last data line's mode, target and line number; earlier
 * lines are parsed, then overwritten.
 */
#include "data/starter_reader.h"

#include "platform/text_file.h"

namespace miramu {

StarterTarget ReadStarterTarget(const TextFile& file, int previousMode) {
    StarterTarget target{previousMode, {}, 0};
    for (const TextLine& line : file.DataLines()) {
        Fields fields = line.Split();
        target.mode = fields.NextInt();
        target.path = fields.RestText();
        target.lineNumber = line.number;
    }
    return target;
}

}  // namespace miramu
