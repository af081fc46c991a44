#pragma once

#include "rooms/framework/prop_layer.h"
#include "rooms/framework/tray_room/moves.h"
#include "rooms/framework/tray_room/states.h"

namespace rooms {

/// Where a tool's dust waits until the tool first moves.
constexpr Vec2 dustAt{417.4, 63.6};

constexpr Look in(State state, Look look = {}) {
  look.opacity = static_cast<int>(state);
  return look;
}

/// Waits to the right of the screen until it slides to its place.
inline Sprite& parked(PropLayer& parent, const char* picture, Vec2 place, const Look& look = {}) {
  return parent.sprite(picture, place + rightward, look);
}

inline Node& endlessEmitter(PropLayer& room, const char* file, Vec2 at) {
  Emitter& emitter = room.hiddenEmitter(file, at);
  emitter.emitEndlessly();
  return emitter;
}

}  // namespace rooms
