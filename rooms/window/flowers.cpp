// Eight falling flowers are caught in a basket, and four are planted in the box under the window.

#include "rooms/framework/catch_game.h"
#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

constexpr const char* flower = "Flowerpck.png";
constexpr Burst HoneyParticle_Method = celebration({}, 0.25);
// The burst goes off where the held flower lands: plant() hops it to {620.4, 334.4} and the rings
// stand at {615.6, 334.4}, so the three places move together.
constexpr Burst Ghas_Particle = celebration({614.4, 332.6}, 0.5);

// Listed in the order they fill. There are as many places as catchesToWin, so the last catch shows
// the last flower.
const Places caughtPlaces{{373.2, 87.4}, {412.8, 94.6}, {357.6, 93.7},  {426, 100.1},
                          {384, 101},    {354, 101},    {333.6, 105.5}, {398.4, 119.9}};
const Places columnTops{{128.4, 1150}, {339.4, 1150}, {595.4, 1150}, {467.4, 1150}, {211.4, 1150}};

// The catcher is three things that must move as one: the basket's back, its front and a layer of
// caught flowers between them. They share one z, so the order in which they are made puts the
// flowers inside the basket.
class FlowerCatch : public WindowJob {
 public:
  explicit FlowerCatch(Scenery& scenery) : WindowJob(scenery) { Catch_Layer.setZ(gameZ); }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::GrassWaiting, {624, 401.1}); }

 private:
  static constexpr int gameZ = 10;
  static constexpr Look unseen{.z = gameZ, .hidden = true};
  static constexpr Vec2 basketAt{384, 91};

  void start() { Nodes{Catch_Bg, Catch_Basket_Front}.show(); }

  // The layer is shifted against the basket's resting place instead of moving each flower: at
  // {500, 91} it goes to {110, 0}, and at the left end, {98, 91}, to {-290, 0} with the slip. The
  // two x values tested for the slip are the ends of the track given to the game and must change
  // with them.
  void carry(Vec2 at) {
    // The flowers slip a little when the basket bumps into a side of the screen.
    const float slip = at.x == 98 || at.x == 683 ? 2 : 0;
    Catch_Basket_Front.setPosition(at);
    Catch_Layer.setPosition({at.x - 390 + slip, at.y == basketAt.y ? 0 : at.y - 90});
  }

  void caught() {
    room.schedule(BasketFlower_Method, 0.01s);
    room.schedule(HoneyParticle_Method, 0.01s, Catch_Basket);
  }

  // Basket, front and background leave first, the closing cue comes at 1s, and the next job takes
  // over at 2s.
  void finish() {
    Nodes{Catch_Layer, Catch_Basket_Front}.run(CatchGame::leave());
    Catch_Bg.run(CatchGame::vanish());
    room.schedule(room.View_End_Method, 1s);
    handOver(2s);
  }

  Sprite& Catch_Bg = room.sprite("Bg_Flowerpck.png", screenCentre, unseen);
  Sprite& Catch_Basket = room.sprite("Bascket1pck.png", basketAt, unseen);
  PropLayer& Catch_Layer = room.add<PropLayer>();
  Sprites Basket_Flower = Catch_Layer.copies(flower, caughtPlaces, unseen);
  Sprite& Catch_Basket_Front = room.sprite("Bascket_uppck.png", basketAt, unseen);
  // Five sprites have to serve eight catches, so a falling flower is used more than once. A fall
  // of 1200 from y 1150 ends at -50, below the bottom edge.
  Sprites Falling_Flower = room.copies(flower, columnTops, {.z = gameZ});
  Sprite& Basket_Hit = room.hitBox({384, 111}, {3, 1}, hitBoxZ);
  Bar& Catch_Bar = scenery.Bar_Back.addBar();
  CatchGame game{room,
                 {.waiting = Step::GrassWaiting,
                  .tapTarget = scenery.house.Grass,
                  .catcher = Catch_Basket,
                  .hitBox = Basket_Hit,
                  .track = {.y = 91, .left = 98, .right = 683},
                  .hintFrom = {340.8, 82.9},
                  .hintTo = {450, 81.1},
                  .falling = Falling_Flower,
                  .fallDepth = 1200,
                  .fallSound = putBackSound,
                  .plate = scenery.Bar_Back,
                  .bar = Catch_Bar,
                  .catchesToWin = 8,
                  .started = [this] { start(); },
                  .moved = [this](Vec2 at) { carry(at); },
                  .caught = [this] { caught(); },
                  .done = [this] { finish(); }}};
  // Shows the first Catch_Count() flowers afresh each time, so a repeated call does no harm. With
  // three catches the slice is places 0 to 2; the min keeps a higher count from reaching past the
  // eight sprites.
  const Callback BasketFlower_Method = [this] {
    Basket_Flower.slice(0, std::min<std::size_t>(game.Catch_Count(), Basket_Flower.size())).show();
  };
};

