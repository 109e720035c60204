/*
 * Runs the calculator dialog over the plain functions of continuity_calc.h: it lays the controls
 * out, gathers their numbers into an input struct, calls the matching function and writes the
 * rounded results back. The constructor ties the buttons and fields to their handlers and lists
 * the controls each calculation depends on. Opening the dialog fills fields from the other
 * dialogs, and closing it sends the plate thickness back to them. The two ends are joined by
 * governing_, which holds the last thickness together with the inputs it came from, so that a
 * thickness is handed back only while those inputs still stand.
 */
#include "beam_connections/continuity_plate.h"

#include "app/connection_menu.h"
#include "app/sketch.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "model/errors.h"
#include "shared/capacity_moment.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kPlate = 0x4040C0;

// The joint from the side: the column with its two flanges, the beam coming in from the right
// with its top and bottom flange plates, and the pair of continuity plates across the column at
// the plate levels. The lower part of the picture carries the stiffness results.
Sketch diagram() {
  // The sketch has the proportions of Picture1, 15 layout units to one sketch unit: 4800 / 15 =
  // 320 and 8325 / 15 = 555. The drawing must end above 280, because kStiffnessTop / 15 = 4200 /
  // 15 = 280 is where the stiffness labels begin.
  Sketch s(320, 555);
  s.fill(60, 20, 68, 262, kSteel);  // column flanges, Hc apart
  s.fill(132, 20, 140, 262, kSteel);
  s.line(100, 20, 100, 262, model::kLightGrey);  // web, edge-on
  s.fill(68, 96, 132, 102, kPlate);              // continuity plates
  s.fill(68, 180, 132, 186, kPlate);
  s.fill(140, 92, 222, 98, model::kBlack);    // top plate
  s.fill(140, 186, 232, 192, model::kBlack);  // bottom plate
  s.fill(148, 98, 300, 104, kSteel);          // beam flanges
  s.fill(148, 180, 300, 186, kSteel);
  s.line(148, 104, 148, 180, kSteel);  // beam end
  s.line(300, 104, 300, 180, model::kLightGrey);
  s.text(72, 104, "ts", 8, kPlate);
  s.text(72, 166, "ts", 8, kPlate);
  s.text(150, 70, "tb", 8);
  s.line(160, 82, 160, 92, model::kDarkGrey);
  s.text(42, 30, "tbc", 7);
  s.text(102, 134, "twc", 7);
  s.dimension(60, 274, 140, 274, 4, model::kDarkGrey);  // Hc
  s.text(92, 263, "Hc", 8);
  s.dimension(306, 101, 306, 183, 4, model::kDarkGrey);  // db
  s.text(284, 134, "db", 8);
  s.text(230, 70, "T", 9);  // the flange force
  s.line(238, 80, 270, 80);
  s.line(238, 80, 244, 77);
  s.line(238, 80, 244, 83);
  s.text(8, 130, "k", 8);  // k from the outer face of the flange
  s.line(20, 140, 70, 140, model::kDarkGrey);
  return s;
}

}  // namespace

// ---- design

model::Props Form10::inputCaption(int row, const char* text) {
  // Labels stand 30 below the top of the row: 30 + 255 equals the field height of 285, so both end
  // on the same line. The width stops 60 short of the field.
  return {.caption = text,
          .left = kMargin,
          .top = top(row) + 30,
          .width = kFieldLeft - kMargin - 60,
          .height = 255,
          .alignment = 1};
}

model::Props Form10::input(int row, const char* text) {
  return model::Props{.text = text}.at(kFieldLeft, top(row), 960, 285);
}

model::Props Form10::unit(int row, const char* text) {
  return model::Props{.caption = text}.at(kUnitLeft, top(row) + 30, kNoteLeft - kUnitLeft, 255);
}

model::Props Form10::describe(int row, const char* text) {
  return {.caption = text,
          .left = kNoteLeft,
          .top = top(row) + 30,
          .width = kMargin + kColumnWidth - kNoteLeft,
          .height = 255,
          .rightToLeft = true};
}

