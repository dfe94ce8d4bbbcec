/*
 * Maps stage-script command names to byte codes and back, for both the attack and the move
 * scripts. Each table row is a family: a base name, a first code and a suffix list, with one code
 * per suffix. For example, "aim3d" at 1 with three speeds gives aim3d.slow = 1, aim3d.mid = 2 and
 * aim3d.fast = 3. BuildTable expands a family array into a 256-slot name array indexed by code and
 * a list of named codes in declaration order. Table builds each kind once on first use, and the
 * three public functions only read from these tables.
 */
#include "stage_script/command_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace tools::stage_script {
namespace {

using Suffixes = std::initializer_list<std::string_view>;

// The single empty suffix gives a family exactly one code, named by its base alone.
const Suffixes kSingle = {""};
const Suffixes kThreeSpeeds = {".slow", ".mid", ".fast"};
const Suffixes kTwoSpeeds = {".slow", ".fast"};
const Suffixes kFourSpeeds = {"1", "2", "3", "4"};

// Consecutive codes from `first`, one per suffix.
struct Family {
    std::string_view base;
    // Family ranges must not overlap: a later family would overwrite an earlier name in `names`,
    // while both would still appear in `list`.
    int first;
    const Suffixes& suffixes;
    std::string_view meaning;
};

// Attack codes run from 0 to 100 with no gaps. Each family's first code is the previous one's
// first plus its suffix count; for example, ring2d at 92 with two speeds is followed by
// densering2d at 94.
const Family kAttackFamilies[] = {
    {"pause", 0, kSingle, "no shot"},
    {"aim3d", 1, kThreeSpeeds, "3D: one shot from a random point at the player"},
    {"burst3d", 4, kThreeSpeeds, "3D: five shots from one random point to random points"},
    {"straight3d", 7, kThreeSpeeds, "3D: five shots straight out of the screen"},
    {"centre3d", 10, kThreeSpeeds, "3D: one shot from the centre to a random point"},
    {"cross3d", 13, kThreeSpeeds, "3D: five shots in a cross around the player"},
    {"vwall3d", 16, kThreeSpeeds, "3D: a vertical wall of twelve sliding sideways"},
    {"hwall3d", 19, kThreeSpeeds, "3D: a horizontal wall of twelve sliding up or down"},
    {"spin3d", 22, kThreeSpeeds, "3D: one shot from the centre, turning with time"},
    {"whirl3d", 25, kThreeSpeeds, "3D: as spin3d, turning twice as fast"},
    {"spinrev3d", 28, kThreeSpeeds, "3D: as spin3d, turning the other way"},
    {"star3d", 31, kThreeSpeeds, "3D: four shots from the centre, turning"},
    {"grid3d", 34, kThreeSpeeds, "3D: a 3 x 3 grid from the centre"},
    {"near3d", 37, kThreeSpeeds, "3D: three shots landing near the player"},
    {"close3d", 40, kThreeSpeeds, "3D: one slow shot starting close, at the player"},
    {"biggrid3d", 43, kThreeSpeeds, "3D: a 4 x 4 grid from the centre"},
    {"arc3d", 46, kThreeSpeeds, "3D: five shots on an arc around the player"},
    {"clear3d", 49, kSingle, "3D: remove every 3D shot"},
    {"aim2d", 50, kThreeSpeeds, "2D: one shot at the player"},
    {"aim3way2d", 53, kThreeSpeeds, "2D: three shots fanned around the player"},
    {"aim5way2d", 56, kThreeSpeeds, "2D: five shots fanned around the player"},
    {"random2d", 59, kThreeSpeeds, "2D: five shots at random points"},
    {"line2d", 62, kThreeSpeeds, "2D: seven shots in a line at the player"},
    {"twin2d", 65, kThreeSpeeds, "2D: two opposite shots, turning with time"},
    {"twinrev2d", 68, kThreeSpeeds, "2D: as twin2d, turning the other way"},
    {"cross2d", 71, kThreeSpeeds, "2D: four shots in a cross, turning"},
    {"whirlcross2d", 74, kThreeSpeeds, "2D: as cross2d, turning twice as fast"},
    {"aim7way2d", 77, kThreeSpeeds, "2D: seven shots fanned around the player"},
    {"scatter2d", 80, kThreeSpeeds, "2D: ten shots around the player at random speeds"},
    {"fan2d", 83, kThreeSpeeds, "2D: a tight fan of five, turning"},
    {"whirlfan2d", 86, kThreeSpeeds, "2D: as fan2d, turning twice as fast"},
    {"rain2d", 89, kThreeSpeeds, "2D: ten shots straight down at rising speeds"},
    {"ring2d", 92, kTwoSpeeds, "2D: a ring of eight"},
    {"densering2d", 94, kTwoSpeeds, "2D: a ring of sixteen"},
    {"brake2d", 96, kSingle, "2D: every shot at half speed"},
    {"boost2d", 97, kSingle, "2D: every shot at one and a half times the speed"},
    {"freeze2d", 98, kSingle, "2D: every shot at a tenth of its speed"},
    {"clear2d", 99, kSingle, "2D: remove every 2D shot"},
    {"reverse2d", 100, kSingle, "2D: every shot turns back"},
};

// Move codes run from 0 to 49. kFourSpeeds appends a bare digit, so move.up1 is 1 and move.up4 is
// 4.
const Family kMoveFamilies[] = {
    {"stop", 0, kSingle, "stand still"},
    {"move.up", 1, kFourSpeeds, "up at 100, 200, 300 or 400 px/s"},
    {"move.down", 5, kFourSpeeds, "down at 100, 200, 300 or 400 px/s"},
    {"move.left", 9, kFourSpeeds, "left at 100, 200, 300 or 400 px/s"},
    {"move.right", 13, kFourSpeeds, "right at 100, 200, 300 or 400 px/s"},
    {"move.rightup", 17, kFourSpeeds, "right and up at 100, 200, 300 or 400 px/s on each axis"},
    {"move.rightdown", 21, kFourSpeeds, "right and down at 100, 200, 300 or 400 px/s on each axis"},
    {"move.leftup", 25, kFourSpeeds, "left and up at 100, 200, 300 or 400 px/s on each axis"},
    {"move.leftdown", 29, kFourSpeeds, "left and down at 100, 200, 300 or 400 px/s on each axis"},
    {"toward.top1s", 33, kSingle, "reach the top centre in 1 s"},
    {"toward.top2s", 34, kSingle, "reach the top centre in 2 s"},
    {"toward.bottom1s", 35, kSingle, "reach the bottom centre in 1 s"},
    {"toward.bottom2s", 36, kSingle, "reach the bottom centre in 2 s"},
    {"toward.left1s", 37, kSingle, "reach the left middle in 1 s"},
    {"toward.left2s", 38, kSingle, "reach the left middle in 2 s"},
    {"toward.right1s", 39, kSingle, "reach the right middle in 1 s"},
    {"toward.right2s", 40, kSingle, "reach the right middle in 2 s"},
    {"toward.centre1s", 41, kSingle, "reach the centre in 1 s"},
    {"toward.centre2s", 42, kSingle, "reach the centre in 2 s"},
    {"toward.random1s", 43, kSingle, "reach a random point in 1 s"},
    {"toward.random2s", 44, kSingle, "reach a random point in 2 s"},
    {"toward.random3s", 45, kSingle, "reach a random point in 3 s"},
    {"jump.x", 46, kSingle, "jump to a random column"},
    {"jump.y", 47, kSingle, "jump to a random row"},
    {"toward.player1s", 48, kSingle, "reach the player's point in 1 s"},
    {"toward.player2s", 49, kSingle, "reach the player's point in 2 s"},
};

struct NameTable {
    // The array is indexed by code; codes that no family gives stay empty strings.
    std::array<std::string, 256> names;
    // Entries refer to the strings held in `names` of the same table, and they are kept in family
    // order.
    std::vector<NamedCode> list;
};

template <std::size_t N>
NameTable BuildTable(const Family (&families)[N]) {
    NameTable table;
    for (const Family& family : families) {
        int code = family.first;
        for (std::string_view suffix : family.suffixes) {
            // This first pass only fills `names`, so no view is taken while slots are still being
            // assigned.
            table.names[static_cast<std::size_t>(code++)] =
                std::string(family.base) + std::string(suffix);
        }
    }
    // Views into `names` are taken only once every name is in place.
    for (const Family& family : families) {
        // This pass walks the families in the same order as the first, so `list` follows
        // declaration order. Here that is also rising code order, because the codes rise through
        // the arrays.
        for (std::size_t i = 0; i < family.suffixes.size(); ++i) {
            const int code = family.first + static_cast<int>(i);
            table.list.push_back(
                {code, table.names[static_cast<std::size_t>(code)], family.meaning});
        }
    }
    return table;
}

// Function-local statics are initialised once, on the first call, and C++ makes that
// initialisation happen only once even with concurrent callers.
const NameTable& Table(ScriptKind kind) {
    static const NameTable attack = BuildTable(kAttackFamilies);
    static const NameTable move = BuildTable(kMoveFamilies);
    // Any kind other than Attack gets the move table.
    return kind == ScriptKind::Attack ? attack : move;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Case folding covers ASCII A-Z only; every other byte must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The size check comes first, so std::equal never reads past the end of `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// The scan is linear in list order, ignores case and returns the first match. For example,
// "AIM3D.Fast" gives 3, and a name no family produces gives nullopt.
std::optional<int> CommandCode(ScriptKind kind, std::string_view name) {
    for (const NamedCode& named : Table(kind).list) {
        if (EqualIgnoringCase(named.name, name)) return named.code;
    }
    return std::nullopt;
}

std::string_view CommandName(ScriptKind kind, int code) {
    // Out-of-range codes give an empty view, and so do in-range codes that no family uses, such as
    // attack codes 101 to 255. The view points into the static table.
    if (code < 0 || code > 255) return {};
    return Table(kind).names[static_cast<std::size_t>(code)];
}

// The list is in family order, and each entry's name refers to the table's own strings.
const std::vector<NamedCode>& NamedCodes(ScriptKind kind) {
    return Table(kind).list;
}

}  // namespace tools::stage_script
