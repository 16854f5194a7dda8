/*
 * Opens the game's window through SDL and gives it an OpenGL context, or, without VANTU_HAS_SDL2,
 * supplies an Open that refuses with a reason. Open acquires video, window and context in that
 * order and keeps them in a State, so an early return at any step releases just what was acquired
 * so far. On success the State moves into the SdlWindow, whose other methods work on its handles.
 */
#include <engine/window/SdlWindow.h>

#ifdef VANTU_HAS_SDL2

#include <engine/platform/Screen.h>

#include <SDL.h>

// Owns the SDL handles and releases them in reverse order of creation: context, window, video
// subsystem. Either handle may still be null when Open fails halfway.
struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = false;

    ~State() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& reason) {
    // The game stops on SIGINT/SIGTERM by its own handlers, in window and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once the video subsystem has started, because its destructor quits that subsystem
    // and the two calls must balance.
    auto state = std::make_unique<State>();
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        reason = std::string("the window does not open: ") + SDL_GetError();
        return nullptr;
    }
    state->context = SDL_GL_CreateContext(state->window);
    if (state->context == nullptr) {
        reason = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(state->window, state->context) != 0) {
        reason = std::string("the OpenGL context cannot be made current: ") + SDL_GetError();
        return nullptr;
    }
    // A driver that refuses vsync leaves the loop to pace itself.
    state->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    // Turns the swap interval off explicitly, as the driver's default need not be 0.
    if (!state->vsync) SDL_GL_SetSwapInterval(0);
    std::unique_ptr<SdlWindow> window(new SdlWindow(std::move(state)));
    int width = 0, height = 0;
    // The screen gets the drawable's pixels, not the requested size: at a display scale of 2, a
    // 540 x 960 window may have a 1080 x 1920 drawable.
    window->drawableSize(width, height);
    Screen::SetResolution(width, height);
    return window;
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Defaulted here, where State is complete, as unique_ptr needs the full type to delete it.
SdlWindow::~SdlWindow() = default;

void SdlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_state->window, &width, &height);
}

bool SdlWindow::vsync() const { return _state->vsync; }

void SdlWindow::Swap() { SDL_GL_SwapWindow(_state->window); }

std::string SdlWindow::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // A null name becomes an empty string, since std::string must not be built from null.
    return name != nullptr ? name : "";
}

#else

struct SdlWindow::State {};

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options&, std::string& reason) {
    reason = "built without SDL2: no window";
    return nullptr;
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : _state(std::move(state)) {}
SdlWindow::~SdlWindow() = default;
void SdlWindow::drawableSize(int& width, int& height) const { width = height = 0; }
bool SdlWindow::vsync() const { return false; }
void SdlWindow::Swap() {}
std::string SdlWindow::driver() const { return {}; }

#endif
