/*
 * Groups the balcony's sprites into structs that the jobs share, so that what one job leaves
 * behind is what the next one finds. Scenery builds them all from one StepRoom. Members are
 * initialised in the order they are declared, and that order decides what is drawn over what, so
 * moving a member can change the picture. The references point at sprites made on a layer, which
 * must outlive them.
 */
#pragma once

#include <array>

#include "rooms/framework/close_up.h"
#include "rooms/framework/colour_choice.h"
#include "rooms/framework/job_bar.h"
#include "rooms/framework/litter.h"
#include "rooms/framework/tray.h"

namespace rooms::balcony {

// What stands in the room, in drawing order. Tools, markers and hit boxes are made by their jobs.

/// Something that a job changes by showing another picture in its place.
struct Makeover {
  // This can be const because it changes the sprites referred to and not the references. Calling
  // it twice does no harm.
  void happen() const {
    before.hide();
    after.show();
  }

  Sprite& before;
  Sprite& after;
};

struct Terrace {
  explicit Terrace(PropLayer& room);

  Sprite& view;
  Sprite& brokenBalustrade;
  // Indexed by the colour that the child paints the pillar.
  Sprites paintedBalustrades;
  Sprite& arch;
  Sprite& garland;
  Sprite& pot;
  // Indexed by the kind of seed, like the flowers in PotCloseUp.
  Sprites flowers;
  Sprite& witheredFlower;
};

struct Furniture {
  explicit Furniture(PropLayer& room);

  Makeover foldingChair;
  Makeover brokenChair;
  std::array<Sprites, 2> diamonds;  ///< three on each chair
  Sprite& table;
  Sprite& dust;
  Makeover teaSet;
  Sprite& closedBox;
  Sprite& openBox;
  Sprite& cardPanel;
  Sprites cards;
  Sprites toys;
  Sprite& carpet;
};

struct TableCloseUp {
  explicit TableCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& top;
  Sprites dust;
  Makeover leftSaucer;
  Makeover leftCup;
  Makeover rightSaucer;
  Makeover rightCup;
  Sprites stains;
};

struct SaucerCloseUp {
  explicit SaucerCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& whole;
  Sprites pieces;
  Sprite& glueTrace;
};

struct ChairCloseUp {
  explicit ChairCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& leg;
  std::array<Sprites, 2> nuts;  ///< each is three pictures, from loose to tight
};

struct PillarCloseUp {
  explicit PillarCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& cemented;
  Coats coats;
  Sprite& paintPots;
  Sprites gold;
};

struct PotCloseUp {
  explicit PotCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprite& witheredFlower;
  Sprite& seeds;
  Sprites flowers;
};

struct DiamondCloseUp {
  explicit DiamondCloseUp(PropLayer& room);

  CloseUp& closeUp;
  Sprite& panel;
  Sprites diamonds;
};

Litter addLitter(PropLayer& room);

struct Scenery {
  // The caller supplies this one member. It must stay first, as the initialisers below use it.
  StepRoom& room;
  Terrace terrace{room};
  Furniture furniture{room};
  Litter litter = addLitter(room);
  Sprite& nextButton = room.addButtons();
  Sprite& moreButton = room.addMoreButton();
  TableCloseUp table{room};
  SaucerCloseUp saucer{room};
  ChairCloseUp chair{room};
  PillarCloseUp pillar{room};
  PotCloseUp pot{room};
  DiamondCloseUp chairBack{room};
  // The tray and the bar plate are made after the close-ups, as jobs use them while a close-up is
  // open.
  Tray tray{room.sprite("tool_panelpck.png", {1146.8, 87.4}, onTray), toTheLeft};
  BarPlate barPlate{room, BarPlate::left};
};

}  // namespace rooms::balcony
