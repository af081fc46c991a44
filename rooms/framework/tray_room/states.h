#pragma once

#include "rooms/framework/several.h"

namespace rooms {

/// In a tray room a node keeps its state in its opacity. The eye cannot tell 248 from 255.
enum class State {
  Free = 255,
  Held = 254,
  Locked = 254,  ///< something to tap, before its turn
  Busy = 253,
  Finished = 252,
  Untouchable = 252,  ///< debris, before its box has come
  Unready = 250,
  FreeAgain = 249,  ///< an object's second pass
  HeldAgain = 248,
  Selected = 249,  ///< a decoration icon
  Faint = 150,
  Unseen = 0,  ///< an icon whose tool is out
};

inline bool is(const Node& node, State state) { return node.opacity() == static_cast<int>(state); }
inline void set(Node& node, State state) { node.setOpacity(static_cast<int>(state)); }
inline void set(const Nodes& nodes, State state) { nodes.setOpacity(static_cast<int>(state)); }

/// Whether a press lands on a node that is waiting for one.
inline bool taps(Vec2 point, const Node& node) { return is(node, State::Free) && node.contains(point); }

// A target that is done is turned by one degree.
inline bool isDone(const Node& target) { return target.rotation() != 0; }
inline void markDone(Node& target) { target.setRotation(1); }
inline void markOpen(Node& target) { target.setRotation(0); }

}  // namespace rooms
