#include "platform/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace miramu {

namespace {

// One conversion descriptor per thread, opened on first use and kept.
class Cp932Decoder {
  public:
    Cp932Decoder() : descriptor_(iconv_open("UTF-8", "CP932")) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv cannot convert from CP932");
        }
    }
    ~Cp932Decoder() { iconv_close(descriptor_); }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::string ToUtf8(std::string_view text) {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[256];
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ or a character cut off at the end (EINVAL): skip one byte.
                out += "\xEF\xBF\xBD";
                ++in;
                --inLeft;
                iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

  private:
    iconv_t descriptor_;
};

}  // namespace

bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Mended: a cut by bytes alone could split a double-byte character and leave a stray lead
// byte that swallows the character after it.
std::string_view CutShiftJis(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        const bool pair =
            IsShiftJisLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size();
        const std::size_t next = end + (pair ? 2 : 1);
        if (next > limit) break;
        end = next;
    }
    return text.substr(0, end);
}

QString ShiftJisToUnicode(std::string_view text) {
    thread_local Cp932Decoder decoder;
    const std::string utf8 = decoder.ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace miramu
