// Start-up, the main menu, the category menus, and every calculator they open coming back to
// the right window when it is closed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/concrete_menu.h"
#include "app/connection_menu.h"
#include "app/ebf_menu.h"
#include "app/foundation_menu.h"
#include "app/main_menu.h"
#include "app/nonstructural_menu.h"
#include "app/program.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/continuity_plate.h"
#include "bracing/brace_connection.h"
#include "model/drawing.h"
#include "model/user.h"
#include "sections/section_type_menu.h"
#include "shared/bolt_check_chooser.h"

namespace {

using drenmak::Program;
using model::Dialog;

// Each test gets a fresh program on a headless platform, and the helpers drive it by dialog and
// control names, as a user or as another dialog's code would. The platform is declared before the
// program, so it is built first and destroyed last, and the program never outlives it. The tests
// that walk a table of cases mostly build their own platform and Program for each row, so windows
// left open by one row cannot change the outcome of the next.
class Menus : public ::testing::Test {
 protected:
  model::HeadlessPlatform platform;
  Program program{platform, "."};

  // An unknown name throws with that name in the message, so a typo in a table shows up as a named
  // failure and not as a null pointer used further on.
  Dialog& dialog(const std::string& name) {
    Dialog* d = program.find(name);
    if (!d) throw std::runtime_error("no dialog " + name);
    return *d;
  }
  model::Control& control(const std::string& form, const std::string& name) {
    model::Control* c = dialog(form).find(name);
    if (!c) throw std::runtime_error("no control " + form + "." + name);
    return *c;
  }
  // The click returns an optional refusal, and an empty one means it was accepted. ASSERT leaves
  // only this helper, not the test that called it, so a refused click is reported and the test's
  // following lines still run.
  void click(const std::string& form, const std::string& name) {
    auto refused = model::user::click(control(form, name));
    ASSERT_FALSE(refused) << form << "." << name << ": " << *refused;
  }
  void close(const std::string& form) {
    auto refused = model::user::close(dialog(form));
    ASSERT_FALSE(refused) << form << ": " << *refused;
  }
  // As another dialog's code shows a dialog.
  void show(const std::string& form) {
    // The showing goes through act, as code run inside the program, so it needs no button on the
    // screen that leads to the dialog.
    ASSERT_TRUE(program.act([&] { dialog(form).show(); })) << form;
  }
  // The dialogs on the screen, in the program's order.
  std::vector<std::string> onScreen() const {
    std::vector<std::string> out;
    for (Dialog* d : program.dialogs())
      if (d->isShown()) out.push_back(d->name());
    return out;
  }
  bool chosen(const std::string& form, const std::string& option) {
    // The cast is unchecked: `option` has to name an option button, because find would hand over a
    // control of another kind just the same.
    return static_cast<model::OptionButton&>(control(form, option)).value();
  }
  // From the main menu through a category menu and its go button, with `option` chosen.
  void openThrough(const std::string& menuButton, const std::string& menu,
                   const std::string& option) {
    // The main menu must be able to take the click, so this comes after start() or once Form4 is
    // back on the screen. The option is clicked even when the menu has already chosen it on
    // opening.
    click("Form4", menuButton);
    click(menu, option);
    click(menu, "Command1");
  }
};

using Strings = std::vector<std::string>;

TEST_F(Menus, StartRemembersTheDirectoryAndShowsOnlyTheMainMenuModally) {
  program.start();
  // The expected directory is the absolute working directory of the process, not the "." handed to
  // the constructor.
  EXPECT_EQ(program.startupDirectory, std::filesystem::current_path().string());
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  EXPECT_EQ(program.modal(), &program.form4());
  // isLoaded is a stricter test than isShown: a dialog that start-up had loaded and left hidden
  // would fail here too.
  for (Dialog* d : program.dialogs()) {
    if (d == &program.form4()) continue;
    EXPECT_FALSE(d->isLoaded()) << d->name();
  }
  const std::string title = program.form4().caption();
  // rfind with position 0 can match only at the very beginning, so this asks whether the title
  // starts with the prefix. The size check below then wants at least one more character, without
  // tying the test to a particular version.
  EXPECT_EQ(title.rfind("Drenmak ", 0), 0u) << title;
  EXPECT_GT(title.size(), std::string("Drenmak ").size()) << "the title names the version";
}

// A row's place in the table counts as much as its fields: index i stands for row i / 3 and column
// i % 3 of the grid, and for place i in the focus order. Command6 at index 3 therefore opens the
// second row, before Command4 at index 4.
struct MenuButton {
  const char* name;
  const char* caption;
  const char* target;
};

// In reading order: six rows of three.
const MenuButton kMainMenu[] = {
    {"Command1", "K and Fa (Fcre) Cal", "Form5"},
    {"Command2", "Beam Connection", "Form28"},
    {"Command3", "CBF Corner Connection", "Form6"},
    {"Command6", "V Brace Connection", "Form9"},
    {"Command4", "Seismic Foundation", "Form54"},
    {"Command5", "Floor Vibration", "Form8"},
    {"Command8", "Concrete (Mu, Ld, ...)", "Form76"},
    {"Command7", "Check Section", "Form15"},
    {"Command9", "Bolt Design", "Form18"},
    {"Command11", "Creep && Shrinkage", "Form23"},
    {"Command10", "Deck Design", "Form22"},
    {"Command12", "Cal. \" C \"", "Form26"},
    {"Command14", "Base Plate", "Form36"},
    {"Command13", "Column Splice", "Form35"},
    {"Command15", "CBF Middle Connection", "Form37"},
    {"Command17", "Non Structural Force", "Form77"},
    {"Command16", "Section Properties", "Form47"},
    {"Command18", "EBF Braces", "Form75"},
};

TEST_F(Menus, MainMenuIsAWhiteGridOfSixRowsOfThreeUnderTheBanner) {
  auto& menu = program.form4();
  menu.touch();
  EXPECT_EQ(menu.backColor(), model::kWhite);
  auto& banner = menu.Picture1;
  EXPECT_EQ(banner.top(), 0);
  EXPECT_EQ(banner.width(), menu.width());
  // The control holds only a key, which the library resolves. A key it does not know gives null,
  // hence the ASSERT before the drawing is read.
  const model::Drawing* picture = model::PictureLibrary::instance().find(banner.picture());
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->ops.empty());

