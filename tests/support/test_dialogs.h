/*
 * Builds a miniature application out of real dialogs, so that event order, repeated changes and
 * failing handlers can be provoked on purpose. TestApp owns the three dialogs and starts at the
 * menu, whose button hides it and shows FormA. FormA's handlers append to one shared journal,
 * while FormB's leave their traces in its text boxes, a file or a message. Handlers are assigned
 * in the constructor bodies, after the controls they capture through the dialog have been
 * constructed.
 */
#pragma once
// Small dialogs that exercise the runtime: counters show which handlers ran and in what order.

#include <cmath>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/textfile.h"

namespace testing_dialogs {

using namespace model;

// Handlers log here in the order they run.
inline std::vector<std::string>& journal() {
  // One list serves the whole process, so entries stay until a caller clears them.
  static std::vector<std::string> j;
  return j;
}

class FormA final : public Dialog {
 public:
  explicit FormA(Application& app) : Dialog(app, "FormA", {.caption = "Form A"}) {
    onLoad = [this] {
      ++loads;
      journal().push_back("FormA.Load");
      // Replaces the initial "design", which lets a test tell a loaded dialog from one that has
      // only been constructed.
      Text2.setText("set by load");
    };
    onUnload = [this] { journal().push_back("FormA.Unload"); };
    onActivate = [this] { journal().push_back("FormA.Activate"); };
    // Text1 and Text3 write to each other, so the chain comes to rest only if setting a text that
    // is already there raises no further Change.
    Text1.onChange = [this] {
      journal().push_back("Text1.Change");
      Text3.setText(Text1.text());  // kept equal to Text3
    };
    Text3.onChange = [this] {
      journal().push_back("Text3.Change");
      Text1.setText(Text3.text());
    };
    Text1.onGotFocus = [] { journal().push_back("Text1.GotFocus"); };
    // The two boxes exclude each other. The test for 1 keeps clearing a box from bouncing back:
    // ticking Check2 sets Check1 to 0, and a Click raised by that finds 0 and changes nothing.
    Check1.onClick = [this] {
      journal().push_back("Check1.Click");
      if (Check1.value() == 1) Check2.setValue(0);
    };
    Check2.onClick = [this] {
      journal().push_back("Check2.Click");
      if (Check2.value() == 1) Check1.setValue(0);
    };
    Option1.onClick = [] { journal().push_back("Option1.Click"); };
    Option2.onClick = [] { journal().push_back("Option2.Click"); };
    Option3.onClick = [] { journal().push_back("Option3.Click"); };
    Option4.onClick = [] { journal().push_back("Option4.Click"); };
    Command1.onClick = [this] {
      journal().push_back("Command1.Click");
      ++presses;
      Text4.setRounded(Text1.number() * 2, 2);
    };
    Combo1.onClick = [this] { journal().push_back("Combo1.Click " + Combo1.text()); };
    Combo1.onChange = [] { journal().push_back("Combo1.Change"); };
    // The entry gives the row before the column, as in "Grid1.Click 1 2" for row 1, column 2.
    Grid1.onClick = [this] {
      journal().push_back("Grid1.Click " + std::to_string(Grid1.row()) + " " +
                          std::to_string(Grid1.col()));
    };
    VScroll1.onChange = [] { journal().push_back("VScroll1.Change"); };
    Picture1.onMouseMove = [](double x, double y) {
      journal().push_back("Picture1.MouseMove " + str(x) + " " + str(y));
    };
  }
  // Options first in the focus order, as in a category menu.
  OptionButton Option1{*this, "Option1", {.caption = "First", .tabIndex = 0}};
  OptionButton Option2{*this, "Option2", {.caption = "Second", .tabIndex = 1}};
  TextBox Text1{*this, "Text1", {.text = "Text1", .tabIndex = 2}};
  TextBox Text2{*this, "Text2", {.text = "design"}};
  TextBox Text3{*this, "Text3", {.text = "Text3"}};
  TextBox Text4{*this, "Text4", {.locked = true, .back = kGrey}};
  Label Label1{*this, "Label1", {.caption = "&Length (cm)"}};
  CheckBox Check1{*this, "Check1", {.caption = "high", .value = 1}};
  CheckBox Check2{*this, "Check2", {.caption = "moderate"}};
  Frame Frame1{*this, "Frame1", {.caption = "Rule set"}};
  // Frame1 is declared before the options placed inside it, because members are constructed in
  // declaration order.
  OptionButton Option3{*this, "Option3", Props{.caption = "1392", .value = 1}.inside(Frame1)};
  OptionButton Option4{*this, "Option4", Props{.caption = "1401"}.inside(Frame1)};
  CommandButton Command1{*this, "Command1", {.caption = "Calculate.."}};
  CommandButton Command2{*this, "Command2", {.caption = "Hidden", .visible = false}};
  ComboBox Combo1{*this, "Combo1", {.list = {"16", "20", "22"}}};
  Grid Grid1{*this, "Grid1", {.rows = 3, .cols = 3}};
  VScrollBar VScroll1{*this, "VScroll1", {.min = 0, .max = 100}};
  PictureBox Picture1{*this, "Picture1", {.width = 1500, .height = 1500}};
  // The indices 1 and 3 leave a gap at 2, so position and index differ.
  ControlArray<Label> Label2{*this, "Label2", {{1, {.caption = "one"}}, {3, {.caption = "three"}}}};

