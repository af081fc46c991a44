// A panel offers five brushes on two pages. The child paints the bird house until she likes its colour.

#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// clang-format off
const Places iconPlaces{{1192.4, 722.9}, {1192.4, 548.1}, {1192.4, 375.9}, {1192.4, 722.9}, {1192.4, 548.1}};
// A brush stands 500 to the left of its icon's starting place and 20 below it: icon 0 at {1192.4,
// 722.9} gives {692.4, 702.9}. The last two entries repeat the first two, because those brushes
// belong to the second page and use the same slots.
const Places brushPlaces{{692.4, 702.9}, {692.4, 528.1}, {692.4, 355.9}, {692.4, 702.9}, {692.4, 528.1}};
const Places checkpointPlaces{{456, 266.8}, {156, 265},     {151.2, 446.2}, {150, 622.9},
                              {360, 622.9}, {508.8, 894.2}, {284.4, 815.8}, {128.4, 823.9}};
// clang-format on

class Painting : public GardenJob {
 public:
  // The press handler is registered when the job is built, before the panel has arrived, so it has
  // to check the step itself.
  explicit Painting(Scenery& scenery) : GardenJob(scenery) {
    room.onPress([this](Vec2 point) {
      // While a page is turning the step is PanelPaging, so a second press on an arrow does
      // nothing until both pages have come to rest.
      if (!room.isAt(Step::Painting)) return;
      // Both arrows can be tested whichever page is showing: an arrow belongs to its page and is
      // off to the side together with it.
      if (Panel_Arrow_Down.contains(point)) return turn(firstPage, secondPage);
      if (Panel_Arrow_Up.contains(point)) turn(secondPage, firstPage);
    });
  }

  // Only the panel and the first page come in. The second page stays parked on the right until
  // turn() fetches it.
  void arrive(Seconds delay) override {
    Brush_Panel.run(wait(delay), moveBy(1s, toTheLeft));
    firstPage.run(wait(delay), moveBy(1s, toTheLeft));
    scenery.house.Bird_House_Back.run(showAfter(delay + 1s));
    // The hint starts on the brush, not on the panel beside it.
    room.awaitDrag(delay + 1s, Step::Painting, {716.2, 779.7}, {381.6, 726.5});
  }

 private:
  // The old page leaves during the first second and the new one arrives during the next, so the
  // two do not cross in the slots they share. The sounds follow the same two starts, and after two
  // seconds painting is allowed again.
  void turn(const Nodes& from, const Nodes& to) {
    room.setStep(Step::PanelPaging);
    from.run(moveBy(1s, toTheRight));
    to.run(wait(1s), moveBy(1s, toTheLeft));
    room.schedule(ToolBack_Sound, 0.01s);
    room.schedule(ToolCome_Sound, 1s);
    room.stepAfter(2s, Step::Painting);
  }

  void finish() {
    room.setStep(Step::HousePainted);
    // The moves are relative, so the page already out at the side just goes one step further. The
    // lone panel is wrapped in Nodes because the items of a braced list in a loop must have the
    // same type.
    for (const Nodes& leaving : {Nodes{Brush_Panel}, firstPage, secondPage}) leaving.run(moveBy(1s, toTheRight));
    room.schedule(ToolBack_Sound, 0.01s);
    room.schedule(ToolBack_Sound2, 1s);
    room.schedule(ToolCome_Sound, 2s);
    room.schedule(room.View_End_Method, 1s);
    // The next job gets its turn as the panel finishes leaving. The last sound, set for two
    // seconds, comes after that.
    handOver(1s);
  }

  Sprite& Brush_Panel = room.sprite("side_panelpck.png", {1166, 553.5}, {.z = toolZ});
  Sprite& Panel_Arrow_Down = room.sprite("next_button1pck.png", {1196, 190.2}, {.z = toolZ, .rotation = 90});
  Sprite& Panel_Arrow_Up = room.sprite("next_button1pck.png", {1196, 916.7}, {.z = toolZ, .rotation = -90});
  Sprites Panel_Brush = room.family("panel_color_brush_0%dpck.png", iconPlaces, {.z = toolZ});
  Sprites Paint_Brush =
      room.family("color_brush_0%dpck.png", brushPlaces, {.z = toolZ, .anchor = {0.5, 0.3}, .hidden = true});
  Sprite& Done_Button = room.sprite("done_button.png", {1192.4, 82}, {.z = toolZ});
  Sprites Paint_Checkpoint = room.hitBoxes(checkpointPlaces, 2, zoneZ);
  // Five tips, one for each brush, start at a single far-off spot. The tipOffset below says where
  // a tip sits relative to its brush.
  Sprites Brush_Tip = room.hitBoxes(Places(5, {4387.6, 526.4}), 2, zoneZ);
  // The pages refer to the sprites above, so they must be declared after them. Moving an icon to
  // the other page means changing these two lists and its slot in the place tables.
  Nodes firstPage{Panel_Brush[0], Panel_Brush[1], Panel_Brush[2], Panel_Arrow_Down};
  Nodes secondPage{Panel_Brush[3], Panel_Brush[4], Panel_Arrow_Up};
  // The coats, icons, brushes and tips are five apiece and are matched by index. Change one count
  // and the others must follow.
  ColourChoice colours{room,
                       {.waiting = Step::Painting,
                        .coats = scenery.house.Painted_House,
                        .icons = Panel_Brush,
                        .brushes = Paint_Brush,
                        .tips = Brush_Tip,
                        .tipOffset = {-15, 150},
                        .dotRadius = 50,
                        .checkpoints = Checkpoints(Paint_Checkpoint),
                        .doneButton = Done_Button,
                        .doneButtonAt = {692.4, 82},
                        .painted = [this](std::size_t) { room.schedule(room.rendomsound, 1s); },
                        .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makePainting(Scenery& scenery) { return std::make_unique<Painting>(scenery); }

}  // namespace rooms::garden