  std::vector<model::Control*> focusOrder;
  for (model::Control* c : menu.controls())
    if (c->focusable()) focusOrder.push_back(c);
  // Controls with equal tab indexes keep the order in which the form lists them, so the result
  // does not vary from run to run.
  std::stable_sort(focusOrder.begin(), focusOrder.end(),
                   [](auto* a, auto* b) { return a->tabIndex() < b->tabIndex(); });
  // Exactly 18 means that nothing on the form but the menu buttons takes the focus. It has to be
  // an ASSERT, since the loop below indexes focusOrder up to 17.
  ASSERT_EQ(focusOrder.size(), 18u);

  for (int i = 0; i < 18; ++i) {
    SCOPED_TRACE(kMainMenu[i].name);
    auto& b = static_cast<model::CommandButton&>(control("Form4", kMainMenu[i].name));
    // The caption is compared as stored, so the doubled ampersand of "Creep && Shrinkage" belongs
    // to the expected text.
    EXPECT_EQ(b.caption(), kMainMenu[i].caption);
    EXPECT_EQ(b.backColor(), model::kWhite);
    EXPECT_EQ(focusOrder[i], &b);
    EXPECT_GE(b.top(), banner.top() + banner.height());
    EXPECT_LE(b.left() + b.width(), menu.width());
    EXPECT_LE(b.top() + b.height(), menu.height());
    // Index 4 (Command4), for example, is compared here with index 3 (Command6) to its left, and
    // below with index 1 (Command2) above it. The first column has no left neighbour and the first
    // row nothing above.
    if (i % 3 != 0) {  // right of its neighbour in the same row
      auto& left = control("Form4", kMainMenu[i - 1].name);
      EXPECT_EQ(b.top(), left.top());
      // The - 1 lets neighbours touch: beside a button that spans 0 to 100, a left edge of 100
      // passes and one of 99 fails.
      EXPECT_GT(b.left(), left.left() + left.width() - 1);
    }
    if (i >= 3) {  // under the button above it
      auto& above = control("Form4", kMainMenu[i - 3].name);
      EXPECT_EQ(b.left(), above.left());
      EXPECT_GT(b.top(), above.top() + above.height() - 1);
    }
  }
}

