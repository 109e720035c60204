#include "bolts/web_splice.h"

#include "app/sketch.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/web_splice_calc.h"

namespace drenmak {

namespace {

constexpr model::Color kSteel = 0xC0C0C0;
constexpr model::Color kPlate = 0xE0E0E0;
constexpr model::Color kInk = 0x804000;  // dark blue

// The splice plate across the joint line, two bolt columns by three rows on each side, with the
// distances S4 (joint line to the first column), S3 (between columns) and S2 (between rows).
Sketch splice() {
  Sketch s(200, 160);
  s.fill(0, 20, 200, 140, kSteel);   // the beam webs
  s.fill(30, 30, 170, 130, kPlate);  // the splice plate
  s.box(30, 30, 170, 130);
  for (double y = 22; y < 140; y += 10) s.line(100, y, 100, y + 6, kInk);  // joint line
  for (double x : {54.0, 78.0, 122.0, 146.0})
    for (double y : {50.0, 80.0, 110.0}) s.circle(x, y, 5);
  // S4 and S3 above the top row, S2 beside the outer column.
  s.line(78, 40, 100, 40, kInk);
  s.text(82, 31, "S4", 7, kInk);
  s.line(122, 40, 146, 40, kInk);
  s.text(128, 31, "S3", 7, kInk);
  s.line(40, 50, 40, 80, kInk);
  s.text(16, 60, "S2", 7, kInk);
  s.text(4, 4, "Web splice", 7, kInk);
  s.text(120, 146, "n1 x n2", 7, kInk);
  return s;
}

}  // namespace

model::Props Form44::frame() {
  return model::Props{.caption = "Calculate"}.at(120, 120, kRows.width() + kPictureWidth + 120,
                                                 kRows.height(kRowCount));
}

model::Props Form44::count(int row, const char* text) {
  return kRows.field(row, text).withBack(model::kLightCyan);
}

model::Props Form44::picture() {
  return model::Props{.back = model::kWhite, .picture = kSplicePicture}.at(
      kRows.width(), kRows.top(0), kPictureWidth, kRows.top(10) - kRows.top(0));
}

Form44::Form44(Program& program)
    : Form(program, "Form44",
           {.caption = "Web Bolts (LRFD)",
            .width = kRows.width() + kPictureWidth + 360,
            .height = kRows.height(kRowCount) + 240}) {
  registerPicture(kSplicePicture, splice());

  onLoad = [this] { Combo1.setListIndex(0); };
  onUnload = [this] { handBack(); };
  Combo1.onClick = [this] { spacingDefaults(); };
  Text5.onChange = [this] {
    Text3.setEnabled(Text5.number() != 1);
    countsChanged();
  };
  Text6.onChange = [this] { countsChanged(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { openBoltChecks(app()); };
  calculation({.button = &Command1,
               .results = {&Text9, &Text10, &Text11, &Text12},
               // "Control" hands the group's forces to the bolt checks.
               .states = {&Command2},
               .positive = {&Combo1, &Text2, &Text4},
               // Not read: these reach it through the values they write, or serve other buttons.
               .unread = {&Text13}});
}

// Pitches of 3 d and an end distance of 1.5 d, in cm from the diameter in mm. A typed diameter
// leaves the spacings as they are.
void Form44::spacingDefaults() {
  const double d = Combo1.number();
  Text2.setNumber(0.3 * d);
  Text3.setNumber(0.3 * d);
  Text4.setNumber(0.15 * d);
}

void Form44::countsChanged() { Text13.setNumber(Text5.number() * Text6.number()); }

void Form44::calculate() {
  Program& p = app();
  const SpliceInputs in{.Vu = Text7.number(),
                        .Mw = Text1.number(),
                        .n = Text8.number(),
                        .d = Combo1.number(),
                        .S2 = Text2.number(),
                        .S3 = Text3.number(),
                        .S4 = Text4.number(),
                        .n1 = Text5.number(),
                        .n2 = Text6.number()};
  switch (spliceRefusal(in)) {
    case SpliceRefusal::None:
      break;
    case SpliceRefusal::InputError:
      p.msgBox(kInputErrorText);
      return;
    case SpliceRefusal::TooManyColumns:
      p.msgBox(kTooManyColumns);
      return;
    case SpliceRefusal::TooManyRows:
      p.msgBox(kTooManyRows);
      return;
    case SpliceRefusal::TooFewRows:
      p.msgBox(kTooFewRows);
      Text6.setText("2");
      return;
    case SpliceRefusal::NoColumnPitch:
      p.msgBox(kNoColumnPitch);
      return;
    case SpliceRefusal::PlateCount:
      p.msgBox(kPlateCount);
      return;
  }
  const SpliceResults r = spliceBoltForce(in);
  // All or nothing: no result is written unless every one is a number.
  for (double x : {r.Ip, r.Tu, r.fuv, r.tuv}) model::finite(x);
  Text11.setRounded(r.Ip, 2);
  const double height = splicePlateHeight(in.S2, in.n2);
  if (const std::optional<double> hb = wizardDepth(); hb && splicePlateTooTall(height, *hb))
    p.msgBox(model::str(model::roundHalfEven(height, 2)) + "cm " + kTallPlate);
  Text12.setRounded(r.tuv, 2);
  Text9.setRounded(r.Tu / 100000, 2);
  Text10.setRounded(r.fuv, 2);
  Command2.setEnabled(true);
}

// The layout as it stands goes back, whether or not "Cal" was pressed: the bolts' strength is
// checked by the bolt checks, which write their own results when they close. Closing with the
// wizard, it hands nothing: the wizard's next opening starts afresh.
void Form44::handBack() {
  if (!app().form27().isShown()) return;
  app().form27().takeBolts(
      *this, Form27::BoltRow::Web,
      {.count = model::str(Text5.number() * Text6.number()), .diameter = Combo1.text()});
}

// The WUF-W wizard's "H=", read without testing whether the wizard is visible (the read loads it
// hidden). An empty or 0 depth is no depth: a plate is not compared with it.
std::optional<double> Form44::wizardDepth() {
  const double hb = app().form27().Text2.number();
  return hb != 0 ? std::optional<double>(hb) : std::nullopt;
}

}  // namespace drenmak
