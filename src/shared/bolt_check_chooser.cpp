#include "shared/bolt_check_chooser.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/main_menu.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/handed_texts.h"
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
using bolt_dispatch::Write;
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
  onlyChooses();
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
  if (Option2.value()) {
    p.form19().show();
    hide();
    return;
  }
  const bool slipCritical = Option1.value();
  const Target target = slipCritical ? Target::SlipCritical : Target::Bearing;
  // Shown before the dispatcher hides: the check's load looks for the dispatcher.
  if (slipCritical)
    p.form17().show();
  else
    p.form24().show();
  hide();
  releaseStates(slipCritical);
  // Each source's writes follow its reading.
  Source reading = Source::BfpWizard;
  std::vector<std::pair<Source, Writes>> served;
  bolt_dispatch::dispatch(
      target, [this](Source s) { return sourceAsked(s); },
      [&](Source s) {
        reading = s;
        return read(s);
      },
      [&](const Writes& w) { served.emplace_back(reading, w); });
  // A value a later source writes again is that source's alone: the check's design is for it,
  // and the earlier source does not see its own value as typed over.
  for (std::size_t i = 0; i < served.size(); ++i) {
    Writes own;
    for (const Write& w : served[i].second) {
      const bool later = valueField(target, w.op) &&
                         std::any_of(served.begin() + static_cast<long>(i) + 1, served.end(),
                                     [&](const auto& next) {
                                       return std::ranges::any_of(next.second, [&](const Write& x) {
                                         return x.op == w.op;
                                       });
                                     });
      if (!later) own.push_back(w);
    }
    serve(target, served[i].first, own);
  }
  recordSteps(target, served);
}

// The check's fields that take a value; null for a write that is no value (a state, a caption).
model::Control* Form18::valueField(Target target, Op op) {
  Program& p = app();
  if (target == Target::SlipCritical) {
    Form17& f = p.form17();
    switch (op) {
      case Op::Shear:
        return &f.Text6;
      case Op::Tension:
        return &f.Text10;
      case Op::Planes:
        return &f.Text5;
      case Op::Diameter:
        return &f.Combo1;
      case Op::ClassA:
        return &f.Option6;
      case Op::LayoutCount:
        return &f.LayoutCount;
      default:
        return nullptr;
    }
  }
  Form24& f = p.form24();
  switch (op) {
    case Op::Shear:
      return &f.Text6;
    case Op::Tension:
      return &f.Text10;
    case Op::Planes:
      return &f.Text19;
    case Op::Diameter:
      return &f.Combo1;
    case Op::Resistance:
      return &f.Text5;
    case Op::ClearDistance:
      return &f.Text16;
    case Op::PlateThickness:
      return &f.Text13;
    case Op::LayoutCount:
      return &f.LayoutCount;
    default:
      return nullptr;
  }
}

// The source hands its values to the check, which follows them while both stay open and keeps
// no results once the source closes: an emptied force arrives empty and the check refuses it. A
// wizard's web bolt dialog is the exception: its check keeps its results for the wizard's row.
// States and captions are set as before; the check is shown before its values arrive and they
// are in before the buttons are locked, so that no change of a value puts a button back.
void Form18::serve(Target target, Source source, const Writes& writes) {
  Program& p = app();
  std::vector<model::Application::Handed> values;
  // The bolt size only starts the check's design: a size chosen there still goes back.
  for (const Write& w : writes)
    if (model::Control* field = valueField(target, w.op))
      values.push_back(
          {.target = field,
           .text = [this, target, source, w, field] { return handed(target, source, w, *field); },
           .starting = w.op == Op::Diameter});
  for (const Write& w : writes)
    if (w.op == Op::Show) applyState(target, w);
  const bool layout = source == Source::ShearTab || source == Source::SpliceBolts;
  if (!values.empty())
    p.handOver(
        dialogOf(source), check(target), std::move(values),
        layout ? model::Application::AtClose::Keep : model::Application::AtClose::EmptyResults);
  for (const Write& w : writes)
    if (w.op != Op::Show && !valueField(target, w.op)) applyState(target, w);
}

