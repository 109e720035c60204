#include "loads/tank_forces.h"

#include "app/nonstructural_menu.h"
#include "app/sketch.h"
#include "loads/floor_acceleration.h"
#include "loads/seismic_coefficient.h"
#include "loads/tank_calc.h"
#include "loads/tank_pictures.h"

namespace drenmak {

model::Props Form51::shape(int row, const char* caption, bool chosen) {
  return model::Props{.caption = caption, .value = chosen ? 1 : 0, .rightToLeft = true}
      .at(kIn.fieldLeft(), kIn.top(row) + 30, kIn.noteLeft() - kIn.fieldLeft(), kIn.boxHeight)
      .inside(Frame1);
}

model::Props Form51::inCaption(int row, const char* caption) {
  return kIn.caption(row, caption).inside(Frame1);
}

model::Props Form51::accelerationsFrame() {
  return model::Props{.caption = "Sa & R"}
      .at(kMargin, kIn.top(kSaRow) - 60, kSa.width(), kSaHeight)
      .inside(Frame1)
      .disabled();
}

model::Props Form51::saCaption(int row, const char* caption) {
  return kSa.caption(row, caption).inside(Frame3);
}

model::Props Form51::fetchButton(int row) {
  return model::Props{.caption = "Cal"}
      .at(kSa.unitLeft(), kSa.top(row) - 30, kSa.unitWidth, kSa.buttonHeight)
      .inside(Frame3);
}

model::Props Form51::material() {
  return model::Props{.list = {"بتني", "فولادي"}, .style = 2}
      .at(kSa.unitLeft(), kSa.top(3), kSa.unitWidth + kSa.noteWidth / 2, kSa.fieldHeight)
      .inside(Frame3);
}

model::Props Form51::helpButton() {
  return model::Props{.caption = "?"}
      .at(kSa.unitLeft(), kSa.top(4) - 30, kSa.buttonHeight, kSa.buttonHeight)
      .inside(Frame3);
}

model::Props Form51::output(int column, int row) {
  return model::Props{.back = model::kGrey}
      .at(column * kOutColumn + 780, kOutTop + row * kOutRowStep, 900, 315)
      .inside(Frame2);
}

model::Props Form51::outCaption(int column, int row, const char* caption) {
  return model::Props{.caption = caption, .alignment = 1}
      .at(column * kOutColumn + 60, kOutTop + row * kOutRowStep + 45, 660, 255)
      .inside(Frame2);
}

model::Props Form51::outUnit(int column, int row, const char* unit) {
  return model::Props{.caption = unit}
      .at(column * kOutColumn + 1740, kOutTop + row * kOutRowStep + 45, 420, 255)
      .inside(Frame2);
}

model::Props Form51::forcesFrame() {
  return model::Props{.caption = "Forces"}
      .at(60, kOutTop + kForcesRow * kOutRowStep, kOutputsWidth - 120, 2 * kOutRowStep + 360)
      .inside(Frame2);
}

// The forces frame holds its two rows as the outputs frame holds its own.
model::Props Form51::force(int column, int row) {
  return output(column, row)
      .at(column * kOutColumn + 720, kOutTop - 60 + row * kOutRowStep, 900, 315)
      .inside(Frame4);
}

model::Props Form51::forceCaption(int column, int row, const char* caption) {
  return outCaption(column, row, caption)
      .at(column * kOutColumn, kOutTop - 15 + row * kOutRowStep, 660, 255)
      .inside(Frame4);
}

model::Props Form51::forceUnit(int column, int row) {
  return outUnit(column, row, "ton")
      .at(column * kOutColumn + 1680, kOutTop - 15 + row * kOutRowStep, 420, 255)
      .inside(Frame4);
}

Form51::Form51(Program& program)
    : Form(program, "Form51", {.caption = "Tank's Force", .width = kWidth, .height = kHeight}) {
  registerPicture(kModel, tankModelPicture(Picture1.design().width, Picture1.design().height));
  registerPicture(kFactors, tankFactorsPicture(Picture2.design().width, Picture2.design().height));
  onLoad = [this] { load(); };
  Combo1.onClick = [this] { Text17.setText(Combo1.listIndex() == 0 ? "1" : "2"); };
  Option1.onClick = [this] { shapeChosen(true); };
  Option2.onClick = [this] { shapeChosen(false); };
  Command1.onClick = [this] { calculateTank(); };
  Command2.onClick = [this] { fetchAcceleration(0); };
  Command3.onClick = [this] { fetchAcceleration(1); };
  Command4.onClick = [this] { fetchAcceleration(2); };
  Check1.onClick = [this] { floorSpectrumClicked(); };
  Command5.onClick = [this] { calculateForces(); };
  Command6.onClick = [this] { Picture2.setVisible(!Picture2.visible()); };
  Picture2.onClick = [this] { Picture2.setVisible(false); };
  onUnload = [this] { app().form77().show(); };
  // The tank: the sizes of the other shape are checked by the calculation itself.
  calculation({.button = &Command1,
               .results = {&Text5, &Text6, &Text7, &Text8, &Text9, &Text11, &Text12, &Text13,
                           &Text14, &Text15, &Text16},
               .states = {&Frame3},
               .positive = {&Text3, &Text4},
               .inputs = {&Option1, &Option2, &Text1, &Text2, &Text10, &Text3, &Text4}});
  // The forces: a missing acceleration is refused rather than shown as a force of 0, and so are
  // the weights of a tank not calculated.
  calculation(
      {.button = &Command5,
       .results = {&Text23, &Text24, &Text25, &Text26},
       .positive = {&Text18, &Text19, &Text20, &Text22, &Text17, &Text7, &Text8, &Text9, &Text11},
       .inputs = {&Option1, &Option2, &Text18, &Text19, &Text20, &Text17, &Text22, &Text27, &Text7,
                  &Text8, &Text9, &Text11}});
}

void Form51::load() { Combo1.setListIndex(0); }

// The fields of the other shape are ignored by the calculation.
void Form51::shapeChosen(bool rectangular) {
  Text10.setEnabled(!rectangular);
  Text1.setEnabled(rectangular);
  Text2.setEnabled(rectangular);
  Text27.setEnabled(rectangular);
}

void Form51::calculateTank() {
  const TankInputs in{.shape = Option1.value() ? TankShape::Rectangular : TankShape::Cylindrical,
                      .L = Text1.number(),
                      .B = Text2.number(),
                      .D = Text10.number(),
                      .HL = Text3.number(),
                      .ML = Text4.number()};
  if (const char* fault = tankInputFault(in)) {
    app().msgBox(fault);
    return;
  }
  const TankMasses m = tankMasses(in);
  Frame3.setEnabled(true);
  // The accelerations and forces of the last tank do not belong to this one.
  for (model::TextBox* t : {&Text18, &Text19, &Text20, &Text23, &Text24, &Text25, &Text26})
    t->setText("");
  Text5.setRounded(m.x.Tc, 2);
  Text6.setRounded(m.y.Tc, 2);
  Text7.setRounded(m.x.Wi / 1000, 2);
  Text8.setRounded(m.x.Wc / 1000, 2);
  Text9.setRounded(m.y.Wi / 1000, 2);
  Text11.setRounded(m.y.Wc / 1000, 2);
  Text12.setRounded(m.Wt / 1000, 2);
  Text13.setRounded(m.x.hi, 2);
  Text14.setRounded(m.y.hi, 2);
  Text15.setRounded(m.x.hc, 2);
  Text16.setRounded(m.y.hc, 2);
}

// The weights are read as shown.
void Form51::calculateForces() {
  const TankForceInputs in{.Sai = Text18.number(),
                           .Scx = Text19.number(),
                           .Scy = Text20.number(),
                           .Wix = Text7.number(),
                           .Wiy = Text9.number(),
                           .Wcx = Text8.number(),
                           .Wcy = Text11.number(),
                           .Ri = Text22.number(),
                           .Rc = Text17.number(),
                           .b = Text27.number()};
  if (const char* fault = tankForceFault(in)) {
    app().msgBox(fault);
    return;
  }
  const TankForces f = tankForces(in);
  Text23.setRounded(f.Pix, 2);
  Text24.setRounded(f.Piy, 2);
  Text25.setRounded(f.Pcx, 2);
  Text26.setRounded(f.Pcy, 2);
  if (Option1.value())
    app().msgBox("alfa =" + model::messageNumber(model::roundHalfEven(f.alfa, 2)));
}

// The seismic coefficient dialog serves this one beside it; it reads the code when it closes.
// Sa(i) is taken at 0.3 s without the period frame; a sloshing period follows this tank while
// the dialog stays open, so that closing it hands back no acceleration of the tank before.
void Form51::fetchAcceleration(int code) {
  Text21.setText(std::to_string(code));
  Form26& f = app().form26();
  if (code == 0) {
    f.serve(*this, {{&f.Text5, [] { return model::str(0.3); }}});
  } else {
    model::TextBox& period = code == 1 ? Text5 : Text6;
    f.serve(*this, {{&f.Text5, [&period] { return period.text(); }}});
  }
  f.Combo2.setEnabled(false);
  f.Picture1.setEnabled(false);
  if (code == 0) f.Frame5.setEnabled(false);
  f.Command5.setEnabled(false);
}

// While the floor spectrum is used, the accelerations come from the floor acceleration dialog,
// which follows the sloshing periods of this tank and closes with it.
void Form51::floorSpectrumClicked() {
  const bool floor = Check1.checked();
  for (model::CommandButton* b : {&Command2, &Command3, &Command4}) b->setEnabled(!floor);
  if (!floor) return;
  Form52& f = app().form52();
  f.show();
  app().handOver(*this, f, {copied(f.Text3, Text5), copied(f.Text4, Text6)},
                 model::Application::AtClose::Close);
}

}  // namespace drenmak
