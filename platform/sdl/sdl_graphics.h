#pragma once

#include <SDL_ttf.h>

#include "platform/gles/renderer.h"
#include "platform/headless/headless.h"
#include "platform/sdl/preloader.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// A PNG file's pixels, or nothing if it cannot be read. Safe on any thread.
std::optional<Bitmap> decodePicture(const std::filesystem::path& file);

/// The renderer, with pictures from PNG files and texts from TrueType fonts.
class SdlGraphics : public Renderer {
 public:
  /// Decoding ahead keeps a game from stalling; decoding when drawn spares a run that seldom draws.
  enum class Decoding { Ahead, WhenDrawn };

  SdlGraphics(std::filesystem::path assets, MissingAsset onMissing, Decoding decoding);
  ~SdlGraphics() override;

  std::shared_ptr<engine::Texture> loadTexture(const std::string& file) override;
  std::shared_ptr<engine::Texture> renderText(const std::string& text, const std::string& font, int size) override;
  void releaseUnused() override;
  void releaseIdle() override;

 private:
  struct Cached {
    std::shared_ptr<engine::Texture> texture;
    int idleChecks = 0;  ///< in a row, in which nobody held it or asked for it
  };

  std::filesystem::path assets_;
  MissingAsset onMissing_;
  std::map<std::string, Cached> textures_;
  std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
  std::optional<Preloader> preloader_;
  bool holesLeft_ = false;  ///< by pictures let go of
};

}  // namespace platform
