#pragma once

#include <array>

#include "rooms/framework/close_up.h"
#include "rooms/framework/foam.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/paint_reveal.h"
#include "rooms/framework/tray.h"

namespace rooms::gate {

// What stands in the room, in drawing order. Tools, markers and hit boxes are made by their jobs.

struct Ground {
  explicit Ground(PropLayer& room);

  Sprite& grass;
  Sprite& grassOverlay;
  Sprites holes;
  Sprites peekingRabbit;
  Sprites heaps;
  Bar& water;
  Node& waves;
  Sprite& crocodile;
};

struct Castle {
  explicit Castle(PropLayer& room);

  Sprite& wall;
  Sprite& colouredWall;
  Paintable paint;
  Sprite& doorway;
  Sprite& wallAroundDoorway;
  Nodes torchFlames;
  Sprite& torches;
  Sprite& wheel;
  Sprites pots;
  std::array<Sprites, 2> flowers;  ///< the right pot's, then the left one's
  std::array<Sprites, 4> bats;     ///< each is two pictures, wings up and wings down
  Sprites doorFrames;
};

struct Mess {
  explicit Mess(PropLayer& room);

  Sprite& windowCrack;
  Sprites windowDust;
  Sprites dirt;
  Sprites tufts;
  Sprites creepers;
  Sprite& dust;
  Sprites leaves;
};

struct WindowCloseUp {
  explicit WindowCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& frame;
  Sprites dust;
  Sprites newPanes;
  Sprites oldPanes;
  std::array<Sprites, 2> cracks;  ///< each pane's small crack and large crack
  /// What the spray leaves running down the glass, until the towel has wiped a little.
  Nodes runningWater;
};

struct RabbitCloseUp {
  explicit RabbitCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& meadow;
  Sprite& body;
  Sprite& eyelids;
  Sprite& hair;
  Sprites mouths;
  Sprites injuries;
  Sprites dirt;
  // These lie in the room, over the close-up.
  Sprites drops;
  Foam foam;
  Sprites ointment;
};

struct LampCloseUp {
  explicit LampCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& oil;
  Node& flame;
  Sprite& lamp;
};

struct Scenery {
  StepRoom& room;
  Ground ground{room};
  Castle castle{room};
  Mess mess{room};
  Sprite& nextButton = room.addButtons({.nextParkedAt = {-326, 955.5}});
  WindowCloseUp window{room};
  RabbitCloseUp rabbit{room};
  LampCloseUp lamp{room};
  Tray tray{room.sprite("panel00pck.png", {1113.2, 78.42}, onTray), toTheLeft};
  /// The same tray, brought as far as the middle of the screen.
  Tray closeUpTray{tray.panel, {-750, 0}};
  BarPlate barPlate{room, BarPlate::left};
};

}  // namespace rooms::gate
