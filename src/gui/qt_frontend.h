#pragma once
// The front-end: observes the model, keeps a window for each shown dialog, and takes the user's
// actions to the model.

#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/application.h"
#include "model/frontend.h"

namespace gui {

class DialogWindow;

class QtFrontEnd final : public model::FrontEnd, public model::Observer {
 public:
  explicit QtFrontEnd(model::Application& app);
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  model::Application& application() const { return app_; }

  // FrontEnd
  void processEvents() override;
  bool snapshot(model::Dialog& d, const std::string& path, std::string& error) override;

  // Observer
  void dialogUnloaded(model::Dialog& d) override;
  void dialogShown(model::Dialog& d) override;
  void dialogHidden(model::Dialog& d) override;
  void dialogChanged(model::Dialog& d) override;
  void controlChanged(model::Control& c, model::Prop p) override;
  void runEnded() override;

  // The window of a dialog and the widget of a field; null while the dialog has no window.
  QWidget* window(const model::Dialog& d) const;
  QWidget* widget(const model::Control& c) const;

  // When the run ends; by default the event loop is left.
  std::function<void()> onRunEnded;
  // When a user action has left no dialog shown (the program has nothing left to show).
  std::function<void()> onNoDialogShown;

  // A user action: runs unless the model is already busy, then lets `after` show the result
  // (not when the window went meanwhile).
  void userAction(DialogWindow* from, const std::function<void()>& action,
                  const std::function<void()>& after);

 private:
  DialogWindow* find(const model::Dialog& d) const;
  DialogWindow* ensureWindow(model::Dialog& d);
  void bury(DialogWindow* w);
  void clearGraveyard();
  void checkShown();

  model::Application& app_;
  std::unordered_map<const model::Dialog*, DialogWindow*> windows_;
  std::vector<DialogWindow*> graveyard_;  // windows of unloaded dialogs, deleted when safe
  QObject context_;                       // receiver of deferred calls, gone with the front-end
  bool shuttingDown_ = false;
};

}  // namespace gui
