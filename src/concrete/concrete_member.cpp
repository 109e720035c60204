/*
 * Places the controls of a concrete-section dialog in its frames and wires them to formulas kept
 * outside the dialog. Column and the small Props helpers turn a row number into a position, and
 * the label builders use them. The constructor attaches the handlers; a member run then goes
 * through readInput(), checkMemberInput(), memberRun(), memberResults(), writeResults() and
 * finalStep(), in that order. The controls themselves are the shared state: one handler may set
 * another's box or field, so the order of statements in a handler matters. Values reach other
 * dialogs through handOver() while this one is open and through toForm22() when it closes.
 */
#include "concrete/concrete_member.h"

#include <cmath>
#include <string>

#include "app/concrete_menu.h"
#include "app/sketch.h"
#include "concrete/adhesive_product.h"
#include "concrete/column_confinement_calc.h"
#include "concrete/confinement_term.h"
#include "concrete/hooked_bar.h"
#include "concrete/shear_wall.h"
#include "concrete/slab_reinforcement.h"
#include "floors/composite_beam.h"

namespace drenmak {

namespace {

// One column of captioned fields inside a frame: caption, field, unit, note.
struct Column {
  // Left edge, then the widths from left to right. kGap stands before the field and before the
  // unit, but not before the note. A width of 0 means the column has no labels of that kind.
  int left, captionWidth, fieldWidth, unitWidth, noteWidth;
  int rowStep = 330;
  // A label starts 30 below the top of its row and is 255 high, so it ends at 285, level with the
  // bottom of the field beside it. Changing one height without that 30 breaks the alignment.
  static constexpr int kTop = 240, kGap = 60, kFieldHeight = 285, kLabelHeight = 255;

  constexpr int top(int row) const { return kTop + row * rowStep; }
  constexpr int fieldLeft() const { return left + captionWidth + kGap; }
  // Each edge is derived from the one before it, so widening a caption or field pushes everything
  // to its right. For kIn the field starts at 60 + 660 + 60 = 780, the unit at 780 + 900 + 60 =
  // 1740 and the note at 1740 + 660 = 2400.
  constexpr int unitLeft() const { return fieldLeft() + fieldWidth + kGap; }
  constexpr int noteLeft() const { return unitLeft() + unitWidth; }
  constexpr int captionRight() const { return left + captionWidth; }

