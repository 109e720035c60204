/*
 * Lays out the deck form, draws its profile and answers its button. The placement functions are
 * called while the header's members are being built, and they take positions from one grid of
 * constants: three columns of inputs, a rule, a row of results and the button. The constructor
 * then registers the picture and attaches the handlers. On a click, calculate() reads the fields,
 * has the inputs tested, runs deckCheck() and writes the results; editing Wb also sets Wt.
 */
#include "floors/deck_formwork.h"

#include "app/sketch.h"
#include "floors/deck_formwork_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr int kMargin = 120, kGap = 120;
constexpr int kCaptionWidth = 600, kFieldWidth = 900, kUnitWidth = 900, kSpace = 60;
constexpr int kColumnWidth = kCaptionWidth + kSpace + kFieldWidth + kSpace + kUnitWidth;
// One column is 600 + 60 + 900 + 60 + 900 = 2520, which makes the form 120 + 7560 + 240 + 120 =
// 8040 wide.
constexpr int kWidth = kMargin + 3 * kColumnWidth + 2 * kGap + kMargin;
constexpr int kPictureHeight = 2700;
constexpr int kRowStep = 405, kFieldHeight = 315, kLabelHeight = 255;
constexpr int kFieldsTop = kMargin + kPictureHeight + kGap;
constexpr int kRuleTop = kFieldsTop + 3 * kRowStep + 30;
constexpr int kResultsTop = kRuleTop + 120;
constexpr int kButtonTop = kResultsTop + kRowStep + 60;
// 375 is the button height that calButton() uses too, so the two change together.
constexpr int kHeight = kButtonTop + 375 + kMargin;
constexpr model::Color kDimension = 0x800000;

int columnLeft(int column) { return kMargin + column * (kColumnWidth + kGap); }
int rowTop(int row) { return kFieldsTop + row * kRowStep; }

// Two pitches of the sheet with the concrete over them and in the troughs; the right part of the
// picture is left to the span options.
Sketch profileSketch() {
  Sketch s(130, 36);
  s.fill(0, 0, 130, 36, model::kWhite);
  // y grows downwards. The deck ends at x = 94 of 130.
  const double top = 12, bottom = 24, x0 = 6, end = x0 + 88;
  s.fill(x0, 6, end, top, 0xC0C0C0);
  s.box(x0, 6, end, top);
  s.line(x0, top, x0 + 4, top);
  // The first pass has x = 14: web from 10, bottom flange 14 to 26, web to 30, top flange to 50,
  // where the second pass starts its own web at 54 - 4. The lines before and after the loop close
  // the outline at both ends.
  for (int i = 0; i < 2; ++i) {
    const double x = x0 + 8 + i * 40;  // start of a bottom flange
    // The trough is filled as a rectangle through the middle of both sloped webs, so it is 16
    // wide, between the flanges' 12 and 20.
    s.fill(x - 2, top, x + 14, bottom, 0xC0C0C0);
    s.line(x - 4, top, x, bottom);
    s.line(x, bottom, x + 12, bottom);
    s.line(x + 12, bottom, x + 16, top);
    s.line(x + 16, top, x + 36, top);
  }
  s.line(x0 + 84, top, end, top);
  s.dimension(x0 + 8, 28, x0 + 20, 28, 1, kDimension);
  s.text(x0 + 11, 29, "Wb", 8, kDimension);
  s.dimension(x0 + 24, 3, x0 + 44, 3, 1, kDimension);
  s.text(x0 + 45, 1.5, "Wt", 8, kDimension);
  s.dimension(x0 + 48, 33, x0 + 88, 33, 1, kDimension);
  s.text(x0 + 50, 28.5, "Sr", 8, kDimension);
  s.dimension(end + 3, top, end + 3, bottom, 1, kDimension);
  s.text(end + 4.5, 16, "hr", 8, kDimension);
  s.dimension(x0 - 3, 6, x0 - 3, top, 1, kDimension);
  s.text(x0 - 1, 0.5, "tc", 8, kDimension);
  return s;
}

}  // namespace

model::Props Form60::picture() {
  return model::Props{.back = model::kWhite, .picture = kPicture}.at(
      kMargin, kMargin, kWidth - 2 * kMargin, kPictureHeight);
}

// Top right of the picture, where the drawing leaves room.
model::Props Form60::option(int row, const char* caption) {
  // Positions count from the picture's corner: 7800 - 1380 = 6420, and a width of 1320 leaves 60
  // at the right edge. Picture1 is used here, so it has to stay declared before the options.
  return model::Props{.caption = caption, .back = model::kWhite, .rightToLeft = true}
      .at(kWidth - 2 * kMargin - 1380, 60 + row * 300, 1320, 285)
      .inside(Picture1);
}

