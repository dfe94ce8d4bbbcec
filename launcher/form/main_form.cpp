#include "form/main_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <optional>

#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/key_navigation.h"
#include "platform/error_boundary.h"
#include "platform/fonts.h"
#include "platform/media_player.h"
#include "platform/pointer_shape.h"

namespace miramu {

namespace {

constexpr int kWatchdogIntervalMs = 1000;

// Mended: a missing shared face left every content screen's exit and menu buttons 0 x 0 (they
// size themselves to their face), so no way out could be clicked; a plain drawn face with
// the button's caption stands in, also for a face too small to click.
QImage StandInButtonFace(int face) {
    static const char* const kCaptions[] = {"", "終了", "メニュー", "前へ", "前へ", "次へ", "次へ"};
    const bool inactive = face == kPreviousInactiveFace || face == kNextInactiveFace;
    QImage image(64, 28, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x30, 0x48));
    QPainter painter(&image);
    painter.setPen(QColor(0x90, 0x90, 0xB0));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setPen(inactive ? QColor(0x70, 0x70, 0x80) : Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(kCaptions[face]));
    return image;
}

}  // namespace

TForm1::TForm1(QWidget* parent, std::unique_ptr<MediaBackend> media)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setFixedSize(kWidth, kHeight);
    setFont(GothicFont(ProportionalGothic(), 12));
    CreatePages();
    CreateTimers();
    MP = media ? new MediaPlayer(std::move(media), this) : new MediaPlayer(this);
    MP->SetVideoWindow(Pages[kPageBook]);
    connect(MP, &MediaPlayer::Completed, this, [this] { RunGuarded([this] { MPNotify(); }); });
    SetScreenAction(kScreenQuit, [this] { close(); });
    Keys = new KeyNavigation(*this);
    PlaceOnScreen();
}

TForm1::~TForm1() = default;

void TForm1::AdoptScreens(std::vector<std::unique_ptr<Screen>> screens) {
    for (std::unique_ptr<Screen>& screen : screens)
        screens_.push_back(std::move(screen));
}

void TForm1::CreatePages() {
    for (int k = 0; k < kPageCount; ++k)
        AddPage(QStringLiteral("P%1").arg(k));
}

TTechPanel* TForm1::AddPage(const QString& name) {
    auto* page = new TTechPanel(this);
    page->setObjectName(name);
    page->SetBevelOuter(TTechPanel::Bevel::None);
    // Mended: a page hidden while pressed showed the form's own grey until the release, so
    // the whole window looked broken. A page keeps its picture; its buttons still hide onto
    // it, and its press and release handlers run as before.
    page->SetDoVisibleChange(false);
    page->hide();
    Pages.push_back(page);
    return page;
}

void TForm1::CreateTimers() {
    for (int k = 0; k < kTimerCount; ++k) {
        T[k] = new QTimer(this);
        T[k]->setObjectName(QStringLiteral("T%1").arg(k));
        connect(T[k], &QTimer::timeout, this, [this, k] { RunTimer(k); });
    }
    SetTimerSlot(kWatchdogTimer, [this] { T0Timer(); });
    T[kWatchdogTimer]->start(kWatchdogIntervalMs);
}

void TForm1::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(kWidth / 2, kHeight / 2));
}

void TForm1::SetScreenAction(int code, std::function<void()> action) {
    screenActions_[code] = std::move(action);
}

void TForm1::SetTimerSlot(int timer, std::function<void()> tick) {
    timerTicks_[timer] = std::move(tick);
}

void TForm1::RunTimer(int timer) {
    // A copy: the tick may install another one while it runs.
    const std::function<void()> tick = timerTicks_[timer];
    if (!tick) return;
    if (const std::optional<QString> error = RunCatching(tick)) {
        // Mended: a tick that met a data fault raised a new box every tick, also while the
        // first was still open. The timer stops before its box shows.
        T[timer]->stop();
        ReportError(*error);
    }
}

