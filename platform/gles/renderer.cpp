#include "platform/gles/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gles/window_buffer.h"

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

/// Past this share of the screen, painting it in pieces gains too little.
constexpr float mostDamagedShare = 0.6f;
/// What a piece of the screen costs to paint on its own beside its pixels, in pixels.
constexpr float areaOfAPass = 64 * 64;
constexpr std::size_t mostPasses = 8;
constexpr std::size_t mostPiecesOfABox = 16;
/// Enough for a window whose pixels come back a few frames old, as those of a chain of swapped buffers do.
constexpr std::size_t framesRemembered = 4;

const GlTexture& gl(const engine::Texture& texture) { return dynamic_cast<const GlTexture&>(texture); }

Damage::Serial serialOf(const engine::Texture& texture) { return gl(texture).serial(); }

/// Whether each texel of a stamp falls on a pixel of its own, whole; then smoothing would change nothing.
bool liesTexelForPixel(const Stamp& stamp, const engine::Transform& toPixels) {
  constexpr float closeEnough = 1e-3f;
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < closeEnough; };
  const Box& part = stamp.part;
  if (!stamp.isUpright() || !whole(part.left) || !whole(part.bottom) || !whole(part.right) || !whole(part.top)) {
    return false;
  }
  const Vec2 lowerLeft = toPixels.apply(stamp.corners[0]);
  const Vec2 upperRight = toPixels.apply(stamp.corners[3]);
  return whole(lowerLeft.x) && whole(lowerLeft.y) &&
         std::abs(std::abs(upperRight.x - lowerLeft.x) - part.size().width) < closeEnough &&
         std::abs(std::abs(upperRight.y - lowerLeft.y) - part.size().height) < closeEnough;
}

Box inkOf(const engine::Texture& texture) { return gl(texture).coverage().ink; }

/// Cuts a box of the screen where the solid part of a stamp takes up a good share of it and hides stamps under it, so
/// that those are painted only where they show. Each piece then lies wholly inside that part or outside it. All is in
/// whole pixels.
std::vector<Box> cutAtCovers(const Box& box, std::span<const Box> covers, std::span<const Box> reaches) {
  std::vector<Box> pieces;
  std::vector<Box> uncut{box};
  while (!uncut.empty()) {
    const Box piece = uncut.back();
    uncut.pop_back();
    Box inside;
    for (std::size_t stamp = covers.size(); stamp-- > 0;) {
      const Box covered = overlap(covers[stamp], piece);
      inside = {std::ceil(covered.left), std::ceil(covered.bottom), std::floor(covered.right), std::floor(covered.top)};
      const auto hides = [&inside](const Box& reach) { return reach.intersects(inside); };
      if (covers[stamp].intersects(piece) && inside.right > inside.left && inside.top > inside.bottom &&
          inside.area() >= areaOfAPass && std::ranges::any_of(reaches.first(stamp), hides)) {
        break;
      }
      inside = {};
    }
    if (inside.area() == 0 || inside == piece || pieces.size() + uncut.size() + 5 > mostPiecesOfABox) {
      pieces.push_back(piece);
      continue;
    }
    pieces.push_back(inside);
    for (const Box rest :
         {Box{piece.left, piece.bottom, piece.right, inside.bottom},
          Box{piece.left, inside.top, piece.right, piece.top}, Box{piece.left, inside.bottom, inside.left, inside.top},
          Box{inside.right, inside.bottom, piece.right, inside.top}}) {
      if (rest.area() > 0) uncut.push_back(rest);
    }
  }
  return pieces;
}

}  // namespace

Renderer::Renderer() : bufferAge_(ageOfWindowBuffer), damage_(serialOf, inkOf) { compilePrograms(); }

void Renderer::recoverContext() {
  if (programs_.begin()->second.isInCurrentContext()) return GlTexture::dropKeptCanvases();
  GlTexture::forgetContext();
  for (auto& [source, program] : programs_) program.abandon();
  programs_.clear();
  batch_ = {};
  compilePrograms();
  // The window's pixels went with the context.
  repaintAll_ = true;
}

void Renderer::compilePrograms() {
  // Now, or the first stroke of a brush would wait for the compiler.
  for (const std::string_view source : {plainShader, tintedShader, maskedShader, markShader}) program(source);
}

std::shared_ptr<engine::Texture> Renderer::makeCanvas(engine::Size size, engine::Filter filter) {
  return std::make_shared<GlTexture>(size, filter);
}

