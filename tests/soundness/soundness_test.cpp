// Checks that run over every calculation every dialog declares: its results belong to the
// inputs on screen, and an input that must be positive refuses zero and negative values.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"
#include "samples.h"

namespace {

using model::Control;
using model::Kind;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

Control* field(model::Dialog& d, const std::string& name) {
  const auto open = name.find('(');
  if (open == std::string::npos) return d.find(name);
  return d.find(name.substr(0, open), std::stoi(name.substr(open + 1)));
}

// What a result shows beyond its design, or empty when it is back at its design.
std::string shown(Control& c) {
  const model::Props& d = c.design();
  std::string what;
  switch (c.kind()) {
    case Kind::TextBox:
      if (auto t = static_cast<model::TextBox&>(c).text(); t != d.text) what = "\"" + t + "\"";
      break;
    case Kind::Label:
      if (auto t = static_cast<model::Label&>(c).caption(); t != d.caption) what = "\"" + t + "\"";
      break;
    case Kind::ComboBox:
      if (auto t = static_cast<model::ComboBox&>(c).text(); t != d.text) what = "\"" + t + "\"";
      break;
    case Kind::PictureBox:
      if (!static_cast<model::PictureBox&>(c).drawing().ops.empty()) what = "a drawing";
      break;
    case Kind::Grid: {
      auto& g = static_cast<model::Grid&>(c);
      for (int r = g.fixedRows(); r < g.rows() && what.empty(); ++r)
        for (int k = g.fixedCols(); k < g.cols() && what.empty(); ++k)
          if (!g.textMatrix(r, k).empty()) what = "cell \"" + g.textMatrix(r, k) + "\"";
      break;
    }
    default:
      break;
  }
  if (what.empty() && c.backColor() != d.back) what = "its verdict background";
  if (what.empty() && c.foreColor() != d.fore) what = "its verdict colour";
  return what;
}

std::string shownState(Control& c) {
  if (c.enabled() != c.design().enabled) return "enabled as after a calculation";
  if (c.visible() != c.design().visible) return "shown as after a calculation";
  return {};
}

struct Session {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  model::Dialog* dialog = nullptr;
  const model::Calculation* calc = nullptr;

  // Opens the dialog, types the sample and presses the button; an empty text when it shows a
  // result, else why not.
  std::string compute(const std::string& dialogName, size_t index, const soundness::Sample* s) {
    dialog = program.find(dialogName);
    program.act([&] {
      if (s && s->open)
        s->open(program);
      else
        dialog->show();
    });
    if (s) {
      for (const auto& [name, text] : s->fields) {
        Control* c = field(*dialog, name);
        if (!c) return "the sample names no field " + name;
        if (auto r = set(*c, text)) return "the sample's " + name + ": " + *r;
      }
    }
    if (!dialog->isLoaded()) return "the dialog closed before its calculation";
    calc = &dialog->calculations()[index];
    if (auto r = model::user::click(*calc->button)) return "its button: " + *r;
    for (Control* c : calc->results)
      if (!shown(*c).empty()) return {};
    return "no result shows after the button with " +
           std::string(s ? "its sample" : "the opening inputs (add a sample)");
  }

  model::user::Refusal set(Control& c, const std::string& text) {
    switch (c.kind()) {
      case Kind::CheckBox:
        if (static_cast<model::CheckBox&>(c).value() == (text == "1" ? 1 : 0)) return {};
        return model::user::click(c);
      case Kind::OptionButton:
        return model::user::click(c);
      case Kind::ComboBox:
      case Kind::ListBox:
        if (!text.empty() && text[0] == '#')
          return model::user::select(c, std::stoi(text.substr(1)));
        [[fallthrough]];
      default:
        if (c.reachable() &&
            !(c.kind() == Kind::TextBox && static_cast<model::TextBox&>(c).locked()))
          return model::user::type(c, text);
        // A hidden field that another dialog fills: as its hand-over writes it.
        program.act([&] {
          if (c.kind() == Kind::TextBox)
            static_cast<model::TextBox&>(c).setText(text);
          else
            static_cast<model::ComboBox&>(c).setText(text);
        });
        return {};
    }
  }
};

// A change a user can make to the input; false when the user cannot change it.
bool change(Control& c) {
  if (!c.reachable()) return false;
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = static_cast<model::TextBox&>(c);
      if (t.locked()) return false;
      const double x = t.number();
      std::string next = x >= 1 ? model::str(x + 1) : "1";
      if (next == t.text()) next = "2";
      return !model::user::type(c, next);
    }
    case Kind::ComboBox:
    case Kind::ListBox: {
      auto& l = static_cast<model::ListControl&>(c);
      if (l.listCount() > 1) return !model::user::select(c, (l.listIndex() + 1) % l.listCount());
      if (c.kind() == Kind::ComboBox && static_cast<model::ComboBox&>(c).editable())
        return !model::user::type(c, model::str(static_cast<model::ComboBox&>(c).number() + 1));
      return false;
    }
    case Kind::CheckBox:
      return !model::user::click(c);
    case Kind::OptionButton:
      if (static_cast<model::OptionButton&>(c).value()) return false;
      return !model::user::click(c);
    default:
      return false;
  }
}

