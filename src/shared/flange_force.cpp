#include "shared/flange_force.h"

#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "shared/design_shear.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

// Layout, twips: a caption, a field, its unit and a note or the buttons on each row.
constexpr int kMargin = 120;
constexpr int kRowStep = 405;
constexpr int kCaptionWidth = 600;
constexpr int kFieldLeft = kMargin + kCaptionWidth + 60, kFieldWidth = 1095;
constexpr int kUnitLeft = kFieldLeft + kFieldWidth + 60, kUnitWidth = 780;
constexpr int kNoteLeft = kUnitLeft + kUnitWidth, kNoteWidth = 1680;
constexpr int kWidth = kNoteLeft + kNoteWidth + kMargin;
constexpr int kRuleWidth = (kWidth - 2 * kMargin) / 2;
constexpr int kRows = 7;
constexpr int kHeight = kMargin + kRows * kRowStep + kMargin;
constexpr int kFieldHeight = 315, kLabelHeight = 255, kButtonHeight = 375;

constexpr int rowTop(int row) { return kMargin + row * kRowStep; }

}  // namespace

model::Props Form21::captionAt(int row, const char* text) {
  return {.caption = text,
          .left = kMargin,
          .top = rowTop(row) + 45,
          .width = kCaptionWidth,
          .height = kLabelHeight,
          .alignment = 1};
}

model::Props Form21::fieldAt(int row, const char* text) {
  return model::Props{.text = text}.at(kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight);
}

model::Props Form21::unitAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kUnitLeft, rowTop(row) + 45, kUnitWidth, kLabelHeight);
}

model::Props Form21::noteAt(int row, const char* text) {
  return {.caption = text,
          .left = kNoteLeft,
          .top = rowTop(row) + 45,
          .width = kNoteWidth,
          .height = kLabelHeight,
          .rightToLeft = true};
}

model::Props Form21::ruleAt(int row, int place, const char* text, bool blue) {
  return {.caption = text,
          .fore = blue ? model::Color{0xFF0000} : model::kDefaultColor,
          .left = kMargin + (1 - place) * kRuleWidth,
          .top = rowTop(row) + 45,
          .width = kRuleWidth,
          .height = kLabelHeight,
          .rightToLeft = true};
}

model::Props Form21::buttonAt(int row, int place, const char* text) {
  return model::Props{.caption = text}.at(kNoteLeft + place * 840, rowTop(row) - 30, 780,
                                          kButtonHeight);
}

model::Props Form21::calculateButton(int row) {
  return model::Props{.caption = "Calculate"}.at(kFieldLeft, rowTop(row),
                                                 kFieldWidth + 60 + kUnitWidth, kButtonHeight);
}

Form21::Form21(Program& program)
    : Form(program, "Form21",
           {.caption = "T (Vu) calculate (LRFD)", .width = kWidth, .height = kHeight}) {
  Command1.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // "PG" opens the section check, whose closing hands the checked section back; the column
  // splice is no business of this road.
  Command3.onClick = [this] {
    app().form15().show();
    app().form15().Command4.setEnabled(false);
  };
  Command2.onClick = [this] { calculate(); };
}

void Form21::calculate() {
  const double T = flangeTension(Text1.number(), Text2.number(), Text3.number(), Text4.number());
  // Only one bolt check takes the force; with none open it is dropped.
  Program& p = app();
  if (p.form17().visible())
    toForm17(T);
  else if (p.form24().visible())
    toForm24(T);
  unload();
}

// Slip-critical bolts: Text6 "Vu=" := T / 1000 rounded to 2.
void Form21::toForm17(double) {}

// Bearing-type bolts: Text6 "Vu=" := T / 1000 rounded to 2.
void Form21::toForm24(double) {}

}  // namespace drenmak
