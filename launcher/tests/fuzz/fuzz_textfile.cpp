// The launcher's text file reader and its integer conversion on arbitrary bytes: lines,
// comments, fields, remainders cut at 255 bytes, Shift-JIS conversion and numbers.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/data_error.h"

namespace miramu {

namespace {

void TakeApart(const TextLine& line) {
    line.Text();
    line.IsComment();
    Fields fields = line.Split();
    for (int step = 0; step < 8; ++step) {
        const std::string field = fields.Next();
        Check(fields.Rest().size() <= kRemainderLimit);
        fields.Unicode(field);
        try {
            fields.ToInt(field);
        } catch (const DataError&) {
        }
    }
    fields.RestText();
    try {
        fields.RestInt();
    } catch (const DataError&) {
    }
}

}  // namespace

}  // namespace miramu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    for (const TextLine& line : file.Lines()) {
        Check(line.bytes.find_first_of("\r\n") == std::string::npos);
        TakeApart(line);
        if (const auto value = ParseInteger(line.bytes)) {
            Check(line.bytes.find_first_not_of(" +-0123456789") == std::string::npos);
        }
    }
    for (const TextLine& line : file.DataLines())
        Check(!line.IsEmpty() && !line.IsComment());
    return 0;
}
