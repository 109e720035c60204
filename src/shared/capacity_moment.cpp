#include "shared/capacity_moment.h"

#include <optional>

#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "model/numbers.h"
#include "shared/gravity_load.h"
#include "shared/hand_back.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

constexpr int kRows = 15;

}  // namespace

model::Props Form3::gravityCalButton(int row) {
  // Wider than one button place, short of two.
  return model::Props{.caption = "Gravity Cal"}.at(kLayout.noteLeft(), kLayout.top(row) - 30, 1720,
                                                   kLayout.buttonHeight);
}

model::Props Form3::arrow(int row) {
  return model::Props{.caption = "----->"}.at(kLayout.noteLeft(), kLayout.labelTop(row), 600,
                                              kLayout.labelHeight);
}

model::Props Form3::autoBox(int row) {
  return {.caption = "محاسبه خودکار",
          .left = kLayout.noteLeft() + 660,
          .top = kLayout.top(row) + 30,
          .width = 1800,
          .height = 285,
          .rightToLeft = true};
}

model::Props Form3::gravityTitle(int row) {
  return {.caption = "لنگر بار تقلي",
          .left = kLayout.margin,
          .top = kLayout.labelTop(row),
          .width = 1500,
          .height = kLayout.labelHeight,
          .rightToLeft = true};
}

model::Props Form3::gravityCaption(int row, const char* text) {
  return {.caption = text,
          .left = kLayout.margin + 1560,
          .top = kLayout.labelTop(row),
          .width = kLayout.captionWidth - 1560,
          .height = kLayout.labelHeight,
          .alignment = 1};
}

model::Props Form3::calculateButton(int row) {
  // Taller than the other buttons.
  model::Props p = kLayout.wideButton(row, "Calculate..");
  p.height = 405;
  return p;
}

model::Props Form3::hiddenField(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(kLayout.noteLeft() + place * 780,
                                                         kLayout.top(kRows - 1) + 60, 720, 285);
}

Form3::Form3(Program& program)
    : Form(program, "Form3",
           {.caption = "M Calculate",
            .width = kLayout.width(),
            .height = kLayout.height(kRows),
            .font = "Tahoma",
            .fontSize = 8.25}) {
  sharedByCallers();
  onLoad = [this] {
    Text8.setEnabled(false);
    // The plate thickness that the continuity plate dialog keeps is not read into the web
    // thickness: it tells nothing about the web, and a plate of exactly 1 cm would switch the
    // mode. The web comes from the pickers or is typed. Looking at it still loads that dialog.
    app().form10().touch();
    // For the beam connection calculator the mode box is the user's only while that designs at
    // allowable level; every other caller sets and locks it in its own set-up.
    Form1& beam = app().form1();
    Check1.setEnabled(!(app().callerOf(*this) == &beam && beam.Check6.checked()));
  };

  Check1.onClick = [this] { switchMode(); };
  Check2.onClick = [this] { autoHingeShear(); };
  Check3.onClick = [this] { frame1401Clicked(); };
  Text2.onChange = [this] { strengthChanged(); };
  Text8.onChange = [this] { strengthChanged(); };
  // A hinge-shear moment worked out for other data never survives an edit.
  for (model::TextBox* t : {&Text1, &Text3, &Text4, &Text5, &Text9})
    t->onChange = [this] { clearHingeShear(); };
  Text10.onChange = [this] { spanChanged(); };

  Command2.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // "PG" opens the section check, whose closing hands the checked section back; the column
  // splice is no business of this road.
  Command4.onClick = [this] {
    app().form15().show();
    app().form15().withoutSplice();
  };
  Command3.onClick = [this] { gravityCal(); };
  Command1.onClick = [this] { calculate(); };
}

void Form3::switchMode() {
  Check2.setValue(0);
  if (ultimate()) {
    Label5[4].setVisible(false);
    Label6.setVisible(false);
    Label7.setVisible(false);
    Label5[1].setEnabled(false);
    Label1.setCaption("Z (Plastic Module) =");
    Label16.setCaption("Sh =");
    if (double s = Text1.number(); s != 0) Text1.setRounded(s * 1.13, 2);
    Text8.setEnabled(true);
    // The 1401 box does not hold Cpr here: only the strength fields and the box itself do.
    if (double fy = Text2.number(); fy != 0)
      Text5.setRounded(peakStrengthFactor(fy, Text8.number()), 2);
    Label8.setCaption("Vpr.Sh=");
    Label13.setCaption("(Wg.Sh^2/2) , Wg= بارثقلي ضريبدار");
    Label9.setCaption("Mwu=");
    Label22.setCaption("Vwu=");
    Text4.setEnabled(false);
    Text3.setText("1.2");
  } else {
    Label5[1].setEnabled(true);
    Label5[4].setVisible(true);
    Label6.setVisible(true);
    Label7.setVisible(true);
    if (double z = Text1.number(); z != 0) Text1.setRounded(z / 1.13, 2);
    Label1.setCaption("S (Section Module) =");
    Label16.setCaption("L1 =");
    Command2.setEnabled(true);
    Text8.setEnabled(false);
    Text5.setText("1.1");
    Label8.setCaption("Vo.L1=");
    Label13.setCaption("(Wg.L1^2/2) , Wg= بارثقلي ");
    Label9.setCaption("Mw=");
    Label22.setCaption("Vw=");
    Text4.setEnabled(true);
    Text3.setText("1.15");
  }
}

