#include "column_base/stiffened_base_plate.h"

#include "app/sketch.h"
#include "column_base/base_plate.h"
#include "column_base/base_plate_stiffener.h"
#include "column_base/stiffened_base_plate_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kPlateColour = 0xC0C0C0;

// The plate of an H column in plan with its stiffeners along the flange tips: the inner panel 1
// (a between the flanges, b from the web to the tip), the panel 2 (c by d1) beyond a flange, the
// panel (f by d2) beside the tips and the corner 3 (c by f) with its triangle and centroid e.
Sketch plan() {
  Sketch s(250, 250);
  const double L = 20, R = 230, T = 30, Bm = 230;
  const double fl = 80, fr = 170, ft = 80, fb = 180, cy = (ft + fb) / 2;
  s.fill(L, T, R, Bm, kPlateColour);
  s.box(L, T, R, Bm);
  s.fill(fl - 4, ft, fl + 4, fb, kSteel);  // flanges
  s.fill(fr - 4, ft, fr + 4, fb, kSteel);
  s.fill(fl, cy - 3, fr, cy + 3, kSteel);  // web
  for (double x : {fl, fr}) {              // stiffeners at the flange tips
    s.fill(x - 2, T, x + 2, ft, kSteel);
    s.fill(x - 2, fb, x + 2, Bm, kSteel);
  }
  s.text((fl + fr) / 2 - 4, cy - 30, "1", 10);
  s.text((fl + fr) / 2 - 4, cy + 6, "a", 9);
  s.text(fr - 20, ft + 14, "b", 9);
  s.text(L + 20, cy - 8, "2", 10);
  s.text(L + 20, cy + 14, "c", 9);
  s.text(L + 4, ft + 8, "d1", 8);
  s.text((fl + fr) / 2 - 4, T + 14, "f", 9);
  s.text((fl + fr) / 2 - 8, T + 30, "d2", 8);
  s.text(L + 26, T + 14, "3", 10);
  // The corner triangle at the lower left, its diagonal and the centroid's distance e.
  s.line(L, fb, fl, Bm, model::kDarkGrey);
  s.line(L + 20, Bm - 16, L + 28, Bm - 26, model::kBlack);
  s.text(L + 8, Bm - 30, "e", 9);
  return s;
}

}  // namespace

Form38::Form38(Program& program)
    : Form(program, "Form38",
           {.caption = "With Stiffeners (LRFD)",
            .width = kPlanLeft + kPlanWidth + kL.margin,
            .height = kOutputsTop + kL.height(4) + kL.margin}) {
  registerPicture(kPlan, plan());
  Command1.onClick = [this] {
    calplate();
    Command2.setEnabled(true);
  };
  Command2.onClick = [this] { toStiffenerDesign(); };
  // "Stiff Design" hands on the thickness found, so it waits for a calculation of these inputs.
  calculation({.button = &Command1,
               .results = {&Text4, &Text5, &Text6, &Text7},
               .states = {&Command2},
               .positive = {&Text1, &Text2, &Text3, &Text8, &Text9, &Text12, &Text11}});
}

void Form38::calplate() {
  Form36& base = app().form36();
  const PanelInputs in{.a = Text1.number(),
                       .b = Text2.number(),
                       .c = Text3.number(),
                       .f = Text8.number(),
                       .d1 = Text9.number(),
                       .d2 = Text12.number(),
                       .q = Text10.number(),
                       .Fy = Text11.number(),
                       .boxPlate = Check1.value() != 0,
                       .moment = base.Text49.number() != 0,
                       .axisX = base.Option3.value(),
                       .uplift = !base.Option5.value()};
  if (!panelInputsValid(in)) throw model::HandlerStop(kInputErrorText);
  const PanelMoments r = panelMoments(in);
  Text4.setNumber(model::roundHalfEven(r.M1, 0));
  Text5.setNumber(model::roundHalfEven(r.M2, 0));
  Text6.setNumber(model::roundHalfEven(r.M3, 0));
  Text7.setNumber(model::roundHalfEven(r.t, 2));
}

// The strip across the moment axis: along D with its moment Mm and cantilever m for the Y axis,
// else along B with Mn and n. The stiffener check follows this dialog's thickness and the base
// plate's strip while it stays open, reads the base plate's Fy when it calculates, and closes
// with either dialog.
void Form38::toStiffenerDesign() {
  Form36& base = app().form36();
  Form42& f = app().form42();
  f.show();
  app().handOver(*this, f,
                 {handedNumber(f.Text5, [this] { return Text7.number(); }),
                  {&f.Text4, [this] { return std::string(Check1.value() != 0 ? "4" : "2"); }}},
                 model::Application::AtClose::Close);
  const auto alongD = [&base] { return base.Option4.value(); };
  const auto W = [&base, alongD] { return (alongD() ? base.Text11 : base.Text10).number(); };
  app().handOver(base, f,
                 {handedNumber(f.Text6, W),
                  handedNumber(f.Text12,
                               [&base, alongD, W] {
                                 const double Mw = (alongD() ? base.Text51 : base.Text52).number();
                                 return model::roundHalfEven(Mw * W(), 2);
                               }),
                  handedNumber(f.Text14,
                               [&base, alongD, W] {
                                 const double k = (alongD() ? base.Text5 : base.Text6).number();
                                 return model::roundHalfEven(k * W() * base.Text24.number(), 2);
                               }),
                  {nullptr, [&base] { return base.Combo1.text(); }}},
                 model::Application::AtClose::Close);
}

}  // namespace drenmak