// Planting repeats one drag four times. Each drop starts the wait for the next bed, and the last
// one sends the tray away and hands over.
class Planting : public WindowJob {
 public:
  explicit Planting(Scenery& scenery) : WindowJob(scenery) {
    takeFromSupply(seedling, Plant_Basket_Front, takenAt);
    for (std::size_t bed = 0; bed < Plant_Ring.size(); ++bed) {
      // The rings share one spot, so the first that is left is always the one reached.
      seedling.onReach(Plant_Ring[bed], [this, bed] { plant(bed); });
    }
  }

  void arrive(Seconds delay) override {
    scenery.Tool_Tray.comeIn(delay, fullBasket());
    awaitFlower(delay + 1s, 0);
  }

 private:
  static constexpr Vec2 basketAt{-299.6, 134.5};
  static constexpr Vec2 takenAt{207.6, 151.4};

  // Used both for the tray's arrival and for its departure, so that the same seven pictures travel
  // each way and no flower is left behind.
  Nodes fullBasket() const {
    Nodes parts = Plant_Flower;
    parts.add(Plant_Basket);
    parts.add(Plant_Basket_Front);
    return parts;
  }

  void awaitFlower(Seconds delay, std::size_t bed) {
    Plant_Ring[bed].run(showAfter(delay));
    room.awaitDrag(delay, Step::FlowerWaiting, {144, 113.6}, {552, 327.2});
  }

  // The held flower needs 1s to land, so the real one starts to fade in at 1s and the next ring
  // appears then too. Beds 0 to 2 lead on to awaitFlower(); for bed 3 the test 4 < 4 fails and the
  // job closes, with handOver at 2s, when the last fade is over.
  void plant(std::size_t bed) {
    retire(Plant_Ring[bed]);
    Plant_Flower_Held.run(hopTo({620.4, 334.4}, 1s), hide());
    scenery.house.Flower_Bed[bed].run(wait(1s), fadeIn(1s));
    room.schedule(Ghas_Particle, 1s);
    if (bed + 1 < Plant_Ring.size()) return awaitFlower(1s, bed + 1);
    scenery.Tool_Tray.goOut(1s, fullBasket());
    room.schedule(ToolBack_Sound, 1s);
    handOver(2s);
  }

  // The number of rings sets the number of rounds and also indexes Flower_Bed, so it must not
  // exceed the four flowers made there.
  Sprites Plant_Ring = room.rings(Places(4, {615.6, 334.4}));
  Sprite& Plant_Basket = room.sprite("Bascket1pck.png", basketAt, onTray);
  Sprites Plant_Flower =
      room.copies(flower, {{-326, 135.2}, {-278, 135.2}, {-249.2, 152.3}, {-293.6, 155.9}, {-342.8, 148.7}}, onTray);
  Sprite& Plant_Basket_Front = room.sprite("Bascket_uppck.png", basketAt, onTray);
  Sprite& Plant_Flower_Held = room.sprite(flower, takenAt, notYetHeld);
  Tool seedling{room,
                {.waiting = Step::FlowerWaiting,
                 .held = Plant_Flower_Held,
                 .icon = &Plant_Basket_Front,
                 .home = {206.4, 155.9},
                 .onRelease = OnRelease::HintAgain}};
};

}  // namespace

// The callbacks hold the job's own address and a reference to the scenery, so the job must stay
// where it was made and the scenery must outlive it.
std::unique_ptr<Job> makeFlowerCatch(Scenery& scenery) { return std::make_unique<FlowerCatch>(scenery); }
std::unique_ptr<Job> makePlanting(Scenery& scenery) { return std::make_unique<Planting>(scenery); }

}  // namespace rooms::window
