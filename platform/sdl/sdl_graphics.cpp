#include "platform/sdl/sdl_graphics.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {
namespace {

std::optional<Bitmap> bitmapOf(Surface surface) {
  if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4)) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  const auto count = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
  return Bitmap({static_cast<const engine::Colour*>(surface->pixels), count}, surface->w);
}

/// Enough to decode a screen's pictures side by side, as it opens, while a core is left to the game's own thread.
int decodingThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3); }

/// A picture that has gone unheld and unasked for so many seconds is no longer worth its memory: a room that wants it
/// again after so long can wait for it to be decoded.
constexpr int idleChecksBeforeRelease = 3;

/// Left to itself, the GNU allocator soon takes even pictures from its heaps, and those seldom shrink again.
void returnFreedPicturesToSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

/// Freed pictures leave holes in the heaps, which the system would otherwise go on counting against the game.
void returnHolesToSystem() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::optional<Bitmap> decodePicture(const std::filesystem::path& file) {
  return bitmapOf(Surface(IMG_Load(file.c_str())));
}

SdlGraphics::SdlGraphics(std::filesystem::path assets, MissingAsset onMissing, Decoding decoding)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {
  returnFreedPicturesToSystem();
  IMG_Init(IMG_INIT_PNG);  // Here, because two threads must not race to it.
  TTF_Init();
  if (decoding == Decoding::Ahead) preloader_.emplace(decodingThreads());
}

SdlGraphics::~SdlGraphics() {
  fonts_.clear();
  TTF_Quit();
}

std::shared_ptr<engine::Texture> SdlGraphics::loadTexture(const std::string& file) {
  if (const auto known = textures_.find(file); known != textures_.end()) {
    known->second.idleChecks = 0;
    return known->second.texture;
  }
  const std::filesystem::path path = assets_ / file;
  const std::optional<engine::Size> size = measurePicture(path);
  if (!size) {
    onMissing_(file);
    return nullptr;
  }
  const auto decoded = std::make_shared<Lazy<std::optional<Bitmap>>>([path] { return decodePicture(path); });
  if (preloader_) preloader_->add(decoded);
  return textures_[file].texture = std::make_shared<GlTexture>(*size, [this, file, path, decoded] {
           // The first time it comes from the preloader, and after a lost context from the file again.
           std::optional<Bitmap> bitmap = std::exchange(decoded->get(), std::nullopt);
           if (!bitmap) bitmap = decodePicture(path);
           if (!bitmap) onMissing_(file);
           return std::move(bitmap).value_or(Bitmap{});
         });
}

std::shared_ptr<engine::Texture> SdlGraphics::renderText(const std::string& text, const std::string& font, int size) {
  auto& face = fonts_[{font, size}];
  if (!face) face.reset(TTF_OpenFont((assets_ / font).c_str(), size));
  if (!face) {
    onMissing_(font);
    return nullptr;
  }
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(face.get(), text.c_str(), &width, &height) != 0 || width == 0) return nullptr;
  const engine::Size measured{static_cast<float>(width), static_cast<float>(height)};
  return std::make_shared<GlTexture>(measured, [text, face = face.get()] {
    return bitmapOf(Surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}))).value_or(Bitmap{});
  });
}

void SdlGraphics::releaseUnused() {
  // Handing the holes back takes milliseconds, which a frame that changes scenes can least spare: the next check for
  // idle pictures, within a second, does it.
  holesLeft_ = std::erase_if(textures_, [](const auto& entry) { return entry.second.texture.use_count() == 1; }) > 0 ||
               holesLeft_;
}

void SdlGraphics::releaseIdle() {
  bool released = false;
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    Cached& cached = entry->second;
    cached.idleChecks = cached.texture.use_count() == 1 ? cached.idleChecks + 1 : 0;
    released = released || cached.idleChecks >= idleChecksBeforeRelease;
    entry = cached.idleChecks >= idleChecksBeforeRelease ? textures_.erase(entry) : std::next(entry);
  }
  if (std::exchange(holesLeft_, false) || released) returnHolesToSystem();
}

}  // namespace platform
