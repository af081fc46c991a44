#pragma once

#include "rooms/framework/prop_layer.h"

namespace rooms {

/// A tray room's close-up. It waits beside the screen, and grows out of the middle with a high hop.
class TrayCloseUp : public PropLayer {
 public:
  TrayCloseUp();

  /// The veil that fades in and out with it, which may lie in the close-up or in the room.
  void setBackdrop(Node& backdrop) { backdrop_ = &backdrop; }

  /// `opened` runs 1.7 s later.
  void open(const Action& opened);
  /// For the close-up to run: it shrinks for 0.7 s, and then its backdrop starts to fade.
  Action closing();

 private:
  Action fadingBackdrop(int opacity);

  Node* backdrop_ = nullptr;
};

}  // namespace rooms
