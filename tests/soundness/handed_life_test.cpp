// Checks over the roads through the program that what one dialog hands another lives only while
// what it was made for stands: a design handed back follows the section a third dialog handed both
// the asker and the designer, for as long as the asker is open, whatever becomes of the designer;
// and a field that holds no number (blank, a word, a design text) is empty for every value worked
// from it, which the receiving calculation then refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"
#include "samples.h"

namespace {

using model::Control;
using model::Dialog;
using model::Kind;
using soundness::field;

std::string dbDir() { return std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string(); }

bool isText(const Control& c) { return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox; }

// Who handed back into whom, by name, since the run began.
struct Heard : model::Observer {
  std::set<std::pair<std::string, std::string>> backs;
  void handedBack(Dialog& from, Dialog& to, int /*step*/,
                  const std::vector<Control*>& fields) override {
    if (!fields.empty()) backs.emplace(from.name(), to.name());
  }
};

struct Trial {
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, dbDir()};
  Heard heard;
  Trial() { program.setObserver(&heard); }
  ~Trial() { program.setObserver(nullptr); }
  Dialog& at(const std::string& name) { return *program.find(name); }
};

std::vector<std::string> buttons(Dialog& d) {
  std::vector<std::string> out;
  for (Control* c : d.controls())
    if (c->kind() == Kind::CommandButton && c->reachable()) out.push_back(c->displayName());
  return out;
}

bool press(Trial& r, const std::string& dialog, const std::string& button) {
  Dialog& d = r.at(dialog);
  if (!d.isShown() || r.program.ended()) return false;
  if (button == "close") return !model::user::close(d) && !r.program.ended();
  Control* c = field(d, button);
  return c && c->reachable() && !model::user::click(*c) && !r.program.ended();
}

std::set<Dialog*> onScreen(Trial& r) {
  std::set<Dialog*> out;
  for (Dialog* d : r.program.dialogs())
    if (d->isShown()) out.insert(d);
  return out;
}

// ---- a design follows the section picked for both

// The asker shown on its own, its button that opens the designer, the designer's button that
// opens a third dialog, what is done there (a profile row clicked, or a sample calculated) and
// the step with which it hands back into both, then the designer's button that hands its design
// back into the asker.
struct Road {
  std::string asker, ask, designer, toThird, third, thirdStep;
  int row = 0;  // a picker's row; 0: the third dialog's sample, if any
  const soundness::Sample* sample = nullptr;
  std::string design;
  std::string describe() const {
    return asker + " " + ask + ", " + designer + " " + toThird + ", " + third +
           (row      ? " a row"
            : sample ? " its sample"
                     : "") +
           " " + thirdStep + ", " + designer + " " + design;
  }
};

// The profile picker, whose rows are picked by a click.
bool isPicker(Dialog& d) { return d.name() == "Form13"; }

// The third dialog's work before its handing step: a row of the picker, or its sample computed.
bool workThird(Trial& r, const Road& road) {
  Dialog& e = r.at(road.third);
  if (road.row) {
    Control* grid = e.find("Grid");
    return !model::user::cell(static_cast<model::Grid&>(*grid), road.row, 1);
  }
  if (!road.sample) return true;
  for (const auto& [name, text] : road.sample->fields) {
    Control* c = field(e, name);
    if (!c || soundness::enter(r.program, *c, text)) return false;
  }
  Control* b = field(e, road.sample->button);
  return b && b->reachable() && !model::user::click(*b);
}

// Up to the designer's hand-back; `beforeDesign` gets each text of the asker as it stood before.
bool replay(Trial& r, const Road& road, std::map<Control*, std::string>* beforeDesign = nullptr) {
  r.program.act([&] { r.at(road.asker).show(); });
  if (!press(r, road.asker, road.ask) || !press(r, road.designer, road.toThird) ||
      !r.at(road.third).isShown() || !workThird(r, road) || !press(r, road.third, road.thirdStep))
    return false;
  if (beforeDesign)
    for (Control* c : r.at(road.asker).controls())
      if (isText(*c)) (*beforeDesign)[c] = model::valueOf(*c);
  return press(r, road.designer, road.design);
}