TEST_F(Menus, EachMainMenuButtonHidesTheMenuAndShowsItsTargetModeless) {
  // Every button gets its own run, because the first click hides the main menu that the next one
  // would need. The null modal() shows that the main menu's modal state ended with the click and
  // that the target did not take it over.
  for (const auto& b : kMainMenu) {
    SCOPED_TRACE(b.name);
    model::HeadlessPlatform p;
    Program run(p, ".");
    run.start();
    ASSERT_FALSE(model::user::click(*run.form4().find(b.name)));
    std::vector<std::string> shown;
    for (Dialog* d : run.dialogs())
      if (d->isShown()) shown.push_back(d->name());
    EXPECT_EQ(shown, Strings{b.target});
    EXPECT_EQ(run.modal(), nullptr);
    EXPECT_TRUE(p.messages.empty());
  }
}

// One way through the menus: the main menu button, the category menu it opens, the option chosen
// there, and the calculator that "Command1" then shows.
struct MenuRoad {
  const char* menuButton;  // on the main menu
  const char* menu;
  const char* option;
  const char* target;
};

// Form37 is also opened straight from the main menu, by Command15. On the road listed here it has
// to go back to Form75, so its return depends on how it was opened.
const MenuRoad kRoads[] = {
    {"Command2", "Form28", "Option1", "Form1"},   {"Command2", "Form28", "Option2", "Form27"},
    {"Command2", "Form28", "Option3", "Form32"},  {"Command2", "Form28", "Option5", "Form57"},
    {"Command2", "Form28", "Option6", "Form64"},  {"Command2", "Form28", "Option7", "Form19"},
    {"Command2", "Form28", "Option8", "Form10"},  {"Command2", "Form28", "Option4", "Form39"},
    {"Command4", "Form54", "Option1", "Form7"},   {"Command4", "Form54", "Option2", "Form55"},
    {"Command4", "Form54", "Option3", "Form73"},  {"Command4", "Form54", "Option4", "formKS"},
    {"Command18", "Form75", "Option1", "Form43"}, {"Command18", "Form75", "Option2", "Form37"},
    {"Command8", "Form76", "Option1", "Form16"},  {"Command8", "Form76", "Option2", "Form68"},
    {"Command8", "Form76", "Option3", "Form62"},  {"Command17", "Form77", "Option1", "Form41"},
    {"Command17", "Form77", "Option2", "Form53"}, {"Command17", "Form77", "Option3", "Form51"},
};

TEST_F(Menus, EachCategoryOptionOpensItsCalculatorWhichReturnsToTheMenu) {
  for (const auto& r : kRoads) {
    SCOPED_TRACE(std::string(r.menu) + "." + r.option);
    model::HeadlessPlatform p;
    Program run(p, ".");
    run.start();
    ASSERT_FALSE(model::user::click(*run.form4().find(r.menuButton)));
    ASSERT_FALSE(model::user::click(*run.find(r.menu)->find(r.option)));
    ASSERT_FALSE(model::user::click(*run.find(r.menu)->find("Command1")));
    // The screen is read anew at each call, once with the calculator open and once after it is
    // closed.
    auto shown = [&] {
      std::vector<std::string> out;
      for (Dialog* d : run.dialogs())
        if (d->isShown()) out.push_back(d->name());
      return out;
    };
    EXPECT_EQ(shown(), Strings{r.target});
    // The menu is only hidden while its calculator is open, so it stays loaded and can be shown
    // again with its choice. The calculator, once closed, is unloaded and loses what it held.
    EXPECT_EQ(run.find(r.menu)->state(), Dialog::State::Hidden);
    ASSERT_FALSE(model::user::close(*run.find(r.target)));
    EXPECT_EQ(shown(), Strings{r.menu});
    EXPECT_EQ(run.find(r.target)->state(), Dialog::State::NotLoaded);
  }
}

// options[i] is the caption of Option(i + 1). That is the numbering of the controls, not the order
// on the screen, which differs for Form28.
struct MenuDesign {
  const char* menu;
  const char* caption;
  const char* go;
  Strings options;  // captions of Option1, Option2, ...
};

