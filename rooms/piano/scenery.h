#pragma once

#include "rooms/framework/tray_room/tray_close_up.h"
#include "rooms/framework/tray_room/tray_tool.h"

namespace rooms::piano {

// What stands in the room, in drawing order. Nearly all of it has one z, so the tools are made here too.

struct Furniture {
  explicit Furniture(PropLayer& room);

  Sprite& background;
  /// What the cabinet's close-up cleans, as the room shows it until then.
  Sprite& cabinetDirt;
  Sprite& stool;
  Sprite& diamondShadow;
};

/// Each ornament has two pictures: the thumbnail on its shelf, and the one that is carried.
struct Ornaments {
  explicit Ornaments(PropLayer& room);

  Sprites thumbnails;
  Sprites objects;
};

/// The harp as it stands in the room.
struct SceneHarp {
  explicit SceneHarp(PropLayer& room);

  Sprite& dirty;
  Sprite& finished;
  Sprites diamonds;
};

struct CabinetCloseUp {
  explicit CabinetCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  Sprites dust;
  Sprites cobwebs;
  Sprite& boxFront;
  Sprites debris;
  Sprite& boxBack;
  Sprite& closedBox;
  // These lie in the room, over the close-up.
  ToolPictures webCleaner;
  Node& broomDust;
  ToolPictures broom;
};

struct HarpCloseUp {
  explicit HarpCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  Sprite& dirty;
  Sprite& clean;
};

/// The harp's four strings.
struct CableSet {
  CableSet(PropLayer& room, PropLayer& closeUp);

  Sprites old;
  Sprites sockets;
  Sprites fresh;
  Sprites pullSpots;
  Sprites thumbnails;
  Sprites arrows;
};

struct HarpTools {
  explicit HarpTools(PropLayer& room);

  ToolPictures pliers;
  Node& perfume;
  Sprite& spray;
  ToolPictures towel;
};

struct DiamondSet {
  DiamondSet(PropLayer& room, PropLayer& closeUp);

  Sprite& panel;
  Sprite& slotShadow;
  Sprites slots;
  Sprites thumbnails;
  Sprite& carrier;
};

struct PianoKit {
  explicit PianoKit(PropLayer& room);

  Sprite& box;
  Sprite& shadow;
  Sprite& fittedLid;
  Sprite& lid;
  Sprite& body;
  Sprite& legs;
  Sprite& boxedPiano;
};

struct Key {
  Sprite& sprite;
  Sprite& touchBox;
  const char* restingPicture;
  const char* pressedPicture;
  const char* note;
};

struct KeyboardCloseUp {
  explicit KeyboardCloseUp(PropLayer& room);

  TrayCloseUp& closeUp;
  std::vector<Key> keys;  ///< in the order in which a touch tries them, the white ones first
};

struct Scenery {
  TrayRoom& room;
  Furniture furniture{room};
  Ornaments ornaments{room};
  SceneHarp sceneHarp{room};
  CabinetCloseUp cabinet{room};
  HarpCloseUp harp{room};
  CableSet cables{room, harp.closeUp};
  HarpTools harpTools{room};
  DiamondSet diamonds{room, harp.closeUp};
  PianoKit kit{room};
  KeyboardCloseUp keyboard{room};
};

// clang-format off
inline const Places homePositions{
    {402, 797.7}, {264, 820.3},   {405.6, 552.6}, {408, 689.6}, {280.8, 543.5},
    {171.6, 795}, {172.8, 682.4}, {291.6, 665.2}, {174, 539}};
inline const Places parkingSpots{
    {481.2, 290.3}, {142.8, 56.8},  {654, 110.9}, {578.4, 203.7}, {253.2, 190.2},
    {397.2, 71.2},  {211.2, 299.3}, {387.6, 174}, {84, 175.8}};
// clang-format on

constexpr Vec2 newCableRest{380.4, 121.7};
// Where the harp's close-up tools stand on its ledge.
constexpr Vec2 firstCableThumbnailRest{396, 80.2};
constexpr Vec2 sprayRest{372, 95.5};
constexpr Vec2 towelRest{372, 95.5};
constexpr Vec2 partsRest{337.2, 64};
constexpr Vec2 lidPlace{408, 444.4};

}  // namespace rooms::piano
