#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/item_types.h"
#include "app/screen.h"

class QLabel;

namespace miramu {

class TTechPanel;

// One page of a picture book: its media text from "TYPEB.DAT", upper-cased (ASCII letters
// only), still Shift-JIS, and where it stands in the file for error messages.
struct BookPage {
    std::string media;
    int lineNumber = 0;
};

// The data lines of a book's "TYPEB.DAT", one page each.
std::vector<BookPage> ReadBookPages(const QString& fileName);

// What a page's media text asks for, decided in this order: "*" silences; "L" anywhere
// (also inside a file name) makes a film or sound loop; "AVI" makes it a film.
struct BookMedia {
    enum class Kind { None, Sound, Film };
    Kind kind = Kind::None;
    bool loops = false;
    QString text;  // the media text in Unicode: a sound's name
};
BookMedia ClassifyBookMedia(const BookPage& page);

// A film line is "file,x,y,w,h": the rectangle on the page, 0 x 0 for the film's own size.
// A rectangle with fewer than four numbers raises DataError naming `fileName` and the line.
struct BookFilm {
    QString name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QRect Place() const { return QRect(x, y, width, height); }
};
BookFilm ReadBookFilm(const BookPage& page, const QString& fileName);

// A type B item: numbered full-page pictures 1.DAT, 2.DAT, ... in its folder, one per data
// line of its "TYPEB.DAT".
struct Book {
    QString folder;
    QString fileName;  // its "TYPEB.DAT"
    std::vector<BookPage> pages;
};

// The picture book (code 11) on page P4, turned with previous (111) and next (211). Each
// page may start a sound or a film, once or looping; a looping sound that consecutive
// pages name alike plays on across them, and a page whose media text holds "*" silences
// everything.
class BookScreen final : public Screen {
  public:
    explicit BookScreen(TForm1& form);

    // The text a page's media is decided by: ASCII a-z upper-cased, double-byte characters
    // left whole.
    static std::string UpperCaseAscii(const std::string& shiftJis);

  private:
    void ReadBook(int item);
    void OpenBook();
    void PreviousPage();
    void NextPage();
    // Picture, counter and buttons of `page`, which becomes the current page.
    void ShowBookPage(int page);
    void StartPageMedia();
    void StopMedia();
    void StartFilm(const BookPage& page, bool loops);
    void StartLoopingSound(const QString& path);
    void StartSound(const QString& path);
    void PlaySound(const QString& path);
    int PageCount() const;
    TTechPanel* BookPanel() const;

    TTechPanel* BBt1;
    TTechPanel* BBt2;
    TTechPanel* BBtMenu;
    TTechPanel* BBtExit;
    QLabel* BCount;

    std::array<std::unique_ptr<Book>, kItemCount + 1> books_;
    const Book* book_ = nullptr;  // the book that is open
    int page_ = 0;
    // At most one of the two is set. The completion router plays the looping file again
    // when it ends.
    QString oneShotPath_;
    QString loopPath_;
};

}  // namespace miramu
