/*
 * Lays out a pile calculator and runs it as the user types, for a pile with a bell or a straight
 * one. Change handlers check or copy a field and end in calculate(false), which stays silent; the
 * button and Check1 end in calculate(true), which may show messages. calculate gathers the fields
 * through inputs(), passes them to belledPile and turns the outcome into filled fields, emptied
 * fields or a warning. Check2 holds the mode: it is read afresh through belled(), and switchMode
 * brings fields, labels and pictures into line with it.
 */
#include "foundations/belled_pile.h"

#include "app/foundation_menu.h"
#include "app/program.h"
#include "app/sketch.h"
#include "foundations/belled_pile_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr int kPictureWidth = 7695, kHeight = 6255, kMargin = 60, kTop = 120;
constexpr int kFrameWidth = 3900;
constexpr int kCaptionLeft = 60, kCaptionWidth = 660, kFieldLeft = 765, kFieldWidth = 780;
constexpr int kUnitLeft = 1590, kUnitWidth = 600, kNoteLeft = 2235, kNoteWidth = 1605;
constexpr int kRowTop = 300, kRowStep = 420, kLabelDrop = 45, kLabelHeight = 255;
constexpr int kFieldHeight = 315;
// The uplift results stand apart from the rest by a line.
constexpr int kUpliftRows = 5, kLineGap = 120;
constexpr model::Color kSoil = 0x808080, kConcrete = 0xC0C0C0, kForce = 0x0000C0;

// Row tops shared by captions, fields, units and notes, so a row stays aligned when the step
// changes: row 12 starts at 300 + 12 * 420 = 5340.
int inTop(int row) { return kRowTop + row * kRowStep; }
// Rows from 5 on are pushed down by the gap: row 4 starts at 1980, row 5 at 2520 instead of 2400.
int outTop(int row) { return inTop(row) + (row >= kUpliftRows ? kLineGap : 0); }

// Arrowheads of the forces: two strokes sqrt(5) long, half as wide as long.
constexpr double kHead = 2.2360680, kSpread = 0.4636476;

// y grows downwards in a sketch, so each hatch stroke falls 2 to the left and 2 below the line.
// The first, from x = 4, ends at 2, under the line's left end.
void ground(Sketch& s, double y) {
  s.line(2, y, 98, y, kSoil);
  for (double x = 4; x < 98; x += 6) s.line(x, y, x - 2, y + 2, kSoil);
}

// The belled pile in section: shaft Ds, bell Db with its sloped top and short cylindrical edge,
// the length L to the base, the weight W, the uplift Tug and the failure surface in the soil.
Sketch belledSketch() {
  Sketch s(100, 80);
  constexpr double kGround = 16, kBase = 66, kShaft = 7, kBell = 17, kCx = 50;
  // The slope drops as far as the bell widens, 17 - 7 = 10, so it is drawn at 45 degrees and
  // begins at 66 - 3 - 10 = 53.
  constexpr double kEdge = 3, kSlopeTop = kBase - kEdge - (kBell - kShaft);
  ground(s, kGround);
  // The fills come before the outlines, which would otherwise be partly painted over.
  s.fill(kCx - kShaft, kGround - 3, kCx + kShaft, kSlopeTop, kConcrete);
  s.fill(kCx - kBell, kBase - kEdge, kCx + kBell, kBase, kConcrete);
  s.line(kCx - kShaft, kGround - 3, kCx - kShaft, kSlopeTop);
  s.line(kCx + kShaft, kGround - 3, kCx + kShaft, kSlopeTop);
  s.line(kCx - kShaft, kGround - 3, kCx + kShaft, kGround - 3);
  s.line(kCx - kShaft, kSlopeTop, kCx - kBell, kBase - kEdge);
  s.line(kCx + kShaft, kSlopeTop, kCx + kBell, kBase - kEdge);
  s.box(kCx - kBell, kBase - kEdge, kCx + kBell, kBase);
  // Failure surface from the bell edge up to the ground.
  for (int side : {-1, 1}) {
    double x = kCx + side * kBell, y = kBase - kEdge;
    // Ten steps of 4.7 climb 47, from the bell edge at 63 to the ground at 16; a change to kBase,
    // kEdge or kGround needs a new step height. The sideways step grows from 1.2 to 3.45, which
    // bends the line outwards, 23.25 in all on each side.
    for (int i = 0; i < 10; ++i) {
      const double nx = x + side * (1.2 + 0.25 * i), ny = y - 4.7;
      s.line(x, y, nx, ny, kForce);
      x = nx, y = ny;
    }
  }
  // An arrow runs from its first point to its head at the second: here up from the pile head for
  // uplift, while the straight pile's Qu runs down to it.
  s.arrow(kCx, kGround - 3, kCx, 2, kHead, kSpread, kForce);
  s.text(kCx + 2, 2, "Tug", 9, kForce);
  s.arrow(kCx, 38, kCx, 46, kHead, kSpread, model::kBlack);
  s.text(kCx + 1.5, 39, "W", 9);
  s.text(kCx - kBell + 1, kSlopeTop - 4, "45 or 30", 7);
  s.text(kCx + kBell + 1, kBase - 4, "0.15 - 0.3 m", 7);
  // Dimensions: Ds over the shaft, Db under the base, L at the right.
  s.dimension(kCx - kShaft, 22, kCx + kShaft, 22, 1, model::kBlack);
  s.text(kCx - 3, 23, "Ds", 8);
  s.dimension(kCx - kBell, kBase + 4, kCx + kBell, kBase + 4, 1, model::kBlack);
  s.text(kCx - 3, kBase + 5, "Db", 8);
  s.dimension(88, kGround, 88, kBase, 1, model::kBlack);
  s.text(89.5, 40, "L", 9);
  return s;
}

