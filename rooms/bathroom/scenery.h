#pragma once

#include <array>

#include "app/render/sprite_with_hue.h"
#include "engine/drawing.h"
#include "rooms/framework/close_up.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/litter.h"
#include "rooms/framework/tray.h"

namespace rooms::bathroom {

/// The rim, the spokes and the hub, then eight handles, clockwise from the top.
inline constexpr auto guidePlaces = std::to_array<Vec2>({
    // clang-format off
    {390, 577.8},   {391.2, 577.8}, {390, 577.8},
    {388.8, 792.3}, {543.6, 728.3}, {603.6, 580.5}, {540, 422.8},
    {390, 368.7},   {241.2, 429.1}, {176.4, 577.8}, {242.4, 731},
    // clang-format on
});
inline constexpr auto brickPlaces =
    std::to_array<Vec2>({{418.8, 440.8}, {252, 537.2}, {523.2, 536.3}, {421.2, 634.6}, {256.8, 732.8}, {523.2, 732.8}});

// What stands in the room, in drawing order. Tools, markers and hit boxes are made by their jobs.

struct Wall {
  explicit Wall(PropLayer& room);

  Sprite& background;
  Sprite& crack;
  Sprite& window;
  Sprite& cleanWindow;
  Sprites patterns;
};

struct Fittings {
  explicit Fittings(PropLayer& room);

  Sprite& tub;
  Sprite& dirtyWater;
  Sprite& clearWater;
  Bar& risingWater;
  Sprites stands;  ///< the pedestal, and the worn statue on it
  Sprite& statue;
  Sprite& mount;
  Node& waterfall;
  Sprite& chandelier;
  Sprites chandelierLights;  ///< the glows, then the flames, of its four candles once lit
};

struct Table {
  explicit Table(PropLayer& room);

  Sprite& top;
  Sprite& dirtyBowl;
  Sprite& cleanBowl;
  Sprite& dirtyGlass;
  Sprite& cleanGlass;
  Node& flame;
};

struct WindowCloseUp {
  explicit WindowCloseUp(PropLayer& room);

  /// Turns the pane's colours, for a slider to call. The room has none, so the pane keeps the hue it is made with.
  void valueChangedCallback(float value) const;

  CloseUp& closeUp;
  app::SpriteWithHue& pane;
  Drawing& canvas;
  Sprite& frame;
  Sprites patterns;
  Sprite& dust;
  // These lie in the room, over the close-up.
  Sprite& paintingFrame;
  Sprites drops;
  Tray thumbnailTray;
  Sprites thumbnails;  ///< of the patterns, on the tray
};

struct BowlCloseUp {
  explicit BowlCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& bowl;
  Sprite& water;
  Sprites petals;
};

struct GlassCloseUp {
  explicit GlassCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& glass;
  Sprite& candle;
  Sprites flames;  ///< the glow, then the flame
};

struct TubCloseUp {
  explicit TubCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprites stains;
  Sprite& vine;
  Sprite& plug;
  Sprite& water;
};

/// Three pages that take turns over one backdrop.
struct StatueCloseUp {
  explicit StatueCloseUp(PropLayer& room);

  Sprite& backdrop;
  CloseUp& brushingPage;
  Sprite& stand;
  Sprites wornStatue;
  Sprites dust;
  CloseUp& stonePage;
  Sprite& stone;
  Sprite& outline;
  Sprite& statue;
  Drawing& traceLines;
  Drawing& rubberBand;
  Sprites dots;
  CloseUp& wheelPage;
  Sprites places;
  Sprites guides;
};

struct CrackCloseUp {
  explicit CrackCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprites wall;
  Sprites looseBricks;
  Nodes brickDust;
  Sprites newBricks;
  Sprites dabs;
};

struct ChandelierCloseUp {
  explicit ChandelierCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprites glows;
  Sprites fires;
};

/// The panel that rises with the pen and the axe.
struct CarvingTray {
  explicit CarvingTray(PropLayer& room);

  Tray tray;
  Sprite& pen;
  Sprite& axe;
};

Litter addLitter(PropLayer& room);

struct Scenery {
  StepRoom& room;
  Wall wall{room};
  Fittings fittings{room};
  Table table{room};
  Sprites wallDust =
      room.family("wall_dust_0%dpck.png", {{102, 450.7}, {212.4, 869.9}, {614.4, 421}, {333.6, 698.6}, {99.6, 640}});
  Sprite& nextButton = room.addButtons();
  Litter litter = addLitter(room);
  WindowCloseUp window{room};
  BowlCloseUp bowl{room};
  GlassCloseUp glass{room};
  TubCloseUp tub{room};
  StatueCloseUp statue{room};
  CrackCloseUp crack{room};
  ChandelierCloseUp chandelier{room};
  Tray tray{room.sprite("tool_panelpck.png", {-388.4, 85.6}, onTray), toTheRight};
  CarvingTray carving{room};
  Tray cementTray{room.sprite("cement_thumb_penalpck.png", {-303.2, 63.1}, onTray), toTheRight};
  BarPlate barPlate{room, BarPlate::right};
};

}  // namespace rooms::bathroom
