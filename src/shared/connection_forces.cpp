#include "shared/connection_forces.h"

#include <optional>

#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "shared/bolt_check_chooser.h"

namespace drenmak {

namespace {

// Columns inside a frame: the caption right-aligned against the field, the field, its unit.
constexpr int kCaptionLeft = 120, kCaptionWidth = 1200;
constexpr int kFieldLeft = 1380, kFieldWidth = 1095, kFieldHeight = 315;
constexpr int kUnitLeft = 2535, kUnitWidth = 600;
constexpr int kLabelDrop = 45, kLabelHeight = 255;

}  // namespace

model::Props Form31::heading(int top, const char* text, model::Control& in) {
  return model::Props{.caption = text, .rightToLeft = true}
      .at(120, top, 4320, kLabelHeight)
      .inside(in);
}

model::Props Form31::captionAt(int top, const char* text, model::Control& in, bool shown) {
  return model::Props{.caption = text, .visible = shown, .alignment = 1}
      .at(kCaptionLeft, top + kLabelDrop, kCaptionWidth, kLabelHeight)
      .inside(in);
}

model::Props Form31::fieldAt(int top, model::Color back, model::Control& in, bool shown) {
  return model::Props{.visible = shown, .back = back}
      .at(kFieldLeft, top, kFieldWidth, kFieldHeight)
      .inside(in);
}

model::Props Form31::unitAt(int top, const char* text, model::Control& in, bool shown) {
  return model::Props{.caption = text, .visible = shown}
      .at(kUnitLeft, top + kLabelDrop, kUnitWidth, kLabelHeight)
      .inside(in);
}

model::Props Form31::boltsButton(model::Control& in) {
  return model::Props{.caption = "Bolts", .visible = false}.at(3240, 270, 900, 375).inside(in);
}

Form31::Form31(Program& program)
    : Form(program, "Form31",
           {.caption = "Beam Connection Forces", .width = 7920, .height = 6120}) {
  // Testing the corner gusset loads it hidden when it is not loaded.
  onLoad = [this] { Label3.setCaption(app().form6().visible() ? "Hct min=" : "Hct max="); };
  Command1.onClick = [this] { checkBeam(); };
  Command2.onClick = [this] { handBolts("2", Text6, Text9); };
  Command3.onClick = [this] { handBolts("3", Text8, Text5); };
}

void Form31::handBolts(const char* code, model::TextBox& vertical, model::TextBox& horizontal) {
  Program& p = app();
  toForm9Code(code);
  p.form18().show();
  p.form18().Option2.setEnabled(false);
  Text11.setText(vertical.text());
  Text10.setText(horizontal.text());
}

void Form31::checkBeam() {
  Program& p = app();
  // On the chevron road a zero Lb has no couple: stop before anything reaches the beam check,
  // rather than hand it half the forces. Form34's own load tests the chevron calculator too,
  // so testing it first changes nothing the user sees.
  const bool chevron = p.form9().visible();
  connection_forces::BeamForces forces;
  if (chevron) {
    forces = connection_forces::beamForces({.V1 = Text6.number(),
                                            .H1 = Text9.number(),
                                            .V2 = Text8.number(),
                                            .H2 = Text5.number(),
                                            .d = model::val(form9Depth().value_or("")),
                                            .Lb = Text7.number()});
  }
  p.form34().show();
  p.form34().setUpRoad();
  toForm34(Text7.text(), Text6.text());
  if (p.form6().visible()) toForm34Corner(form6Depth(), Text9.text());
  if (!chevron) return;
  toForm34Chevron(form9Depth(), forces, Text12.text(), Text6.text(), form9Ultimate());
}

std::optional<std::string> Form31::form6Depth() { return app().form6().Text25.text(); }

std::optional<std::string> Form31::form9Depth() { return app().form9().Text21.text(); }
bool Form31::form9Ultimate() { return app().form9().Check2.checked(); }
void Form31::toForm9Code(const char* code) { app().form9().Text29.setText(code); }

void Form31::toForm34(const std::string& lb, const std::string& vtf) {
  Form34& beam = app().form34();
  beam.Text3[0].setText(lb);
  beam.Text6.setText(vtf);
}

void Form31::toForm34Corner(const std::optional<std::string>& d, const std::string& horizontal) {
  Form34& beam = app().form34();
  if (d) beam.Text8.setText(*d);
  beam.Text12.setText(horizontal);
}

void Form31::toForm34Chevron(const std::optional<std::string>& d,
                             const connection_forces::BeamForces& forces, const std::string& span,
                             const std::string& vtf, bool ultimate) {
  Form34& beam = app().form34();
  if (d) beam.Text8.setText(*d);
  beam.Label11[4].setVisible(true);
  beam.Label11[7].setVisible(true);
  beam.Label8[5].setVisible(true);
  beam.Label7[6].setVisible(true);
  beam.Label7[7].setVisible(true);
  beam.Check1.setVisible(true);
  beam.Text13.setVisible(true);
  beam.Text14.setVisible(true);
  beam.Text16.setText(span);
  beam.Text6.setRounded(forces.Vd, 2);
  beam.Text17.setRounded(forces.Vx, 2);
  beam.Text18.setRounded(forces.Vd, 2);
  beam.Text19.setText(vtf);
  // Allowable mode works with the elastic modulus.
  beam.Label7[6].setCaption(ultimate ? "Z=" : "S=");
  beam.Label11[4].setCaption(ultimate ? "اساس مقطع پلاستيک" : "اساس مقطع");
}

}  // namespace drenmak