// The order here is tied to the test below: `opener` lists the matching main menu buttons in the
// same order, its loop runs over five menus, and its m == 1 means Form54. A row added or moved
// here has to be followed there.
const MenuDesign kMenus[] = {
    {"Form28",
     "Select Connection",
     "Go..!",
     {" WFP اتصال مفصلي جان و يا اتصال گيردار با ورق روسري و زير سري جوشي",
      "WUF-W اتصال گيردار مستقيم تير به ستون و  وصله تير (اتصال درختي)",
      "BFP اتصال گيردار با ورق روسري و زير سري پيچي ", "اتصال تمام جوشي گوشه (خمش و برش)",
      "نسبت گيرداري اتصال خورجيني با نبشي بالايي", "خطوط تسليم و کشش",
      "BEEP اتصالات و وصله فلنجي (انتهايي) پيچي ", "کنترل چشمه اتصال و ورق پيوستگي"}},
    {"Form54",
     "Select",
     "Go..",
     {"فونداسيون مربع يا مستطيل (نواري -لرزه اي)", "شمع  کم عمق (لرزه اي)", "کنترل صلبيت",
      "ضريب عکس العمل بستر ديناميکي"}},
    {"Form75", "?", "Go", {"Link Beam", "Connection"}},
    {"Form76", "Select", "Go", {"طول مهاري، کاشت و آرماتور عرض", "ديوار برشي", "دال بتني"}},
    {"Form77", "?", "Go", {"بارگذاري لرزه اي", "بارگذاري باد (نما)", "بارگذاري مخازن"}},
};

TEST_F(Menus, CategoryMenusHaveTheirCaptionsAndOpenWithTheFirstOptionChosen) {
  program.start();
  const char* opener[] = {"Command2", "Command4", "Command18", "Command8", "Command17"};
  for (int m = 0; m < 5; ++m) {
    const auto& design = kMenus[m];
    SCOPED_TRACE(design.menu);
    Dialog& menu = dialog(design.menu);
    EXPECT_EQ(menu.caption(), design.caption);
    EXPECT_EQ(static_cast<model::CommandButton&>(control(design.menu, "Command1")).caption(),
              design.go);
    for (std::size_t i = 0; i < design.options.size(); ++i) {
      std::string name = "Option" + std::to_string(i + 1);
      EXPECT_EQ(static_cast<model::OptionButton&>(control(design.menu, name)).caption(),
                design.options[i])
          << name;
      // Only the foundation menu has a chosen option in its design.
      EXPECT_EQ(control(design.menu, name).design().value, m == 1 && i == 0) << name;
    }
    // Reading the captions may have left the menu loaded. Unloading it makes the click below open
    // it from its design, and showing Form4 makes sure the button can be reached whatever the
    // unloading did to the screen.
    menu.unload();
    show("Form4");
    click("Form4", opener[m]);
    // The focus lands on Option1, and an option that takes the focus becomes chosen. That is why
    // four menus open with a choice although their design has none.
    EXPECT_EQ(menu.focused(), &control(design.menu, "Option1"));
    for (std::size_t i = 0; i < design.options.size(); ++i)
      EXPECT_EQ(chosen(design.menu, "Option" + std::to_string(i + 1)), i == 0);
    close(design.menu);
    EXPECT_EQ(onScreen(), Strings{"Form4"});
  }
}

