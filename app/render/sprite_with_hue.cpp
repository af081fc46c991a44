/*
 * Draws a picture through a fragment shader that multiplies each texel's colour by a hue matrix.
 * The sprites share one program, kept under its name in the director's shaders, while matrix and
 * opacity are worked out afresh for a sprite when its uniforms are asked for.
 */
#include "app/render/sprite_with_hue.h"

#include <cmath>
#include <numbers>

#include "engine/director.h"

namespace app {

using namespace engine;

namespace {

constexpr auto programName = "hue_program";
constexpr auto fragmentShader = R"(
precision mediump float;

uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
varying vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

std::shared_ptr<const ShaderProgram> hueProgram() {
  if (auto program = director().shaders().find(programName)) return program;
  return director().shaders().add(programName, fragmentShader);
}

/// Rodrigues' rotation about (1, 1, 1): each channel keeps a share of itself and hands one to each of the others.
Matrix3 turnAboutGrey(float angle) {
  // Kept, onward and back add up to 1, so greys stay as they are. At a third of a turn the cosine
  // is -0.5 and even and skew are both 0.5, which gives kept 0, onward 1 and back 0: the channels
  // simply change places.
  const float even = (1 - std::cos(angle)) / 3;
  const float skew = std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
  const float kept = std::cos(angle) + even;
  const float onward = even + skew;
  const float back = even - skew;
  return {kept, onward, back, back, kept, onward, onward, back, kept};
}

}  // namespace

std::unique_ptr<SpriteWithHue> SpriteWithHue::create(const std::string& picture) {
  auto sprite = std::make_unique<SpriteWithHue>(picture);
  // A constructor cannot return null, so a failed load is noticed here.
  if (sprite->texture() == nullptr) return nullptr;
  return sprite;
}

SpriteWithHue::SpriteWithHue(const std::string& picture) : ShadedSprite(picture, hueProgram()) {}

Uniforms SpriteWithHue::uniforms() const {
  const float alpha = static_cast<float>(displayedOpacity()) / 255;
  Matrix3 matrix = turnAboutGrey(hue_);
  // Blending expects premultiplied colours.
  for (float& entry : matrix) entry *= alpha;
  // The shader applies u_alpha to the texel's alpha alone; the colours get theirs through the
  // matrix.
  return {{"u_hue", matrix}, {"u_alpha", alpha}};
}

}  // namespace app
