#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// A picture ready for drawing. It stays loaded for as long as somebody holds it.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual Size size() const = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Null if the file is missing or damaged.
  virtual std::shared_ptr<Texture> loadTexture(const std::string& file) = 0;
};

}  // namespace engine
