#pragma once
// What is drawn on a picture box, kept as a list of operations so that the front-end can paint
// it and tests can read it. Pictures of the designs (diagrams, banners) are drawings too,
// kept by name in the picture library.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/types.h"

namespace model {

struct DrawOp {
  enum class Type { Line, Box, FilledBox, Circle, Text, Paint };
  Type type = Type::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre (x1,y1), radius x2
  Color color = kBlack;
  bool arc = false;  // Circle: only from start to end (radians, counter-clockwise from +x)
  double start = 0, end = 0;
  std::string text;             // Text: at (x1,y1); Paint: name of the source picture box's drawing
  double fontSize = 0;          // Text: points, 0 for the box's font
  std::vector<DrawOp> painted;  // Paint: a copy of the source's operations
  double srcLeft = 0, srcTop = 0, srcWidth = 0, srcHeight = 0;  // Paint: the source's scale
};

// A coordinate system: the left/top corner and the extent, in the picture's own units.
struct Scale {
  double left = 0, top = 0, width = 0, height = 0;  // width/height 0: twips of the box
  bool operator==(const Scale&) const = default;
};

struct Drawing {
  Scale scale;  // the units the operations are written in
  std::vector<DrawOp> ops;
};

// Named vector pictures used by the designs. Each subsystem registers its own at start-up.
class PictureLibrary {
 public:
  static PictureLibrary& instance();
  void add(const std::string& name, Drawing d);
  const Drawing* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Drawing> pictures_;
};

}  // namespace model
