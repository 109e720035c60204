#pragma once
// The section builder's sketch of a built-up section on its canvas: canvas centimetres, drawn at
// 1:10 (every length in mm is divided by 10 x sc, sc = 10). Straight edges and plates are black;
// the root-radius arcs take the canvas's foreground colour.

#include "model/controls.h"

namespace drenmak::sections {

// The canvas is measured in centimetres: twips of its size per unit.
inline constexpr double kTwipsPerCm = 1440 / 2.54;

// What the routines read besides their arguments.
struct DrawOptions {
  int code = 0;           // arrangement 1 to 9
  bool boxPlate = false;  // vertical plates beyond the flange tips (or toes)
  bool onePlate = false;  // arrangement 1: the left vertical plate only
  double cx = 0, cy = 0;  // canvas centre (cm)
};

// An upright I profile (web vertical) centred at (xo, yo) with the plates its place nob (0, 1, 2
// from the left) has in the arrangement: th x bh horizontal, tv x bv vertical.
void pic1(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double BB,
          double d, double tf, double tw, double r, int sc, double th, double bh, double tv,
          double bv, int nob);

// An I profile lying with its web horizontal, centred at (xo, yo); no plates.
void pic4(model::PictureBox& canvas, double xo, double yo, double BB, double d, double tf,
          double tw, double r, int sc);

// The box of arrangement 7, a high along y and BB wide, wall s; nothing for another code.
void box7(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double a,
          double BB, double s, int sc);

// A channel with its web (centre line xo) on the right and its flanges pointing left, and its
// vertical plate: nob 0 (back to back) inside the web or, with "BoxPlate", across the toes;
// nob 1 (toes inwards) on the back of the web.
void navd(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double h,
          double BB, double s, double t, double r, double tpv, double bpv, int sc, int nob);

// The mirror image of navd, and the horizontal cover plates th x bh centred on the canvas.
void navb(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double h,
          double BB, double s, double t, double r, double tpv, double bpv, double th, double bh,
          int sc, int nob);

// The builder's fields, in mm, as the sketch takes them.
struct SectionSketch {
  double h = 0, b = 0, s = 0, t = 0, r = 0;  // the profile (the channel of 6, 8 and 9)
  double h2 = 0, b2 = 0, s2 = 0, t2 = 0;     // the second profile (4, 5 lying; 6 the I)
  double th = 0, bh = 0, tv = 0, bv = 0;     // horizontal and vertical plates
  double aB = 0, bB = 0, sB = 0;             // the box
  double c = 0;                              // spacing
};

// Draws the arrangement o.code with the routines above, each profile where the property
// computation places it; a code outside 1 to 9 draws nothing.
void drawSection(model::PictureBox& canvas, const DrawOptions& o, const SectionSketch& in);

}  // namespace drenmak::sections
