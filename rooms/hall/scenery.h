#pragma once

#include <array>

#include "engine/drawing.h"
#include "rooms/framework/tray_room/tray_close_up.h"
#include "rooms/framework/tray_room/tray_tool.h"

namespace rooms::hall {

// What stands in the room, in drawing order. It all has one z, so the tools are made here too.

struct Furniture {
  explicit Furniture(PropLayer& room);

  Sprite& background;
  Sprite& window;
  Sprite& sofa;
  Sprite& statue;
  Sprite& flag;
  Sprite& musicSystem;
  Sprite& carpet;
  Sprite& stool;
  Sprite& clock;
};

struct Spills {
  explicit Spills(PropLayer& room);

  Sprites stains;
  Sprites puddles;
};

struct Mess : Spills {
  explicit Mess(PropLayer& room);

  Sprites floorDirt;
  Sprites cobwebs;
  Sprite& binBack;
  Sprites litter;
  Sprite& binFront;
};

struct Brush {
  explicit Brush(PropLayer& room);

  Sprite& icon;
  Node& dust;
  Sprite& held;
};

struct FloorTools {
  explicit FloorTools(PropLayer& room);

  Brush brush;
  Node& broomDust;
  ToolPictures broom;
  ToolPictures webRemover;
  ToolPictures secondBroom;
};

struct SpeakerCloseUp {
  explicit SpeakerCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  Node& fumes;
  Sprite& motor;
  Sprite& display;
  Sprite& newMotor;
  Sprite& dust;
  Sprites cobwebs;
  Brush brush;
  ToolPictures webRemover;
};

struct StatueCloseUp {
  explicit StatueCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  Node& smoke;
  Sprite& tray;
  Sprite& stone;
  // These lie in the room, over the close-up.
  Sprites marks;
  Sprite& outline;
  ToolPictures marker;
  Sprite& axeIcon;
  Sprites axeDots;
  Sprites hammerDots;
  Sprite& axe;
  ToolPictures hammer;
  Drawing& traceLine;
  Drawing& rubberBand;
};

struct ClockCloseUp {
  explicit ClockCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  Sprite& face;
  Sprite& tray;
  Sprite& handShadow;
  Sprites handPlaces;
  Sprites hands;
  Sprite& cap;
  Sprites cobwebs;
  Sprite& dust;
  ToolPictures webRemover;
  Brush brush;
};

/// What the child can choose from, in the order of the icons from the top.
enum Choice : std::size_t { Sofas, Stools, Clocks, Carpets, Flags, ChoiceCount };

/// Where thumbnail `index` of a row is shown.
Vec2 slotOf(Choice row, std::size_t index);

struct DecorationPanel {
  explicit DecorationPanel(PropLayer& room);

  Sprite& panel;
  Sprite& nextPage;
  Sprite& previousPage;
  Sprites icons;  ///< by their pictures' numbers
  std::array<Sprites, ChoiceCount> thumbnails;
};

struct Scenery {
  TrayRoom& room;
  Furniture furniture{room};
  Mess mess{room};
  FloorTools tools{room};
  SpeakerCloseUp speaker{room};
  StatueCloseUp statue{room};
  ClockCloseUp clock{room};
  DecorationPanel decoration{room};
};

inline const Places litterPlaces{{374.4, 290.3}, {706.8, 291.2}, {210, 311.9},
                                 {118.8, 98.3},  {182.4, 424.6}, {314.4, 205.5}};
constexpr std::array<Vec2, 2> handRests{{{204, 121.7}, {530.4, 117.2}}};

}  // namespace rooms::hall