// The last row is meant in the order of kRoads. For Form28 that is Option4 with Form39, although
// Option8 stands last on the screen; for the other four menus it is the target of their highest
// numbered option.
TEST_F(Menus, GoWithNoOptionChosenTakesTheLastRow) {
  const struct {
    const char* menuButton;
    const char* menu;
    const char* target;
  } cases[] = {{"Command2", "Form28", "Form39"},
               {"Command4", "Form54", "formKS"},
               {"Command18", "Form75", "Form37"},
               {"Command8", "Form76", "Form62"},
               {"Command17", "Form77", "Form51"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    model::HeadlessPlatform p;
    Program run(p, ".");
    run.start();
    ASSERT_FALSE(model::user::click(*run.form4().find(c.menuButton)));
    // As code would clear it: the focus rule chose Option1 when the menu opened.
    auto& first = static_cast<model::OptionButton&>(*run.find(c.menu)->find("Option1"));
    // Option1 is the only one chosen at this point, so clearing it leaves the group without a
    // choice.
    ASSERT_TRUE(run.act([&] { first.setValue(false); }));
    ASSERT_FALSE(model::user::click(*run.find(c.menu)->find("Command1")));
    EXPECT_TRUE(run.find(c.target)->isShown());
    EXPECT_FALSE(run.find(c.menu)->isShown());
  }
}

TEST_F(Menus, ConnectionMenuRowsPairEachOptionWithItsOwnDiagram) {
  auto& menu = program.form28();
  menu.touch();
  // From top to bottom as the menu shows them, which is not the order of their numbers. The focus
  // has to move in this same order.
  const Strings order = {"Option1", "Option2", "Option3", "Option7",
                         "Option5", "Option4", "Option6", "Option8"};
  std::set<std::string> pictures;
  for (std::size_t row = 0; row < order.size(); ++row) {
    const std::string& name = order[row];
    SCOPED_TRACE(name);
    auto& option = control("Form28", name);
    // The diagram's name is the option's with the word exchanged: "Option7" without its first six
    // characters leaves "7", which gives "Picture7".
    auto& picture = static_cast<model::PictureBox&>(
        control("Form28", "Picture" + name.substr(std::string("Option").size())));
    if (row > 0) {
      auto& above = control("Form28", order[row - 1]);
      EXPECT_GT(option.top(), above.top() + above.height() - 1) << "display order";
      EXPECT_GT(option.tabIndex(), above.tabIndex()) << "focus order";
    }
    EXPECT_LE(picture.left() + picture.width(), option.left()) << "diagram on the left";
    // Together with the next line this asks that the two overlap in height, not that they line up:
    // a picture from 60 to 140 fits an option from 100 to 120, and one from 130 to 200 does not.
    EXPECT_LT(picture.top(), option.top() + option.height());
    EXPECT_GT(picture.top() + picture.height(), option.top());
    const model::Drawing* d = model::PictureLibrary::instance().find(picture.picture());
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->ops.empty());
    // The first point of each operation is held against the drawing's own scale, not against the
    // size of the control that shows it. Points on the edge count as inside.
    for (const auto& op : d->ops) {
      for (double v : {op.x1, op.y1}) EXPECT_TRUE(std::isfinite(v));
      EXPECT_TRUE(op.x1 >= 0 && op.x1 <= d->scale.width && op.y1 >= 0 && op.y1 <= d->scale.height)
          << "inside the picture";
    }
    // insert reports false for a key already in the set, so two options sharing one picture fail
    // at the second of them.
    EXPECT_TRUE(pictures.insert(picture.picture()).second) << "a diagram of its own";
  }
  auto& go = control("Form28", "Command1");
  auto& last = control("Form28", "Option8");
  EXPECT_EQ(go.top(), last.top()) << "beside the last option";
  EXPECT_GE(go.left(), last.left() + last.width());
  EXPECT_LE(go.left() + go.width(), menu.width());
}

TEST_F(Menus, BeamConnectionThenGoOpensTheBeamConnectionCalculator) {
  program.start();
  click("Form4", "Command2");
  EXPECT_TRUE(chosen("Form28", "Option1"));
  click("Form28", "Command1");
  EXPECT_EQ(onScreen(), Strings{"Form1"});
  EXPECT_EQ(program.form1().caption(), "Beam Connections");
  close("Form1");
  EXPECT_EQ(onScreen(), Strings{"Form28"});
  close("Form28");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
}

// Text30 is the flag: the connection menu's go button sets it to "1", and closing the dialog
// brings the menu back only then.
TEST_F(Menus, ContinuityPlateFlagDecidesWhetherTheConnectionMenuComesBack) {
  program.start();
  openThrough("Command2", "Form28", "Option8");
  EXPECT_EQ(program.form10().Text30.text(), "1");
  close("Form10");
  EXPECT_EQ(onScreen(), Strings{"Form28"});

  // Opened by a calculator instead, the flag stays empty and the calculator stays in front.
  click("Form28", "Option1");
  click("Form28", "Command1");
  show("Form10");
  // The "1" of the first visit is gone because closing unloaded the dialog. If it survived, the
  // close below would bring up Form28 over the calculator.
  EXPECT_EQ(program.form10().Text30.text(), "");
  close("Form10");
  EXPECT_EQ(onScreen(), Strings{"Form1"});
  EXPECT_EQ(program.form28().state(), Dialog::State::Hidden);
}

// Text14 is "0" when the main menu opened the dialog and "1" when Form75 did. It decides where the
// closing leads, and Picture2 is visible only in the second case.
TEST_F(Menus, BraceConnectionReturnsWhereItCameFrom) {
  program.start();
  click("Form4", "Command15");  // "CBF Middle Connection"
  auto& f37 = program.form37();
  EXPECT_EQ(f37.Text14.text(), "0");
  EXPECT_FALSE(f37.Picture2.visible());
  close("Form37");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  // Not loaded, rather than not shown: closing towards the main menu must not even load the other
  // menu.
  EXPECT_FALSE(program.form75().isLoaded());

  openThrough("Command18", "Form75", "Option2");  // "EBF Braces", "Connection", "Go"
  EXPECT_EQ(f37.Text14.text(), "1");
  EXPECT_TRUE(f37.Picture2.visible());
  close("Form37");
  EXPECT_EQ(onScreen(), Strings{"Form75"});

  // Closing unloads the flag and the panel back to their design.
  close("Form75");
  // The previous opening left "1" and a visible panel, so this one passes only if the closing
  // really dropped both.
  click("Form4", "Command15");
  EXPECT_EQ(f37.Text14.text(), "0");
  EXPECT_FALSE(f37.Picture2.visible());
}

