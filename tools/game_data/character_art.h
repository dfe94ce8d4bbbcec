// The three playable characters, seen from behind as they face the enemy: pixel art of
// 20 x 40 with three walk frames. The bright gem 10 px below the top marks the point
// where shots hit, so the player knows where it is.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tools::game_data {

constexpr int kCharacterCount = 3;
constexpr int kWalkFrames = 3;

struct CharacterLook {
    QString latinName;     // as the game's score log names them
    QString japaneseName;  // in katakana, for the menus
    QColor main;           // the colour the menus and shots use for her
    QColor light;
};

const CharacterLook& LookOf(int character);

// One walk frame, 20 x 40, transparent around the figure.
QImage CharacterSprite(int character, int frame);

}  // namespace tools::game_data