void Form3::strengthChanged() {
  if (double fy = Text2.number(); fy != 0)
    Text5.setRounded(Check3.checked() ? 1.1 : peakStrengthFactor(fy, Text8.number()), 2);
  clearHingeShear();
}

void Form3::frame1401Clicked() {
  if (Check3.checked())
    Text5.setText("1.1");
  else if (double fy = Text2.number(); fy != 0)
    Text5.setRounded(peakStrengthFactor(fy, Text8.number()), 2);
}

void Form3::clearHingeShear() {
  Text6.setText("");
  Check2.setValue(0);
}

void Form3::spanChanged() {
  clearHingeShear();
  // The hinge distance follows the span unless a set-up has fixed it.
  if (double ln = Text10.number(); ln > 0 && Text9.enabled()) Text9.setRounded(ln / 10, 0);
}

void Form3::autoHingeShear() {
  Text9.setEnabled(true);
  Text10.setEnabled(true);
  const double S = Text1.number(), L1 = Text9.number(), alpha = Text4.number();
  const double Ry = Text3.number(), Cpr = Text5.number();
  bool missing = S == 0 || L1 == 0 || alpha == 0 || Ry == 0 || Cpr == 0;
  std::optional<double> moment;
  bool shortSpan = false;
  if (!missing && Check2.checked()) {
    // A blank span is missing data; a span too short for two hinges is said to be so. Neither
    // is written as a negative or endless moment.
    const double Ln = Text10.number();
    moment = hingeShearMoment(ultimate() ? 1 : alpha, Cpr, S, Ry, Text2.number(), L1, Ln);
    missing = !moment;
    shortSpan = missing && Ln > 0;
  }
  if (missing) {
    if (Check2.checked()) app().msgBox(shortSpan ? kHingeSpanText : kMissingDataText);
    Check2.setValue(0);
    return;
  }
  if (moment) Text6.setRounded(*moment, 2);
}

void Form3::applyGravityShearSetUp(SetUp kind) {
  for (const model::Application::Handed& v : gravityShearValues(kind))
    model::setValueOf(*v.target, v.text());
  showGravityShearSetUp(kind);
}

std::vector<model::Application::Handed> Form3::gravityShearValues(SetUp kind) {
  std::vector<model::Application::Handed> values{fixed(Check1, "1")};
  if (kind == SetUp::EndPlate) values.push_back(fixed(Text5, "1.4"));
  // The hinge at the column face: the shear is the gravity shear plus 2 Mpr / Ln.
  if (kind != SetUp::Short) values.push_back(fixed(Text9, "0"));
  return values;
}

void Form3::showGravityShearSetUp(SetUp kind) {
  Check1.setEnabled(false);
  Label8.setCaption(kind == SetUp::Short ? "V Gravity =" : "V Gravity (Wu.Ln/2) =");
  Label10[0].setCaption("Kg");
  for (model::Control* c : std::initializer_list<model::Control*>{
           &Label21, &Check2, &Label20, &Label9, &Label10[1], &Label13, &Text7})
    c->setVisible(false);
  if (kind != SetUp::Short) {
    Label9.setEnabled(false);
    Text9.setEnabled(false);
  }
  for (model::Control* c : std::initializer_list<model::Control*>{&Label22, &Label23, &Text15})
    c->setVisible(false);
}