// Mended: a page button whose face is larger than meant (buttons size themselves to their
// face) could lie over the menu and exit buttons and take every click meant for them; those
// two are raised above the page's other controls.
void TForm1::ShowPage(TTechPanel* page) {
    for (PlainPanel* button : page->findChildren<PlainPanel*>()) {
        if (button->Tag() == kScreenMenu || button->Tag() == kScreenQuit) button->raise();
    }
    page->show();
    for (TTechPanel* other : Pages) {
        if (other != page) other->hide();
    }
}

void TForm1::SetGains(float music, float effects) {
    musicGain_ = music;
    effectsGain_ = effects;
}

void TForm1::PlayFile(const QString& fileName) {
    MP->Close();
    MP->SetFileName(fileName);
    // Mended: a music and an effects volume, a port addition. The clicks are the files the
    // buttons play on a press, "CLICK.WAV" and the menu's "MCLICK.WAV".
    MP->SetGain(fileName.endsWith(QLatin1String(kClickSound), Qt::CaseInsensitive) ? effectsGain_
                                                                                   : musicGain_);
    MP->Open();
    MP->Play();
}

void TForm1::ReplayFromStart() {
    MP->Rewind();
    MP->Play();
}

void TForm1::MPNotify() {
    if (MP->Mode() != MediaMode::Stopped) return;
    Router.Route(MP->FileName());
}

// A lost completion notice costs at most a second: while the player stands stopped after
// a play, the router runs again every tick.
void TForm1::T0Timer() {
    if (MP->Mode() == MediaMode::Stopped && MP->Notify()) MPNotify();
}

void TForm1::SetItemReader(int type, std::function<void(int item)> reader) {
    itemReaders_[type] = std::move(reader);
}

void TForm1::ReadItem(int item) {
    const int type = ItemType[item];
    if (type < kTypeGallery || type > kTypeCount || !itemReaders_[type]) return;
    const std::function<void(int)> reader = itemReaders_[type];
    reader(item);
}

void TForm1::BtMouseUp(PlainPanel* sender, const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    ShowScreen(sender->Tag());
}

void TForm1::ShowScreen(int code) {
    SetBusyCursor(true);
    // Mended: the quit question also stopped the gallery's animation box and its face
    // blinking, which stayed frozen after "No". The question now leaves every screen
    // running, as it leaves the timers.
    if (code != kScreenQuit) {
        for (int k = 0; k < kTimerCount; ++k) {
            if (!SurvivesScreenChange(k) && T[k]->isActive()) T[k]->stop();
        }
        for (const std::unique_ptr<Screen>& screen : screens_)
            screen->OnScreenChange();
    }
    CurrentScreen = code;
    const auto entry = screenActions_.find(code);
    if (entry != screenActions_.end() && entry->second) {
        const std::function<void()> action = entry->second;
        try {
            action();
        } catch (...) {
            // Mended: an abandoned screen change left the hourglass up until the next one
            // completed.
            SetBusyPointer(false);
            throw;
        }
    }
    SetBusyCursor(false);
}

void TForm1::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->setAccepted(AskYesNo(QStringLiteral("終了しますか？")));
}

void TForm1::LoadButtonPictures() {
    for (int k = kExitFace; k <= kNextInactiveFace; ++k) {
        // Mended: a face that could not be read (too large) left the start half done, a
        // grey window without title or buttons; its box shows and the stand-in takes its
        // place, as for a missing face.
        ButtonPictures[k] = QImage();
        RunGuarded([&] {
            ButtonPictures[k] = LoadBitmapFile(DataFolder() + ButtonFaceFile(k), BitmapKind::Gif);
        });
        if (!IsUsableButtonFace(ButtonPictures[k])) ButtonPictures[k] = StandInButtonFace(k);
    }
}

void TForm1::ReloadData() {
    ItemType = DetectItemTypes(DataFolder());
    ItemLoaded.fill(false);
    LoadButtonPictures();
}

void TForm1::FormShow() {
    for (TTechPanel* page : Pages) {
        page->setGeometry(0, 0, kWidth, kHeight);
        page->hide();
    }
    LoadButtonPictures();
    ClickSoundPath = DataFolder() + kClickSound;
    ItemType = DetectItemTypes(DataFolder());
    ShowScreen(kScreenTitle);
}

}  // namespace miramu
