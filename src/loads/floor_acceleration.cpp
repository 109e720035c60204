#include "loads/floor_acceleration.h"

#include "app/sketch.h"
#include "loads/floor_acceleration_calc.h"
#include "loads/seismic_coefficient.h"
#include "loads/tank_forces.h"
#include "loads/tank_pictures.h"

namespace drenmak {

model::Props Form52::caption(int r, const char* text) { return kL.caption(row(r), text); }
model::Props Form52::field(int r, const char* text) { return kL.field(row(r), text); }
model::Props Form52::unit(int r, const char* text) { return kL.unit(row(r), text); }
model::Props Form52::note(int r, const char* text) { return kL.note(row(r), text, true); }
model::Props Form52::site(int r) { return field(r, "").withBack(model::kWhite); }
model::Props Form52::output(int r) { return field(r, "").withBack(model::kGrey); }

model::Props Form52::factor(int r, std::vector<std::string> list) {
  model::Props p = field(r, "1.0");
  p.list = std::move(list);
  return p;
}

model::Props Form52::calButton() {
  return model::Props{.caption = "Cal"}.at(kL.unitLeft(), kL.top(row(0)) - 30, kL.unitWidth,
                                           kL.buttonHeight);
}

model::Props Form52::calBox() {
  return model::Props{.caption = "CAL"}.at(kL.fieldLeft(), kL.top(row(10)) + 30, kL.fieldWidth,
                                           kL.boxHeight);
}

Form52::Form52(Program& program)
    : Form(program, "Form52", {.caption = "Saz Calculation", .width = kWidth, .height = kHeight}) {
  registerPicture(kFormula, floorFormulaPicture(Picture1.design().width, Picture1.design().height));
  registerPicture(kBuilding,
                  floorBuildingPicture(Picture2.design().width, Picture2.design().height));
  onLoad = [this] { load(); };
  Combo3.onClick = [this] { apChosen(); };
  // A typed ap counts as a chosen one: otherwise it would never reach apx and apy.
  Combo3.onChange = [this] { apChosen(); };
  Check1.onClick = [this] { amplificationClicked(); };
  // New periods make the computed amplification stale: the list value comes back.
  for (model::TextBox* t : {&Text3, &Text4, &Text8, &Text9})
    t->onChange = [this] { Check1.setValue(0); };
  Command1.onClick = [this] { fetchSite(); };
  Command2.onClick = [this] { calculate(); };
  Command3.onClick = [this] { handBack(); };
  // "CAL" and the periods recalculate themselves; the roof height, A and 1 + S are needed. The
  // ap list reaches the calculation only through apx and apy.
  calculation({.button = &Command2,
               .results = {&Text10, &Text5, &Text13},
               .positive = {&Text7, &Text1, &Text2},
               .inputs = {&Text1, &Text2, &Text7, &Text6, &Combo1, &Text11, &Text12}});
}

void Form52::load() {
  Combo1.setListIndex(0);
  Combo3.setListIndex(0);
}

// While "CAL" is checked apx and apy are the computed ones; the list waits until it is cleared.
void Form52::apChosen() {
  if (Check1.checked()) return;
  Text11.setText(Combo3.text());
  Text12.setText(Combo3.text());
}

// Clearing the box from here runs this handler again, in its cleared state.
void Form52::amplificationClicked() {
  if (Check1.checked()) {
    const double Tcx = Text3.number(), Tcy = Text4.number();
    const double Tx = Text8.number(), Ty = Text9.number();
    if (Tcx == 0 || Tcy == 0 || Tx == 0 || Ty == 0) {
      app().msgBox("Please Input Tcx ,Tcy, Tx, Ty");
      Check1.setValue(0);
      return;
    }
    Text11.setRounded(periodAmplification(Tcx, Tx), 2);
    Text11.setEnabled(true);
    Text12.setRounded(periodAmplification(Tcy, Ty), 2);
    Text12.setEnabled(true);
  } else {
    Text11.setEnabled(false);
    Text12.setEnabled(false);
    Text11.setText(Combo3.text());
    Text12.setText(Combo3.text());
  }
  calculate();
}

void Form52::calculate() {
  const FloorInputs in{.A = Text1.number(),
                       .onePlusS = Text2.number(),
                       .Ip = Combo1.number(),
                       .apx = Text11.number(),
                       .apy = Text12.number(),
                       .Z = Text6.number(),
                       .H = Text7.number()};
  if (const char* fault = floorInputFault(in)) {
    for (model::TextBox* t : {&Text10, &Text5, &Text13}) t->setText("");
    app().msgBox(fault);
    return;
  }
  const FloorAccelerations a = floorAccelerations(in);
  Text10.setRounded(a.Sczx, 2);
  Text5.setRounded(a.Sczy, 2);
  Text13.setRounded(a.Siz, 2);
}

// The seismic coefficient dialog serves this one beside it; only A and the site matter here.
void Form52::fetchSite() {
  Form26& f = app().form26();
  f.serve(*this);
  f.Frame4.setEnabled(false);
  f.Frame5.setEnabled(false);
}

// The accelerations go back as they stand, an empty one too, and only for the sloshing periods
// the tank calculator handed.
void Form52::handBack() {
  Form51& f = app().form51();
  app().handBack(*this, f,
                 {copied(f.Text18, Text13), copied(f.Text19, Text10), copied(f.Text20, Text5)});
  hide();
}

}  // namespace drenmak
