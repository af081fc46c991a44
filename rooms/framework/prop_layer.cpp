/*
 * Makes pictures, bars and emitters and sets them at their places in the layer, singly or one for
 * each place. The plural methods go through `oneAtEach`, which keeps the order of the places, so
 * that a job can match the third sprite with the third place. Targets and hit boxes start hidden,
 * and it is for their job to show them.
 */
#include "rooms/framework/prop_layer.h"

namespace rooms {
namespace {

template <class Kind, class Make>
Several<Kind> oneAtEach(const Places& places, Make make) {
  Several<Kind> made;
  for (const Vec2 at : places) made.add(make(at));
  return made;
}

}  // namespace

// A snapshot: nodes that move later do not change it.
Places placesOf(const Nodes& nodes) {
  Places places;
  for (const Node& node : nodes) places.push_back(node.position());
  return places;
}

Sprite& PropLayer::sprite(const std::string& picture, Vec2 at, const Look& look) {
  return addSprite(*this, picture, at, look);
}

Sprites PropLayer::family(std::string_view pattern, const Places& places, const Look& look) {
  int number = 0;
  // The return type has to be written out, or the lambda would return a copy instead of the sprite
  // in the layer. The number is raised before use, so three places get pictures 1, 2 and 3.
  return oneAtEach<Sprite>(places, [&](Vec2 at) -> Sprite& { return sprite(numbered(pattern, ++number), at, look); });
}

Sprites PropLayer::frames(std::string_view pattern, std::size_t count, Vec2 at, const Look& look) {
  Sprites made = family(pattern, Places(count, at), look);
  // `count` must be at least 1, since it is unsigned and `count - 1` would wrap round at 0.
  made.slice(1, count - 1).hide();
  return made;
}

Sprites PropLayer::copies(const std::string& picture, const Places& places, const Look& look) {
  return oneAtEach<Sprite>(places, [&](Vec2 at) -> Sprite& { return sprite(picture, at, look); });
}

Bar& PropLayer::bar(const std::string& picture, Bar::Fill fill, Vec2 at, const Look& look) {
  auto& made = add<Bar>(picture, fill);
  arrange(made, at, look);
  return made;
}

Emitter& PropLayer::emitter(const std::string& file, Vec2 at, const Look& look) {
  auto& made = add<Emitter>(file);
  arrange(made, at, look);
  return made;
}

Emitter& PropLayer::hiddenEmitter(const std::string& file, Vec2 at, int z) {
  return emitter(file, at, {.z = z, .hidden = true});
}

Nodes PropLayer::hiddenEmitters(const std::string& file, const Places& places, int z) {
  return oneAtEach<Node>(places, [&](Vec2 at) -> Node& { return hiddenEmitter(file, at, z); });
}

Sprite& PropLayer::hitBox(Vec2 at, Scale scale, int z) {
  return sprite("Gen_efaultpck.png", at, {.scale = scale, .z = z, .hidden = true});
}

Sprites PropLayer::hitBoxes(const Places& places, Scale scale, int z) {
  return oneAtEach<Sprite>(places, [&](Vec2 at) -> Sprite& { return hitBox(at, scale, z); });
}

Sprite& PropLayer::ring(Vec2 at, int z) {
  Sprite& marker = sprite("Roundpck.png", at, {.z = z, .hidden = true});
  // The spin, one turn in five seconds, starts here and not when the ring is shown. `retire` stops
  // it, so a retired ring that is shown again stands still until it is given a new one.
  marker.run(forever(rotateBy(5s, 360)));
  return marker;
}

Sprites PropLayer::rings(const Places& places, int z) {
  return oneAtEach<Sprite>(places, [&](Vec2 at) -> Sprite& { return ring(at, z); });
}

Sprites PropLayer::handMarkers(const Places& places, int z) {
  Sprites hands = copies("Hand_Indicatorpck.png", places, {.scale = 0.5, .z = z, .rotation = -135, .hidden = true});
  // The two moves cancel out, so the hands bob once a second without drifting from their places.
  hands.run(forever(moveBy(0.5s, {20, 20}), moveBy(0.5s, {-20, -20})));
  return hands;
}

}  // namespace rooms
