#pragma once

namespace engine {

/// The bits per pixel that a game wants of its drawing surface.
struct SurfaceAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
  int multisampling;
};

/// What a host drives. It asks for the surface first, makes the director, and then launches.
class Application {
 public:
  virtual ~Application() = default;

  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace engine
