/*
 * Works another program's window from outside: mouse and keyboard input go through xdotool
 * commands, while reading pixels and asking the window to close use an Xlib connection. The
 * constructor finds the window's id, which the other calls then use.
 */
#include "tests/real_window/x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int width = 768;
constexpr int height = 1024;

/// Returns the first line that it prints.
std::string xdotool(const std::string& commands) {
  // The time limit ends a search that would otherwise wait for ever for its window.
  FILE* output = popen(("timeout 60 xdotool " + commands).c_str(), "r");
  std::array<char, 64> line{};
  const bool printed = output != nullptr && std::fgets(line.data(), line.size(), output) != nullptr;
  // pclose waits for the command to end, so xdotool has finished by the time a call returns.
  if (output == nullptr || pclose(output) != 0) throw std::runtime_error("xdotool failed: " + commands);
  return printed ? line.data() : "";
}

}  // namespace

struct XWindow::Connection {
  Window window;
  std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

XWindow::XWindow(const std::string& title)
    : x_(std::make_unique<Connection>(
          Connection{std::stoul(xdotool("search --sync --onlyvisible --name '" + title + "'"))})) {}

// Defined here because unique_ptr needs the complete Connection to delete it.
XWindow::~XWindow() = default;

std::vector<engine::Colour> XWindow::pixels() const {
  XImage* image = XGetImage(x_->display.get(), x_->window, 0, 0, width, height, AllPlanes, ZPixmap);
  std::vector<engine::Colour> colours;
  for (int index = 0; index < width * height; ++index) {
    const unsigned long pixel = XGetPixel(image, index % width, index / width);
    // A pixel of 0x102030 becomes red 16, green 32, blue 48.
    colours.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                       static_cast<std::uint8_t>(pixel)});
  }
  XDestroyImage(image);
  return colours;
}

std::string XWindow::pointAt(engine::Vec2 point) const {
  // Design y runs upwards and X's runs downwards, so 76 becomes 948.
  return "mousemove --window " + std::to_string(x_->window) + ' ' + std::to_string(static_cast<int>(point.x)) + ' ' +
         std::to_string(height - static_cast<int>(point.y));
}

void XWindow::click(engine::Vec2 point) const { xdotool(pointAt(point) + " click 1"); }

void XWindow::drag(engine::Vec2 from, engine::Vec2 to) const {
  xdotool(pointAt(from) + " mousedown 1 sleep 0.1 " + pointAt(to) + " sleep 0.1 mouseup 1");
}

void XWindow::pressEscape() const {
  // The key goes to whichever window has the focus, so the focus must come first.
  xdotool("windowfocus --sync " + std::to_string(x_->window) + " sleep 0.2 key Escape");
}

void XWindow::close() const {
  Display* display = x_->display.get();
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x_->window;
  request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, x_->window, False, NoEventMask, &request);
  // XSendEvent only queues the request; this sends it off before returning.
  XSync(display, False);
}
