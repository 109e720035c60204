/*
 * Runs the monkey on small applications built here and checks the status it returns and the log it
 * writes. Sound calculates through guards and must pass, while Faulty runs a function handed in by
 * the test from its one button, so each test picks its own misbehaviour. TinyApp holds both, which
 * lets a test see that a finding in one dialog is not laid on the other. The factory from tiny()
 * goes through run(), which collects the log as text; the tests in which the process itself ends
 * match its error output instead.
 */
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "model/controls.h"
#include "model/numbers.h"

namespace {

using namespace model;

// A dialog that does its arithmetic through the guards: the monkey must find nothing here.
class Sound final : public Dialog {
 public:
  explicit Sound(Application& app) : Dialog(app, "Sound", {.caption = "Sound"}) {
    Command1.onClick = [this] {
      Text3.setRounded(checkedDiv(Text1.number(), Text2.number()), 2);
      Label1.setNumber(checkedSqrt(Text1.number()));
      // Two finite factors can still overflow: 1e308 in Text2 times 10 in Text1 is past the
      // largest double, about 1.8e308, so the product passes through finite before it becomes
      // text.
      Grid1.setTextMatrix(1, 1, str(model::finite(Text1.number() * Text2.number())));
    };
    Text1.onChange = [this] { Label2.setNumber(Text1.number()); };
    // The choice lands in the divisor, so picking "0" makes the next click divide by zero and
    // picking "1e308" makes the product likely to overflow.
    Combo1.onClick = [this] { Text2.setText(Combo1.text()); };
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3", {.locked = true}};
  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  ComboBox Combo1{*this, "Combo1", {.list = {"0", "2", "1e308"}, .style = 2}};
  Grid Grid1{*this, "Grid1", {.rows = 3, .cols = 3}};
  CommandButton Command1{*this, "Command1", {.caption = "Calculate"}};
};

// One button that does what no dialog may do.
class Faulty final : public Dialog {
 public:
  // The handler keeps its own copy of fault and passes it this dialog, so a fault can write to any
  // control here. The name comes from the test because the report is searched for it.
  Faulty(Application& app, std::string_view name, std::function<void(Faulty&)> fault)
      : Dialog(app, name, {.caption = "Faulty"}) {
    Command1.onClick = [this, fault] { fault(*this); };
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  Label Label1{*this, "Label1"};
  Grid Grid1{*this, "Grid1", {.rows = 2, .cols = 2}};
  CommandButton Command1{*this, "Command1", {.caption = "Go"}};
};

// Sound is declared first and so is built first; both dialogs belong to the one application and go
// with it.
class TinyApp final : public Application {
 public:
  TinyApp(Platform& p, std::string_view name, std::function<void(Faulty&)> fault)
      : Application(p), faulty(*this, name, std::move(fault)) {}
  Sound sound{*this};
  Faulty faulty;
};

// The factory captures name and fault by value and copies them into each application, so it can be
// called again for every fresh run.
monkey::AppFactory tiny(std::string name, std::function<void(Faulty&)> fault) {
  return [name, fault](HeadlessPlatform& p) { return std::make_unique<TinyApp>(p, name, fault); };
}

// Callers set status to -1 beforehand, a value runMonkey does not return, and print the returned
// log when a check fails.
std::string run(const monkey::AppFactory& make, const monkey::Options& opt, int& status) {
  std::ostringstream log;
  status = monkey::runMonkey(make, opt, log);
  return log.str();
}

struct FaultCase {
  const char* name;
  std::function<void(Faulty&)> fault;
  const char* finding;  // part of the report
};

// The fault sits behind a button, so 300 steps with seed 3 must include a click on it in every
// case. The division case also depends on the input: with 2 in Text1 the label gets "M =
// 0.500000", which is finite, while 0 gives inf.
TEST(Monkey, FindsEachFaultAndNamesTheDialog) {
  const FaultCase cases[] = {
      {"WritesInf", [](Faulty& f) { f.Text2.setText("inf"); }, "Text2 shows \"inf\""},
      // A number printed past the guard: 1/0 or 0/0 in the C library's words.
      {"PrintsDivision",
       [](Faulty& f) { f.Label1.setCaption("M = " + std::to_string(1.0 / f.Text1.number())); },
       "Label1 shows"},
      {"GridNan",
       [](Faulty& f) {
         // The value under the root is never above -1, for example -10 when x is 3, so each click
         // gives NaN whatever was typed.
         double x = f.Text1.number();
         f.Grid1.setTextMatrix(1, 1, std::to_string(std::sqrt(-1.0 - x * x)));
       },
       "Grid1.TextMatrix(1,1) shows"},
      {"Throws", [](Faulty&) { throw std::logic_error("vector index out of range"); },
       "fault of the program: Unexpected error: vector index out of range"},
  };
  for (const auto& c : cases) {
    int status = -1;
    std::string log = run(tiny(c.name, c.fault), {.seed = 3, .stepsPerDialog = 300}, status);
    EXPECT_EQ(status, 1) << c.name << "\n" << log;
    EXPECT_NE(log.find(std::string("FINDING: seed 3, dialog ") + c.name), std::string::npos) << log;
    EXPECT_NE(log.find(c.finding), std::string::npos) << log;
    // The sound dialog of the same application gets its steps and passes.
    EXPECT_NE(log.find("Sound: 300 steps"), std::string::npos) << log;
    // A finding names its place as "dialog" and the name, while the line of counts starts with the
    // name alone, so a match here would mean a finding in Sound.
    EXPECT_EQ(log.find("dialog Sound"), std::string::npos) << log;
  }
}

TEST(Monkey, PassesSoundDialogsAndIsRepeatable) {
  auto make = tiny("Quiet", [](Faulty& f) { f.Text2.setText(f.Text1.text()); });
  // Verbose logs every action, which the comparison of the two logs and the searches for click,
  // type, select and cell below rely on.
  monkey::Options opt{.seed = 11, .stepsPerDialog = 400, .verbose = true};
  int first = -1, second = -1;
  std::string a = run(make, opt, first);
  std::string b = run(make, opt, second);
  EXPECT_EQ(first, 0) << a;
  EXPECT_EQ(second, 0);
  EXPECT_EQ(a, b);  // a finding can be replayed from its seed
  EXPECT_NE(a.find("click Sound.Command1"), std::string::npos);
  EXPECT_NE(a.find("type Sound.Text1"), std::string::npos);
  EXPECT_NE(a.find("select Sound.Combo1"), std::string::npos);
  EXPECT_NE(a.find("cell Sound.Grid1"), std::string::npos);
  // Another seed must give another log; without this, a monkey that ignored its seed would pass
  // the equality above. The status of the third run is not checked.
  opt.seed = 12;
  int third = -1;
  EXPECT_NE(run(make, opt, third), a);
}

// A main menu: closing it ends the run. The monkey starts a fresh run and goes on.
class Menu final : public Dialog {
 public:
  explicit Menu(Application& app) : Dialog(app, "Menu", {.caption = "Menu"}) {
    // Unloading this dialog ends the whole application, so the steps left over can be done only in
    // a new one.
    onUnload = [this] { application().end(); };
  }
  CommandButton Command1{*this, "Command1", {.caption = "Open"}};
};

class MenuApp final : public Application {
 public:
  explicit MenuApp(Platform& p) : Application(p) {}
  Menu menu{*this};
};

TEST(Monkey, ADialogWhoseCloseEndsTheRunGetsAllItsSteps) {
  int status = -1;
  std::string log = run([](HeadlessPlatform& p) { return std::make_unique<MenuApp>(p); },
                        {.seed = 5, .stepsPerDialog = 500}, status);
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("Menu: 500 steps"), std::string::npos) << log;
  // The count of runs must not be 1: 500 steps made in a single run would mean that the menu was
  // never closed.
  EXPECT_EQ(log.find(", 1 run\n"), std::string::npos) << log;  // closed and started again
}

// The words count only when they stand alone: "M = inf kN" and "(inf)" match, but "infer", "info:"
// and "banana" merely contain the letters. "1E+308" is large yet finite, "1.#" lacks the word
// after the sign, and the Persian digits check bytes outside ASCII.
TEST(Monkey, TableOfTextsThatShowNoFiniteNumber) {
  struct Case {
    const char* text;
    bool nonFinite;
  };
  const Case cases[] = {
      {"inf", true},        {"-inf", true},         {"INF", true},     {"Infinity", true},
      {"-Infinity", true},  {"nan", true},          {"-nan", true},    {"NaN", true},
      {"nan(ind)", true},   {"1.#INF", true},       {"-1.#IND", true}, {"1.#QNAN", true},
      {"M = inf kN", true}, {"(inf)", true},        {"", false},       {"0", false},
      {"1E+308", false},    {"Information", false}, {"infer", false},  {"banana", false},
      {"Nancy", false},     {"۱۲۳", false},         {"info:", false},  {"1.#", false},
  };
  for (const auto& c : cases) EXPECT_EQ(monkey::showsNonFinite(c.text), c.nonFinite) << c.text;
}

class MonkeyDeath : public ::testing::Test {
 protected:
  // In this style the child process starts the test binary anew instead of going on from a bare
  // fork, so threads running in the parent do not matter to it.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(MonkeyDeath, AHandlerThatDoesNotReturnEndsTheRunNamingTheAction) {
  auto hangs = tiny("Hangs", [](Faulty&) {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  // The log stream is lost with the child process, so the pattern is matched against standard
  // error. A limit of 1 second replaces the default 10 to keep the test short, and the step is
  // left open because it follows from the seed.
  EXPECT_EXIT(
      {
        std::ostringstream log;
        monkey::runMonkey(hangs, {.seed = 1, .stepsPerDialog = 300, .handlerSeconds = 1}, log);
      },
      ::testing::ExitedWithCode(1),
      "did not return within 1 seconds at: seed 1, dialog Hangs, step [0-9]+: click "
      "Hangs.Command1");
}

TEST_F(MonkeyDeath, ACrashNamesTheAction) {
  auto crashes = tiny("Crashes", [](Faulty&) { std::abort(); });
  // Any ending other than exit status 0 is accepted here, a signal included, so the test rests on
  // the message and not on how the process stops after printing it.
  EXPECT_DEATH(
      {
        std::ostringstream log;
        monkey::runMonkey(crashes, {.seed = 1, .stepsPerDialog = 300}, log);
      },
      "the run crashed at: seed 1, dialog Crashes, step [0-9]+: click Crashes.Command1");
}

}  // namespace
