#pragma once

#include <array>

#include "data/item_types.h"

namespace miramu {

// The codes ShowScreen acts on; a screen may keep further codes of its own in its folder.
// They are also the Tag values of the buttons, so a button's release handler only passes
// its tag on.
enum ScreenCode : int {
    kScreenTitle = 1,
    kScreenLogo = 2,
    kScreenMenu = 5,
    kScreenGallery = 10,
    kScreenBook = 11,
    kScreenShow = 12,
    kScreenMusic = 13,
    kScreenStarter = 14,
    kScreenFinale = 100,
    kScreenGalleryPrevious = 110,
    kScreenBookPrevious = 111,
    kScreenFinaleBack = 200,
    kScreenGalleryNext = 210,
    kScreenBookNext = 211,
    kScreenJudgingShow = 500,
    kScreenViewer = 600,
    kScreenQuit = 999,
};

// The screen that opens each content type; an item without a type gets code 0, on which
// ShowScreen does nothing.
inline constexpr std::array<int, kTypeCount + 1> TypeScreen = [] {
    std::array<int, kTypeCount + 1> screens{};
    screens[kTypeGallery] = kScreenGallery;
    screens[kTypeBook] = kScreenBook;
    screens[kTypeShow] = kScreenShow;
    screens[kTypeMusic] = kScreenMusic;
    screens[kTypeStarter] = kScreenStarter;
    return screens;
}();

}  // namespace miramu