TEST_F(Menus, BraceConnectionFlagThatIsNotANumberMeansTheMainMenu) {
  show("Form75");
  show("Form37");
  auto& f37 = program.form37();
  // The text begins with a digit on purpose: reading as far as the first bad character would give
  // 1 and lead to Form75. Form75 is open here as well, so its presence alone must not decide the
  // return either.
  ASSERT_TRUE(program.act([&] { f37.Text14.setText("1x"); }));
  close("Form37");
  EXPECT_TRUE(program.form4().isShown());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Menus, CategoryMenuKeepsItsChoiceWhileHiddenAndStartsAfreshWhenReopened) {
  program.start();
  openThrough("Command2", "Form28", "Option4");
  EXPECT_EQ(onScreen(), Strings{"Form39"});
  close("Form39");
  // The menu was only hidden while Form39 was open, so the choice is still there. Closing the menu
  // itself unloads it, and the next opening starts from Option1 again.
  EXPECT_TRUE(chosen("Form28", "Option4"));
  close("Form28");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  EXPECT_FALSE(program.form28().isLoaded());
  click("Form4", "Command2");
  EXPECT_TRUE(chosen("Form28", "Option1"));
  EXPECT_FALSE(chosen("Form28", "Option4"));
}

// Keeps the names of unloaded dialogs in the order of their unloading, so a test can tell one that
// was unloaded from one that was never loaded.
class UnloadJournal : public model::Observer {
 public:
  void dialogUnloaded(Dialog& d) override { unloaded.push_back(d.name()); }
  Strings unloaded;
};

TEST_F(Menus, ClosingTheMainMenuEndsTheRunWithoutAnyOtherUnload) {
  UnloadJournal journal;
  program.setObserver(&journal);
  program.start();
  openThrough("Command2", "Form28", "Option1");
  show("Form10");
  show("Form4");
  close("Form4");
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(journal.unloaded, Strings{"Form4"});
  // Nothing was handed back or shown: the calculators stay as they were.
  EXPECT_EQ(program.form1().state(), Dialog::State::Visible);
  EXPECT_EQ(program.form10().state(), Dialog::State::Visible);
  EXPECT_EQ(program.form28().state(), Dialog::State::Hidden);
  // Here a refusal is what is wanted, so the optional must hold a value. Form10 is still visible,
  // as checked above, so it is the end of the run that turns the click down.
  EXPECT_TRUE(model::user::click(program.form10().Text30).has_value()) << "no more actions";
  // The journal is local to this test while the program belongs to the fixture and is destroyed
  // later. Without this line the program would keep a pointer to a dead observer.
  program.setObserver(nullptr);
}

TEST_F(Menus, BoltDesignEnablesTheDispatchersHiddenThirdChoice) {
  program.start();
  click("Form4", "Command9");
  auto& option = program.form18().Option2;
  EXPECT_TRUE(option.enabled());
  EXPECT_FALSE(option.visible());
  // A calculator's opener disables it; the main menu's button enables it again.
  ASSERT_TRUE(program.act([&] { option.setEnabled(false); }));
  // Nothing closes Form18 in between, so it still holds the disabled option, and the second click
  // has to enable it itself instead of relying on a fresh load.
  show("Form4");
  click("Form4", "Command9");
  EXPECT_TRUE(option.enabled());
  EXPECT_FALSE(option.visible());
}

// The return rules of the calculators, apart from the menus: `others` are shown first (as
// their own code would), then `closed` is shown and closed by the user.
struct ReturnCase {
  // A dialog from `others` that is missing in `after` is off the screen but may still be loaded;
  // only `unloaded` claims more. In the row of Form16 with Form22 and Form68, Form68 must not be
  // shown, and nothing is said about its being loaded.
  const char* closed;
  Strings others;
  Strings after;     // on the screen afterwards
  Strings unloaded;  // not loaded afterwards
};

