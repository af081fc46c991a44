#pragma once

#include "rooms/framework/close_up.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/paint_reveal.h"
#include "rooms/framework/tray.h"

namespace rooms::window {

// What stands in the room, in drawing order. Tools, markers, hit boxes and the two games are made by their jobs.

struct House {
  explicit House(PropLayer& room);

  Sprite& Room_Bg;
  Sprites River_Dirt;
  Sprites Wall_Base;  ///< drab, then painted
  Paintable Wall_Paint;
  Sprites Roof;  ///< damaged, then mended
  Sprite& Window_Front;
  Sprites Wall_Dirt;
  Sprite& Grass;
  Sprites Flower_Bed;
  Sprites Vine_Cut;
  Sprites Vine_Piece;
  Sprite& Crack;
  Sprites Pillar_Shadow;  ///< the shadow, then the pillar itself
  Sprite& Tree;
  Sprites Tree_Piece;  ///< the cut in the trunk, ever deeper
};

struct CrackCloseUp {
  explicit CrackCloseUp(PropLayer& room);

  Sprite& Crack_Backdrop;
  CloseUp& Crack_Popup;
  Sprite& Crack_Popup_Bg;
  Sprite& Tiles_Layer;  ///< the hole, which hides the mended wall
  Sprite& Old_Tiles;
  Sprites Cement_Coat;
  Sprites Crack_Stage;
};

struct RoofCloseUp {
  explicit RoofCloseUp(PropLayer& room);

  Sprite& Roof_Backdrop;
  CloseUp& Roof_Popup;
  Sprite& Roof_Popup_Bg;
  Sprites Roof_Cement;
  Sprites Roof_Tile_Dark;
  Sprites Roof_Tile_Full;
  std::vector<Paintable> Roof_Paint;
};

struct Scenery {
  StepRoom& room;
  House house{room};
  Sprite& Next_Button = room.addButtons();
  Sprite& More_Button = room.addMoreButton();
  CrackCloseUp crack{room};
  RoofCloseUp roof{room};
  Tray Tool_Tray{room.sprite("panel00pck.png", {-298.4, 78.4}, onTray), toTheRight};
  BarPlate Bar_Back{room, BarPlate::left};
};

}  // namespace rooms::window
