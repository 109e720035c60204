#pragma once
// What the dialogs need of the window system and the machine. The headless implementation
// serves tests and the scenario driver; the Qt one serves the desktop program.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/controls.h"

namespace model {

enum class Icon { None, Information, Exclamation, Critical };

struct MessageRecord {
  std::string text;
  std::string title;
  Icon icon = Icon::None;
};

struct SaveRequest {
  std::string title;
  std::string filter;  // "Text (*.txt)|*.txt" as the designs write it
  std::string defaultName;
  std::string defaultExtension;  // without the dot; empty: none added
  bool confirmOverwrite = true;  // false where the chosen file is appended to
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Waits until the user presses OK.
  virtual void messageBox(const std::string& text, const std::string& title, Icon icon) = 0;
  // The typed text, or empty when the user cancels.
  virtual std::string inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // The chosen path, or nullopt when the user cancels. Asks before replacing a file when the
  // request says so.
  virtual std::optional<std::string> saveDialog(const SaveRequest& request) = 0;
  virtual std::string currentDirectory();
  virtual bool setCurrentDirectory(const std::string& dir);
  // Opens a table of the section database; throws HandlerStop naming the file or the table.
  std::unique_ptr<RecordSet> openTable(const std::string& database, const std::string& table);
  // Set by the program to its section database reader; unset, every table is missing.
  std::function<std::unique_ptr<RecordSet>(const std::string&, const std::string&)> tables;
};

// Answers from queues and records every message, for tests and scenario runs.
class HeadlessPlatform : public Platform {
 public:
  void messageBox(const std::string& text, const std::string& title, Icon icon) override;
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  std::optional<std::string> saveDialog(const SaveRequest& request) override;

  std::vector<MessageRecord> messages;
  std::vector<std::string> inputPrompts;
  std::vector<SaveRequest> saveRequests;
  // nullopt: the user cancels.
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
};

}  // namespace model
