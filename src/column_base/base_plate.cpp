#include "column_base/base_plate.h"

#include <vector>

#include "app/main_menu.h"
#include "app/sketch.h"
#include "bolts/bearing_bolts.h"
#include "column_base/stiffened_base_plate.h"
#include "members/section_check.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0x808080;
constexpr model::Color kPlateColour = 0xC0C0C0;

// Draws one plate with its column in plan, from the top y: B across (along the column depth d),
// D upward (along b or bf), the cantilevers m at both ends of B and n at both ends of D.
void planOf(Sketch& s, double y, bool box) {
  const double L = 40, R = 220, T = y + 40, Bm = y + 220, cy = (T + Bm) / 2;
  s.fill(L, T, R, Bm, kPlateColour);
  s.box(L, T, R, Bm);
  if (box) {
    s.fill(L + 45, T + 45, R - 45, Bm - 45, kSteel);
    s.fill(L + 53, T + 53, R - 53, Bm - 53, kPlateColour);
    s.text(R - 72, cy - 8, "b", 9);
  } else {
    s.fill(L + 45, T + 55, L + 53, Bm - 55, kSteel);  // flanges, d apart
    s.fill(R - 53, T + 55, R - 45, Bm - 55, kSteel);
    s.fill(L + 53, cy - 3, R - 53, cy + 3, kSteel);  // web
    // The lines at 0.95 d and 0.80 bf that bound the cantilevers.
    s.line(L + 49, T + 10, L + 49, Bm - 10, model::kDarkGrey);
    s.line(R - 49, T + 10, R - 49, Bm - 10, model::kDarkGrey);
    s.line(L + 10, T + 63, R - 10, T + 63, model::kDarkGrey);
    s.line(L + 10, Bm - 63, R - 10, Bm - 63, model::kDarkGrey);
    s.text(L + 56, T + 36, "bf", 8);
  }
  s.text((L + R) / 2 - 6, Bm + 6, "B", 10);
  s.text(L - 24, cy - 8, "D", 10);
  s.text(L + 14, cy - 8, "m", 9);
  s.text(R - 30, cy - 8, "m", 9);
  s.text((L + R) / 2 - 4, T + 8, "n", 9);
  s.text((L + R) / 2 - 4, Bm - 24, "n", 9);
  s.text((L + R) / 2 - 4, cy - 26, "d", 9);
  s.line(L, y + 24, R, y + 24, model::kDarkGrey);  // the x axis runs along B
  s.text(R + 4, y + 16, "x", 9);
}

// The I column above, the box column below.
Sketch plan() {
  Sketch s(250, 540);
  planOf(s, 0, false);
  planOf(s, 270, true);
  return s;
}

}  // namespace

// ---- design

model::Props Form36::captionAt(model::Frame& in, int r, const char* text, int width) {
  model::Props p{.caption = text, .alignment = 1};
  return p.at(120, row(r) + 30, width - 180, 255).inside(in);
}

model::Props Form36::field(model::Frame& in, int r, const char* text) {
  return model::Props{.text = text}.at(kFieldLeft, row(r), kFieldWidth, 285).inside(in);
}

model::Props Form36::unit(model::Frame& in, int r, const char* text) {
  return model::Props{.caption = text}
      .at(kUnitLeft, row(r) + 30, kNoteLeft - kUnitLeft, 255)
      .inside(in);
}

model::Props Form36::combo(int r, std::vector<std::string> list) {
  model::Props p{.list = std::move(list)};
  return p.at(kFieldLeft, row(r) - 15, kFieldWidth, 315).inside(Frame1);
}

model::Props Form36::note(int r, const char* text) {
  model::Props p{.caption = text, .rightToLeft = true};
  return p.at(kNoteLeft, row(r) + 30, kInputsWidth - kNoteLeft - 120, 255).inside(Frame1);
}

model::Props Form36::result(int r, model::Color back) {
  return model::Props{.back = back}.at(kOutFieldLeft, row(r), 1140, 285).inside(Frame2);
}

model::Props Form36::hiddenResult(int r) {
  return model::Props{.visible = false}.at(kOutUnitLeft + 960, row(r), 600, 285).inside(Frame2);
}

model::Props Form36::outUnit(int r, const char* text) {
  return model::Props{.caption = text}.at(kOutUnitLeft, row(r) + 30, 900, 255).inside(Frame2);
}

// ---- behaviour

