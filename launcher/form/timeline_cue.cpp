/*
 * Fires a form timer's tick early through a single-shot precise timer, aimed at the sound position
 * of the next timeline line. Fire runs the tick only while the form's own timer is active.
 */
#include "form/timeline_cue.h"

#include <QTimer>

#include <algorithm>
#include <limits>

#include "form/main_form.h"

namespace miramu {

TimelineCue::TimelineCue(TForm1& form, int timer)
    : form_(form), timer_(timer), cue_(new QTimer(&form)) {
    cue_->setObjectName(QStringLiteral("T%1Cue").arg(timer));
    cue_->setSingleShot(true);
    cue_->setTimerType(Qt::PreciseTimer);
    QObject::connect(cue_, &QTimer::timeout, &form, [this] { Fire(); });
}

void TimelineCue::Soon() {
    cue_->start(0);
}

void TimelineCue::Arm(std::int64_t nextMs, std::int64_t positionMs) {
    // Disarms when there is no next line or it is already due. For example, next 1200 at position
    // 1000 arms 200 ms, clamped to int for QTimer.
    if (nextMs < 0 || nextMs <= positionMs) {
        cue_->stop();
        return;
    }
    const std::int64_t delay =
        std::min<std::int64_t>(nextMs - positionMs, std::numeric_limits<int>::max());
    cue_->start(static_cast<int>(delay));
}

void TimelineCue::Fire() {
    if (form_.T[timer_]->isActive()) form_.RunTimer(timer_);
}

}  // namespace miramu
