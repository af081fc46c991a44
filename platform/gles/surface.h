#pragma once

#include "engine/application.h"

namespace platform {

/// What the renderer takes of the surface that a game asks for: its colours and samples, but no depth or stencil
/// buffer, since it sorts for itself and clips with masks, and those would only slow it down.
inline engine::SurfaceAttributes surfaceForRenderer(engine::SurfaceAttributes asked) {
  asked.depth = 0;
  asked.stencil = 0;
  return asked;
}

}  // namespace platform
