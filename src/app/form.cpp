/*
 * Keeps track of which dialog opened a form, and builds the values that one dialog hands to
 * another. openedBy notes the opener with its load count, and backToOpener uses that pair once.
 * The builders pair a target with a function that supplies the text when called, so a source field
 * captured by reference must outlive the value.
 */
#include "app/form.h"

#include <algorithm>

namespace drenmak {

bool Form::anyVisible(std::initializer_list<model::Dialog*> dialogs) {
  bool any = false;
  // visible() stands left of ||, so it is called even once any is true.
  for (model::Dialog* d : dialogs) any = d->visible() || any;
  return any;
}

bool Form::askedByAny(std::initializer_list<model::Dialog*> callers) const {
  return std::ranges::any_of(callers,
                             [this](model::Dialog* c) { return program_.asked(*c, *this); });
}

void Form::openedBy(model::Dialog& opener) {
  opener_ = &opener;
  openerLoad_ = opener.loads();
}

bool Form::backToOpener() {
  model::Dialog* opener = opener_;
  // Cleared before the checks, so a second call returns false until openedBy runs again.
  opener_ = nullptr;
  // Closed since, or closed and touched again: that is not the opening that opened this one.
  if (!opener || !opener->isLoaded() || opener->loads() != openerLoad_) return false;
  opener->show();
  return true;
}

model::Application::Handed Form::handedNumber(model::TextBox& target,
                                              std::function<double()> value) {
  return {&target, [value = std::move(value)] { return model::str(value()); }};
}

model::Application::Handed Form::readHere(model::TextBox& source) {
  return {nullptr, [&source] { return source.text(); }};
}

model::Application::Handed Form::fixed(model::Control& target, std::string text) {
  return {&target, [text = std::move(text)] { return text; }, {}, true};
}

model::Application::Handed Form::copied(model::Control& target, model::TextBox& source) {
  return {&target, [&source] { return source.text(); }};
}

model::Application::Handed Form::starting(model::Application::Handed value) {
  value.starting = true;
  return value;
}

}  // namespace drenmak
