#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "shared/bolt_dispatch.h"

namespace drenmak {

// The bolt-check dispatcher: the main menu opens it as a plain menu, the connection calculators
// as a router through which the calculator that asked (with the wizard that opened it, when a
// wizard's web bolt dialog asked) hands its bolt forces to the chosen check.
class Form18 final : public Form {
 public:
  explicit Form18(Program& program);

  // Option3 leads the focus order: the first showing must not choose another option.
  model::OptionButton Option3{*this, "Option3", option(240, "برش و کشش پيچهاي اتکايي")};
  model::OptionButton Option1{*this, "Option1", option(660, "برش پيچهاي لغزش بحراني")};
  // The third choice, to the end-plate designer: never visible; the main menu enables it and
  // the calculators that open the dialog disable it.
  model::OptionButton Option2{*this,
                              "Option2",
                              {.caption = "اتصالات و وصله فلنجي",
                               .visible = false,
                               .left = 240,
                               .top = 1080,
                               .width = 3000,
                               .height = 300,
                               .rightToLeft = true,
                               .font = "Tahoma",
                               .fontSize = 8.25}};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "OK"}.at(1140, 1500, 1200, 375)};

 private:
  static model::Props option(int top, const char* caption);

  void dispatch();
  bool sourceAsked(bolt_dispatch::Source source);
  bolt_dispatch::SourceFields read(bolt_dispatch::Source source);

  // Readers, one per calculator, each filled in with that calculator's fields.
  bolt_dispatch::SourceFields readForm32();
  bolt_dispatch::SourceFields readForm49();
  bolt_dispatch::SourceFields readForm27();
  bolt_dispatch::SourceFields readForm44();
  bolt_dispatch::SourceFields readForm31();
  bolt_dispatch::SourceFields readForm6();
  bolt_dispatch::SourceFields readForm9();
  bolt_dispatch::SourceFields readForm37();
  bolt_dispatch::SourceFields readForm35();

  bool modeTicked(bolt_dispatch::Source source);
  void releaseStates(bool slipCritical);

  // What one source that asked hands the check.
  void serve(bolt_dispatch::Target target, bolt_dispatch::Source source,
             const bolt_dispatch::Writes& writes);
  model::Control* valueField(bolt_dispatch::Target target, bolt_dispatch::Op op);
  std::string handed(bolt_dispatch::Target target, bolt_dispatch::Source source,
                     const bolt_dispatch::Write& write, model::Control& field);
  void applyState(bolt_dispatch::Target target, const bolt_dispatch::Write& w);
  void recordSteps(
      bolt_dispatch::Target target,
      const std::vector<std::pair<bolt_dispatch::Source, bolt_dispatch::Writes>>& served);
  model::Dialog& check(bolt_dispatch::Target target);
  model::Dialog& dialogOf(bolt_dispatch::Source source);
};

}  // namespace drenmak
