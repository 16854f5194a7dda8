#pragma once
#include <engine/input/KeyCode.h>

/// The engine's key for an SDL key symbol (SDL_Keycode); KeyCode::None for a
/// key the game does not read. Always None when built without SDL.
KeyCode KeyCodeFromSdl(int sdlKey);
