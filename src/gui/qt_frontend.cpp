#include "gui/qt_frontend.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <memory>

#include "gui/busy.h"
#include "gui/dialog_window.h"
#include "gui/gui.h"
#include "model/control.h"
#include "model/dialog.h"

namespace gui {

int& busyDepth() {
  static int depth = 0;
  return depth;
}

namespace {

// Qt wants argc and argv to outlive the application object.
void ensureApplication() {
  if (QApplication::instance()) return;
  // A run without any display (a scenario run on a server) draws offscreen rather than fail.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "drenmak";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);  // lives for the whole process
  (void)app;
}

// Runs a mirroring step; what goes wrong there must not reach the model code that changed.
template <class F>
void guarded(F&& f) {
  try {
    Busy busy;
    f();
  } catch (...) {
  }
}

}  // namespace

std::unique_ptr<model::FrontEnd> attachQtFrontEnd(model::Application& app) {
  ensureApplication();
  return std::make_unique<QtFrontEnd>(app);
}

QtFrontEnd::QtFrontEnd(model::Application& app) : app_(app) {
  ensureApplication();
  onRunEnded = [] { QCoreApplication::exit(0); };
  app_.setObserver(this);
  // Dialogs already shown before the front-end came get their windows now.
  for (model::Dialog* d : app_.dialogs())
    if (d->isShown()) dialogShown(*d);
}

QtFrontEnd::~QtFrontEnd() {
  shuttingDown_ = true;
  if (app_.observer() == this) app_.setObserver(nullptr);
  for (auto& [d, w] : windows_) w->markDead();
  for (DialogWindow* w : graveyard_) w->markDead();
  for (auto& [d, w] : windows_) delete w;
  windows_.clear();
  for (DialogWindow* w : graveyard_) delete w;
  graveyard_.clear();
}

DialogWindow* QtFrontEnd::find(const model::Dialog& d) const {
  auto it = windows_.find(&d);
  return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtFrontEnd::window(const model::Dialog& d) const { return find(d); }

QWidget* QtFrontEnd::widget(const model::Control& c) const {
  DialogWindow* w = find(c.dialog());
  return w ? w->widgetFor(c) : nullptr;
}

DialogWindow* QtFrontEnd::ensureWindow(model::Dialog& d) {
  if (DialogWindow* w = find(d)) return w;
  if (!d.isLoaded() || app_.ended()) return nullptr;
  Busy busy;
  auto* w = new DialogWindow(*this, d);
  windows_[&d] = w;
  return w;
}

void QtFrontEnd::bury(DialogWindow* w) {
  w->markDead();
  w->hide();
  // A window may be deleted only when none of its own event handlers is running.
  if (busyDepth() == 0)
    delete w;
  else
    graveyard_.push_back(w);
}

void QtFrontEnd::clearGraveyard() {
  if (busyDepth() != 0) return;
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  for (DialogWindow* w : dead) delete w;
}

// ---- observer

void QtFrontEnd::dialogUnloaded(model::Dialog& d) {
  auto it = windows_.find(&d);
  if (it == windows_.end()) return;
  DialogWindow* w = it->second;
  windows_.erase(it);
  bury(w);
}

void QtFrontEnd::dialogShown(model::Dialog& d) {
  guarded([&] {
    if (DialogWindow* w = ensureWindow(d)) w->present();
  });
}

void QtFrontEnd::dialogHidden(model::Dialog& d) {
  if (DialogWindow* w = find(d)) {
    Busy busy;
    w->hide();
  }
}

void QtFrontEnd::dialogChanged(model::Dialog& d) {
  if (DialogWindow* w = find(d)) guarded([&] { w->applyDialog(); });
}

void QtFrontEnd::controlChanged(model::Control& c, model::Prop p) {
  if (DialogWindow* w = find(c.dialog())) guarded([&] { w->controlChanged(c, p); });
}

void QtFrontEnd::runEnded() {
  // Every window goes at once; they are deleted with the front-end.
  for (auto& [d, w] : windows_) {
    Busy busy;
    w->markDead();
    w->hide();
  }
  if (onRunEnded) onRunEnded();
}

// ---- user actions

void QtFrontEnd::userAction(DialogWindow* from, const std::function<void()>& action,
                            const std::function<void()>& after) {
  if (shuttingDown_ || busyDepth() > 0 || app_.ended() || (from && from->dead())) return;
  try {
    {
      Busy busy;
      action();  // the user's action catches what stops a handler and shows it
    }
    if (after && from && !from->dead() && !app_.ended()) {
      Busy busy;
      after();
    }
  } catch (...) {
    // Nothing the user does may take the window system down.
  }
  // Windows of dialogs unloaded meanwhile go once control is back in the event loop: one of
  // them may be the window whose handler is running now.
  QTimer::singleShot(0, &context_, [this] {
    clearGraveyard();
    checkShown();
  });
}

void QtFrontEnd::checkShown() {
  if (!onNoDialogShown || busyDepth() > 0 || app_.ended() || shuttingDown_) return;
  for (model::Dialog* d : app_.dialogs())
    if (d->isShown()) return;
  onNoDialogShown();
}

// ---- FrontEnd

void QtFrontEnd::processEvents() {
  clearGraveyard();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  clearGraveyard();
}

bool QtFrontEnd::snapshot(model::Dialog& d, const std::string& path, std::string& error) {
  if (app_.ended()) {
    error = "the program has ended";
    return false;
  }
  if (!d.isLoaded()) {
    error = d.name() + " is not loaded";
    return false;
  }
  DialogWindow* w = ensureWindow(d);
  if (!w) {
    error = d.name() + " has no window";
    return false;
  }
  processEvents();
  const QPixmap shot = w->grab();
  if (shot.isNull() || !shot.save(QString::fromStdString(path), "PNG")) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace gui
