#pragma once

#include <QGraphicsView>
#include <QSize>
#include <QString>

#include "form/launcher_settings.h"

class QGraphicsProxyWidget;

namespace miramu {

class TForm1;

// The main form full screen at any size: the 600 x 420 form is laid, as it is, into a
// black full-screen view and drawn there scaled about its centre. The view maps the pointer
// back into the form, so a click lands on what it lands on in the window, and the form's
// own painting, masks and mouse grabs work unchanged. Leaving puts the form back as its own
// window where it stood.
class FullScreenHost : public QGraphicsView {
    Q_OBJECT
  public:
    // The settings' scale (0: the largest factor that fits) and smoothing. F11 and Alt+Enter
    // on the form switch, and each switch is remembered in `settingsPath` (none when empty).
    FullScreenHost(TForm1& form, const LauncherSettings& settings, QString settingsPath = {});
    ~FullScreenHost() override;

    // The factor the form is drawn at on a screen of `screen`: whole unless `smooth`, at
    // least 1 even when the screen is smaller than the form; a wanted factor (not 0) larger
    // than fits gives the largest that fits.
    static double FitScale(QSize screen, QSize form, int wanted, bool smooth);

    bool IsActive() const { return embedded_; }
    double Scale() const;
    void Enter();
    void Leave();
    void Toggle();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ApplyScale();

    TForm1& form_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    int wantedScale_;
    bool smooth_;
    bool embedded_ = false;
    bool switching_ = false;
    QString settingsPath_;
    QPoint windowPosition_;
};

}  // namespace miramu