// One value worked out afresh from the source's fields it comes from, read here alone so that
// only those are its sources; a value worked from none is a constant of the case. A case the
// source no longer takes leaves the field as it stands.
std::string Form18::handed(Target target, Source source, const Write& write,
                           model::Control& field) {
  if (write.op == Op::ClassA) return "1";
  if (write.from.empty()) return write.text;
  SourceFields f;
  model::Dialog& d = dialogOf(source);
  for (const std::string& name : write.from)
    if (model::Control* c = d.find(name)) *f.named(name) = model::valueOf(*c);
  f.modeTicked = modeTicked(source);
  for (const Write& w : bolt_dispatch::block(target, source, f))
    if (w.op == write.op) return w.text;
  return model::valueOf(field);
}

model::Dialog& Form18::check(Target target) {
  if (target == Target::SlipCritical) return app().form17();
  return app().form24();
}

model::Dialog& Form18::dialogOf(Source source) {
  Program& p = app();
  switch (source) {
    case Source::BfpWizard:
      return p.form32();
    case Source::ShearTab:
      return p.form49();
    case Source::WufwWizard:
      return p.form27();
    case Source::SpliceBolts:
      return p.form44();
    case Source::ForcesSheet:
      return p.form31();
    case Source::CornerGusset:
      return p.form6();
    case Source::ChevronGusset:
      return p.form9();
    case Source::BraceConnection:
      return p.form37();
    case Source::ColumnSplice:
      return p.form35();
  }
  return p.form32();
}

// A field that one source hid or locked, and the shear caption it set, are not the next
// source's: back to the design before a source writes its own. Values stay.
void Form18::releaseStates(bool slipCritical) {
  auto release = [](model::Control& c) {
    c.setVisible(c.design().visible);
    c.setEnabled(c.design().enabled);
  };
  if (slipCritical) {
    Form17& f = app().form17();
    for (model::Control* c :
         std::initializer_list<model::Control*>{&f.Command2, &f.Text5, &f.Text10})
      release(*c);
    f.Label10[0].setCaption(f.Label10[0].design().caption);
  } else {
    Form24& f = app().form24();
    for (model::Control* c : std::initializer_list<model::Control*>{&f.Command2, &f.Text19})
      release(*c);
  }
}

// Only the calculator that asked: another one on the screen beside is none of its business.
bool Form18::sourceAsked(Source source) { return app().asked(dialogOf(source), *this); }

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
// (bolt_dispatch reads them leniently or strictly as each needs).

// BFP wizard: Text8 (Tu, the flange force).
SourceFields Form18::readForm32() { return {.Text8 = app().form32().Text8.text()}; }

SourceFields Form18::readForm49() {
  Form49& tab = app().form49();
  return {.Text4 = tab.Text4.text(),
          .Text8 = tab.Text8.text(),
          .Text12 = tab.Text12.text(),
          .Combo1 = tab.Combo1.text()};
}

// WUF-W wizard: Text8 (Tu, the flange force).
SourceFields Form18::readForm27() { return {.Text8 = app().form27().Text8.text()}; }

SourceFields Form18::readForm44() {
  Form44& splice = app().form44();
  return {.Text5 = splice.Text5.text(),
          .Text6 = splice.Text6.text(),
          .Text8 = splice.Text8.text(),
          .Text12 = splice.Text12.text(),
          .Combo1 = splice.Combo1.text()};
}

// Beam connection forces sheet: its hidden Text10 (shear) and Text11 (tension); modeTicked =
// the chevron gusset's Check2 ticked (Form9), whichever gusset calculator filled the sheet, as
// the sheet keeps it beside its forces.
SourceFields Form18::readForm31() {
  Form31& sheet = app().form31();
  return {.Text10 = sheet.Text10.text(),
          .Text11 = sheet.Text11.text(),
          .modeTicked = modeTicked(Source::ForcesSheet)};
}

