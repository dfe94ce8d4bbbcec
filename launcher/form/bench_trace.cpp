/*
 * Writes timestamped trace lines to stderr when the environment asks for them, and hooks each page
 * so that its first paint after being shown is reported. The switch is read once and cached, so
 * later changes to the environment are ignored.
 */
#include "form/bench_trace.h"

#include <QEvent>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "controls/tech_panel.h"
#include "form/main_form.h"

namespace miramu {

namespace {

// Marks a page as shown and reports its next paint.
class PagePaintTrace final : public QObject {
  public:
    PagePaintTrace(QObject* parent, int page) : QObject(parent), page_(page) {}

  protected:
    // Show arms the flag and the next Paint disarms it, so only the first paint after each show is
    // traced; the event always passes on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown_ = true;
        } else if (event->type() == QEvent::Paint && shown_) {
            shown_ = false;
            Trace(QStringLiteral("page %1 painted").arg(page_));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const int page_;
    bool shown_ = false;
};

}  // namespace

bool TraceOn() {
    static const bool on = std::getenv("MIRAMU_TRACE") != nullptr;
    return on;
}

void Trace(const QString& event) {
    if (!TraceOn()) return;
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(stderr, "miramu-trace %lld %s\n", static_cast<long long>(now.count()),
                 qPrintable(event));
    std::fflush(stderr);
}

void TraceLine(const char* timeline, int line, std::int64_t timeMs, std::int64_t positionMs) {
    if (!TraceOn()) return;
    Trace(QStringLiteral("line %1 %2 time %3 position %4")
              .arg(QLatin1String(timeline))
              .arg(line)
              .arg(timeMs)
              .arg(positionMs));
}

void TracePagePaints(TForm1& form) {
    if (!TraceOn()) return;
    // Each filter is parented to its page, which deletes it with the page; calling this twice
    // would report each paint twice.
    for (int k = 0; k < TForm1::kPageCount; ++k)
        form.Pages[k]->installEventFilter(new PagePaintTrace(form.Pages[k], k));
}

}  // namespace miramu
