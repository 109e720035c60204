/*
 * Builds the seismic footing dialog and runs its calculation. The placement helpers turn row
 * numbers into places inside a frame, and the member initialisers of the class call them. The
 * constructor then registers the drawings and ties handlers to the controls. On a click,
 * calculate() reads the text boxes, gets its results from the footing functions as optionals and
 * answers an empty one with a message box. Output boxes are written after the checks that can
 * refuse the input, so a refusal leaves no half-written set of results.
 */
#include "foundations/seismic_footing.h"

#include "app/foundation_menu.h"
#include "app/program.h"
#include "app/sketch.h"
#include "foundations/footing_calc.h"
#include "loads/seismic_coefficient.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

// Across, the dialog is margin, inputs, gap, outputs, margin: 120 + 4200 + 120 + 4260 + 120 =
// 8820. The outputs frame starts at 240 + 4200 = 4440 and ends at 8700, which leaves the last 120
// free.
constexpr int kInWidth = 4200, kOutWidth = 4260,
              kDialogWidth = 120 + kInWidth + 120 + kOutWidth + 120;

// A footing on the ground line with the failure wedge under it and the seismic push.
Sketch bannerSketch() {
  // The sketch is 100 units wide and 10 high with y growing downward: the ground line lies at 3,
  // the footing reaches down to 6 and the tip of the wedge to 8.5.
  Sketch s(100, 10);
  s.line(0, 3, 100, 3, 0x808080);
  // Filled before the outline is drawn, so that the grey does not cover the border.
  s.fill(44, 3, 56, 6, 0xC0C0C0);
  s.box(44, 3, 56, 6);
  // The failure mechanism closes inside the banner: the wedge under the footing and the
  // slip surface that runs from its tip up to the ground on either side.
  s.line(44, 6, 50, 8.5);
  s.line(56, 6, 50, 8.5);
  s.line(50, 8.5, 38, 8.5);
  s.line(38, 8.5, 33, 3);
  s.line(50, 8.5, 62, 8.5);
  s.line(62, 8.5, 67, 3);
  s.line(30, 1.5, 40, 1.5);
  s.line(38, 0.8, 40, 1.5);
  s.line(38, 2.2, 40, 1.5);
  s.text(70, 1.5, "Kh, Kv", 8);
  return s;
}

// Penetration counts against relative density of coarse-grained soils.
Sketch sptTableSketch() {
  Sketch s(100, 60);
  s.fill(0, 0, 100, 60, model::kWhite);
  const char* rows[][4] = {
      {"Very loose", "< 4", "0-15", "12 mm rod pushed in easily by hand"},
      {"Loose", "4-10", "15-35", "Easily pushed in by hand"},
      {"Medium dense", "10-17", "35-65", "Easily driven by a 2 kg hammer"},
      {"Dense", "17-32", "65-85", "Driven 30 cm by a 2 kg hammer"},
      {"Very dense", "> 32", "85-100", "Driven a few cm by a 2 kg hammer"},
  };
  // Left edges of the columns. Text c of a row goes to cols[c], so a column added to the rows
  // needs its edge here, a heading below and a higher loop bound.
  const double cols[] = {2, 24, 36, 48};
  s.text(cols[0], 2, "Density", 8);
  s.text(cols[1], 2, "N60", 8);
  s.text(cols[2], 2, "Dr (%)", 8);
  s.text(cols[3], 2, "Field test (12 mm rod)", 8);
  s.line(0, 9, 100, 9);
  for (int r = 0; r < 5; ++r) {
    // Rows are 9 units apart: the last one starts at 12 + 36 = 48 and its rule lies at 55.5,
    // within the height of 60. A sixth row would put its rule at 64.5, outside the sketch.
    const double y = 12 + 9 * r;
    for (int c = 0; c < 4; ++c) s.text(cols[c], y, rows[r][c], 7);
    s.line(0, y + 7.5, 100, y + 7.5, 0xC0C0C0);
  }
  s.box(0, 0, 100, 60);
  return s;
}

}  // namespace

model::Props Form7::banner() {
  return model::Props{.back = model::kWhite, .picture = kBanner}.at(120, 60, kDialogWidth - 240,
                                                                    kBannerHeight - 60);
}

model::Props Form7::bannerCaption() {
  return model::Props{.caption = "A", .bold = true}.at(120, 120, 300, 255).inside(Picture1[0]);
}

// Placed in the dialog's coordinates, so the inputs frame's own left (120) and top (kFrameTop) are
// added to the place of row 8. It stands in the unit column, which inputUnits() leaves free in
// that row.
model::Props Form7::sptIcon() {
  // Beside "N'=" in the inputs frame, though not inside it: the frame does not take clicks.
  return model::Props{.picture = kSptIcon, .border = false}.at(
      120 + kIn.unitLeft(), kFrameTop + kIn.top(8) + 30, 255, 255);
}