// The straight pile: Db = Ds, the length L1, the head load Qu, the shaft and point resistances
// Qs and Qp, and the soil's phi and c.
Sketch straightSketch() {
  Sketch s(100, 80);
  constexpr double kGround = 16, kBase = 66, kShaft = 7, kCx = 50;
  // This picture is laid over the belled one, so it paints its whole area white first.
  s.fill(0, 0, 100, 80, model::kWhite);
  ground(s, kGround);
  s.fill(kCx - kShaft, kGround - 3, kCx + kShaft, kBase, kConcrete);
  s.box(kCx - kShaft, kGround - 3, kCx + kShaft, kBase);
  s.arrow(kCx, 2, kCx, kGround - 3, kHead, kSpread, kForce);
  s.text(kCx + 2, 2, "Qu", 9, kForce);
  // Five arrows on each side, starting from y = 24 to 56, point upwards because the shaft resists
  // a load that pushes down.
  for (double y = 24; y < kBase - 4; y += 8) {
    s.arrow(kCx - kShaft - 5, y + 4, kCx - kShaft - 5, y, kHead, kSpread, kForce);
    s.arrow(kCx + kShaft + 5, y + 4, kCx + kShaft + 5, y, kHead, kSpread, kForce);
  }
  s.text(kCx + kShaft + 7, 40, "Qs", 9, kForce);
  // Three arrows, at x = 45, 49 and 53, press up on the base and stop 0.5 short of its outline.
  for (double x = kCx - kShaft + 2; x < kCx + kShaft; x += 4)
    s.arrow(x, kBase + 7, x, kBase + 0.5, kHead, kSpread, kForce);
  s.text(kCx + kShaft + 2, kBase + 3, "Qp", 9, kForce);
  s.text(8, 30, "phi , c", 9);
  s.dimension(kCx - kShaft, 22, kCx + kShaft, 22, 1, model::kBlack);
  s.text(kCx - 6, 23, "Db = Ds", 8);
  s.dimension(88, kGround, 88, kBase, 1, model::kBlack);
  s.text(89.5, 40, "L1", 9);
  return s;
}

// Takes the top of the row, not of the text: the drop of 45 brings the caption level with the text
// in the taller field beside it.
model::Props label(int left, int top, int width, const char* caption) {
  return model::Props{.caption = caption}.at(left, top + kLabelDrop, width, kLabelHeight);
}

model::Props persian(int top, const char* caption) {
  model::Props p = label(kNoteLeft, top, kNoteWidth, caption);
  p.rightToLeft = true;
  return p;
}

}  // namespace

model::Props Form55::picture() {
  return model::Props{.back = model::kWhite, .picture = kBelledPicture}.at(kMargin, kTop,
                                                                           kPictureWidth, kHeight);
}

