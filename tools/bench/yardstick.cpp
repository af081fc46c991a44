/*
 * Redraws the rig's last frame through an SDL renderer and measures how closely the two pictures
 * match. copyFrame has to come first: it keeps the rig's pixels and turns each stamp into a
 * textured quad, which drawFrame submits and likeness compares with those pixels. With the Gles
 * driver, SDL has an OpenGL context of its own beside the rig's. The constructor, destructor,
 * copyFrame and likeness end by making the rig's current again, while drawFrame and wakeUp do not.
 */
#include "tools/bench/yardstick.h"

#include <SDL_image.h>

#include <numeric>

namespace bench {
namespace {

using engine::Colour;
using platform::SdlError;

constexpr int width = platform::GlWindow::fullWidth;
constexpr int height = platform::GlWindow::fullHeight;

// Adds up the differences of three channels and leaves alpha out: 8 in each makes 24 and passes,
// while 25 in a single one fails.
bool looksAlike(Colour a, Colour b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) <= 24;
}

SDL_BlendMode blendingOf(const engine::Stamp& stamp) {
  if (stamp.additive) return SDL_BLENDMODE_ADD;
  const bool opaque = stamp.colour.alpha == 255 && stamp.texture->solidPart() == boxOf(stamp.texture->size());
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

std::array<SDL_Vertex, 4> verticesOf(const engine::Stamp& stamp) {
  const engine::Size size = stamp.texture->size();
  const auto [red, green, blue, alpha] = stamp.colour;
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vec2 texel = stamp.part.corners()[i];
    // Stamps count y upwards and SDL counts it downwards, so position and texture coordinate are
    // both flipped: y = 0 lands on `height`, the bottom edge.
    vertices[i] = {{stamp.corners[i].x, height - stamp.corners[i].y},
                   {red, green, blue, alpha},
                   {texel.x / size.width, 1 - texel.y / size.height}};
  }
  return vertices;
}

}  // namespace

Yardstick::Yardstick(const Rig& rig, Driver driver) : rig_(rig), driver_(driver) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (driver == Driver::Gles) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would turn it off.
    window_.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  } else {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  }
  // SDL may fall back on another driver when the hinted one does not start, so the name is checked
  // too.
  const std::string_view wanted = driver == Driver::Gles ? "opengles2" : "software";
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0 || info.name != wanted) {
    throw SdlError("cannot start SDL's renderer");
  }
  rig.makeCurrent();
}

Yardstick::~Yardstick() {
  renderer_.reset();
  window_.reset();
  rig_.makeCurrent();
}

void Yardstick::copyFrame() {
  original_ = rig_.readScreen();
  quads_.clear();
  for (const engine::Stamp& stamp : rig_.stamps()) quads_.push_back({textureFor(stamp), verticesOf(stamp)});
  rig_.makeCurrent();
}

SDL_Texture* Yardstick::textureFor(const engine::Stamp& stamp) {
  const SDL_BlendMode blending = blendingOf(stamp);
  const auto serial = dynamic_cast<const platform::GlTexture&>(*stamp.texture).serial();
  // This reference points into the map, so assigning to it below fills the cache. Blending is a
  // property of an SDL texture, so a picture that is drawn in two ways needs two of them.
  SDL_Texture*& texture = textures_[{serial, blending}];
  if (texture != nullptr) return texture;
  const auto file = rig_.fileOf(*stamp.texture);
  const engine::Size size = stamp.texture->size();
  const platform::Surface surface(file ? IMG_Load(file->c_str())
                                       : SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                                        static_cast<int>(size.height), 32,
                                                                        SDL_PIXELFORMAT_RGBA32));
  texture = SDL_CreateTextureFromSurface(renderer_.get(), surface.get());
  if (texture == nullptr) throw SdlError("cannot give SDL's renderer a picture");
  SDL_SetTextureBlendMode(texture, blending);
  return texture;
}

void Yardstick::drawFrame() const {
  // The corners run in a zigzag: both triangles share the diagonal from 1 to 2.
  constexpr std::array triangles{0, 1, 2, 2, 1, 3};
  SDL_RenderClear(renderer_.get());
  for (const Quad& quad : quads_) {
    if (SDL_RenderGeometry(renderer_.get(), quad.texture, quad.corners.data(), 4, triangles.data(), 6) != 0) {
      throw SdlError("SDL's renderer cannot draw");
    }
  }
  SDL_RenderFlush(renderer_.get());
  if (driver_ == Driver::Gles) glFinish();
}

void Yardstick::wakeUp() const {
  // Gives the flush something to send, which is what makes the context current.
  SDL_RenderClear(renderer_.get());
  SDL_RenderFlush(renderer_.get());
  if (driver_ == Driver::Gles) glFinish();
}

double Yardstick::likeness() const {
  drawFrame();
  std::vector<Colour> copy(original_.size());
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, copy.data(), width * 4);
  rig_.makeCurrent();
  // Counts the pixels that look alike, so 3 of 4 give 0.75.
  return std::inner_product(copy.begin(), copy.end(), original_.begin(), 0.0, std::plus(), looksAlike) /
         static_cast<double>(copy.size());
}

}  // namespace bench