// The same calculator appears with different callers: Form5 alone returns to Form4, but to Form15
// when that is open. Some companions are not callers at all: Form1 takes Form3 and Form66 down
// with it and goes to Form28, unless Form34 is there to return to.
const ReturnCase kReturns[] = {
    {"Form5", {}, {"Form4"}, {}},
    {"Form5", {"Form15"}, {"Form15"}, {}},
    {"Form6", {}, {"Form4"}, {}},
    {"Form9", {}, {"Form4"}, {}},
    {"Form36", {}, {"Form4"}, {}},
    {"Form22", {}, {"Form4"}, {}},
    {"Form23", {}, {"Form4"}, {}},
    {"Form8", {}, {"Form4"}, {}},
    {"Form8", {"Form22"}, {"Form22"}, {}},
    {"Form35", {}, {"Form4"}, {}},
    {"Form35", {"Form15"}, {"Form15"}, {}},
    {"Form18", {}, {"Form4"}, {}},
    {"Form18", {"Form1"}, {"Form1"}, {}},
    {"Form18", {"Form44"}, {"Form44"}, {}},
    {"Form26", {}, {"Form4"}, {}},
    {"Form26", {"Form7"}, {"Form7"}, {}},
    {"Form26", {"Form41"}, {"Form41"}, {}},
    {"Form15", {}, {"Form4"}, {}},
    {"Form15", {"Form3"}, {"Form3"}, {}},
    {"Form15", {"Form36"}, {"Form36"}, {}},
    {"Form15", {"Form6"}, {"Form6"}, {}},
    {"Form16", {}, {"Form76"}, {}},
    {"Form16", {"Form22", "Form68"}, {"Form22"}, {}},
    {"Form1", {"Form3", "Form66"}, {"Form28"}, {"Form3", "Form66"}},
    {"Form1", {"Form34"}, {"Form34"}, {"Form3"}},
    {"Form64", {"Form3"}, {"Form28"}, {"Form3"}},
    {"Form64", {"Form34"}, {"Form34"}, {}},
    {"Form27", {"Form3"}, {"Form28"}, {"Form3"}},
    {"Form32", {"Form3"}, {"Form28"}, {"Form3"}},
    {"Form19", {"Form3"}, {"Form28"}, {"Form3"}},
    {"Form10", {"Form27"}, {"Form27"}, {}},
};

TEST_F(Menus, CalculatorsReturnByTheirOwnRules) {
  // start() is not called, so a main menu on the screen afterwards was put there by the closing
  // and not left over from start-up.
  for (const auto& c : kReturns) {
    std::string trace = c.closed;
    for (const auto& o : c.others) trace += " with " + o;
    SCOPED_TRACE(trace);
    model::HeadlessPlatform p;
    Program run(p, ".");
    for (const auto& o : c.others) ASSERT_TRUE(run.act([&] { run.find(o)->show(); }));
    ASSERT_TRUE(run.act([&] { run.find(c.closed)->show(); }));
    ASSERT_FALSE(model::user::close(*run.find(c.closed)));
    Strings shown;
    for (Dialog* d : run.dialogs())
      if (d->isShown()) shown.push_back(d->name());
    Strings expected = c.after;
    // `shown` comes in the program's order, so the expected names are sorted by their index in
    // dialogs(). A row that expects several windows can then list them in any order.
    std::sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
      auto& all = run.dialogs();
      auto pos = [&](const std::string& n) {
        return std::find(all.begin(), all.end(), run.find(n)) - all.begin();
      };
      return pos(a) < pos(b);
    });
    EXPECT_EQ(shown, expected);
    for (const auto& u : c.unloaded) EXPECT_FALSE(run.find(u)->isLoaded()) << u;
    EXPECT_TRUE(p.messages.empty());
  }
}

TEST_F(Menus, ClosingTestsCallersInTheirOrderAndLoadsThemHidden) {
  // Each caller test loads the caller hidden; the section check also hides its fire dialog.
  show("Form15");
  close("Form15");
  for (const char* name : {"Form3", "Form21", "Form43", "Form2", "Form27", "Form32", "Form36",
                           "Form35", "Form9", "Form6", "Form67"})
    EXPECT_EQ(dialog(name).state(), Dialog::State::Hidden) << name;

  // This list and the next share no name with the others in this test, so the hidden state of each
  // dialog is checked once, after the closing that is expected to load it.
  show("Form26");
  close("Form26");
  for (const char* name : {"Form41", "Form52", "Form51", "Form7"})
    EXPECT_EQ(dialog(name).state(), Dialog::State::Hidden) << name;

  show("Form16");
  close("Form16");
  EXPECT_EQ(dialog("Form68").state(), Dialog::State::Hidden);
}

