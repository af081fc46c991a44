#pragma once

#include "rooms/framework/close_up.h"
#include "rooms/framework/colour_choice.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/time_lapse.h"

namespace rooms::garden {

// What stands in the room, in drawing order. Markers, hit boxes and the tools of one job are made by that job.

struct Lawn {
  explicit Lawn(PropLayer& room);

  Sprite& Room_Bg;
  Sprite& Pond;
  Sprite& Garden_Tree;
  Sprite& Honey_Spot;
  Sprite& Bird_House;
  Sprites Hole;
  Sprites Seed;
  Sprites Flower;
  Sprites Dust_Patch;
  Sprite& Dustbin_Back;
  Sprite& Leaf_Pile;
  Sprite& Dustbin_Front;
  Sprites Leaf;
};

struct PondCloseUp {
  explicit PondCloseUp(PropLayer& room);

  CloseUp& Pond_Popup;
  Sprite& Pond_Water;
  Sprites Algae;
  Sprites Food_Bit;
  Sprites Pond_Fish;
  Sprite& Pond_Water_Top;
  Sprites Pond_Tree;
  // These lie in the room, over the close-up.
  Sprite& Fish_Bowl;
  Sprite& Fish_Bowl_Water;
  Sprite& Fish_Net_Top;
  Sprites Net_Fish;
  Sprite& Fish_Net_Back;
};

struct BirdHouseCloseUp {
  explicit BirdHouseCloseUp(PropLayer& room);

  CloseUp& Bird_House_Popup;
  Sprite& Bird_House_Wall;
  Coats Painted_House;
  Sprite& Bird_House_Back;
  Sprites House_Dust;
  Sprites Cobweb;
  Sprite& Apple_Bin_Back;
  Sprites Apple;
  Sprite& Apple_Bin_Front;
  Sprite& Nest_Back;
  Sprites Egg;
  Sprite& Nest_Front;
  // These lie in the room, over the close-up.
  Sprite& Egg_Bowl_Back;
  Sprite& Egg_Bowl_Front;
};

struct Scenery {
  StepRoom& room;
  Lawn lawn{room};
  Sprite& Next_Button = room.addButtons({.exitAt = {592.4, 957.3}, .nextParkedAt = {1192.4, 957.3}});
  Sprite& More_Button = room.addMoreButton({6920.4, 957.3});
  PondCloseUp pond{room};
  BirdHouseCloseUp house{room};
  TimeLapse clock{room};
  BarPlate Bar_Back{room, {.parkedAt = {-444.8, 560.1}, .inward = toTheRight, .barsAt = {56.4, 550.2}}};
};

}  // namespace rooms::garden
