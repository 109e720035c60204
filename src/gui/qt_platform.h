#pragma once
// The machine's services for the desktop program: message box, input box and save dialog as Qt
// dialogs, each waiting (in a nested event loop) until the user answers.

#include <QString>
#include <optional>
#include <string>

#include "model/platform.h"

namespace gui {

class QtPlatform : public model::Platform {
 public:
  void messageBox(const std::string& text, const std::string& title, model::Icon icon) override;
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  std::optional<std::string> saveDialog(const model::SaveRequest& request) override;
};

// The width a window needs to show its whole title: the text in a title bar's font, the window
// menu icon and the buttons beside it.
int titleWidth(const QString& title);

// "Text (*.txt)|*.txt|All files|*.*" as the designs write filters, in Qt's form
// "Text (*.txt);;All files (*.*)".
QString toQtFilter(const std::string& filter);

}  // namespace gui
