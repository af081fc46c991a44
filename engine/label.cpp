/*
 * Renders the text anew at each setText, which needs the font and size to be set first.
 */
#include "engine/label.h"

#include "engine/director.h"

namespace engine {

Label::Label(const std::string& text, std::string font, int fontSize)
    : Sprite(std::shared_ptr<Texture>()), font_(std::move(font)), fontSize_(fontSize) {
  setText(text);
}

void Label::setText(const std::string& text) {
  text_ = text;
  setTexture(graphics().renderText(text, font_, fontSize_));
}

}  // namespace engine
