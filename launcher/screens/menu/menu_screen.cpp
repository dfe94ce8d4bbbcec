/*
 * Runs the menu page: the constructor builds a hidden button per item, the exit button and the
 * caption panel, and registers the screen action, caption timer and sound-completion rows with the
 * form. ShowMenu reads the menu folder once, then restarts the music, the caption scroll and the
 * default preview. Hovering redraws the page's preview area, T2 slides the caption window along
 * the strip, and a left release opens the item's screen or closes the form. The click sounds hand
 * back to the menu music or to whatever played before the exit click.
 */
#include "screens/menu/menu_screen.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/bench_trace.h"
#include "form/content_button.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/media_player.h"

namespace miramu {

namespace {

constexpr int kCaptionIntervalMs = 100;

constexpr QSize kPreviewMaxSize(575, 375);
constexpr int kCaptionStep = 6;

}  // namespace

MenuScreen::MenuScreen(TForm1& form) : Screen(form) {
    TTechPanel* page = form_.Pages[TForm1::kPageMenu];
    // Every panel on the page, the page itself and the caption panel included, reports hovers
    // here, so the preview follows the pointer across all of them.
    const auto hover = [this](PlainPanel* sender, const MouseArgs&) { MenuMouseMove(sender); };
    const auto release = [this](PlainPanel* sender, const MouseArgs& args) {
        MBtMouseUp(sender, args);
    };
    page->OnMouseMove = hover;
    for (int n = 1; n <= kItemCount; ++n) {
        // Buttons start hidden; ReadMenuFiles shows only those whose item has a type.
        TTechPanel* button = CreateContentButton(form_, page, QStringLiteral("MBt%1").arg(n), n,
                                                 MenuItemButtonAt(n), release);
        button->hide();
        button->setCursor(Qt::PointingHandCursor);
        button->OnMouseMove = hover;
        button->OnClickWavePlay = [this](PlainPanel*) { MBtClickWavePlay(); };
        MenuButtons[n] = button;
    }
    MExit = CreateContentButton(form_, page, QStringLiteral("MExit"), kScreenQuit, kExitButtonAt,
                                release);
    MExit->OnMouseMove = hover;
    MExit->OnClickWavePlay = [this](PlainPanel*) { ClickWavePlay(); };

    MenuMoji = new TTechPanel(page);
    MenuMoji->setObjectName(QStringLiteral("MenuMoji"));
    MenuMoji->SetColor(Qt::black);
    MenuMoji->SetBevelOuter(TTechPanel::Bevel::None);
    MenuMoji->setGeometry(kMenuCaptionArea);
    MenuMoji->OnMouseMove = hover;

    form_.SetScreenAction(kScreenMenu, [this] { ShowMenu(); });
    form_.SetTimerSlot(kCaptionTimer, [this] { T2Timer(); });
    // On completion the menu music replays from its start, so it loops; after the menu click sound
    // the music starts again.
    form_.Router.Set(CompletionRow::MenuMusic,
                     {[this] { return musicPath_; }, [this] { form_.ReplayFromStart(); }});
    form_.Router.Set(CompletionRow::MenuClick,
                     {[this] { return clickPath_; }, [this] { form_.PlayFile(musicPath_); }});
    // The exit click's completion resumes resumeFile_, but only once ClickWavePlay has recorded
    // one; an empty name yields no path for this row.
    form_.Router.Set(CompletionRow::ExitClick,
                     {[this] { return resumeFile_.isEmpty() ? QString() : form_.ClickSoundPath; },
                      [this] { form_.PlayFile(resumeFile_); }});
}

void MenuScreen::ShowMenu() {
    // ItemLoaded[0] marks the menu folder as read; it is set only at the end of ReadMenuFiles.
    if (!form_.ItemLoaded[0]) ReadMenuFiles();
    form_.ShowPage(TForm1::kPageMenu);
    // The default preview, whatever the pointer rests on: the hovered tag stays as it was,
    // so the preview changes only once the pointer meets another tag.
    DrawPreview(0);
    form_.PlayFile(musicPath_);
    form_.T[kCaptionTimer]->start(kCaptionIntervalMs);
    scrollOffset_ = 0;
    DrawCaptionWindow();
    // Started only when idle, so returning to the menu does not restart a running watchdog.
    if (!form_.T[kWatchdogTimer]->isActive()) form_.T[kWatchdogTimer]->start();
}

void MenuScreen::ReadMenuFiles() {
    menuFolder_ = DataFolder() + kMenuFolder + '/';
    musicPath_ = menuFolder_ + kMenuMusic;
    clickPath_ = menuFolder_ + kMenuClick;
    defaultPreview_ = LoadBitmapFile(menuFolder_ + NumberedPictureFile(0), BitmapKind::Gif);
    for (int n = 1; n <= kItemCount; ++n) {
        TTechPanel* button = MenuButtons[n];
        // An item without a type keeps a null preview, which DrawPreview skips, so hovering its
        // place leaves the preview as it was.
        if (form_.ItemType[n] == kTypeNone) {
            previews_[n] = QImage();
            button->hide();
            continue;
        }
        LoadPicture(menuFolder_ + MenuButtonFile(n), button->Picture(), PictureKind::Gif);
        button->show();
        previews_[n] = LoadBitmapFile(menuFolder_ + NumberedPictureFile(n), BitmapKind::Gif);
    }
    captionStrip_ = LoadBitmapFile(menuFolder_ + kMenuCaptionStrip, BitmapKind::Gif);
    MExit->Picture().SetBitmap(form_.ButtonPictures[kExitFace]);
    form_.Pages[TForm1::kPageMenu]->SetGifFileName(menuFolder_ + kMenuBackground);
    form_.ItemLoaded[0] = true;
}

void MenuScreen::DrawPreview(int tag) {
    const bool item = tag >= 1 && tag <= kItemCount;
    const QImage& preview = item ? previews_[tag] : defaultPreview_;
    PictureHolder& picture = form_.Pages[TForm1::kPageMenu]->Picture();
    // Nothing is drawn until the page holds a non-null bitmap to paint into.
    if (preview.isNull() || !picture.IsBitmap() || picture.Image().isNull()) return;
    {
        QPainter painter(&picture.Bitmap());
        // Replaces the pixels: nothing of the previous preview may show through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // A preview larger than 575 x 375 is cropped from its top-left corner, not scaled.
        const QSize extent = preview.size().boundedTo(kPreviewMaxSize);
        painter.drawImage(kMenuPreviewAt, preview, QRect(QPoint(0, 0), extent));
    }
    picture.Changed();
}

// Past the strip's right end the window shows black, the panel's own colour.
void MenuScreen::DrawCaptionWindow() {
    QImage window(kMenuCaptionArea.size(), QImage::Format_RGB32);
    window.fill(Qt::black);
    if (!captionStrip_.isNull()) {
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), captionStrip_,
                          QRect(QPoint(scrollOffset_, 0), kMenuCaptionArea.size()));
    }
    MenuMoji->Picture().SetBitmap(std::move(window));
}