const soundness::Sample* sampleFor(const std::string& dialog, const std::string& button) {
  for (const auto& s : soundness::samples())
    if (s.dialog == dialog && s.button == button) return &s;
  return nullptr;
}

struct Target {
  std::string dialog;
  size_t index;
  std::string button;
};

std::vector<Target> targets() {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  std::vector<Target> out;
  for (model::Dialog* d : program.dialogs())
    for (size_t i = 0; i < d->calculations().size(); ++i)
      out.push_back({d->name(), i, d->calculations()[i].button->displayName()});
  return out;
}

std::vector<std::string> names(const std::vector<Control*>& v) {
  std::vector<std::string> out;
  for (Control* c : v) out.push_back(c->displayName());
  return out;
}

TEST(EveryCalculation, ResultsAreEmptiedWhenAnInputChanges) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.dialog + " " + t.button);
    const soundness::Sample* s = sampleFor(t.dialog, t.button);
    std::vector<std::string> inputs;
    {
      Session probe;
      if (auto why = probe.compute(t.dialog, t.index, s); !why.empty()) {
        ADD_FAILURE() << why;
        continue;
      }
      for (Control* c : probe.dialog->controls())
        if (probe.dialog->isInputOf(*c, *probe.calc)) inputs.push_back(c->displayName());
    }
    for (const std::string& input : inputs) {
      Session run;
      ASSERT_EQ(run.compute(t.dialog, t.index, s), "");
      Control* c = field(*run.dialog, input);
      if (!change(*c) || !run.dialog->isLoaded()) continue;
      for (Control* r : run.calc->results)
        if (auto what = shown(*r); !what.empty())
          ADD_FAILURE() << "after " << input << " changed, " << r->displayName() << " still shows "
                        << what;
      for (Control* r : run.calc->states)
        if (auto what = shownState(*r); !what.empty())
          ADD_FAILURE() << "after " << input << " changed, " << r->displayName() << " is still "
                        << what;
    }
  }
}

TEST(EveryCalculation, ZeroAndNegativeDimensionsAreRefused) {
  for (const Target& t : targets()) {
    SCOPED_TRACE(t.dialog + " " + t.button);
    const soundness::Sample* s = sampleFor(t.dialog, t.button);
    std::vector<std::string> positive;
    {
      Session probe;
      if (!probe.compute(t.dialog, t.index, s).empty()) continue;  // reported by the check above
      positive = names(probe.calc->positive);
    }
    for (const std::string& input : positive) {
      for (const std::string typed : {"0", "-1"}) {
        SCOPED_TRACE(input + " = " + typed);
        Session run;
        ASSERT_EQ(run.compute(t.dialog, t.index, s), "");
        Control* c = field(*run.dialog, input);
        ASSERT_FALSE(run.set(*c, typed));
        run.platform.messages.clear();
        if (!run.dialog->isLoaded() || !run.calc->button->reachable()) continue;
        ASSERT_FALSE(model::user::click(*run.calc->button));
        EXPECT_FALSE(run.platform.messages.empty()) << "no message says what is wrong";
        for (Control* r : run.calc->results)
          if (auto what = shown(*r); !what.empty())
            ADD_FAILURE() << r->displayName() << " shows " << what;
      }
    }
  }
}

}  // namespace