model::Props Form10::box(int row, const char* text, int value) {
  return {.caption = text,
          .value = value,
          .left = kFieldLeft,
          .top = top(row),
          .width = kMargin + kColumnWidth - kFieldLeft,
          .height = 285,
          .rightToLeft = true};
}

model::Props Form10::result(int row) { return input(row).withBack(model::kGrey); }

model::Props Form10::warning(int row, const char* text) {
  return {.caption = text,
          .visible = false,
          .left = kMargin,
          .top = top(row) + 30,
          .width = kColumnWidth,
          .height = 255,
          .rightToLeft = true};
}

namespace {
constexpr int frameRow(int row) { return 300 + row * 360; }
}  // namespace

model::Props Form10::frameCaption(int row, const char* text) {
  model::Props p{.caption = text, .alignment = 1};
  return p.at(120, frameRow(row) + 30, 780, 255).inside(Frame1);
}

model::Props Form10::frameResult(int row) {
  return model::Props{.back = model::kGrey}.at(960, frameRow(row), 960, 285).inside(Frame1);
}

model::Props Form10::frameUnit(int row) {
  return model::Props{.caption = "cm"}.at(1980, frameRow(row) + 30, 420, 255).inside(Frame1);
}

model::Props Form10::frameNote(int row, const char* text) {
  model::Props p{.caption = text, .rightToLeft = true};
  return p.at(2460, frameRow(row) + 30, kColumnWidth - 2580, 255).inside(Frame1);
}

// The parameter top hides the function top() in here: it is an offset from the top of the picture,
// not a row number. The helpers stiffness(), inPanel() and panelOption() work the same way within
// their containers.
model::Props Form10::onDiagram(int top, const char* text, bool persian, int height, int left,
                               int width) {
  model::Props p{.caption = text, .back = model::kWhite, .rightToLeft = persian};
  return p.at(left, top, width, height).inside(Picture1);
}

model::Props Form10::stiffness(int top) {
  return model::Props{.back = model::kGrey}.at(660, top, 1080, 285).inside(Picture1);
}

model::Props Form10::inPanel(int top, const char* text, int left, int width, bool persian) {
  model::Props p{.caption = text, .rightToLeft = persian};
  return p.at(left, top, width, 255).inside(Frame2);
}

model::Props Form10::panelOption(int top, const char* text, int value) {
  model::Props p{.caption = text, .value = value, .rightToLeft = true};
  return p.at(120, top, kColumnWidth - 1200, 285).inside(Frame2);
}

model::Props Form10::axialOption(model::Frame& in, int left, const char* text, int value) {
  model::Props p{.caption = text, .value = value};
  return p.at(left, 300, 1980, 285).inside(in);
}

model::Props Form10::inSub(model::Frame& in, int top, int left, int width) {
  return model::Props{}.at(left, top, width, 285).inside(in);
}

model::Props Form10::subLabel(model::Frame& in, int top, const char* text, int left, int width) {
  // A left of 120 marks a caption that stands before its field and gets alignment 1, as in
  // inputCaption(); other positions, such as the cm at 2040, get 0.
  model::Props p{.caption = text, .alignment = left == 120 ? 1 : 0};
  return p.at(left, top, width, 255).inside(in);
}

model::Props Form10::subButton(model::Frame& in) {
  return model::Props{.caption = "Cal"}.at(2280, 690, 1080, 375).inside(in);
}

namespace {
// Each result row of the box frame has its caption on the line below it.
constexpr int boxRow(int row) { return 780 + row * 780; }
}  // namespace

model::Props Form10::inBox(int row, const char* text, int left, int width) {
  model::Props p{.caption = text, .alignment = left == 120 ? 1 : 0};
  return p.at(left, boxRow(row) + 30, width, 255).inside(Frame5);
}

model::Props Form10::boxNote(int row, const char* text) {
  model::Props p{.caption = text, .rightToLeft = true};
  return p.at(120, boxRow(row) + 330, kColumnWidth - 960 - 240, 420).inside(Frame5);
}

