#include "shared/connection_forces.h"

#include <cmath>
#include <optional>

#include "app/sketch.h"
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

constexpr model::Color kSteel = 0x808080, kInk = 0x804000;

void arrowTo(Sketch& s, double x1, double y1, double x2, double y2, model::Color c) {
  s.arrow(x1, y1, x2, y2, 6, 0.45, c);
}

// One case at the chevron: the beam, the tension brace down to the left and the compression
// brace down to the right, each of two channels; the brace forces along them, their components
// where they end, and the resultants the beam takes at the joint, drawn as they act. The sheet's
// signs take H positive to the right and V positive downwards, so its horizontal forces come
// out negative: towards the left.
void chevronCase(Sketch& s, double y0, const char* title, const char* compression,
                 const char* vertical, const char* horizontal) {
  constexpr double kJointX = 96, kFoot = 92, kRun = 70;
  const double beam = y0 + 52, joint = beam + 8, foot = joint + kFoot;
  s.text(6, y0 + 2, title, 8);
  s.fill(4, beam, 188, beam + 8, kSteel);
  for (double side : {-1.0, 1.0}) {
    const double x = kJointX + side * kRun;
    s.line(kJointX - 3, joint, x - 3, foot, kSteel);
    s.line(kJointX + 3, joint, x + 3, foot, kSteel);
    s.circle(x, foot + 3, 3, kSteel);
  }
  // Forces along the braces: the tension one pulls on the joint, the compression one pushes.
  const double ux = kRun / std::hypot(kRun, kFoot), uy = kFoot / std::hypot(kRun, kFoot);
  const double ox = uy * 12, oy = ux * 12;  // beside the brace, below it
  arrowTo(s, kJointX - 30 * ux - ox, joint + 30 * uy + oy, kJointX - 62 * ux - ox,
          joint + 62 * uy + oy, model::kRed);
  arrowTo(s, kJointX + 62 * ux + ox, joint + 62 * uy + oy, kJointX + 30 * ux + ox,
          joint + 30 * uy + oy, model::kRed);
  // Their names outside the arrows.
  s.text(kJointX - 70, joint + 34, "Pt", 8, model::kRed);
  s.text(kJointX + 52, joint + 34, compression, 8, model::kRed);
  s.text(4, foot + 8, "Vbt, Hbt", 7, kInk);
  s.text(kJointX + kRun - 40, foot + 8, "Vbc, Hbc", 7, kInk);
  // What the beam takes: down, and along to the left.
  arrowTo(s, kJointX, y0 + 18, kJointX, beam - 1, kInk);
  s.text(kJointX + 5, y0 + 18, vertical, 8, kInk);
  arrowTo(s, kJointX - 6, beam - 6, kJointX - 46, beam - 6, kInk);
  s.text(8, beam - 20, horizontal, 8, kInk);
}

// The sign convention of the sheet's numbers.
void signs(Sketch& s) {
  constexpr double x = 150, y = 6;
  arrowTo(s, x, y + 4, x + 24, y + 4, kInk);
  s.text(x + 26, y - 2, "+H", 7, kInk);
  arrowTo(s, x + 4, y + 10, x + 4, y + 30, kInk);
  s.text(x + 8, y + 18, "+V", 7, kInk);
}

// The two cases the sheet's frames hold on the chevron road.
Sketch chevronForces() {
  Sketch s(192, 384);
  chevronCase(s, 4, "Case I - Buckling", "Pc", "Vtb", "Htc max");
  signs(s);
  s.line(0, 192, 192, 192, 0xC0C0C0);
  chevronCase(s, 196, "Case II - Post Buckling", "0.3 Pc", "Vtb max", "Htc");
  return s;
}

}  // namespace

model::Props Form31::diagram() {
  registerPicture(kDiagram, chevronForces());
  return model::Props{.back = model::kWhite, .picture = kDiagram}
      .at(60, 60, 2880, 5760)
      .inside(Picture1);
}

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
           {.caption = "Beam Connection Forces", .width = kWidth, .height = 6120}) {
  // The brace calculator that asked sets it up; another one's sheet is taken over.
  sharedByCallers();
  onLoad = [this] {
    Label3.setCaption(app().callerOf(*this) == &app().form6() ? "Hct min=" : "Hct max=");
    enableBolts();
  };
  Command1.onClick = [this] { checkBeam(); };
  Command2.onClick = [this] { handBolts(2); };
  Command3.onClick = [this] { handBolts(3); };
  Text7.onChange = [this] { enableBolts(); };
  for (model::TextBox* t : {&Text6, &Text9, &Text8, &Text5})
    t->onChange = [this] {
      enableBolts();
      if (boltCase_ != 0) takeBoltForces();
    };
  onUnload = [this] { boltCase_ = 0; };
}

