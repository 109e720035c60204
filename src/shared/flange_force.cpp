#include "shared/flange_force.h"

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

model::Props Form21::ruleAt(int row, int place, const char* text, bool blue) {
  // Two rules share a row, the first on the right.
  constexpr int kRuleWidth = (kLayout.width() - 2 * kLayout.margin) / 2;
  return {.caption = text,
          .fore = blue ? model::Color{0xFF0000} : model::kDefaultColor,
          .left = kLayout.margin + (1 - place) * kRuleWidth,
          .top = kLayout.labelTop(row),
          .width = kRuleWidth,
          .height = kLayout.labelHeight,
          .rightToLeft = true};
}

Form21::Form21(Program& program)
    : Form(program, "Form21",
           {.caption = "T (Vu) calculate (LRFD)",
            .width = kLayout.width(),
            .height = kLayout.height(kRows)}) {
  sharedByCallers();
  Command1.onClick = [this] { requestProfile(app(), "ipe", ProfilePicture::ISection, 16, 12); };
  // "PG" opens the section check, whose closing hands the checked section back; the column
  // splice is no business of this road.
  Command3.onClick = [this] {
    app().form15().show();
    app().form15().withoutSplice();
  };
  Command2.onClick = [this] { calculate(); };
}

void Form21::calculate() {
  // A modulus, strength or depth of zero or less gives no flange force to hand on.
  for (model::TextBox* t : {&Text1, &Text2, &Text3}) {
    if (t->number() <= 0) {
      app().msgBox(model::Dialog::kPositiveText);
      return;
    }
  }
  // Only the bolt check that asked takes the force, worked out from this dialog's fields as they
  // stand; with none it is dropped.
  Program& p = app();
  if (askedBy(p, *this, p.form17()))
    handBackTo(p, *this, p.form17(), {force(p.form17().Text6)});
  else if (askedBy(p, *this, p.form24()))
    handBackTo(p, *this, p.form24(), {force(p.form24().Text6)});
  unload();
}

// The flange force in ton, rounded to 2.
model::Application::Handed Form21::force(model::TextBox& target) {
  return {&target, [this] {
            const double T =
                flangeTension(Text1.number(), Text2.number(), Text3.number(), Text4.number());
            return model::str(model::roundHalfEven(T / 1000, 2));
          }};
}

}  // namespace drenmak
