// The cabinet's close-up: ten pieces of debris go into a carton, the web cleaner takes the cobwebs and the broom the
// dust.

#include "rooms/framework/tray_room/loose_items.h"
#include "rooms/framework/tray_room/rub_tool.h"
#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

constexpr Vec2 bristles{-170, 50};
/// The piece of debris that the hint shows.
constexpr std::size_t tornSheet = 8;

class Cabinet : public PianoJob {
 public:
  // Three stages follow one another: debris, cobwebs, dust. Each one's ending tears down its own
  // equipment and sets up the next step, and the last closes the close-up.
  explicit Cabinet(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Debris, [this] { bringCarton(); });
    debris.onPickUp = [this](std::size_t index) {
      room.hitBox().setPosition({586.8, 201.9});
      // Carried debris is drawn smaller. onReturn restores the scale for a piece that is let go
      // outside the carton.
      debris[index].setScale(0.7);
    };
    debris.onMove = [this](std::size_t index) {
      if (debris[index].meets(room.hitBox())) throwAway(index);
    };
    debris.onReturn = [this](std::size_t index) { debris[index].setScale(1); };
    room.onTearDown(TearDown::Carton, [this] {
      // All three carton sprites slide out, although closeCarton() has hidden the open one by
      // then.
      cabinet.boxFront.run(slide(rightward), sound(slideSound));
      Nodes{cabinet.boxBack, cabinet.closedBox}.run(slide(rightward));
    });

    room.onSetUp(Step::Cobwebs, [this] { bring(webCleaner, {400.8, 91.9}, cabinet.cobwebs[0].position()); });
    room.onTearDown(TearDown::WebCleaner, [this] { webCleaner.sendAway(); });
    room.onSetUp(Step::Dust, [this] { bring(broom, {339.6, 125.3}, cabinet.dust[3].position()); });
    room.onTearDown(TearDown::Broom, [this] { broom.sendAway(); });
  }

 private:
  void bringCarton() {
    // From the torn song sheet on the middle shelf into the carton.
    room.aimHint(cabinet.debris[tornSheet].position(), {654, 110.9});
    room.hitBox().setPosition({582, 190.2});
    openCarton.show();
    // The debris is set free only when the carton has arrived, so there is something to throw it
    // into from the first touch.
    cabinet.boxFront.run(slide(leftward), sound(slideSound), call([this] {
                           room.handAction();
                           set(cabinet.debris, State::Free);
                         }));
    cabinet.boxBack.run(slide(leftward));
    // Adding the difference in height makes the closed box end level with the open one's back, so
    // that closeCarton() can swap them on the spot. With the back at y 150 and the closed box at y
    // 120, it would rise by 30 on the way.
    cabinet.closedBox.run(slide(leftward + Vec2{0, cabinet.boxBack.position().y - cabinet.closedBox.position().y}));
  }

  void throwAway(std::size_t index) {
    markDone(debris[index]);
    play(dropSound);
    toss(debris[index], {602.4, 155.9}, {626.4, 102.8});
    openCarton.run(swell(1.1));
    room.run(wait(0.7s), room.praising({613.2, 132.5}));
    // place() returns true when this was the last piece. Then the carton closes after 2 s, leaves
    // after 3 s, and the cobwebs get their turn after 4 s.
    if (!debris.place(index)) return;
    room.run(wait(2s), call([this] { closeCarton(); }), wait(1s), room.tearDown(TearDown::Carton), wait(1s),
             room.setUp(Step::Cobwebs));
  }

  void closeCarton() {
    openCarton.hide();
    cabinet.closedBox.show();
    cabinet.closedBox.run(wait(0.3s), squash(), sound(changeSound));
  }

  /// The hint ends where the tool's working end is on `target`.
  void bring(RubTool& tool, Vec2 hintStart, Vec2 target) {
    room.aimHint(hintStart, tool.heldOver(target));
    // Capturing the tool by reference works because both tools are members and live as long as the
    // job.
    tool.bringIcon([&tool] { tool.present(20); });
  }

  void cobwebsGone() { webCleaner.endLikeWebRemover(TearDown::WebCleaner, Step::Dust); }

  void dustGone() {
    // The web cleaner's ending names the next step directly. The broom's takes an action instead,
    // because the close-up has to be closed before the room moves on.
    broom.endLikeBrush(TearDown::Broom, sequence(wait(0.7s), call([this] { close(); })));
  }

  void close() {
    cabinet.closedBox.hide();
    // Behind the close-up, the room's cabinet is now as clean as the close-up shows it.
    scenery.furniture.cabinetDirt.hide();
    // The furniture's dirt is hidden above while the close-up still covers it. The next step waits
    // until the closing is over and 0.7 s more have passed.
    cabinet.closeUp.run(wait(1s), cabinet.closeUp.closing(), wait(0.7s), room.setUp(Step::ObjectsBack));
  }

  const CabinetCloseUp& cabinet = scenery.cabinet;
  Nodes openCarton{cabinet.boxFront, cabinet.boxBack};
  // The homes are read from where the pieces lie when the job is built, so each dropped piece
  // returns to its own spot.
  LooseItems debris{room, cabinet.debris, {.homes = placesOf(cabinet.debris), .lift = aboveFinger}};
  RubTool webCleaner{
      room, cabinet.webCleaner, RubTool::webRemoverHabits(), {cabinet.cobwebs, 0.133}, [this] { cobwebsGone(); }};
  RubTool broom{
      room, cabinet.broom, RubTool::brushHabits(bristles, &cabinet.broomDust, bristles), {cabinet.dust, 0.16}, [this] {
        dustGone();
      }};
};

}  // namespace

std::unique_ptr<TrayJob> makeCabinet(Scenery& scenery) { return std::make_unique<Cabinet>(scenery); }

}  // namespace rooms::piano