void MenuScreen::T2Timer() {
    scrollOffset_ = NextCaptionOffset(scrollOffset_, captionStrip_.width());
    DrawCaptionWindow();
}

// Mended: wrapping only past the strip's end slid the window into black for the last 493
// pixels of every round. A strip whose last 493 pixels repeat its beginning, as the strips
// are made, now scrolls without a seam. A strip no wider than the window still wraps past
// its end, to 0.
int MenuScreen::NextCaptionOffset(int offset, int stripWidth) {
    const int next = offset + kCaptionStep;
    const int lastWindowStart = stripWidth - kMenuCaptionArea.width();
    // A strip no wider than the window: with width 400, offset 396 steps to 402, past 400, so it
    // returns to 0.
    if (lastWindowStart <= 0) return next > stripWidth ? 0 : next;
    // With width 1000 the last window start is 507; offset 504 steps to 510 and wraps to 3,
    // carrying the 3-pixel overshoot.
    return next > lastWindowStart ? next - lastWindowStart : next;
}

void MenuScreen::MenuMouseMove(PlainPanel* sender) {
    // The exit button counts as tag 0, so hovering it shows the default preview.
    const int tag = sender->Tag() == kScreenQuit ? 0 : sender->Tag();
    // Repeated moves over the same tag do not repaint.
    if (tag == hoveredTag_) return;
    hoveredTag_ = tag;
    DrawPreview(tag);
}

void MenuScreen::MBtMouseUp(PlainPanel* sender, const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    if (sender->Tag() == kScreenQuit) {
        form_.close();
        return;
    }
    form_.CurrentItem = sender->Tag();
    Trace(QStringLiteral("menu item %1 released").arg(form_.CurrentItem));
    // An item's folder is read on its first choice only; its type then picks the screen through
    // TypeScreen.
    if (!form_.ItemLoaded[form_.CurrentItem]) form_.ReadItem(form_.CurrentItem);
    form_.ShowScreen(TypeScreen[form_.ItemType[form_.CurrentItem]]);
}

void MenuScreen::MBtClickWavePlay() {
    form_.PlayFile(clickPath_);
}

void MenuScreen::ClickWavePlay() {
    // A second click during the click sound keeps the earlier file, so the click never resumes
    // itself.
    if (form_.MP->FileName() != form_.ClickSoundPath) resumeFile_ = form_.MP->FileName();
    form_.PlayFile(form_.ClickSoundPath);
}

}  // namespace miramu
