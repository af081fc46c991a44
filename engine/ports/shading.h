#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

/// A fragment shader in GLSL ES 1.00, complete with its declarations. It may read
/// `uniform sampler2D u_texture`, `varying vec2 v_texCoord` and `varying vec4 v_colour`; colours are premultiplied.
struct ShaderProgram {
  std::string fragmentSource;
};

/// Column by column.
using Matrix3 = std::array<float, 9>;
using Uniform = std::variant<float, Matrix3>;
using Uniforms = std::map<std::string, Uniform>;

/// A program with the values that one node gives it.
struct Shading {
  std::shared_ptr<const ShaderProgram> program;
  Uniforms uniforms;
};

}  // namespace engine
