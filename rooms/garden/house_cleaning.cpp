// The empty bird house is cleaned: four rotten apples go into a bin, and six cobwebs and the dust are rubbed away.

#include "rooms/framework/rub_job.h"
#include "rooms/framework/trash_job.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// The bin halves are parked at x -310.8, so this offset brings them to 309.2. finish() uses its
// negative, which returns them to where they began.
constexpr Vec2 binInward{620, 0};

// TrashJob handles the dragging and binning. This class supplies the pieces and the bin, and gets
// control back through the done callback, which calls finish().
class Apples : public GardenJob {
 public:
  explicit Apples(Scenery& scenery) : GardenJob(scenery) {}

  void arrive(Seconds delay) override {
    bin.run(wait(delay), slideIn(binInward));
    trash.start(delay);
    // An apple hangs from the finger by its right side.
    room.awaitDrag(delay + 1s, Step::ApplesWaiting, {282, 271.3}, {280.8, 89.2});
  }

 private:
  // The sparkle has its own place because an apple's position is its right edge, not its middle.
  // Apple 0 lies at x 298.8 and sparkles at 259.2, which is 39.6 further left. The last pair of
  // numbers is shared by the four apples.
  TrashJob::Piece apple(std::size_t index, Vec2 sparkleAt) const {
    return {scenery.house.Apple[index], attentionSparkle(sparkleAt, 0.5), {346.8, 25.2}};
  }

  void finish() {
    room.setStep(Step::ApplesBinned);
    bin.run(wait(1s), slideOut(-binInward), hide());
    // The apples are siblings of the bin inside the close-up, not its children, so they need a
    // slide of their own. The same one-second wait makes them set off together with it.
    scenery.house.Apple.run(wait(1s), slideOut(toTheLeft), hide());
    room.cueToolChange();
    handOver(2s);
  }

  // Declared before trash, whose initialiser reads it: members are built in the order in which
  // they are declared.
  Nodes bin{scenery.house.Apple_Bin_Back, scenery.house.Apple_Bin_Front};
  TrashJob trash{
      room,
      {.waiting = Step::ApplesWaiting,
       .pieces = {apple(0, {259.2, 262.3}), apple(1, {62.4, 265}), apple(2, {474, 256.9}), apple(3, {670.8, 223.5})},
       .bin = bin,
       .Dustbin_Particle = celebration({354, 118.1}, 0.5),
       .done = [this] { finish(); }}};
};