// A case whose forces, or the beam they were worked out for, are empty has nothing to hand the
// bolt checks.
void Form31::enableBolts() {
  const auto given = [](model::TextBox& t) {
    return t.text().find_first_not_of(" \t") != std::string::npos;
  };
  Command2.setEnabled(given(Text6) && given(Text9) && given(Text7));
  Command3.setEnabled(given(Text8) && given(Text5) && given(Text7));
}

void Form31::showSketch(bool shown) {
  Picture1.setVisible(shown);
  Picture2.setVisible(shown);
  Frame1.setLeft(shown ? kOutputsLeft : kOutputsLeft - kPanelWidth);
  setGeometry(left(), top(), shown ? kWidth : kWidth - kPanelWidth, height());
}

// The code tells the chevron calculator's own bolt block that this case is served, handed back
// to the calculator that filled the sheet; a sheet it no longer fills writes nothing there.
void Form31::handBolts(int boltCase) {
  Program& p = app();
  Form9& chevron = p.form9();
  p.tie(chevron, *this, model::Application::AtClose::EmptyResults);
  p.handBack(*this, chevron, {fixed(chevron.Text29, std::to_string(boltCase))});
  p.form18().show();
  p.form18().Option2.setEnabled(false);
  boltCase_ = boltCase;
  takeBoltForces();
}

void Form31::takeBoltForces() {
  const bool first = boltCase_ == 2;
  Text11.setText((first ? Text6 : Text8).text());
  Text10.setText((first ? Text9 : Text5).text());
  Check1.setValue(app().form9().Check2.checked() ? 1 : 0);
}

connection_forces::BeamForces Form31::beamForces(const std::string& d) {
  return connection_forces::beamForces({.V1 = Text6.number(),
                                        .H1 = Text9.number(),
                                        .V2 = Text8.number(),
                                        .H2 = Text5.number(),
                                        .d = model::val(d),
                                        .Lb = Text7.number()});
}

// The beam check follows the sheet, the depth of the beam the brace calculator handed with it
// too, while both stay open, and keeps no results once the sheet closes.
void Form31::checkBeam() {
  Program& p = app();
  // On the chevron road a zero Lb has no couple: stop before anything reaches the beam check,
  // rather than hand it half the forces. The road is the brace calculator's that filled the
  // sheet.
  const bool chevron = p.callerOf(*this) == &p.form9();
  if (chevron) beamForces(Text13.text());
  Form34& beam = p.form34();
  beam.show();
  beam.setUpRoad();
  const bool corner = p.callerOf(*this) == &p.form6();
  p.handOver(*this, beam, toForm34(corner, chevron), model::Application::AtClose::EmptyResults);
  if (chevron) showChevronRows(p.form9().Check2.checked());
}

std::vector<model::Application::Handed> Form31::toForm34(bool corner, bool chevron) {
  Form34& beam = app().form34();
  std::vector<model::Application::Handed> v{copied(beam.Text3[0], Text7)};
  if (!chevron) v.push_back(copied(beam.Text6, Text6));
  if (corner || chevron) v.push_back(copied(beam.Text8, Text13));
  if (corner) v.push_back(copied(beam.Text12, Text9));
  if (!chevron) return v;
  const auto rounded = [this](double connection_forces::BeamForces::*x) {
    return [this, x] { return model::str(model::roundHalfEven(beamForces(Text13.text()).*x, 2)); };
  };
  v.push_back(copied(beam.Text16, Text12));
  v.push_back({&beam.Text6, rounded(&connection_forces::BeamForces::Vd)});
  v.push_back({&beam.Text17, rounded(&connection_forces::BeamForces::Vx)});
  v.push_back({&beam.Text18, rounded(&connection_forces::BeamForces::Vd)});
  v.push_back(copied(beam.Text19, Text6));
  return v;
}

void Form31::showChevronRows(bool ultimate) {
  Form34& beam = app().form34();
  beam.Label11[4].setVisible(true);
  beam.Label11[7].setVisible(true);
  beam.Label8[5].setVisible(true);
  beam.Label7[6].setVisible(true);
  beam.Label7[7].setVisible(true);
  beam.Check1.setVisible(true);
  beam.Text13.setVisible(true);
  beam.Text14.setVisible(true);
  // Allowable mode works with the elastic modulus.
  beam.Label7[6].setCaption(ultimate ? "Z=" : "S=");
  beam.Label11[4].setCaption(ultimate ? "اساس مقطع پلاستيک" : "اساس مقطع");
}

}  // namespace drenmak