// Nested in Picture1, so it covers the belled sketch when shown. It starts hidden because the bell
// box starts ticked; switchMode keeps the two in step.
model::Props Form55::straightPicture() {
  return model::Props{.back = model::kWhite, .picture = kStraightPicture, .border = false}
      .at(0, 0, kPictureWidth - 60, kHeight - 60)  // inside the border
      .inside(Picture1)
      .hidden();
}

model::Props Form55::bellBox() {
  model::Props p{
      .caption = "صندوقچه اي", .value = 1, .fore = model::kRed, .rightToLeft = true, .bold = true};
  return p.at(120, 120, 1500, 285).inside(Picture1);
}

// Columns stand right of the picture: column 0 at 60 + 7695 + 60 = 7815, column 1 at 7815 + 3960 =
// 11775. The form's width in the constructor is the sum of the same parts, so a third column needs
// a change there too.
model::Props Form55::frame(int column, const char* caption) {
  return model::Props{.caption = caption}.at(
      kMargin + kPictureWidth + kMargin + column * (kFrameWidth + kMargin), kTop, kFrameWidth,
      kHeight);
}

model::Props Form55::in(int row, const char* text) {
  return model::Props{.text = text}
      .at(kFieldLeft, inTop(row), kFieldWidth, kFieldHeight)
      .inside(Frame1);
}

// Shares row 7 with the soil modulus and takes the place of that row's note. Its caption is the
// tail of the unit label, which ends at 1590 + 1000 = 2590, just before this field at 2595.
model::Props Form55::concreteModulus() {
  return model::Props{.text = "250000"}
      .at(kNoteLeft + 360, inTop(7), kFieldWidth + 240, kFieldHeight)  // after "Ec="
      .inside(Frame1);
}

model::Props Form55::side(int row, const char* caption) {
  return model::Props{.caption = caption}
      .at(kNoteLeft + 120, inTop(row) - 15, kNoteWidth - 240, 360)
      .inside(Frame1);
}

// Row 11 has no field, so the hint spans the caption, field and unit columns. setShallowWarning
// uses the same text and colour to restore it after a warning.
model::Props Form55::etaHint() {
  model::Props p = label(kCaptionLeft, inTop(11), kUnitLeft + kUnitWidth - kCaptionLeft, kEtaHint);
  p.alignment = 2;
  p.fore = model::kButtonText;
  return p.inside(Frame1);
}

model::Props Form55::out(int row, model::Color back) {
  return model::Props{.back = back}
      .at(kFieldLeft, outTop(row), kFieldWidth, kFieldHeight)
      .inside(Frame2);
}

// Centres the line in the free space between the two groups: row 4's field ends at 2295 and row 5
// starts at 2520, so the line lies at 2520 - 225 / 2 = 2408 in whole numbers.
model::Props Form55::separator() {
  const int y = outTop(kUpliftRows) - (kRowStep - kFieldHeight + kLineGap) / 2;
  return model::Props{.x1 = 60, .y1 = y, .x2 = kFrameWidth - 60, .y2 = y}.inside(Frame2);
}

// Disabled at the start, as are the unit and note of row 9, because this stiffness belongs to the
// straight pile and the form opens with the bell ticked.
model::Props Form55::kverCaption() {
  model::Props p = label(kCaptionLeft, outTop(9), kCaptionWidth, "Kver=");
  p.alignment = 1;
  p.fore = kNavy;
  return p.inside(Frame2).disabled();
}

// Indexes run on without gaps although rows are skipped: 0 to 10 for the first inputs, 11 for Ks
// in row 12, then 12 to 22 for the outputs. Output row 9 is null because kverCaption supplies it,
// and it uses up no index.
Form55::Labels Form55::captions() {
  const char* inputs[] = {
      "Ds=", "Db=", "L=", "Phi=", "C=", "Gama=", "mu=", "Esoil=", "Delta=", "S.F=", "eta="};
  const char* outputs[] = {"Lcr=", "Bq=", "Bc=",   "Tug=",  "Kdel=", "N*q=",
                           "N*c=", "Qu=", "Kdel=", nullptr, "Kint=", "Delta="};
  Labels labels;
  auto caption = [](int top, const char* text) {
    model::Props p = label(kCaptionLeft, top, kCaptionWidth, text);
    p.alignment = 1;
    return p;
  };
  int index = 0;
  for (int row = 0; row < 11; ++row)
    labels.push_back({index++, caption(inTop(row), inputs[row]).inside(Frame1)});
  labels.push_back({index++, caption(inTop(12), "Ks=").inside(Frame1)});
  for (int row = 0; row < 12; ++row)
    if (outputs[row])
      labels.push_back({index++, caption(outTop(row), outputs[row]).inside(Frame2)});
  return labels;
}

