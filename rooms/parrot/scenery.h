#pragma once

#include <array>

#include "rooms/framework/foam.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/tray.h"

namespace rooms::parrot {

// What stands in the room, in drawing order. Tools, markers and hit boxes are made by their jobs.

/// The first tableau: the bird in its hanging cage.
struct Cage {
  explicit Cage(PropLayer& room);

  Sprite& background;
  Sprite& back;
  Sprites bird;
  Sprite& top;
  Sprites doorFrames;
  Sprite& keyInLock;
  Sprite& doorFront;
  Sprites dust;
  Sprites drops;
  Foam foam;
};

/// Five things to wear, on a panel that waits to the right of the screen.
struct Rack {
  Rack(PropLayer& room, std::string_view pattern);

  Sprite& panel;
  Sprites choices;
  Sprite& doneButton;
};

/// The second tableau, which fades in over the first: the bird on its stand.
struct Stand {
  explicit Stand(PropLayer& room);

  /// All that shows when the bird first sits here.
  Nodes firstSight() const;

  Sprite& background;
  Rack dresses;
  Rack crowns;
  Sprites tail;
  Sprites face;
  Sprites rightWingLifted;
  Sprites leftWingLifted;
  Sprite& leftWingFolded;
  Sprites rightGerms;
  Sprites leftGerms;
  Sprite& body;
  Sprite& beak;
  Sprite& perch;
  Sprite& legs;
  Sprite& rightWingFolded;
  Sprite& dress;
  Sprite& crown;
  Sprite& dust;
  Sprites leaves;
};

struct Scenery {
  StepRoom& room;
  Cage cage{room};
  Sprite& nextButton = room.addButtons({.exitAt = {72, 955.49}, .nextParkedAt = {-327, 955.49}});
  Stand stand{room};
  Tray tray{room.sprite("Plate1pck.png", {-298.4, 78.42}, onTray), toTheRight};
  BarPlate barPlate{room, BarPlate::left};
  Bar& brushBar = barPlate.addBar();
  Bar& foamBar = barPlate.addBar();
  Bar& rinseBar = barPlate.addBar();
};

}  // namespace rooms::parrot
