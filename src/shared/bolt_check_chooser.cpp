#include "shared/bolt_check_chooser.h"

#include "app/main_menu.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/column_splice.h"
#include "shared/connection_forces.h"

namespace drenmak {

using bolt_dispatch::Op;
using bolt_dispatch::Source;
using bolt_dispatch::SourceFields;
using bolt_dispatch::Target;
using bolt_dispatch::Writes;

model::Props Form18::option(int top, const char* caption) {
  return model::Props{.caption = caption,
                      .back = model::kWhite,
                      .left = 240,
                      .top = top,
                      .width = 3000,
                      .height = 300,
                      .rightToLeft = true,
                      .font = "Tahoma",
                      .fontSize = 8.25};
}

Form18::Form18(Program& program)
    : Form(program, "Form18",
           {.caption = "Select", .width = 3480, .height = 2100, .back = model::kWhite}) {
  // Only hidden between uses, so the last choice stays until the window is closed.
  onLoad = [this] { Option3.setValue(true); };

  // Back to the main menu only when no calculator that uses the dispatcher is on the screen.
  onUnload = [this] {
    Program& p = app();
    if (!anyVisible({&p.form31(), &p.form9(), &p.form6(), &p.form37(), &p.form35(), &p.form44(),
                     &p.form27(), &p.form32(), &p.form1()}))
      p.form4().show();
  };

  Command1.onClick = [this] { dispatch(); };
}

void Form18::dispatch() {
  Program& p = app();
  if (Option1.value()) {
    // Shown before the dispatcher hides: the check's load looks for the dispatcher.
    p.form17().show();
    hide();
    bolt_dispatch::dispatch(
        Target::SlipCritical, [this](Source s) { return sourceVisible(s); },
        [this](Source s) { return read(s); }, [this](const Writes& w) { toForm17(w); });
  } else if (Option2.value()) {
    p.form19().show();
    hide();
  } else {
    p.form24().show();
    hide();
    bolt_dispatch::dispatch(
        Target::Bearing, [this](Source s) { return sourceVisible(s); },
        [this](Source s) { return read(s); }, [this](const Writes& w) { toForm24(w); });
  }
}

// Each test loads a calculator that is not loaded, hidden, as every caller test does.
bool Form18::sourceVisible(Source source) {
  Program& p = app();
  switch (source) {
    case Source::BfpWizard:
      return p.form32().visible();
    case Source::ShearTab:
      return p.form49().visible();
    case Source::WufwWizard:
      return p.form27().visible();
    case Source::SpliceBolts:
      return p.form44().visible();
    case Source::ForcesSheet:
      return p.form31().visible();
    case Source::CornerGusset:
      return p.form6().visible();
    case Source::ChevronGusset:
      return p.form9().visible();
    case Source::BraceConnection:
      return p.form37().visible();
    case Source::ColumnSplice:
      return p.form35().visible();
  }
  return false;
}

SourceFields Form18::read(Source source) {
  switch (source) {
    case Source::BfpWizard:
      return readForm32();
    case Source::ShearTab:
      return readForm49();
    case Source::WufwWizard:
      return readForm27();
    case Source::SpliceBolts:
      return readForm44();
    case Source::ForcesSheet:
      return readForm31();
    case Source::CornerGusset:
      return readForm6();
    case Source::ChevronGusset:
      return readForm9();
    case Source::BraceConnection:
      return readForm37();
    case Source::ColumnSplice:
      return readForm35();
  }
  return {};
}

// Each reader copies the texts of the named fields unchanged into the members of the same name
// (bolt_dispatch reads them leniently or strictly as each needs); the texts go in with the
// calculator's fields. Until then a reader gives empty texts, whose blocks the writers below
// do not apply yet.

// BFP wizard: Text8 (Tu, the flange force).
SourceFields Form18::readForm32() { return {}; }

// Bolted shear tab: Text4 (N), Text12 (tuv), Text8 (tpl), Combo1 = the text of its Combo1.
SourceFields Form18::readForm49() { return {}; }

// WUF-W wizard: Text8 (Tu, the flange force).
SourceFields Form18::readForm27() { return {}; }

// Web-splice bolt group: Text5 (n1), Text6 (n2), Text12 (tuv), Text8 (n, splice plates),
// Combo1 = the text of its Combo1.
SourceFields Form18::readForm44() { return {}; }

// Beam connection forces sheet: its hidden Text10 (shear) and Text11 (tension); modeTicked =
// the chevron gusset's Check2 ticked (Form9), whichever gusset calculator filled the sheet.
SourceFields Form18::readForm31() {
  Form31& sheet = app().form31();
  // modeTicked stays clear until the chevron gusset has its Check2.
  return {.Text10 = sheet.Text10.text(), .Text11 = sheet.Text11.text()};
}

// Corner gusset: Text61 (the code, read strictly), Text17 (Pc), Text31 (Pt), Text54 (Hc),
// Text55 (Vc), Text56 (Hb), Text57 (Vb); modeTicked = its Check2 ticked.
SourceFields Form18::readForm6() { return {}; }

// Chevron gusset: Text29 (the code), Text26 (T).
SourceFields Form18::readForm9() { return {}; }

// General brace connection: Text31 (Pt).
SourceFields Form18::readForm37() { return {.Text31 = app().form37().Text31.text()}; }

// Column splice: Text38 (the code), Text30 (Tx), Text31 (Ty).
SourceFields Form18::readForm35() { return {}; }

// Into the slip-critical check, in the order given; every write runs the field's handler:
// Shear -> Text6.setText(text); Tension -> Text10.setText(text); Planes -> Text5.setText(text);
// LockPlanes -> Text5.setEnabled(false); Diameter -> Combo1.setText(text) (its change handler
// recomputes the pretension); HideEstimate -> Command2.setVisible(false); DisableEstimate ->
// Command2.setEnabled(false); LockTension -> Text10.setEnabled(false); ShearCaption ->
// Label10[0].setCaption(text); ClassA -> Option6.setValue(true) (its click writes "0.3" into
// Text1 and clears Check1 and Check2). The field writes go in with the check's fields.
void Form18::toForm17(const Writes& writes) {
  for (const auto& w : writes) {
    if (w.op == Op::Show) app().form17().show();
    if (w.op == Op::CoverPlate) enableForm27CoverPlate();
  }
}

// Into the bearing check, in the order given; every write runs the field's handler:
// Shear -> Text6.setText(text); Tension -> Text10.setText(text); Planes -> Text19.setText(text);
// LockPlanes -> Text19.setEnabled(false); Diameter -> Combo1.setText(text) (may run its click,
// which writes Text16 itself); Resistance -> Text5.setText(text); ClearDistance ->
// Text16.setText(text); PlateThickness -> Text13.setText(text); HideEstimate ->
// Command2.setVisible(false); DisableEstimate -> Command2.setEnabled(false); EnableEstimate ->
// Command2.setEnabled(true). The field writes go in with the check's fields.
void Form18::toForm24(const Writes& writes) {
  for (const auto& w : writes) {
    if (w.op == Op::Show) app().form24().show();
    if (w.op == Op::CoverPlate) enableForm27CoverPlate();
  }
}

// WUF-W wizard: Command7 "Cover Plate".setEnabled(true), with the wizard's fields.
void Form18::enableForm27CoverPlate() {}

}  // namespace drenmak