// The mode box that decides the ultimate-force factor, in the source itself.
bool Form18::modeTicked(Source source) {
  Program& p = app();
  switch (source) {
    case Source::CornerGusset:
      return p.form6().Check2.checked();
    case Source::ChevronGusset:
      return p.form9().Check2.checked();
    case Source::ForcesSheet:
      return p.form31().Check1.checked();
    default:
      return false;
  }
}

// Corner gusset: Text61 (the code, read strictly), Text17 (Pc), Text31 (Pt), Text54 (Hc),
// Text55 (Vc), Text56 (Hb), Text57 (Vb); modeTicked = its Check2 ticked.
SourceFields Form18::readForm6() {
  Form6& g = app().form6();
  SourceFields f{.Text17 = g.Text17.text(),
                 .Text31 = g.Text31.text(),
                 .Text61 = g.Text61.text(),
                 .modeTicked = g.Check2.checked()};
  // The interface forces only for the column and beam bolts, whose buttons wait for them.
  if (model::strictNumber(f.Text61) != 1.0) {
    f.Text54 = g.Text54.text();
    f.Text55 = g.Text55.text();
    f.Text56 = g.Text56.text();
    f.Text57 = g.Text57.text();
  }
  return f;
}

// Chevron gusset: Text29 (the code), Text26 (T).
SourceFields Form18::readForm9() {
  Form9& g = app().form9();
  return {.Text26 = g.Text26.text(), .Text29 = g.Text29.text(), .modeTicked = g.Check2.checked()};
}

// General brace connection: Text31 (Pt).
SourceFields Form18::readForm37() { return {.Text31 = app().form37().Text31.text()}; }

// Column splice: Text38 (the code), Text30 (Tx), Text31 (Ty).
SourceFields Form18::readForm35() {
  Form35& splice = app().form35();
  return {.Text30 = splice.Text30.text(),
          .Text31 = splice.Text31.text(),
          .Text38 = splice.Text38.text()};
}

// The writes that are no values: the check shown again, its buttons and fields locked or
// hidden, its shear caption, and the WUF-W wizard's cover plate.
void Form18::applyState(Target target, const Write& w) {
  Program& p = app();
  const bool slip = target == Target::SlipCritical;
  model::Control& planes =
      slip ? static_cast<model::Control&>(p.form17().Text5) : p.form24().Text19;
  model::Control& estimate =
      slip ? static_cast<model::Control&>(p.form17().Command2) : p.form24().Command2;
  switch (w.op) {
    case Op::Show:
      check(target).show();
      break;
    case Op::LockPlanes:
      planes.setEnabled(false);
      break;
    case Op::HideEstimate:
      estimate.setVisible(false);
      break;
    case Op::DisableEstimate:
      estimate.setEnabled(false);
      break;
    case Op::EnableEstimate:
      estimate.setEnabled(true);
      break;
    case Op::LockTension:
      p.form17().Text10.setEnabled(false);
      break;
    case Op::ShearCaption:
      p.form17().Label10[0].setCaption(w.text);
      break;
    default:
      break;
  }
}

// The step of each wizard on the screen the check now serves: the wizard's own flange bolts when
// the wizard hands the check its force, the step a web bolt dialog was opened for when that
// dialog hands it (a later source's value is its own), none when another calculator does. The
// check hands its bolts back to that step's row alone.
void Form18::recordSteps(Target target, const std::vector<std::pair<Source, Writes>>& served) {
  Program& p = app();
  for (model::Dialog* wizard : std::initializer_list<model::Dialog*>{&p.form32(), &p.form27()}) {
    if (!wizard->isShown()) continue;
    int step = 0;
    for (const auto& [source, writes] : served) {
      if (std::ranges::none_of(writes, [](const Write& w) { return w.op == Op::Shear; })) continue;
      model::Dialog& d = dialogOf(source);
      step = &d == wizard ? kFlangeBoltStep : p.stepFor(*wizard, d);
    }
    p.openFor(*wizard, check(target), step);
  }
}

}  // namespace drenmak
