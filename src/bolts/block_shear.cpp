#include "bolts/block_shear.h"

#include "app/sketch.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/block_shear_calc.h"

namespace drenmak {

namespace {

constexpr int kResultShift = 120;  // the results sit a little below the line

// The checked plate: its end on the left, pulled to the right along two rows of three bolts.
// The block between the rows tears along the rows (shear) and across at the inner bolts
// (tension).
Sketch plate() {
  constexpr model::Color kSteel = 0xE8E0D8;
  constexpr model::Color kShear = 0xC00000;
  constexpr model::Color kTension = model::kRed;
  constexpr double kLeft = 44, kRight = 196, kTop = 110, kBottom = 230;
  constexpr double kRow1 = 140, kRow2 = 200;
  constexpr double kBolts[] = {74, 120, 166};
  Sketch s(240, 351);
  s.fill(0, 0, 240, 351, model::kWhite);
  s.fill(kLeft, kTop, kRight, kBottom, kSteel);
  s.box(kLeft, kTop, kRight, kBottom);
  // Shear lines along the rows from the end to the inner bolts, the tension line between them.
  for (double y : {kRow1, kRow2}) s.line(kLeft, y, kBolts[2], y, kShear);
  s.line(kBolts[2], kRow1, kBolts[2], kRow2, kTension);
  for (double x : kBolts)
    for (double y : {kRow1, kRow2}) {
      s.circle(x, y, 7);
      s.line(x - 4, y, x + 4, y);
      s.line(x, y - 4, x, y + 4);
    }
  // The force.
  s.line(kRight, 170, 234, 170);
  s.line(234, 170, 226, 165);
  s.line(234, 170, 226, 175);
  s.text(208, 150, "Pu", 8);
  // e1 and the pitches along the top.
  constexpr double kAlong = 92;
  s.line(kLeft, kAlong, kBolts[2], kAlong);
  for (double x : {kLeft, kBolts[0], kBolts[1], kBolts[2]}) s.line(x, kAlong - 4, x, kAlong + 4);
  s.text(52, 76, "e1", 8);
  s.text(94, 76, "p", 8);
  s.text(140, 76, "p", 8);
  // e2, g, e2 down the end.
  constexpr double kAcross = 30;
  s.line(kAcross, kTop, kAcross, kBottom);
  for (double y : {kTop, kRow1, kRow2, kBottom}) s.line(kAcross - 4, y, kAcross + 4, y);
  s.text(8, 118, "e2", 8);
  s.text(12, 163, "g", 8);
  s.text(8, 208, "e2", 8);
  // Legend.
  s.line(24, 272, 54, 272, kShear);
  s.text(62, 265, "shear line", 8);
  s.line(24, 296, 54, 296, kTension);
  s.text(62, 289, "tension line", 8);
  return s;
}

}  // namespace

// ---- design

model::Props Form65::platePicture() {
  return model::Props{.back = model::kWhite, .picture = kPlatePicture}.at(
      kLayout.width(), kLayout.margin, kPictureWidth, kLayout.top(kInputRows - 1));
}

model::Props Form65::separator() {
  const int y = kLayout.top(kInputRows) + 45;
  return {.x1 = kLayout.margin, .y1 = y, .x2 = kLayout.width() + kPictureWidth, .y2 = y};
}

model::Props Form65::result(int column, int row) {
  model::Props p = kLayout.field(kInputRows + row, "").withBack(model::kGrey);
  p.left += column * kLayout.width();
  p.top += kResultShift;
  return p;
}

model::Props Form65::boldResult() {
  model::Props p = result(1, 2);
  p.bold = true;
  return p;
}

model::Props Form65::resultCaption(int column, int row, const char* text, bool bold) {
  model::Props p = kLayout.caption(kInputRows + row, text);
  p.left += column * kLayout.width();
  p.top += kResultShift;
  p.bold = bold;
  return p;
}

model::Props Form65::resultUnit(int column, int row, const char* text) {
  model::Props p = kLayout.unit(kInputRows + row, text);
  p.left += column * kLayout.width();
  p.top += kResultShift;
  return p;
}

// ---- behaviour

Form65::Form65(Program& program)
    : Form(program, "Form65",
           {.caption = "Block Shear (LRFD)",
            .width = kLayout.width() + kPictureWidth + kLayout.margin,
            .height = kLayout.height(kInputRows + kResultRows) + kResultShift}) {
  registerPicture(kPlatePicture, plate());
  onLoad = [this] { load(); };
  Text4.onChange = [this] { rowsChanged(); };
  Text5.onChange = [this] { holeChanged(); };
  Command1.onClick = [this] { calculate(); };
  calculation({.button = &Command1,
               .results = {&Text14, &Text15, &Text16, &Text17, &Text18, &Text19},
               .positive = {&Text1, &Text12, &Text5, &Text10, &Text6, &Text7, &Text8, &Text13}});
}

// The wizard that asked sets the rows, the tension factor and the resistance factor of its own
// bolt step.
void Form65::load() {
  Program& p = app();
  if (p.form27().visible()) {
    tensionFactorFromForm27();
  } else if (p.form32().visible()) {
    rowsFromForm32();
    Text11.setText("0.9");
  }
}

void Form65::rowsChanged() { Text13.setEnabled(Text4.number() != 1); }

void Form65::holeChanged() {
  const HoleSpacings s = spacingsForHole(Text5.number());
  Text13.setNumber(s.g);
  Text6.setNumber(s.p);
  Text7.setNumber(s.e1);
  Text8.setNumber(s.e2);
}

void Form65::calculate() {
  Program& p = app();
  BlockShearInputs in;
  const double Q = Text11.number();
  in.U = Text9.number();
  in.Fy = Text1.number();
  in.Nb = Text3.number();
  in.Nr = Text4.number();
  in.dh = Text5.number();
  const double Pu = Text2.number();
  in.tp = Text10.number();
  in.p = Text6.number();
  in.e1 = Text7.number();
  in.e2 = Text8.number();
  in.Fu = Text12.number();
  in.g = Text13.number();
  // A block without bolts has no shear line: Nb is refused like every other missing input.
  for (double x : {Q, in.U, in.Fy, in.Nr, in.dh, Pu, in.tp, in.p, in.e1, in.e2, in.Fu, in.g, in.Nb})
    if (x == 0) {
      p.msgBox(kInputErrorText);
      return;
    }
  if (in.Nr != 1 && in.Nr != 2) {
    p.msgBox(kRowsText);
    return;
  }
  if (in.Nr == 2 && in.Nb / 2 != model::intPart(in.Nb / 2)) {
    p.msgBox(kOddCountText);
    return;
  }
  const BlockShearResults r = blockShear(in);
  if (r.Agv <= 0 || r.Anv <= 0 || r.Ant <= 0) {
    p.msgBox(kNoAreaText);
    return;
  }
  const double QRn = Q * r.Rn;
  model::finite(QRn);
  if (QRn < 1000 * Pu) {
    p.msgBox(kWeakText);
    Text19.setForeColor(model::kRed);
  } else {
    Text19.setForeColor(model::kGreen);
  }
  Text14.setRounded(r.Agv, 2);
  Text15.setRounded(r.Anv, 2);
  Text16.setRounded(r.Ant, 2);
  Text19.setRounded(QRn / 1000, 1);
  Text17.setRounded(r.Rn1 / 1000, 1);
  Text18.setRounded(r.Rn2 / 1000, 1);
}

// WUF-W wizard: the web step's tension factor is 0.5, the flange step's 1.
void Form65::tensionFactorFromForm27() {
  Text9.setText(app().form27().flangeBoltStep() ? "1" : "0.5");
}

// BFP wizard: one row of bolts on the web's shear tab, two across a flange.
void Form65::rowsFromForm32() { Text4.setText(app().form32().Text15.number() == 1 ? "1" : "2"); }

}  // namespace drenmak
