/*
 * Draws the section dialogs' pictures as vector sketches and registers each under a fixed name,
 * which the caller gets back to refer to it. The shape helpers only add outlines or filled plates
 * to the Sketch they are given; arrangement and header compose whole sketches from them, and the
 * public functions register the result. Coordinates run right and down from the top left corner.
 * Every call redraws and registers again under the same name.
 */
#include "sections/section_pictures.h"

#include <array>

#include "app/sketch.h"

namespace drenmak {

namespace {

// Plates are filled in this grey while profiles are only outlined, so the two can be told apart
// where they touch.
constexpr model::Color kPlate = 0xA0A0A0;

// An upright I of flange width w and depth h centred at (x, y).
void iShape(Sketch& s, double x, double y, double w, double h) {
  // Thicknesses are fixed shares of the size, not real proportions: a 36 x 50 profile gets flanges
  // 5 thick and a web 4.32 wide.
  const double t = h * 0.1, tw = w * 0.12;
  s.box(x - w / 2, y - h / 2, x + w / 2, y - h / 2 + t);
  s.box(x - w / 2, y + h / 2 - t, x + w / 2, y + h / 2);
  s.box(x - tw / 2, y - h / 2 + t, x + tw / 2, y + h / 2 - t);
}

// An I turned a quarter turn: depth along x, flanges upright.
void lyingI(Sketch& s, double x, double y, double d, double w) {
  const double t = d * 0.1, tw = w * 0.12;
  s.box(x - d / 2, y - w / 2, x - d / 2 + t, y + w / 2);
  s.box(x + d / 2 - t, y - w / 2, x + d / 2, y + w / 2);
  s.box(x - d / 2 + t, y - tw / 2, x + d / 2 - t, y + tw / 2);
}

// A channel with its web at x; `dir` +1 points the flanges to larger x, -1 to smaller.
void channel(Sketch& s, double x, double y, double w, double h, int dir) {
  const double t = h * 0.1, tw = w * 0.2;
  // With dir -1 the far edge lies left of x, hence the min and max below, which hand box its
  // corners in rising order: x = 84, w = 20 gives flanges from 64 to 84 and a web from 80 to 84.
  const double x2 = x + dir * w;
  s.box(std::min(x, x2), y - h / 2, std::max(x, x2), y - h / 2 + t);
  s.box(std::min(x, x2), y + h / 2 - t, std::max(x, x2), y + h / 2);
  s.box(std::min(x, x + dir * tw), y - h / 2 + t, std::max(x, x + dir * tw), y + h / 2 - t);
}

void plate(Sketch& s, double x1, double y1, double x2, double y2) {
  s.fill(x1, y1, x2, y2, kPlate);
}

// Horizontal plates over the top and bottom of a group from x1 to x2 of depth h.
void coverPlates(Sketch& s, double x1, double x2, double h) {
  // The plates are 5 thick and touch the flanges only if the group is centred at y = 50 and h is
  // its real depth.
  plate(s, x1, 50 - h / 2 - 5, x2, 50 - h / 2);
  plate(s, x1, 50 + h / 2, x2, 50 + h / 2 + 5);
}

Sketch arrangement(int code) {
  // All coordinates below assume this 100 x 100 field with its centre at (50, 50).
  Sketch s(100, 100);
  switch (code) {
    case 1:
      coverPlates(s, 30, 70, 50);
      plate(s, 40, 32, 44, 68);
      plate(s, 56, 32, 60, 68);
      iShape(s, 50, 50, 36, 50);
      break;
    case 2:
      coverPlates(s, 12, 88, 50);
      iShape(s, 30, 50, 32, 50);
      iShape(s, 70, 50, 32, 50);
      s.line(30, 84, 70, 84);
      s.text(46, 86, "c", 7);
      break;
    case 3:
      coverPlates(s, 6, 94, 44);
      for (double x : {22.0, 50.0, 78.0}) iShape(s, x, 50, 26, 44);
      s.line(22, 82, 78, 82);
      s.text(46, 84, "c", 7);
      break;
    case 4:
    case 5:
      if (code == 5) coverPlates(s, 14, 86, 50);
      iShape(s, 26, 50, 26, 50);
      iShape(s, 74, 50, 26, 50);
      // The lying profile spans x = 28 to 72, just short of the upright webs, which are 3.12 wide
      // about 26 and 74.
      lyingI(s, 50, 50, 44, 24);
      plate(s, 8, 32, 12, 68);
      plate(s, 88, 32, 92, 68);
      break;
    case 6:
      coverPlates(s, 10, 90, 44);
      channel(s, 16, 50, 20, 44, +1);
      channel(s, 84, 50, 20, 44, -1);
      iShape(s, 50, 50, 24, 44);
      plate(s, 8, 34, 12, 66);
      plate(s, 88, 34, 92, 66);
      break;
    case 7:
      s.box(25, 20, 75, 80);
      s.box(31, 26, 69, 74);
      break;
    case 8:
      coverPlates(s, 14, 86, 50);
      channel(s, 44, 50, 22, 50, -1);
      channel(s, 56, 50, 22, 50, +1);
      plate(s, 38, 34, 42, 66);
      plate(s, 58, 34, 62, 66);
      break;
    // Code 9 lands here, since sectionImage passes only 1 to 9.
    default:
      coverPlates(s, 16, 84, 50);
      channel(s, 22, 50, 22, 50, +1);
      channel(s, 78, 50, 22, 50, -1);
      plate(s, 14, 34, 18, 66);
      plate(s, 82, 34, 86, 66);
      break;
  }
  return s;
}

// Family title over the headings of columns 0 to 7 (or of the box table).
Sketch header(const char* title, bool box) {
  Sketch s(box ? 400 : 440, 60);
  s.text(4, 2, title, 8);
  s.text(box ? 240 : 300, 2, "(mm)", 7);
  const std::array<const char*, 8> profile{"", "h", "b", "s", "t", "r2", "c", "h-2c"};
  const std::array<const char*, 6> hollow{"a", "b", "s", "F cm2", "Jx cm4", "Jy cm4"};
  const int n = box ? 6 : 8;
  // Eight columns of 55 fill the 440 width exactly; the six box columns of 60 take 360 of 400.
  const double w = box ? 60 : 55;
  for (int i = 0; i < n; ++i) {
    s.box(i * w, 30, (i + 1) * w, 59.5, 0x808080);
    s.text(i * w + 4, 36, box ? hollow[i] : profile[i], 8);
  }
  return s;
}

}  // namespace

std::string sectionImage(int n) {
  static const std::array<std::pair<const char*, const char*>, 9> headers{{
      {"INP  narrow I, tapered flanges", "inp"},
      {"IPE  I beams, parallel flanges", "ipe"},
      {"IPB  broad I, hot rolled", "ipb"},
      {"UNP  channels", "unp"},
      {"U  channels", "iu"},
      {"Hollow profiles", "box"},
      {"IPBi  broad I, IPBi series", "ipbi"},
      {"CPE  castellated IPE", "cpe"},
      {"CPB  castellated IPB", "cpb"},
  }};
  if (n >= 1 && n <= 9) {
    std::string name = "sections.arrangement." + std::to_string(n);
    registerPicture(name, arrangement(n));
    return name;
  }
  // The list order is the numbering: n = 13 picks index 3 and gives "sections.header.unp". A
  // number below 1 or above 18 makes at() throw std::out_of_range, as a negative index wraps to a
  // huge one.
  const auto& [title, key] = headers.at(static_cast<std::size_t>(n - 10));
  std::string name = std::string("sections.header.") + key;
  // 15 is the hollow profiles' place in the list above, so moving that entry means changing this
  // number too.
  registerPicture(name, header(title, n == 15));
  return name;
}

std::string sectionValuesHeader() {
  // Cell width, height and colour repeat those of the profile table in header, so the two parts
  // line up side by side.
  Sketch s(165, 60);
  const std::array<const char*, 3> cols{"F cm^2", "Jx cm^4", "Jy cm^4"};
  for (int i = 0; i < 3; ++i) {
    s.box(i * 55, 30, (i + 1) * 55, 59.5, 0x808080);
    s.text(i * 55 + 3, 36, cols[i], 7);
  }
  registerPicture("sections.header.values", s);
  return "sections.header.values";
}

std::string magnifierPicture() {
  Sketch s(16, 16);
  s.circle(6.5, 6.5, 4.5);
  s.line(10, 10, 14.5, 14.5);
  registerPicture("sections.magnifier", s);
  return "sections.magnifier";
}

std::string closePicture() {
  Sketch s(16, 14);
  s.box(0.5, 0.5, 15.5, 13.5, 0x808080);
  // The strokes cross at (8, 7), the middle of the 16 x 14 frame.
  s.line(4, 3, 12, 11);
  s.line(12, 3, 4, 11);
  registerPicture("sections.close", s);
  return "sections.close";
}

}  // namespace drenmak