model::Props Form10::boxResult(int row) {
  return model::Props{.back = model::kGrey}.at(960, boxRow(row), 900, 285).inside(Frame5);
}

model::Props Form10::hiddenField(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(3480 + place * 720, top(16), 660, 285);
}

// ---- behaviour

Form10::Form10(Program& program)
    : Form(program, "Form10",
           {.caption = "Cont. Plate (Up For H Shapes ,Down For Box Shapes)",
            .width = kPanelLeft + kColumnWidth - 960 + kMargin,
            .height = top(21) + 1080 + kMargin}) {
  registerPicture(kDiagram, diagram());

  onLoad = [this] { load(); };
  onUnload = [this] { handBack(); };

  Check2.onClick = [this] {
    Frame2.setEnabled(Check2.checked());
    Frame1.setVisible(Check2.checked());
  };
  Check3.onClick = [this] { calculateColumnShear(); };
  Command1.onClick = [this] { calculate(); };
  Command3.onClick = [this] { calculatePanelZone(false); };
  Command4.onClick = [this] { calculatePanelZone(true); };
  Command5.onClick = [this] { calculateBoxColumn(); };

  // Both handlers set both frames, so whichever option reports the click, one of the two cases is
  // open and the other closed.
  Option1.onClick = [this] {
    Frame3.setEnabled(Option1.value());
    Frame4.setEnabled(!Option1.value());
  };
  Option2.onClick = [this] {
    Frame4.setEnabled(Option2.value());
    Frame3.setEnabled(!Option2.value());
  };
  Option3.onClick = [this] { Text19.setEnabled(!Option3.value()); };
  Option4.onClick = [this] { Text19.setEnabled(Option4.value()); };
  Option5.onClick = [this] { Text20.setEnabled(!Option5.value()); };
  Option6.onClick = [this] { Text20.setEnabled(Option6.value()); };

  // The web follows the flange until the user types another web.
  Text6.onChange = [this] {
    if (Text6.number() > 0) Text2.setText(Text6.text());
  };
  // A new moment replaces T at once, even a T that was typed or handed over, as long as db is
  // above 0 and can divide it.
  Text9.onChange = [this] {
    if (Text21.number() > 0) forceFromMoment();
  };
  // A new db fills T and bf only where they read 0, so values already there survive. The value
  // assumed for bf is half the depth: db = 40 gives 20.
  Text21.onChange = [this] {
    if (Text10.number() == 0 && Text21.number() > 0) forceFromMoment();
    if (Text29.number() == 0 && Text21.number() > 0) Text29.setRounded(Text21.number() / 2, 2);
  };
  // Each frame's results belong to the column, force and frame data it reads.
  const std::vector<model::Control*> column{&Text1, &Text2,  &Text3, &Text5,
                                            &Text6, &Text10, &Text15};
  auto with = [&](std::initializer_list<model::Control*> more) {
    std::vector<model::Control*> v = column;
    v.insert(v.end(), more);
    return v;
  };
  // db, Lb and Ib (Text21, Text25, Text26) are inputs here because the same button also works out
  // the rotational stiffness; the plate thickness does not use them directly. Text22 must be
  // positive because checkStiffenerInputs() refuses Hs = 0.
  calculation(
      {.button = &Command1,
       // The clause captions say whether plates are needed: a verdict too.
       .results = {&Text4, &Text7, &Text13, &Text14, &Text23, &Text24, &Label13[7], &Label13[10],
                   &Label13[11]},
       .states = {&Label13[5], &Label13[6]},
       .positive = {&Text1, &Text2, &Text3, &Text5, &Text6, &Text15, &Text22},
       .inputs = with({&Text12, &Text21, &Text22, &Text25, &Text26, &Text29, &Check1, &Check2})});
  const std::vector<model::Control*> webPositive{&Text1, &Text2, &Text3, &Text5, &Text6, &Text15};
  calculation({.button = &Command3,
               .results = {&Text16},
               .positive = webPositive,
               .inputs = with({&Text18, &Option3, &Option4, &Text19})});
  calculation({.button = &Command4,
               .results = {&Text17},
               .positive = webPositive,
               .inputs = with({&Text18, &Text21, &Option5, &Option6, &Text20})});
  // The box column does not read k.
  calculation({.button = &Command5,
               .results = {&Text27, &Text28},
               .positive = {&Text1, &Text2, &Text5, &Text6, &Text15},
               .inputs = {&Text1, &Text2, &Text5, &Text6, &Text10, &Text15, &Text12}});
}

