/*
 * Runs the form that judges a strip foundation's rigidity. The constructor registers the drawing
 * made by strip and wires the button to calculate, which reads the input boxes, passes them to
 * rigidity and writes three rounded results. The engineering formulas stay in rigidity, so this
 * code deals only with layout, drawing and the exchange with the boxes. Unloading the form brings
 * up form54.
 */
#include "foundations/foundation_rigidity.h"

#include <cmath>

#include "app/foundation_menu.h"
#include "app/sketch.h"
#include "foundations/rigidity_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

// The load's head points down, the soil pressure's up.
void arrowDown(Sketch& s, double x, double y1, double y2) {
  // Tail first, then tip; y grows downwards, so y1 must be the smaller. The last two arguments are
  // a head 2 by 1.2 in polar form: length 2.33 and angle 0.54 rad.
  s.arrow(x, y1, x, y2, std::hypot(1.2, 2), std::atan2(1.2, 2));
}

void arrowUp(Sketch& s, double x, double y1, double y2) {
  s.arrow(x, y1, x, y2, std::hypot(1, 1.6), std::atan2(1, 1.6));
}

// The strip under a point load on the subgrade, its soil pressure q, and the section A - A with
// the width B1 and the thickness h.
Sketch strip() {
  // All coordinates below are in this 100 by 48 space: the elevation keeps to the left up to about
  // 64, the section starts at 74.
  Sketch s(100, 48);
  constexpr model::Color kSoil = 0x808080;
  constexpr double kTop = 16, kBottom = 22;
  // Elevation.
  s.fill(4, kTop, 62, kBottom, 0xC0C0C0);
  s.box(4, kTop, 62, kBottom);
  arrowDown(s, 33, 3, kTop);
  s.text(35, 3, "P", 9);
  // Nine arrows, from x = 7 to 55, with tails on the line at 31 and tips half a unit short of the
  // strip's underside.
  for (double x = 7; x <= 60; x += 6) arrowUp(s, x, 31, kBottom + 0.5);
  s.line(4, 31, 62, 31, kSoil);
  s.text(64, 25, "q", 9);
  // The cut A - A.
  s.line(46, kTop - 5, 46, kBottom + 5, model::kDarkGrey);
  s.text(44, kTop - 10, "A", 8);
  s.text(44, kBottom + 5, "A", 8);
  // Section.
  constexpr double kLeft = 74, kRight = 94, kSecTop = 18, kSecBottom = 26;
  s.fill(kLeft, kSecTop, kRight, kSecBottom, 0xC0C0C0);
  s.box(kLeft, kSecTop, kRight, kSecBottom);
  // The width's dimension line, with a tick at each end; the thickness gets the same treatment to
  // the right of the section.
  s.line(kLeft, kSecTop - 5, kRight, kSecTop - 5);
  s.line(kLeft, kSecTop - 7, kLeft, kSecTop - 3);
  s.line(kRight, kSecTop - 7, kRight, kSecTop - 3);
  s.text(81, kSecTop - 12, "B1", 8);
  s.line(kRight + 3, kSecTop, kRight + 3, kSecBottom);
  s.line(kRight + 2, kSecTop, kRight + 4, kSecTop);
  s.line(kRight + 2, kSecBottom, kRight + 4, kSecBottom);
  s.text(kRight + 1, kSecBottom + 1, "h", 8);
  // Five arrows, from x = 76 to 92, placed relative to the section so that they follow it if its
  // edges move.
  for (double x = kLeft + 2; x < kRight; x += 4) arrowUp(s, x, kSecBottom + 7, kSecBottom + 0.5);
  s.text(78, 38, "A - A", 8);
  return s;
}

}  // namespace

// The picture fills the space between row 0 and row kFirst less a gap of 90, so moving the first
// input row resizes it.
model::Props Form73::figure() {
  return model::Props{.back = model::kWhite, .picture = kFigure}.at(
      kLayout.margin, kLayout.top(0), kLayout.width() - 2 * kLayout.margin,
      kLayout.top(kFirst) - kLayout.top(0) - 90);
}

// row counts from the first result, not from the top of the form.
model::Props Form73::result(int row) {
  return kLayout.field(kResults + row, "").withBack(model::kGrey);
}

// In the Symbol font the letter b shows as a Greek beta. The row is the one that result(1) uses,
// so the two must move together.
model::Props Form73::betaCaption() {
  model::Props p = kLayout.caption(kResults + 1, "b=");
  p.font = "Symbol";
  p.bold = true;
  return p;
}

Form73::Form73(Program& program)
    : Form(program, "Form73",
           {.caption = "Rigid Founation-ACI 336.2",
            .width = kLayout.width(),
            .height = kLayout.height(kRows)}) {
  // The key has to be the one figure() puts in its props, or the picture box would name a drawing
  // that was not registered.
  registerPicture(kFigure, strip());
  Command1.onClick = [this] { calculate(); };
  onUnload = [this] { app().form54().show(); };
  // Text8, read as Mf, is not in the positive list; the four other inputs are.
  calculation({.button = &Command1,
               .results = {&Text5, &Text6, &Text7},
               .positive = {&Text1, &Text2, &Text3, &Text4}});
}

// A zero or negative input leaves no result.
void Form73::calculate() {
  const std::optional<RigidityResults> r = rigidity({.B1 = Text1.number(),
                                                     .h = Text2.number(),
                                                     .Ec = Text3.number(),
                                                     .Ks = Text4.number(),
                                                     .Mf = Text8.number()});
  // This path writes to none of the result boxes itself; it only shows the message.
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  // The returned values are dropped, so these calls matter only for how finite treats a value it
  // does not accept. All three come before the first box is written, so an exception here would
  // not leave new and old results mixed.
  model::finite(r->If);
  model::finite(r->beta);
  model::finite(r->Lmax);
  // If and beta get a number of decimals chosen from their own value, while Lmax has a fixed two.
  Text5.setRounded(r->If, resultDecimals(r->If));
  Text6.setRounded(r->beta, resultDecimals(r->beta));
  Text7.setRounded(r->Lmax, 2);
}

}  // namespace drenmak