// The first number of a pair is the label's index, not its row. switchMode and enableUplift
// address labels by it, so renumbering here would grey out the wrong ones: 10 is the bell's unit,
// 12 the uplift stiffness's and 17 that of Kver.
Form55::Labels Form55::units() {
  auto unitIn = [this](int row, const char* text) {
    return label(kUnitLeft, inTop(row), kUnitWidth, text).inside(Frame1);
  };
  auto unitOut = [this](int row, const char* text) {
    return label(kUnitLeft, outTop(row), kUnitWidth, text).inside(Frame2);
  };
  model::Props ecCaption = label(kUnitLeft, inTop(7), 1000, "kg/c2  Ec=").inside(Frame1);
  model::Props kverUnit = unitOut(9, "ton/cm").withFore(kNavy).disabled();
  return {{0, unitIn(0, "m")},      {10, unitIn(1, "m")},
          {1, unitIn(2, "m")},      {2, unitIn(3, "Deg")},
          {3, unitIn(4, "Kg/cm2")}, {4, unitIn(5, "Kg/m3")},
          {5, ecCaption},           {6, unitIn(8, "cm")},
          {7, unitIn(10, "Deg")},   {8, unitIn(12, "Kg/cm3")},
          {9, unitOut(0, "m")},     {12, unitOut(4, "ton/cm")},
          {13, unitOut(7, "ton")},  {14, unitOut(8, "ton/cm")},
          {17, kverUnit},           {15, unitOut(10, "ton/cm")},
          {16, unitOut(11, "cm")}};
}

// Indexed like the units, with the same dependence: 0 is the bell's note, 12 and 14 the uplift
// notes, 20 that of Kver. Index 7 is really a unit, the "ton" beside Tug, and enableUplift greys
// it with the rest.
Form55::Labels Form55::notes() {
  auto noteIn = [this](int row, const char* text) {
    return persian(inTop(row), text).inside(Frame1);
  };
  auto noteOut = [this](int row, const char* text) {
    return persian(outTop(row), text).inside(Frame2);
  };
  model::Props tugUnit = label(kUnitLeft, outTop(3), kUnitWidth, "ton").inside(Frame2);
  return {{1, noteIn(0, "قطر شمع")},
          {0, noteIn(1, "قطر صندوقچه شمع")},
          {2, noteIn(2, "طول شمع")},
          {3, noteIn(3, "زاويه اصطکاک خاک")},
          {4, noteIn(4, "چسبندگي خاک")},
          {5, noteIn(5, "وزن مخصوص خاک")},
          {6, noteIn(6, "ضريب پواسون خاک")},
          {8, noteIn(8, "نشست مجاز")},
          {9, noteIn(9, "ضريب اطمينان")},
          {10, noteIn(12, "ضريب بستر خاک")},
          {11, noteOut(0, "طول بحراني شمع")},
          {13, noteOut(1, "ضريب شکست ماسه")},
          {15, noteOut(2, "ضريب شکست رس")},
          {7, tugUnit},
          {14, noteOut(3, "ظرفيت کششي مجاز")},
          {12, noteOut(4, "سختي کششي ")},
          {16, noteOut(5, "ضريب ظرفيت باربري")},
          {17, noteOut(6, "ضريب ظرفيت باربري")},
          {18, noteOut(7, "ظرفيت فشاري مجاز")},
          {19, noteOut(8, "سختي فشاري ")},
          {20, noteOut(9, "سختي محوري ").withFore(kNavy).disabled()},
          {21, noteOut(10, "سختي توام ")},
          {22, noteOut(11, "نشست الاستيک کل")}};
}

