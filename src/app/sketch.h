#pragma once
// A small builder for the pictures of the designs: simple vector drawings in a scale of their
// own, which the front-end stretches onto the picture box or image that shows them.

#include <cmath>
#include <string>

#include "model/drawing.h"

namespace drenmak {

class Sketch {
 public:
  Sketch(double width, double height) { d_.scale = {0, 0, width, height}; }

  void line(double x1, double y1, double x2, double y2, model::Color c = model::kBlack) {
    d_.ops.push_back(
        {.type = model::DrawOp::Type::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
  }
  // A horizontal or vertical dimension line with a cross tick reaching t either side of each end.
  void dimension(double x1, double y1, double x2, double y2, double t, model::Color c) {
    line(x1, y1, x2, y2, c);
    if (y1 == y2) {
      line(x1, y1 - t, x1, y1 + t, c);
      line(x2, y2 - t, x2, y2 + t, c);
    } else {
      line(x1 - t, y1, x1 + t, y1, c);
      line(x2 - t, y2, x2 + t, y2, c);
    }
  }
  // A line ending in an arrowhead at (x2, y2): two strokes `head` long, each `spread` radians off
  // the line.
  void arrow(double x1, double y1, double x2, double y2, double head, double spread,
             model::Color c = model::kBlack) {
    line(x1, y1, x2, y2, c);
    const double a = std::atan2(y2 - y1, x2 - x1);
    for (double side : {-spread, spread})
      line(x2, y2, x2 - head * std::cos(a + side), y2 - head * std::sin(a + side), c);
  }
  void box(double x1, double y1, double x2, double y2, model::Color c = model::kBlack) {
    d_.ops.push_back(
        {.type = model::DrawOp::Type::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
  }
  void fill(double x1, double y1, double x2, double y2, model::Color c) {
    d_.ops.push_back({.type = model::DrawOp::Type::FilledBox,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .color = c});
  }
  void circle(double x, double y, double r, model::Color c = model::kBlack) {
    d_.ops.push_back({.type = model::DrawOp::Type::Circle, .x1 = x, .y1 = y, .x2 = r, .color = c});
  }
  // An arc from `start` to `end` (radians, counter-clockwise from +x).
  void arc(double x, double y, double r, double start, double end, model::Color c = model::kBlack) {
    d_.ops.push_back({.type = model::DrawOp::Type::Circle,
                      .x1 = x,
                      .y1 = y,
                      .x2 = r,
                      .color = c,
                      .arc = true,
                      .start = start,
                      .end = end});
  }
  // `size` in points; (x, y) is the top left corner of the text.
  void text(double x, double y, const std::string& s, double size, model::Color c = model::kBlack) {
    d_.ops.push_back({.type = model::DrawOp::Type::Text,
                      .x1 = x,
                      .y1 = y,
                      .color = c,
                      .text = s,
                      .fontSize = size});
  }

  const model::Drawing& drawing() const { return d_; }

 private:
  model::Drawing d_;
};

// The question mark beside a field that shows or hides a dialog's help picture.
inline Sketch helpMark() {
  Sketch s(10, 10);
  s.circle(5, 5, 4, 0x800000);
  s.text(3.5, 1.5, "?", 9, 0x800000);
  return s;
}

// Adds the picture under `name` the first time; later calls (another run) leave it as it is.
inline void registerPicture(const std::string& name, const Sketch& s) {
  auto& library = model::PictureLibrary::instance();
  if (!library.find(name)) library.add(name, s.drawing());
}

}  // namespace drenmak
