// Writes the game's complete demo data set into one folder: pictures, sounds, the
// enemies' hit points and the number of the last stage. (The stage scripts are compiled
// from their text form by the script tool, beside these.)
#pragma once

#include <filesystem>
#include <string>

namespace tools::game_data {

// Needs a QGuiApplication (for the fonts). `stageCount` stages, numbered from 0.
bool GenerateGameData(const std::filesystem::path& folder, int stageCount, std::string& error);

}  // namespace tools::game_data
