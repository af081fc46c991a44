/*
 * Builds a GL program from the shared vertex shader and a given fragment shader, then points it at
 * vertices for drawing. The constructor compiles both, fixes the attribute slots, links and sets
 * the mask's unit, so `use` has only uniforms and vertex pointers left to set. The fragment source
 * is kept with its precision lines, because `isInCurrentContext` compares it with what GL holds.
 */
#include "platform/gles/program.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace platform {
namespace {

// Slots shared by all programs: the constructor binds the shader's names to them and `feed` fills
// them, so neither has to look up a location.
enum Attribute : GLuint { Position, TexCoord, MaskCoord, Tint };

// Medium precision cannot tell the texels of a screen-sized picture apart on every chip.
constexpr const char* bestPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* vertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_maskCoord;
attribute vec4 a_colour;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
varying vec4 v_colour;
void main() {
  gl_Position = vec4(a_position, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_maskCoord = a_maskCoord;
  v_colour = a_colour;
})";

void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  std::array<char, 512> log{};
  // A message longer than the array is cut short, still ending in a zero.
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

void feed(Attribute attribute, GLint count, GLenum type, const void* first) {
  glEnableVertexAttribArray(attribute);
  // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0, while floats pass
  // unchanged.
  glVertexAttribPointer(attribute, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex), first);
}

std::string sourceOf(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
  // GL counts the closing zero, but `written` does not: "abc" gives a length of 4 and 3 written.
  // Without the final resize the comparison of sources would fail.
  std::string source(static_cast<std::size_t>(std::max(length, 1)), '\0');
  GLsizei written = 0;
  glGetShaderSource(shader, static_cast<GLsizei>(source.size()), &written, source.data());
  source.resize(static_cast<std::size_t>(written));
  return source;
}

}  // namespace

Program::Program(const std::string& fragmentSource)
    : name_(glCreateProgram()), fragmentSource_(bestPrecision + fragmentSource) {
  attach(name_, GL_VERTEX_SHADER, vertexSource);
  attach(name_, GL_FRAGMENT_SHADER, fragmentSource_.c_str());
  // Bindings take effect only at linking, so they must come before it.
  glBindAttribLocation(name_, Position, "a_position");
  glBindAttribLocation(name_, TexCoord, "a_texCoord");
  glBindAttribLocation(name_, MaskCoord, "a_maskCoord");
  glBindAttribLocation(name_, Tint, "a_colour");
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) throw std::runtime_error("a shader does not link");
  glUseProgram(name_);
  // Sets the program in use, hence the call before it. Without a `u_mask` the location is -1,
  // which GL ignores.
  glUniform1i(glGetUniformLocation(name_, "u_mask"), 1);
}

bool Program::isInCurrentContext() const {
  // Also false after `abandon`, since 0 names no program.
  if (glIsProgram(name_) != GL_TRUE) return false;
  // Its shaders stay attached, and keep their sources, for as long as it lasts.
  std::array<GLuint, 2> shaders{};
  GLsizei count = 0;
  glGetAttachedShaders(name_, static_cast<GLsizei>(shaders.size()), &count, shaders.data());
  return std::ranges::any_of(std::span(shaders).first(static_cast<std::size_t>(count)),
                             [this](GLuint shader) { return sourceOf(shader) == fragmentSource_; });
}

void Program::use(const engine::Uniforms& uniforms, const Vertex* vertices) const {
  glUseProgram(name_);
  for (const auto& [name, value] : uniforms) {
    const GLint location = glGetUniformLocation(name_, name.c_str());
    if (const auto* matrix = std::get_if<engine::Matrix3>(&value)) {
      glUniformMatrix3fv(location, 1, GL_FALSE, matrix->data());
    } else {
      glUniform1f(location, std::get<float>(value));
    }
  }
  // With no array buffer bound, these point into the caller's memory, which GL reads at the draw
  // call; the vertices must stay in place until then.
  feed(Position, 2, GL_FLOAT, &vertices->position);
  feed(TexCoord, 2, GL_FLOAT, &vertices->texCoord);
  feed(MaskCoord, 2, GL_FLOAT, &vertices->maskCoord);
  feed(Tint, 4, GL_UNSIGNED_BYTE, &vertices->colour);
}

}  // namespace platform
