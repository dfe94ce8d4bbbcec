// A picture book's "TYPEB.DAT" on arbitrary bytes: its pages, what each page's media text
// asks for, and the film rectangles of the pages that name a film.
#include <cstddef>
#include <cstdint>

#include "data/book_reader.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    const std::vector<BookPage> pages = ReadBookPages(file);
    Check(pages.size() == file.DataLines().size());
    for (const BookPage& page : pages) {
        Check(page.media.size() <= kRemainderLimit);
        const BookMedia media = ClassifyBookMedia(page);
        if (media.kind != BookMedia::Kind::Film) continue;
        try {
            const BookFilm film = ReadBookFilm(page, file.FileName());
            Check(film.x >= -kMaxRectExtent && film.x <= kMaxRectExtent);
            Check(film.width >= -kMaxRectExtent && film.width <= kMaxRectExtent);
            film.Place();
        } catch (const DataError&) {
        }
    }
    return 0;
}
