// The brush takes the stains, the broom the dirt, the web remover the cobwebs and a second broom the puddles.
// Then a tap stands the stool up.

#include "rooms/hall/jobs.h"
#include "rooms/hall/rub_tools.h"

namespace rooms::hall {
namespace {

// The place where FloorTools parks the first broom's icon, from which the hint starts.
constexpr Vec2 broomHome{598.8, 298.4};

// The end of each tool brings the next step: Stains, FloorDirt, Cobwebs, Puddles, and then the
// stool. The constructor only registers what to do when a step is set up or torn down.
class Cleaning : public HallJob {
 public:
  explicit Cleaning(Scenery& scenery) : HallJob(scenery) {
    room.onSetUp(Step::Stains, [this] {
      room.aimHint({594, 155}, {129.6, 829.3});
      room.hitBox().setPosition(hitBoxRest);
      brush.comeIn([this] {
        room.pointAt(mess.stains, 50);
        // Has to follow pointAt(), which places the arrows for all the stains. The third is then
        // put at {636, 716.9}, 70 below its stain's own position.
        room.arrows()[2].setPosition(mess.stains[2].position() - Vec2{0, 70});
      });
    });
    room.onSetUp(Step::FloorDirt, [this] { bringBroom(broom, broomHome, mess.floorDirt[1].position()); });
    room.onTearDown(TearDown::Broom, [this] { broom.sendAway(); });
    room.onSetUp(Step::Cobwebs, [this] {
      room.aimHint({565.2, 142.4}, webRemover.heldOver(mess.cobwebs[0].position()));
      webRemover.comeIn();
    });
    room.onSetUp(Step::Puddles, [this] { bringBroom(secondBroom, {594, 108.2}, mess.puddles[1].position()); });
    room.onTearDown(TearDown::SecondBroom, [this] { secondBroom.sendAway(); });
    room.onTap(stool, [this] { standStoolUp(); });
  }

 private:
  /// The hint ends where the broom's head is on `dirt`.
  void bringBroom(RubTool& tool, Vec2 hintStart, Vec2 dirt) {
    room.aimHint(hintStart, tool.heldOver(dirt));
    room.hitBox().setPosition(hitBoxRest);
    // The tool is presented only after the held broom has slid in. `tool` is one of the members,
    // so the reference still holds when the call runs.
    tool.held.run(show(), slide(leftward), call([&tool] { tool.present(50); }));
    tool.icon.run(slide(leftward));
  }

  void floorSwept() { broom.endLikeBrush(TearDown::Broom, sequence(wait(0.7s), room.setUp(Step::Cobwebs))); }

  void floorDry() {
    secondBroom.endLikeBrush(TearDown::SecondBroom, sequence(wait(1.5s), call([this] { offerStool(); })), broomHome);
  }

  void offerStool() {
    // With the stool at {426, 147.4}, `above` is {426, 197.4}, and the arrow hops between y 207.4
    // and 187.4. standStoolUp() hides it.
    const Vec2 above = stool.position() + Vec2{0, 50};
    room.pointAt(above);
    room.arrows()[0].run(forever(jumpTo(0.2s, above + Vec2{0, 10}, 5), jumpTo(0.2s, above - Vec2{0, 10}, 5)));
    set(stool, State::Free);
  }

  void standStoolUp() {
    play(touchSound);
    room.arrows()[0].hide();
    // Furniture lays the stool down at -90 degrees, and 0 sets it upright.
    stool.setRotation(0);
    set(stool, State::Finished);
    room.praise({406.8, 211.8});
    room.run(wait(0.5s), invitingTap(scenery.furniture.musicSystem, {70.8, 606.6}));
  }

  // These three references come before the tools, whose initialisers read `mess` and `tools`.
  const Mess& mess = scenery.mess;
  const FloorTools& tools = scenery.tools;
  Sprite& stool = scenery.furniture.stool;
  BrushTool brush{room, tools.brush, {mess.stains, 0.27}, TearDown::Brush, room.setUp(Step::FloorDirt)};
  RubTool broom{room,
                tools.broom,
                RubTool::brushHabits({-170, -100}, &tools.broomDust, {-170, -90}),
                {mess.floorDirt, 0.4},
                [this] { floorSwept(); }};
  WebRemover webRemover{room, tools.webRemover, {mess.cobwebs, 0.133}, TearDown::WebRemover, Step::Puddles};
  RubTool secondBroom{
      room, tools.secondBroom, RubTool::brushHabits({-40, -200}), {mess.puddles, 0.27}, [this] { floorDry(); }};
};

}  // namespace

std::unique_ptr<TrayJob> makeCleaning(Scenery& scenery) { return std::make_unique<Cleaning>(scenery); }

}  // namespace rooms::hall
