#pragma once

#include "rooms/framework/prop_layer.h"

namespace rooms {

/// A layer that shows one thing large. It grows out of the middle of the screen with a hop, and shrinks back.
class CloseUp : public PropLayer {
 public:
  /// Adds a closed close-up to a room, over a hidden full-screen backdrop if one is named.
  static CloseUp& addTo(PropLayer& room, const char* backdrop = nullptr, int z = 10);
  /// The same, over a backdrop that the room has just added.
  static CloseUp& addTo(PropLayer& room, Node& backdrop);

  explicit CloseUp(Node* backdrop) : backdrop_(backdrop) {}

  /// Opens at once, with the sounds of a tap that opens something.
  void openOnTap();
  void openAfter(Seconds delay);
  /// The backdrop stays until the close-up has gone.
  void closeAfter(Seconds delay) { closeAfter(delay, delay + 0.5s); }
  void closeAfter(Seconds delay, Seconds backdropDelay);

 private:
  Node* backdrop_;
};

}  // namespace rooms