Form36::Form36(Program& program)
    : Form(program, "Form36",
           {.caption = "BasePlate (LRFD)",
            .width = kPlanLeft + kPlanWidth + kMargin,
            .height = kMargin + frameHeight(9) + 120 + kChoiceHeight + kMargin}) {
  registerPicture(kPlan, plan());

  onLoad = [this] {
    Combo1.setListIndex(0);
    Combo2.setListIndex(3);
  };
  onUnload = [this] { app().form4().show(); };

  Check1.onClick = [this] { Text4.setEnabled(!Check1.checked()); };
  Option3.onClick = [this] { Command4.setEnabled(false); };
  Option4.onClick = [this] { Command4.setEnabled(true); };
  Option5.onClick = [this] {
    Text3.setText("");
    calculate();
  };
  Option6.onClick = [this] { calculate(); };
  Text49.onChange = [this] { momentControls(); };
  Command1.onClick = [this] { calculate(); };
  Text10.onChange = [this] { recheck(false); };
  Text11.onChange = [this] { recheck(true); };
  Command4.onClick = [this] { toSectionCheck(); };
  Command2.onClick = [this] { toBoltCheck(); };
  Command3.onClick = [this] { toStiffenedPlate(); };
  // B and D are results the user may overwrite: their change rechecks the plate live.
  calculation({.button = &Command1,
               .results = {&Text12, &Text24, &Text63, &Text51, &Text52, &Text5, &Text6, &Text1,
                           &Text3, &Text10, &Text11},
               .states = {&Command3, &Command2},
               .positive = {&Text8, &Text9, &Text4, &Combo1, &Combo2}});
}

BasePlateInputs Form36::inputs() {
  return {.b = Text8.number(),
          .d = Text9.number(),
          .S2 = Text43.number(),
          .S1 = Text2.number(),
          .A2 = Text4.number() * 10000,
          .P = Text7.number(),
          .Fy = Combo1.number(),
          .fc = Combo2.number(),
          .areaRatioOne = Check1.checked(),
          .box = !Option1.value(),
          .uplift = !Option5.value()};
}

// The plate as the dialog holds it at each write (the writes of B and D may run the moment
// design), with the pressure and the strength of the plate.
void Form36::writePlate(double fp, double Fp) {
  // The bolt check takes this plate's thickness and uplift.
  Command2.setEnabled(true);
  Text10.setRounded(B_, 2);
  Text11.setRounded(D_, 2);
  Text24.setRounded(fp, 2);
  Text63.setRounded(Fp, 2);
  Text12.setRounded(t_, 2);
  Text5.setRounded(m_, 2);
  Text6.setRounded(n_, 2);
  Text51.setRounded(Mm_, 0);
  Text52.setRounded(Mn_, 0);
}

void Form36::calculate() {
  const BasePlateInputs in = inputs();
  if (!basePlateInputsValid(in)) {
    app().msgBox(kInputErrorText);
    return;
  }
  if (Text49.number() > 0 && in.S2 < in.S1) {
    app().msgBox(kS1ErrorText);
    return;
  }
  const AxialPlate a = axialPlate(in);
  const PlateBending p = plateBending(in, a.B, a.D, a.fp);
  B_ = a.B, D_ = a.D;
  m_ = p.m, n_ = p.n, Mm_ = p.Mm, Mn_ = p.Mn, t_ = p.t;
  writePlate(a.fp, a.Fp);
  // The axial plate always carries its load; a warning left by a recheck of the same plate
  // under other input would otherwise stay on it.
  Text24.setBackColor(model::kGrey);
  calmu();
  Command3.setEnabled(true);
}

// A plate typed by the user (or rewritten by the dialog), checked as it stands.
void Form36::recheck(bool typedD) {
  // Emptied, by the user or with the results it belonged to: no plate to check, and nothing of
  // the plate before stays beside the empty side.
  if ((typedD ? Text11 : Text10).text().empty()) {
    emptyPlate();
    return;
  }
  const BasePlateInputs in = inputs();
  if (Text49.number() != 0) {
    calmu();
    return;
  }
  double B = Text10.number(), D = typedD ? Text11.number() : D_;
  if (B == 0) B = B_;
  if (D == 0) D = D_;
  // No plate yet: the other side is still to be typed or calculated.
  if (B == 0 || D == 0) return;
  if (B < 0 || D < 0 || !basePlateInputsValid(in)) {
    emptyPlate();
    app().msgBox(kInputErrorText);
    return;
  }
  const double fp = model::checkedDiv(1000 * in.P, B * D);
  const double Fp = bearingStrength(in, B * D);
  const PlateBending p = plateBending(in, B, D, fp);
  B_ = B, D_ = D;
  m_ = p.m, n_ = p.n, Mm_ = p.Mm, Mn_ = p.Mn, t_ = p.t;
  writePlate(fp, Fp);
  Text24.setBackColor(fp > Fp ? model::kLightYellow : model::kGrey);
  Command3.setEnabled(true);
  calmu();
}

// The plate's results but its two sides, and the buttons that would hand them on.
void Form36::emptyPlate() {
  model::Calculation plate = calculations().front();
  std::erase(plate.results, &Text10);
  std::erase(plate.results, &Text11);
  emptyResults(plate);
}

void Form36::momentControls() {
  const bool moment = Text49.number() != 0;
  for (model::Control* c :
       std::initializer_list<model::Control*>{&Option3, &Option4, &Text2, &Option6, &Option5})
    c->setEnabled(moment);
  Command4.setEnabled(moment);
  Text10.setLocked(moment);
  Text11.setLocked(moment);
  if (moment) return;
  Text1.setText("");
  Text3.setText("");
  // Choosing it again from code still runs its click.
  if (Option5.value())
    Option5.onClick();
  else
    Option5.setValue(true);
}

