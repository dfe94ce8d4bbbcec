#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/book_reader.h"
#include "data/item_types.h"
#include "form/screen.h"

class QLabel;

namespace miramu {

class TTechPanel;

// The picture book (code 11) on page P4, turned with previous (111) and next (211). Each
// page may start a sound or a film, once or looping; a looping sound that consecutive
// pages name alike plays on across them, and a page whose media text holds "*" silences
// everything.
class BookScreen final : public Screen {
  public:
    explicit BookScreen(TForm1& form);

    // The text a page's media is decided by: ASCII a-z upper-cased, double-byte characters
    // left whole.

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
