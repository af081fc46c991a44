// The new pillar gets three gold bands, and then whichever colour the child likes best.

#include "rooms/balcony/card_row.h"
#include "rooms/balcony/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::balcony {
namespace {

// One burst for each band, in the order of the pillar's gold family.
constexpr std::array bandBursts{spotless({385.2, 612.96}, 0.5), spotless({385.2, 451.61}, 0.5),
                                spotless({384, 277.63}, 0.5)};
// A band above this opacity counts as finished. From 246 one rub gives 249, which is still short,
// and the next gives 252, which sets off the burst.
constexpr int nearlyGold = 249;
constexpr int dimmed = 100;
constexpr Vec2 goldBrushHome{264, 56.62};
constexpr Look brushInHand{.z = toolZ, .anchor = {0.2, 0.2}, .hidden = true};

// Rubbing raises the bands' opacity and the bar together, and the full bar ends the rubbing. The
// job then waits for a tap on the palette card, which starts the change to painting.
class Gold : public BalconyJob {
 public:
  explicit Gold(Scenery& scenery) : BalconyJob(scenery) {
    // The brush is tested against hidden copies of the bands. A copy can be taken away when its
    // band is done, while the band itself stays on the pillar.
    for (const Sprite& band : bands) zones.add(room.sprite(band.picture(), band.position(), hidden));
    paletteCard.setOpacity(dimmed);
    brush.onDrag([this](const Touch&) { gild(); });
    room.onProgress([this] { celebrateGoldenBands(); });
    whenFull(room, bar, [this] { finish(); });
    room.onTap(Step::PaletteWaiting, row.pictures[1], [this] {
      play(clickSound);
      row.sink(0s);
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override {
    row.rise(delay, 0.2s);
    room.schedule(ToolBack_Sound2, row.whooshes(delay, 0.2s));
    scenery.barPlate.comeIn(delay + 0.2s);
    hands.run(showAfter(delay + 1.2s));
    room.awaitDrag(delay + 1.2s, Step::GoldWaiting, {288, 83}, {336, 242.48});
  }

 private:
  // One drag event may rub more than one band, and each rub adds 3 to the opacity and one share to
  // the bar. A finished band adds nothing more.
  void gild() {
    for (std::size_t index = 0; index < bands.size(); ++index) {
      if (bands[index].opacity() > nearlyGold || !brush.touches(zones[index])) continue;
      bands[index].setOpacity(bands[index].opacity() + 3);
      bar.raise(sharePerRub);
      brush.loop().resume();
    }
  }

  // Setting the opacity back to 249 keeps the burst from going off again at the next progress
  // call. That alone would let the brush lift the band to 252 once more, so its zone is parked
  // too.
  void celebrateGoldenBands() {
    for (std::size_t index = 0; index < bands.size(); ++index) {
      if (bands[index].opacity() <= nearlyGold) continue;
      room.burst(bandBursts[index]);
      bands[index].setOpacity(nearlyGold);
      zones[index].setOpacity(0);
      park(zones[index]);
      retire(hands[index]);
    }
  }

  // The bands were held at 249 at most after their bursts, so they are made fully opaque here. The
  // cards swap their dimming by 1.01 s, and the palette accepts a tap from 1.1 s, when it is
  // already lit.
  void finish() {
    brush.finish();
    bands.setOpacity(255);
    retire(hands);
    brush.putAway();
    brushCard.run(wait(1s), fadeTo(0.01s, dimmed));
    paletteCard.run(wait(1s), fadeTo(0.01s, 255));
    scenery.barPlate.goOut(0s, bar);
    room.stepAfter(1.1s, Step::PaletteWaiting);
  }

  const Sprites& bands = scenery.pillar.gold;
  Sprites zones;
  Sprites hands = room.handMarkers({{464.4, 673.35}, {433.2, 493.97}, {445.2, 333.52}});
  Bar& bar = scenery.barPlate.addBar();
  // Members are initialised in the order they are declared, and the two cards and the brush below
  // all use this row, so it must stay above them.
  CardRow row{room, "glod_brush_thume%dpck.png", {284, 484}};
  Nodes brushCard{row.cards[0], row.pictures[0]};
  Nodes paletteCard{row.cards[1], row.pictures[1]};
  Tool brush{room,
             {.waiting = Step::GoldWaiting,
              .held = room.sprite("glod_brush_pck.png", goldBrushHome, brushInHand),
              .icon = &row.pictures[0],
              .home = goldBrushHome,
              .hitBox = {&room.hitBox({3672, 512}, 1, toolZ), {65, 100}},
              .loop = onceWorking("rubbing_cream.mp3"),
              .onRelease = OnRelease::HintAgain}};
};

// The cards and the brushes in hand share these pictures, so the child holds the same brush that
// lay on the card.
constexpr const char* brushPictures = "blue_brush_thume0%dpck.png";
const Places brushPlaces{{84, 56.6}, {224, 56.6}, {364, 56.6}, {504, 56.6}, {644, 56.6}};
// These run down the pillar from 567 to 317.3, going left and right of its middle at 384 by turns,
// so paint kept to one side does not reach them evenly.
const Places checkpointPlaces{{368.4, 567},   {410.4, 540.8}, {358.8, 512}, {409.2, 483.2},
                              {362.4, 420.1}, {411.6, 386.7}, {366, 353.4}, {402, 317.3}};

// ColourChoice runs the painting and calls back here with the colour chosen and again when the
// child is done. The colour is an index shared by the cards, the brushes and the painted
// balustrades.
class Paint : public BalconyJob {
 public:
  explicit Paint(Scenery& scenery) : BalconyJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.pillar.paintPots.show();
    row.rise(delay);
    room.schedule(ToolBack_Sound, row.whooshes(delay));
    // The hint starts on the brush, not on the panel beside it.
    room.awaitDrag(delay + 1.4s, Step::Painting, {89.7, 82.3}, {358.8, 348.85});
  }

 private:
  // The child may change colour again and again, so the whole family is hidden before one is
  // shown. Otherwise the earlier balustrade would stay visible too.
  void paintBalustrade(std::size_t colour) {
    scenery.terrace.brokenBalustrade.hide();
    scenery.terrace.paintedBalustrades.hide();
    scenery.terrace.paintedBalustrades[colour].show();
  }

  void finish() {
    room.setStep(Step::PillarPainted);
    row.sink(0s);
    room.schedule(ToolBack_Sound, row.whooshes(0.01s));
    scenery.pillar.closeUp.closeAfter(1.5s);
    room.schedule(room.Etc_Method, 2s);
    handOver(3s);
  }

  // The choice below takes its icons from this row, so the row has to be declared first.
  CardRow row{room, brushPictures};
  ColourChoice choice{room,
                      {.waiting = Step::Painting,
                       .coats = scenery.pillar.coats,
                       .icons = row.pictures,
                       .brushes = room.family(brushPictures, brushPlaces, brushInHand),
                       .tips = room.hitBoxes(Places(5, {4387.6, 526.4}), 2, zoneZ),
                       .tipOffset = {25, 40},
                       .dotRadius = 15,
                       .checkpoints = Checkpoints(room.hitBoxes(checkpointPlaces, 0.5, zoneZ)),
                       .doneButton = room.sprite("done_button.png", {1156.4, 231.7}, onTray),
                       .doneButtonAt = {656.4, 231.7},
                       .painted = [this](std::size_t colour) { paintBalustrade(colour); },
                       .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeGold(Scenery& scenery) { return std::make_unique<Gold>(scenery); }
std::unique_ptr<Job> makePaint(Scenery& scenery) { return std::make_unique<Paint>(scenery); }

}  // namespace rooms::balcony
