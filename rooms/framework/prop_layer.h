#pragma once

#include <string_view>

#include "engine/bar.h"
#include "engine/emitter.h"
#include "engine/layer.h"
#include "rooms/framework/motions.h"

namespace rooms {

using Places = std::vector<Vec2>;

constexpr Vec2 screenCentre{384, 512};

// Tools lie over the room, its close-ups and its markers.
constexpr int toolZ = 12;
constexpr Look onTray{.z = toolZ};
constexpr Look onTrayFlipped{.z = toolZ, .flipped = true};
constexpr Look notYetHeld{.z = toolZ, .hidden = true};

/// Where each of the nodes stands now.
Places placesOf(const Nodes& nodes);

/// A layer with short words for furnishing it: a room, or a close-up in one.
class PropLayer : public Layer {
 public:
  Sprite& sprite(const std::string& picture, Vec2 at, const Look& look = {});
  /// Pictures 1, 2, 3... of a numbered family, one at each place.
  Sprites family(std::string_view pattern, const Places& places, const Look& look = {});
  /// A numbered family on one spot, of which only the first picture shows.
  Sprites frames(std::string_view pattern, std::size_t count, Vec2 at, const Look& look = {});
  /// The same picture at each place.
  Sprites copies(const std::string& picture, const Places& places, const Look& look = {});
  Bar& bar(const std::string& picture, Bar::Fill fill, Vec2 at, const Look& look = {});
  Emitter& emitter(const std::string& file, Vec2 at, const Look& look = {});
  /// Emitters that run unseen until a job shows them.
  Emitter& hiddenEmitter(const std::string& file, Vec2 at, int z = 0);
  Nodes hiddenEmitters(const std::string& file, const Places& places, int z = 0);

  /// An invisible square of which only the box matters.
  Sprite& hitBox(Vec2 at, Scale scale = {}, int z = 0);
  Sprites hitBoxes(const Places& places, Scale scale = {}, int z = 0);
  /// A spinning target marker, hidden until its job starts.
  Sprite& ring(Vec2 at, int z = 10);
  Sprites rings(const Places& places, int z = 10);
  /// Bobbing hands that point at dirt, hidden until their job starts.
  Sprites handMarkers(const Places& places, int z = 10);
};

}  // namespace rooms
