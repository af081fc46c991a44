#pragma once

#include "rooms/framework/step_room.h"

namespace rooms {

/// Thumbs that the child tries out as often as she likes. The first try brings a done button.
struct PictureChoice {
  /// The step after it lasts for the second that a try takes.
  AnyStep waiting;
  AnyStep chosen;
  Sprites thumbs;
  /// The numbered family that the thumbs stand for, and the sprites that show the one tried.
  const char* pictures;
  Sprites showing;
  /// It goes back to where it stands at first.
  Node& doneButton;
  Vec2 doneButtonAt;
  Callback tried;
  Callback done;
};

/// Lets the child make the choice whenever the room is at its waiting step.
void offerChoice(StepRoom& room, const PictureChoice& choice);

}  // namespace rooms