void Form10::forceFromMoment() {
  // Both callers test db > 0 first, so the divisor is never 0. With M = 2000000 kgf.cm and db = 40
  // cm, T becomes 2000000 / 40 = 50000 kgf.
  Text10.setRounded(model::checkedDiv(Text9.number(), Text21.number()), 2);
}

// Pre-fill from whatever the other dialogs hold now; each read loads a dialog that is not
// loaded, hidden.
void Form10::load() {
  Program& p = app();
  Form1& beam = p.form1();
  // Only positive values are taken over, so an empty caller does not wipe a field. The factor
  // turns ton.m into kgf.cm (1000 * 100): 20 becomes 2000000.
  if (const double M = beam.Text17.number(); M > 0) Text9.setNumber(M * 100000);
  // Set after M, because a change of M may work out a T of its own in Text9.onChange; the force of
  // the beam calculator then has the last word.
  if (const double T = beam.Text22.number(); T > 0) Text10.setNumber(T);
  if (const double t = beam.Text32.number(); t > 0) Text12.setNumber(t);
  Text25.setText(p.form3().Text10.text());

  // Each later visible caller overrides the earlier one.
  std::optional<double> fy;
  if (beam.visible()) fy = beam.Text19[1].number();
  if (p.form27().visible()) fy = fyFromForm27();
  if (p.form32().visible()) fy = fyFromForm32();
  if (fy && *fy > 0) Text15.setNumber(*fy);

  // Here the first visible caller wins, the reverse of the order for Fy: with the beam calculator
  // and the BFP wizard both visible, bf comes from the calculator and Fy from the wizard.
  if (beam.visible()) {
    Text29.setText(beam.Text29.text());
  } else if (p.form27().visible()) {
    flangeWidthFromForm27();
  } else if (p.form32().visible()) {
    flangeWidthFromForm32();
  } else {
    // With bf empty the ultimate mode has no beam flange width, and then no column flange counts
    // as thick enough to drop the seismic plate.
    Text29.setText("");
  }
}

std::vector<std::string> Form10::thicknessInputs() {
  // The entries are compared as text and by position, so retyping 20 as 20.0 already counts as
  // other data. db, M, Lb and Ib are left out, as the thickness does not use them directly.
  std::vector<std::string> v;
  for (model::TextBox* t :
       {&Text1, &Text2, &Text3, &Text5, &Text6, &Text10, &Text12, &Text15, &Text22, &Text29})
    v.push_back(t->text());
  v.push_back(std::to_string(Check1.value()));
  v.push_back(std::to_string(Check2.value()));
  // Taken as a number because it may come from the beam calculator: changing the top plate there,
  // or closing that dialog, can make a stored thickness stale.
  v.push_back(model::str(connectionPlate()));
  return v;
}

// The seismic plate keeps up with the top plate of the beam connection calculator while it is
// open, else with the plate typed here.
double Form10::connectionPlate() {
  Form1& beam = app().form1();
  return beam.visible() ? beam.Text28.number() : Text12.number();
}

