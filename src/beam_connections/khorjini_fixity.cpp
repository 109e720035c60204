#include "beam_connections/khorjini_fixity.h"

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/khorjini_fixity_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kAngle = model::kBlack;
constexpr model::Color kInk = 0x804000;  // dark blue

// Looking at the column face the beam runs past: the beam continuous in front of the column,
// the top angle sitting on its upper flange and the bottom angle under its lower flange, both
// with a leg against the column face.
Sketch connection() {
  Sketch s(284, 160);
  s.fill(122, 4, 162, 156, 0xC0C0C0);  // column
  s.line(122, 4, 122, 156, kSteel);
  s.line(162, 4, 162, 156, kSteel);
  constexpr double top = 62, bottom = 106;  // beam flanges, outer faces
  s.fill(24, top, 260, bottom, 0xE8E8E8);
  s.fill(24, top, 260, top + 4, kSteel);
  s.fill(24, bottom - 4, 260, bottom, kSteel);
  s.line(24, top, 24, bottom, kSteel);
  s.line(260, top, 260, bottom, kSteel);
  // The angles: Lt or Lb along the beam, bt up the column face.
  constexpr double tLeft = 100, tRight = 184, tTop = 38;
  constexpr double bLeft = 108, bRight = 176, bBottom = 128;
  s.box(tLeft, tTop, tRight, top, kAngle);
  s.fill(tLeft, top - 4, tRight, top, kAngle);
  s.box(bLeft, bottom, bRight, bBottom, kAngle);
  s.fill(bLeft, bottom, bRight, bottom + 4, kAngle);
  s.line(tLeft, 28, tRight, 28, kInk);
  s.line(tLeft, 25, tLeft, 31, kInk);
  s.line(tRight, 25, tRight, 31, kInk);
  s.text((tLeft + tRight) / 2 - 6, 12, "Lt", 8, kInk);
  s.line(tRight + 10, tTop, tRight + 10, top, kInk);
  s.line(tRight + 7, tTop, tRight + 13, tTop, kInk);
  s.line(tRight + 7, top, tRight + 13, top, kInk);
  s.text(tRight + 15, (tTop + top) / 2 - 8, "bt", 8, kInk);
  s.line(bLeft, bBottom + 10, bRight, bBottom + 10, kInk);
  s.line(bLeft, bBottom + 7, bLeft, bBottom + 13, kInk);
  s.line(bRight, bBottom + 7, bRight, bBottom + 13, kInk);
  s.text((bLeft + bRight) / 2 - 6, bBottom + 12, "Lb", 8, kInk);
  // h, the beam depth.
  s.line(12, top, 12, bottom, kInk);
  s.line(9, top, 15, top, kInk);
  s.line(9, bottom, 15, bottom, kInk);
  s.text(0, (top + bottom) / 2 - 8, "h", 8, kInk);
  return s;
}

}  // namespace

model::Props Form57::calculateButton() {
  return model::Props{.caption = "Calculate"}
      .at(kIn.fieldLeft(), kIn.top(4), kIn.fieldWidth, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form57::relation() {
  model::Props p = kIn.note(4, "0.763 (Lt/h)^0.569 (Lb/bt)^0.163");
  p.left = kIn.unitLeft();
  p.width = kIn.width() - kIn.unitLeft() - kMargin;
  p.top += 30;
  p.fontSize = 7;
  p.in = &Frame1;
  return p;
}

model::Props Form57::below(model::Props p) {
  p.top += kResultTop - kOut.margin;
  return p;
}

Form57::Form57(Program& program)
    : Form(program, "Form57",
           {.caption = "Khorjini Connection",
            .width = kIn.width() + 2 * kMargin,
            .height = kResultTop + kIn.rowStep + kMargin}) {
  registerPicture(kConnectionPicture, connection());
  onUnload = [this] { app().form28().show(); };
  Command1.onClick = [this] { calculate(); };
  calculation(
      {.button = &Command1, .results = {&Text5}, .positive = {&Text1, &Text2, &Text3, &Text4}});
}

void Form57::calculate() {
  const KhorjiniInput in{
      .Lt = Text1.number(), .bt = Text2.number(), .Lb = Text3.number(), .h = Text4.number()};
  if (!khorjiniInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  const double ratio = khorjiniFixityRatio(in);
  if (ratio > 1) {
    app().msgBox(kBeyondRelationText);
    return;
  }
  Text5.setRounded(ratio, 2);
}

}  // namespace drenmak
