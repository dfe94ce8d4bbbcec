#include "form/full_screen_host.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "form/key_navigation.h"
#include "form/main_form.h"

namespace miramu {

// Mended: full screen at any size, a port addition; the window stays the default.
FullScreenHost::FullScreenHost(TForm1& form, const LauncherSettings& settings, QString settingsPath)
    : form_(form),
      wantedScale_(settings.scale),
      smooth_(settings.smoothScale),
      settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("FullScreenHost"));
    setWindowTitle(form.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    setScene(new QGraphicsScene(this));
    scene()->setSceneRect(0, 0, kPageSize.width(), kPageSize.height());
    form.installEventFilter(this);
    form.Keys->AddFormWindow(this);
    form.Keys->OnToggleFullScreen = [this] {
        Toggle();
        if (!settingsPath_.isEmpty()) SaveFullScreenChoice(settingsPath_, embedded_);
    };
}

FullScreenHost::~FullScreenHost() {
    form_.removeEventFilter(this);
    form_.Keys->OnToggleFullScreen = nullptr;
    // The proxy owns what it holds: the form must leave it before the scene goes.
    if (proxy_ != nullptr) proxy_->setWidget(nullptr);
}

double FullScreenHost::FitScale(QSize screen, QSize form, int wanted, bool smooth) {
    const double fit = std::min(static_cast<double>(screen.width()) / form.width(),
                                static_cast<double>(screen.height()) / form.height());
    const double largest = std::max(1.0, smooth ? fit : std::floor(fit));
    return wanted > 0 ? std::min<double>(wanted, largest) : largest;
}

double FullScreenHost::Scale() const {
    return transform().m11();
}

void FullScreenHost::ApplyScale() {
    const double scale =
        FitScale(size(), QSize(kPageSize.width(), kPageSize.height()), wantedScale_, smooth_);
    setTransform(QTransform::fromScale(scale, scale));
}

void FullScreenHost::Enter() {
    if (embedded_) return;
    switching_ = true;
    windowPosition_ = form_.pos();
    const QScreen* screen = form_.screen();
    form_.hide();
    proxy_ = scene()->addWidget(&form_);
    // The proxy takes the window's place on the desktop as its place in the scene.
    proxy_->setPos(0, 0);
    embedded_ = true;
    form_.show();
    // Without a window manager the full-screen state alone does not size the window.
    if (screen != nullptr) setGeometry(screen->geometry());
    showFullScreen();
    ApplyScale();
    activateWindow();
    setFocus();
    switching_ = false;
}

void FullScreenHost::Leave() {
    if (!embedded_) return;
    switching_ = true;
    proxy_->setWidget(nullptr);
    delete proxy_;
    proxy_ = nullptr;
    embedded_ = false;
    // Back on the desktop: the proxy drew the form in place of its own window.
    form_.hide();
    form_.setAttribute(Qt::WA_DontShowOnScreen, false);
    form_.setAttribute(Qt::WA_QuitOnClose, true);
    form_.move(windowPosition_);
    form_.show();
    hide();
    form_.activateWindow();
    switching_ = false;
}

void FullScreenHost::Toggle() {
    if (embedded_) {
        Leave();
    } else {
        Enter();
    }
}

void FullScreenHost::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (embedded_) ApplyScale();
}

// Closing full screen is closing the form, with its question.
void FullScreenHost::closeEvent(QCloseEvent* event) {
    event->setAccepted(!embedded_ || !form_.isVisible() || form_.close());
}

// The form closed itself (quit from the menu): the screen it filled closes with it.
bool FullScreenHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Hide && embedded_ && !switching_)
        QTimer::singleShot(0, this, &QWidget::close);
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace miramu
