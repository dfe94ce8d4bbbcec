#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace miramu {

class TextFile;

// Shift-JIS text with its ASCII letters upper-cased; the second byte of a double-byte
// character is left alone, even where it looks like a letter.
std::string UpperCaseAscii(const std::string& shiftJis);

// One page of a picture book: its media text from "TYPEB.DAT", upper-cased (ASCII letters
// only), still Shift-JIS, and where it stands in the file for error messages.
struct BookPage {
    std::string media;
    int lineNumber = 0;
};

// The data lines of a book's "TYPEB.DAT", one page each.
std::vector<BookPage> ReadBookPages(const TextFile& file);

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

}  // namespace miramu
