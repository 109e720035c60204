#include "app/form.h"

#include <algorithm>

namespace drenmak {

bool Form::anyVisible(std::initializer_list<model::Dialog*> dialogs) {
  bool any = false;
  for (model::Dialog* d : dialogs) any = d->visible() || any;
  return any;
}

std::vector<model::Control*> Form::inputsBut(
    const std::vector<model::Control*>& results,
    std::initializer_list<const model::Control*> unread) const {
  auto listed = [](const auto& list, const model::Control* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  std::vector<model::Control*> out;
  for (model::Control* c : controls()) {
    switch (c->kind()) {
      case model::Kind::TextBox:
      case model::Kind::ComboBox:
      case model::Kind::ListBox:
      case model::Kind::CheckBox:
      case model::Kind::OptionButton:
        if (!listed(results, c) && !listed(unread, c)) out.push_back(c);
        break;
      default:
        break;
    }
  }
  return out;
}

void Form::colourGoesWith(model::Control& field, const std::vector<model::Control*>& inputs) {
  auto wrap = [&field](model::Handler& handler) {
    handler = [&field, before = handler] {
      field.setBackColor(field.design().back);
      if (before) before();
    };
  };
  for (model::Control* c : inputs) {
    if (c->kind() == model::Kind::TextBox || c->kind() == model::Kind::ComboBox) wrap(c->onChange);
    if (c->kind() != model::Kind::TextBox) wrap(c->onClick);
  }
}

void Form::openedBy(model::Dialog& opener) {
  opener_ = &opener;
  openerLoad_ = opener.loads();
}

bool Form::backToOpener() {
  model::Dialog* opener = opener_;
  opener_ = nullptr;
  // Closed since, or closed and touched again: that is not the opening that opened this one.
  if (!opener || !opener->isLoaded() || opener->loads() != openerLoad_) return false;
  opener->show();
  return true;
}

}  // namespace drenmak