  int loads = 0;
  int presses = 0;  // a dialog variable: survives unloading
};

// Handlers that fail: non-finite results, endless searches, endless handler chains.
class FormB final : public Dialog {
 public:
  explicit FormB(Application& app) : Dialog(app, "FormB", {.caption = "Form B"}) {
    // An input of 4 gives 25. An input of 0 makes the quotient infinite: Text2 is already written
    // by then, and Text4 is reached only if setNumber returns.
    Command1.onClick = [this] {  // divides by the input
      Text2.setText("written first");
      Text3.setNumber(100 / Text1.number());
      Text4.setText("never");
    };
    // A negative input such as -1 has no real root, so NaN goes to setRounded.
    Command2.onClick = [this] {  // a square root of the input
      Text3.setRounded(std::sqrt(Text1.number()), 2);
    };
    Command3.onClick = [this] {  // grows a thickness that never suffices
      StepBound bound("The plate thickness found no value that passes.", 1000);
      double t = 0.5;
      // The product stays 0 however thick t gets, so the condition never ends the loop; only
      // bound.step() can.
      while (t * 0 < 1) {
        bound.step();
        t += 0.1;
      }
    };
    // Each change makes a longer text, "a" to "ax" to "axx", so equality can never stop the chain.
    Text5.onChange = [this] { Text5.setText(Text5.text() + "x"); };  // never comes to rest
    Command4.onClick = [this] {  // writes a two-line file chosen in a save dialog
      auto path = application().platform().saveDialog({.filter = "Text (*.txt)|*.txt"});
      // A cancelled dialog leaves neither file nor message.
      if (!path) return;
      TextFile f(*path, FileMode::Output);
      f.printLine("L=");
      f.printLine(format(Text1.number(), "0.00") + " مبحث");
      // Closed before the message, so the file is finished while the box is up.
      f.close();
      application().msgBox("Done", "Information", Icon::Information);
    };
  }
  // Returns whatever a test last stored in inputError.
  std::string inputErrorText() const override { return inputError; }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2", {.text = "Text2"}};
  TextBox Text3{*this, "Text3", {.text = "Text3"}};
  TextBox Text4{*this, "Text4", {.text = "Text4"}};
  TextBox Text5{*this, "Text5"};
  CommandButton Command1{*this, "Command1", {.caption = "Divide"}};
  CommandButton Command2{*this, "Command2", {.caption = "Root"}};
  CommandButton Command3{*this, "Command3", {.caption = "Search"}};
  CommandButton Command4{*this, "Command4", {.caption = "Export"}};
  std::string inputError;
};

// A main menu: closing it ends the run; its button hides it and shows FormA.
class FormMenu final : public Dialog {
 public:
  FormMenu(Application& app, FormA& a) : Dialog(app, "FormMenu", {.caption = "Menu"}), a_(a) {
    // Unloading ends the run, which is why the button below hides the menu instead.
    onUnload = [this] { application().end(); };
    Command1.onClick = [this] {
      hide();
      a_.show();
    };
  }
  CommandButton Command1{*this, "Command1", {.caption = "Open A"}};

 private:
  // Not owned; the FormA must outlive the menu.
  FormA& a_;
};

class TestApp : public Application {
 public:
  explicit TestApp(Platform& p) : Application(p) {}
  void start() override {
    startupDirectory = platform().currentDirectory();
    menu.showModal();
  }
  // Brings back the menu that its own button hid.
  void noWindowLeft() override { menu.show(); }
  FormA a{*this};
  FormB b{*this};
  // Declared after a, so the FormA it refers to is constructed first and destroyed later.
  FormMenu menu{*this, a};
};

}  // namespace testing_dialogs