// Starts hidden; the click handler shared by the two pictures of Picture1 flips it. It has the
// banner's left, top and width.
model::Props Form7::sptTable() {
  return model::Props{.back = model::kWhite, .picture = kSptTable}
      .at(120, 60, kDialogWidth - 240, 4200)
      .hidden();
}

model::Props Form7::inputsFrame() {
  return model::Props{.caption = "Inputs"}.at(120, kFrameTop, kInWidth, kIn.height(kInRows));
}

model::Props Form7::outputsFrame() {
  return model::Props{.caption = "Outputs"}.at(240 + kInWidth, kFrameTop, kOutWidth,
                                               kIn.height(kInRows));
}

model::Props Form7::in(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }

model::Props Form7::box(int row, const char* caption) {
  return kIn.box(row, caption, kIn.margin).inside(Frame1);
}

// Places are 1500 apart and a button is 1380 wide, which leaves a gap of 120. Row 18 is the last
// of the kInRows rows, below the two check boxes.
model::Props Form7::button(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kIn.margin + place * 1500, kIn.top(18), 1380, kIn.buttonHeight)
      .inside(Frame1);
}

model::Props Form7::out(int row, model::Color back) {
  return kOut.field(row, "").withBack(back).inside(Frame2);
}

model::Props Form7::strong(int row, model::Color back) {
  model::Props p = out(row, back);
  p.font = "Arial";
  p.bold = true;
  return p;
}

// The position in the list is both the row and the index of the label, so the captions have to
// follow the row numbers that the header passes to in().
Form7::Labels Form7::inputCaptions() {
  const char* captions[] = {"Phi=", "C=", "Kh=", "Kv=",  "Gama=", "PGV=", "A=",  "d=",
                            "N'=",  "B=", "L=",  "Df =", "P=",    "Mx=",  "My=", "de="};
  Labels labels;
  for (int row = 0; row < 16; ++row)
    labels.push_back({row, kIn.caption(row, captions[row]).inside(Frame1)});
  return labels;
}

// Each unit carries its row because the list has a gap: row 8 has none, and the entries after it
// still keep their own row as index.
Form7::Labels Form7::inputUnits() {
  const std::pair<int, const char*> units[] = {
      {0, "Degree"}, {1, "Kg/cm2"}, {2, "g"},      {3, "g"},      {4, "Kg/m3"},
      {5, "m/s"},    {6, "g"},      {7, "Degree"}, {9, "m"},      {10, "m"},
      {11, "m"},     {12, "Ton"},   {13, "Ton.m"}, {14, "Ton.m"}, {15, "mm"}};
  Labels labels;
  for (const auto& [row, unit] : units) labels.push_back({row, kIn.unit(row, unit).inside(Frame1)});
  return labels;
}

Form7::Labels Form7::outputCaptions() {
  const char* captions[] = {"D=",    "H=",  "ec=",   "eq=", "eg=",  "Nc=", "Nq=",   "Ng=",  "Sc=",
                            "Sq=Sg", "dc=", "dq=dg", "qa=", "Qae=", "Se=", "QaSg=", "QaSt="};
  Labels labels;
  for (int row = 0; row < 17; ++row)
    labels.push_back({row, kOut.caption(row, captions[row]).inside(Frame2)});
  return labels;
}

// The "<" beside qa in row 12 makes rows 12 and 13 read as the condition qa < Qae, the comparison
// that calculate() marks by colour.
Form7::Labels Form7::outputUnits() {
  const std::pair<int, const char*> units[] = {
      {12, "  <"}, {13, "Kgf/cm2"}, {14, "cm"}, {15, "Kgf/cm2"}, {16, "Kgf/cm2"}};
  Labels labels;
  for (const auto& [row, unit] : units)
    labels.push_back({row, kOut.unit(row, unit).inside(Frame2)});
  return labels;
}

// The last note takes row 17, just below the last output, and spans the frame less both margins:
// 4260 - 480 = 3780.
Form7::Labels Form7::notes() {
  return {{0, kIn.note(9, "عرض پي", true).inside(Frame1)},
          {1, kIn.note(10, "طول پي", true).inside(Frame1)},
          {2, kIn.note(11, "عمق پي", true).inside(Frame1)},
          {3, model::Props{.caption = "تنش مجاز مطابق نشست آني", .rightToLeft = true}
                  .at(kOut.margin, kOut.labelTop(17), kOutWidth - 2 * kOut.margin, kOut.labelHeight)
                  .inside(Frame2)}};
}