// The plate under the column moment: within the kern, enlarged until the load is, or with
// anchor uplift. Shows the strength of the plate it shows.
void Form36::calmu() {
  const BasePlateInputs in = inputs();
  const double M = Text49.number();
  eX_ = eY_ = 0;
  if (M == 0) return;
  const double e = model::checkedDiv(100000 * M, 1000 * in.P);
  const bool alongB = Option4.value();
  (alongB ? eY_ : eX_) = e;
  double& L = alongB ? B_ : D_;
  bool uplift = false;
  if (L / 6 >= e) {
    Text3.setText("");
  } else if (Option5.value()) {
    L = sideForKern(L, e);
  } else {
    calmu2(in, e, alongB);
    uplift = true;
  }
  double shown = upliftPressure_;
  if (!uplift) {
    shown = kernPressure(1000 * in.P, 100000 * M, L, alongB ? D_ : B_, B_, D_);
    const PlateBending p = plateBending(in, B_, D_, shown);
    m_ = p.m, n_ = p.n, Mm_ = p.Mm, Mn_ = p.Mn, t_ = p.t;
  }
  // The sides are final here: the runs that the writes of B and D start change nothing.
  const double Fp = bearingStrength(in, B_ * D_);
  writePlate(shown, Fp);
  Text1.setRounded(eY_ != 0 ? eY_ : eX_, 2);
  Text24.setBackColor(shown > Fp ? model::kLightYellow : model::kGrey);
}

void Form36::calmu2(const BasePlateInputs& in, double e, bool alongB) {
  const UpliftPlate u = upliftPlate(in, e, alongB, B_, D_);
  B_ = u.B, D_ = u.D;
  m_ = u.m, n_ = u.n, Mm_ = u.Mm, Mn_ = u.Mn, t_ = u.t;
  upliftPressure_ = u.fp;
  writePlate(u.fp, u.Fp);
  Text3.setRounded(u.T, 2);
}

// ---- hand-overs

// The section check follows the column's size while it stays open and closes with this
// dialog; what it hands back goes when the size it was found for changes.
void Form36::toSectionCheck() {
  Form15& f = app().form15();
  f.show();
  f.withoutSplice();
  if (Option1.value()) {
    app().handOver(
        *this, f,
        {handedNumber(f.Text3, [this] { return Text8.number(); }), fixed(f.Text14, "1.15")},
        model::Application::AtClose::Close);
    f.Text14.setEnabled(true);
  } else {
    app().handOver(
        *this, f,
        {handedNumber(f.Text11, [this] { return Text9.number(); }), fixed(f.Text15, "1.15")},
        model::Application::AtClose::Close);
    f.Text15.setEnabled(true);
  }
}

// The anchors follow the plate while the check stays open; it keeps no results once this
// dialog closes.
void Form36::toBoltCheck() {
  Form24& f = app().form24();
  f.show();
  model::Application::Handed tension = handedNumber(f.Text10, [this] {
    // A plate that does not lift off has no anchor tension: 0, but only beside a plate.
    return Text12.number() > 0 ? Text3.number() : 0;
  });
  tension.optional = {&Text3};
  app().handOver(*this, f,
                 {std::move(tension), handedNumber(f.Text13, [this] { return Text12.number(); })},
                 model::Application::AtClose::EmptyResults);
  f.Command2.setEnabled(false);
}

// A side of the plate as worked out, behind the rounded text that shows it.
double Form36::side(model::TextBox& shown, double exact) {
  return shown.text().empty() ? 0 : exact;
}

// The stiffened plate takes the cantilevers beyond the full column for both column types. It
// follows the plate while it stays open, reads the moment, its axis and the uplift choice from
// here when it calculates, and closes with this dialog.
void Form36::toStiffenedPlate() {
  const double b = Text8.number(), d = Text9.number();
  m_ = (B_ - d) / 2;
  n_ = (D_ - b) / 2;
  Form38& f = app().form38();
  f.show();
  const auto here = [](model::Control& c) {
    return model::Application::Handed{nullptr, [&c] { return model::valueOf(c); }};
  };
  app().handOver(
      *this, f,
      {handedNumber(f.Text1, [this] { return Text9.number(); }),
       handedNumber(f.Text2,
                    [this] { return Option1.value() ? Text8.number() / 2 : Text8.number(); }),
       handedNumber(f.Text3, [this] { return (side(Text10, B_) - Text9.number()) / 2; }),
       handedNumber(f.Text8, [this] { return (side(Text11, D_) - Text8.number()) / 2; }),
       handedNumber(f.Text9, [this] { return Text8.number(); }),
       handedNumber(f.Text12, [this] { return Text9.number(); }),
       handedNumber(f.Text10, [this] { return Text24.number(); }),
       handedNumber(f.Text11, [this] { return Combo1.number(); }), here(Text49), here(Option3),
       here(Option5)},
      model::Application::AtClose::Close);
}

}  // namespace drenmak
