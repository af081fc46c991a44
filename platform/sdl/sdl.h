#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto Release>
struct Releaser {
  void operator()(auto* thing) const { Release(thing); }
};

/// Owns something that SDL has made, given the function that frees it.
template <class Thing, auto Release>
using Owned = std::unique_ptr<Thing, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Says what could not be done, and SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps a part of SDL running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 part) : part_(SDL_InitSubSystem(part) == 0 ? part : 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(part_); }

  bool isRunning() const { return part_ != 0; }

 private:
  Uint32 part_;
};

}  // namespace platform