model::Props Form60::field(int column, int row, const char* text) {
  return model::Props{.text = text}.at(columnLeft(column) + kCaptionWidth + kSpace, rowTop(row),
                                       kFieldWidth, kFieldHeight);
}

model::Props Form60::rule() {
  return model::Props{.x1 = kMargin, .y1 = kRuleTop, .x2 = kWidth - kMargin, .y2 = kRuleTop};
}

model::Props Form60::result(int column) {
  return model::Props{.back = model::kGrey}.at(columnLeft(column) + kCaptionWidth + kSpace,
                                               kResultsTop, kFieldWidth, kFieldHeight);
}

model::Props Form60::ratio() {
  model::Props p = result(2);
  p.bold = true;
  return p;
}

model::Props Form60::calButton() {
  return model::Props{.caption = "Cal", .back = 0x8080FF}.at((kWidth - 1200) / 2, kButtonTop, 1200,
                                                             375);
}

// Places 0 to 8 are the inputs column by column; 9, 10 and 11 the results Isec, Mn and DCR.
Form60::Labels Form60::captions() {
  const char* texts[] = {
      "Wb=", "Wt=", "hr=", "tc=", "Sr=", "t=", "Fy=", "Ln=", "LL=", "Isec=", "Mn=", "DCR="};
  Labels labels;
  for (int i = 0; i < 12; ++i) {
    // Place 7 gives column 2, row 1; place 10 gives column 1 of the results row.
    const int column = i < 9 ? i / 3 : i - 9;
    const int top = (i < 9 ? rowTop(i % 3) : kResultsTop) + 45;
    model::Props p{.caption = texts[i], .alignment = 1};
    p.at(columnLeft(column), top, kCaptionWidth, kLabelHeight);
    if (i == 11) p.fore = model::kRed;
    labels.push_back({i, p});
  }
  return labels;
}

Form60::Labels Form60::units() {
  const char* texts[] = {"cm",     "cm", "cm",    "cm",  "cm",    "cm",
                         "kg/cm2", "cm", "kg/m2", "cm4", "ton.m", "نسبت لنگر"};
  Labels labels;
  for (int i = 0; i < 12; ++i) {
    const int column = i < 9 ? i / 3 : i - 9;
    const int top = (i < 9 ? rowTop(i % 3) : kResultsTop) + 45;
    model::Props p{.caption = texts[i], .rightToLeft = i == 11};
    p.at(columnLeft(column) + kCaptionWidth + kSpace + kFieldWidth + kSpace, top, kUnitWidth,
         kLabelHeight);
    labels.push_back({i, p});
  }
  return labels;
}

Form60::Form60(Program& program)
    : Form(program, "Form60", {.caption = "Deck", .width = kWidth, .height = kHeight}) {
  registerPicture(kPicture, profileSketch());
  onLoad = [this] { Option1.setValue(true); };
  Text1.onChange = [this] { followBottomFlange(); };
  Command1.onClick = [this] { calculate(); };
}

// The top flange follows the bottom flange once the whole profile is given.
void Form60::followBottomFlange() {
  // A zero among the six leaves Wt alone. Otherwise each edit of Wb overwrites Wt, so a different
  // top flange has to be typed after the bottom one.
  for (model::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6})
    if (t->number() == 0) return;
  Text2.setText(Text1.text());
}

void Form60::calculate() {
  const DeckInputs in{.Wb = Text1.number(),
                      .Wt = Text2.number(),
                      .hr = Text3.number(),
                      .tc = Text4.number(),
                      .Sr = Text5.number(),
                      .t = Text6.number(),
                      .Fy = Text7.number(),
                      .Ln = Text8.number(),
                      .LL = Text12.number(),
                      .spans = Option3.value()   ? 3
                               : Option2.value() ? 2
                                                 : 1};
  if (!deckInputsGiven(in)) {
    app().msgBox(kInputErrorText);
    clearResults();
    return;
  }
  // A value without a finite result throws here, before a message appears or a field changes.
  const DeckCheck r = deckCheck(in);
  app().msgBox(model::messageNumber(model::roundHalfEven(r.te, 2)) + " cm " + kThicknessText);
  // The colour goes by the unrounded ratio: 1.004 turns red though the field is rounded to 1.
  Text10.setBackColor(r.DCR > 1 ? model::kRed : model::kWhite);
  Text9.setRounded(r.Isec, 2);
  Text10.setRounded(r.DCR, 2);
  // From kgf.cm to ton.m: 1000 kgf times 100 cm, so 250000 reads 2.5.
  Text11.setRounded(r.PhiMn / 100000, 2);
}

// No ratio after an input error: "0" in the results, and no pass or fail colour.
void Form60::clearResults() {
  Text9.setText("0");
  Text10.setText("0");
  Text11.setText("0");
  Text10.setBackColor(model::kGrey);
}

}  // namespace drenmak
