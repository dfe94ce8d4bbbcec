#include "data/book_reader.h"

#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace miramu {

std::string UpperCaseAscii(const std::string& shiftJis) {
    std::string upper = shiftJis;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (IsShiftJisLeadByte(byte)) {
            ++i;  // its second byte may look like a letter, but is none
        } else if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return upper;
}

std::vector<BookPage> ReadBookPages(const TextFile& file) {
    std::vector<BookPage> pages;
    for (const TextLine& line : file.DataLines()) {
        Fields fields = line.Split();
        fields.Next();  // the page's label, for the author only
        pages.push_back({UpperCaseAscii(fields.Rest()), line.number});
    }
    return pages;
}

// Mended: "L" and "AVI" are looked for in the decoded text, not in the file's bytes, so a
// double-byte character whose second byte is "L" does not make a sound or film loop.
BookMedia ClassifyBookMedia(const BookPage& page) {
    BookMedia media;
    media.text = ShiftJisToUnicode(page.media);
    media.loops = media.text.contains('L');
    if (media.text.contains('*')) {
        media.kind = BookMedia::Kind::None;
    } else if (media.text.contains(QStringLiteral("AVI"))) {
        media.kind = BookMedia::Kind::Film;
    } else {
        media.kind = BookMedia::Kind::Sound;
    }
    return media;
}

BookFilm ReadBookFilm(const BookPage& page, const QString& fileName) {
    Fields fields(page.media, fileName, page.lineNumber);
    BookFilm film;
    film.name = Fields::Unicode(fields.Next());
    film.x = fields.NextInt();
    film.y = fields.NextInt();
    film.width = fields.NextInt();
    film.height = fields.RestInt();
    fields.RequireRect(film.x, film.y, film.width, film.height);
    return film;
}

}  // namespace miramu
