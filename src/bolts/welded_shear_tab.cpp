#include "bolts/welded_shear_tab.h"

#include "app/sketch.h"
#include "beam_connections/beam_connection.h"
#include "bolts/welded_shear_tab_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0xC0C0C0;
constexpr model::Color kPlate = 0xE0E0E0;
constexpr model::Color kWeld = 0x0000C0;  // dark red
constexpr model::Color kInk = 0x804000;   // dark blue

// The tab between the girder or column and the beam: the straight weld a2 along the support,
// the C-shaped weld a1 along the top, free and bottom edges on the beam web, the unwelded strip
// a next to the support.
Sketch tab() {
  Sketch s(390, 150);
  s.fill(20, 5, 50, 145, kSteel);      // girder or column
  s.fill(80, 25, 380, 125, 0xF0F0F0);  // beam web
  s.box(80, 25, 380, 125);
  s.fill(50, 35, 130, 115, kPlate);  // the plate
  s.box(50, 35, 130, 115);
  s.line(52, 35, 52, 115, kWeld);  // a2
  s.line(53, 35, 53, 115, kWeld);
  s.line(80, 37, 128, 37, kWeld);  // a1: top, free edge, bottom
  s.line(128, 37, 128, 113, kWeld);
  s.line(80, 113, 128, 113, kWeld);
  s.text(56, 70, "a2", 8, kWeld);
  s.text(104, 70, "a1", 8, kWeld);
  s.line(50, 132, 130, 132, kInk);
  s.text(84, 134, "bp", 8, kInk);
  s.line(50, 20, 80, 20, kInk);
  s.text(60, 6, "a", 8, kInk);
  s.line(140, 35, 140, 115, kInk);
  s.text(144, 70, "Lp", 8, kInk);
  s.text(240, 70, "Beam", 8, kInk);
  return s;
}

}  // namespace

model::Props Form66::electrode(int place, const char* caption) {
  const int width = (kIn.noteLeft() - kIn.fieldLeft()) / 2;
  return model::Props{.caption = caption}.at(kIn.fieldLeft() + place * width, kIn.top(3) + 30,
                                             width, kIn.boxHeight);
}

model::Props Form66::box(int row, const char* caption) {
  return {.caption = caption,
          .left = kIn.noteLeft(),
          .top = kIn.top(row) + 30,
          .width = kIn.noteWidth,
          .height = kIn.boxHeight,
          .rightToLeft = true};
}

model::Props Form66::factor(int row, const char* caption) {
  model::Props p = kIn.unit(row, caption);
  p.rightToLeft = true;
  return p;
}

model::Props Form66::result(int row, bool bold) {
  model::Props p = kOut.field(row, "").withBack(model::kGrey);
  p.bold = bold;
  return right(p);
}

model::Props Form66::right(model::Props p) {
  p.left += kOutLeft;
  return p;
}

model::Props Form66::picture() {
  return model::Props{.back = model::kWhite, .picture = kTabPicture}.at(
      kIn.margin, kIn.top(kRowCount), kWidth - 2 * kIn.margin, kPictureHeight);
}

Form66::Form66(Program& program)
    : Form(program, "Form66",
           {.caption = "Shear tab (LRFD)",
            .width = kWidth,
            .height = kIn.top(kRowCount) + kPictureHeight + kIn.margin}) {
  registerPicture(kTabPicture, tab());

  onLoad = [this] { Option2.setValue(true); };
  onActivate = [this] { app().form1().tieWebPlate(*this); };
  onUnload = [this] { app().form1().webPlateClosed(*this); };
  Option1.onClick = [this] { Text3.setText("4200"); };
  Option2.onClick = [this] { Text3.setText("4900"); };
  Check2.onClick = [this] { Text9.setText(Check2.checked() ? "1" : "0.75"); };
  Check3.onClick = [this] { Text10.setText(Check3.checked() ? "1" : "0.9"); };
  // A plate a quarter as wide as it is long.
  Text4.onChange = [this] {
    const double Lp = Text4.number();
    if (Lp > 0) Text8.setRounded(Lp * 0.25, 0);
  };
  Command1.onClick = [this] { calculate(); };
  calculation({.button = &Command1,
               .results = {&Text5, &Text6, &Text7, &Text12, &Text13, &Text14, &Text15, &Text16},
               .positive = {&Text2, &Text3, &Text4, &Text8},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Check2, &Check3, &Option1, &Option2}});
}

void Form66::calculate() {
  Program& p = app();
  const WeldedTabInputs in{.Pu = Text1.number(),
                           .Fyp = Text2.number(),
                           .Fue = Text3.number(),
                           .Lp = Text4.number(),
                           .bp = Text8.number(),
                           .Qw = Text9.number(),
                           .Qp = Text10.number(),
                           .a = Text11.number(),
                           .doublePlate = Check1.checked()};
  if (!weldedTabInputsGiven(in)) {
    p.msgBox(kInputErrorText);
    return;
  }
  // The calculator's depth, whether or not it is on the screen.
  if (weldedTabTooLong(in, p.form1().Text18.number())) {
    p.msgBox(kTooLong);
    return;
  }
  if (weldedTabTooNarrow(in)) {
    p.msgBox(kTooNarrow);
    return;
  }
  const WeldedTabResults r = weldedTab(in);
  // All or nothing: no result is written unless every one is a number.
  for (double x : {r.Fw, r.tp, r.X, r.Ip, r.fw1, r.a1, r.fw2, r.a2}) model::finite(x);
  if (r.raised)
    p.msgBox(kRaisedBefore + model::str(model::roundHalfEven(r.tp0, 1)) + " " + kRaisedAfter);
  Text5.setRounded(r.tp, 1);
  Text6.setRounded(r.a1, 0);
  Text7.setRounded(r.a2, 0);
  Text12.setRounded(r.Fw, 2);
  Text13.setRounded(r.fw1, 2);
  Text14.setRounded(r.fw2, 2);
  Text15.setRounded(r.X, 2);
  Text16.setRounded(r.Ip, 2);
}

}  // namespace drenmak
