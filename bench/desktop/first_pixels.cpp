// Starts a program under the display and says how long it took until its
// window showed its first picture: the first time a mapped top-level window
// holds a pixel that is not black, the background X gives a new window. The
// same measure for the game, the bare window and another program, which
// prints nothing when it draws.
//   spellspin-first-pixels PROGRAM [ARGS...]  ->  "first pixels MS ms"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroyer {
    void operator()(XImage* i) const { XDestroyImage(i); }
};

// Whether any pixel of a viewable window is not black; a window that went
// away meanwhile counts as not drawn.
bool Drawn(Display& display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(&display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(&display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!image) {
        return false;
    }
    for (int y = 0; y < image->height; y += 4) {
        for (int x = 0; x < image->width; x += 4) {
            if ((XGetPixel(image.get(), x, y) & 0xffffff) != 0) {
                return true;
            }
        }
    }
    return false;
}

int Ignore(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: spellspin-first-pixels PROGRAM [ARGS...]\n");
        return 2;
    }
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "spellspin-first-pixels: no display\n");
        return 2;
    }
    XSetErrorHandler(Ignore);
    const Window root = DefaultRootWindow(display.get());
    Window unusedRoot = 0;
    Window unusedParent = 0;
    Window* before = nullptr;
    unsigned beforeCount = 0;
    XQueryTree(display.get(), root, &unusedRoot, &unusedParent, &before, &beforeCount);
    std::vector<Window> old(before, before + beforeCount);
    XFree(before);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "spellspin-first-pixels: cannot start %s\n", argv[1]);
        return 2;
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        Window* windows = nullptr;
        unsigned count = 0;
        XQueryTree(display.get(), root, &unusedRoot, &unusedParent, &windows, &count);
        bool drawn = false;
        for (unsigned i = 0; i < count && !drawn; ++i) {
            bool known = false;
            for (Window w : old) {
                known = known || w == windows[i];
            }
            drawn = !known && Drawn(*display, windows[i]);
        }
        XFree(windows);
        if (drawn) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
            std::printf("first pixels %.1f ms\n", ms.count());
            std::fflush(stdout);
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "spellspin-first-pixels: %s ended before it drew\n", argv[1]);
    return 1;
}