std::vector<Road> sectionRoads() {
  std::vector<Road> out;
  std::vector<std::string> names;
  {
    Trial r;
    for (Dialog* d : r.program.dialogs()) names.push_back(d->name());
  }
  // The newly shown dialogs after `steps` from the asker shown on its own.
  const auto opened = [](Trial& r, const std::string& asker,
                         const std::vector<std::pair<std::string, std::string>>& steps) {
    r.program.act([&] { r.at(asker).show(); });
    std::set<Dialog*> before = onScreen(r);
    for (const auto& [d, b] : steps) {
      before = onScreen(r);
      if (!press(r, d, b)) return std::vector<std::string>{};
    }
    std::vector<std::string> shown;
    for (Dialog* d : onScreen(r))
      if (!before.count(d)) shown.push_back(d->name());
    return shown;
  };
  for (const std::string& asker : names) {
    std::vector<std::string> asks;
    {
      Trial r;
      r.program.act([&] { r.at(asker).show(); });
      if (!r.at(asker).isShown()) continue;
      asks = buttons(r.at(asker));
    }
    for (const std::string& ask : asks) {
      std::vector<std::string> designers;
      {
        Trial r;
        designers = opened(r, asker, {{asker, ask}});
      }
      for (const std::string& designer : designers) {
        if (designer == asker) continue;
        std::vector<std::string> thirdButtons;
        {
          Trial r;
          opened(r, asker, {{asker, ask}});
          if (r.at(designer).isShown()) thirdButtons = buttons(r.at(designer));
        }
        for (const std::string& toThird : thirdButtons) {
          std::vector<std::string> thirds;
          {
            Trial r;
            thirds = opened(r, asker, {{asker, ask}, {designer, toThird}});
          }
          for (const std::string& third : thirds) {
            if (third == asker || third == designer) continue;
            // What the third dialog is worked with: a row when it is the picker, else each of
            // its samples, or nothing.
            std::vector<Road> works;
            Road base{asker, ask, designer, toThird, third, "", 0, nullptr, ""};
            {
              Trial r;
              if (isPicker(r.at(third))) {
                base.row = 5;
                works.push_back(base);
              } else {
                for (const soundness::Sample& s : soundness::samples())
                  if (s.dialog == third && !s.open) {
                    Road w = base;
                    w.sample = &s;
                    works.push_back(w);
                  }
                works.push_back(base);
              }
            }
            for (Road work : works) {
              std::vector<std::string> steps;
              {
                Trial r;
                r.program.act([&] { r.at(asker).show(); });
                if (!press(r, asker, ask) || !press(r, designer, toThird) ||
                    !r.at(third).isShown() || !workThird(r, work))
                  continue;
                steps = buttons(r.at(third));
                steps.push_back("close");
              }
              for (const std::string& step : steps) {
                work.thirdStep = step;
                // The third dialog handed back into both; then a button of the designer hands
                // back into the asker.
                std::vector<std::string> designs;
                {
                  Trial r;
                  r.program.act([&] { r.at(asker).show(); });
                  if (!press(r, asker, ask) || !press(r, designer, toThird) || !workThird(r, work))
                    continue;
                  r.heard.backs.clear();
                  if (!press(r, third, step) || !r.heard.backs.count({third, designer}) ||
                      !r.heard.backs.count({third, asker}) || !r.at(designer).isShown())
                    continue;
                  designs = buttons(r.at(designer));
                }
                for (const std::string& design : designs) {
                  work.design = design;
                  Trial r;
                  if (!replay(r, work)) continue;
                  bool handed = false;
                  for (const model::Application::HandBack* b : r.program.handBacks())
                    if (b->from->name() == designer && b->to->name() == asker &&
                        b->fromLoads == r.at(designer).loads())
                      handed = true;
                  if (handed) out.push_back(work);
                }
              }
            }
          }
        }
      }
    }
  }
  return out;
}

// The hand-back of the designer into the asker on the road, and the fields of the asker the third
// dialog handed in the opening in which it handed the designer a field that design was worked
// from, still as it wrote them in both.
struct Section {
  const model::Application::HandBack* design = nullptr;
  std::vector<Control*> fields;
};

Section sectionOf(Trial& r, const Road& road) {
  Section s;
  Dialog& asker = r.at(road.asker);
  Dialog& designer = r.at(road.designer);
  for (const model::Application::HandBack* b : r.program.handBacks())
    if (b->from == &designer && b->to == &asker && b->fromLoads == designer.loads()) s.design = b;
  if (!s.design) return s;
  const auto holds = [](const model::Application::HandBack* b, std::size_t k) {
    return model::valueOf(*b->targets[k]) == b->written[k];
  };
  std::set<long> feeding;  // openings of the third dialog that fed what the design was worked from
  for (const model::Application::HandBack* b : r.program.handBacks())
    if (b->from->name() == road.third && b->to == &designer)
      for (std::size_t k = 0; k < b->targets.size(); ++k)
        if (holds(b, k) &&
            std::ranges::find(s.design->workedFrom, b->targets[k]) != s.design->workedFrom.end())
          feeding.insert(b->fromLoads);
  for (const model::Application::HandBack* b : r.program.handBacks())
    if (b->from->name() == road.third && b->to == &asker && feeding.count(b->fromLoads))
      for (std::size_t k = 0; k < b->targets.size(); ++k)
        if (holds(b, k) &&
            std::ranges::find(s.design->targets, b->targets[k]) == s.design->targets.end())
          s.fields.push_back(b->targets[k]);
  return s;
}