// Every caller on the screen that handed this opening its data is served. A thickness goes back
// only while the data it was worked out for is still on screen: a reopened dialog with other
// data, or none calculated, hands back nothing; for the wizards a thickness of 0 says no plate
// is needed. A caller closing first is not brought back by the test.
void Form10::handBack() {
  Program& p = app();
  if (governing_ && governing_->inputs == thicknessInputs()) {
    const std::string t = model::str(model::roundHalfEven(governing_->thickness, 2));
    auto thickness = [t] { return t; };
    Form1& beam = p.form1();
    // The beam calculator gets nothing for a thickness of 0, unlike the wizards below. Its label
    // is shown only when the hand-over returns true, which relies on the order of these tests.
    if (beam.isShown() && governing_->thickness != 0 &&
        p.handBack(*this, beam, {{&beam.Text40, thickness}}))
      beam.Label69[3].setVisible(true);
    for (auto [wizard, box] :
         {std::pair<model::Dialog*, model::TextBox*>{&p.form27(), &p.form27().Text19},
          {&p.form32(), &p.form32().Text19}})
      if (wizard->isShown()) p.handBack(*this, *wizard, {{box, thickness}});
  }
  // Outside the test above, so the menu comes back even when no thickness was worked out or handed
  // over.
  if (model::val(Text30.text()) == 1) p.form28().show();
}

void Form10::calculate() {
  // Hidden before the checks, so that a return on bad input leaves no warning of an earlier run on
  // screen.
  Label13[6].setVisible(false);
  Label13[5].setVisible(false);
  Program& p = app();
  StiffenerInputs in{.Bc = Text1.number(),
                     .twc = Text2.number(),
                     .k = Text3.number(),
                     .Hc = Text5.number(),
                     .tbc = Text6.number(),
                     .tb = Text12.number(),
                     .T = Text10.number(),
                     .Fy = Text15.number(),
                     .Hs = Text22.number(),
                     .bf = Text29.number(),
                     .boxed = Check1.checked()};
  // On an error governing_ keeps its older entry. The snapshot in it holds inputs that passed this
  // check, so handBack() cannot find it equal to the refused ones.
  switch (checkStiffenerInputs(in)) {
    case StiffenerInputError::Missing:
      p.msgBox(kInputErrorText);
      return;
    case StiffenerInputError::KBelowFlange:
      p.msgBox(kKBelowFlangeText);
      return;
    case StiffenerInputError::None:
      break;
  }
  in.p = connectionPlate();
  if (Check2.checked())
    calculateUltimate(in);
  else
    calculateAllowable(in);
  // Last, because it reports its own errors and returns: the thickness is already shown and stored
  // by then. If the thickness calculation throws, this line is not reached.
  calculateStiffness();
}

void Form10::calculateAllowable(const StiffenerInputs& in) {
  // Worked out before any field is written: if this throws, the result fields and governing_ are
  // not touched here.
  const AllowableStiffeners r = allowableStiffeners(in);
  if (r.webWarning) Label13[5].setVisible(true);
  if (r.flangeWarning) Label13[6].setVisible(true);
  Label13[7].setCaption(r.needed ? kAllowableClauseText : kNotNeededText);
  Text4.setRounded(r.ts, 2);
  Text7.setRounded(r.ss, 2);
  governing_ = Governing{r.governing, thicknessInputs()};
}

void Form10::calculateUltimate(const StiffenerInputs& in) {
  const UltimateStiffeners r = ultimateStiffeners(in);
  if (r.tellFlange)
    app().msgBox(model::str(model::roundHalfEven(r.treq, 2)) + "cm" + "  " + kFlangeThicknessText);
  Label13[10].setCaption(r.ts == 0 ? kNotNeededText : kUltimateClauseText);
  governing_ = Governing{r.governing, thicknessInputs()};
  Text13.setRounded(r.ts, 2);
  Text14.setRounded(r.ss, 2);
  Label13[11].setCaption(r.ss == 0 ? kSeismicNotNeededText : kSeismicClauseText);
}

