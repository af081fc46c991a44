#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

/// Another program's 768 × 1024 window on the X display. Points are design units. Throws if it cannot be worked.
class XWindow {
 public:
  /// Waits for a window of that title.
  explicit XWindow(const std::string& title);
  ~XWindow();

  /// The top row first.
  std::vector<engine::Colour> pixels() const;
  void click(engine::Vec2 point) const;
  void drag(engine::Vec2 from, engine::Vec2 to) const;
  void pressEscape() const;
  /// As the button in a title bar does.
  void close() const;

 private:
  struct Connection;

  std::string pointAt(engine::Vec2 point) const;

  std::unique_ptr<Connection> x_;
};
