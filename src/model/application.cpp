#include "model/application.h"

#include <algorithm>

#include "model/control.h"

namespace model {

Application::Application(Platform& platform) : platform_(platform) {}
Application::~Application() = default;

void Application::add(Dialog* d) { dialogs_.push_back(d); }

Dialog* Application::find(std::string_view name) const {
  for (Dialog* d : dialogs_)
    if (d->name() == name) return d;
  return nullptr;
}

void Application::end() {
  if (!ended_) {
    ended_ = true;
    if (observer_) observer_->runEnded();
  }
  throw RunEnded();
}

void Application::activate(Dialog& d) {
  if (active_ == &d) return;
  active_ = &d;
  if (d.onActivate) run(d, d.onActivate);
}

Dialog* Application::modal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }

void Application::dialogGone(Dialog& d) {
  if (active_ == &d) active_ = nullptr;
  if (d.modal_) {
    d.modal_ = false;
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &d), modalStack_.end());
    auto after = std::move(d.afterModal_);
    d.afterModal_ = nullptr;
    if (after) after();
  }
}

void Application::run(Dialog& owner, const std::function<void()>& handler) {
  if (ended_) throw RunEnded();
  if (static_cast<int>(running_.size()) >= kMaxHandlerDepth)
    throw HandlerStop(
        "Calculation stopped: the fields of the dialog keep changing each other without end.");
  running_.push_back(&owner);
  struct Pop {
    std::vector<Dialog*>& v;
    ~Pop() { v.pop_back(); }
  } pop{running_};
  try {
    handler();
  } catch (const NonFinite&) {
    // The message is the dialog's own where it has one; raised again as a plain stop so that
    // the handlers around this one keep it.
    std::string text = owner.inputErrorText();
    throw HandlerStop(text.empty() ? kNonFiniteText : text);
  }
}

bool Application::anyShown() const {
  for (Dialog* d : dialogs_)
    if (d->isShown()) return true;
  return false;
}

bool Application::act(const std::function<void()>& action) {
  if (ended_) return false;
  ++actions_;
  const bool hadWindow = anyShown();
  bool done = actOnce(action);
  if (hadWindow && !ended_ && !anyShown()) actOnce([this] { noWindowLeft(); });
  return done;
}

bool Application::actOnce(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const RunEnded&) {
    return false;
  } catch (const NonFinite&) {
    msgBox(kNonFiniteText);
  } catch (const HandlerStop& e) {
    msgBox(e.what());
  } catch (const std::exception& e) {
    ++internalErrors_;
    msgBox(std::string("Unexpected error: ") + e.what());
  }
  return false;
}

void Application::msgBox(const std::string& text, const std::string& title, Icon icon) {
  if (ended_) throw RunEnded();
  for (Dialog* d : running_)
    if (!d->computing_.empty() && text == d->inputErrorText()) d->refused_ = true;
  platform_.messageBox(text, title.empty() ? kTitle : title, icon);
}

std::string Application::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
  if (ended_) throw RunEnded();
  return platform_.inputBox(prompt, title.empty() ? kTitle : title, defaultText);
}

}  // namespace model
