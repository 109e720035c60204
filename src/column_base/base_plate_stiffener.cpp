#include "column_base/base_plate_stiffener.h"

#include "app/sketch.h"
#include "column_base/base_plate.h"
#include "column_base/stiffened_base_plate_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;

// Stiffeners of height h and thickness t on the plate, the elastic axis at y above the
// underside, and the bending and shear stresses over the height.
Sketch sketch() {
  Sketch s(400, 150);
  const double base = 130, tp = 12, top = 30;
  s.fill(20, base - tp, 220, base, kSteel);
  for (double x : {60.0, 170.0}) s.fill(x, top, x + 10, base - tp, kSteel);
  s.text(75, 60, "h", 10);
  s.text(56, top - 16, "t", 10);
  const double axis = 95;
  s.line(10, axis, 240, axis, model::kRed);
  s.line(232, axis, 232, base, model::kDarkGrey);
  s.text(236, axis + 10, "y", 10);
  // bending stress: a straight line through the axis
  s.line(280, top, 280, base, model::kBlack);
  s.line(280, top, 320, top, model::kBlack);
  s.line(320, top, 262, base, model::kBlack);
  // shear stress: largest at the axis
  s.line(350, top, 350, base, model::kBlack);
  s.line(350, top, 370, axis, model::kBlack);
  s.line(370, axis, 350, base, model::kBlack);
  return s;
}

}  // namespace

Form42::Form42(Program& program)
    : Form(program, "Form42",
           {.caption = "Stiffener Design  (LRFD)",
            .width = kL.width() + 2 * kL.margin,
            .height = kOutputsTop + kL.height(7) + kL.margin}) {
  registerPicture(kSketch, sketch());
  onLoad = [this] { Combo2.setListIndex(1); };
  Combo2.onClick = [this] { Text3[1].setText(Combo2.listIndex() == 0 ? "4200" : "4900"); };
  Check1.onClick = [this] { Text15.setText(Check1.checked() ? "1.0" : "0.75"); };
  Command1.onClick = [this] { calculate(); };
  const std::vector<model::Control*> results{&Text7, &Text8, &Text9, &Text10, &Text11, &Text13};
  calculation({.button = &Command1,
               .results = results,
               .positive = {&Text1, &Text2, &Text5, &Text6},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Check1, &Combo2},
               // The thickness field carries the stiffener's verdict in its colour.
               .verdicts = {&Text2}});
}

void Form42::calculate() {
  Text2.setBackColor(Text2.design().back);
  const StiffenerInputs in{.B = Text6.number(),
                           .tp = Text5.number(),
                           .N = Text4.number(),
                           .h = Text1.number(),
                           .t = Text2.number()};
  const double Fy = app().form36().Combo1.number();
  if (!stiffenerInputsValid(in) || Fy <= 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  const StiffenerSection s = stiffenerSection(in);
  Text7.setNumber(model::roundHalfEven(s.y, 2));
  Text8.setNumber(model::roundHalfEven(s.I, 2));
  Text9.setNumber(model::roundHalfEven(s.yp, 2));
  Text10.setNumber(model::roundHalfEven(s.Z, 2));

  const double ratio = model::checkedDiv(Text12.number(), stiffenerDesignMoment(in, s, Fy));
  Text11.setNumber(model::roundHalfEven(ratio, 2));
  Text11.setBackColor(ratio > 1 ? model::kRed : model::kLightGreen);

  const double V = Text14.number();
  switch (stiffenerState(in, Fy, V)) {
    case StiffenerState::Shear:
      Text2.setBackColor(model::kMagenta);
      break;
    case StiffenerState::Slender:
      Text2.setBackColor(model::kRed);
      break;
    case StiffenerState::Sound:
      Text2.setBackColor(model::kWindowBackground);
      break;
  }

  const double aw = stiffenerWeld(in, s, V, Text3[1].number(), Text15.number());
  Text13.setNumber(model::roundHalfEven(aw, 0));
  Text13.setBackColor(Text13.number() / 10 > in.t ? model::kYellow : model::kGrey);
}

}  // namespace drenmak
