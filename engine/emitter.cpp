/*
 * Turns a particle effect into moving stamps. Each update advances the clock, emits the particles
 * that have fallen due and drops those past their life. Everything chance decides is settled in
 * emit, and speckOf works out the rest from a particle's age, so no step alters a living particle.
 * The specks are rebuilt on each request, which is what draw relies on. Companion effects become
 * child emitters with clocks of their own.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/painter.h"

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float swayDegreesPerSecond = 300;
/// Its multiples, taken modulo 1, fill the interval evenly however many there are.
constexpr double goldenShare = std::numbers::phi - 1;

Vec2 heading(float degrees) { return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)}; }

// Reads a curve whose entries are spread evenly over a life. With three entries and share 0.75,
// place is 1.5, so the result lies halfway between entries 1 and 2. At share 1 the min keeps the
// second index inside the curve.
float valueAt(const ParticleEffect::Curve& curve, float share) {
  const float place = share * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

Colour mix(Colour from, Colour to, float share) {
  const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace

Emitter::Emitter(const std::string& file) : Emitter(director().ports().particles.load(file), randomNumber()) {
  file_ = file;
}

Emitter::Emitter(std::shared_ptr<const ParticleEffect> effect, std::uint32_t seed)
    : effect_(std::move(effect)), dice_(seed) {
  if (!effect_) return;
  texture_ = graphics().loadTexture(effect_->texture);
  clock_ = -effect_->delay;
  emitFor(effect_->duration);
  // Comes after emitFor, or this emitter's duration would replace the ones the companions take
  // from their own effects.
  for (const ParticleEffect& companion : effect_->companions) {
    // Inverted, or the companion would throw the same numbers as its parent.
    const auto ownSeed = ~static_cast<std::uint32_t>(dice_());
    companions_.push_back(&add<Emitter>(std::shared_ptr<const ParticleEffect>(effect_, &companion), ownSeed));
  }
}

// The clock and the birth count are kept, so the duration is measured from the end of the delay,
// not from this call, and the burst is not repeated.
void Emitter::emitFor(Seconds duration) {
  if (!effect_) return;
  duration_ = duration;
  spent_ = false;
  setUpdating(true);
  for (Emitter* companion : companions_) companion->emitFor(duration);
}

bool Emitter::isSpent() const { return spent_ && std::ranges::all_of(companions_, &Emitter::isSpent); }

void Emitter::update(Seconds step) {
  clock_ += step;
  if (clock_ < 0s) return;
  while (born_ < effect_->burst) emit(0s);
  while (effect_->rate > 0) {
    // With a burst of 5 and a rate of 20, the particle numbered 7 is due at (7 - 5) / 20 = 0.1 s.
    // It is dated then, not at the end of the step, so that a long step does not bunch particles
    // together.
    const Seconds due{static_cast<double>(born_ - effect_->burst) / effect_->rate};
    if (due > std::min(clock_, duration_)) break;
    emit(due);
  }
  std::erase_if(particles_, [this](const Particle& particle) { return clock_ - particle.birth >= particle.life; });

  // An empty list alone is not the end: at a low rate all particles may die before the next is
  // due.
  if (particles_.empty() && (clock_ >= duration_ || effect_->rate <= 0)) {
    spent_ = true;
    setUpdating(false);
    particles_.shrink_to_fit();
    specks_ = std::vector<Speck>();
  }
}

float Emitter::pick(ParticleEffect::Range range) {
  return std::lerp(range.from, range.to, static_cast<float>(dice_()) / static_cast<float>(std::minstd_rand::max()));
}

void Emitter::emit(Seconds birth) {
  const ParticleEffect& effect = *effect_;
  // Directions are dealt out evenly and only nudged by chance, so that even a small burst is round.
  const auto share = static_cast<float>(std::fmod(born_ * goldenShare + pick({0, 0.04f}), 1));
  const Vec2 direction = heading(std::lerp(effect.direction.from, effect.direction.to, share));
  // Without the root, spots would crowd at the centre. With it, a quarter of them fall within half
  // the radius, which holds a quarter of the area.
  const float fromCentre = std::sqrt(pick({0, 1}));
  const Vec2 spot = heading(pick({0, 360})) * fromCentre;
  particles_.push_back({
      .birth = birth,
      .life = Seconds(pick(effect.life)),
      .emitterOnScreen = effect.trails ? toScreen().origin : Vec2{},
      .start = effect.offset + Vec2{spot.x * effect.area.x, spot.y * effect.area.y} + direction * pick(effect.radius),
      .velocity = direction * pick(effect.speed),
      .size = pick(effect.size),
      .rotation = pick(effect.rotation),
      .spin = pick(effect.spin),
      .swayPhase = pick({0, 360}),
      .colour = effect.colours[static_cast<std::size_t>(born_) % effect.colours.size()],
  });
  ++born_;
}

Emitter::Speck Emitter::speckOf(const Particle& particle) const {
  const ParticleEffect& effect = *effect_;
  const auto age = static_cast<float>((clock_ - particle.birth).count());
  const auto share = static_cast<float>((clock_ - particle.birth) / particle.life);

  // Flight under gravity against drag, in closed form.
  const float speedLeft = std::exp(-effect.drag * age);
  // Drag 2 and age 1 give about 0.43 here and 0.28 for the fall, against 1 and 0.5 without drag.
  // The drag-free case is separate because the formula would divide by zero.
  const float coasted = effect.drag > 0 ? (1 - speedLeft) / effect.drag : age;
  const float fallen = effect.drag > 0 ? (age - coasted) / effect.drag : age * age / 2;
  Vec2 centre = particle.start + particle.velocity * coasted + effect.gravity * fallen;
  centre.x += effect.sway * share * heading(particle.swayPhase + swayDegreesPerSecond * age).x;

  float rotation = particle.rotation + particle.spin * age;
  if (effect.aligned) {
    const Vec2 velocity = particle.velocity * speedLeft + effect.gravity * coasted;
    // With x before y the angle runs clockwise from straight up, as rotation does: flight to the
    // right gives 90 degrees.
    rotation += std::atan2(velocity.x, velocity.y) / radiansPerDegree;
  }

  Colour colour = effect.endColour ? mix(particle.colour, *effect.endColour, share) : particle.colour;
  colour.alpha = static_cast<std::uint8_t>(255 * std::clamp(valueAt(effect.opacity, share), 0.0f, 1.0f));
  return {centre, particle.size * valueAt(effect.growth, share), rotation, colour};
}

std::span<const Emitter::Speck> Emitter::specks() const {
  specks_.clear();
  if (particles_.empty()) return {};
  // With trails, the emitter's screen position at birth is mapped into its present space, so
  // particles stay behind when it moves. Only that point is remembered; turning the emitter still
  // turns their flight.
  const Transform back = effect_->trails ? toScreen().inverse() : Transform{};
  for (const Particle& particle : particles_) {
    Speck& speck = specks_.emplace_back(speckOf(particle));
    speck.centre = speck.centre + back.apply(particle.emitterOnScreen);
  }
  return specks_;
}

void Emitter::draw(Painter& painter) {
  if (texture() == nullptr) return;
  for (const Speck& speck : specks()) {
    Transform placing = turning(speck.rotation);
    placing.origin = speck.centre;
    Stamp stamp = stampOver(*texture(), Box{}.grown(speck.size / 2));
    for (Vec2& corner : stamp.corners) corner = placing.apply(corner);
    stamp.colour = speck.colour;
    stamp.additive = isAdditive();
    painter.add(stamp);
  }
}

}  // namespace engine
