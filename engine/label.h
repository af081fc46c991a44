#pragma once

#include "engine/sprite.h"

namespace engine {

/// One line of text in a TrueType font, as large as the text is. It is white until it is tinted.
class Label : public Sprite {
 public:
  Label(const std::string& text, std::string font, int fontSize);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

 private:
  std::string text_;
  std::string font_;
  int fontSize_;
};

}  // namespace engine