// The gravity load dialog works for this one: it takes the mode, the span and the hinge
// distance in metres, follows them while both stay open and closes with this dialog. What it
// hands back is for those values only.
void Form3::gravityCal() {
  Program& p = app();
  Form29& g = p.form29();
  // The WUF-W wizard splices the beam.
  const bool splice = p.callerOf(*this) == &p.form27();
  g.openFor(splice ? Form29::Road::MomentSplice : Form29::Road::Moment);
  std::vector<model::Application::Handed> values;
  if (splice) {
    // The shear is taken at the splice.
    g.Check2.setVisible(true);
    values.push_back(fixed(g.Check2, "1"));
  }
  values.push_back({&g.Check1, [this] { return std::to_string(Check1.value()); }});
  values.push_back(handedNumber(g.Text7, [this] { return Text10.number() / 100; }));
  // A hinge distance that a set-up fixed at the face is no distance for that dialog, whose own
  // (a splice's) the user gives there.
  if (Text9.enabled())
    values.push_back(handedNumber(g.Text8, [this] { return Text9.number() / 100; }));
  p.handOver(*this, g, std::move(values), model::Application::AtClose::Close);
  g.Check1.setEnabled(Check1.value() == 0);
}

CapacityInputs Form3::readInputs(Profile profile) {
  CapacityInputs in;
  in.ultimate = ultimate();
  in.frame1401 = Check3.checked();
  in.S = Text1.number();
  in.Fy = Text2.number();
  in.Ry = Text3.number();
  in.alpha = Text4.number();
  in.Cpr = Text5.number();
  in.G = Text6.number();
  in.Mw = Text7.number();
  in.Ln = Text10.number();
  in.L1 = Text9.number();
  in.Vw = Text15.number();
  in.hb = Text12.number();
  if (profile.tw) in.tw = Text11.number();
  if (profile.tf) in.tf = Text13.number();
  if (profile.Ix) in.Ix = Text17.number();
  return in;
}

Form3::Beam Form3::readBeam() {
  Beam b;
  b.in = readInputs({.tw = true, .tf = true, .Ix = true});
  b.bf = Text14.number();
  b.hw = Text16.number();
  return b;
}

void Form3::calculate() {
  const Beam b = readBeam();
  // A modulus, depth or strength of zero or less, or a hinge behind the column face, is no
  // beam; hinges that meet or pass each other leave no length to carry the shear over.
  if (b.in.S <= 0 || b.in.hb <= 0 || b.in.Fy <= 0 || b.in.L1 < 0) {
    app().msgBox(kInputErrorText);
    return;
  }
  if (b.in.Ln != 0 && b.in.Ln <= 2 * b.in.L1) {
    app().msgBox(kHingeSpanText);
    return;
  }
  // Everything is worked out before the first write, so that an input without a result leaves
  // every caller as it was.
  const std::optional<CapacityResults> r = capacityDesign(b.in);
  if (!r) {
    app().msgBox(kInputErrorText);
    return;
  }
  // The first visible caller that asked for this dialog is served; each test loads a caller that
  // is not loaded, hidden.
  Program& p = app();
  if (askedBy(p, *this, p.form1())) {
    toForm1(b);
  } else if (askedBy(p, *this, p.form17())) {
    toForm17();
  } else if (askedBy(p, *this, p.form24())) {
    toForm24();
  } else if (askedBy(p, *this, p.form27())) {
    if (!toForm27(*r)) return;
  } else if (askedBy(p, *this, p.form32())) {
    toForm32();
  } else if (askedBy(p, *this, p.form19())) {
    toForm19(*r);
  }
  hide();
}

void Form3::warnMinSpliceShear(const CapacityResults& r) {
  if (r.VuG < r.Vmin)
    app().msgBox(model::messageNumber(model::roundHalfEven(r.Vmin / 1000, 2)) + " " +
                 kMinSpliceShearText);
}

// The writes below go back into each calculator as hand-backs of this dialog, worked out from
// its fields as they stand; a blank gravity term counts as none, any other blank input arrives
// empty. "r2" is rounded half to even to two decimals; "as read" is the number read from this
// dialog's field, written unrounded. Forces are handed over in ton (kgf / 1000), moments in
// ton.m (kgf.cm / 100000).

model::Application::Handed Form3::result(model::TextBox& target,
                                         std::function<double(const CapacityResults&)> value,
                                         Profile profile) {
  return {&target,
          [this, value = std::move(value), profile] {
            const std::optional<CapacityResults> r = capacityDesign(readInputs(profile));
            if (!r) return std::string();
            return model::str(model::roundHalfEven(value(*r), 2));
          },
          {&Text6, &Text7, &Text15}};
}

model::Application::Handed Form3::asRead(model::TextBox& target, model::TextBox& source) {
  return handedNumber(target, [&source] { return source.number(); });
}

void Form3::backInto(model::Dialog& calculator, std::vector<model::Application::Handed> values) {
  handBackTo(app(), *this, calculator, std::move(values));
}

namespace {

double faceMoment(const CapacityResults& r) { return r.Mf / 100000; }
double hingeShear(const CapacityResults& r) { return r.VuG / 1000; }
double probableMoment(const CapacityResults& r) { return r.Mpr / 100000; }

}  // namespace

