/*
 * Draws the bar as one stamp, cut to its shown share.
 */
#include "engine/bar.h"

#include "engine/painter.h"

namespace engine {

void Bar::draw(Painter& painter) { painter.add(stamp(shownShare())); }

}  // namespace engine
