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
  /// Whether the current context still has it. A new context may have given its name to a program of the host's, so
  /// the program of that name must have this one's fragment shader too.
  bool isInCurrentContext() const;
  /// Leaves its name alone when it goes: the context that it belonged to is gone, and a new one may use that name.
  void abandon() { name_ = 0; }

 private:
  GLuint name_;
  std::string fragmentSource_;  ///< as compiled
};

}  // namespace platform
