#include "beam_connections/yield_line_plate.h"

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/yield_line_calc.h"
#include "members/beam_check.h"
#include "shared/capacity_moment.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kLine = model::kRed;
constexpr model::Color kInk = 0x804000;  // dark blue

// The plate between its two supported edges, T = a + c + b apart; the loaded patch c by L;
// the yield lines running from the patch corners to the edges u beyond each end.
Sketch pattern() {
  Sketch s(240, 275);
  constexpr double left = 30, right = 210, x1 = 90, x2 = 150;  // edges, patch sides
  constexpr double y1 = 100, y2 = 175, u = 45;                 // patch ends, reach
  s.fill(left - 6, 35, left, 260, kSteel);
  s.fill(right, 35, right + 6, 260, kSteel);
  s.fill(x1, y1, x2, y2, 0xC0C0C0);
  s.box(x1, y1, x2, y2);
  s.line(left, y1 - u, left, y2 + u, kLine);
  s.line(right, y1 - u, right, y2 + u, kLine);
  s.line(x1, y1, left, y1 - u, kLine);
  s.line(x2, y1, right, y1 - u, kLine);
  s.line(x1, y2, left, y2 + u, kLine);
  s.line(x2, y2, right, y2 + u, kLine);
  s.line(x1, y1, x1, y2, kLine);
  s.line(x2, y1, x2, y2, kLine);
  // a, c and b across the top.
  for (double x : {left, x1, x2, right}) s.line(x, 14, x, 24, kInk);
  s.line(left, 19, right, 19, kInk);
  s.text((left + x1) / 2 - 3, 2, "a", 8, kInk);
  s.text((x1 + x2) / 2 - 3, 2, "c", 8, kInk);
  s.text((x2 + right) / 2 - 3, 2, "b", 8, kInk);
  // L beside the patch, u above it.
  s.line(x2 + 14, y1, x2 + 14, y2, kInk);
  s.line(x2 + 11, y1, x2 + 17, y1, kInk);
  s.line(x2 + 11, y2, x2 + 17, y2, kInk);
  s.text(x2 + 19, (y1 + y2) / 2 - 7, "L", 8, kInk);
  s.line(x1 + 10, y1 - u, x1 + 10, y1, kInk);
  s.line(x1 + 7, y1 - u, x1 + 13, y1 - u, kInk);
  s.text(x1 + 15, y1 - u / 2 - 7, "u", 8, kInk);
  s.text((x1 + x2) / 2 - 7, (y1 + y2) / 2 - 7, "Rn", 8);
  return s;
}

Sketch formula() {
  Sketch s(476, 60);
  s.text(8, 6, "Rn = (tw² Fy / 4) [ (4 √(2 T a b (a + b)) + L (a + b)) / (a b) ]", 9);
  s.text(8, 32, "T = a + c + b", 9);
  return s;
}

}  // namespace

model::Props Form64::equalBox(int row) {
  model::Props p{.caption = "="};
  p.at(kIn.noteLeft(), (kIn.top(row - 1) + kIn.top(row)) / 2 + 15, kIn.noteWidth, kIn.boxHeight);
  p.in = &Frame1;
  return p;
}

model::Props Form64::result(int row, bool bold) {
  model::Props p = kIn.field(row, "").withBack(model::kGrey).inside(Frame1);
  p.bold = bold;
  return p;
}

Form64::Form64(Program& program)
    : Form(program, "Form64",
           {.caption = "Yield Line (LRFD)",
            .width = kWidth,
            .height = kFormulaTop + kFormulaHeight + kMargin}) {
  registerPicture(kPatternPicture, pattern());
  registerPicture(kFormulaPicture, formula());
  onUnload = [this] {
    Program& p = app();
    if (!p.form34().visible()) p.form28().show();
    p.form3().unload();
  };
  // b follows a and L follows c.
  Check1.onClick = [this] { tie(Check1, Text1, Text2); };
  Check2.onClick = [this] { tie(Check2, Text3, Text4); };
  Text1.onChange = [this] { untie(Check1, Text2); };
  Text3.onChange = [this] { untie(Check2, Text4); };
  Command1.onClick = [this] { calculate(); };
  calculation({.button = &Command1,
               .results = {&Text7, &Text5},
               .positive = {&Text1, &Text2, &Text3, &Text4, &Text6},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Check1, &Check2}});
}

// Ticking with the source still empty locks the copy all the same; a calculation refuses the
// empty source, and the next one typed empties and frees the copy.
void Form64::tie(model::CheckBox& box, model::TextBox& from, model::TextBox& to) {
  if (box.value() == 1) {
    const double x = from.number();
    if (x != 0) to.setNumber(x);
    to.setEnabled(false);
  } else {
    to.setEnabled(true);
  }
}

void Form64::untie(model::CheckBox& box, model::TextBox& to) {
  box.setValue(0);
  to.setText("");
}

void Form64::calculate() {
  const YieldLineInput in{.a = Text1.number(),
                          .b = Text2.number(),
                          .c = Text3.number(),
                          .L = Text4.number(),
                          .Fy = Text6.number(),
                          .Rn = Text8.number()};
  if (!yieldLineInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const YieldLineResult r = yieldLinePlate(in);
  Text7.setRounded(r.tw, 2);
  Text5.setRounded(r.u, 2);
}

}  // namespace drenmak
