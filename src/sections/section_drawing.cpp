#include "sections/section_drawing.h"

namespace drenmak::sections {

namespace {

using model::kBlack;

// The routines' own quarter turns: 2 pi taken as 6.283 in pic1, navd and navb, as 6.2831853 in
// pic4.
constexpr double kTurn = 6.283;
constexpr double kTurnFine = 6.2831853;

double deg(double degrees, double turn = kTurn) { return degrees * turn / 360; }

// Black edges and plates, arcs in the canvas's foreground colour.
struct Pen {
  model::PictureBox& canvas;
  void line(double x1, double y1, double x2, double y2) { canvas.line(x1, y1, x2, y2, kBlack); }
  void arc(double x, double y, double r, double from, double to) {
    canvas.arc(x, y, r, from, to, canvas.foreColor());
  }
  void plate(double x1, double y1, double x2, double y2) { canvas.fillBox(x1, y1, x2, y2, kBlack); }
};

}  // namespace

void pic1(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double BB,
          double d, double tf, double tw, double r, int sc, double th, double bh, double tv,
          double bv, int nob) {
  const double k = 10.0 * sc;
  BB /= k, d /= k, tf /= k, tw /= k, r /= k, th /= k, bh /= k, tv /= k, bv /= k;
  Pen pen{canvas};
  // The two flanges, top (sign -1) then bottom (+1).
  for (double side : {-1.0, 1.0}) {
    const double face = yo + side * d / 2, inner = face - side * tf;
    pen.line(xo - BB / 2, face, xo + BB / 2, face);
    pen.line(xo - BB / 2, face, xo - BB / 2, inner);
    pen.line(xo - BB / 2, inner, xo - tw / 2 - r, inner);
    pen.line(xo + BB / 2, face, xo + BB / 2, inner);
    pen.line(xo + BB / 2, inner, xo + tw / 2 + r, inner);
  }
  pen.line(xo - tw / 2, yo - d / 2 + tf + r, xo - tw / 2, yo + d / 2 - tf - r);
  pen.line(xo + tw / 2, yo - d / 2 + tf + r, xo + tw / 2, yo + d / 2 - tf - r);

  // Vertical plates: against the web, or with "BoxPlate" against the flange tips, where the
  // properties have them (their overall width counts no gap there).
  const double xp = o.boxPlate ? xo - BB / 2 : xo - tw / 2;
  const double xq = o.boxPlate ? xo + BB / 2 : xo + tw / 2;
  bool left = false, right = false;
  switch (o.code) {
    case 1:
      left = true, right = !o.onePlate;
      break;
    case 2:
    case 4:
    case 5:
      left = nob == 0, right = nob == 1;
      break;
    case 3:
      left = nob == 0, right = nob == 2;
      break;
    default:
      break;
  }
  if (left) pen.plate(xp - tv, yo - bv / 2, xp, yo + bv / 2);
  if (right) pen.plate(xq, yo - bv / 2, xq + tv, yo + bv / 2);

  // Cover plates: on the profile for arrangement 1, one pair across the row for 2, 3 and 5,
  // drawn once by the first profile.
  double X = xo, Y = yo;
  bool cover = o.code == 1;
  if (o.code == 2 || o.code == 3 || o.code == 5) X = o.cx, Y = o.cy, cover = nob == 0;
  if (cover) {
    pen.plate(X - bh / 2, Y - d / 2 - th, X + bh / 2, Y - d / 2);
    pen.plate(X - bh / 2, Y + d / 2, X + bh / 2, Y + d / 2 + th);
  }

  pen.arc(xo - tw / 2 - r, yo + d / 2 - tf - r, r, deg(270), deg(360));
  pen.arc(xo + tw / 2 + r, yo + d / 2 - tf - r, r, deg(180), deg(270));
  pen.arc(xo - tw / 2 - r, yo - d / 2 + tf + r, r, deg(0), deg(90));
  pen.arc(xo + tw / 2 + r, yo - d / 2 + tf + r, r, deg(90), deg(180));
}

void pic4(model::PictureBox& canvas, double xo, double yo, double BB, double d, double tf,
          double tw, double r, int sc) {
  const double k = 10.0 * sc;
  BB /= k, d /= k, tf /= k, tw /= k, r /= k;
  Pen pen{canvas};
  // The two flanges, left (sign -1) then right (+1).
  for (double side : {-1.0, 1.0}) {
    const double face = xo + side * d / 2, inner = face - side * tf;
    pen.line(face, yo + BB / 2, face, yo - BB / 2);
    pen.line(face, yo + BB / 2, inner, yo + BB / 2);
    pen.line(inner, yo + BB / 2, inner, yo + tw / 2 + r);
    pen.line(face, yo - BB / 2, inner, yo - BB / 2);
    pen.line(inner, yo - BB / 2, inner, yo - tw / 2 - r);
  }
  pen.line(xo - d / 2 + tf + r, yo + tw / 2, xo + d / 2 - tf - r, yo + tw / 2);
  pen.line(xo - d / 2 + tf + r, yo - tw / 2, xo + d / 2 - tf - r, yo - tw / 2);

  const double right = xo + d / 2 - tf - r, left = xo - d / 2 + tf + r;
  pen.arc(right, yo + tw / 2 + r, r, deg(0, kTurnFine), deg(90, kTurnFine));
  pen.arc(right, yo - tw / 2 - r, r, deg(270, kTurnFine), deg(360, kTurnFine));
  pen.arc(left, yo + tw / 2 + r, r, deg(90, kTurnFine), deg(180, kTurnFine));
  pen.arc(left, yo - tw / 2 - r, r, deg(180, kTurnFine), deg(270, kTurnFine));
}

void box7(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double a,
          double BB, double s, int sc) {
  const double k = 10.0 * sc;
  a /= k, BB /= k, s /= k;
  if (o.code != 7) return;
  canvas.box(xo - BB / 2, yo - a / 2, xo + BB / 2, yo + a / 2, kBlack);
  canvas.box(xo - BB / 2 + s, yo - a / 2 + s, xo + BB / 2 - s, yo + a / 2 - s, kBlack);
}

void navd(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double h,
          double BB, double s, double t, double r, double tpv, double bpv, int sc, int nob) {
  const double k = 10.0 * sc;
  h /= k, BB /= k, s /= k, t /= k, r /= k, tpv /= k, bpv /= k;
  const double xB = xo + s / 2, xI = xo - s / 2, xT = xo + s / 2 - BB;
  const double yT = yo - h / 2, yU = yo + h / 2;
  Pen pen{canvas};
  pen.line(xT, yT, xB, yT);
  pen.line(xT, yT, xT, yT + t);
  pen.line(xT, yT + t, xI - r, yT + t);
  pen.line(xB, yT, xB, yU);
  pen.line(xI, yT + t + r, xI, yU - t - r);
  pen.line(xT, yU, xB, yU);
  pen.line(xT, yU - t, xI - r, yU - t);
  pen.line(xT, yU - t, xT, yU);
  pen.arc(xI - r, yT + t + r, r, deg(0), deg(90));
  pen.arc(xI - r, yU - t - r, r, deg(270), deg(360));
  // The plate of a back-to-back pair closes the channel at its toes with "BoxPlate", as the
  // properties place it, else it lies inside the web; toes inwards, it backs the web.
  double x1 = xB, x2 = xB + tpv;
  if (nob == 0) {
    const double edge = o.boxPlate ? xT : xI;
    x1 = edge - tpv, x2 = edge;
  }
  pen.plate(x1, yo - bpv / 2, x2, yo + bpv / 2);
}

void navb(model::PictureBox& canvas, const DrawOptions& o, double xo, double yo, double h,
          double BB, double s, double t, double r, double tpv, double bpv, double th, double bh,
          int sc, int nob) {
  const double k = 10.0 * sc;
  h /= k, BB /= k, s /= k, t /= k, r /= k, tpv /= k, bpv /= k, th /= k, bh /= k;
  const double xB = xo - s / 2, xI = xo + s / 2, xT = xo - s / 2 + BB;
  const double yT = yo - h / 2, yU = yo + h / 2;
  Pen pen{canvas};
  pen.line(xB, yT, xT, yT);
  pen.line(xT, yT, xT, yT + t);
  pen.line(xB, yT, xB, yU);
  pen.line(xI + r, yT + t, xT, yT + t);
  pen.line(xI, yT + t + r, xI, yU - t - r);
  pen.line(xI + r, yU - t, xT, yU - t);
  pen.line(xT, yU - t, xT, yU);
  pen.line(xB, yU, xT, yU);
  pen.arc(xI + r, yT + t + r, r, deg(90), deg(180));
  pen.arc(xI + r, yU - t - r, r, deg(180), deg(270));
  double x1 = xB - tpv, x2 = xB;
  if (nob == 0) {
    const double edge = o.boxPlate ? xT : xI;
    x1 = edge, x2 = edge + tpv;
  }
  pen.plate(x1, yo - bpv / 2, x2, yo + bpv / 2);
  pen.plate(o.cx - bh / 2, o.cy - h / 2 - th, o.cx + bh / 2, o.cy - h / 2);
  pen.plate(o.cx - bh / 2, o.cy + h / 2, o.cx + bh / 2, o.cy + h / 2 + th);
}

void drawSection(model::PictureBox& canvas, const DrawOptions& o, const SectionSketch& in) {
  constexpr int sc = 10;
  const double cx = o.cx, cy = o.cy;
  auto upright = [&](double xo, int nob) {
    pic1(canvas, o, xo, cy, in.b, in.h, in.t, in.s, in.r, sc, in.th, in.bh, in.tv, in.bv, nob);
  };
  auto channels = [&](double xd, double xb, int nob) {
    navd(canvas, o, xd, cy, in.h, in.b, in.s, in.t, in.r, in.tv, in.bv, sc, nob);
    navb(canvas, o, xb, cy, in.h, in.b, in.s, in.t, in.r, in.tv, in.bv, in.th, in.bh, sc, nob);
  };
  // Offsets in mm / 200: half the length at 1:10.
  switch (o.code) {
    case 1:
      upright(cx, 0);
      break;
    case 2:
      upright(cx - in.c / 200, 0);
      upright(cx + in.c / 200, 1);
      break;
    case 3:
      upright(cx - in.c / 200, 0);
      upright(cx, 1);
      upright(cx + in.c / 200, 2);
      break;
    case 4:
    case 5: {
      // The lying profile takes the second profile's root radius from the first profile's field.
      pic4(canvas, cx, cy, in.b2, in.h2, in.t2, in.s2, in.r, sc);
      // The upright webs touch the outer faces of the lying profile's flanges.
      const double off = (in.h2 + in.s) / 200;
      upright(cx - off, 0);
      upright(cx + off, 1);
      break;
    }
    case 6:
      // The channels' backs c apart, their toes facing the I.
      channels(cx + (in.c - in.s) / 200, cx - (in.c - in.s) / 200, 1);
      pic1(canvas, o, cx, cy, in.b2, in.h2, in.t2, in.s2, in.r, sc, in.th, in.bh, in.tv, in.bv, 0);
      break;
    case 7:
      box7(canvas, o, cx, cy, in.aB, in.bB, in.sB, sc);
      break;
    case 8:
      // Backs c apart (touching at c = 0).
      channels(cx - (in.c + in.s) / 200, cx + (in.c + in.s) / 200, 0);
      break;
    case 9:
      channels(cx + (in.c - in.s) / 200, cx - (in.c - in.s) / 200, 1);
      break;
    default:
      break;
  }
}

}  // namespace drenmak::sections
