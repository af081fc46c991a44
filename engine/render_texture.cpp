/*
 * Paints nodes onto a canvas of its own, stored upside down, and shows that canvas as a stamp.
 */
#include "engine/render_texture.h"

#include "engine/director.h"
#include "engine/painter.h"

namespace engine {

RenderTexture::RenderTexture(Size size, Filter filter) : canvas_(graphics().makeCanvas(size, filter)) {
  setSize(size);
  graphics().paintCanvas(*canvas_, transparent, {});
}

void RenderTexture::capture(Node& node) {
  // Maps y to height - y: in a picture 100 high, 30 becomes 70.
  const Transform upsideDown{{1, 0}, {0, -1}, {0, size().height}};
  graphics().paintCanvas(*canvas_, transparent, Painter::stampsOf(node, size(), upsideDown));
}

// Bottom and top are swapped, which turns the stored picture upright again.
void RenderTexture::draw(Painter& painter) { painter.add(stampOver(*canvas_, {0, size().height, size().width, 0})); }

}  // namespace engine
