// The game's nine sounds, synthesised: short effects, and two music loops (the menus'
// and the stages') whose end runs into their start without a break.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools::game_data {

constexpr int kSoundRate = 22050;

struct Sound {
    std::string file;                   // name inside the data folder
    std::vector<std::int16_t> samples;  // mono, kSoundRate per second
    bool loops;                         // played over and over by the game
};

std::vector<Sound> SynthesiseSounds();

}  // namespace tools::game_data
