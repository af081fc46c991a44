#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/geometry.h"
#include "engine/ports/shading.h"

namespace platform {

struct Vertex {
  engine::Vec2 position;  ///< from -1 to 1 across the target
  engine::Vec2 texCoord;
  engine::Vec2 maskCoord;
  engine::Colour colour;  ///< premultiplied
};

/// A fragment shader, linked with the one vertex shader. Its `u_mask` is texture unit 1.
class Program {
 public:
  /// Throws std::runtime_error with the compiler's message.
  explicit Program(const std::string& fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use(const engine::Uniforms& uniforms, const Vertex* vertices) const;

 private:
  GLuint name_;
};

}  // namespace platform
