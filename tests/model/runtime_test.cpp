/*
 * Drives small dialogs on a headless platform and fixes the order in which the runtime loads,
 * shows, focuses and runs handlers. Tests act either as code, by writing a control directly, or as
 * the user, through the user:: functions, whose result is true when the action was refused.
 * Handlers leave entries in a shared journal and message boxes land in platform.messages, so most
 * tests clear the journal right before the step they measure. The later tests cover calculations,
 * where a button's results are emptied as soon as an input they depend on changes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/properties.h"
#include "model/textfile.h"
#include "model/user.h"
#include "support/returns.h"
#include "support/test_dialogs.h"

namespace {

using namespace model;
using testing_dialogs::journal;

class Runtime : public ::testing::Test {
 protected:
  // The journal is shared and not owned by the fixture, so entries of an earlier test would
  // otherwise still be in it. SetUp runs after the members are built, so anything logged during
  // construction is dropped as well.
  void SetUp() override { journal().clear(); }
  // Declaration order matters: app is built on platform and is destroyed before it, and the two
  // references bind to members of app, so they must come after it.
  HeadlessPlatform platform;
  testing_dialogs::TestApp app{platform};
  testing_dialogs::FormA& a = app.a;
  testing_dialogs::FormB& b = app.b;
};

// The dialogs exist as objects from the start, but their fields do not hold a loaded state yet.
// Asking isLoaded or name does not load them, unlike most other questions.
TEST_F(Runtime, NothingIsLoadedAtStart) {
  for (Dialog* d : app.dialogs()) EXPECT_FALSE(d->isLoaded()) << d->name();
}

// A mere question about visibility counts as use and loads the dialog, even though the answer is
// false. The later show finds it loaded and runs no second load handler.
TEST_F(Runtime, ReadingVisibilityLoadsOnceAndShowDoesNotLoadAgain) {
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(a.loads, 1);
  EXPECT_TRUE(a.isLoaded());
  a.show();
  EXPECT_EQ(a.loads, 1);
  EXPECT_TRUE(a.visible());
}

TEST_F(Runtime, TouchingAFieldLoadsWithDesignDefaultsThenLoadHandler) {
  // This read triggers the load before it returns, so design values are in place first and the
  // load handler then overwrites Text2.
  EXPECT_EQ(a.Text1.text(), "Text1");
  EXPECT_EQ(a.Text2.text(), "set by load");
  EXPECT_EQ(a.loads, 1);
  EXPECT_FALSE(a.isShown());
  // The load handler wrote Text2 but ran no click or change handler for the design values.
  EXPECT_EQ(journal(), std::vector<std::string>{"FormA.Load"});
}

// Unloading throws away the state of the fields, while presses is a plain member of the dialog
// object and lives on. Whether the dialog is unloaded has to be asked before any field is read.
TEST_F(Runtime, UnloadResetsFieldsButKeepsDialogVariables) {
  a.show();
  a.Text1.setText("250");
  a.Check2.setValue(1);
  a.Command1.press();
  a.Text4.setBackColor(kRed);
  ASSERT_EQ(a.presses, 1);
  a.unload();
  EXPECT_FALSE(a.isLoaded());
  EXPECT_EQ(a.presses, 1);
  // Reading the field loads the dialog a second time, which is where the design values come from
  // and why loads ends at 2.
  EXPECT_EQ(a.Text1.text(), "Text1");
  EXPECT_EQ(a.Check1.value(), 1);
  EXPECT_EQ(a.Check2.value(), 0);
  EXPECT_EQ(a.Text4.backColor(), kGrey);
  EXPECT_EQ(a.Text4.text(), "");
  EXPECT_EQ(a.loads, 2);
}

// Each value written is the one the field already has by design. touch loads the dialog
// beforehand, so the load entry is cleared away and cannot be mistaken for a handler set off by
// these writes.
TEST_F(Runtime, EqualWritesRunNothing) {
  a.touch();
  journal().clear();
  a.Text1.setText("Text1");
  a.Check1.setValue(1);
  a.Option3.setValue(true);
  a.Check2.setValue(0);
  EXPECT_TRUE(journal().empty());
}

TEST_F(Runtime, HandlersRunInsideTheWriteAndPairsComeToRest) {
  a.touch();
  journal().clear();
  // The change handlers run before setText returns, which is why Text3 can be read on the next
  // line. The chain ends only because writing an equal value runs nothing; without that rule the
  // two fields would call each other on and on.
  a.Text1.setText("12");
  EXPECT_EQ(a.Text3.text(), "12");
  // Text1 changes Text3, whose handler writes Text1's own text back: nothing more runs.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Text1.Change", "Text3.Change"}));
}

// Setting Check2 clears Check1 through a handler, and each box logs one click. As with the text
// pair, the chain must end after one round.
TEST_F(Runtime, ExclusiveCheckBoxesComeToRest) {
  a.touch();
  journal().clear();
  a.Check2.setValue(1);
  EXPECT_EQ(a.Check1.value(), 0);
  EXPECT_EQ(journal(), (std::vector<std::string>{"Check2.Click", "Check1.Click"}));
}

// Option1 and Option2 form one group, Option3 and Option4 another. Choosing one clears its partner
// and leaves the other group alone. Code may also clear the chosen option, which leaves the group
// with no choice at all.
TEST_F(Runtime, OptionButtonsAreExclusivePerContainer) {
  a.touch();
  a.Option2.setValue(true);
  a.Option4.setValue(true);
  EXPECT_TRUE(a.Option2.value());
  EXPECT_FALSE(a.Option1.value());
  EXPECT_TRUE(a.Option4.value());
  EXPECT_FALSE(a.Option3.value());
  a.Option1.setValue(true);
  EXPECT_FALSE(a.Option2.value());
  EXPECT_TRUE(a.Option4.value());  // another container
  journal().clear();
  a.Option4.setValue(false);  // clearing runs nothing
  EXPECT_TRUE(journal().empty());
}

// The order is load, activate, then focus. The first field happens to be an option button, and
// landing there chooses it and runs its click handler, so a dialog can start with a handler run
// nobody clicked for.
TEST_F(Runtime, FirstShowFocusesFirstFieldAndChoosesAnOptionThere) {
  a.show();
  EXPECT_EQ(a.focused(), &a.Option1);
  EXPECT_TRUE(a.Option1.value());
  EXPECT_EQ(journal(), (std::vector<std::string>{"FormA.Load", "FormA.Activate", "Option1.Click"}));
}

// Shown by a handler of another dialog, the dialog chooses the option its first focus lands on
// as its own act: no write of the other dialog into it.
TEST_F(Runtime, AnOptionChosenByTheFirstFocusIsTheShownDialogsOwnAct) {
  b.show();
  // app.run makes the inner code count as a handler of b, which is what would turn a write into a
  // as a stray one. Note that act reports success as true, the opposite way round from the user::
  // functions.
  ASSERT_TRUE(app.act([&] { app.run(b, [&] { a.show(); }); }));
  EXPECT_TRUE(a.Option1.value());
  EXPECT_EQ(app.strayWrites(), 0);
}

TEST_F(Runtime, TakingTheFocusChoosesAnOption) {
  a.show();
  journal().clear();
  EXPECT_FALSE(user::focus(a.Option2));
  EXPECT_TRUE(a.Option2.value());
  EXPECT_FALSE(a.Option1.value());
  // Option1 was cleared by this move, yet only the newly chosen option logs a click.
  EXPECT_EQ(journal(), std::vector<std::string>{"Option2.Click"});
}

// Where each Tab takes the focus, by name.
std::vector<std::string> tabWalk(Dialog& d, user::Key k, int presses) {
  std::vector<std::string> out;
  for (int i = 0; i < presses; ++i) {
    EXPECT_FALSE(user::key(d, k));
    // A dash stands for no focus, so the list keeps one entry per key press and still lines up
    // with the number of presses.
    out.push_back(d.focused() ? d.focused()->displayName() : "-");
  }
  return out;
}

TEST_F(Runtime, TabTreatsAnOptionGroupAsOneStopEnteredOnItsChosenOption) {
  a.show();
  // Starting on Option2, twelve presses make one full round of the stops and end where they began,
  // which proves that the order wraps. Text4 is a stop although it is locked.
  EXPECT_FALSE(user::focus(a.Option2));
  journal().clear();
  // Option4 stands unchosen in Frame1's group and Command2 is hidden: neither is a stop.
  EXPECT_EQ(
      tabWalk(a, user::Key::Tab, 12),
      (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Check1", "Check2", "Option3",
                                "Command1", "Combo1", "Grid1", "VScroll1", "Option2"}));
  EXPECT_EQ(tabWalk(a, user::Key::BackTab, 2), (std::vector<std::string>{"VScroll1", "Grid1"}));
  // Entering a group on its chosen option changes nothing.
  EXPECT_TRUE(a.Option2.value());
  EXPECT_TRUE(a.Option3.value());
  EXPECT_EQ(journal(), std::vector<std::string>{"Text1.GotFocus"});
}

TEST_F(Runtime, TabEntersAGroupWithoutAChoiceOnItsFirstOptionWhichIsThenChosen) {
  a.show();
  // Clearing Option3 leaves its group without a choice, and with Option4 disabled only one option
  // can be entered. Since nothing was chosen, arriving there makes the choice and logs a click.
  a.Option3.setValue(false);
  a.Option4.setEnabled(false);
  EXPECT_FALSE(user::focus(a.Check2));
  journal().clear();
  EXPECT_EQ(tabWalk(a, user::Key::Tab, 1), std::vector<std::string>{"Option3"});
  EXPECT_TRUE(a.Option3.value());
  EXPECT_EQ(journal(), std::vector<std::string>{"Option3.Click"});
  // Shift+Tab enters the same way, though it meets the group's last option first.
  a.Option3.setValue(false);
  a.Option4.setEnabled(true);
  EXPECT_FALSE(user::focus(a.Command1));
  EXPECT_EQ(tabWalk(a, user::Key::BackTab, 1), std::vector<std::string>{"Option3"});
}

// Movement wraps inside the group: from Option2, Down leads back to Option1, and Left from Option1
// leads to Option2. Each move also chooses the option it reaches, so a click handler runs per key
// press.
TEST_F(Runtime, ArrowKeysMoveAndChooseWithinTheGroupOnly) {
  a.show();  // Option1 holds the focus and is chosen
  journal().clear();
  EXPECT_EQ(tabWalk(a, user::Key::Down, 2), (std::vector<std::string>{"Option2", "Option1"}));
  EXPECT_EQ(tabWalk(a, user::Key::Left, 1), std::vector<std::string>{"Option2"});
  EXPECT_TRUE(a.Option2.value());
  EXPECT_FALSE(a.Option1.value());
  EXPECT_TRUE(a.Option3.value());  // another group
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"Option2.Click", "Option1.Click", "Option2.Click"}));
  // A disabled option is passed over; an arrow in a text field moves no focus.
  a.Option1.setEnabled(false);
  // With Option1 disabled, Option2 is the only member left, so the search comes round to where it
  // started.
  EXPECT_EQ(tabWalk(a, user::Key::Up, 1), std::vector<std::string>{"Option2"});
  EXPECT_FALSE(user::focus(a.Text3));
  EXPECT_EQ(tabWalk(a, user::Key::Down, 1), std::vector<std::string>{"Text3"});
}

// Enter in a text field is accepted but presses no button, so the dialog has no default button in
// this respect. A refused key, as on the hidden window, is a different outcome from a key without
// effect.
TEST_F(Runtime, EnterPressesTheFocusedCommandButtonOnly) {
  a.show();
  EXPECT_FALSE(user::focus(a.Text1));
  EXPECT_FALSE(user::key(a, user::Key::Enter));
  EXPECT_EQ(a.presses, 0);
  EXPECT_FALSE(user::focus(a.Command1));
  EXPECT_FALSE(user::key(a, user::Key::Enter));
  EXPECT_EQ(a.presses, 1);
  a.hide();
  EXPECT_TRUE(user::key(a, user::Key::Enter));  // no key reaches a hidden window
  EXPECT_EQ(a.presses, 1);
}

// The obstacles are raised one after another, so each refusal has a cause of its own: Command1 is
// still enabled when the hidden dialog refuses it, and is disabled only after the show.
TEST_F(Runtime, UserActionsOnHiddenOrDisabledFieldsAreRefused) {
  a.touch();
  EXPECT_TRUE(user::click(a.Command1));  // the dialog is not shown
  a.show();
  EXPECT_TRUE(user::click(a.Command2));  // the button is hidden
  a.Command1.setEnabled(false);
  EXPECT_TRUE(user::click(a.Command1));
  EXPECT_TRUE(user::type(a.Text4, "1"));  // locked
  EXPECT_EQ(a.presses, 0);
}

TEST_F(Runtime, ActivateRunsWhenAUserActionReachesAnotherDialog) {
  a.show();
  b.show();
  journal().clear();
  // Showing b made it the active dialog. Typing into a brings a back first, so its activation is
  // logged ahead of the change handler of Text1.
  EXPECT_FALSE(user::type(a.Text1, "4"));
  EXPECT_EQ(journal().front(), "FormA.Activate");
  EXPECT_EQ(app.active(), &a);
}

TEST_F(Runtime, DeactivateRunsInTheDialogLeftWhenAnotherBecomesActive) {
  // The hook is set in the test, since it is the only user of this entry. Deactivation belongs to
  // the dialog being left, and repeated actions in the dialog that is already active run neither
  // hook.
  a.onDeactivate = [] { journal().push_back("FormA.Deactivate"); };
  a.show();
  journal().clear();
  EXPECT_FALSE(user::type(a.Text1, "4"));  // already active: no deactivation
  EXPECT_EQ(std::ranges::count(journal(), "FormA.Deactivate"), 0);
  b.show();
  EXPECT_EQ(std::ranges::count(journal(), "FormA.Deactivate"), 1);
  journal().clear();
  EXPECT_FALSE(user::type(a.Text1, "5"));
  EXPECT_EQ(journal().front(), "FormA.Activate");
}

TEST_F(Runtime, TypeIsOneChangeKeysIsOnePerCharacter) {
  a.show();
  journal().clear();
  // The whole text arrives as a single change, so the handler sees 300 at once. With keys it also
  // sees the unfinished text in between, here 3 before 30, and must cope with that.
  user::type(a.Text1, "300");
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Text1.Change"), 1);
  a.Text1.setText("");
  journal().clear();
  // Each key is a user action of its own, as the front-end delivers key presses: the click into
  // the field, then one action per character.
  const long before = app.actions();
  user::keys(a.Text1, "30");
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Text1.Change"), 2);
  EXPECT_EQ(a.Text1.text(), "30");
  EXPECT_EQ(app.actions() - before, 3);
}

TEST_F(Runtime, ShowingAShownDialogAgainTellsTheFrontEnd) {
  // The observer lives on the stack of this test while app holds a pointer to it, so it is taken
  // off again before the expectations and before it goes out of scope.
  struct Shows : Observer {
    std::vector<std::string> shown;
    void dialogShown(Dialog& d) override { shown.push_back(d.name()); }
  } shows;
  app.setObserver(&shows);
  a.show();
  b.show();
  a.show();  // already on the screen: it comes to the front
  app.setObserver(nullptr);
  EXPECT_EQ(shows.shown, (std::vector<std::string>{"FormA", "FormB", "FormA"}));
  EXPECT_EQ(app.active(), &a);
}

// Choosing from the list differs from writing text: the click handler runs even when the entry
// stays the same, whereas an equal setText runs nothing. A typed text outside the list sets
// listIndex to -1 and raises a change, not a click.
TEST_F(Runtime, ComboSelectRunsClickEvenForTheSameEntry) {
  a.show();
  journal().clear();
  user::select(a.Combo1, 1);
  user::select(a.Combo1, 1);
  EXPECT_EQ(a.Combo1.text(), "20");
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Combo1.Click 20"), 2);
  a.Combo1.setText("24");  // editable: a typed text that is not in the list
  EXPECT_EQ(a.Combo1.listIndex(), -1);
  EXPECT_EQ(journal().back(), "Combo1.Change");
}

TEST_F(Runtime, GridClickMakesTheCellCurrentThenRunsClick) {
  a.show();
  a.Grid1.setTextMatrix(2, 1, "200");
  journal().clear();
  // The click moves the current cell before the handler runs, so the handler can rely on row 2 and
  // column 1, and text() then gives the content of that cell.
  EXPECT_FALSE(user::cell(a.Grid1, 2, 1));
  EXPECT_EQ(a.Grid1.text(), "200");
  EXPECT_EQ(journal(), std::vector<std::string>{"Grid1.Click 2 1"});
  EXPECT_TRUE(user::cell(a.Grid1, 3, 0));  // no such row
}

// The subscript is the design index, not a position: 1 and 3 exist and 2 is a gap. A lookup by
// name answers a missing index with nullptr, while the subscript throws, so only find suits an
// index that may be absent.
TEST_F(Runtime, ControlArraysByDesignIndex) {
  EXPECT_EQ(a.Label2[3].caption(), "three");
  EXPECT_EQ(a.Label2[1].displayName(), "Label2(1)");
  EXPECT_EQ(a.find("Label2", 3), &a.Label2[3]);
  EXPECT_EQ(a.find("Label2", 2), nullptr);
  EXPECT_THROW(a.Label2[2], std::out_of_range);
}

TEST_F(Runtime, NonFiniteResultStopsTheHandlerAtTheWrite) {
  b.show();
  user::type(b.Text1, "0");
  // returnsWithin makes the test fail when the click does not come back in time. The handler
  // writes field by field: what was written before the failing write stays, the failing field
  // keeps its old text, and later fields are not reached. Nothing is rolled back.
  EXPECT_TRUE(test_support::returnsWithin([&] { user::click(b.Command1); }));
  EXPECT_EQ(b.Text2.text(), "written first");
  EXPECT_EQ(b.Text3.text(), "Text3");  // not inf
  EXPECT_EQ(b.Text4.text(), "Text4");  // not yet written
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Application::kNonFiniteText);
  EXPECT_EQ(platform.messages[0].title, "Drenmak");
}

TEST_F(Runtime, NonFiniteUsesTheDialogsOwnInputErrorText) {
  // A dialog that has its own input error text shows it in place of the general one. The handler
  // still stops before the result field is written.
  b.inputError = "Error in input data..!";
  b.show();
  user::type(b.Text1, "-4");
  user::click(b.Command2);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Error in input data..!");
  EXPECT_EQ(b.Text3.text(), "Text3");
}

TEST_F(Runtime, ANumberBeyondDoubleRangeNeverBecomesInf) {
  b.show();
  user::type(b.Text1, "1e400");
  user::click(b.Command1);
  EXPECT_EQ(b.Text3.text(), "Text3");
  EXPECT_EQ(platform.messages.size(), 1u);
}

// A search that meets no passing value has to end at its bound and report this as a message. The
// time limit turns an endless loop into a failed test.
TEST_F(Runtime, SteppingSearchStopsAtItsBoundWithAMessage) {
  b.show();
  EXPECT_TRUE(test_support::returnsWithin([&] { user::click(b.Command3); }));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The plate thickness found no value that passes.");
}

// Unlike the pairs that come to rest, this handler chain never reaches a write that changes
// nothing, so the runtime has to cut it off. Only a part of the message is compared, which leaves
// the rest of its wording free.
TEST_F(Runtime, EndlessHandlerChainIsStopped) {
  b.show();
  EXPECT_TRUE(test_support::returnsWithin([&] { user::type(b.Text5, "a"); }));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("without end"), std::string::npos);
}

TEST_F(Runtime, ClosingTheMainMenuEndsTheRunAtOnce) {
  // start shows the menu as a modal dialog, which shuts out the show of a below: act returns false
  // and a stays hidden.
  app.act([&] { app.start(); });
  EXPECT_TRUE(app.menu.isShown());
  EXPECT_EQ(app.modal(), &app.menu);
  // Code cannot show a modeless dialog over a modal one.
  EXPECT_FALSE(app.act([&] { a.show(); }));
  EXPECT_FALSE(a.isShown());
  EXPECT_FALSE(user::close(app.menu));
  EXPECT_TRUE(app.ended());
  // After the end of the run, user actions are refused and no handler runs any more.
  EXPECT_TRUE(user::click(a.Command1));
  EXPECT_EQ(a.presses, 0);
}

// Hiding is not closing: the run goes on. The handler has to hide the menu before it shows the
// next dialog, because a modeless dialog can't be shown while a modal one is up.
TEST_F(Runtime, HidingTheModalMenuLetsOthersShow) {
  app.act([&] { app.start(); });
  EXPECT_FALSE(user::click(app.menu.Command1));
  EXPECT_FALSE(app.menu.isShown());
  EXPECT_TRUE(a.isShown());
  EXPECT_EQ(app.modal(), nullptr);
  EXPECT_FALSE(app.ended());
}

// With b closed, a is still on the screen, so the menu isn't even loaded. Only closing the last
// window brings it up, and the run continues.
TEST_F(Runtime, ClosingTheLastWindowBringsBackTheMenu) {
  a.show();
  b.show();
  EXPECT_FALSE(user::close(b));
  EXPECT_FALSE(app.menu.isLoaded());  // another window is left
  EXPECT_FALSE(user::close(a));
  EXPECT_TRUE(app.menu.isShown());
  EXPECT_FALSE(app.ended());
}

// A cancelled box returns an empty text, so the caller can't tell it from an answer left empty.
// The prompts are recorded for all three calls, including the one without a queued answer.
TEST_F(Runtime, InputBoxAnswersAndCancel) {
  platform.inputAnswers = {std::string("12.5"), std::nullopt};
  EXPECT_EQ(app.inputBox("a ?  (cm)", "Input"), "12.5");
  EXPECT_EQ(app.inputBox("b ?"), "");
  EXPECT_EQ(app.inputBox("c ?"), "");  // nothing queued: as cancelled
  EXPECT_EQ(platform.inputPrompts.size(), 3u);
}

// Values travel as text: a check box gives "1", an option button "true" and a colour a hexadecimal
// number. List counts from 0, so List(2) is the third entry. A property the control lacks and a
// value outside its range both raise PropertyError.
TEST_F(Runtime, PropertiesByName) {
  a.touch();
  EXPECT_EQ(getProperty(a.Text4, parsePropertyRef("BackColor")), "0xE0E0E0");
  EXPECT_EQ(getProperty(a.Check1, parsePropertyRef(mainProperty(a.Check1))), "1");
  EXPECT_EQ(getProperty(a.Option3, parsePropertyRef("Value")), "true");
  EXPECT_EQ(getProperty(a.Combo1, parsePropertyRef("List(2)")), "22");
  setProperty(a.Grid1, parsePropertyRef("TextMatrix(1,2)"), "IPE");
  EXPECT_EQ(getProperty(a.Grid1, parsePropertyRef("TextMatrix(1,2)")), "IPE");
  setProperty(a.Text4, parsePropertyRef("BackColor"), "0x80000005");
  EXPECT_EQ(a.Text4.backColor(), kWindowBackground);
  EXPECT_EQ(formatColor(kWindowBackground), "0x80000005");
  EXPECT_THROW(getProperty(a.Text1, parsePropertyRef("Caption")), PropertyError);
  EXPECT_THROW(setProperty(a.Check1, parsePropertyRef("Value"), "2"), PropertyError);
  EXPECT_THROW(parseColor("red"), PropertyError);
}

// Lines end in CR LF and text is stored in code page 1256, one byte per letter, so the four Arabic
// letters give four bytes. Appending continues after the last line and leaves the earlier content
// as it was.
TEST(TextFileTest, CrLfAppendAndCodePage1256) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() /
             ("drenmak-textfile-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "out.txt").string();
  {
    TextFile f(path, FileMode::Output);
    f.printLine("L=");
    f.printLine("مبحث");
    f.close();
  }
  {
    TextFile f(path, FileMode::Append);
    f.printLine("3.25");
    f.close();
  }
  // Binary mode matters: a text-mode read may translate the line ends on some platforms and hide a
  // wrong one.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "L=\r\n\xE3\xC8\xCD\xCB\r\n3.25\r\n");
  EXPECT_EQ(fromCp1256("\xE3\xC8\xCD\xCB"), "مبحث");
  EXPECT_EQ(toCp1256("پ"), "\x81");
  std::filesystem::remove_all(dir);
}

TEST(TextFileTest, UnwritablePathGivesAMessageNamingTheFile) {
  TextFile f("/nonexistent-dir/x/out.txt", FileMode::Output);
  // Neither opening nor writing reports the failure; it surfaces in close as a HandlerStop. Code
  // that skips close would therefore not learn that nothing was saved.
  f.printLine("a");
  try {
    f.close();
    FAIL() << "no error";
  } catch (const HandlerStop& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/x/out.txt"), std::string::npos);
  }
}

}  // namespace

// ---- calculations: results belong to the inputs on screen

namespace calc {

// A dialog with a single calculation whose handler can succeed, refuse or stop, depending on
// Text2. With the opening values Text1 is 10 and Text2 is 2; the handler corrects Text2 to 3 and
// writes 10 * 3 = 30.
class FormCalc final : public Dialog {
 public:
  explicit FormCalc(Application& app) : Dialog(app, "FormCalc", {.caption = "Calc"}) {
    onLoad = [this] { Text2.setText("2"); };  // an opening value, not a change of input
    Command1.onClick = [this] {
      ++presses;
      // The result is written before the refusal on purpose, so that the tests can see that a
      // half-finished result is taken away again. A value of 6 takes this branch, and 4.5 the stop
      // below it.
      if (Text2.number() > 5) {
        Text3.setText("partial");
        application().msgBox(inputErrorText());
        return;
      }
      if (Text2.number() > 4) throw HandlerStop("stopped");
      Text2.setText("3");  // a corrected factor: part of the calculation
      Text3.setNumber(Text1.number() * Text2.number());
      Text3.setBackColor(kGreen);
      Command2.setEnabled(true);
      Picture1.line(0, 0, 1, 1);
    };
    // No inputs are listed, and then changes to the other fields count as input, even Check1 and
    // Combo1, which the handler does not read. Results are emptied, states go back to their design
    // setting, and a positive field must be above 0 or the handler does not start.
    calculation({.button = &Command1,
                 .results = {&Text3, &Picture1},
                 .states = {&Command2},
                 .positive = {&Text1}});
  }
  std::string inputErrorText() const override { return "error in input data...!"; }
  TextBox Text1{*this, "Text1", {.text = "10"}};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3", {.back = kWhite}};
  CheckBox Check1{*this, "Check1"};
  ComboBox Combo1{*this, "Combo1", {.list = {"16", "20"}}};
  CommandButton Command1{*this, "Command1", {.caption = "Cal"}};
  // Disabled by design: emptying the results returns the button to this state, so the next step
  // can't be taken without a valid calculation.
  CommandButton Command2{*this, "Command2", {.caption = "Next", .enabled = false}};
  PictureBox Picture1{*this, "Picture1", {.width = 1500, .height = 1500}};
  int presses = 0;
};

class CalcApp final : public Application {
 public:
  using Application::Application;
  FormCalc f{*this};
};

class Calculations : public ::testing::Test {
 protected:
  // Each test starts from a finished calculation. Without results on the screen, a test that
  // expects them to vanish would pass for the wrong reason.
  void SetUp() override {
    app.act([&] { f.show(); });
    ASSERT_FALSE(user::click(f.Command1));
    ASSERT_EQ(f.Text3.text(), "30");
  }
  // Being empty covers the text, the colour set by design, the button that depends on the result
  // and the drawing. A part left over would show a result that no longer belongs to the inputs.
  void expectEmpty() {
    EXPECT_EQ(f.Text3.text(), "");
    EXPECT_EQ(f.Text3.backColor(), kWhite);
    EXPECT_FALSE(f.Command2.enabled());
    EXPECT_TRUE(f.Picture1.drawing().ops.empty());
  }
  HeadlessPlatform platform;
  CalcApp app{platform};
  FormCalc& f = app.f;
};

TEST_F(Calculations, TheCalculationsOwnWritesKeepItsResults) {
  EXPECT_EQ(f.Text2.text(), "3");
  EXPECT_EQ(f.Text3.backColor(), kGreen);
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_EQ(f.Picture1.drawing().ops.size(), 1u);
}

TEST_F(Calculations, EveryKindOfInputChangeEmptiesTheResults) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"typing", [&] { ASSERT_FALSE(user::type(f.Text1, "11")); }},
      {"a check box", [&] { ASSERT_FALSE(user::click(f.Check1)); }},
      {"a list", [&] { ASSERT_FALSE(user::select(f.Combo1, 1)); }},
      {"a hand-over", [&] { app.act([&] { f.Text2.setText("1"); }); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Calculated anew in each round, because the change before has emptied the results. It also
    // sets Text2 back to 3, so the hand-over of 1 in the last round is a real change.
    ASSERT_FALSE(user::click(f.Command1));
    ASSERT_NE(f.Text3.text(), "");
    change();
    expectEmpty();
  }
}

// An equal value is no change, and Text3 is itself a result, so typing over it does not count as
// new input.
TEST_F(Calculations, WritingTheSameValueOrAResultEmptiesNothing) {
  ASSERT_FALSE(user::type(f.Text1, "10"));
  ASSERT_FALSE(user::type(f.Text3, "31"));
  EXPECT_EQ(f.Text3.backColor(), kGreen);
  EXPECT_TRUE(f.Command2.enabled());
}

TEST_F(Calculations, ARefusedOrStoppedCalculationLeavesNoResult) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "error in input data...!"},    // Text1, positive only
      {"-1", "error in input data...!"},   // Text1
      {"abc", "error in input data...!"},  // reads 0
  };
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(typed);
    // Goes back to a valid input first, so that there is a result which the refused run could
    // leave behind. The press count is taken after this good run, so an equal count proves that
    // the refusal came before the handler.
    ASSERT_FALSE(user::type(f.Text1, "10"));
    ASSERT_FALSE(user::click(f.Command1));
    platform.messages.clear();
    const int before = f.presses;
    ASSERT_FALSE(user::type(f.Text1, typed));
    ASSERT_FALSE(user::click(f.Command1));
    EXPECT_EQ(f.presses, before) << "the handler must not run";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, message);
    expectEmpty();
  }
  // The handler's own refusal, after it had written a result, and a stop inside it.
  for (const std::string factor : {"6", "4.5"}) {
    SCOPED_TRACE(factor);
    ASSERT_FALSE(user::type(f.Text1, "10"));
    // Text2 still holds the refused factor of the round before, so a good run needs a small one
    // first. The handler turns it into 3.
    ASSERT_FALSE(user::type(f.Text2, "1"));
    ASSERT_FALSE(user::click(f.Command1));
    ASSERT_FALSE(user::type(f.Text2, factor));
    ASSERT_FALSE(user::click(f.Command1));
    expectEmpty();
  }
}

// One button, two calculations: the second also reads Text4, which only it is emptied by, and
// reads Check1 only while Combo1 shows its second entry.
class FormPair final : public Dialog {
 public:
  explicit FormPair(Application& app) : Dialog(app, "FormPair", {.caption = "Pair"}) {
    Command1.onClick = [this] {
      Text2.setNumber(Text1.number() * 2);
      Text3.setNumber(Text1.number() + Text4.number() +
                      (Combo1.listIndex() == 1 ? Check1.value() : 0));
    };
    calculation({.button = &Command1, .results = {&Text2}, .inputs = {&Text1}});
    // Check1 counts as an input only while the condition holds. The condition repeats the one in
    // the click handler and the two must stay in step: if they drift apart, an outdated result
    // stays or a valid one vanishes.
    calculation({.button = &Command1,
                 .results = {&Text3},
                 .inputs = {&Text1, &Text4, &Combo1},
                 .readOnlyWhile = {{&Check1, [this] { return Combo1.listIndex() == 1; }}}});
  }
  TextBox Text1{*this, "Text1", {.text = "1"}};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3"};
  TextBox Text4{*this, "Text4", {.text = "5"}};
  CheckBox Check1{*this, "Check1"};
  ComboBox Combo1{*this, "Combo1", {.list = {"a", "b"}, .listIndex = 0, .style = 2}};
  CommandButton Command1{*this, "Command1", {.caption = "Cal"}};
};

class PairApp final : public Application {
 public:
  using Application::Application;
  FormPair f{*this};
};

struct Reads : Observer {
  std::vector<std::string> names;
  void controlRead(Control& c) override { names.push_back(c.displayName()); }
};

TEST(CalculationsOfOneButton, EachIsEmptiedByItsOwnInputsOnly) {
  HeadlessPlatform platform;
  PairApp app{platform};
  FormPair& f = app.f;
  app.act([&] { f.show(); });
  ASSERT_FALSE(user::click(f.Command1));
  ASSERT_EQ(f.Text2.text(), "2");
  ASSERT_EQ(f.Text3.text(), "6");
  // Text2 is 1 * 2 = 2 and Text3 is 1 + 5 = 6. Text4 belongs to the second calculation alone, so
  // only Text3 is emptied, although both share the button.
  ASSERT_FALSE(user::type(f.Text4, "7"));
  EXPECT_EQ(f.Text2.text(), "2");
  EXPECT_EQ(f.Text3.text(), "");
  ASSERT_FALSE(user::click(f.Command1));
  ASSERT_FALSE(user::type(f.Text1, "3"));
  EXPECT_EQ(f.Text2.text(), "");
  EXPECT_EQ(f.Text3.text(), "");
  // Check1 is read only under the second entry.
  ASSERT_FALSE(user::click(f.Command1));
  // Ticks the box while Combo1 shows its first entry: Text3 stays at 3 + 7 = 10. Under the second
  // entry the tick is added, giving 11, and the next click on the box empties the result.
  ASSERT_FALSE(user::click(f.Check1));
  EXPECT_EQ(f.Text3.text(), "10");
  ASSERT_FALSE(user::select(f.Combo1, 1));
  ASSERT_FALSE(user::click(f.Command1));
  EXPECT_EQ(f.Text3.text(), "11");
  ASSERT_FALSE(user::click(f.Check1));
  EXPECT_EQ(f.Text3.text(), "");
}

TEST(CalculationsOfOneButton, TheObserverHearsWhatAHandlerReadsButNotTheRuntimesDecisions) {
  HeadlessPlatform platform;
  PairApp app{platform};
  FormPair& f = app.f;
  app.act([&] { f.show(); });
  Reads reads;
  app.setObserver(&reads);
  ASSERT_FALSE(user::click(f.Command1));
  // Drops the reads made by the handler itself, which include Combo1, so that only those of the
  // next click are counted.
  reads.names.clear();
  ASSERT_FALSE(user::click(f.Check1));  // the runtime looks at Combo1 to decide
  app.setObserver(nullptr);
  EXPECT_EQ(std::count(reads.names.begin(), reads.names.end(), "Combo1"), 0);
  app.setObserver(&reads);
  // The counterpart to the zero above: when the handler reads Combo1, the observer does hear of
  // it, so the silence before wasn't due to an observer that hears nothing. Check1 is absent from
  // the expected names because the first entry is showing and the handler skips it.
  reads.names.clear();
  ASSERT_FALSE(user::click(f.Command1));
  app.setObserver(nullptr);
  for (const char* read : {"Text1", "Text4", "Combo1"})
    EXPECT_NE(std::find(reads.names.begin(), reads.names.end(), read), reads.names.end()) << read;
}

}  // namespace calc
