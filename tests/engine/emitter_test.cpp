/*
 * Runs particle emitters on a stage whose library returns one chosen effect for any file name. A
 * test sets the effect, adds an emitter that loads it, plays steps and then inspects the living
 * particles, called specks. Expected counts and positions follow from the effect's rate, life and
 * forces.
 */
#include "engine/emitter.h"

#include "tests/engine/stage.h"

namespace engine {
namespace {

class Emitters : public Stage {
 protected:
  Emitter& emit(const ParticleEffect& effect) {
    // A new object for each call, so emitters made earlier keep the effect they loaded when a test
    // changes its copy and emits again.
    particles.effect = std::make_shared<ParticleEffect>(effect);
    return layer().add<Emitter>("any.plist");
  }
  static Vec2 firstOnScreen(const Emitter& emitter) { return emitter.toScreen().apply(emitter.specks()[0].centre); }
};

TEST_F(Emitters, EmitForAsLongAsTheyAreToldEvenWhileHidden) {
  // Particles come at 0, 0.1 and so on up to 0.5 s, which makes six, and 0.07 s has room for the
  // first alone. At a life of 1 s, the endless emitter settles at 10 living ones.
  const ParticleEffect slow{.rate = 10, .duration = 0.55s, .life = {1, 1}};
  Emitter& plain = emit(slow);
  Emitter& brief = emit(slow);
  Emitter& endless = emit(slow);
  brief.emitFor(0.07s);
  endless.emitEndlessly();
  layer().hide();
  pass(0.95s);
  EXPECT_EQ(plain.specks().size(), 6);
  EXPECT_EQ(brief.specks().size(), 1);
  pass(10s);
  EXPECT_TRUE(plain.isSpent() && plain.specks().empty());
  EXPECT_EQ(endless.specks().size(), 10);

  brief.run(note("still-acts"));
  director.step();
  EXPECT_EQ(heard(), "still-acts");
}

TEST_F(Emitters, ParticlesFlyUnderGravityAndDragAndChangeWithAge) {
  ParticleEffect thrown{.burst = 1, .life = {2, 2}, .direction = {0, 0}, .speed = {100, 100}};
  thrown.gravity = {0, -200};
  thrown.aligned = true;
  thrown.growth = {1, 3, 0};
  thrown.opacity = {1, 0};
  const Emitter& inVacuum = emit(thrown);
  thrown.drag = 20;
  const Emitter& inAir = emit(thrown);
  pass(0.5s);
  const Emitter::Speck speck = inVacuum.specks()[0];
  // x is 100 * 0.5 and y is -200 * 0.5² / 2. The velocity is then (100, -100), which lies 135
  // degrees clockwise from up. A quarter of the life is over, so opacity is 0.75 * 255, cut to
  // 191.
  EXPECT_NEAR(length(speck.centre - Vec2{50, -25}), 0, 0.01);
  EXPECT_NEAR(speck.rotation, 135, 0.01);
  EXPECT_NEAR(speck.size, 32, 0.01);
  EXPECT_EQ(speck.colour.alpha, 191);
  // Drag brings the fall towards a speed of 200 / 20 = 10. The way tends to 100 / 20 = 5 across
  // and, after 0.5 s, to -5 + 0.5 = -4.5 down.
  EXPECT_NEAR(length(inAir.specks()[0].centre - Vec2{5, -4.5}), 0, 0.01);
}

TEST_F(Emitters, ParticlesFollowUnlessTheyTrailAndAllStartWhereTheEmitterWasPut) {
  for (const bool trails : {false, true}) {
    Emitter& emitter = emit({.burst = 1, .trails = trails});
    emitter.setScale(0.5);
    emitter.setPosition({100, 100});
    director.step();
    EXPECT_EQ(firstOnScreen(emitter), (Vec2{100, 100}));
    emitter.setPosition({300, 100});
    EXPECT_EQ(firstOnScreen(emitter), (Vec2{trails ? 100.0f : 300.0f, 100}));
  }
}

TEST_F(Emitters, SurviveAParentAtScale0AndAMissingFile) {
  // Must come before the first emit, while the library still holds no effect.
  EXPECT_TRUE(layer().add<Emitter>("missing.plist").isSpent());
  const Emitter& emitter = emit({.rate = 60, .trails = true});
  layer().setScale(0);
  pass(0.1s);
  EXPECT_TRUE(std::isfinite(length(firstOnScreen(emitter))));
}

TEST_F(Emitters, CompanionsWaitTheirTurnShareTheDurationAndDrawNoGameNumbers) {
  Emitter& emitter = emit({.burst = 5, .companions = {{.delay = 2s, .rate = 10}}});
  emitter.emitFor(0.25s);
  const auto& companion = dynamic_cast<const Emitter&>(*emitter.children().front());
  pass(1.9s);
  EXPECT_TRUE(companion.specks().empty());
  EXPECT_FALSE(emitter.isSpent());
  pass(0.6s);
  // The companion waits 2 s and then emits for the 0.25 s given to its parent: at 2.0, 2.1 and 2.2
  // s.
  EXPECT_EQ(companion.specks().size(), 3);
  pass(1s);
  EXPECT_TRUE(emitter.isSpent());

  platform::SeededRandom untouched{1};
  // Both generators start from seed 1. Skipping one number means that the game's generator has
  // given exactly one so far, however many particles flew.
  untouched.next();
  EXPECT_EQ(random.next(), untouched.next());
}

}  // namespace
}  // namespace engine