class Cobwebs : public GardenJob {
 public:
  explicit Cobwebs(Scenery& scenery) : GardenJob(scenery) {
    // The member initialisers have run by the time this body starts, so Web_Bar already exists
    // here.
    whenFull(room, Web_Bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    Web_Remover.held().run(wait(delay), slideIn(toTheLeft));
    scenery.Bar_Back.comeIn(delay);
    Web_Hand.run(showAfter(delay + 1s));
    // From the handle to where the feathers reach the web by the window.
    room.awaitDrag(delay + 1s, Step::WebRemoverWaiting, {668, 78}, {264, 150.7});
  }

 private:
  // Runs while webs is being initialised, so it may use only members declared above webs. It takes
  // addresses of Web_Hand, which must therefore exist by then.
  std::vector<RubJob::Spot> spots() const {
    std::vector<RubJob::Spot> all;
    for (Sprite& web : scenery.house.Cobweb) {
      // A web is its own rub zone. Before the push, all.size() equals the index of the current
      // web, so the third web sees 2 and gets Web_Hand[2].
      all.push_back({.zone = web, .burst = spotless(web.position(), 0.5), .hand = &Web_Hand[all.size()]});
    }
    return all;
  }

  // Called when Web_Bar is full. The remover, spots and markers are dealt with at once, the bar
  // leaves after one second, and the next job gets its turn after two.
  void finish() {
    sendOff(Web_Remover);
    webs.clearSpots();
    retire(Web_Hand);
    scenery.Bar_Back.goOut(1s, Web_Bar);
    room.cueToolChange();
    handOver(2s);
  }

  // These are in the same order as cobwebPlaces in the scenery, because spots() pairs webs and
  // markers by index. Six webs need six markers.
  Sprites Web_Hand = room.handMarkers(
      {{592.8, 860.8}, {177.6, 370.5}, {466.8, 931.2}, {699.6, 695.9}, {331.2, 900.5}, {302.4, 690.5}});
  Bar& Web_Bar = scenery.Bar_Back.addBar();
  Sprite& Web_Remover_Hit = room.hitBox(hitBoxesWaitAt, 1, hitBoxZ);
  // The sprite starts 500 to the right of its home (1178 against 678), which is the distance the
  // slide in arrive() has to cover. The hit box takes an offset from the tool, since the sprite is
  // held near its lower right corner.
  Tool Web_Remover{room,
                   {.waiting = Step::WebRemoverWaiting,
                    .held = room.sprite("spider_tool_removepck.png", {1178, 65.1}, {.z = toolZ, .anchor = {0.8, 0.2}}),
                    .home = {678, 65.1},
                    .hitBox = {&Web_Remover_Hit, {-150, 190}},
                    .loop = onceWorking("towel_use.mp3")}};
  RubJob webs{Web_Remover, Web_Bar, spots()};
};

// Works like Cobwebs, except that the rubbed zones are separate hit boxes laid over the dust
// instead of the dust sprites themselves.
class HouseDust : public GardenJob {
 public:
  explicit HouseDust(Scenery& scenery) : GardenJob(scenery) {
    whenFull(room, House_Dust_Bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    Dust_Brush.held().run(wait(delay), slideIn(toTheLeft));
    scenery.Bar_Back.comeIn(delay);
    House_Dust_Hand.run(showAfter(delay + 1s));
    // The brush dusts where the finger is, and its bristles are drawn there.
    room.awaitDrag(delay + 1s, Step::DustBrushWaiting, {658, 95.1}, {336, 761.7});
  }

 private:
  // One index ties together the zone, the dust sprite and the hand marker, so the three lists must
  // keep the same order. Only the place of the burst is given separately.
  RubJob::Spot spot(std::size_t index, Vec2 burstAt) const {
    return {House_Dust_Zone[index], spotless(burstAt, 0.5), &scenery.house.House_Dust[index], &House_Dust_Hand[index]};
  }

  // Follows the same order as the cobweb job: first the tool, then its spots and markers, then the
  // bar after a second.
  void finish() {
    sendOff(Dust_Brush);
    dust.clearSpots();
    retire(House_Dust_Hand);
    scenery.Bar_Back.goOut(1s, House_Dust_Bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  // Each fingertip lands on its dust inside the reach of the brush that takes it away.
  Sprites House_Dust_Hand = room.handMarkers({{679.8, 689.8}, {389.8, 859.8}, {174.8, 504.8}});
  // Built one by one because the zones differ in shape and do not sit centred on their dust. Zone
  // 0 is at x 673.2, while its sprite is at 590.4.
  Sprites House_Dust_Zone{room.hitBox({673.2, 534.5}, {2, 8}, zoneZ), room.hitBox({320.4, 795.9}, 3, zoneZ),
                          room.hitBox({93.6, 409.2}, {2, 5}, zoneZ)};
  Bar& House_Dust_Bar = scenery.Bar_Back.addBar();
  Sprite& Dust_Brush_Hit = room.hitBox(hitBoxesWaitAt, 0.25, hitBoxZ);
  Tool Dust_Brush{room,
                  {.waiting = Step::DustBrushWaiting,
                   .held = room.sprite("dust_remove_brushpck.png", {1158, 95.1}, {.z = toolZ}),
                   .home = {658, 95.1},
                   .hitBox = {&Dust_Brush_Hit},
                   .loop = onceWorking("clean_floor.mp3"),
                   .dust = &DustParticle_Method}};
  // Declared last: spot() reads the zones and the markers, and the job itself takes the brush and
  // the bar.
  RubJob dust{Dust_Brush, House_Dust_Bar, {spot(0, {657.6, 490.4}), spot(1, {276, 830.2}), spot(2, {146.4, 492.2})}};
};

}  // namespace

std::unique_ptr<Job> makeApples(Scenery& scenery) { return std::make_unique<Apples>(scenery); }
std::unique_ptr<Job> makeCobwebs(Scenery& scenery) { return std::make_unique<Cobwebs>(scenery); }
std::unique_ptr<Job> makeHouseDust(Scenery& scenery) { return std::make_unique<HouseDust>(scenery); }

}  // namespace rooms::garden
