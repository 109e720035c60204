#include "shared/gravity_load.h"

#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "members/beam_check.h"
#include "shared/capacity_moment.h"
#include "shared/gravity_calc.h"
#include "shared/hand_back.h"

namespace drenmak {

model::Props Form29::combination(int left, int width, bool label) {
  const int top = kLayout.top(1) + (label ? 45 : 0);
  return model::Props{.alignment = label ? 2 : 0}.at(
      kLayout.margin + left, top, width, label ? kLayout.labelHeight : kLayout.fieldHeight);
}

model::Props Form29::outputFrame() {
  return model::Props{.caption = "Outputs"}.at(
      kLayout.margin, kLayout.top(kFrameRow), kLayout.width() - 2 * kLayout.margin, kOut.height(2));
}

model::Props Form29::title() {
  model::Props p = kLayout.caption(0, "Load Combination");
  p.width = kTitleWidth;
  p.alignment = 0;
  p.bold = true;
  return p;
}

model::Props Form29::modeBox() {
  model::Props p = kLayout.box(0, "مقاومت نهايي 92 و 01", kLayout.margin + kTitleWidth);
  p.width = kLayout.width() - kLayout.margin - p.left;
  p.value = 1;
  return p;
}

Form29::Form29(Program& program)
    : Form(program, "Form29",
           {.caption = "Gravity Cal", .width = kLayout.width(), .height = kLayout.height(kRows)}) {
  sharedByCallers();
  onLoad = [this] { load(); };
  onUnload = [this] { road_ = Road::None; };
  Check1.onClick = [this] { setFactors(); };
  for (model::TextBox* t : {&Text1, &Text2, &Text3, &Text4}) t->onChange = [this] { combine(); };
  Check2.onClick = [this] {
    Label6[2].setCaption(Check2.value() == 1 ? "فاصله وصله" : "طول بحراني");
  };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { handBack(); };
  calculation({.button = &Command1,
               .results = {&Text9, &Text10},
               .states = {&Text9, &Text10},
               .positive = {&Text6, &Text7},
               // The factors and loads reach it through the load they combine into.
               .unread = {&Check1, &Text1, &Text2, &Text3, &Text4}});
}

// Another caller takes the dialog over (the runtime's rule for a shared dialog): it opens
// afresh, for this road alone.
void Form29::openFor(Road road) {
  show();
  road_ = road;
}

// The beam connection calculator's own "P cal" designs its seat at allowable level, so the mode
// is cleared and locked for it; the angle designer gives its own mode. q is combined at the end
// whatever the box did, so that it always belongs to the factors and loads it opens with.
void Form29::load() {
  Program& p = app();
  if (p.callerOf(*this) == &p.form1() && p.form1().Text39.number() == 1) {
    Check1.setValue(0);
    Check1.setEnabled(false);
  } else {
    Check1.setValue(1);
    Check1.setEnabled(true);
  }
  if (p.callerOf(*this) == &p.form12()) modeFromForm12();
  combine();
}

void Form29::setFactors() {
  const bool ultimate = Check1.value() == 1;
  Text1.setText(ultimate ? "1.2" : "0.75");
  Text2.setText(ultimate ? "0.5" : "0.75");
}

void Form29::combine() {
  Text5.setNumber(factoredAreaLoad(Text1.number(), Text3.number(), Text2.number(), Text4.number()));
}

void Form29::calculate() {
  Program& p = app();
  GravityInputs in;
  in.S = Text6.number();
  in.Ln = Text7.number();
  in.Sc = Text8.number();
  in.q = Text5.number();
  in.splice = Check2.value() == 1;
  if (in.S == 0 || in.Ln == 0 || in.q == 0 || in.Sc < 0) {
    p.msgBox(kInputErrorText);
    return;
  }
  // The span case is the road's that asked: the beam of a chevron or a corner brace, or a beam
  // between hinges.
  const bool chevron = road_ == Road::BeamChevron;
  // The mid-span moment of a chevron beam does not use the hinges.
  if (!chevron && in.Ln < 2 * in.Sc) {
    p.msgBox(kShortSpanText);
    return;
  }
  in.span = chevron                     ? GravitySpan::Chevron
            : road_ == Road::BeamCorner ? GravitySpan::Corner
                                        : GravitySpan::Beam;
  const std::optional<GravityResults> r = gravityForces(in);
  if (!r) return;
  // Neither result is written unless both are numbers.
  model::finite(r->Mw);
  model::finite(r->Vw);
  // For a chevron-braced beam only the mid-span moment is of use.
  Text9.setEnabled(chevron);
  Text10.setEnabled(!chevron);
  Text9.setRounded(r->Mw, 2);
  Text10.setRounded(r->Vw, 2);
}

// The results as shown are handed on; the first caller that asked and applies is served. Each test
// loads a dialog that is not loaded, hidden.
void Form29::handBack() {
  Program& p = app();
  // Results emptied by a change of the loads, or never calculated, go nowhere.
  if (!Text9.text().empty() && !Text10.text().empty()) route();
  // The beam connection calculator's side (its "P cal", or its moment dialog's) always starts
  // afresh; other callers find the loads as they were left.
  const model::Dialog* by = p.callerOf(*this);
  if (by == &p.form1() || (by == &p.form3() && p.callerOf(p.form3()) == &p.form1()))
    unload();
  else
    hide();
}

// Each caller gets the results back as a hand-back of this dialog, worked out from them as they
// stand.
void Form29::route() {
  Program& p = app();
  Form3& f3 = p.form3();
  const auto Mw = [this] { return Text9.number() * 100; };
  const auto Vw = [this] { return Text10.number(); };
  if (askedBy(p, *this, p.form17()) || askedBy(p, *this, p.form24()) ||
      askedBy(p, *this, p.form27())) {
    // Into the field that the gravity-shear set-up names "V Gravity".
    handBackTo(p, *this, f3, {copied(f3.Text6, Text10)});
  } else if (askedBy(p, *this, p.form1())) {
    const double c = p.form1().Text39.number();
    // A moment dialog the calculator does not hold is another design's.
    if (c == 1 && !(f3.visible() && p.mayHandBack(*this, f3)))
      handBackTo(p, *this, p.form1(),
                 {handedNumber(p.form1().Text1, [this] { return Text10.number() / 1000; })});
    else if (c == 0 || c == 1)
      handBackTo(p, *this, f3, {handedNumber(f3.Text7, Mw), handedNumber(f3.Text15, Vw)});
  } else if (askedBy(p, *this, p.form12())) {
    toForm12();
  } else if (askedBy(p, *this, p.form32())) {
    handBackTo(p, *this, f3, {handedNumber(f3.Text7, Mw), handedNumber(f3.Text15, Vw)});
  } else if (askedBy(p, *this, p.form34())) {
    toForm34();
  }
}

// The angle designer's mode; a value write, so the factors follow.
void Form29::modeFromForm12() {
  const bool ultimate = app().form12().Check1.checked();
  Check1.setValue(ultimate ? 1 : 0);
  Check1.setEnabled(!ultimate);
}

void Form29::toForm12() {
  Form12& angles = app().form12();
  handBackTo(app(), *this, angles,
             {handedNumber(angles.Text1, [this] { return Text10.number() / 1000; })});
}

// Beam check: its gravity row, then the moment and the span that its flexure check reads.
// Under a splice the shear acts the other way on the beam; under a chevron brace the row is the
// moment "Mg=" (t.m) instead.
void Form29::toForm34() {
  Program& p = app();
  Form34& beam = p.form34();
  const bool chevron = road_ == Road::BeamChevron;
  model::Application::Handed row =
      chevron ? model::Application::Handed{&beam.Text9,
                                           [this] {
                                             return model::str(
                                                 model::roundHalfEven(Text9.number() / 1000, 2));
                                           }}
              : model::Application::Handed{
                    &beam.Text9, [this] {
                      const double v = Text10.number() / 1000;
                      return model::str(model::roundHalfEven(Check2.checked() ? -v : v, 2));
                    }};
  handBackTo(p, *this, beam,
             {row, handedNumber(beam.Text15, [this] { return Text9.number(); }),
              handedNumber(beam.Text16, [this] { return Text7.number(); })});
}

}  // namespace drenmak