Form7::Form7(Program& program)
    : Form(program, "Form7",
           {.caption = "AL-KarniI & Richards",
            .width = kDialogWidth,
            .height = kFrameTop + kIn.height(kInRows) + 120}) {
  // The names are the constants that the picture properties carry, so a control and its drawing
  // stay matched.
  registerPicture(kBanner, bannerSketch());
  registerPicture(kSptIcon, helpMark());
  registerPicture(kSptTable, sptTableSketch());
  Check1.onClick = [this] { cohesionBoxClicked(); };
  Command1.onClick = [this] { calculate(); };
  Command2.onClick = [this] { openSeismicCoefficient(); };
  for (int i : {0, 1}) Picture1[i].onClick = [this] { Picture9.setVisible(!Picture9.visible()); };
  // Half of phi is proposed for d: 30 gives 15. A phi of zero or an empty box leaves d alone,
  // while the next nonzero change of phi replaces a d typed by hand.
  Text1.onChange = [this] {
    const double phi = Text1.number();
    if (phi != 0) Text29.setRounded(phi * 0.5, 0);
  };
  Text2.onChange = [this] { Check1.setValue(Text2.number() != 0 ? 1 : 0); };
  // A nonzero A is copied to Kh as well, since the settlement takes both.
  Text27.onChange = [this] {
    const double A = Text27.number();
    if (A != 0) Text3.setNumber(A);
  };
  onLoad = [this] { Check1.setValue(1); };
  onUnload = [this] { app().form54().show(); };
  // The footing's sizes are checked by the calculation: the settlement alone needs none.
  calculation(
      {.button = &Command1,
       .results = {&Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17,
                   &Text18, &Text19, &Text20, &Text24, &Text25, &Text28, &Text30, &Text32}});
}

// The box and the cohesion agree: cleared means no cohesion, and it cannot be ticked at zero.
void Form7::cohesionBoxClicked() {
  if (!Check1.checked()) {
    Text2.setText("0");
  } else if (Text2.number() == 0) {
    app().msgBox(kCohesionText);
    Check1.setValue(0);
  }
}

void Form7::calculate() {
  const FootingInput input{.phi = Text1.number(),
                           .c = Text2.number(),
                           .Kh = Text3.number(),
                           .Kv = Text4.number(),
                           .gamma = Text5.number(),
                           .B = Text6.number(),
                           .L = Text7.number(),
                           .Df = Text8.number(),
                           .P = Text21.number(),
                           .Mx = Text22.number(),
                           .My = Text23.number(),
                           .cohesive = Check1.checked()};
  const double PGV = Text26.number(), A = Text27.number(), d = Text29.number();
  const double N = Text31.number();
  // The settlement needs PGV, A and d together; one of them at zero switches the seismic part off
  // instead of being an input error.
  const bool seismic = PGV != 0 && A != 0 && d != 0;
  const auto settlement = [&]() -> std::optional<double> {
    return seismicSettlement(input.phi, input.Kh, input.Kv, PGV, A, d);
  };
  // With the settlement alone asked for, the run ends before footing() is called, so B, L and the
  // loads may stay empty.
  if (Check2.checked() && seismic) {
    const std::optional<double> Se = settlement();
    if (!Se) {
      app().msgBox(kInputErrorText);
      return;
    }
    Text28.setRounded(*Se, 2);
    return;
  }
  const std::optional<Footing> f = footing(input);
  if (!f) {
    app().msgBox(kInputErrorText);
    return;
  }
  // Stays empty without the seismic part, and the three settlement boxes are then not written. The
  // stresses are computed before the first write, because they can still refuse the input after
  // the settlement has succeeded.
  std::optional<SettlementStresses> stresses;
  if (seismic) {
    const std::optional<double> Se = settlement();
    if (Se) stresses = settlementStresses(input.B, input.Df, input.gamma, N, Text33.number(), *Se);
    if (!Se || !stresses) {
      app().msgBox(kInputErrorText);
      return;
    }
    Text28.setRounded(*Se, 2);
  }
  Text9.setRounded(f->D, 2);
  Text10.setRounded(f->H, 2);
  Text11.setRounded(f->ec, 2);
  Text12.setRounded(f->eq, 2);
  Text13.setRounded(f->eg, 2);
  Text14.setRounded(f->Nc, 2);
  Text15.setRounded(f->Nq, 2);
  Text16.setRounded(f->Ng, 2);
  Text17.setRounded(f->sc, 2);
  Text18.setRounded(f->sq, 2);
  Text19.setRounded(f->dc, 2);
  Text20.setRounded(f->dq, 2);
  if (stresses) {
    Text32.setRounded(stresses->QaSt, 2);
    Text30.setRounded(stresses->QaSg, 2);
  }
  if (outsideFooting(*f)) {
    // A negative reduction would turn the allowable stress negative or flip its sign.
    Text25.setText("");
    Text24.setText("");
    Text24.setBackColor(model::kGrey);
    app().msgBox(kOutsideText);
    return;
  }
  Text25.setRounded(f->Qae, 2);
  Text24.setRounded(f->qa, 2);
  // The unrounded values are compared, so 2.004 against 2.001 is marked although both boxes show
  // two equal decimals. Equal values count as within the limit.
  Text24.setBackColor(f->qa > f->Qae ? model::Color{0x0000FF} : model::kWhite);
}

// The period stays at 1 s: the velocity is read from the spectrum there.
void Form7::openSeismicCoefficient() {
  Form26& f = app().form26();
  f.serve(*this, {fixed(f.Text5, "1")});
  f.Frame4.setEnabled(false);
  f.Frame5.setEnabled(false);
}

}  // namespace drenmak