// A text of `field`'s kind that differs from what it holds.
bool changeField(Control& c) {
  if (!c.reachable()) return false;
  if (c.kind() == Kind::TextBox) {
    auto& t = static_cast<model::TextBox&>(c);
    if (t.locked()) return false;
    return !model::user::type(t, model::str(t.number() + 1));
  }
  if (c.kind() == Kind::CheckBox) return !model::user::click(c);
  return false;
}

TEST(EveryHandBack, ADesignFollowsTheSectionPickedForBothWhateverBecomesOfItsDesigner) {
  const std::vector<Road> roads = sectionRoads();
  ASSERT_FALSE(roads.empty()) << "no road hands a design back worked from a section picked for "
                                 "both: the check reaches nothing";
  // What becomes of the designer after its hand-back, before a field of the section changes.
  struct Then {
    const char* name;
    std::function<bool(Trial&, const Road&)> act;
  };
  const std::vector<Then> thens = {
      {"", [](Trial&, const Road&) { return true; }},
      {"the designer opened again",
       [](Trial& r, const Road& road) { return press(r, road.asker, road.ask); }},
      {"the designer closed",
       [](Trial& r, const Road& road) {
         return press(r, road.asker, road.ask) && press(r, road.designer, "close") &&
                r.at(road.asker).isShown();
       }},
  };
  for (const Road& road : roads) {
    std::vector<std::string> section;
    {
      Trial r;
      if (!replay(r, road)) continue;
      const Section s = sectionOf(r, road);
      if (!s.design) continue;
      // The design is held back with the fields of the section among its sources.
      Dialog& asker = r.at(road.asker);
      for (Control* c : s.fields) {
        section.push_back(c->displayName());
        bool follows = false;
        for (const model::HandedBack& h : asker.heldBacks())
          if (std::ranges::find(h.sources, c) != h.sources.end() &&
              std::ranges::any_of(s.design->targets, [&](Control* t) {
                return std::ranges::find(h.results, t) != h.results.end();
              }))
            follows = true;
        if (!follows)
          ADD_FAILURE() << road.describe() << ": " << road.asker << " does not follow "
                        << c->displayName() << " with what " << road.designer << " handed back";
      }
    }
    for (const Then& then : thens)
      for (const std::string& name : section) {
        SCOPED_TRACE(road.describe() + (*then.name ? ", " : "") + then.name + ", then " +
                     road.asker + " " + name + " changed");
        Trial r;
        std::map<Control*, std::string> before;
        if (!replay(r, road, &before)) continue;
        const Section s = sectionOf(r, road);
        if (!s.design || !then.act(r, road)) continue;
        Dialog& asker = r.at(road.asker);
        const long loads = asker.loads();
        if (!changeField(*field(asker, name)) || !asker.isLoaded() || asker.loads() != loads)
          continue;
        for (Control* t : s.design->targets)
          if (isText(*t) && before.count(t) && model::valueOf(*t) != before[t])
            ADD_FAILURE() << t->displayName() << " shows \"" << model::valueOf(*t)
                          << "\", not what it held before the design, \"" << before[t] << "\"";
      }
  }
}

// ---- a field without a number

// A calculation computed from its sample, then one button of its dialog (none: just computed).
struct Step {
  std::string dialog;
  std::size_t calc;
  std::string button;
  std::string describe() const { return dialog + " #" + std::to_string(calc) + " " + button; }
};

bool replay(Trial& r, const Step& step) {
  Dialog& d = r.at(step.dialog);
  const model::Calculation& calc = d.calculations()[step.calc];
  const soundness::Sample* sample = nullptr;
  for (const auto& x : soundness::samples())
    if (x.dialog == step.dialog && x.button == calc.button->displayName()) sample = &x;
  if (!soundness::openSample(r.program, d, sample).empty()) return false;
  if (!d.isShown() || model::user::click(*calc.button)) return false;
  return step.button.empty() || press(r, step.dialog, step.button);
}

// What a result shows beyond its design.
bool showsResult(Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ComboBox:
      return model::valueOf(c) != c.design().text;
    case Kind::Label:
      return static_cast<model::Label&>(c).caption() != c.design().caption;
    default:
      return false;
  }
}