void Renderer::paintScreen(engine::Size space, std::span<const Stamp> stamps) {
  std::vector<Box> damage = damage_.update(stamps, repainted_);
  repainted_.clear();
  lastChange_.parts.clear();
  // A frame that changes nothing is painted nowhere if the window is not to be swapped after it; the window is not even
  // asked how old its pixels are then, which may keep it waiting for a buffer.
  const bool sameScreen = viewport_ == screenViewport_ && space == screenSpace_;
  if (damage.empty() && !swapsStillFrames_ && !repaintAll_ && sameScreen) {
    lastChange_.everywhere = false;
    return;
  }
  const std::optional<int> age = bufferAge_();
  keepScreen(space, age.has_value());
  lastChange_.everywhere = repaintAll_;
  std::vector<Box> change = changedPixels(space, damage);
  const Vec2 corner{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y)};
  for (const Box& box : change) lastChange_.parts.push_back(box.moved(corner));
  // Left unswapped, it is no frame that the window has shown, whose pixels could come back.
  if (change.empty() && !swapsStillFrames_) return;
  changes_.push_front(std::move(change));
  if (changes_.size() > framesRemembered) changes_.pop_back();
  toDevice_ = {{2 / space.width, 0}, {0, 2 / space.height}, {-1, -1}};
  toPixels_ = {{static_cast<float>(viewport_.width) / space.width, 0},
               {0, static_cast<float>(viewport_.height) / space.height},
               {}};
  if (onWindow_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    return paintDamage(changedSince(*age), stamps, {static_cast<float>(viewport_.x), static_cast<float>(viewport_.y)},
                       false);
  }
  if (const std::vector<Box> damage = changedSince(1); !damage.empty()) {
    // The top row first, as on the window, whose rows the picture's then match one for one.
    glBindFramebuffer(GL_FRAMEBUFFER, picture_->framebuffer());
    glViewport(0, 0, viewport_.width, viewport_.height);
    toDevice_ = {{2 / space.width, 0}, {0, -2 / space.height}, {-1, 1}};
    paintDamage(damage, stamps, {}, true);
  }
  showScreen();
}

void Renderer::paintCanvas(engine::Texture& canvas, Colour backdrop, std::span<const Stamp> stamps) {
  aimAt(canvas);
  paint(backdrop, stamps);
  repainted_[gl(canvas).serial()] = boxOf(canvas.size());
}

void Renderer::addMarks(engine::Texture& canvas, std::span<const Mark> marks) {
  aimAt(canvas);
  for (const Mark& mark : marks) addMark(mark);
  flush();
  if (marks.empty()) return;
  const auto reachOf = [](const Mark& mark) { return boxBetween(mark.from, mark.to).grown(mark.radius + 1); };
  Box reach = reachOf(marks.front());
  for (const Mark& mark : marks) reach = unite(reach, reachOf(mark));
  if (const auto [place, fresh] = repainted_.try_emplace(gl(canvas).serial(), reach); !fresh) {
    place->second = unite(place->second, reach);
  }
}

void Renderer::setBufferAge(BufferAge age) { bufferAge_ = std::move(age); }

void Renderer::setWindowKeepsFrames(bool keeps) {
  setBufferAge([keeps] { return keeps ? std::optional(1) : std::nullopt; });
}

