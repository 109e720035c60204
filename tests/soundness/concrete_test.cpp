// Results come only from a calculation's button: once a change of one of its inputs has emptied
// them, typing into any other field of the dialog brings none of them back, nor the buttons and
// boxes they enable.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"
#include "samples.h"

namespace {

using model::Control;
using model::Kind;

// Fields that work the calculation out afresh as they change, by design: what they bring back is
// a new calculation from the inputs on screen, not a result left over.
struct Recalculates {
  const char* dialog;
  const char* button;
  std::set<std::string> fields;
  const char* reason;
};
const Recalculates kRecalculates[] = {
    {"Form15", "Command1", {"Text14"}, "Ry sizes the I shape again as it changes"},
    {"Form15",
     "Command1",
     {"Text5", "Text6"},
     "t and tw typed over the sizing work the I shape's properties out at once"},
    {"Form15",
     "Command2",
     {"Text9", "Text10", "Text11", "Text15", "Text47", "Text48"},
     "the box sizes itself again as any of these changes"},
    {"Form15",
     "Command2",
     {"Text12", "Text46"},
     "tf and tw typed over the sizing work the box's properties out at once"},
    {"Form24", "Command1", {"Text8"}, "a typed bolt count is checked at once"},
};

bool recalculates(const std::string& dialog, const std::string& button, const std::string& f) {
  for (const Recalculates& r : kRecalculates)
    if (dialog == r.dialog && button == r.button && r.fields.count(f)) return true;
  return false;
}

// Back at its design: no text, caption, drawing or cell beyond it, nor a verdict colour.
bool atDesign(Control& c) {
  const model::Props& d = c.design();
  if (c.backColor() != d.back || c.foreColor() != d.fore) return false;
  switch (c.kind()) {
    case Kind::TextBox:
      return static_cast<model::TextBox&>(c).text() == d.text;
    case Kind::ComboBox:
      return static_cast<model::ComboBox&>(c).text() == d.text;
    case Kind::Label:
      return static_cast<model::Label&>(c).caption() == d.caption;
    case Kind::PictureBox:
      return static_cast<model::PictureBox&>(c).drawing().ops.empty();
    case Kind::Grid: {
      auto& g = static_cast<model::Grid&>(c);
      for (int r = g.fixedRows(); r < g.rows(); ++r)
        for (int k = g.fixedCols(); k < g.cols(); ++k)
          if (!g.textMatrix(r, k).empty()) return false;
      return true;
    }
    default:
      return true;
  }
}

bool typeable(Control& c) {
  if (!c.reachable()) return false;
  if (c.kind() == Kind::TextBox) return !static_cast<model::TextBox&>(c).locked();
  return c.kind() == Kind::ComboBox && static_cast<model::ComboBox&>(c).editable();
}

// Another value a user can give the field: false when none.
bool alter(Control& c) {
  if (!c.reachable()) return false;
  if (typeable(c)) {
    const std::string was = c.kind() == Kind::TextBox ? static_cast<model::TextBox&>(c).text()
                                                      : static_cast<model::ComboBox&>(c).text();
    const double x = model::val(was);
    const std::string next = model::str(x >= 1 ? x + 1 : 1);
    return !model::user::type(c, next == was ? "2" : next);
  }
  if (c.kind() == Kind::CheckBox) return !model::user::click(c);
  if (c.kind() == Kind::OptionButton)
    return !static_cast<model::OptionButton&>(c).value() && !model::user::click(c);
  if (c.kind() == Kind::ComboBox || c.kind() == Kind::ListBox) {
    auto& l = static_cast<model::ListControl&>(c);
    return l.listCount() > 1 && !model::user::select(c, (l.listIndex() + 1) % l.listCount());
  }
  return false;
}

struct Road {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, std::filesystem::path(DRENMAK_SECTION_DB).parent_path()};
  model::Dialog* dialog = nullptr;
  const model::Calculation* calc = nullptr;

  // The sample typed in and the button pressed: true when a result shows.
  bool computed(const soundness::Sample& s, std::size_t index) {
    dialog = program.find(s.dialog);
    if (!soundness::openSample(program, *dialog, &s).empty()) return false;
    if (!dialog->isShown()) return false;
    calc = &dialog->calculations()[index];
    model::user::click(*calc->button);
    for (Control* r : calc->results)
      if (!atDesign(*r)) return true;
    return false;
  }

  // The first input whose change empties every result: false when none does.
  bool emptied() {
    for (Control* c : dialog->controls()) {
      if (!dialog->isInputOf(*c, *calc) || !alter(*c)) continue;
      if (!dialog->isShown()) return false;
      bool empty = true;
      for (Control* r : calc->results) empty = empty && atDesign(*r);
      if (empty) return true;
    }
    return false;
  }

  // What shows again that the change had emptied.
  std::vector<std::string> back() {
    std::vector<std::string> out;
    for (Control* r : calc->results)
      if (!atDesign(*r)) out.push_back(r->displayName());
    for (Control* s : calc->states)
      if (s->enabled() != s->design().enabled || s->visible() != s->design().visible)
        out.push_back(s->displayName());
    return out;
  }
};

bool isResult(const model::Calculation& calc, const Control& c) {
  for (const Control* r : calc.results)
    if (r == &c) return true;
  return false;
}

// Each calculation with its sample, or with the opening inputs where it has none.
std::vector<std::pair<soundness::Sample, std::size_t>> calculations() {
  Road probe;
  std::vector<std::pair<soundness::Sample, std::size_t>> out;
  for (model::Dialog* d : probe.program.dialogs())
    for (std::size_t i = 0; i < d->calculations().size(); ++i) {
      soundness::Sample s{d->name(), d->calculations()[i].button->displayName(), {}, {}};
      for (const soundness::Sample& given : soundness::samples())
        if (given.dialog == s.dialog && given.button == s.button) s = given;
      out.emplace_back(s, i);
    }
  return out;
}

TEST(EveryCalculation, TypingNeverBringsEmptiedResultsBack) {
  for (const auto& [s, index] : calculations()) {
    SCOPED_TRACE(s.dialog + " " + s.button);
    Road run;
    if (!run.computed(s, index) || !run.emptied()) continue;
    const std::string button = run.calc->button->displayName();
    for (Control* c : run.dialog->controls()) {
      if (!run.dialog->isShown() || run.program.modal()) break;
      if (isResult(*run.calc, *c) || recalculates(s.dialog, button, c->displayName()) ||
          !typeable(*c) || !alter(*c))
        continue;
      for (const std::string& r : run.back())
        ADD_FAILURE() << "typing into " << c->displayName() << " brings back " << r;
      // Emptied again for the next field.
      if (!run.back().empty() && !run.emptied()) break;
    }
  }
}

}  // namespace
