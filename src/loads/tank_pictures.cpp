/*
 * Draws four fixed illustrations for dialogs; none of them depends on what the user has typed.
 * Each public function turns the box size from twips into pixels, creates a Sketch of that size,
 * adds shapes to it through the helpers and returns it by value. Coordinates start at the top left
 * with y growing downwards, so a greater height above ground is a smaller y. Filled areas are
 * added before the lines and captions that lie on them, and that order has to be kept.
 */
#include "loads/tank_pictures.h"

#include <numbers>
#include <string>

namespace drenmak {

namespace {

// 1440 twips to the inch over 96 pixels to the inch. Being a double, it keeps the fraction when an
// int size is divided by it.
constexpr double kTwipsPerPixel = 15;
// The bytes run blue, green, red: FF is the blue part and C0 the red. Read as red, green, blue it
// would be a pale orange.
constexpr model::Color kLiquid = 0xFFE8C0;  // pale blue
constexpr model::Color kWall = 0x606060;
constexpr model::Color kMass = 0x404040;
constexpr model::Color kForce = model::kRed;
constexpr model::Color kDimension = 0x804000;
constexpr model::Color kGround = 0x808080;

constexpr double kHead = 6, kSpread = 0.45;  // arrowheads

// A horizontal spring between x1 and x2 at height y.
void spring(Sketch& s, double x1, double x2, double y) {
  constexpr int kTurns = 6;
  // Each turn takes two steps, one peak up and one down. Both springs of the model span 70 pixels,
  // so a step is 70 / 12, about 5.8.
  const double step = (x2 - x1) / (2 * kTurns);
  double x = x1;
  for (int i = 0; i < 2 * kTurns; ++i) {
    const double up = i % 2 == 0 ? -4 : 4;
    // Every step leaves the axis and comes back to it, so the zigzag meets the wall and the mass
    // exactly at height y.
    s.line(x, y, x + step / 2, y + up);
    s.line(x + step / 2, y + up, x + step, y);
    x += step;
  }
}

// A vertical dimension from y1 (top) to y2 with its caption beside its upper part.
void height(Sketch& s, double x, double y1, double y2, const std::string& caption) {
  s.dimension(x, y1, x, y2, 3, kDimension);
  // Places the text 30% of the way down, less 7 to centre it on that point. For hc, from 62 to
  // 140, this gives 62 + 23.4 - 7 = 78.4.
  s.text(x + 4, y1 + 0.3 * (y2 - y1) - 7, caption, 8, kDimension);
}

void ground(Sketch& s, double x1, double x2, double y) {
  s.line(x1, y, x2, y, kGround);
  // Hatching strokes every 8 pixels, each slanting 5 down and to the left. From 5 to 205 they
  // start at 9, 17 and so on up to 201.
  for (double x = x1 + 4; x < x2; x += 8) s.line(x, y, x - 5, y + 5, kGround);
}

// The tank cut through, the impulsive mass held rigidly and the sloshing mass on springs.
void twoMassModel(Sketch& s) {
  constexpr double kLeft = 20, kRight = 190, kBase = 140, kSurface = 30;
  // These are y positions, not heights: measured up from kBase, hc is 140 - 62 = 78 and hi is 140
  // - 104 = 36, so the sloshing mass sits higher.
  constexpr double kWc = 62, kWi = 104;  // heights of the masses
  s.fill(kLeft, kSurface, kRight, kBase, kLiquid);
  s.fill(kLeft - 5, 15, kLeft, kBase, kWall);
  s.fill(kRight, 15, kRight + 5, kBase, kWall);
  // The slab reaches under both walls, which closes the corners.
  s.fill(kLeft - 5, kBase, kRight + 5, kBase + 5, kWall);
  ground(s, kLeft - 15, kRight + 15, kBase + 5);
  // The sloshing mass on its springs, the impulsive one on rigid rods.
  s.fill(90, kWc - 9, 120, kWc + 9, kMass);
  spring(s, kLeft, 90, kWc);
  spring(s, 120, kRight, kWc);
  s.text(96, kWc - 7, "Wc", 8, model::kWhite);
  s.fill(90, kWi - 9, 120, kWi + 9, kMass);
  s.line(kLeft, kWi - 2, 90, kWi - 2);
  s.line(kLeft, kWi + 2, 90, kWi + 2);
  s.line(120, kWi - 2, kRight, kWi - 2);
  s.line(120, kWi + 2, kRight, kWi + 2);
  s.text(97, kWi - 7, "Wi", 8, model::kWhite);
  height(s, 135, kWc, kBase, "hc");
  // Drawn 30 pixels to the right of hc so that the two dimensions, which overlap in height, stay
  // apart.
  height(s, 165, kWi, kBase, "hi");
  // 12 above the centre of the mass clears the spring, which swings only 4 either way.
  s.arrow(50, kWc - 12, 80, kWc - 12, kHead, kSpread, kForce);
  s.text(52, kWc - 27, "Pc", 8, kForce);
  s.arrow(50, kWi - 12, 80, kWi - 12, kHead, kSpread, kForce);
  s.text(52, kWi - 27, "Pi", 8, kForce);
  // The base moment.
  s.arc(105, kBase + 2, 14, 0.3, std::numbers::pi - 0.3, kForce);
  // Puts a head on the left end of the arc, which lies at x = 105 - 14 cos 0.3, about 91.6.
  s.arrow(93, kBase - 6, 91, kBase + 0, kHead, kSpread, kForce);
  s.text(100, kBase - 24, "M", 8, kForce);
}

// The plan of a rectangular tank with the directions of the earthquake.
void rectangularPlan(Sketch& s, double left) {
  const double right = left + 120, top = 35, bottom = 105;
  s.fill(left, top, right, bottom, kLiquid);
  s.box(left, top, right, bottom, kWall);
  s.dimension(left, bottom + 12, right, bottom + 12, 3, kDimension);
  s.text((left + right) / 2 - 6, bottom + 15, "L", 8, kDimension);
  s.dimension(right + 12, top, right + 12, bottom, 3, kDimension);
  s.text(right + 16, (top + bottom) / 2 - 7, "B", 8, kDimension);
  // X and Y share their starting point at mid-height of the plan, (35 + 105) / 2 = 70. Y ends at
  // the smaller value 45 and so points up.
  s.arrow(left + 20, 70, left + 75, 70, kHead, kSpread, kForce);
  s.text(left + 78, 63, "X", 8, kForce);
  s.arrow(left + 20, 70, left + 20, 45, kHead, kSpread, kForce);
  s.text(left + 24, 38, "Y", 8, kForce);
  s.text(left, 10, "EQ", 8, kForce);
}

// The section with the depth of the liquid.
void section(Sketch& s, double left) {
  const double right = left + 70, top = 35, surface = 55, base = 120;
  s.fill(left, surface, right, base, kLiquid);
  s.line(left, top, left, base, kWall);
  s.line(right, top, right, base, kWall);
  s.line(left, base, right, base, kWall);
  ground(s, left - 10, right + 10, base + 2);
  // Measured from the surface, not from the top of the walls, because HL is the depth of the
  // liquid.
  height(s, right + 10, surface, base, "HL");
}

// The plan of a cylindrical tank with its diameter.
void circularPlan(Sketch& s, double x) {
  constexpr double kY = 72, kR = 42;
  s.circle(x, kY, kR, kWall);
  s.line(x - kR, kY, x + kR, kY, kDimension);
  s.line(x - kR, kY - 3, x - kR, kY + 3, kDimension);
  s.line(x + kR, kY - 3, x + kR, kY + 3, kDimension);
  s.text(x - 4, kY - 16, "D", 8, kDimension);
}

}  // namespace

Sketch tankModelPicture(int widthTwips, int heightTwips) {
  Sketch s(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
  // The four parts have fixed places side by side and do not scale. The circle ends at 575 + 42 =
  // 617 pixels, so the box must be at least 9255 twips wide.
  twoMassModel(s);
  rectangularPlan(s, 235);
  section(s, 420);
  circularPlan(s, 575);
  return s;
}

Sketch tankFactorsPicture(int widthTwips, int heightTwips) {
  const double w = widthTwips / kTwipsPerPixel, h = heightTwips / kTwipsPerPixel;
  Sketch s(w, h);
  constexpr model::Color kInk = 0x804000, kHeading = 0xF0E0D0, kHeader = 0xE0C8B0;
  constexpr double kLeft = 8, kRowHeight = 22, kTop = 62;
  // The factor columns hang on the right edge, 42 pixels each, and the description gets the rest.
  // A box of 4620 twips is 308 pixels wide: right = 300, ri = 216, rc = 258.
  const double right = w - 8, ri = right - 84, rc = right - 42;
  s.text(kLeft, 8, "ضرايب رفتار مخازن روي زمين", 10, kInk);
  s.text(kLeft, 32, "Ri: impulsive mass   Rc: convective mass", 7.5, 0x606060);
  struct Row {
    const char* kind;
    const char* Ri;
    const char* Rc;
  };
  const Row rows[] = {
      {"بتني  -  Concrete (ACI 350.3)", nullptr, nullptr},
      {"Anchored, flexible base", "3.25", "1.0"},
      {"Fixed or hinged base", "2.0", "1.0"},
      {"Unanchored", "1.5", "1.0"},
      {"Pedestal-mounted", "2.0", "1.0"},
      {"فولادي  -  Steel (API 650)", nullptr, nullptr},
      {"Self-anchored", "3.5", "2.0"},
      {"Mechanically anchored", "4.0", "2.0"},
  };
  s.fill(kLeft, kTop, right, kTop + kRowHeight, kHeader);
  s.text(kLeft + 6, kTop + 4, "Tank", 8);
  s.text(ri + 10, kTop + 4, "Ri", 8);
  s.text(rc + 10, kTop + 4, "Rc", 8);
  double y = kTop + kRowHeight;
  for (const Row& r : rows) {
    // A null Ri marks a material heading. The pointer is tested, not the text, so an empty string
    // would still count as a data row.
    if (!r.Ri) {
      s.fill(kLeft, y, right, y + kRowHeight, kHeading);
      s.text(kLeft + 6, y + 4, r.kind, 8, kInk);
    } else {
      s.text(kLeft + 14, y + 4, r.kind, 7.5);
      s.text(ri + 10, y + 4, r.Ri, 7.5);
      s.text(rc + 10, y + 4, r.Rc, 7.5);
    }
    // Comes after the heading's fill, which would otherwise cover it.
    s.line(kLeft, y, right, y, 0xA0A0A0);
    y += kRowHeight;
  }
  // y now stands at the end of the last row, so the frame and column lines follow the number of
  // rows. With eight rows that is 62 + 9 * 22 = 260.
  s.box(kLeft, kTop, right, y, kInk);
  s.line(ri, kTop, ri, y, kInk);
  s.line(rc, kTop, rc, y, kInk);
  s.text(kLeft, h - 24, "(click to close)", 7.5, 0x606060);
  return s;
}

Sketch floorFormulaPicture(int widthTwips, int heightTwips) {
  const double w = widthTwips / kTwipsPerPixel, h = heightTwips / kTwipsPerPixel;
  Sketch s(w, h);
  // The 130 is half the text width by estimate, as nothing is measured here. A longer formula or
  // another font size needs a new offset.
  s.text(w / 2 - 130, h / 2 - 10, "Saz = 0.4 ap A (1+S) Ip (1 + 2Z/H)", 11);
  return s;
}

Sketch floorBuildingPicture(int widthTwips, int heightTwips) {
  const double w = widthTwips / kTwipsPerPixel, h = heightTwips / kTwipsPerPixel;
  Sketch s(w, h);
  constexpr int kStoreys = 7;
  constexpr double kLeft = 40, kRight = 100, kRoof = 60;
  const double base = h - 40;
  // For a picture 310 pixels high, base is 270 and a storey is (270 - 60) / 7 = 30.
  const double storey = (base - kRoof) / kStoreys;
  ground(s, kLeft - 20, kRight + 60, base);
  s.line(kLeft, kRoof, kLeft, base, kWall);
  s.line(kRight, kRoof, kRight, base, kWall);
  // Starts with the roof at i = 0 and stops one short of the base, whose line ground() has already
  // drawn.
  for (int i = 0; i < kStoreys; ++i) s.line(kLeft, kRoof + i * storey, kRight, kRoof + i * storey);
  height(s, 18, kRoof, base, "H");
  // The storey height h, and the component on the fourth floor at height z.
  const double floor = base - 4 * storey;
  // The storey above the component's floor: in the 310 pixel example floor is 150 and h spans 120
  // to 150.
  height(s, kRight + 6, floor - storey, floor, "h");
  s.fill(62, floor - 14, 80, floor, kMass);
  s.arrow(71, base, 71, floor + 1, kHead, kSpread, kDimension);
  s.text(74, floor + 20, "z", 8, kDimension);
  // The force profile: least at the base, most at the roof.
  const double profile = kRight + 30;
  s.line(profile, kRoof, profile, base, kForce);
  s.line(profile, base, profile + 12, base, kForce);
  // 36 wide against 12 at the base, the same ratio of 3 that 1 + 2Z/H gives between Z = H and Z =
  // 0.
  s.line(profile, kRoof, profile + 36, kRoof, kForce);
  s.line(profile + 12, base, profile + 36, kRoof, kForce);
  s.text(profile - 20, base + 8, "Vpu(min)", 7.5, kForce);
  s.text(profile - 20, kRoof - 20, "Vpu(max)", 7.5, kForce);
  return s;
}

}  // namespace drenmak