// A handed value: from, to, the target, and the source typed as a word (none: as the road left it).
struct Handed {
  Step step;
  std::string from, to, target, source;
};

// The handed value, as the road left it, with a source of its dialog that holds no number.
std::string withoutNumber(Trial& r, const Handed& v, const model::Application::HandOver** out) {
  for (const model::Application::HandOver* h : r.program.handOvers()) {
    if (h->from->name() != v.from || h->to->name() != v.to) continue;
    for (std::size_t k = 0; k < h->values.size() && k < h->sources.size(); ++k) {
      const auto& value = h->values[k];
      if (!value.target || value.target->displayName() != v.target || value.flag) continue;
      *out = h;
      for (Control* c : h->sources[k])
        if (&c->dialog() == h->from && c->kind() == Kind::TextBox &&
            std::ranges::find(value.optional, c) == value.optional.end() &&
            !model::holdsNumber(static_cast<model::TextBox*>(c)->text()))
          return c->displayName();
    }
  }
  return {};
}

// A value worked from a field that holds no number arrives empty, whether the field was never
// filled (its design text) or holds a word typed there; a calculation of the receiver that reads
// it refuses it, showing nothing.
TEST(EveryHandOver, AFieldWithoutANumberIsEmptyForEveryValueWorkedFromIt) {
  std::vector<Handed> values;
  std::set<std::string> seen;
  {
    Trial r;
    std::vector<Step> steps;
    for (Dialog* d : r.program.dialogs())
      for (std::size_t i = 0; i < d->calculations().size(); ++i) {
        steps.push_back({d->name(), i, ""});
        for (Control* c : d->controls())
          if (c->kind() == Kind::CommandButton) steps.push_back({d->name(), i, c->displayName()});
      }
    for (const Step& step : steps) {
      Trial run;
      if (!replay(run, step)) continue;
      for (const model::Application::HandOver* h : run.program.handOvers())
        for (std::size_t k = 0; k < h->values.size() && k < h->sources.size(); ++k) {
          const auto& v = h->values[k];
          if (!v.target || v.flag || !isText(*v.target)) continue;
          const std::string key =
              h->from->name() + ">" + h->to->name() + " " + v.target->displayName();
          // As the road left it, then with each text box it reads typed as a word.
          if (seen.insert(key).second)
            values.push_back({step, h->from->name(), h->to->name(), v.target->displayName(), ""});
          for (Control* c : h->sources[k])
            if (&c->dialog() == h->from && c->kind() == Kind::TextBox && c->reachable() &&
                !static_cast<model::TextBox*>(c)->locked() &&
                std::ranges::find(v.optional, c) == v.optional.end() &&
                seen.insert(key + " " + c->displayName()).second)
              values.push_back({step, h->from->name(), h->to->name(), v.target->displayName(),
                                c->displayName()});
        }
    }
  }
  ASSERT_FALSE(values.empty());
  int withoutNumbers = 0;
  for (const Handed& v : values) {
    SCOPED_TRACE(v.step.describe() + ": " + v.from + " > " + v.to + " " + v.target +
                 (v.source.empty() ? "" : ", " + v.source + " typed as a word"));
    Trial r;
    if (!replay(r, v.step)) continue;
    Dialog& to = r.at(v.to);
    const long loads = to.loads();
    if (!v.source.empty() && model::user::type(*field(r.at(v.from), v.source), "x")) continue;
    if (!to.isLoaded() || to.loads() != loads) continue;
    const model::Application::HandOver* h = nullptr;
    const std::string empty = withoutNumber(r, v, &h);
    if (empty.empty() || !h) continue;
    ++withoutNumbers;
    Control* target = field(to, v.target);
    if (const std::string shown = model::valueOf(*target); !shown.empty())
      ADD_FAILURE() << v.to << " " << v.target << " shows \"" << shown << "\" worked from "
                    << v.from << " " << empty << ", which holds no number";
    // The receiver's calculations that read it refuse it.
    if (!to.isShown() || r.program.modal()) continue;
    for (const model::Calculation& calc : to.calculations()) {
      if (!to.isInputOf(*target, calc) || !calc.button->reachable()) continue;
      if (model::user::click(*calc.button) || !to.isLoaded() || to.loads() != loads) break;
      for (Control* c : calc.results)
        if (showsResult(*c))
          ADD_FAILURE() << calc.button->displayName() << " shows " << c->displayName() << " \""
                        << model::valueOf(*c) << "\" for it";
    }
  }
  EXPECT_GT(withoutNumbers, 0) << "no handed value is worked from a field without a number";
}

}  // namespace
