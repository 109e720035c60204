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

constexpr int kRows = 7;

}  // namespace

model::Props Form2::hiddenField(int place, const char* text) {
  return model::Props{.text = text, .visible = false}.at(
      kLayout.noteLeft() + place * kLayout.buttonPitch, kLayout.top(kRows - 1), kLayout.buttonWidth,
      kLayout.fieldHeight);
}

Form2::Form2(Program& program)
    : Form(program, "Form2",
           {.caption = "P Calculate", .width = kLayout.width(), .height = kLayout.height(kRows)}) {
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
  // No web or no steel carries no shear: a zero force is not handed on as a design.
  if (in.area <= 0 || in.Fy <= 0) {
    app().msgBox(model::Dialog::kPositiveText);
    return;
  }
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

// The angle designer in ultimate mode asks for an ultimate-level shear.
void Form2::modeFromForm12() {
  if (!app().form12().Check1.checked()) return;
  Check1.setValue(1);
  Check1.setEnabled(false);
}

// The depth goes through the number form, so the design text of Text4 gives 0.
void Form2::toForm12(double P) {
  Form12& angles = app().form12();
  angles.Text6.setNumber(Text4.number());
  angles.Text1.setRounded(P / 1000, 2);
  angles.Check1.setValue(Check1.value());
}

// Slip-critical bolts: the shear on the bolt group, in ton.
void Form2::toForm17(double P) { app().form17().Text6.setRounded(P / 1000, 2); }

void Form2::toForm24(double P) { app().form24().Text6.setRounded(P / 1000, 2); }

}  // namespace drenmak