Form55::Form55(Program& program)
    : Form(program, "Form55",
           {.caption = "Shallow Belled Pile - Meyerhof & Adams (1968) - Janbu (1976) - Das (1980)",
            .width = kMargin + kPictureWidth + 3 * kMargin + 2 * kFrameWidth,
            .height = kTop + kHeight + 135}) {
  registerPicture(kBelledPicture, belledSketch());
  registerPicture(kStraightPicture, straightSketch());
  Check1.onClick = [this] { calculate(true); };
  Check2.onClick = [this] { switchMode(); };
  Command1.onClick = [this] { calculate(true); };
  onUnload = [this] { app().form54().show(); };
  Text1.onChange = [this] { shaftChanged(); };
  Text6.onChange = [this] { bellChanged(); };
  // These fields have no range check of their own; whatever belledPile refuses shows as emptied
  // results.
  for (model::TextBox* t : {&Text11, &Text19, &Text2, &Text22, &Text25, &Text4, &Text5, &Text9})
    t->onChange = [this] { calculate(false); };
  // Both ends count as inside, so 60 and 105 are calculated. The limits for Text20 and Text3 below
  // are strict: 29 itself turns the field yellow, 29.5 does not.
  Text18.onChange = [this] {
    const double eta = Text18.number();
    gated(Text18, eta >= 60 && eta <= 105);
  };
  Text20.onChange = [this] { gated(Text20, Text20.number() > 100000); };
  Text3.onChange = [this] { gated(Text3, Text3.number() > 29); };
}

bool Form55::belled() { return Check2.checked(); }

// Out of its range a field turns light yellow and does not recalculate: the results of the
// value before it are emptied. "Calculate" still takes it.
void Form55::gated(model::TextBox& field, bool inRange) {
  if (!inRange) {
    field.setBackColor(model::kLightYellow);
    clearOutputs();
    return;
  }
  field.setBackColor(model::kWindowBackground);
  calculate(false);
}

// A straight pile's bell is its shaft: the copy comes first so that the run sees Db = Ds.
void Form55::shaftChanged() {
  // The write reaches bellChanged, which returns at once for a straight pile, so the calculation
  // runs once, from the line below.
  if (!belled()) Text6.setText(Text1.text());
  calculate(false);
}

void Form55::bellChanged() {
  if (!belled()) return;  // a copy of the shaft, calculated by the shaft's handler
  // The margin is 0.01 under the 0.3 that switchMode adds, so that bell passes despite rounding:
  // for a shaft of 0.8, a bell of 1.1 is calculated and 1.05 is marked.
  if (Text6.number() > Text1.number() + 0.29) {
    calculate(false);
  } else {
    markBell(true);
    clearOutputs();
  }
}

// The field shows the too small bell while the user types; "Calculate" says so in words.
void Form55::markBell(bool tooSmall) {
  Text6.setBackColor(tooSmall ? model::kLightYellow : model::kWindowBackground);
}

// The box has already changed when this runs, so belled() gives the new mode, and so do the
// handlers set off by the writes below.
void Form55::switchMode() {
  if (belled()) {
    enableUplift(true);
    Text6.setEnabled(true);
    Label18[0].setEnabled(true);
    Picture2.setVisible(false);
    // A bell 0.3 m wider than the shaft; the write recalculates through the bell's handler.
    Text6.setNumber(Text1.number() + 0.3);
    Text21.setEnabled(false);
    for (model::Label* l : {&Label2[17], &Label18[20], &Label16}) l->setEnabled(false);
    return;
  }
  Picture2.setVisible(true);
  // With the box unticked this write starts no calculation. The results stay empty until the next
  // edit or "Calculate".
  Text6.setText(Text1.text());
  markBell(false);
  clearOutputs();
  Text6.setEnabled(false);
  Label18[0].setEnabled(false);
  enableUplift(false);
  // The uplift zeros have to follow clearOutputs, which empties these two fields as well.
  Text8.setText("0");
  Text12.setText("0");
  Text21.setEnabled(true);
  for (model::Label* l : {&Label2[17], &Label18[20], &Label16}) l->setEnabled(true);
}

