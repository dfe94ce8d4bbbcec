#include "screens/book/book_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/content_button.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/fonts.h"
#include "platform/media_player.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

QString CounterText(int page, int count) {
    return QString::asprintf("%2d/%2d", page, count);
}

}  // namespace

BookScreen::BookScreen(TForm1& form) : Screen(form) {
    TTechPanel* page = BookPanel();
    BBt1 = CreateContentButton(form_, page, QStringLiteral("BBt1"), kScreenBookPrevious,
                               kPreviousButtonAt);
    BBt2 = CreateContentButton(form_, page, QStringLiteral("BBt2"), kScreenBookNext, kNextButtonAt);
    BBtMenu =
        CreateContentButton(form_, page, QStringLiteral("BBtMenu"), kScreenMenu, kMenuButtonAt);
    BBtExit =
        CreateContentButton(form_, page, QStringLiteral("BBtExit"), kScreenQuit, kExitButtonAt);
    BCount = new QLabel(page);
    BCount->setObjectName(QStringLiteral("BCount"));
    BCount->setGeometry(318, 391, 65, 19);
    BCount->setAlignment(Qt::AlignCenter);
    BCount->setFont(GothicFont(FixedGothic(), 19, true));
    BCount->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    form_.SetItemReader(kTypeBook, [this](int item) { ReadBook(item); });
    form_.SetScreenAction(kScreenBook, [this] { OpenBook(); });
    form_.SetScreenAction(kScreenBookPrevious, [this] { PreviousPage(); });
    form_.SetScreenAction(kScreenBookNext, [this] { NextPage(); });
    form_.Router.Set(CompletionRow::BookLoop,
                     {[this] { return loopPath_; }, [this] { form_.ReplayFromStart(); }});
}

// A reading that failed keeps the pages read before the fault.
void BookScreen::ReadBook(int item) {
    form_.ItemLoaded[item] = true;
    books_[item] = std::make_unique<Book>();
    Book& book = *books_[item];
    book.folder = DataFolder() + QString::number(item) + '/';
    book.fileName = book.folder + kBookTypeFile;
    book.pages = ReadBookPages(TextFile::Read(book.fileName));
}

int BookScreen::PageCount() const {
    return static_cast<int>(book_->pages.size());
}

TTechPanel* BookScreen::BookPanel() const {
    return form_.Pages[TForm1::kPageBook];
}

void BookScreen::OpenBook() {
    form_.T[kCaptionTimer]->stop();
    const int item = form_.CurrentItem;
    if (item < 1 || item > kItemCount || !books_[item]) return;
    book_ = books_[item].get();
    const bool turns = PageCount() > 1;
    BBt1->setVisible(turns);
    BBt2->setVisible(turns);
    BCount->setVisible(turns);
    // A page's looping sound starts again when the book is opened again: what played in
    // between (the menu's music) has replaced it.
    loopPath_.clear();
    if (PageCount() > 0) {
        ShowBookPage(1);
    } else {
        // Mended: a book without pages opens an empty page whose menu and exit buttons
        // work, instead of failing on a page that does not exist.
        BookPanel()->Picture().Clear();
        page_ = 0;
    }
    BBtMenu->Picture().SetBitmap(form_.ButtonPictures[kMenuFace]);
    BBtExit->Picture().SetBitmap(form_.ButtonPictures[kExitFace]);
    form_.ShowPage(TForm1::kPageBook);
    if (page_ > 0) StartPageMedia();
}

void BookScreen::PreviousPage() {
    if (page_ <= 1) return;
    ShowBookPage(page_ - 1);
    StartPageMedia();
}

void BookScreen::NextPage() {
    if (page_ < 1 || page_ >= PageCount()) return;
    ShowBookPage(page_ + 1);
    StartPageMedia();
}

void BookScreen::ShowBookPage(int page) {
    const int count = PageCount();
    BookPanel()->SetGifFileName(book_->folder + NumberedPictureFile(page));
    BCount->setText(CounterText(page, count));
    const bool first = page == 1;
    BBt1->setEnabled(!first);
    BBt1->Picture().SetBitmap(form_.ButtonPictures[first ? kPreviousInactiveFace : kPreviousFace]);
    const bool last = page == count;
    BBt2->setEnabled(!last);
    BBt2->Picture().SetBitmap(form_.ButtonPictures[last ? kNextInactiveFace : kNextFace]);
    page_ = page;
}

void BookScreen::StartPageMedia() {
    const BookPage& page = book_->pages[static_cast<std::size_t>(page_ - 1)];
    const BookMedia media = ClassifyBookMedia(page);
    switch (media.kind) {
        case BookMedia::Kind::None:
            StopMedia();
            break;
        case BookMedia::Kind::Film:
            StartFilm(page, media.loops);
            break;
        case BookMedia::Kind::Sound:
            if (media.loops) {
                StartLoopingSound(book_->folder + media.text);
            } else {
                StartSound(book_->folder + media.text);
            }
            break;
    }
    QCoreApplication::processEvents();
    BookPanel()->repaint();
}

void BookScreen::StopMedia() {
    oneShotPath_.clear();
    loopPath_.clear();
    form_.MP->Close();
    form_.MP->SetVideoWindow(form_.Pages[TForm1::kPageTitle]);
    form_.MP->SetFileName(QString());
}

void BookScreen::StartFilm(const BookPage& page, bool loops) {
    // Mended: the rectangle is read before anything changes, so that a line with fewer
    // than four numbers raises its error and leaves what plays, and what the router
    // remembers, as it was.
    const BookFilm film = ReadBookFilm(page, book_->fileName);
    const QString path = book_->folder + film.name;
    (loops ? oneShotPath_ : loopPath_).clear();
    (loops ? loopPath_ : oneShotPath_) = path;
    MediaPlayer& player = *form_.MP;
    player.Close();
    player.SetFileName(path);
    player.Open();
    // Opening resets the rectangle: it is set after.
    player.SetVideoWindow(BookPanel());
    player.SetDisplayRect(film.Place());
    player.Play();
}

// The remembered path, not what the player plays, decides whether the sound plays on.
void BookScreen::StartLoopingSound(const QString& path) {
    oneShotPath_.clear();
    if (loopPath_ == path) return;
    loopPath_ = path;
    PlaySound(path);
}

void BookScreen::StartSound(const QString& path) {
    loopPath_.clear();
    oneShotPath_ = path;
    PlaySound(path);
}

// Sounds leave the book's page to films: the hidden title page takes the video window.
void BookScreen::PlaySound(const QString& path) {
    form_.MP->SetVideoWindow(form_.Pages[TForm1::kPageTitle]);
    form_.PlayFile(path);
}

}  // namespace miramu