// Beam connection calculator: the moment at the face, the plate factors of the 1401
// intermediate frame, the beam's Fy and the seat shear, its design mode, and the beam itself only
// when it has no depth yet.
void Form3::toForm1(const Beam& b) {
  Form1& f = app().form1();
  const bool frame1401 = b.in.frame1401;
  const bool ultimateMode = b.in.ultimate;
  f.Label74.setVisible(frame1401);
  f.Check5.setEnabled(!frame1401);
  std::vector<model::Application::Handed> values{result(f.Text17, faceMoment)};
  if (frame1401) values.push_back(fixed(f.Check5, "0"));
  values.push_back(fixed(f.Text21, frame1401 ? "1" : "0.85"));
  values.push_back(fixed(f.Text36, frame1401 ? "1" : "0.75"));
  values.push_back(
      {&f.Text13, [this] { return model::str(model::roundHalfEven(Text2.number(), 2)); }});
  // The seat is designed at allowable-stress level.
  values.push_back(result(f.Text1, [ultimateMode](const CapacityResults& r) {
    return ultimateMode ? r.V1 / 1.5 : r.V1;
  }));
  values.push_back(fixed(f.Check6, ultimateMode ? "1" : "0"));
  backInto(f, std::move(values));
  // The continuity plate only while the calculator holds it; opened later, it takes the mode
  // from the calculator.
  Form10& plate = app().form10();
  if (handBackTo(app(), *this, plate, {fixed(plate.Check2, ultimateMode ? "1" : "0")}))
    plate.Frame1.setVisible(ultimateMode);
  f.Check6.setEnabled(false);
  if (f.Text18.number() == 0)
    // Its change writes hb / 2 into Text26.
    backInto(f, {asRead(f.Text18, Text12), asRead(f.Text26, Text14)});
}

// Slip-critical bolts: the capacity-design shear, in ton.
void Form3::toForm17() { backInto(app().form17(), {result(app().form17().Text6, hingeShear)}); }

// Bearing-type bolts: the shear at the face with the gravity shear as its own term.
void Form3::toForm24() { backInto(app().form24(), {result(app().form24().Text6, hingeShear)}); }

// WUF-W wizard. Its factor on Vu and Mu is 1.4 / Cpr unless the 1401 box is ticked; without a
// Cpr there is none, and nothing is handed over.
bool Form3::toForm27(const CapacityResults& r) {
  if (!r.wufwFactor) {
    app().msgBox(kInputErrorText);
    return false;
  }
  Form27& w = app().form27();
  warnMinSpliceShear(r);
  backInto(w,
           {asRead(w.Text2, Text12), asRead(w.Text18, Text14), asRead(w.Text23, Text16),
            result(w.Text1, hingeShear), result(w.Text27, hingeShear),
            result(w.Text32, [](const CapacityResults& x) { return x.Vmin / 1000; }, {.tw = true}),
            result(w.Text28, [](const CapacityResults& x) { return x.Mweb / 100000; },
                   {.tw = true, .tf = true, .Ix = true}),
            result(w.Text30, [](const CapacityResults& x) { return x.Mp / 100000; }),
            asRead(w.Text4, Text2), asRead(w.Text5, Text1), result(w.Text6, probableMoment),
            result(w.Text31, probableMoment), asRead(w.Text17, Text13),
            result(w.Text16,
                   [](const CapacityResults& x) {
                     if (!x.wufwFactor) throw model::NonFinite(kInputErrorText);
                     return *x.wufwFactor;
                   }),
            // Its change leaves the flange steps as they are.
            fixed(w.Text8, "")});
  return true;
}

// BFP wizard. Its Mu change writes a flange force from the rounded moment; the force from the
// unrounded moment then takes its place.
void Form3::toForm32() {
  Form32& f = app().form32();
  backInto(f, {asRead(f.Text2, Text12), asRead(f.Text18, Text14),
               result(f.Text1, [](const CapacityResults& x) { return x.VuVw / 1000; }),
               asRead(f.Text4, Text2), asRead(f.Text5, Text1), result(f.Text6, faceMoment),
               asRead(f.Text17, Text13), result(f.Text8, [this](const CapacityResults& x) {
                 return model::checkedDiv(100 * (x.Mf / 100000), Text12.number());
               })});
}

// Extended end plate.
void Form3::toForm19(const CapacityResults& r) {
  warnMinSpliceShear(r);
  backInto(app().form19(), {result(app().form19().Text21, hingeShear)});
}

}  // namespace drenmak
