// Feeds arbitrary bytes to the script text parser and to the decompiler. The first byte
// picks the script kind. Whatever the parser accepts, and whatever the decompiler
// writes, must come back to the same bytes after one more round.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "stage_script/script_text.h"

namespace tools::stage_script {

namespace {

void RequireRoundTrip(std::span<const std::uint8_t> bytes, ScriptKind kind) {
    const CompiledScript again = CompileScript(DecompileScript(bytes, kind), kind);
    if (!again.errors.empty() ||
        !std::equal(bytes.begin(), bytes.end(), again.bytes.begin(), again.bytes.end())) {
        __builtin_trap();
    }
}

}  // namespace

}  // namespace tools::stage_script

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tools::stage_script;
    if (size == 0) return 0;
    const ScriptKind kind = data[0] % 2 == 0 ? ScriptKind::Attack : ScriptKind::Move;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);

    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const CompiledScript compiled = CompileScript(text, kind);
    if (compiled.errors.empty()) RequireRoundTrip(compiled.bytes, kind);

    RequireRoundTrip(rest, kind);
    return 0;
}
