#include "platform/render/window.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/picture_file.h"

#include <SDL.h>

#include <string_view>

namespace wt {
namespace {

// Tries one kind of context; null when the driver cannot give it.
SDL_GLContext TryContext(SDL_Window* window, int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

// With no display to reach, SDL falls back to a driver that shows nothing; one named in
// SDL_VIDEODRIVER was asked for (off-screen runs) and stands.
bool ShowsNothing(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return false;
    const std::string_view d = driver ? driver : "";
    return d == "offscreen" || d == "dummy" || d == "evdev";
}

std::string Text(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    Picture p = ReadPng(file);
    if (p.rgba.empty()) {
        Log::Warning("cannot read the window's icon {}; the window keeps the desktop's default icon", file.string());
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("cannot set the window's icon {}: {}", file.string(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video (and with it the GL driver) stays loaded until the process ends: a next window (tests
    // make several) then needs no reload, and the driver's own memory is still its own when leak
    // checkers look at exit, instead of stranded by unloading it.
}

std::string Window::Open(const WindowOptions& o) {
#ifdef SDL_HINT_WINDOWS_DPI_SCALING
    // Where the desktop scales windows, draw at the screen's own pixels (window units stay points), as
    // other desktops do with a high-DPI window; it has to be set before video starts.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
#endif
    noDisplay_ = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        noDisplay_ = true;
        return std::string("no display found (SDL video: ") + SDL_GetError() + ")";
    }
    if (!o.hidden && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        noDisplay_ = true;
        return std::string("no display found (SDL has only its \"") + SDL_GetCurrentVideoDriver() +
               "\" video driver: DISPLAY and WAYLAND_DISPLAY reach no screen)";
    }
    // Held once for the whole process (see the destructor): SDL would otherwise unload the driver with
    // the last window.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverHeld) return std::string("cannot load OpenGL: ") + SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    if (!o.icon.empty()) SetIcon(window_, o.icon);
    SDL_GLContext c = nullptr;
    if (o.preferEs) c = TryContext(window_, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    if (!c) c = TryContext(window_, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (!c) c = TryContext(window_, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    if (!c) return std::string("cannot get an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
    context_ = c;
    SDL_GL_MakeCurrent(window_, c);
    // Vsync when asked and offered; adaptive first, so a late frame tears rather than halving the rate.
    if (o.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    description_ = Text(GL_VERSION) + " on " + Text(GL_RENDERER);
    const int version = epoxy_gl_version();
    if (epoxy_is_desktop_gl() ? version < 33 : version < 30)
        return "the OpenGL context is too old (" + description_ + "); OpenGL 3.3 or OpenGL ES 3.0 is needed";
    return {};
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::minimised() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Size(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void Window::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace wt
