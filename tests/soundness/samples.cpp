/*
 * Keeps the one list of samples and replays a sample on its dialog. The road or a plain show comes
 * first, then each field in list order is looked up by name and entered according to its control's
 * kind. The first missing field or refusal ends the replay with a message; an empty string means
 * that everything went in.
 */
#include "samples.h"

#include "model/controls.h"

namespace soundness {

std::vector<Sample>& samples() {
  // Built on first use, so the static AddSamples objects of the other files can add to it in
  // whatever order they are initialised.
  static std::vector<Sample> all;
  return all;
}

model::Control* field(model::Dialog& d, const std::string& name) {
  const auto open = name.find('(');
  if (open == std::string::npos) return d.find(name);
  return d.find(name.substr(0, open), std::stoi(name.substr(open + 1)));
}

model::user::Refusal enter(drenmak::Program& program, model::Control& c, const std::string& text) {
  using model::Kind;
  switch (c.kind()) {
    case Kind::CheckBox:
      // A click would flip a box that already has the wanted state.
      if (static_cast<model::CheckBox&>(c).value() == (text == "1" ? 1 : 0)) return {};
      return model::user::click(c);
    case Kind::OptionButton:
      return model::user::click(c);
    case Kind::ComboBox:
    case Kind::ListBox:
      if (!text.empty() && text[0] == '#') return model::user::select(c, std::stoi(text.substr(1)));
      [[fallthrough]];
    default:
      if (c.reachable() && !(c.kind() == Kind::TextBox && static_cast<model::TextBox&>(c).locked()))
        return model::user::type(c, text);
      program.act([&] { model::setValueOf(c, text); });
      return {};
  }
}

std::string openSample(drenmak::Program& program, model::Dialog& d, const Sample* s) {
  program.act([&] {
    if (s && s->open)
      s->open(program);
    else
      d.show();
  });
  if (!s) return {};
  for (const auto& [name, text] : s->fields) {
    model::Control* c = field(d, name);
    if (!c) return "the sample names no field " + name;
    if (auto r = enter(program, *c, text)) return "the sample's " + name + ": " + *r;
  }
  return {};
}

}  // namespace soundness
