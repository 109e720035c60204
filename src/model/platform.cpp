/*
 * Supplies the working-directory and table-opening behaviour common to platforms, and a headless
 * platform that logs each request before answering it from a queue.
 */
#include "model/platform.h"

#include <filesystem>
#include <system_error>

#include "model/errors.h"

namespace model {

std::string Platform::currentDirectory() {
  std::error_code ec;
  // With the error code passed in, a failure does not throw and reads as an empty path.
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

bool Platform::setCurrentDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::current_path(dir, ec);
  return !ec;
}

std::unique_ptr<RecordSet> Platform::openTable(const std::string& database,
                                               const std::string& table) {
  // An empty std::function tests false; calling it would throw bad_function_call instead of a
  // HandlerStop.
  if (tables) return tables(database, table);
  throw HandlerStop("The section database \"" + database + "\" cannot be opened (table \"" + table +
                    "\").");
}

void HeadlessPlatform::messageBox(const std::string& text, const std::string& title, Icon icon) {
  messages.push_back({text, title, icon});
}

std::string HeadlessPlatform::inputBox(const std::string& prompt, const std::string&,
                                       const std::string&) {
  inputPrompts.push_back(prompt);
  if (inputAnswers.empty()) return {};
  auto a = inputAnswers.front();
  inputAnswers.pop_front();
  // A queued cancel and an exhausted queue give the same empty text.
  return a.value_or(std::string());
}

std::optional<std::string> HeadlessPlatform::saveDialog(const SaveRequest& request) {
  saveRequests.push_back(request);
  if (saveAnswers.empty()) return std::nullopt;
  auto a = saveAnswers.front();
  saveAnswers.pop_front();
  return a;
}

}  // namespace model
