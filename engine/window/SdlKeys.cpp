/*
 * Maps SDL's key codes to KeyCode, by arithmetic for letters, digits and function keys and by a
 * switch for the rest. An unlisted key gives None, which SdlInputSource drops instead of holding.
 */
#include <engine/window/SdlKeys.h>

#ifdef VANTU_HAS_SDL2

#include <SDL.h>

KeyCode KeyCodeFromSdl(int sdlKey) {
    // SDL names printable keys by their lower-case character, as KeyCode does.
    if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)) {
        return static_cast<KeyCode>(sdlKey);
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        // Relies on F1 to F12 being consecutive on both sides: SDLK_F5 is 4 past SDLK_F1, so it
        // gives F1 + 4.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        // Both Enter keys share one code, and so one hold in SdlInputSource: letting go of either
        // releases Return.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

#else

KeyCode KeyCodeFromSdl(int) { return KeyCode::None; }

#endif
