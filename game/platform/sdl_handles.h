#pragma once

struct Mix_Chunk;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

// The media library's handles behind the platform's own types. For the platform's sources
// alone: no layer above sees them (scripts/check-structure refuses the include elsewhere).

namespace zorban::platform {

class AudioClip;
class Surface;

Mix_Chunk* MixChunk(const AudioClip& clip);
SDL_Surface* SdlSurface(const Surface& surface);
SDL_Window* DisplayWindow();  // null when there is no window
// True for the event that ends the title's notice, after taking the notice away.
bool EndsTitleNotice(const SDL_Event& event);

}  // namespace zorban::platform
