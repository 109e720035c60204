#include "shared/shear_capacity.h"

#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "bolts/bearing_bolts.h"
#include "bolts/slip_critical.h"
#include "members/section_check.h"
#include "shared/design_shear.h"
#include "shared/hand_back.h"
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
  sharedByCallers();
  onLoad = [this] { load(); };
  Command2.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // "PG" opens the section check, whose closing hands the checked section back; the column
  // splice is no business of this road.
  Command3.onClick = [this] {
    app().form15().show();
    app().form15().withoutSplice();
  };
  Command1.onClick = [this] { calculate(); };
  // Closing hands nothing back.
}

// The beam connection calculator asks for its seat shear at allowable level, so for it the mode
// box stays cleared and locked; the angle designer in ultimate mode locks it checked. Each is
// read only when it is the caller.
void Form2::load() {
  Program& p = app();
  if (p.callerOf(*this) == &p.form1()) {
    Text5.setText(p.form1().Text39.text());
    Check1.setEnabled(false);
  }
  if (p.callerOf(*this) == &p.form12()) modeFromForm12();
}

WebShearInputs Form2::inputs() {
  WebShearInputs in;
  in.area = Text1.number();
  in.Fy = Text2.number();
  in.Ry = Text3.number();
  in.CvQ = Text6.number();
  in.splice1401 = Check2.checked();
  in.ultimate = Check1.checked();
  return in;
}

void Form2::calculate() {
  const WebShearInputs in = inputs();
  // No web or no steel carries no shear: a zero force is not handed on as a design.
  if (in.area <= 0 || in.Fy <= 0) {
    app().msgBox(model::Dialog::kPositiveText);
    return;
  }
  // Every visible requester that asked for this dialog is served, in this order; each test loads
  // a dialog that is not loaded, hidden. The shear goes back worked out from this dialog's fields
  // as they stand.
  Program& p = app();
  if (askedBy(p, *this, p.form1())) handBackTo(p, *this, p.form1(), {shearInTon(p.form1().Text1)});
  if (askedBy(p, *this, p.form12())) toForm12();
  if (askedBy(p, *this, p.form17()))
    handBackTo(p, *this, p.form17(), {shearInTon(p.form17().Text6)});
  if (askedBy(p, *this, p.form24()))
    handBackTo(p, *this, p.form24(), {shearInTon(p.form24().Text6)});
  unload();
}

// The angle designer in ultimate mode asks for an ultimate-level shear.
void Form2::modeFromForm12() {
  if (!app().form12().Check1.checked()) return;
  Check1.setValue(1);
  Check1.setEnabled(false);
}

// The shear capacity in ton, rounded to 2.
model::Application::Handed Form2::shearInTon(model::TextBox& target) {
  return {&target, [this] {
            return model::str(model::roundHalfEven(webShearCapacity(inputs()) / 1000, 2));
          }};
}

// The depth goes through the number form, so the design text of Text4 gives 0.
void Form2::toForm12() {
  Form12& angles = app().form12();
  handBackTo(app(), *this, angles,
             {handedNumber(angles.Text6, [this] { return Text4.number(); }),
              shearInTon(angles.Text1),
              {&angles.Check1, [this] { return std::to_string(Check1.value()); }}});
}

}  // namespace drenmak
