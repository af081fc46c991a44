/*
 * Uncovers a picture by drawing dots into its clip's stencil, and keeps count of the painting in
 * the opacity of checkpoints. `paintWall` drives both from the brush's drags.
 */
#include "rooms/framework/paint_reveal.h"

#include <algorithm>

namespace rooms {

Paintable::Paintable(Node& parent, const std::string& picture, Vec2 at, Colour paint)
    : clip_(parent.add<Clip>()), picture_(addSprite(clip_, picture, at)), paint_(paint) {}

// The exact opacity is the record of a visit, so nothing else may fade these points.
Sprites Checkpoints::touch(const Node& brush) const {
  Sprites fresh;
  for (Sprite& point : points_) {
    if (point.opacity() == untouched && brush.meets(point)) fresh.add(point);
  }
  fresh.setOpacity(touched);
  return fresh;
}

bool Checkpoints::allTouched() const {
  return std::ranges::all_of(points_, [](const Sprite& point) { return point.opacity() == touched; });
}

void paintWall(Tool& brush, const Paintable& wall, const Checkpoints& checkpoints, Bar& bar, Callback done) {
  // Keeps references to all but `done`, so wall, checkpoints and bar must live as long as the
  // brush's handler.
  brush.onDrag([&, done = std::move(done)](const Touch& touch) {
    if (brush.touches(wall.picture())) {
      brush.loop().resume();
      wall.dab(touch.point + Vec2{0, 100}, 50);
    } else {
      brush.loop().pause();
    }
    for (Sprite& point : checkpoints.touch(brush.tip())) {
      park(point);
      // Eight points at 12.5 each make 100.
      bar.raise(12.5);
    }
    if (!checkpoints.allTouched()) return;
    // Makes `allTouched` false again, so that a further drag does not repeat the ending.
    checkpoints.reset();
    wall.wipe();
    brush.finish();
    brush.room().endEvent();
    done();
  });
}

}  // namespace rooms