  model::Props caption(int row, const char* text) const {
    return model::Props{.caption = text, .alignment = 1}.at(left, top(row) + 30, captionWidth,
                                                            kLabelHeight);
  }
  model::Props field(int row, const char* text) const {
    return model::Props{.text = text}.at(fieldLeft(), top(row), fieldWidth, kFieldHeight);
  }
  model::Props unit(int row, const char* text) const {
    return model::Props{.caption = text}.at(unitLeft(), top(row) + 30, unitWidth, kLabelHeight);
  }
  model::Props note(int row, const char* text) const {
    return model::Props{.caption = text, .rightToLeft = true}.at(noteLeft(), top(row) + 30,
                                                                 noteWidth, kLabelHeight);
  }
  // A caption whose first letter is Greek: the rest, left-aligned against the field...
  model::Props rest(int row, const char* text, int width) const {
    // Placed so that its right edge falls on captionRight(), whatever the width. That width has to
    // be repeated as restWidth in greek() for the same row.
    return model::Props{.caption = text}.at(captionRight() - width, top(row) + 30, width,
                                            kLabelHeight);
  }
  // ...and the Greek letter just before it.
  model::Props greek(int row, const char* letter, int width, int restWidth) const {
    // The right edge of the letter meets the left edge of rest(). In row 8 of kIn, captionRight()
    // is 720: the rest is 330 wide and starts at 390, the letter is 150 wide and starts at 240. A
    // restWidth that differs from the width given to rest() leaves a gap or an overlap.
    return model::Props{.caption = letter, .alignment = 1, .font = "Symbol"}.at(
        captionRight() - restWidth - width, top(row) + 30, width, kLabelHeight);
  }
};

// The columns of a frame are placed by hand and have to be kept in step. kIn ends at 2400 and the
// side column starts at 2460; kAnchorA ends at 2100 and kAnchorB starts at 2160, whose notes end
// at 6360, just where kAnchorSideLeft begins; kColA ends at 2280, kColB at 5640, and the next
// column starts 60 further on each time. Widening one means moving those to its right.
constexpr Column kIn{60, 660, 900, 660, 0};
constexpr int kSideLeft = 2460, kSideWidth = 2655;
// The sixth number replaces the default row step: the fourteen output rows stand 310 apart instead
// of 330.
constexpr Column kOut{60, 720, 1080, 660, 2055, 310};
constexpr Column kAnchorA{60, 600, 660, 660, 0};
constexpr Column kAnchorB{2160, 720, 660, 360, 2340};
constexpr int kAnchorSideLeft = 6360, kAnchorSideWidth = 3675;
constexpr Column kColA{60, 660, 780, 660, 0};
constexpr Column kColB{2340, 720, 780, 0, 1680};
constexpr Column kColC{5700, 600, 780, 480, 2340};

// Bar diameters (mm) and their areas (cm2).
Sketch barAreaSketch() {
  // Text for display only; the calculations here take no area from it. The drawing loop below
  // counts to 12, so a row added here has to be counted there too.
  const char* rows[][2] = {{"8", "0.50"},  {"10", "0.78"}, {"12", "1.13"}, {"14", "1.54"},
                           {"16", "2.01"}, {"18", "2.54"}, {"20", "3.14"}, {"22", "3.80"},
                           {"25", "4.91"}, {"28", "6.15"}, {"30", "7.06"}, {"32", "8.04"}};
  Sketch s(100, 100);
  s.fill(0, 0, 100, 100, model::kWhite);
  s.text(12, 2, "db (mm)", 9);
  s.text(56, 2, "As (cm2)", 9);
  s.line(4, 9, 96, 9);
  s.line(50, 2, 50, 98, model::kLightGrey);
  for (int i = 0; i < 12; ++i) {
    // Twelve rows fit the height of 100: the first stands at 11, the last at 11 + 7.2 * 11 = 90.2.
    const double y = 11 + 7.2 * i;
    s.text(20, y, rows[i][0], 9);
    s.text(62, y, rows[i][1], 9);
  }
  s.box(0, 0, 100, 100);
  return s;
}

}  // namespace

// ---- design

model::Props Form16::frame(int left, int top, int width, int height, const char* caption) {
  return model::Props{.caption = caption}.at(left, top, width, height);
}

model::Props Form16::in(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }

model::Props Form16::inCaption(int row, const char* caption) {
  return kIn.caption(row, caption).inside(Frame1);
}

// Uses the rows of kIn, so a box stands level with the input of the same row.
model::Props Form16::side(int row, const char* caption, bool persian) {
  return model::Props{.caption = caption, .rightToLeft = persian}
      .at(kSideLeft, kIn.top(row), kSideWidth, Column::kFieldHeight)
      .inside(Frame1);
}

// A button covers half the side column, or all of it when span is 2; place 0 is the left half and
// 1 the right. The half is (2655 - 60) / 2 = 1297 in whole numbers, so the right one starts at
// 2460 + 1357 = 3817 and ends at 5114. A full-width button needs place 0, or it runs past the
// column.
model::Props Form16::sideButton(int row, int place, int span, const char* caption) {
  const int half = (kSideWidth - 60) / 2;
  return model::Props{.caption = caption}
      .at(kSideLeft + place * (half + 60), kIn.top(row), span == 2 ? kSideWidth : half, 375)
      .inside(Frame1);
}

// Grey is the resting colour of a result: finalStep() puts it back on Text7 when the steel ratio
// is within its limit.
model::Props Form16::out(int row) {
  return kOut.field(row, "").withBack(model::kGrey).inside(Frame2);
}

model::Props Form16::outBox(int row, const char* caption) {
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(kOut.noteLeft(), kOut.top(row), kOut.noteWidth, Column::kFieldHeight)
      .inside(Frame2);
}

model::Props Form16::anchorIn(int row, const char* text) {
  return kAnchorA.field(row, text).inside(Frame3);
}

model::Props Form16::anchorOut(int row, model::Color back) {
  return kAnchorB.field(row, "").withBack(back).inside(Frame3);
}

// Holds a value without showing it. The position is the same for each such field, which does not
// matter as long as they stay hidden.
model::Props Form16::anchorHidden(const char* text) {
  return model::Props{.text = text}.at(60, 3240, 600, 285).hidden().inside(Frame3);
}

// Two frames side by side over the width of the side column: each is (3675 - 120) / 2 = 1777 wide,
// so place 1 starts at 6360 + 1897 = 8257.
model::Props Form16::anchorFrame(int place, const char* caption) {
  const int width = (kAnchorSideWidth - 120) / 2;
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(kAnchorSideLeft + place * (width + 120), 300, width, 1080)
      .inside(Frame3);
}

// Positions are relative to the frame f. In a frame of anchorFrame(), 1080 high, three rows fit:
// row 2 ends at 240 + 540 + 255 = 1035, and a fourth would run out at the bottom.
model::Props Form16::groupOption(model::Frame& f, int row, const char* caption, bool chosen) {
  return model::Props{.caption = caption, .value = chosen ? 1 : 0, .rightToLeft = true}
      .at(120, 240 + row * 270, 1575, 255)
      .inside(f);
}

// A negative half gives a box over the full width, 0 the right half and any other value the left
// half. Row 0 starts at 1440, 60 below the option frames, which end at 300 + 1080 = 1380.
model::Props Form16::anchorBox(int row, int half, const char* caption) {
  const int width = half < 0 ? kAnchorSideWidth : (kAnchorSideWidth - 120) / 2;
  // The first of a pair on the right, as the captions read.
  const int left = kAnchorSideLeft + (half == 0 ? width + 120 : 0);
  return model::Props{.caption = caption, .rightToLeft = true}
      .at(left, 1440 + row * 300, width, Column::kFieldHeight)
      .inside(Frame3);
}

// Row 7 is the first one clear of both input columns: row 6 of kAnchorB ends at 2220 + 285 = 2505
// and row 7 starts at 2550. The buttons can therefore run across from the first column into the
// second.
model::Props Form16::anchorButton(int place, const char* caption) {
  return model::Props{.caption = caption}
      .at(kAnchorA.left + place * 1140, kAnchorA.top(7), 1080, 375)
      .inside(Frame3);
}

// Column 0 is kColA and 1 is kColB; any other number gives kColC.
model::Props Form16::columnIn(int column, int row, const char* text) {
  const Column& c = column == 0 ? kColA : column == 1 ? kColB : kColC;
  return c.field(row, text).inside(Frame6);
}

// Options follow the five input rows of kColA and take its whole width, from 60 to 2280.
model::Props Form16::columnOption(int row, const char* caption, bool chosen) {
  return model::Props{.caption = caption, .value = chosen ? 1 : 0, .rightToLeft = true}
      .at(kColA.left, kColA.top(5 + row), 2220, Column::kFieldHeight)
      .inside(Frame6);
}

model::Props Form16::columnButton(const char* caption) {
  return model::Props{.caption = caption}
      .at(kColB.fieldLeft(), kColB.top(5), kColB.fieldWidth, 375)
      .inside(Frame6);
}

// Placed on the dialog itself, not inside a frame, and hidden until it is asked for.
model::Props Form16::barAreaTable() {
  return model::Props{.back = model::kWhite, .picture = kBarAreas}
      .at(5400, 0, kOutWidth, kTopHeight)
      .hidden();
}

// Beside the unit of As; outside the frame, which takes no clicks.
model::Props Form16::helpIcon() {
  // Starts at 1740 + 420 = 2160 and ends at 2400, the end of the unit column. inputUnits()
  // shortens the unit label of that row to leave this room.
  return model::Props{.picture = kHelpIcon, .border = false}
      .at(kIn.unitLeft() + 420, kIn.top(4) + 30, 240, 225)
      .inside(Frame1);
}

Form16::Labels Form16::inputCaptions() {
  // The first number is both the row and the key of the label, so the keys here are not
  // consecutive. Row 8 is left out because its caption begins with a Greek letter; it is added
  // after the loop.
  const std::pair<int, const char*> captions[] = {{0, "Fy="},     {1, "fc="}, {2, "B="},
                                                  {3, "D="},      {4, "As="}, {5, "db="},
                                                  {6, "Weight="}, {7, "g="},  {12, "d'="}};
  Labels labels;
  for (const auto& [row, c] : captions) labels.push_back({row, kIn.caption(row, c).inside(Frame1)});
  // 330 is repeated in greekLetters() for the same row; change both together.
  labels.push_back({8, kIn.rest(8, "cu=", 330).inside(Frame1)});
  return labels;
}

Form16::Labels Form16::inputUnits() {
  const std::pair<int, const char*> units[] = {{0, "Kgf/cm2"}, {1, "Kgf/cm2"}, {2, "cm"},
                                               {3, "cm"},      {4, "cm2"},     {5, "mm"},
                                               {6, "Kg/m3"},   {7, "m/s2"},    {12, "cm"}};
  Labels labels;
  for (const auto& [row, u] : units) labels.push_back({row, kIn.unit(row, u).inside(Frame1)});
  // Index 4 is the place in the list, not the row; they agree only because rows 0 to 4 come first
  // and without a gap. Full width would end at 2400 and cover the icon; 405 ends at 2145.
  labels[4].second.width = 405;  // the table icon stands after "cm2"
  return labels;
}

Form16::Labels Form16::inputNotes() {
  const std::pair<int, const char*> notes[] = {
      {2, "عرض مقطع"}, {3, "ارتفاع موثر"}, {5, "قطر ميلگرد"}};
  Labels labels;
  int i = 0;
  for (const auto& [row, n] : notes) {
    // The key counts the notes from 0, while the row only sets the height, so the note beside row
    // 5 has key 2.
    labels.push_back({i++, model::Props{.caption = n, .rightToLeft = true}
                               .at(kSideLeft, kIn.top(row) + 30, kSideWidth, Column::kLabelHeight)
                               .inside(Frame1)});
  }
  return labels;
}

Form16::Labels Form16::outputCaptions() {
  const char* captions[] = {
      "Mr=", "Mcr=", "fr=", "vc=", "vr=", "Ec=", "ldc=", "ld.t=", "ld.b=", "lo.t=", "lo.b="};
  Labels labels{{0, kOut.rest(0, "=", 150).inside(Frame2)},
                {1, kOut.rest(1, "=", 150).inside(Frame2)},
                {2, kOut.rest(2, "max=", 420).inside(Frame2)}};
  // Rows 0 to 2 begin with Greek letters and are set above, so the plain captions start at row 3
  // and the array is read from row - 3.
  for (int row = 3; row < 14; ++row)
    labels.push_back({row, kOut.caption(row, captions[row - 3]).inside(Frame2)});
  return labels;
}

Form16::Labels Form16::outputUnits() {
  const char* units[] = {"%",      "%",  "Ton.m", "Ton.m", "kg/cm2", "kg/cm2", "kg/cm2",
                         "kg/cm2", "cm", "cm",    "cm",    "cm",     "cm"};
  Labels labels;
  // Row 0 is a plain factor without a unit, so the array starts with row 1.
  for (int row = 1; row < 14; ++row)
    labels.push_back({row, kOut.unit(row, units[row - 1]).inside(Frame2)});
  return labels;
}

Form16::Labels Form16::outputNotes() {
  return {{0, kOut.note(12, "طول وصله ميلگرد بالاي تير").inside(Frame2)},
          {1, kOut.note(13, "طول وصله ميلگرد ستون و پايين تير").inside(Frame2)}};
}

// Keys 0 to 5 are the rows of the left column; the right column goes on from 6, so its row 2 has
// key 8.
Form16::Labels Form16::anchorCaptions() {
  Labels labels{{0, kAnchorA.rest(0, "cr=", 270).inside(Frame3)},
                {1, kAnchorA.rest(1, "uncr=", 450).inside(Frame3)}};
  const char* a[] = {"hef=", "Qcr=", "Qucr=", "Qc="};
  for (int row = 2; row < 6; ++row)
    labels.push_back({row, kAnchorA.caption(row, a[row - 2]).inside(Frame3)});
  const char* b[] = {"Cac=", "S1=", "2Cna=", "Tub=", "Tuc=", "hef/db=", "fs/fy="};
  for (int row = 0; row < 7; ++row)
    labels.push_back({6 + row, kAnchorB.caption(row, b[row]).inside(Frame3)});
  return labels;
}

Form16::Labels Form16::anchorUnits() {
  return {{0, kAnchorA.unit(0, "Kgf/cm2").inside(Frame3)},
          {1, kAnchorA.unit(1, "Kgf/cm2").inside(Frame3)},
          {2, kAnchorA.unit(2, "cm").inside(Frame3)},
          {3, kAnchorB.unit(0, "cm").inside(Frame3)},
          {4, kAnchorB.unit(1, "cm").inside(Frame3)},
          {5, kAnchorB.unit(2, "cm").inside(Frame3)},
          {6, kAnchorB.unit(3, "ton").inside(Frame3)},
          {7, kAnchorB.unit(4, "ton").inside(Frame3)}};
}

// Row 5, the ratio hef/db, has no note, so from there on the keys and the rows differ: the note of
// row 6 has key 5.
Form16::Labels Form16::anchorNotes() {
  const std::pair<int, const char*> notes[] = {{0, "فاصله تا لبه"},
                                               {1, "فاصله آزاد براي مقاومت گسيختگي"},
                                               {2, "فاصله آزاد براي کاشت چسبي تکي"},
                                               {3, "مقاومت پيوستگي"},
                                               {4, "مقاومت گسيختگي"},
                                               {6, "نسبت تنش"}};
  Labels labels;
  int i = 0;
  for (const auto& [row, n] : notes) labels.push_back({i++, kAnchorB.note(row, n).inside(Frame3)});
  return labels;
}

// One key runs on through the three columns: 0 to 4 for the first, 5 to 8 for the second and 9 to
// 13 for the third.
Form16::Labels Form16::columnCaptions() {
  const char* a[] = {"Fyt=", "fc=", "B=", "H=", "d't="};
  const char* b[] = {"S(cm)=", "N=", "Pu(t)=", "nl="};
  const char* c[] = {"bc=", "Ag=", "Ach=", "Ash=", "db="};
  Labels labels;
  int i = 0;
  for (int row = 0; row < 5; ++row)
    labels.push_back({i++, kColA.caption(row, a[row]).inside(Frame6)});
  for (int row = 0; row < 4; ++row)
    labels.push_back({i++, kColB.caption(row, b[row]).inside(Frame6)});
  for (int row = 0; row < 5; ++row)
    labels.push_back({i++, kColC.caption(row, c[row]).inside(Frame6)});
  return labels;
}

// The middle column has no units here: kColB has a unit width of 0, and its captions carry the
// unit themselves, as in S(cm).
Form16::Labels Form16::columnUnits() {
  return {
      {0, kColA.unit(0, "Kgf/cm2").inside(Frame6)}, {1, kColA.unit(1, "Kgf/cm2").inside(Frame6)},
      {2, kColA.unit(2, "cm").inside(Frame6)},      {3, kColA.unit(3, "cm").inside(Frame6)},
      {4, kColA.unit(4, "cm").inside(Frame6)},      {5, kColC.unit(0, "cm").inside(Frame6)},
      {6, kColC.unit(1, "cm2").inside(Frame6)},     {7, kColC.unit(2, "cm2").inside(Frame6)},
      {8, kColC.unit(3, "cm2").inside(Frame6)},     {9, kColC.unit(4, "mm").inside(Frame6)}};
}

Form16::Labels Form16::columnNotes() {
  const char* b[] = {"فاصله", "تعداد ساق", "نيروي محوري", "تعداد ميلگردهاي پيراموني"};
  const char* c[] = {"عرض هسته مقطع ", "سطح مقطع کل", "سطح مقطع هسته ", "سطح مقطع مورد نياز",
                     "قطر ميلگرد عرضي"};
  Labels labels;
  int i = 0;
  for (int row = 0; row < 4; ++row) labels.push_back({i++, kColB.note(row, b[row]).inside(Frame6)});
  for (int row = 0; row < 5; ++row) labels.push_back({i++, kColC.note(row, c[row]).inside(Frame6)});
  return labels;
}

// In the Symbol font these Latin letters print as Greek ones: e as epsilon, b as beta, r as rho
// and t as tau. The last number of each entry has to equal the width given to rest() for the same
// row, such as 420 for the row of "max=".
Form16::Labels Form16::greekLetters() {
  return {{0, kIn.greek(8, "e", 150, 330).inside(Frame1)},
          {1, kOut.greek(0, "b1", 240, 150).inside(Frame2)},
          {2, kOut.greek(1, "r", 150, 150).inside(Frame2)},
          {3, kOut.greek(2, "r", 150, 420).inside(Frame2)},
          {4, kAnchorA.greek(0, "t", 150, 270).inside(Frame3)},
          {5, kAnchorA.greek(1, "t", 150, 450).inside(Frame3)}};
}

// Ties each control to its handler before load() gives the controls their opening state. Command1
// and Check10 both lead to calculate(), so ticking or clearing the approximate-modulus box has the
// effect of pressing the button.
Form16::Form16(Program& program)
    : Form(program, "Form16",
           {.caption = "Ec, Mu (Tensile only) vc and Development Lenght",
            .width = 120 + kFullWidth + 120,
            .height = 8520 + 2775 + 120}) {
  registerPicture(kBarAreas, barAreaSketch());
  registerPicture(kHelpIcon, helpMark());
  onLoad = [this] { load(); };
  onUnload = [this] { closing(); };
  Option1.onClick = [this] { chooseAci(); };
  Option2.onClick = [this] { chooseAba(); };
  Check1.onClick = [this] { lengthsBox(); };
  Check2.onClick = [this] { lengthsOnlyBox(); };
  Check3.onClick = [this] { modulusOnlyBox(); };
  Check10.onClick = [this] { calculate(); };
  Check12.onClick = [this] { hookedBarBox(); };
  Check13.onClick = [this] { confinementBox(); };
  Command1.onClick = [this] { calculate(); };
  Command5.onClick = [this] {
    Form62& slab = app().form62();
    slab.openedBy(*this);
    slab.show();
    slab.followMember();
  };
  Command6.onClick = [this] { openWall(); };
  Picture1[1].onClick = [this] { Picture2.setVisible(!Picture2.visible()); };
  Text13.onChange = [this] { barDiameterChanged(); };
  Text3.onChange = [this] { confinementDataChanged(); };
  Text2.onChange = [this] { strengthChanged(); };
  wireAnchorFrame();
  Command2.onClick = [this] { anchorCheck(); };
  Command4.onClick = [this] { anchorGroup(); };
  Check9.onClick = [this] { adhesiveProductBox(); };
  Command3.onClick = [this] { confinementCheck(); };
  declareCalculations();
}

// Three calculations share the dialog: each empties on its own inputs only. The approximate
// modulus box recalculates itself; the edge distance, the spacing and the splitting box follow
// the anchor's results while they stand.
void Form16::declareCalculations() {
  // Text12 and Check10 are listed as states because a run changes more than text in them:
  // writeResults() and finalStep() can enable Text12, and calculate() enables Check10.
  calculation({.button = &Command1,
               .results = {&Text6, &Text43, &Text7, &Text11, &Text12, &Text14, &Text15, &Text16,
                           &Text17, &Text19, &Text20, &Text22, &Text42, &Text59},
               .states = {&Text12, &Check10},
               .positive = {&Text1, &Text2, &Text18},
               .inputs = {&Option1, &Option2, &Text1, &Text2, &Text3, &Text4, &Text5, &Text8,
                          &Text9, &Text10, &Text13, &Text18, &Text21, &Text29, &Text44, &Text62,
                          &Check1, &Check2, &Check3}});
  // Text1, Text2 and Text13 also belong to the member calculation, so a change to one of them
  // concerns both sets of results. The fields listed as positive are the quantities without which
  // no anchor strength can be worked out.
  calculation(
      {.button = &Command2,
       .results = {&Text27, &Text28, &Text50, &Text54, &Text58, &Text51, &Text52, &Text53},
       .states = {&Command4},
       .positive = {&Text1, &Text2, &Text13, &Text23, &Text24, &Text45},
       .inputs = {&Text1, &Text2, &Text13, &Text23, &Text24, &Text45, &Text46, &Text47, &Text48,
                  &Check5, &Check7, &Check8, &Check9, &Option5, &Option6, &Option7}});
  // The six positive fields are the ones columnConfinement() refuses when they are not above 0,
  // and the refusal text is the one it gives. The leg count, Pu and nl (Text36, Text60, Text61)
  // may be 0, which means not given, so they are inputs but not positive ones.
  calculation({.button = &Command3,
               .results = {&Text37, &Text38, &Text39, &Text40, &Text41},
               .positive = {&Text30, &Text31, &Text32, &Text33, &Text34, &Text35},
               // The bar and Fy of the Inputs frame give only the axial stress message.
               .inputs = {&Text30, &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text60,
                          &Text61, &Option8, &Option9},
               .refusal = kConfinementInputError});
}

// ---- handlers

void Form16::load() {
  Option1.setValue(true);
  Check1.setValue(1);
  Picture2.setVisible(false);
  // Keeps the bond stress the field holds when the dialog opens, before the user can change it.
  uncrackedBondStress = Text24.number();
  ownReliabilityAtLoad();
}

// With the floor beam dialog visible, the values go back to it; otherwise Form76 is shown. The
// wall is hidden in both cases, since it takes its values from this dialog.
void Form16::closing() {
  Program& p = app();
  if (p.form22().visible())
    toForm22();
  else
    p.form76().show();
  p.form68().hide();
}

// This method uses the single factor of Text8, the other one the pair in Text9 and Text10, so each
// choice disables the fields of the other. Check10 is not enabled here: that waits for a run in
// calculate().
void Form16::chooseAci() {
  Label16.setEnabled(false);
  Label17[0].setEnabled(false);
  Text9.setEnabled(false);
  Text10.setEnabled(false);
  Check12.setEnabled(true);
  Text8.setEnabled(true);
  Label15.setEnabled(true);
  // Choosing a method writes its own concrete strain over whatever the field held.
  Text29.setText("0.003");
  if (Check8.checked()) Check8.setValue(0);
}

void Form16::chooseAba() {
  Label16.setEnabled(true);
  Label17[0].setEnabled(true);
  Text9.setEnabled(true);
  Text10.setEnabled(true);
  Text8.setEnabled(false);
  Label15.setEnabled(false);
  Check12.setEnabled(false);
  // Disabling alone would leave the box ticked, so it is cleared as well.
  Check12.setValue(0);
  Text29.setText("0.0035");
  // Clearing the approximate-modulus box reruns the calculation, now under this method.
  if (Check10.checked()) Check10.setValue(0);
  // Disabled after it has been cleared. It stays so until a run under the ACI method enables it
  // again.
  Check10.setEnabled(false);
  if (Check8.checked()) Check8.setValue(0);
}

// Switches the bar diameter and the length results together. Clearing Check13 runs
// confinementBox(), which drops the term in Text62, so no term outlives the lengths it was meant
// for. Blacking out Text13 does not empty it: the diameter is back when the box is ticked again.
void Form16::lengthsBox() {
  const bool on = Check1.checked();
  Text13.setEnabled(on);
  if (!on) Check13.setValue(0);
  Check13.setEnabled(on);
  for (model::TextBox* t : {&Text14, &Text15, &Text16, &Text17}) t->setEnabled(on);
  Text13.setBackColor(on ? model::kWhite : model::kBlack);
  Text59.setEnabled(on);
}

// Lengths alone need no section, so width, depth and steel area are blacked out. The lengths box
// is ticked and then locked, as clearing it would leave nothing to compute. Check3 is locked too,
// and modulusOnlyBox() locks Check2 in return, so the two modes exclude each other.
void Form16::lengthsOnlyBox() {
  const bool on = Check2.checked();
  for (model::TextBox* t : {&Text3, &Text4, &Text5}) {
    t->setEnabled(!on);
    t->setBackColor(on ? model::kBlack : model::kWhite);
  }
  if (on) {
    // The bar is opened here directly, so it is ready even if the lengths box was ticked already
    // and its handler has nothing to change.
    Text13.setEnabled(true);
    Text13.setBackColor(model::kWhite);
    Check1.setValue(1);
  }
  Check1.setEnabled(!on);
  Check3.setEnabled(!on);
  if (on) Text59.setEnabled(Check1.checked());
}

// The modulus needs neither section nor bar, so all four fields are blacked out and the moments
// disabled. Check1 is cleared before it is locked; with it clear, finalStep() empties the lengths
// and shows the remaining values.
void Form16::modulusOnlyBox() {
  const bool on = Check3.checked();
  for (model::TextBox* t : {&Text3, &Text4, &Text5, &Text13}) {
    t->setEnabled(!on);
    t->setBackColor(on ? model::kBlack : model::kWhite);
  }
  if (on) Check1.setValue(0);
  Check1.setEnabled(!on);
  Check2.setEnabled(!on);
  Text59.setEnabled(!on);
  Text6.setEnabled(!on);
  Text43.setEnabled(!on);
}

// The hooked bar follows fy, f'c and the bar while it stays open, and closes with this dialog.
// Clearing the box leaves an open one as it is; its own closing clears the box.
void Form16::hookedBarBox() {
  if (!Check12.checked()) return;
  Form61& f = app().form61();
  f.show();
  app().handOver(*this, f,
                 {copied(f.Text1, Text1), copied(f.Text2, Text2), copied(f.Text3, Text13)},
                 model::Application::AtClose::Close);
}

// The term dialog follows the width and the bar while it stays open; the term it hands back
// goes when either changes.
void Form16::confinementBox() {
  // Unticking the box throws the term away, and the next run reads Text62 as empty.
  if (!Check13.checked()) {
    Text62.setText("");
    return;
  }
  Form63& f = app().form63();
  f.show();
  app().handOver(*this, f, {copied(f.Text3, Text3), copied(f.Text2, Text13)},
                 model::Application::AtClose::Close);
}

// fy, f'c and the bar diameter go with the wall, which follows them and closes with this
// dialog. Without a bar here the wall keeps its own.
void Form16::openWall() {
  Form68& wall = app().form68();
  wall.openedBy(*this);
  wall.show();
  app().handOver(*this, wall,
                 {handedNumber(wall.Text1, [this] { return Text1.number(); }),
                  handedNumber(wall.Text2, [this] { return Text2.number(); }),
                  {&wall.Text6,
                   [this, &wall] {
                     // With no diameter here, the wall's own text is handed to it again, which
                     // leaves its field unchanged.
                     const double db = Text13.number();
                     return db != 0 ? model::str(db) : wall.Text6.text();
                   },
                   {&Text13}}},
                 model::Application::AtClose::Close);
}

// The term handed back goes with the width and the bar it was worked out for. Once it is gone
// and no term dialog is open to hand another, "دقيق" goes too: a box left ticked would promise
// the exact term while the lengths take the default one.
void Form16::confinementDataChanged() {
  if (Check13.checked() && Text62.text().empty() && !app().form63().isLoaded()) Check13.setValue(0);
}

// The product data handed back went with the bar they were looked up for: without a product
// dialog open to look them up again, the frame goes back to its own.
void Form16::barDiameterChanged() {
  confinementDataChanged();
  if (Check9.checked() && !app().form50().isLoaded()) Check9.setValue(0);
  // Text45 gets twice the diameter as a whole number, over anything typed there: a 25 mm bar gives
  // 50. Before a method has been chosen it is left alone.
  if (Option1.value() || Option2.value()) Text45.setRounded(Text13.number() * 2, 0);
  Check6.setValue(0);
  Text27.setText("");
  Text28.setText("");
  Text50.setText("");
  // The colour was given for the result just emptied, so it goes back to grey with it.
  Text28.setBackColor(model::kGrey);
}

// A zero or negative g, or a negative strength, gives no factor: the field keeps its value.
void Form16::strengthChanged() {
  // For example, f'c = 250 and g = 9.81 give 250 / 9.81 / 17.2 = 1.48, and its power 0.1 is 1.04.
  // The guard keeps out a division by zero and the fractional power of a negative number, which
  // has no real value. A strength of 0 passes and gives 0.
  const double fc = Text2.number(), g = Text18.number();
  if (g <= 0 || fc < 0) return;
  Text48.setRounded(std::pow(fc / g / 17.2, 0.1), 2);
}

// ---- the member calculation

MemberInput Form16::readInput() {
  // Reads every field as it stands, also the disabled ones; which of them count is decided by the
  // method and the three mode flags. Anything but Option1 means the ABA method.
  return {.method = Option1.value() ? ConcreteMethod::Aci2019 : ConcreteMethod::Aba1392,
          .fy = Text1.number(),
          .fc = Text2.number(),
          .b = Text3.number(),
          .d = Text4.number(),
          .As = Text5.number(),
          .phi = Text8.number(),
          .phic = Text9.number(),
          .phis = Text10.number(),
          .db = Text13.number(),
          .g = Text18.number(),
          .wc = Text21.number(),
          .ecu = Text29.number(),
          .dprime = Text44.number(),
          .confinement = Text62.number(),
          .lengths = Check1.checked(),
          .lengthsOnly = Check2.checked(),
          .modulusOnly = Check3.checked(),
          .approximateEc = Check10.checked()};
}

// Checks first, then lets memberRun() choose how much to compute, and ends in finalStep() on both
// paths. On an input error the results object is still untouched, so finalStep() has no computed
// value to show.
void Form16::calculate() {
  const MemberInput in = readInput();
  Picture2.setVisible(false);
  MemberResults r;
  const MemberInputError error = checkMemberInput(in);
  if (error != MemberInputError::None) {
    app().msgBox(kInputErrorText);
    emptyResults(error);
    finalStep(r);
    return;
  }
  const MemberRun run = memberRun(in);
  // The approximate modulus is offered only after a run that computed something under the ACI
  // method.
  if (run != MemberRun::Nothing && in.method == ConcreteMethod::Aci2019) Check10.setEnabled(true);
  // The formulas ask for the tie spacing through this callback, so a run can stop for a question
  // to the user while the formulas themselves stay free of the dialog.
  r = memberResults(in, run, [this](const std::string& title) {
    return app().inputBox(kTieSpacingPrompt, title);
  });
  // Comes before the results are written, so the fields still show their former contents while the
  // message is open.
  if (run == MemberRun::Full) {
    const std::string message = stiffnessMessage(in, r);
    if (!message.empty()) app().msgBox(message);
  }
  writeResults(run, r);
  finalStep(r);
}

// An error of the kind Inputs empties the moments, ratios and lengths; any other kind takes only
// Ec. The colour of Text7 is left to finalStep().
void Form16::emptyResults(MemberInputError e) {
  if (e == MemberInputError::Inputs) {
    for (model::TextBox* t :
         {&Text6, &Text43, &Text7, &Text11, &Text12, &Text14, &Text15, &Text16, &Text17})
      t->setText("");
  }
  Text22.setText("");
}

// A full run writes all results, a lengths-only run empties the moments and the steel ratio, for
// which it has no section, and any other run writes nothing here.
void Form16::writeResults(MemberRun run, const MemberResults& r) {
  const auto lengths = [&] {
    Text14.setNumber(tensionLengthCm(r.tension.ldt));
    Text15.setNumber(tensionLengthCm(r.tension.ld));
    Text16.setNumber(tensionLengthCm(r.tension.lot));
    Text17.setNumber(tensionLengthCm(r.tension.lob));
  };
  // A compression length that was not computed is not shown as 0.
  const auto compression = [&] {
    if (r.ldc != 0)
      Text59.setNumber(compressionLengthCm(r.ldc));
    else
      Text59.setText("");
  };
  if (run == MemberRun::Full) {
    Text11.setRounded(r.beta1, 2);
    // Ratios are shown in percent: 0.0123 appears as 1.23.
    Text12.setRounded(100 * r.rhomax, 2);
    // From kgf cm to ton m: 1000 kgf to the ton times 100 cm to the metre. 2,500,000 kgf cm
    // appears as 25.
    Text6.setRounded(r.Mr / 100000, 2);
    Text43.setRounded(r.Mcr / 100000, 2);
    Text7.setRounded(100 * r.rho, 2);
    lengths();
    Text19.setRounded(r.vc, 2);
    Text20.setRounded(r.vr, 2);
    Text22.setRounded(r.Ec, 2);
    Text42.setRounded(r.fr, 2);
    compression();
  } else if (run == MemberRun::LengthsOnly) {
    lengths();
    compression();
    Text6.setText("");
    Text43.setText("");
    Text7.setText("");
    // In this run beta1 and the largest ratio may not have been worked out. Zero marks that, and
    // the field then keeps its text.
    if (r.beta1 != 0) Text11.setRounded(r.beta1, 2);
    if (r.rhomax != 0) {
      Text12.setRounded(100 * r.rhomax, 2);
      Text12.setEnabled(true);
    }
    Text19.setRounded(r.vc, 2);
    Text20.setRounded(r.vr, 2);
    Text22.setRounded(r.Ec, 2);
    Text42.setRounded(r.fr, 2);
  }
}

// Every run ends here, also after an input error. Without the lengths box no length is kept.
void Form16::finalStep(const MemberResults& r) {
  // Red only when the steel ratio is above the limit; a ratio equal to it stays grey. This also
  // takes back the red of an earlier run.
  Text7.setBackColor(r.rho > r.rhomax ? model::kRed : model::kGrey);
  if (Check1.checked()) return;
  for (model::TextBox* t : {&Text14, &Text15, &Text16, &Text17, &Text59}) t->setText("");
  // Without the lengths box, values may still have been computed in a run for which writeResults()
  // writes nothing; these lines show them. Zero means not computed and leaves the field as it is.
  if (r.vr != 0) Text20.setRounded(r.vr, 2);
  if (r.fr != 0) Text42.setRounded(r.fr, 2);
  if (r.Ec != 0) Text22.setRounded(r.Ec, 2);
  if (r.vc != 0) Text19.setRounded(r.vc, 2);
  if (r.beta1 != 0) Text11.setRounded(r.beta1, 2);
  if (r.rhomax != 0) {
    Text12.setRounded(100 * r.rhomax, 2);
    Text12.setEnabled(true);
  }
}

// ---- hand-overs

// Ec and f'c back into the composite floor beam that asked for them, each only when there is
// one; nothing when this dialog was not opened for it, or when the modulus-only box the beam
// ticked was cleared (it was then working for something else).
void Form16::toForm22() {
  // An empty or zero field counts as having no value, so the beam keeps its own number there
  // instead of receiving 0.
  Form22& beam = app().form22();
  if (!Check3.checked()) return;
  std::vector<model::Application::Handed> values;
  if (Text22.number() != 0)
    values.push_back(handedNumber(beam.Text9, [this] { return Text22.number(); }));
  if (Text2.number() != 0)
    values.push_back(handedNumber(beam.Text13, [this] { return Text2.number(); }));
  if (!values.empty()) app().handBack(*this, beam, std::move(values));
}

// The hoops of Frame6 with Frame1's bar and Fy for the axial stress read-out, which is shown
// before the results are written.
void Form16::confinementCheck() {
  // Example: B = H = 50, cover 4, fc = 280, fyt = 4000, s = 10, N = 4 and no Pu. Then bc = 42, Ag
  // = 2500 and Ach = 1764; expression (a) gives 3.68 and (b) 2.65, so Ash = 3.68 cm2. One leg
  // carries 0.92 cm2, which asks for 10.8 mm, and the bar becomes 12.
  const ConfinementInputs in{.B = Text32.number(),
                             .H = Text33.number(),
                             .cover = Text34.number(),
                             .fc = Text31.number(),
                             .fyt = Text30.number(),
                             .s = Text35.number(),
                             .N = Text36.number(),
                             .Pu = Text60.number(),
                             .nl = Text61.number(),
                             .alongLongSide = Option8.value()};
  const ConfinementResults r = columnConfinement(in);
  // Tested before anything is read from r: the refusal for too few bars comes after the core, the
  // areas and a first Ash have been filled in, and those must not be shown.
  if (r.refusal != nullptr) {
    app().msgBox(r.refusal);
    return;
  }
  // Needs a longitudinal bar and is skipped without one. A 20 mm bar, nl = 8, a 50 by 50 column,
  // Fy = 4000 and fc = 280 give a steel ratio of 0.01005 and 0.2 * (0.4356 + 0.0747) = 0.102,
  // shown rounded to 0.1. With nl left at 0 only the concrete part remains: 0.088, rounded to
  // 0.09.
  if (const double dbL = Text13.number(); dbL > 0) {
    const double ratio = axialStressReadout(dbL, Text1.number(), in.nl, in.B, in.H, in.fc);
    app().msgBox(model::str(model::roundHalfEven(ratio, 2)) +
                 "  = درصد تنش محوري در سطح 0.2 به تنش بتن ");
  }
  Text37.setRounded(r.bc, 1);
  Text38.setRounded(r.Ag, 1);
  Text39.setRounded(r.Ach, 1);
  Text40.setRounded(r.Ash, 2);
  // Without a leg count the bar shown stays as it was.
  if (r.db != 0) Text41.setRounded(r.db, 1);
}

}  // namespace drenmak
