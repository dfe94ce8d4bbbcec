#pragma once

namespace zorban {

// Sets up the engine, loads every picture and sound, enters the title and reads the last
// stage number. False when the screen could not be set up: the game cannot run then.
bool StartUp();

}  // namespace zorban
