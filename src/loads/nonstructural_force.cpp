#include "loads/nonstructural_force.h"

#include "app/nonstructural_menu.h"
#include "loads/nonstructural_calc.h"
#include "loads/seismic_coefficient.h"

namespace drenmak {

model::Props Form41::calButton() {
  return model::Props{.caption = "Cal"}.at(kL.unitLeft(), kL.top(0) - 30, kL.unitWidth,
                                           kL.buttonHeight);
}

model::Props Form41::combo(int row, std::vector<std::string> list) {
  model::Props p = kL.field(row, "");
  p.list = std::move(list);
  return p;
}

model::Props Form41::kindFrame() {
  return model::Props{}.at(kL.margin, kL.top(kKindRow) - 60, kL.width() - 2 * kL.margin,
                           3 * kL.rowStep + 60);
}

model::Props Form41::kind(int place, const char* text) {
  return {.caption = text,
          .left = kL.margin,
          .top = 60 + place * kL.rowStep,
          .width = kL.width() - 4 * kL.margin,
          .height = kL.boxHeight,
          .rightToLeft = true};
}

model::Props Form41::output(int row) { return kL.field(row, "").withBack(model::kGrey); }

Form41::Form41(Program& program)
    : Form(program, "Form41",
           {.caption = "Non Structural Force (2800 4th)",
            .width = kL.width(),
            .height = kL.height(kRows)}) {
  onLoad = [this] { load(); };
  Option1.onClick = [this] {
    Combo2.setListIndex(2);
    Combo3.setListIndex(0);
  };
  Option2.onClick = [this] {
    Combo2.setListIndex(1);
    Combo3.setListIndex(0);
  };
  Text7.onChange = [this] { fillHeight(); };
  Text5.onChange = [this] { fillHeight(); };
  Command1.onClick = [this] { fetchSeismicCoefficient(); };
  Command2.onClick = [this] { calculate(); };
  onUnload = [this] { app().form77().show(); };
}

void Form41::load() {
  for (model::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->setListIndex(0);
  Option3.setValue(true);
}

// The component sits at mid-height of the top storey unless the user types its height.
void Form41::fillHeight() {
  const double H = Text7.number();
  const double h = Text5.number();
  if (H != 0 && h != 0) Text6.setNumber(H - h / 2);
}

// The seismic coefficient dialog serves this one while it is visible behind it; the structure
// and the period do not concern a component.
void Form41::fetchSeismicCoefficient() {
  Form26& f = app().form26();
  f.show();
  f.Frame4.setEnabled(false);
  f.Frame5.setEnabled(false);
}

void Form41::calculate() {
  const ComponentInputs in{.A = Text1.number(),
                           .onePlusS = Text2.number(),
                           .Wp = Text3.number(),
                           .Ip = Combo1.number(),
                           .Rpu = Combo2.number(),
                           .ap = Combo3.number(),
                           .H = Text7.number(),
                           .h = Text5.number(),
                           .Z = Text6.number()};
  if (const char* fault = componentInputFault(in)) {
    app().msgBox(fault);
    return;
  }
  const ComponentForces r = componentForces(in);
  Text12.setRounded(r.Saz, 2);
  Text11.setRounded(r.Cn, 2);
  Text8.setRounded(r.Vpu, 2);
  Text4.setRounded(r.Mu, 2);
  Text9.setRounded(r.Zx, 0);
  Text10.setRounded(r.Sah, 2);
}

}  // namespace drenmak
