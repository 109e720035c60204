#include "bolts/bearing_bolts.h"

#include <array>

#include "app/sketch.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_calc.h"
#include "bolts/block_shear.h"
#include "bolts/block_shear_calc.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/web_splice.h"
#include "bolts/wizard_link.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/column_splice.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/shear_estimate_chooser.h"

namespace drenmak {

namespace {

// ---- pictures

// Tensile strength of the bolt materials: type, ASTM name, ISO class, Fu.
struct StrengthRow {
  const char* astm;
  const char* iso;
  const char* fu;
};
constexpr std::array<StrengthRow, 12> kStrengths{{
    {"A307", "-", "400 MPa"},
    {"-", "4.6", "400 MPa"},
    {"-", "4.8", "420 MPa"},
    {"-", "5.6", "500 MPa"},
    {"-", "5.8", "520 MPa"},
    {"-", "6.8", "600 MPa"},
    {"A325, d ≤ 24 mm", "-", "800 MPa"},
    {"A325, d > 24 mm", "-", "725 MPa"},
    {"A490", "-", "1000 MPa"},
    {"-", "8.8", "800 MPa"},
    {"-", "10.9", "1000 MPa"},
    {"-", "12.9", "1200 MPa"},
}};

// Drawn in pixels of the input frame it covers, read from right to left: type, ASTM, ISO, Fu.
Sketch strengthTable() {
  constexpr double kW = 389, kH = 437;
  constexpr double kLeft = 10, kRight = kW - 10;
  constexpr double kFu = 10, kIso = 100, kAstm = 160, kType = 290;
  constexpr double kTitle = 12, kHead = 44, kBody = 92, kRow = 27;
  constexpr model::Color kHeadBack = 0xF0E0C0;
  constexpr double kSize = 7.5;
  Sketch s(kW, kH);
  s.fill(0, 0, kW, kH, model::kWhite);
  s.text(110, kTitle, "مقاومت کششي مصالح پيچها", 9);
  const double bottom = kBody + 12 * kRow;
  s.fill(kLeft, kHead, kRight, kBody, kHeadBack);
  s.box(kLeft, kHead, kRight, bottom);
  for (double x : {kIso, kType}) s.line(x, kHead, x, bottom);
  s.line(kAstm, kHead + 24, kAstm, bottom);
  s.line(kLeft, kBody, kRight, kBody);
  s.line(kIso, kHead + 24, kType, kHead + 24);
  s.text(kType + 18, kHead + 14, "نوع پيچ", kSize);
  s.text(kAstm, kHead + 3, "نام استاندارد", kSize);
  s.text(kAstm + 44, kHead + 28, "ASTM", kSize);
  s.text(kIso + 14, kHead + 28, "ISO", kSize);
  s.text(kFu + 6, kHead + 3, "مقاومت کششي", kSize);
  s.text(kFu + 6, kHead + 26, "مصالح پيچ Fu", kSize);
  for (std::size_t i = 0; i < kStrengths.size(); ++i) {
    const double y = kBody + static_cast<double>(i) * kRow;
    if (i > 0) s.line(kLeft, y, i == 6 ? kRight : kType, y);
    s.text(kAstm + 8, y + 7, kStrengths[i].astm, kSize);
    s.text(kIso + 16, y + 7, kStrengths[i].iso, kSize);
    s.text(kFu + 16, y + 7, kStrengths[i].fu, kSize);
  }
  s.text(kType + 12, kBody + 2.6 * kRow, "پيچهاي معمولي", kSize);
  s.text(kType + 6, kBody + 8.6 * kRow, "پيچهاي پر مقاومت", kSize);
  return s;
}

// A small table, the sign of the strength table.
Sketch tableIconSketch() {
  Sketch s(28, 21);
  s.fill(0, 0, 28, 21, model::kWhite);
  s.fill(3, 3, 25, 8, 0xF0E0C0);
  s.box(3, 3, 25, 18, model::kDarkGrey);
  for (double y : {8.0, 13.0}) s.line(3, y, 25, y, model::kDarkGrey);
  s.line(12, 3, 12, 18, model::kDarkGrey);
  return s;
}

void registerPictures() {
  registerPicture(Form24::kTablePicture, strengthTable());
  registerPicture(Form24::kTableIcon, tableIconSketch());
}

}  // namespace

// ---- design

model::Props Form24::inputFrame() {
  return model::Props{.caption = "Inputs"}.at(kGap, kGap, kIn.width(), kIn.height(kInRows));
}

model::Props Form24::outputFrame() {
  return model::Props{.caption = "Outputs"}.at(2 * kGap + kIn.width(), kGap, kOut.width(),
                                               kOut.height(kOutRows + 1));
}

model::Props Form24::cutEdgeFrame() {
  return model::Props{.caption = "Cut Edge"}
      .at(kIn.margin, kIn.top(kCutEdgeRow), kIn.width() - 2 * kIn.margin, 3 * kIn.rowStep - kIn.gap)
      .inside(Frame1);
}

model::Props Form24::tablePicture() {
  model::Props p = inputFrame();
  p.caption.clear();
  p.visible = false;
  p.back = model::kWhite;
  p.picture = kTablePicture;
  return p;
}

model::Props Form24::list(int row, std::vector<std::string> entries) {
  model::Props p = kIn.field(row, "").withBack(model::kYellow).inside(Frame1);
  p.list = std::move(entries);
  return p;
}

model::Props Form24::input(int row, const char* text) {
  return kIn.field(row, text).inside(Frame1);
}

model::Props Form24::inCaption(int row, const char* text) {
  return kIn.caption(row, text).inside(Frame1);
}

model::Props Form24::unit(int row, const char* text) { return kIn.unit(row, text).inside(Frame1); }

// `reserved` twips at the start of the note column are left to a button or a picture.
model::Props Form24::note(int row, const char* text, int reserved) {
  model::Props p = kIn.note(row, text, true).inside(Frame1);
  p.left += reserved;
  p.width -= reserved;
  return p;
}

model::Props Form24::cutEdge(int row, const char* text, int value) {
  model::Props p{.caption = text, .value = value, .rightToLeft = true};
  return p.at(kIn.gap * 2, 210 + row * 300, kIn.width() - 2 * kIn.margin - 4 * kIn.gap, 285)
      .inside(Frame3);
}

model::Props Form24::estimateButton() {
  return model::Props{.caption = "برآورد برش "}
      .at(kIn.noteLeft(), kIn.top(5) - 30, kEstimateWidth, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form24::tableIcon() {
  return model::Props{.back = model::kWhite, .picture = kTableIcon}
      .at(kIn.noteLeft(), kIn.top(1), kIconWidth, kIn.fieldHeight)
      .inside(Frame1);
}

model::Props Form24::result(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form24::outCaption(int row, const char* text) {
  return kOut.caption(row, text).inside(Frame2);
}

model::Props Form24::outUnit(int row, const char* text) {
  return kOut.unit(row, text).inside(Frame2);
}

// ---- behaviour

Form24::Form24(Program& program)
    : Form(program, "Form24",
           {.caption = "Bearing-Type Connections (LRFD)",
            .width = 3 * kGap + kIn.width() + kOut.width(),
            .height = 2 * kGap + kIn.height(kInRows)}) {
  sharedByCallers();
  registerPictures();
  onLoad = [this] { load(); };
  onActivate = [this] {
    preset_.activated();
    wizard_.activated();
  };
  onUnload = [this] { handBack(); };
  // A diameter chosen from the list sets the clear distance to 2 d; a typed one changes nothing.
  Combo1.onClick = [this] { Text16.setNumber(0.2 * Combo1.number()); };
  Combo2.onClick = [this] { threadCondition(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { estimateShear(*this); };
  Command3.onClick = [this] { blockShear(); };
  for (model::Control* c : std::initializer_list<model::Control*>{&Check1, &Option4, &Option5})
    c->onClick = [this] { refreshEdgeDistance(); };
  Picture1[1].onClick = [this] { Picture2.setVisible(!Picture2.visible()); };
  Picture2.onClick = [this] { Picture2.setVisible(false); };
  // Every new count is checked at once; an emptied one is sized.
  Text8.onChange = [this] {
    if (forgetting_) return;
    countTyped_ = true;
    calculate();
  };
  // The count recomputes itself when typed, and the cut edge only moves d2: neither empties.
  std::vector<model::Control*> inputs{&Combo1, &Text9,  &Text5, &Text1,  &Combo2, &Text6,
                                      &Text10, &Text19, &Text4, &Text13, &Text16, &LayoutCount};
  for (model::Control* c : inputs)
    c->onChange = [this, chained = c->onChange] {
      forgetFoundCount();
      if (chained) chained();
    };
  // Choosing from a list changes its text without a change event.
  for (model::ComboBox* c : {&Combo1, &Combo2})
    c->onClick = [this, chained = c->onClick] {
      forgetFoundCount();
      if (chained) chained();
    };
  calculation({.button = &Command1,
               .results = {&Text7, &Text3, &Text17, &Text18, &Text11, &Text12, &Text14, &Text15},
               .states = {&Command3},
               .positive = {&Combo1, &Text9, &Text4, &Text16},
               .inputs = inputs,
               .failures = {kTooFewText}});
}

void Form24::forgetFoundCount() {
  if (countTyped_ || Text8.text().empty()) return;
  forgetting_ = true;
  Text8.setText("");
  forgetting_ = false;
}

void Form24::load() {
  countTyped_ = false;
  layoutShort_ = false;
  Combo1.setListIndex(0);
  preset_.loaded();
}

bool Form24::connectionAsked() {
  Program& p = app();
  return askedByAny({&p.form27(), &p.form32(), &p.form6(), &p.form9(), &p.form35(), &p.form37(),
                     &p.form49(), &p.form44()});
}

// High-strength bolts, with the threads out of the shear planes, for a connection calculator.
void Form24::presetBolts(bool connection) {
  Text9.setText(connection ? "10000" : "6000");
  Combo2.setListIndex(connection ? 1 : 0);
}

// Entries only: the list holds numbers, so the strict reading always has one.
void Form24::threadCondition() {
  const std::optional<double> q = model::strictNumber(Combo2.text());
  Label1.setCaption(q && *q == 0.45 ? kInsideThread : kOutsideThread);
}

void Form24::calculate() {
  Program& p = app();
  runningAgain(Command1);
  BearingInputs in;
  in.Q2 = Text1.number();
  in.Q3 = Combo2.number();
  in.Q1 = Text5.number();
  in.Fub = Text9.number();
  in.ns = Text19.number();
  in.d = Combo1.number();
  // Without a diameter there is no bolt area to divide by.
  if (in.Q2 == 0 || in.Q3 == 0 || in.Q1 == 0 || in.Fub == 0 || in.ns == 0 || in.d == 0) {
    p.msgBox(kInputErrorText);
    return;
  }
  in.Fup = Text4.number();
  in.t = Text13.number();
  in.lc = Text16.number();
  // A blank plate thickness stays accepted (no bearing check of a plate not given).
  if (in.t < 0) {
    p.msgBox(kInputErrorText);
    return;
  }
  const bool tooManyPlanes = in.ns > 2;
  if (tooManyPlanes) in.ns = 2;
  in.Vu = Text6.number();
  in.T = Text10.number();
  // The base plate's anchors and the BFP's plate factor, only for the calculator that asked.
  if (p.asked(p.form36(), *this)) in.T = 2 * in.T;
  in.N = Text8.number();
  in.bfp = p.asked(p.form32(), *this);
  // Worked out before the first write, so that inputs without a result change nothing.
  const BearingResults r = bearingBolts(in);

  if (in.Vu > 0) Command3.setEnabled(true);
  Text2.setText("1");
  if (tooManyPlanes) {
    Text19.setText("2");
    p.msgBox(kPlanesText);
  }
  if (r.tooFew) p.msgBox(kTooFewText);
  Text7.setRounded(r.Fnv, 2);
  Text3.setRounded(r.Fnt, 2);
  Text17.setRounded(r.Rv, 2);
  Text18.setRounded(r.Rt, 2);
  // A new count runs the whole calculation again as a check of that count before this one goes
  // on; its results are the same.
  Text8.setNumber(r.N);
  if (in.N == 0) countTyped_ = false;
  Text11.setNumber(3 * in.d);
  Text14.setRounded(r.QRn, 2);
  Text15.setRounded(r.Vnu, 2);
  // Without a plate thickness no hole is checked: no verdict, and no failure to stop a hand-back.
  if (in.t > 0) Text14.setForeColor(r.holeFails ? model::kRed : model::kGreen);
  Text12.setNumber(edgeDistance());
  judgeLayout(r.N, r.tooFew);
}

// A layout whose bolts are fewer than the count found (or checked and found too few) is short:
// what it hands back does not go, and here only a count of this check's own goes to its row.
void Form24::judgeLayout(double N, bool tooFew) {
  layoutShort_ = false;
  if (!model::strictNumber(LayoutCount.text())) return;
  layoutShort_ = tooFew || N > LayoutCount.number();
  app().judged(*this, LayoutCount, layoutShort_);
}

double Form24::edgeDistance() {
  return Combo1.number() * edgeFactor(Option4.value(), Check1.checked());
}

// Only beside results that show: emptied ones wait for the next calculation.
void Form24::refreshEdgeDistance() {
  if (model::strictNumber(Text2.text()) != 1.0 || Text7.text().empty()) return;
  Text12.setNumber(edgeDistance());
}

// The block-shear check gets the force, the plate and the bolts, with the hole and spacings of
// this diameter; the spacings overwrite what its own hole-diameter handler suggests. While it
// stays open it follows them; it keeps no results once this check closes.
void Form24::blockShear() {
  Form65& f = app().form65();
  f.show();
  app().handOver(
      *this, f,
      {handedNumber(f.Text2, [this] { return Text6.number(); }),
       handedNumber(f.Text12, [this] { return Text4.number(); }),
       // A count emptied here is sized again at once: empty, it hands nothing.
       {&f.Text3,
        [this] { return Text8.text().empty() ? std::string() : model::str(Text8.number()); },
        {&Text8}},
       handedNumber(f.Text5, [this] { return holeForBolt(Combo1.number()); }),
       handedNumber(f.Text6, [this] { return 0.3 * Combo1.number(); }),
       handedNumber(f.Text13, [this] { return 0.3 * Combo1.number(); }),
       handedNumber(f.Text7, [this] { return 0.15 * Combo1.number(); }),
       handedNumber(f.Text8, [this] { return 0.15 * Combo1.number(); }),
       handedNumber(f.Text10, [this] { return Text13.number(); })},
      model::Application::AtClose::EmptyResults);
}

// The base plate keeps the user; the moment-connection wizard this check was opened for takes the
// bolts; any other caller gets the chooser back. What the check opened closes with it.
void Form24::handBack() {
  Program& p = app();
  if (p.asked(p.form36(), *this)) return;
  if (p.form27().isShown() && p.form27().rowFor(*this)) {
    toForm27();
  } else if (p.form32().isShown() && p.form32().rowFor(*this)) {
    if (Combo1.number() > 27) p.msgBox(kLargeBfpBoltText);
    toForm32();
  } else {
    p.form18().show();
  }
}

// WUF-W wizard, by the step this check was opened for: the web step takes the count (never fewer
// than the layout judged has) and diameter, the flange step the bolt row with the count made even,
// the shear planes and the place of the splice. Bearing bolts have no grade to hand. Without a
// calculation shown there are no bolts to hand.
void Form24::toForm27() {
  if (Text11.text().empty()) return;
  Form27& w = app().form27();
  const std::optional<Form27::BoltRow> row = w.rowFor(*this);
  if (!row) return;
  const std::string diameter = handedDiameter(Combo1.text());
  if (*row == Form27::BoltRow::Web) {
    // A layout it judged sufficient stands as laid out; one it found short takes this count.
    const bool laidOut = model::strictNumber(LayoutCount.text()) && !layoutShort_;
    w.takeBolts(
        *this, Form27::BoltRow::Web,
        {.count = laidOut ? LayoutCount.text() : Text8.text(), .diameter = diameter, .grade = ""});
    return;
  }
  const SplicePosition s =
      splicePosition(Text8.number(), Text11.number(), Text12.number(), w.Text2.number());
  w.takeBolts(*this, Form27::BoltRow::Flange,
              {.count = model::str(evenCount(Text8.number())),
               .diameter = diameter,
               .grade = "",
               .planes = Text19.text(),
               .splice = std::pair{s.joint, s.plate}});
}

// BFP wizard (the warning on a diameter above 27 mm is given above), by the step this check was
// opened for: the flange step takes the count (made even) and diameter, the web step only the
// diameter, for a tab this check did not find short; either clears the grade. Nothing without a
// calculation shown.
void Form24::toForm32() {
  if (Text11.text().empty()) return;
  Form32& w = app().form32();
  const std::optional<Form32::BoltRow> row = w.rowFor(*this);
  if (!row) return;
  const std::string diameter = handedDiameter(Combo1.text());
  if (*row == Form32::BoltRow::Flange)
    w.takeBolts(
        *this, Form32::BoltRow::Flange,
        {.count = model::str(evenCount(Text8.number())), .diameter = diameter, .grade = ""});
  else if (!layoutShort_)
    w.takeBolts(*this, Form32::BoltRow::Web, {.diameter = diameter, .grade = ""});
}

}  // namespace drenmak
