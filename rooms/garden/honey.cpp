// A tap on the comb makes it drip. Fifteen drops caught fill the bowl with honey, and the room is done.

#include "rooms/framework/catch_game.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

constexpr Burst HoneyParticle_Method = effect("Honey.plist", {0, 0}, 15);
constexpr Look untilTheGame{.z = 10, .hidden = true};
// The bar's marks at which the bowl shows its first four fills; the fifth shows as the game ends.
constexpr std::array<float, 4> fillMarks{20, 40, 60, 80};
const Places dropPlaces{{188.4, 809.5}, {384.4, 809.5}, {580.4, 809.5}, {482.4, 809.5}, {286.4, 809.5}};

// Dresses up a CatchGame, which runs the catching and calls back start, carryFills, praiseCatch
// and finish. Apart from these, the room's progress events keep the bowl's fill in step with the
// bar.
class Honey : public GardenJob {
 public:
  explicit Honey(Scenery& scenery) : GardenJob(scenery) {
    room.onProgress([this] { showFill(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::CombWaiting, {266.7, 979}); }

 private:
  void start() {
    // Bee[1] stays hidden here, for Bee_Animation to swap with Bee[0].
    Nodes{Honey_Page, Honey_Comb, Bee[0]}.show();
    // The two moves cancel out, so the swarm is back at its start every 8 s. Both bees go along,
    // hidden or not, so they swap in one place.
    swarm.run(forever(moveBy(4s, {490, 0}), moveBy(4s, {-490, 0})));
    room.schedule(Bee_Animation, 0.01s);
  }

  void carryFills(Vec2 bowlAt) const {
    // With the bowl at y 91 the fills are at 109, the height they were made at.
    for (Node& fill : Honey_Fill) fill.setPosition(bowlAt + Vec2{0, 18});
  }

  void praiseCatch() {
    play("drop2.mp3");
    room.schedule(HoneyParticle_Method, 0.01s, Honey_Bowl);
    room.schedule(room.rendomsound, 0.1s);
  }

  void showFill() const {
    // Once the game is over the bowl leaves full.
    if (!room.isAt(Step::HoneyBowlWaiting) && !room.isAt(Step::HoneyBowlInHand)) return;
    // At 45 percent the marks 20 and 40 are reached, so the count is 2 and Honey_Fill[1] shows.
    // Below 20 the bowl stays empty, and the check keeps the index from going below zero.
    const auto marksReached =
        std::ranges::count_if(fillMarks, [this](float mark) { return Honey_Bar.percent() >= mark; });
    Honey_Fill.hide();
    if (marksReached > 0) Honey_Fill[static_cast<std::size_t>(marksReached - 1)].show();
  }

  void finish() {
    Honey_Fill.hide();
    Honey_Fill[Honey_Fill.size() - 1].show();
    // Ends the endless flight first, or it would go on while the swarm vanishes.
    swarm.stopActions();
    swarm.run(CatchGame::vanish());
    Honey_Page.run(CatchGame::vanish());
    Honey_Fill.run(CatchGame::leave());
    room.endAfter(2s, toTheLeft);
    room.stepAfter(3s, Step::Done);
  }

  // Declared before Bee, yet reads it only when called, and start schedules that after the job is
  // built.
  const Callback Bee_Animation = [this] { takeTurns({Bee[0]}, {Bee[1]}, 0.5s); };
  Sprite& Honey_Page = room.sprite("popup_black_pagepck.png", screenCentre, untilTheGame);
  Sprite& Honey_Comb = room.sprite("honey.png", {188.4, 868.1}, untilTheGame);
  Sprites Bee = room.family("bee_0%dpck.png", Places(2, {140.4, 888.8}), untilTheGame);
  Sprite& Honey_Bowl = room.sprite("bowl_honeypck.png", {384, 91}, untilTheGame);
  Sprites Honey_Fill = room.family("bowl_honey_0%dpck.png", Places(5, {382.8, 109}), untilTheGame);
  Sprites Honey_Drop = room.copies("honey_droppck.png", dropPlaces, untilTheGame);
  Bar& Honey_Bar = scenery.Bar_Back.addBar();
  // Refers to the comb and the bees, so it has to be declared after them.
  Nodes swarm{Honey_Comb, Bee[0], Bee[1]};
  Sprite& Honey_Bowl_Hit = room.hitBox({384, 111}, {3, 1}, hitBoxZ);
  CatchGame game{room,
                 {.waiting = Step::CombWaiting,
                  .tapTarget = scenery.lawn.Honey_Spot,
                  .catcher = Honey_Bowl,
                  .hitBox = Honey_Bowl_Hit,
                  .track = {.y = 91, .left = 98, .right = 683},
                  .hintFrom = {340.8, 82.9},
                  .hintTo = {450, 81.1},
                  .falling = Honey_Drop,
                  .fallDepth = 850,
                  .fallSound = "dropk.mp3",
                  .plate = scenery.Bar_Back,
                  .bar = Honey_Bar,
                  .catchesToWin = 15,
                  .started = [this] { start(); },
                  .moved = [this](Vec2 bowlAt) { carryFills(bowlAt); },
                  .caught = [this] { praiseCatch(); },
                  .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeHoney(Scenery& scenery) { return std::make_unique<Honey>(scenery); }

}  // namespace rooms::garden
