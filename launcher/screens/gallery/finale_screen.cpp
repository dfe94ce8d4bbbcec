#include "screens/gallery/finale_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/animation_pace.h"
#include "form/content_button.h"
#include "form/form_timers.h"
#include "form/main_form.h"
#include "platform/fonts.h"
#include "platform/media_player.h"
#include "screens/gallery/finale_reel.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/launcher_random.h"

namespace miramu {

namespace {

constexpr int kConfettiIntervalMs = 100;
constexpr int kShuffleIntervalMs = 50;
constexpr int kReelStepsPerFrame = 2;

constexpr int kCountPixelSize = 19;

}  // namespace

FinaleScreen::FinaleScreen(TForm1& form, GalleryItem& gallery) : Screen(form), gallery_(gallery) {
    CreatePage();
    CreateConfetti();
    form_.SetScreenAction(kScreenFinale, [this] { OpenFinale(); });
    form_.SetScreenAction(kScreenFinaleBack, [this] { BackToGallery(); });
    form_.SetTimerSlot(kShuffleTimer, [this] { T8Timer(); });
    form_.SetTimerSlot(kConfettiTimer, [this] { T7Timer(); });
    const auto route = [this](CompletionRow row, const QString& name,
                              std::function<void()> action) {
        form_.Router.Set(row, {[this, name] { return GallerySound(name); }, std::move(action)});
    };
    route(CompletionRow::FinaleSound1, FinaleSoundFile(1), [this] { StartShuffle(); });
    route(CompletionRow::FinaleSound2, FinaleSoundFile(2), [this] { RollReel(); });
    route(CompletionRow::FinaleSound3, FinaleSoundFile(3), [this] { StartCelebration(); });
    route(CompletionRow::FinaleSound4, FinaleSoundFile(4), [this] { form_.ReplayFromStart(); });
}

void FinaleScreen::CreatePage() {
    TTechPanel* page = form_.Pages[TForm1::kPageFinale];
    // Carries the final picture and then the confetti; the page under it takes the pointer.
    ILLCPRect = new TTechPanel(page);
    ILLCPRect->setObjectName(QStringLiteral("ILLCPRect"));
    ILLCPRect->SetBevelOuter(TTechPanel::Bevel::None);
    ILLCPRect->setAttribute(Qt::WA_TransparentForMouseEvents);
    ILLCPRect->setGeometry(kFinalePictureArea);
    ILLCPRect->hide();

    ILLCPView = new TTechPanel(page);
    ILLCPView->setObjectName(QStringLiteral("ILLCPView"));
    ILLCPView->SetBevelOuter(TTechPanel::Bevel::None);
    ILLCPView->SetColor(Qt::black);
    ILLCPView->setGeometry(kFinaleWindow);
    ILLCPView->hide();

    ILLCPBt1 = CreateContentButton(form_, page, QStringLiteral("ILLCPBt1"), kScreenFinaleBack,
                                   kPreviousButtonAt);
    // A "next" face with nothing after it: it leads nowhere and takes no release.
    ILLCPBt2 = CreateContentButton(form_, page, QStringLiteral("ILLCPBt2"), 0, {386, 384});
    ILLCPBt2->OnMouseUp = nullptr;
    ILLCPBt2->setEnabled(false);
    ILLCPBtMenu =
        CreateContentButton(form_, page, QStringLiteral("ILLCPBtMenu"), kScreenMenu, kMenuButtonAt);
    ILLCPExit =
        CreateContentButton(form_, page, QStringLiteral("ILLCPExit"), kScreenQuit, kExitButtonAt);

    ILLCPCount = new QLabel(page);
    ILLCPCount->setObjectName(QStringLiteral("ILLCPCount"));
    ILLCPCount->setGeometry(kFinaleCounterArea);
    ILLCPCount->setAlignment(Qt::AlignCenter);
    ILLCPCount->setFont(GothicFont(FixedGothic(), kCountPixelSize, true));
    ILLCPCount->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

void FinaleScreen::CreateConfetti() {
    composite_ = QImage(kPageSize.width(), kPageSize.height(), QImage::Format_RGB32);
    composite_.fill(Qt::black);
    const QImage mask = ConfettiMask();
    gallery_.ImgKami->Picture().SetBitmap(mask);
    for (int k = 1; k <= kConfettiColours; ++k)
        pieces_[k] = ConfettiPiece(mask, k);
    for (Particle& particle : particles_)
        particle = RandomParticle(kPageSize.width(), kPageSize.height());
}

QString FinaleScreen::GallerySound(const QString& name) const {
    const QString& folder = gallery_.state.folder;
    return folder.isEmpty() ? QString() : folder + name;
}

void FinaleScreen::PlayChainSound(const QString& name) {
    try {
        form_.PlayFile(GallerySound(name));
    } catch (...) {
        // Mended: a missing sound of the chain used to stop it with every button disabled,
        // leaving the window's close box as the only way out.
        SetButtonsEnabled(true);
        throw;
    }
}

void FinaleScreen::SetButtonsEnabled(bool on) {
    ILLCPBt1->setEnabled(on);
    ILLCPBtMenu->setEnabled(on);
    ILLCPExit->setEnabled(on);
}

// Mended: the page's background and the buttons' faces are set as the finale opens, not as
// the gallery opens; they come from the same gallery folder and shared faces, so the page
// looks the same, and the gallery stays free of the finale's controls.
void FinaleScreen::PrepareFromGallery() {
    form_.Pages[TForm1::kPageFinale]->SetGifFileName(gallery_.state.folder + kFinaleBackground);
    ILLCPBt1->Picture().SetBitmap(form_.ButtonPictures[kPreviousFace]);
    ILLCPBt2->Picture().SetBitmap(form_.ButtonPictures[kNextInactiveFace]);
    ILLCPBtMenu->Picture().SetBitmap(form_.ButtonPictures[kMenuFace]);
    ILLCPExit->Picture().SetBitmap(form_.ButtonPictures[kExitFace]);
}

void FinaleScreen::OpenFinale() {
    PrepareFromGallery();
    form_.ShowPage(TForm1::kPageFinale);
    SetButtonsEnabled(false);
    ILLCPRect->SetPicture(form_.Pages[TForm1::kPageFinale]->Picture());
    const int pages = gallery_.state.E + 1;
    ILLCPCount->setText(QString::asprintf("%2d/%2d", pages, pages));
    QImage black(kReelWindowSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    gallery_.ImgBuf->Picture().SetBitmap(black);
    ILLCPView->Picture().SetBitmap(black);
    PlayChainSound(FinaleSoundFile(1));
}

void FinaleScreen::StartShuffle() {
    PlayChainSound(FinaleSoundFile(2));
    ILLCPView->show();
    form_.T[kShuffleTimer]->start(kShuffleIntervalMs);
}

void FinaleScreen::T8Timer() {
    const int entry = LauncherRandom(gallery_.state.E) + 1;
    PictureHolder& view = ILLCPView->Picture();
    DrawEntryWindow(view.Bitmap(), QPoint(0, 0), gallery_.state, entry);
    view.Changed();
}

void FinaleScreen::RollReel() {
    // With no file name left, the watchdog cannot run this step again while the reel rolls.
    form_.MP->Close();
    form_.MP->SetFileName(QString());
    form_.T[kShuffleTimer]->stop();

    const QImage strip = ReelStrip(gallery_.state, gallery_.state.chosenEntry);
    gallery_.ImgBuf->Picture().SetBitmap(strip);
    // Mended: one display frame a step made the 251 steps a silent 4 seconds (the player is
    // closed meanwhile); two steps a display frame roll it in about 2. Every step is still
    // drawn, and the last one is the chosen entry.
    for (int n = kReelFrames - 1; n >= 0; --n) {
        ILLCPView->Picture().SetBitmap(ReelFrame(strip, n));
        PaceAnimationFrame(kReelStepsPerFrame);
    }

    ILLCPRect->show();
    QCoreApplication::processEvents();
    PictureHolder& rect = ILLCPRect->Picture();
    {
        QPainter painter(&rect.Bitmap());
        painter.drawImage(kFinaleWindow.topLeft(), ReelFrame(strip, 0));
    }
    rect.Changed();
    QCoreApplication::processEvents();
    ILLCPView->hide();
    ILLCPRect->repaint();

    form_.T[kConfettiTimer]->start(kConfettiIntervalMs);
    PlayChainSound(FinaleSoundFile(3));
}

void FinaleScreen::StartCelebration() {
    PlayChainSound(FinaleSoundFile(4));
    SetButtonsEnabled(true);
}

void FinaleScreen::T7Timer() {
    composite_.fill(Qt::black);
    QPainter painter(&composite_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), form_.Pages[TForm1::kPageFinale]->Picture().Image());
    painter.drawImage(kFinaleWindow.topLeft(), gallery_.ImgBuf->Picture().Image(),
                      QRect(QPoint(0, 0), kReelWindowSize));
    painter.end();
    const QImage& mask = gallery_.ImgKami->Picture().Image();
    for (Particle& particle : particles_) {
        StepParticle(particle, kPageSize.width(), kPageSize.height());
        const int colour = LauncherRandom(kConfettiColours) + 1;
        DrawConfettiPiece(composite_, mask, pieces_[colour], PieceOrigin(particle));
    }
    ILLCPRect->Picture().SetBitmap(composite_);
}

void FinaleScreen::BackToGallery() {
    form_.ShowPage(TForm1::kPageGallery);
    form_.T[kConfettiTimer]->stop();
    if (gallery_.state.showEntry) gallery_.state.showEntry(gallery_.state.current);
    form_.PlayFile(gallery_.state.folder + kGalleryMusic);
}

}  // namespace miramu
