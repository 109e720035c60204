#include "bolts/bolted_shear_tab.h"

#include "app/sketch.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "bolts/bolted_shear_tab_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0xC0C0C0;
constexpr model::Color kPlate = 0xE0E0E0;
constexpr model::Color kInk = 0x804000;  // dark blue

// The tab welded to the column, one line of bolts L from the column face, the pitch S between
// bolts and the edge distance g above the top bolt.
Sketch tab() {
  Sketch s(180, 200);
  s.fill(10, 0, 40, 200, kSteel);  // column
  s.fill(40, 30, 110, 170, kPlate);
  s.box(40, 30, 110, 170);
  for (double y : {55.0, 85.0, 115.0, 145.0}) s.circle(80, y, 6);
  s.line(40, 20, 80, 20, kInk);
  s.text(52, 6, "L", 8, kInk);
  s.line(125, 30, 125, 55, kInk);
  s.text(130, 36, "g", 8, kInk);
  s.line(125, 55, 125, 85, kInk);
  s.text(130, 64, "S", 8, kInk);
  s.line(80, 176, 80, 196, kInk);  // the shear
  s.line(76, 190, 80, 196, kInk);
  s.line(84, 190, 80, 196, kInk);
  s.text(88, 180, "Vu", 8, kInk);
  return s;
}

}  // namespace

model::Props Form49::pair(int row, int place, const char* text) {
  const int width = (kRows.fieldWidth - kRows.gap) / 2;
  return model::Props{.text = text}.at(kRows.fieldLeft() + place * (width + kRows.gap),
                                       kRows.top(row), width, kRows.fieldHeight);
}

model::Props Form49::picture() {
  return model::Props{.back = model::kWhite, .picture = kTabPicture}.at(
      kRows.width(), kRows.top(0), kPictureWidth, kRows.top(kRowCount) - kRows.top(0) - 90);
}

Form49::Form49(Program& program)
    : Form(program, "Form49",
           {.caption = "Bolt Design (LRFD) - Plate Control (Shear tab)",
            .width = kRows.width() + kPictureWidth + kRows.margin,
            .height = kRows.height(kRowCount)}) {
  registerPicture(kTabPicture, tab());

  onLoad = [this] { Combo1.setListIndex(0); };
  onActivate = [this] { app().form1().tieWebPlate(*this); };
  onUnload = [this] { handBack(); };
  Combo1.onClick = [this] { spacingDefaults(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { openBoltChecks(app()); };
  calculation({.button = &Command1,
               .results = {&Text9, &Text10, &Text11, &Text12, &Text3, &Text5, &Text8, &Text14},
               // "Bolt Ctrl" hands the tab's bolts to the bolt checks.
               .states = {&Command2},
               .positive = {&Combo1, &Text1, &Text13, &Text2, &Text6}});
}

// Pitch and distance from the column of 3 d, edge distance 1.5 d, in cm from d in mm. A typed
// diameter leaves them as they are.
void Form49::spacingDefaults() {
  const double d = Combo1.number();
  Text1.setNumber(0.3 * d);
  Text2.setNumber(0.3 * d);
  Text13.setNumber(0.15 * d);
}

void Form49::calculate() {
  Program& p = app();
  const ShearTabInputs in{.Vu = Text7.number(),
                          .N = Text4.number(),
                          .d = Combo1.number(),
                          .S = Text1.number(),
                          .g = Text13.number(),
                          .L = Text2.number(),
                          .Fup = Text6.number()};
  switch (shearTabRefusal(in)) {
    case ShearTabRefusal::None:
      break;
    case ShearTabRefusal::InputError:
      p.msgBox(kInputErrorText);
      return;
    case ShearTabRefusal::TooFewBolts:
      p.msgBox(kTooFewBolts);
      return;
  }
  const ShearTabResults r = shearTabBoltForce(in);
  if (r.Rmin <= 0) {
    p.msgBox(kEdgeText);
    return;
  }
  const double tpl = model::roundHalfEven(r.tpl, 2);
  const double bearing = shearTabStrength(tpl, r.Rb);
  const double smaller = shearTabStrength(tpl, r.Rmin);
  // All or nothing: no result is written unless every one is a number.
  for (double x : {r.Ip, r.T, r.fuv, r.F, bearing, smaller, in.N * r.F}) model::finite(x);

  const double height = shearTabHeight(in.N, in.S, in.g);
  if (const std::optional<double> hb = beamDepth(); hb && shearTabTooTall(height, *hb))
    p.msgBox(model::str(model::roundHalfEven(height, 2)) + "cm " + kTallPlate);

  Text14.setRounded(in.N * r.F / 1000, 2);
  Text8.setRounded(tpl, 2);
  Text3.setRounded(bearing, 2);
  Text5.setRounded(smaller, 2);
  Text11.setRounded(r.Ip, 2);
  Text9.setRounded(r.T / 100000, 2);
  Text10.setRounded(r.fuv, 2);
  Text12.setRounded(r.F / 1000, 2);
  Command2.setEnabled(true);
}

// The depth of the beam the tab serves: the BFP wizard's while it is open, else the beam
// connection calculator's while it is open and has one.
std::optional<double> Form49::beamDepth() {
  Program& p = app();
  if (p.form32().visible()) return bfpWizardDepth();
  Form1& calculator = p.form1();
  if (calculator.visible() && calculator.Text18.number() > 0) return calculator.Text18.number();
  return std::nullopt;
}

// Whether or not "Cal" was pressed. A count or diameter of 0 leaves the wizard's field as it is.
void Form49::handBack() {
  Program& p = app();
  if (p.form32().isShown()) {
    Form32::BoltDesign bolts;
    if (Text4.number() != 0) bolts.count = Text4.text();
    if (Combo1.number() != 0) bolts.diameter = Combo1.text();
    p.form32().takeBolts(*this, Form32::BoltRow::Web, bolts);
  }
  p.form1().webPlateClosed(*this);
}

std::optional<double> Form49::bfpWizardDepth() { return app().form32().Text2.number(); }

}  // namespace drenmak
