/*
 * Checks the scenario driver from the outside: a script given as text is written to a file, run
 * over the test dialogs, and judged by its status and its exact output. runText() does the round
 * trip and puts "F" for the file's path, so that the expected texts can be written out in full.
 * Splitting into words and unescaping are also tested directly, without a run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenario/scenario.h"
#include "support/test_dialogs.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the folder could not be made and nothing was run; no case expects it.
struct Outcome {
  int status;
  std::string output;
};

Outcome runText(const std::string& text) {
  // A folder of its own: ctest runs the cases of this file side by side.
  std::string pattern = (fs::temp_directory_path() / "drenmak-driver-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
  // afterwards and must be a writable string.
  if (!::mkdtemp(pattern.data())) return {-1, "cannot make a folder"};
  fs::path dir = pattern;
  // The stream that writes the script is a temporary, closed at the end of its statement, so the
  // text is on disk before the driver opens it.
  auto file = (dir / "t.scn").string();
  std::ofstream(file) << text;
  scenario::Options opt;
  opt.files = {file};
  std::ostringstream out;
  int status = scenario::run(
      opt,
      [](model::HeadlessPlatform& p, const scenario::Options&) {
        return std::make_unique<testing_dialogs::TestApp>(p);
      },
      {}, out);
  fs::remove_all(dir);
  std::string s = out.str();
  // File names vary with the machine; the rest is the contract.
  for (std::size_t at; (at = s.find(file)) != std::string::npos;) s.replace(at, file.size(), "F");
  return {status, s};
}

// Status 1 is a failed expectation, after which the script goes on: one case counts 1 passed and 1
// failed. Status 2 is an error, which stops the script and is not counted as a failure, hence "0
// passed, 0 failed". Blank lines and comments still count in the line numbers.
TEST(ScenarioDriver, Outcomes) {
  struct Case {
    const char* text;
    int status;
    const char* output;
  } cases[] = {
      {"show FormA\nexpect FormA.Text1 \"Text1\"\n", 0, "1 passed, 0 failed\n"},
      {"show FormA\n\n# note\nexpect FormA.Text1 \"x\"\nexpect FormA visible\n", 1,
       "F:4: expected FormA.Text1 \"x\", found \"Text1\"\n1 passed, 1 failed\n"},
      {"expect FormA.Text1 ~ 12 0.5\n", 1,
       "F:1: expected FormA.Text1 ~ 12 0.5, found \"Text1\"\n0 passed, 1 failed\n"},
      {"show Form99\n", 2, "F:1: error: unknown dialog Form99\n0 passed, 0 failed\n"},
      {"show FormA\nclick FormA.Command2\nexpect FormA visible\n", 2,
       "F:2: error: cannot be done: Command2 is hidden or disabled\n0 passed, 0 failed\n"},
      {"type FormA.Text1 \"unclosed\n", 2,
       "F:1: error: a quoted word is not closed\n0 passed, 0 failed\n"},
      {"show FormA\nstart\n", 2,
       "F:2: error: start must be the first action\n0 passed, 0 failed\n"},
      {"frobnicate\n", 2, "F:1: error: unknown command frobnicate\n0 passed, 0 failed\n"},
      {"expect message \"x\"\n", 1,
       "F:1: expected message \"x\", found no message\n0 passed, 1 failed\n"},
      {"expect FormA unloaded\nprint FormA.Text2\nexpect FormA hidden\n", 0,
       "F:2: set by load\n2 passed, 0 failed\n"},
      // A comment is not read, whatever quotes it holds.
      {"# a 5\" bolt\n  # \"\nshow FormA\nexpect FormA visible\n", 0, "1 passed, 0 failed\n"},
  };
  for (const auto& c : cases) {
    Outcome o = runText(c.text);
    EXPECT_EQ(o.status, c.status) << c.text;
    EXPECT_EQ(o.output, c.output) << c.text;
  }
}

TEST(ScenarioDriver, WordsAndEscapes) {
  // The two spaces between words separate like one, and inside quotes a backslash keeps the next
  // quote or backslash as a plain character.
  EXPECT_EQ(scenario::splitWords("type  Form5.Text1 \"a \\\"b\\\" \\\\ c\"  x"),
            (std::vector<std::string>{"type", "Form5.Text1", "a \"b\" \\ c", "x"}));
  EXPECT_EQ(scenario::splitWords("set Form1.Label1 \"مقاومت نهايي 92 و 01\""),
            (std::vector<std::string>{"set", "Form1.Label1", "مقاومت نهايي 92 و 01"}));
  // An empty quoted word is kept as a word and not dropped.
  EXPECT_EQ(scenario::splitWords("a \"\""), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(scenario::unescape("L=\\r\\nx\\t\\\"\\\\"), "L=\r\nx\t\"\\");
}

TEST(ScenarioDriver, QuotedCancelIsText) {
  Outcome o = runText(
      "show FormB\nanswer save \"cancel\"\nclick FormB.Command4\nexpect message \"Done\"\n"
      "expect file \"cancel\" line 1 \"L=\"\n");
  EXPECT_EQ(o.status, 0) << o.output;
}

}  // namespace
