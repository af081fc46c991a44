// A tap on the old pot opens a new one, for which the child chooses a colour, a pattern and a flower.

#include "rooms/bedroom/chooser.h"

namespace rooms::bedroom {
namespace {

constexpr Burst PotColor_Particle = celebration({397.2, 534.5});
constexpr Burst Pot_Particle = celebration({400.8, 410.1}, 0.5);

class FlowerPot : public BedroomJob {
 public:
  explicit FlowerPot(Scenery& scenery) : BedroomJob(scenery) {
    room.onTap(Step::PotWaiting, scenery.oldPot, [this] { open(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay + 1s, Step::PotWaiting, {387.6, 487.7}); }

 private:
  // Fills in the plan for one chooser. It counts on the order of the steps: after waiting comes
  // the busy one, and after that the chosen one, hence next() twice.
  Chooser::Setup page(AnyStep waiting, const char* thumbs, const char* pictures, Sprites showing, Callback next) {
    return {.waiting = waiting,
            .chosen = waiting.next().next(),
            .thumbs = thumbs,
            .pictures = pictures,
            .showing = std::move(showing),
            .sparkle = PotColor_Particle,
            .doneAt = {674.4, 323.6},
            .whooshesBack = 2,
            .done = [this, next = std::move(next)] { goOn(next); }};
  }

  void goOn(const Callback& next) {
    room.schedule(ToolBack_Sound2, 1s);
    room.schedule(room.Etc_Method, 1s);
    next();
  }

  void open() {
    scenery.potCloseUp.closeUp.openOnTap();
    // The panel rises once and stays up for all three choosers, until close() lowers it.
    panel.run(wait(0.5s), slideIn(toTheTop));
    colours.comeIn(0.5s);
    room.playAfter(0.5s, whooshSound);
    room.schedule(room.Etc_Method, 1s);
  }

  // The wait of 1 s is there because the colour thumbs have only just started down.
  void offerPatterns() { patterns.comeIn(1s); }

  /// The pot sinks to make room for them.
  void offerFlowers() {
    flowers.comeIn(1s);
    // large.flower is left out of the list. The top sinks from 654.4 to 394.4, while the flower's
    // own place, at 601.2, already suits the lowered pot.
    const Nodes sinking{scenery.potCloseUp.plate, large.body, large.top, large.colour, large.pattern};
    sinking.run(wait(1s), moveBy(1s, {0, -260}));
  }

  void close() {
    scenery.oldPot.hide();
    // Body and top are enough here: the small pot's colour, pattern and flower were given to the
    // choosers, along with those of the large pot, as the sprites that show the pick.
    Nodes{small.body, small.top}.show();
    panel.run(slideOut(toTheBottom));
    scenery.potCloseUp.closeUp.closeAfter(1s);
    room.schedule(Pot_Particle, 1.5s);
    handOver(2.5s);
  }

  const Pot& large = scenery.potCloseUp.pot;
  const Pot& small = scenery.newPot;
  Sprite& panel = room.sprite("penal_pck.png", panelParkedAt, onPanel);
  // page() runs while the object is being built and its arguments use large and small, so those
  // stay declared above. A callback may lead to a chooser declared further down, as it runs only
  // after a choice is done.
  Chooser colours{room, page(Step::ColourWaiting, "pot_colour_thumb_%dpck.png", "pot_colour_youse_%dpck.png",
                             {large.colour, small.colour}, [this] { offerPatterns(); })};
  Chooser patterns{room, page(Step::PatternWaiting, "pot_pattern_thumb_%dpck.png", "pot_pattern_youse_%dpck.png",
                              {large.pattern, small.pattern}, [this] { offerFlowers(); })};
  Chooser flowers{room, page(Step::FlowerWaiting, "flower_thumb_%dpck.png", "flower_youse_1%dpck.png",
                             {large.flower, small.flower}, [this] { close(); })};
};

}  // namespace

std::unique_ptr<Job> makeFlowerPot(Scenery& scenery) { return std::make_unique<FlowerPot>(scenery); }

}  // namespace rooms::bedroom
