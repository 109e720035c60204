#pragma once
// A window system attached to a run (the scenario driver's --gui): it mirrors the dialogs and
// can save a dialog's window as a picture.

#include <string>

namespace model {

class Dialog;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Lets the window system catch up with the model (paint, lay out).
  virtual void processEvents() = 0;
  // Saves the dialog's window as a PNG; false with `error` set when it cannot.
  virtual bool snapshot(Dialog& d, const std::string& path, std::string& error) = 0;
};

}  // namespace model
