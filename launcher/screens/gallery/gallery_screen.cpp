#include "screens/gallery/gallery_screen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/gif_animation.h"
#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/error_boundary.h"
#include "platform/text_file.h"
#include "screens/gallery/gallery_viewer.h"
#include "screens/gallery/judging_show.h"

namespace miramu {

namespace {

constexpr int kWaitingAnimation = 1;
// Face columns of the sheet: 1 is the face shown before judging.
constexpr int kNeutralFace = 1;

constexpr QSize kPictureExtent(231, 227);
constexpr QSize kSecondPictureExtent(231, 317);

}  // namespace

GalleryScreen::GalleryScreen(TForm1& form)
    : Screen(form),
      item_(form),
      page_(form, item_),
      viewer_(new TForm2(&form)),
      show_(std::make_unique<JudgingShow>(form, item_, page_, durations_)) {
    form_.Viewer = {viewer_, [this](int step) {
                        if (step < 0) {
                            viewer_->ImgViewPrevious();
                        } else {
                            viewer_->ImgViewMouseUp();
                        }
                    }};
    form_.SetItemReader(kTypeGallery, [this](int item) { ReadFolder(item); });
    form_.SetScreenAction(kScreenGallery, [this] { Open(); });
    form_.SetScreenAction(kScreenGalleryPrevious, [this] { Previous(); });
    form_.SetScreenAction(kScreenGalleryNext, [this] { Next(); });
    form_.SetScreenAction(kScreenViewer, [this] { OpenViewer(); });
    form_.Router.Set(CompletionRow::GalleryMusic,
                     {[this] { return musicPath_; }, [this] { form_.ReplayFromStart(); }});
    // The finale's way back shows the current entry again.
    item_.state.showEntry = [this](int e) {
        item_.state.current = e;
        ShowEntry();
    };
}

GalleryScreen::~GalleryScreen() = default;

void GalleryScreen::OnScreenChange() {
    item_.ILLAnime->SetAnimate(false);
}

// The flag is set first, as for every item: a reading that fails half way is not tried
// again, so each step leaves state that opens safely.
// Mended: each file is read on its own and a failing one shows its own box; a broken
// "TYPEA.DAT" used to end the reading there, leaving the page without its faces, drums,
// covers and button faces and the show without its durations.
void GalleryScreen::ReadFolder(int item) {
    form_.ItemLoaded[item] = true;
    GalleryState& gallery = item_.state;
    gallery.folder = DataFolder() + QString::number(item) + QLatin1Char('/');
    musicPath_ = GalleryMusicPath(gallery.folder);
    RunGuarded([this] { ReadEntries(); });
    LoadPictures();
    RunGuarded([&] {
        ParseStepDurations(TextFile::Read(gallery.folder + kGalleryStepsFile), durations_);
    });
    RunGuarded([&] {
        pictureLists_ =
            ParsePictureLists(TextFile::Read(gallery.folder + kGalleryViewerList), gallery.E);
    });
    RunGuarded([&] {
        const std::optional<int> chosen =
            ParseChosenEntry(TextFile::Read(gallery.folder + kFinaleChoiceFile));
        if (chosen) gallery.chosenEntry = *chosen;
    });
}

// Mended: the entries read before a failure are kept, E counting only them, so that a
// broken "TYPEA.DAT" still opens a page whose arrays match E.
void GalleryScreen::ReadEntries() {
    GalleryState& gallery = item_.state;
    GalleryEntries entries;
    const auto keep = [&] {
        gallery.E = entries.Read();
        const std::size_t size = static_cast<std::size_t>(gallery.E) + 1;
        for (std::size_t judge = 0; judge < 3; ++judge) {
            gallery.scores[judge] = {0};
            gallery.scores[judge].insert(gallery.scores[judge].end(), entries.scores[judge].begin(),
                                         entries.scores[judge].end());
            gallery.comments[judge] = {QString()};
            gallery.comments[judge].insert(gallery.comments[judge].end(),
                                           entries.comments[judge].begin(),
                                           entries.comments[judge].end());
        }
        gallery.keptP.assign(size, QImage());
        gallery.keptT.assign(size, QImage());
        pictureLists_.assign(size, QStringList());
    };
    try {
        ParseGalleryEntries(TextFile::Read(gallery.folder + kGalleryTypeFile), entries);
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

void GalleryScreen::LoadPictures() {
    const QString& folder = item_.state.folder;
    const std::pair<TImage*, const char*> pictures[] = {
        {item_.Kao, kGalleryFaceSheet},  {item_.Bts, kGalleryStartFace},
        {item_.Btv, kGalleryViewFace},   {item_.EX, kGalleryCommentCover},
        {item_.Drum, kGalleryDrumStrip}, {item_.DrumFuta, kGalleryDrumCover},
    };
    for (const auto& [holder, name] : pictures)
        LoadPicture(folder + QString::fromLatin1(name), holder->Picture(), PictureKind::Gif);
}

// Mended: a gallery without entries opens with start, view and next disabled; the menu
// and exit buttons stay the ways out.
void GalleryScreen::Open() {
    GalleryState& gallery = item_.state;
    if (form_.T[kCaptionTimer]->isActive()) form_.T[kCaptionTimer]->stop();
    form_.Pages[TForm1::kPageGallery]->SetGifFileName(gallery.folder + kGalleryBackground);
    gallery.current = 1;
    ShowEntry();
    page_.ShowAnimation(kWaitingAnimation);
    page_.SetCounter(1, gallery.E);
    page_.ILLBt1->setEnabled(false);
    page_.SetFace(page_.ILLBt1, kPreviousInactiveFace);
    page_.ILLBt2->setEnabled(gallery.E > 0);
    page_.SetFace(page_.ILLBt2, kNextFace);
    page_.SetFace(page_.ILLBtMenu, kMenuFace);
    page_.SetFace(page_.ILLBtExit, kExitFace);
    page_.ILLStart->SetPicture(item_.Bts->Picture());
    page_.ILLView->SetPicture(item_.Btv->Picture());
    if (gallery.E == 0) {
        page_.ILLStart->setEnabled(false);
        page_.ILLView->setEnabled(false);
    }
    form_.ShowPage(TForm1::kPageGallery);
    form_.PlayFile(musicPath_);
}

void GalleryScreen::ShowEntry() {
    GalleryState& gallery = item_.state;
    const int e = gallery.current;
    if (e < 1 || e > gallery.E) return;
    page_.ShowAnimation(kWaitingAnimation);
    const TextFile text = TextFile::Read(gallery.folder + GalleryCommentFile(e));
    QStringList description;
    for (const TextLine& line : text.Lines())
        description << line.Text();
    page_.ILLMemo->setPlainText(description.join(QLatin1Char('\n')));
    page_.ILLStart->setEnabled(true);
    for (int r = 1; r <= GalleryPage::kRows; ++r)
        page_.TPText[r]->hide();

    PictureHolder& scratch = item_.ImgBuf->Picture();
    LoadPicture(gallery.folder + GalleryPictureFile(e), scratch, PictureKind::Gif);
    gallery.keptP[e] = scratch.Image();
    page_.CopyPicture(scratch.Image(), kGalleryPictureAt, kPictureExtent);
    LoadPicture(gallery.folder + GalleryPlateFile(e), scratch, PictureKind::Gif);
    gallery.keptT[e] = scratch.Image();
    page_.CopyPicture(scratch.Image(), kGalleryPlateAt, kSecondPictureExtent);
    for (int r = 1; r <= GalleryPage::kRows; ++r) {
        page_.DrawFace(r, kNeutralFace);
        page_.DrawCovers(r);
    }
    form_.Pages[TForm1::kPageGallery]->repaint();
}

// Mended: stepping before entry 1 or past the entries does nothing (the buttons are
// disabled there, but no code may index outside the arrays).
void GalleryScreen::Previous() {
    GalleryState& gallery = item_.state;
    const int p = gallery.current;
    if (p <= 1) return;
    page_.SetCounter(p - 1, gallery.E);
    page_.SetFace(page_.ILLBt2, kNextFace);
    if (p != 2) {
        page_.SetFace(page_.ILLBt1, kPreviousFace);
        page_.ILLBt2->setEnabled(true);
    } else {
        page_.ILLBt1->setEnabled(false);
        page_.SetFace(page_.ILLBt1, kPreviousInactiveFace);
    }
    gallery.current = p - 1;
    ShowEntry();
}

void GalleryScreen::Next() {
    GalleryState& gallery = item_.state;
    const int p = gallery.current;
    if (gallery.E == 0) return;
    if (p >= gallery.E) {
        form_.ShowScreen(kScreenFinale);
        return;
    }
    page_.SetCounter(p + 1, gallery.E);
    page_.ILLBt1->setEnabled(true);
    page_.SetFace(page_.ILLBt1, kPreviousFace);
    page_.SetFace(page_.ILLBt2, kNextFace);
    gallery.current = p + 1;
    ShowEntry();
}

void GalleryScreen::OpenViewer() {
    ShowEntry();
    viewer_->Open(item_.state.folder, PictureList(item_.state.current));
}

const QStringList& GalleryScreen::PictureList(int e) const {
    static const QStringList none;
    if (e < 0 || static_cast<std::size_t>(e) >= pictureLists_.size()) return none;
    return pictureLists_[static_cast<std::size_t>(e)];
}

}  // namespace miramu
