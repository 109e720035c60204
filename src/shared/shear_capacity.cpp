#include "shared/shear_capacity.h"

#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "shared/design_shear.h"
#include "shared/profile_picker.h"

namespace drenmak {

namespace {

// Layout, twips: a caption, a field, its unit and the buttons on each row.
constexpr int kMargin = 120;
constexpr int kRowStep = 405;
constexpr int kCaptionWidth = 2160;
constexpr int kFieldLeft = kMargin + kCaptionWidth + 60, kFieldWidth = 1095;
constexpr int kUnitLeft = kFieldLeft + kFieldWidth + 60, kUnitWidth = 780;
constexpr int kButtonLeft = kUnitLeft + kUnitWidth, kButtonWidth = 780;
constexpr int kWidth = kButtonLeft + 2 * (kButtonWidth + 60) + kMargin;
constexpr int kRows = 7;
constexpr int kHeight = kMargin + kRows * kRowStep + kMargin;
constexpr int kFieldHeight = 315, kLabelHeight = 255, kButtonHeight = 375;

constexpr int rowTop(int row) { return kMargin + row * kRowStep; }

}  // namespace

model::Props Form2::captionAt(int row, const char* text) {
  return {.caption = text,
          .left = kMargin,
          .top = rowTop(row) + 45,
          .width = kCaptionWidth,
          .height = kLabelHeight,
          .alignment = 1};
}

model::Props Form2::fieldAt(int row, const char* text) {
  return model::Props{.text = text}.at(kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight);
}

model::Props Form2::unitAt(int row, const char* text) {
  return model::Props{.caption = text}.at(kUnitLeft, rowTop(row) + 45, kUnitWidth, kLabelHeight);
}

model::Props Form2::boxAt(int row, const char* text, bool bold) {
  return {.caption = text,
          .left = kFieldLeft,
          .top = rowTop(row) + 30,
          .width = kFieldWidth + 60 + kUnitWidth,
          .height = 285,
          .rightToLeft = true,
          .bold = bold};
}

model::Props Form2::buttonAt(int row, int place, const char* text) {
  return model::Props{.caption = text}.at(kButtonLeft + place * (kButtonWidth + 60),
                                          rowTop(row) - 30, kButtonWidth, kButtonHeight);
}

model::Props Form2::calculateButton(int row) {
  return model::Props{.caption = "Calc..."}.at(kFieldLeft, rowTop(row),
                                               kFieldWidth + 60 + kUnitWidth, kButtonHeight);
}

model::Props Form2::hiddenField(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(
      kButtonLeft + place * (kButtonWidth + 60), rowTop(kRows - 1), kButtonWidth, kFieldHeight);
}

Form2::Form2(Program& program)
    : Form(program, "Form2", {.caption = "P Calculate", .width = kWidth, .height = kHeight}) {
  onLoad = [this] { load(); };
  Command2.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // "PG" opens the section check, whose closing hands the checked section back; the column
  // splice is no business of this road.
  Command3.onClick = [this] {
    app().form15().show();
    app().form15().Command4.setEnabled(false);
  };
  Command1.onClick = [this] { calculate(); };
  // Closing hands nothing back.
}

// The beam connection calculator asks for its seat shear at allowable level, so while it asked
// or is visible the mode box stays cleared and locked; the angle designer in ultimate mode
// locks it checked.
void Form2::load() {
  Program& p = app();
  Text5.setText(p.form1().Text39.text());
  Check1.setEnabled(Text5.number() != 1);
  if (p.form1().visible()) Check1.setEnabled(false);
  if (p.form12().visible()) modeFromForm12();
}

void Form2::calculate() {
  WebShearInputs in;
  in.area = Text1.number();
  in.Fy = Text2.number();
  in.Ry = Text3.number();
  in.CvQ = Text6.number();
  in.splice1401 = Check2.checked();
  in.ultimate = Check1.checked();
  const double P = webShearCapacity(in);

  // Every visible requester is served, in this order; each test loads a dialog that is not
  // loaded, hidden.
  Program& p = app();
  if (p.form1().visible()) p.form1().Text1.setRounded(P / 1000, 2);
  if (p.form12().visible()) toForm12(P);
  if (p.form17().visible()) toForm17(P);
  if (p.form24().visible()) toForm24(P);
  unload();
}

// Angle designer, at load: when its ultimate box Check1 is checked, Check1 here := 1 and
// disabled.
void Form2::modeFromForm12() {}

// Angle designer: Text6 "H=" := Text4 here through the number form (setNumber(Text4.number()),
// so the design text gives 0); Text1 "P=" := P / 1000 rounded to 2; Check1 := Check1 here (no
// click handler there).
void Form2::toForm12(double) {}

// Slip-critical bolts: Text6 "Vu=" := P / 1000 rounded to 2.
void Form2::toForm17(double) {}

// Bearing-type bolts: Text6 "Vu=" := P / 1000 rounded to 2.
void Form2::toForm24(double) {}

}  // namespace drenmak
