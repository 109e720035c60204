#include "bolts/slip_critical.h"

#include "app/sketch.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_calc.h"
#include "bolts/slip_critical_calc.h"
#include "bolts/wizard_link.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/column_splice.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/shear_estimate_chooser.h"

namespace drenmak {

namespace {

constexpr model::Color kInk = 0x800000;  // dark blue

Sketch formula() {
  Sketch s(300, 60);
  s.text(20, 18, "Rnv = \xCE\xBC . Du . hf . Tb . ns", 12, kInk);
  return s;
}

Sketch notes() {
  Sketch s(300, 180);
  const char* lines[] = {
      "\xCE\xBC = 0.3  Class A: clean mill scale, unpainted",
      "\xCE\xBC = 0.5  Class B: blast-cleaned, unpainted",
      "Du = 1.13  mean to minimum installed pretension",
      "hf = 1  no filler, or one filler",
      "hf = 0.85  two or more fillers",
      "Tb  minimum bolt pretension (table)",
      "ns  number of slip planes",
  };
  double y = 6;
  for (const char* line : lines) {
    s.text(8, y, line, 7, kInk);
    y += 12;
  }
  return s;
}

}  // namespace

model::Props Form17::heading() {
  return model::Props{.caption = "مقاومت برشي طراحي در اتصالات لغزش بحراني 10-2-9-3-5",
                      .alignment = 2,
                      .rightToLeft = true,
                      .bold = true}
      .at(kLayout.margin, kLayout.labelTop(0), kRightLeft + kRightWidth - kLayout.margin,
          kLayout.labelHeight);
}

model::Props Form17::slipClass(int place, const char* caption) {
  return model::Props{.caption = caption}.at(kLayout.noteLeft() + place * 1320, kLayout.top(1) + 15,
                                             1200, kLayout.boxHeight);
}

// Set in the Symbol font, where "m" is the Greek mu.
model::Props Form17::muCaption() {
  model::Props p = kLayout.caption(1, "m=");
  p.font = "Symbol";
  return p;
}

model::Props Form17::diameterBox() {
  model::Props p = kLayout.field(4, "");
  p.back = model::kYellow;
  p.list = {kBoltDiameters.begin(), kBoltDiameters.end()};
  return p;
}

// Wide enough for the longer grade.
model::Props Form17::gradeBox() {
  model::Props p = kLayout.field(5, "");
  p.width = kLayout.noteLeft() - kLayout.fieldLeft();
  p.back = model::kYellow;
  p.list = {kBoltGrades.begin(), kBoltGrades.end()};
  return p;
}

model::Props Form17::result(int row, const char* text) {
  return kLayout.field(row, text).withBack(model::kGrey);
}

model::Props Form17::formulaPicture() {
  return model::Props{.back = model::kWhite, .picture = kFormulaPicture}.at(
      kRightLeft, kFormulaTop, kRightWidth, kFormulaHeight);
}

model::Props Form17::notesPicture() {
  return model::Props{.back = model::kWhite, .picture = kNotesPicture}.at(
      kRightLeft, kNotesTop, kRightWidth, kNotesHeight);
}

model::Props Form17::onNotes(int top, int left, int width, int height) {
  return model::Props{}.at(120 + left, top - kNotesTop, width, height).inside(Picture2);
}

model::Props Form17::tensionNote() {
  model::Props p = onNotes(kKscTop, 840, kRightWidth - 840 - 240, 660);
  p.caption =
      "ضريب کاهش مقاومت به علت وجود توام کشش و برش اعمال مي شود. براي محاسبه آن مي بايست مقدار "
      "کشش را وارد نماييد";
  p.rightToLeft = true;
  return p;
}

model::Props Form17::frame(int top, int options, const char* caption) {
  return model::Props{.caption = caption}.at(kRightLeft, top, kRightWidth,
                                             options * kOptionStep + 330);
}

model::Props Form17::inFrame(int place, const char* caption, model::Frame& frame) {
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(120, 240 + place * kOptionStep, kRightWidth - 240, 285)
      .inside(frame);
}

Form17::Form17(Program& program)
    : Form(program, "Form17",
           {.caption = "Slip-Critical Connections (LRFD)",
            .width = kRightLeft + kRightWidth + kLayout.margin,
            .height = kLayout.height(kRows)}) {
  sharedByCallers();
  registerPicture(kFormulaPicture, formula());
  registerPicture(kNotesPicture, notes());
  onLoad = [this] { loaded(); };
  onActivate = [this] {
    preset_.activated();
    wizard_.activated();
  };
  onUnload = [this] { closing(); };
  Combo1.onClick = [this] { pretension_.diameterChosen(); };
  Combo1.onChange = [this] { pretension_.diameterChanged(); };
  Combo2.onClick = [this] { pretension_.gradeChosen(); };
  Text13.onChange = [this] { pretension_.FuChanged(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { estimateShear(*this); };
  for (model::Control* c :
       std::initializer_list<model::Control*>{&Option1, &Option4, &Option5, &Check3})
    c->onClick = [this] { refreshEdge(false); };
  Option2.onClick = [this] { refreshEdge(true); };
  Option3.onClick = [this] { app().msgBox(kHoleWarningText); };
  Option6.onClick = [this] { Text1.setText("0.3"); };
  Option7.onClick = [this] { Text1.setText("0.5"); };
  Text8.onChange = [this] {
    if (!writing_) countTyped();
  };
  // The cut edge only moves d2, which follows it after a calculation.
  calculation({.button = &Command1,
               .results = {&Text9, &Text7, &Text8, &Text11, &Text12},
               .positive = {&Combo1},
               .inputs = {&Text1, &Text2, &Text3, &Combo1, &Text4, &Text5, &Text6, &Text10,
                          &Option1, &Option2, &Option3, &LayoutCount},
               .failures = {kTooFewText, kNoResistanceText}});
}

void Form17::loaded() {
  Option1.setValue(true);
  Option6.setValue(true);
  Combo1.setListIndex(0);
  Combo2.setListIndex(0);
  Text12.setText("");
  Text9.setText("1");
  preset_.loaded();
}

bool Form17::connectionAsked() {
  Program& p = app();
  return askedByAny({&p.form27(), &p.form32(), &p.form6(), &p.form9(), &p.form35(), &p.form37()});
}

SlipInputs Form17::inputs() {
  SlipInputs in;
  in.mu = Text1.number();
  in.Du = Text2.number();
  in.hf = Text3.number();
  in.Tb = Text4.number();
  in.ns = Text5.number();
  in.Tu = Text10.number();
  in.Vu = Text6.number();
  in.hole = Option2.value()   ? HoleType::Oversized
            : Option3.value() ? HoleType::LongSlot
                              : HoleType::Standard;
  return in;
}

void Form17::calculate() {
  runningAgain(Command1);
  const std::optional<SlipResult> r = slipCriticalBolts(inputs());
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text14.setText("1");
  if (r->N == 0) app().msgBox(kNoResistanceText);
  verdict(r->N, r->N != 0);
  writeResults(r->Rnv, r->Ksc);
  // No count carries the shear when the tension leaves no resistance.
  writing_ = true;
  if (r->N == 0)
    Text8.setText("");
  else
    Text8.setNumber(r->N);
  writing_ = false;
}

void Form17::countTyped() {
  // An emptied count (its results emptied with it) checks nothing: "Cal" counts them again.
  const double n = Text8.number();
  if (n <= 0) return;
  runningAgain(Command1);
  const std::optional<SlipCheck> k = slipCriticalCheck(inputs(), n);
  if (!k) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text14.setText("1");
  verdict(n, k->enough);
  writeResults(k->Rnv, k->Ksc);
}

void Form17::verdict(double N, bool enough) {
  const std::optional<double> layout = model::strictNumber(LayoutCount.text());
  const bool layoutShort = layout && (!enough || N > *layout);
  if (N != 0 && (!enough || layoutShort)) app().msgBox(kTooFewText);
  if (layout) app().judged(*this, LayoutCount, layoutShort);
}

void Form17::writeResults(double Rnv, double Ksc) {
  Text7.setRounded(Rnv, 2);
  Text9.setRounded(Ksc, 2);
  const double d = Combo1.number();
  Text11.setNumber(3 * d);
  Text12.setNumber(edgeDistance(d, Option4.value(), Check3.checked(), Option2.value()));
}

bool Form17::calculated() { return model::strictNumber(Text14.text()) == 1.0; }

// Before the first "Cal" the hole and edge choices change nothing; after it the edge distance
// follows them while the results show (emptied ones wait for the next "Cal").
void Form17::refreshEdge(bool warn) {
  if (!calculated()) return;
  const double d2 =
      edgeDistance(Combo1.number(), Option4.value(), Check3.checked(), Option2.value());
  if (warn) app().msgBox(kHoleWarningText);
  if (!Text7.text().empty()) Text12.setNumber(d2);
}

// The moment-connection wizard this check was opened for takes the bolts; any other caller gets
// the chooser back. What the check opened closes with it.
void Form17::closing() {
  Program& p = app();
  if (p.form27().isShown() && p.form27().rowFor(*this)) {
    toForm27();
  } else if (p.form32().isShown() && p.form32().rowFor(*this)) {
    if (Combo1.number() > 27) p.msgBox(kLargestDiameterText);
    toForm32();
  } else {
    p.form18().show();
  }
}

// WUF-W wizard, by the step this check was opened for. The web step takes the grade only (the
// web splice bolt group gives the count and diameter). The flange step takes the bolt row, the
// count made even, and places the splice from the spacings of the calculation shown: without one
// there are no bolts to hand.
void Form17::toForm27() {
  Form27& w = app().form27();
  const std::optional<Form27::BoltRow> row = w.rowFor(*this);
  if (!row) return;
  if (*row == Form27::BoltRow::Web) {
    w.takeBolts(*this, Form27::BoltRow::Web, {.grade = Combo2.text()});
    return;
  }
  if (Text7.text().empty()) return;
  const double N = Text8.number();
  const FlangeSplice s = flangeSplice(N, Text11.number(), Text12.number(), w.Text2.number());
  w.takeBolts(*this, Form27::BoltRow::Flange,
              {.count = s.count == N ? Text8.text() : model::str(s.count),
               .diameter = Combo1.text(),
               .grade = Combo2.text(),
               .planes = Text5.text(),
               .splice = std::pair{s.distance, s.plateLength}});
}

// BFP wizard, by the step this check was opened for: the flange step takes the count (made
// even), diameter and grade of the calculation shown; the web step takes the diameter and grade,
// its count coming from the shear tab.
void Form17::toForm32() {
  Form32& w = app().form32();
  const std::optional<Form32::BoltRow> row = w.rowFor(*this);
  if (!row) return;
  if (*row == Form32::BoltRow::Web) {
    w.takeBolts(*this, Form32::BoltRow::Web, {.diameter = Combo1.text(), .grade = Combo2.text()});
    return;
  }
  if (Text7.text().empty()) return;
  const double N = Text8.number();
  w.takeBolts(*this, Form32::BoltRow::Flange,
              {.count = evenCount(N) == N ? Text8.text() : model::str(evenCount(N)),
               .diameter = Combo1.text(),
               .grade = Combo2.text()});
}

}  // namespace drenmak
