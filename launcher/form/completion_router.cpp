#include "form/completion_router.h"

namespace miramu {

void CompletionRouter::Set(CompletionRow row, CompletionRoute route) {
    rows_[static_cast<int>(row)] = std::move(route);
}

bool CompletionRouter::Route(const QString& fileName) const {
    if (fileName.isEmpty()) return false;
    for (const CompletionRoute& row : rows_) {
        if (!row.file || !row.action) continue;
        if (row.file() != fileName) continue;
        // A copy: the action may refill the row it runs from.
        const std::function<void()> action = row.action;
        action();
        return true;
    }
    return false;
}

}  // namespace miramu
