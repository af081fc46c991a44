#include "engine/emitter.h"

#include "engine/director.h"

namespace engine {

Emitter::Emitter(const std::string& file) : file_(file), effect_(director().ports().particles.load(file)) {
  if (effect_) texture_ = graphics().loadTexture(effect_->texture);
}

void Emitter::emitFor(Seconds /*duration*/) {}

void Emitter::emitEndlessly() {}

bool Emitter::isAdditive() const { return effect_ && effect_->additive; }

}  // namespace engine
