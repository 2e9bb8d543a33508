#pragma once
// The game's window and its OpenGL context, on SDL2. A desktop OpenGL 3.3
// core context is asked for first and OpenGL ES 3.0 second; the renderer
// keeps to what both offer. A hidden window draws off screen (screenshots,
// tests), and with SDL's "offscreen" video driver needs no display at all.
#include <filesystem>
#include <string>

struct SDL_Window;

namespace wt {

struct WindowOptions {
    std::string title = "Worktruck";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool vsync = true;
    // OpenGL ES 3.0 first, as a phone has it (WORKTRUCK_GL=es), to check the desktop build keeps to it.
    bool preferEs = false;
    // The window's icon (a PNG); none when empty. A file that cannot be read leaves the desktop's default,
    // with a warning.
    std::filesystem::path icon;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Returns an error text naming what failed, empty on success.
    std::string Open(const WindowOptions& options);
    // The last Open failed because there is no screen to show a window on.
    bool noDisplay() const { return noDisplay_; }
    bool open() const { return window_ != nullptr; }

    void Swap();
    // F11: borderless full screen on the current display and back.
    void ToggleFullscreen();
    // The drawable size in pixels: more than the window's size on a high-density screen.
    void DrawableSize(int& width, int& height) const;
    // The window's size in its own units, those of mouse positions.
    void Size(int& width, int& height) const;
    // Nothing to draw into while minimised (or hidden by the desktop).
    bool minimised() const;
    // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe", for the log.
    const std::string& description() const { return description_; }
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string description_;
    bool noDisplay_ = false;
};

}  // namespace wt
