#pragma once

#include "rooms/framework/close_up.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/litter.h"

namespace rooms::bedroom {

// What stands in the room, in drawing order. Tools, panels, markers and hit boxes are made by their jobs.

/// Where whatever rides along a shelf waits for its turn.
constexpr Vec2 beltStart{1024, 98.3};

struct Fireplace {
  explicit Fireplace(PropLayer& room);

  Sprites stones;  ///< the lower, then the upper
  Nodes fire;
};

struct Shelf {
  explicit Shelf(PropLayer& room);

  Sprite& panel;
  Sprites silhouettes;
  Sprites thumbs;
};

struct Dirt {
  explicit Dirt(PropLayer& room);

  Sprites floorSpots;
  Sprites wallStains;
};

/// The new pot stands twice: small in the room and large in its close-up.
struct Pot {
  Sprite& body;
  Sprite& colour;
  Sprite& pattern;
  Sprite& top;
  Sprite& flower;
};

struct PotCloseUp {
  explicit PotCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& frame;
  Sprite& plate;
  Pot pot;
  Sprite& surround;
};

struct CampfireCloseUp {
  explicit CampfireCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& hearth;
  Sprite& backStones;
  Sprites logs;
  Node& flame;
  Sprites outlines;
  Sprite& frontStones;
};

struct WardrobeCloseUp {
  explicit WardrobeCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& cabinet;
  Sprite& rail;
  Sprites cobwebs;
  Sprites dust;
  Sprite& hinges;
  Sprites closedDoors;  ///< the left, then the right
  Sprites openDoors;
  Sprites dresses;
  Sprites silhouettes;
};

struct Scenery {
  explicit Scenery(StepRoom& room);

  StepRoom& room;
  Sprite& background;
  Fireplace fireplace{room};
  Sprites wallFrames;
  Sprites bedDresses;
  Sprite& chandelier;
  Shelf shelf{room};
  Dirt dirt{room};
  Sprite& oldPot;
  Pot newPot;
  Sprite& nextButton = room.addButtons();
  PotCloseUp potCloseUp{room};
  CampfireCloseUp campfire{room};
  WardrobeCloseUp wardrobe{room};
  BarPlate barPlate{room, BarPlate::right};
  Litter litter;
};

}  // namespace rooms::bedroom