// Covers each field that calculate fills. A new result field must be added here, or its old value
// would stay beside inputs it does not belong to.
void Form55::clearOutputs() {
  for (model::TextBox* t : {&Text10, &Text13, &Text7, &Text8, &Text12, &Text14, &Text15, &Text16,
                            &Text17, &Text21, &Text23, &Text24})
    t->setText("");
}

void Form55::enableUplift(bool on) {
  for (model::Label* l : {&Label2[10], &Label18[12], &Label18[14], &Label18[7], &Label2[12]})
    l->setEnabled(on);
}

// One label serves as eta hint and as warning, so both states set caption and colour in full. The
// length field turns red with it, since the length is what exceeds Lcr.
void Form55::setShallowWarning(bool on) {
  Label15.setCaption(on ? kShallowText : kEtaHint);
  Label15.setForeColor(on ? model::kRed : model::kButtonText);
  Text2.setBackColor(on ? model::kRed : model::kWindowBackground);
}

// Values go over in the units shown beside the fields, such as m for lengths, Kg/cm2 for cohesion
// and cm for settlement, with no conversion or check here; judging them is left to belledPile.
BelledPileInputs Form55::inputs() {
  return {.Ds = Text1.number(),
          .L = Text2.number(),
          .Db = Text6.number(),
          .phi = Text3.number(),
          .C = Text4.number(),
          .gamma = Text5.number(),
          .SF = Text9.number(),
          .deltaAll = Text11.number(),
          .eta = Text18.number(),
          .Esoil = Text19.number(),
          .Ec = Text20.number(),
          .mu = Text22.number(),
          .Ks = Text25.number(),
          .belled = belled(),
          .dasSett = Check1.checked()};
}

// asked tells a request from typing: with false, refusals and the fixity note pass without a
// message box, so the user is not interrupted at half a number. The fields are emptied or marked
// either way.
void Form55::calculate(bool asked) {
  const BelledPileResults r = belledPile(inputs());
  switch (r.outcome) {
    case PileOutcome::BadInput:
    case PileOutcome::EtaOutOfRange:
      clearOutputs();
      if (asked) app().msgBox(r.outcome == PileOutcome::BadInput ? kInputErrorText : kEtaText);
      return;
    case PileOutcome::BellTooSmall:
      markBell(true);
      if (asked) app().msgBox(kBellText);
      clearOutputs();
      return;
    case PileOutcome::Shallow:
    case PileOutcome::Done:
      break;
  }
  // Reached with a Shallow or Done outcome, so the bell has passed and a yellow mark from an
  // earlier run can go.
  markBell(false);
  const bool shallow = r.outcome == PileOutcome::Shallow;
  setShallowWarning(shallow);
  // Deeper than Lcr only Lcr is worked out; the rest stays empty rather than read "0".
  if (shallow) {
    // Emptying comes first because Text10, which then takes Lcr, is among the fields emptied.
    clearOutputs();
    Text10.setRounded(r.Lcr, 2);
    enableUplift(belled());
    return;
  }
  // The depth is optional and is read after this test; without one there is no message.
  if (r.fixityDepth && asked)
    app().msgBox(model::messageNumber(model::roundHalfEven(*r.fixityDepth, 2)) + kFixityText +
                 kFixityNote);
  Text23.setRounded(r.delta, 2);
  Text21.setRounded(r.Kver, 2);
  Text10.setRounded(r.Lcr, 2);
  Text13.setRounded(r.Bc, 2);
  Text7.setRounded(r.Bq, 2);
  if (belled()) {
    // The division turns kg into the tons of the label: 12500 shows as 12.5. Qall and Kint below
    // are divided likewise, while Kt, Kc and Kver are written as they come.
    Text8.setRounded(r.Tall / 1000, 2);
    Text12.setRounded(r.Kt, 2);
  } else {
    // A straight pile shows zeros for uplift, the same as switchMode writes, so the fields read
    // alike before and after a run.
    Text8.setText("0");
    Text12.setText("0");
  }
  enableUplift(belled());
  Text14.setRounded(r.Nq, 2);
  Text15.setRounded(r.Nc, 2);
  Text16.setRounded(r.Qall / 1000, 2);
  Text17.setRounded(r.Kc, 2);
  Text24.setRounded(r.Kint / 1000, 2);
}

}  // namespace drenmak