// Only the flange plates of the beam connection calculator have a stiffness here. Without them,
// or when the input has no stiffness, the fields are emptied rather than left showing the
// stiffness of other data.
void Form10::calculateStiffness() {
  Program& p = app();
  const bool haveBeam = p.form1().visible();
  Text23.setText("");
  Text24.setText("");
  if (!haveBeam) return;
  Form1& beam = p.form1();
  RotationalStiffness r;
  try {
    r = rotationalStiffness({.bAQ = beam.Text29.number(),
                             .Lbr = beam.Text30.number(),
                             .bA = beam.Text35.number(),
                             .tbot = beam.Text32.number(),
                             .ttop = beam.Text28.number(),
                             .db = Text21.number(),
                             .Hc = Text5.number(),
                             .tbc = Text6.number(),
                             .Hs = Text22.number(),
                             .Bc = Text1.number(),
                             .Lb = Text25.number(),
                             .Ib = Text26.number(),
                             .tw = (Check1.checked() ? 3 : 1) * Text2.number()});
  } catch (const model::NonFinite&) {
    p.msgBox(kNoStiffnessText);
    return;
  }
  // kgf.cm/rad to kTon.m/rad.
  Text23.setRounded(r.Ks / 100000000, 2);
  if (r.rectangular) p.msgBox(kRectangularPlateText);
  Text24.setRounded(r.Kf / 100000000, 2);
}

void Form10::calculateColumnShear() {
  const double Hs = Text22.number(), Lb = Text25.number(), M = Text9.number(), Hc = Text5.number();
  // Check3 works as a button: ticking it calculates, unticking it leaves Vu as it is, so the user
  // can type another value.
  if (!Check3.checked()) return;
  const std::optional<double> V = columnShear(Hs, Lb, M, Hc);
  if (!V) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text18.setRounded(*V, 2);
}

// One method serves both cases: the flag picks the option, the ratio field, the function and the
// result field, and these must stay a matching set.
void Form10::calculatePanelZone(bool includedInAnalysis) {
  const bool high = includedInAnalysis ? Option6.value() : Option4.value();
  const PanelZoneInputs in{.Bc = Text1.number(),
                           .twc = Text2.number(),
                           .k = Text3.number(),
                           .Hc = Text5.number(),
                           .tbc = Text6.number(),
                           .T = Text10.number(),
                           .Fy = Text15.number(),
                           .db = includedInAnalysis ? Text21.number() : 0,
                           .Vu = Text18.number(),
                           .highAxial = high,
                           .PuPc = includedInAnalysis ? Text20.number() : Text19.number()};
  const PanelZone r = includedInAnalysis ? panelZoneIncluded(in) : panelZoneNotIncluded(in);
  switch (r.error) {
    // A ratio that leaves the panel no strength, such as 1.4 in the case without panel
    // deformation, gets the same message as a missing field.
    case PanelZoneError::Missing:
    case PanelZoneError::NoStrength:
      app().msgBox(kInputErrorText);
      return;
    case PanelZoneError::KBelowFlange:
      app().msgBox(kKBelowFlangeText);
      return;
    case PanelZoneError::AxialRatio:
      // Reached when the high option is chosen with a ratio at or below its limit: 0.5 passes
      // against 0.4 but is refused against 0.75.
      app().msgBox(includedInAnalysis ? kAxialHighText : kAxialLowText);
      return;
    case PanelZoneError::None:
      break;
  }
  (includedInAnalysis ? Text17 : Text16).setRounded(r.tw, 2);
}

void Form10::calculateBoxColumn() {
  // Seven doubles in a row: the compiler cannot notice two that are swapped, so keep to the
  // declared order tb, Fy, T, Bc, twc, Hc, tbc. Only tb may be 0.
  const std::optional<BoxColumnPlates> r =
      boxColumnPlates(Text12.number(), Text15.number(), Text10.number(), Text1.number(),
                      Text2.number(), Text5.number(), Text6.number());
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text27.setRounded(r->tcf, 2);
  Text28.setRounded(r->t, 2);
}

// The WUF-W wizard's beam yield stress.
std::optional<double> Form10::fyFromForm27() { return app().form27().Text4.number(); }

// The BFP wizard's beam yield stress.
std::optional<double> Form10::fyFromForm32() { return app().form32().Text4.number(); }

// Copied as text, so an empty width stays empty and does not turn into 0.
void Form10::flangeWidthFromForm27() { Text29.setText(app().form27().flangeWidthText()); }

void Form10::flangeWidthFromForm32() { Text29.setText(app().form32().Text18.text()); }

}  // namespace drenmak