// The menu a calculator closes back to takes the focus on its first option, which that chooses:
// the menu's own doing, not a value the calculator writes into it.
TEST_F(Menus, AMenuShownByAClosingCalculatorChoosesItsFirstOptionItself) {
  // These are the three calculators of Form77, shown here without passing through it. The menu
  // therefore first appears when they close, and since its design has no option chosen, the choice
  // must be made as it is shown.
  for (const char* name : {"Form41", "Form53", "Form51"}) {
    model::HeadlessPlatform p;
    Program run(p, ".");
    ASSERT_TRUE(run.act([&] { run.find(name)->show(); }));
    ASSERT_FALSE(model::user::close(*run.find(name)));
    EXPECT_TRUE(run.form77().isShown()) << name;
    EXPECT_EQ(run.form77().Option1.value(), 1) << name;
    EXPECT_EQ(run.strayWrites(), 0) << name;
  }
}

// The flag is empty just as when a calculator opened the dialog, but here no calculator is left in
// front. The program then shows the main menu, so the user is never left without a window.
TEST_F(Menus, AReturnRuleThatLeavesNoWindowShowsTheMainMenu) {
  // Opened by code with its flag empty, the plate dialog shows nothing when closed.
  show("Form10");
  close("Form10");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
}

TEST_F(Menus, SectionTypeMenuGoesBackThroughItsClosePicture) {
  program.start();
  click("Form4", "Command16");
  EXPECT_EQ(program.form47().caption(), "SECTIONS");
  // The picture and the window's own close both lead to the main menu but leave Form47 in
  // different states: hidden and still loaded after the picture, unloaded after the close.
  click("Form47", "Image2");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  EXPECT_EQ(program.form47().state(), Dialog::State::Hidden);
  click("Form4", "Command16");
  close("Form47");
  EXPECT_EQ(onScreen(), Strings{"Form4"});
  EXPECT_FALSE(program.form47().isLoaded());
}

TEST_F(Menus, EveryTargetCarriesItsOwnCaption) {
  // The captions are compared exactly, spelling and spacing included. The window title of Form23
  // has a single ampersand, where the main menu button has it doubled.
  const std::pair<const char*, const char*> captions[] = {
      {"Form1", "Beam Connections"},
      {"Form27", "Rigid Connection (WUF-W)"},
      {"Form32", "Rigid Connection (BFP)"},
      {"Form57", "Khorjini Connection"},
      {"Form64", "Yield Line (LRFD)"},
      {"Form19", "Extended End Plate (LRFD)"},
      {"Form10", "Cont. Plate (Up For H Shapes ,Down For Box Shapes)"},
      {"Form39", "Fillet Weld Design"},
      {"Form7", "AL-KarniI & Richards"},
      {"Form55", "Shallow Belled Pile - Meyerhof & Adams (1968) - Janbu (1976) - Das (1980)"},
      {"Form73", "Rigid Founation-ACI 336.2"},
      {"formKS", "Ks.Dyn"},
      {"Form43", "Link Beam (LRFD)"},
      {"Form37", "Connection Design"},
      {"Form16", "Ec, Mu (Tensile only) vc and Development Lenght"},
      {"Form68", "Shear Wall"},
      {"Form62", "Shell Design"},
      {"Form41", "Non Structural Force (2800 4th)"},
      {"Form53", "Wind Load"},
      {"Form51", "Tank's Force"},
      {"Form5", "Effective Length Coefficient (K)"},
      {"Form15", "Check Section"},
      {"Form6", "CBF Corner Brace Connection"},
      {"Form9", "V Brace Connection"},
      {"Form18", "Select"},
      {"Form35", "Column Splice (LRFD)"},
      {"Form36", "BasePlate (LRFD)"},
      {"Form47", "SECTIONS"},
      {"Form26", "Standard 2800 4th"},
      {"Form22", "Deck Design (LRFD)"},
      {"Form8", "Floor Vibration"},
      {"Form23", "Creep & Shrinkage - ACI 209"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(dialog(name).caption(), caption) << name;
}

}  // namespace
