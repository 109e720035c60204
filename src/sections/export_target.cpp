#include "sections/export_target.h"

#include "sections/section_builder.h"

namespace drenmak {

Form48::Form48(Program& program)
    : Form(program, "Form48",
           {.width = 2910, .height = 3015, .back = model::kGrey, .borderless = true}) {
  Check1.onClick = [this] { choose(Check1, "Etabs vr 16.xx", Units::Enabled, true); };
  Check2.onClick = [this] { choose(Check2, "Sap vr 19.xx", Units::Enabled, true); };
  Check4.onClick = [this] { choose(Check4, "Etabs vr 9.xx", Units::Enabled, false); };
  Check3.onClick = [this] {
    choose(Check3, "CSI 2000 proper file", Units::ClearedAndDisabled, false);
  };
}

// Also runs when the builder's "CSI2000" box clears a ticked box.
void Form48::choose(model::CheckBox& box, const char* tag, Units units, bool material) {
  hide();
  Form46& builder = app().form46();
  builder.Label61.setVisible(true);
  builder.Label61.setCaption(tag);
  // The section file is always in metres; leaving it gives the units back to the user, who
  // could otherwise never export in cm again without the "SAP90" box.
  if (units == Units::ClearedAndDisabled && box.value() == 1) {
    app().handBack(*this, builder, {fixed(builder.Check8, "0")});
    builder.Check8.setEnabled(false);
  } else {
    builder.Check8.setEnabled(true);
  }
  if (material && box.value() == 1) {
    builder.Label95.setVisible(true);
    builder.Text54.setVisible(true);
  }
}

}  // namespace drenmak
