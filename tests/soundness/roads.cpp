/*
 * Builds a user's journey as a plain list of steps and plays single steps against a program. The
 * builders and constants only describe steps, so nothing happens until a caller passes them to
 * take, in order, and checks each result. Later steps rely on dialogs that earlier ones opened.
 */
#include "roads.h"

#include "model/user.h"
#include "samples.h"

namespace soundness {

bool take(drenmak::Program& p, const Act& a) {
  // Handled before the dialog lookup, since this step may leave its dialog name empty.
  if (a.verb == "code") return p.act([&] { a.code(p); });
  model::Dialog* d = p.find(a.dialog);
  if (!d) return false;
  if (a.verb == "show") return p.act([&] { d->show(); });
  // The model::user calls give a truthy value on refusal, hence the negation; act gives true on
  // success.
  if (a.verb == "close") return !model::user::close(*d);
  model::Control* c = field(*d, a.control);
  if (!c) return false;
  if (a.verb == "click") return !model::user::click(*c);
  if (a.verb == "type") return !model::user::type(*c, a.text);
  if (a.verb == "set") return p.act([&] { model::setValueOf(*c, a.text); });
  // std::stoi throws on text that does not start with a number, instead of returning false.
  if (a.verb == "cell") return !model::user::cell(*c, std::stoi(a.text), 1);
  if (a.verb == "select") return !model::user::select(*c, std::stoi(a.text));
  if (a.verb == "enable") return p.act([&] { c->setEnabled(true); });
  return false;
}

std::vector<Act> then(std::vector<Act> a, const std::vector<Act>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The opening steps must leave Form3 shown, as none added here opens it.
std::vector<Act> moment(std::vector<Act> opening) {
  return then(std::move(opening), {{"type", "Form3", "Text1", "1000"},
                                   {"type", "Form3", "Text12", "30"},
                                   {"click", "Form3", "Command1", ""}});
}

std::vector<Act> estimate(const std::string& check, const std::string& option) {
  return {{"show", check, "", ""},
          {"click", check, "Command2", ""},
          {"click", "Form20", option, ""},
          {"click", "Form20", "Command1", ""}};
}

std::vector<Act> pChooser(const std::string& calculator, const std::string& option) {
  return {{"show", calculator, "", ""},
          {"click", calculator, "Command3", ""},
          {"click", "Form30", option, ""},
          {"click", "Form30", "Command1", ""}};
}

// No step shows Form2, so join this with then to steps that do.
const std::vector<Act> kShear = {{"type", "Form2", "Text1", "20"},
                                 {"type", "Form2", "Text2", "2400"},
                                 {"click", "Form2", "Command1", ""}};
const std::vector<Act> kGravity = {{"type", "Form29", "Text6", "2"},
                                   {"type", "Form29", "Text7", "5"},
                                   {"click", "Form29", "Command1", ""},
                                   {"click", "Form29", "Command2", ""}};

}  // namespace soundness
