#include "platform/gles/renderer.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Box;
using engine::Colour;
using engine::Mark;
using engine::Stamp;
using engine::Vec2;

constexpr std::string_view plainShader = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr std::string_view tintedShader = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour; })";

constexpr std::string_view maskedShader = R"(
uniform sampler2D u_texture;
uniform sampler2D u_mask;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
varying vec4 v_colour;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour * texture2D(u_mask, v_maskCoord).a; })";

// The texture coordinate is the way from the mark's middle line.
constexpr std::string_view markShader = R"(
uniform float u_radius;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() { gl_FragColor = v_colour * clamp(u_radius + 0.5 - length(v_texCoord), 0.0, 1.0); })";

const GlTexture& gl(const engine::Texture& texture) { return dynamic_cast<const GlTexture&>(texture); }

}  // namespace

Renderer::Renderer() { compilePrograms(); }

void Renderer::recoverContext() {
  if (programs_.begin()->second.isAlive()) return GlTexture::dropKeptCanvases();
  GlTexture::forgetContext();
  for (auto& [source, program] : programs_) program.abandon();
  programs_.clear();
  batch_ = {};
  compilePrograms();
}

void Renderer::compilePrograms() {
  // Now, or the first stroke of a brush would wait for the compiler.
  for (const std::string_view source : {plainShader, tintedShader, maskedShader, markShader}) program(source);
}

std::shared_ptr<engine::Texture> Renderer::makeCanvas(engine::Size size, engine::Filter filter) {
  return std::make_shared<GlTexture>(size, filter);
}

void Renderer::paintScreen(engine::Size space, std::span<const Stamp> stamps) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  toDevice_ = {{2 / space.width, 0}, {0, 2 / space.height}, {-1, -1}};
  paint({0, 0, 0}, stamps);
}

void Renderer::paintCanvas(engine::Texture& canvas, Colour backdrop, std::span<const Stamp> stamps) {
  aimAt(canvas);
  paint(backdrop, stamps);
}

void Renderer::addMarks(engine::Texture& canvas, std::span<const Mark> marks) {
  aimAt(canvas);
  for (const Mark& mark : marks) addMark(mark);
  flush();
}

std::vector<Colour> Renderer::readScreen() const {
  const auto [x, y, width, height] = viewport_;
  std::vector<Colour> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (auto low = pixels.begin(), high = pixels.end() - width; low < high; low += width, high -= width) {
    std::swap_ranges(low, low + width, high);
  }
  return pixels;
}

void Renderer::aimAt(const engine::Texture& canvas) {
  const auto [width, height] = canvas.size();
  glBindFramebuffer(GL_FRAMEBUFFER, gl(canvas).framebuffer());
  glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  toDevice_ = {{2 / width, 0}, {0, -2 / height}, {-1, 1}};
}

void Renderer::paint(Colour backdrop, std::span<const Stamp> stamps) {
  const auto share = [](float channel) { return channel / 255; };
  const Colour clear = premultiplied(backdrop);
  glClearColor(share(clear.red), share(clear.green), share(clear.blue), share(clear.alpha));
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Stamp& stamp : stamps) addStamp(stamp);
  flush();
}

const Program& Renderer::program(std::string_view fragmentSource) {
  if (const auto known = programs_.find(fragmentSource); known != programs_.end()) return known->second;
  const std::string source(fragmentSource);
  return programs_.try_emplace(source, source).first->second;
}

Renderer::Batch Renderer::batchFor(const Stamp& stamp) {
  const GlTexture& texture = gl(*stamp.texture);
  if (stamp.shading != nullptr) {
    return {.program = &program(stamp.shading->program->fragmentSource),
            .texture = texture.name(),
            .uniforms = stamp.shading->uniforms};
  }
  if (stamp.mask) return {&program(maskedShader), texture.name(), gl(*stamp.mask->canvas).name()};
  if (stamp.additive || stamp.colour != Colour{}) return {&program(tintedShader), texture.name()};
  return {.program = &program(plainShader),
          .texture = texture.name(),
          .blended = texture.solidPart() != boxOf(texture.size())};
}

void Renderer::addStamp(const Stamp& stamp) {
  const Coverage& coverage = gl(*stamp.texture).coverage();
  if (coverage.patches.empty()) return;
  begin(batchFor(stamp));

  const engine::Transform toTexture = gl(*stamp.texture).toCoordinates();
  const engine::Transform toMask =
      stamp.mask ? gl(*stamp.mask->canvas).toCoordinates() * stamp.mask->fromTarget : engine::Transform{};
  // With premultiplied blending, a colour that hides nothing is one that adds.
  Colour colour = premultiplied(stamp.colour);
  if (stamp.additive) colour.alpha = 0;

  // Slanting patches could show hairlines where they meet.
  for (const Box& patch : stamp.isUpright() ? coverage.patches : std::span(&coverage.ink, 1)) {
    const Box shown = overlap(patch, stamp.part);
    if (shown.area() == 0) continue;
    std::array<Vertex, 4> quad;
    std::ranges::transform(shown.corners(), quad.begin(), [&](Vec2 texel) {
      const Vec2 point = stamp.place(texel);
      return Vertex{toDevice_.apply(point), toTexture.apply(texel), toMask.apply(point), colour};
    });
    addQuad(quad);
  }
}

void Renderer::addMark(const Mark& mark) {
  begin({.program = &program(markShader), .uniforms = {{"u_radius", mark.radius}}});
  const bool round = mark.shape == Mark::Shape::Round;
  const float span = length(mark.to - mark.from);
  const Vec2 along = span > 0 ? (mark.to - mark.from) * (1 / span) : Vec2{1, 0};
  const Vec2 across{-along.y, along.x};
  const float reach = round ? mark.radius + 1 : mark.radius;

  const auto vertex = [&](Vec2 end, float beyond, float aside) {
    const Vec2 point = end + along * beyond + across * aside;
    return Vertex{toDevice_.apply(point), round ? Vec2{beyond, aside} : Vec2{}, {}, premultiplied(mark.colour)};
  };
  const auto addSlice = [&](Vec2 from, float beyondFrom, Vec2 to, float beyondTo) {
    addQuad({vertex(from, beyondFrom, -reach), vertex(to, beyondTo, -reach), vertex(from, beyondFrom, reach),
             vertex(to, beyondTo, reach)});
  };
  if (span == 0) return addSlice(mark.from, -reach, mark.from, reach);
  addSlice(mark.from, -reach, mark.from, 0);
  addSlice(mark.from, 0, mark.to, 0);
  addSlice(mark.to, 0, mark.to, reach);
}

void Renderer::addQuad(const std::array<Vertex, 4>& corners) {
  vertices_.insert(vertices_.end(), {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
}

void Renderer::begin(Batch batch) {
  if (batch == batch_) return;
  flush();
  batch_ = std::move(batch);
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  batch_.program->use(batch_.uniforms, vertices_.data());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, batch_.mask);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch_.texture);
  (batch_.blended ? glEnable : glDisable)(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace platform