void Renderer::keepScreen(engine::Size space, bool onWindow) {
  const engine::Size pixels{static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  const bool pictureFits = onWindow || (picture_ && picture_->size() == pixels);
  if (onWindow == onWindow_ && pictureFits && viewport_ == screenViewport_ && space == screenSpace_) return;
  onWindow_ = onWindow;
  screenViewport_ = viewport_;
  screenSpace_ = space;
  repaintAll_ = true;
  picture_.reset();  // before the new one is made, so that both are never held at once
  if (!onWindow) picture_ = makePicture(pixels);
}

std::unique_ptr<GlTexture> Renderer::makePicture(engine::Size pixels) {
  // A lost context repaints the whole screen, so reading the picture back before a pause would only cost memory.
  constexpr auto keeping = GlTexture::Keeping::Nothing;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  framebufferCopy_ = framebufferCopyOfContext();
  if (framebufferCopy_.windowByteOrder != GL_RGBA) {
    auto picture =
        std::make_unique<GlTexture>(pixels, engine::Filter::Nearest, framebufferCopy_.windowByteOrder, keeping);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return picture;
    framebufferCopy_.windowByteOrder = GL_RGBA;
  }
  return std::make_unique<GlTexture>(pixels, engine::Filter::Nearest, GL_RGBA, keeping);
}

std::vector<Box> Renderer::changedPixels(engine::Size space, std::span<const Box> damage) {
  const Box screen{0, 0, static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  if (std::exchange(repaintAll_, false)) return {screen};
  const float across = screen.right / space.width;
  const float up = screen.top / space.height;
  std::vector<Box> pixels;
  for (const Box& box : damage) {
    // A pixel is drawn if its centre lies inside; one more on each side allows for rounding.
    const Box reach = overlap(Box{std::floor(box.left * across) - 1, std::floor(box.bottom * up) - 1,
                                  std::ceil(box.right * across) + 1, std::ceil(box.top * up) + 1},
                              screen);
    if (reach.area() > 0) pixels.push_back(reach);
  }
  return gathered(pixels, areaOfAPass, mostPasses);
}

std::vector<Box> Renderer::changedSince(int age) const {
  const Box screen{0, 0, static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  if (age <= 0 || static_cast<std::size_t>(age) > changes_.size()) return {screen};
  std::vector<Box> pixels = changes_.front();
  if (age > 1) {
    for (auto frame = changes_.begin() + 1; frame != changes_.begin() + age; ++frame) {
      pixels.insert(pixels.end(), frame->begin(), frame->end());
    }
    pixels = gathered(pixels, areaOfAPass, mostPasses);
  }
  float area = 0;
  for (const Box& box : pixels) area += box.area();
  if (area > mostDamagedShare * screen.area()) return {screen};
  return pixels;
}

void Renderer::paintDamage(std::span<const Box> damage, std::span<const Stamp> stamps, Vec2 corner, bool topRowFirst) {
  if (damage.empty()) return;
  const Box screen{0, 0, static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
  if (damage.size() == 1 && damage.front() == screen) return paint({0, 0, 0}, stamps);
  const float across = screen.right / screenSpace_.width;
  const float up = screen.top / screenSpace_.height;
  const auto inPixels = [&](const Box& box) {
    return Box{box.left * across, box.bottom * up, box.right * across, box.top * up};
  };
  std::vector<Box> reaches;
  std::vector<Box> covers;
  reaches.reserve(stamps.size());
  covers.reserve(stamps.size());
  for (const Stamp& stamp : stamps) {
    reaches.push_back(inPixels(stamp.bounds()));
    // Where its neighbours are solid too, smoothing brings in nothing clear; one pixel less on each side allows for
    // rounding.
    const Box cover = inPixels(stamp.cover(1).value_or(Box{})).grown(-1);
    covers.push_back(cover.right > cover.left && cover.top > cover.bottom ? cover : Box{});
  }
  std::vector<Box> pieces;
  for (const Box& box : damage) std::ranges::copy(cutAtCovers(box, covers, reaches), std::back_inserter(pieces));
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const Box& box : pieces) {
    glScissor(static_cast<GLint>(box.left + corner.x),
              static_cast<GLint>(topRowFirst ? screen.top - box.top : box.bottom + corner.y),
              static_cast<GLsizei>(box.size().width), static_cast<GLsizei>(box.size().height));
    // What lies under a stamp that hides all of the box need not be painted.
    std::size_t first = stamps.size();
    while (first > 0 && !(covers[first - 1].area() > 0 && unite(covers[first - 1], box) == covers[first - 1])) {
      --first;
    }
    const bool hidden = first > 0;
    if (hidden) {
      --first;
    } else {
      glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t stamp = first; stamp < stamps.size(); ++stamp) {
      // Blended there, the stamp that hides the box would only give back its own colours.
      if (reaches[stamp].intersects(box)) addStamp(stamps[stamp], hidden && stamp == first);
    }
    flush();
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::showScreen() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Only the bars beside the screen are cleared, since the picture covers the rest; a scissor box may reach past the
  // window's edges, which is how they are found without its size.
  constexpr GLsizei farAway = 1 << 20;
  const auto [x, y, width, height] = viewport_;
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const std::array<GLint, 4> bar : {std::array{0, 0, x, farAway},
                                         {x + width, 0, farAway, farAway},
                                         {0, 0, farAway, y},
                                         {0, y + height, farAway, farAway}}) {
    if (bar[2] <= 0 || bar[3] <= 0) continue;
    glScissor(bar[0], bar[1], bar[2], bar[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  // Texel for pixel, its top row first.
  if (framebufferCopy_.blit != nullptr) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer());
    framebufferCopy_.blit(0, 0, width, height, x, y + height, x + width, y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  glViewport(x, y, width, height);
  begin({.program = &program(plainShader), .texture = picture_->name(), .blended = false});
  const auto corner = [](float x, float y) { return Vertex{{2 * x - 1, 2 * y - 1}, {x, 1 - y}, {}, {}}; };
  addQuad({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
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
  toPixels_ = {{1, 0}, {0, -1}, {0, height}};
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
  const bool nearest = liesTexelForPixel(stamp, toPixels_);
  if (stamp.additive || stamp.colour != Colour{}) {
    return {.program = &program(tintedShader), .texture = texture.name(), .picture = &texture, .nearest = nearest};
  }
  return {.program = &program(plainShader),
          .texture = texture.name(),
          .blended = texture.solidPart() != boxOf(texture.size()),
          .picture = &texture,
          .nearest = nearest};
}

void Renderer::addStamp(const Stamp& stamp, bool opaqueHere) {
  const Coverage& coverage = gl(*stamp.texture).coverage();
  if (coverage.patches.empty()) return;
  // A rasteriser may round the texels of upright quads otherwise when they overlap in one call, or share it with
  // slanting ones. Painting a part of the screen leaves some stamps out of their calls, so that would change the
  // others; so no call holds upright stamps that overlap, or stamps of both kinds.
  Batch batch = batchFor(stamp);
  batch.upright = stamp.isUpright();
  if (opaqueHere) batch.blended = false;
  const Box bounds = stamp.bounds();
  if (batch == batch_ && batch.upright && !vertices_.empty() && batchBounds_.intersects(bounds)) flush();
  begin(std::move(batch));
  batchBounds_ = vertices_.empty() ? bounds : unite(batchBounds_, bounds);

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
  if (batch_.picture != nullptr) batch_.picture->sampleNearest(batch_.nearest);
  (batch_.blended ? glEnable : glDisable)(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace platform
