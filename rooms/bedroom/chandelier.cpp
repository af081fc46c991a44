// A tap on the chandelier offers five to choose from, and with that the room is done.

#include "rooms/bedroom/chooser.h"

namespace rooms::bedroom {
namespace {

// Chooser::Setup keeps a reference to this burst, so it has to outlive the chooser, as a constant
// at namespace scope does.
constexpr Burst Jhummar_Particle = celebration({436.8, 922.1});

class Chandelier : public BedroomJob {
 public:
  explicit Chandelier(Scenery& scenery) : BedroomJob(scenery) {
    room.onTap(Step::ChandelierWaiting, scenery.chandelier, [this] { offer(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::ChandelierWaiting, {432.8, 969.9}); }

 private:
  void offer() {
    play(clickSound);
    play(arrivalSound);
    panel.run(wait(0.5s), slideIn(toTheTop));
    // Panel, thumbs and whoosh share the 0.5 s wait. The chooser itself moves the room to
    // ChoiceWaiting 1.1 s after that, at 1.6 s.
    chooser.comeIn(0.5s);
    room.playAfter(0.5s, whooshSound);
  }

  // The chooser calls this when its own thumbs have started down, so just the panel is left to
  // lower. This job ends the room instead of handing over.
  void finish() {
    panel.run(slideOut(toTheBottom));
    room.endAfter(1s);
    room.stepAfter(2.1s, Step::Done);
  }

  Sprite& panel = room.sprite("penal_pck.png", panelParkedAt, onPanel);
  Chooser chooser{room,
                  {.waiting = Step::ChoiceWaiting,
                   .chosen = Step::Celebrating,
                   .thumbs = "Chandelier_thumb_%dpck.png",
                   .pictures = "Chandelier_youse_%dpck.png",
                   .showing = {scenery.chandelier},
                   .sparkle = Jhummar_Particle,
                   .doneAt = {664.8, 215.4},
                   .whooshesBack = 3,
                   .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeChandelier(Scenery& scenery) { return std::make_unique<Chandelier>(scenery); }

}  // namespace rooms::bedroom
