// Values one dialog hands another: empty arrives empty, the receiver follows its source while
// both stay open, a design handed back goes with the inputs it was made for (a starting value
// typed over is the receiver's own), the receiver's own controls undo nothing typed, and a write
// into another dialog outside a hand-over is reported.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/controls.h"
#include "model/numbers.h"
#include "model/platform.h"
#include "model/user.h"

namespace {

using namespace model;

class FormR;
class FormD;

// The source: a force, an optional note, a width, and the design handed back into Text3.
class FormS final : public Dialog {
 public:
  FormS(Application& app, FormR& r) : Dialog(app, "FormS", {.caption = "Source"}), r_(r) {
    Command1.onClick = [this] { open(); };
    Command2.onClick = [this] { stray(); };
    Command3.onClick = [this] { design(); };
    // A force worked out here from the moment, as soon as there is one.
    Text8.onChange = [this] {
      if (!Text8.text().empty()) Text9.setNumber(2 * Text8.number());
    };
  }
  FormD* designer = nullptr;
  void open();
  void stray();
  void design();
  Application::AtClose atClose = Application::AtClose::EmptyResults;
  int share = 1;  // the receiver's force is shared by this many
  TextBox Text1{*this, "Text1", {.text = "5"}};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3"};
  TextBox Text4{*this, "Text4", {.text = "1"}};   // a divisor of the force
  TextBox Text5{*this, "Text5"};                  // the section, from the picker
  TextBox Text6{*this, "Text6"};                  // nothing the design is made for
  TextBox Text7{*this, "Text7", {.text = "25"}};  // the width the receiver starts from
  TextBox Text8{*this, "Text8"};                  // a moment the designer hands back
  TextBox Text9{*this, "Text9"};                  // the force with it
  CommandButton Command1{*this, "Command1", {.caption = "Open"}};
  CommandButton Command2{*this, "Command2", {.caption = "Stray"}};
  CommandButton Command3{*this, "Command3", {.caption = "Design"}};

 private:
  FormR& r_;
};

// The receiver: designs for the force it is handed and hands the design back; its own box asks
// the source for the force shared by two.
class FormR final : public Dialog {
 public:
  FormR(Application& app, FormS& s) : Dialog(app, "FormR", {.caption = "Receiver"}), s_(s) {
    Command2.onClick = [this] {
      handedBack = application().handBack(*this, s_, {{&s_.Text3, [this] {
                                                         if (ownValue) s_.Text3.text();
                                                         return Text3.text();
                                                       }}});
    };
    calculation({.button = &Command1,
                 .results = {&Text3},
                 .states = {&Command2},
                 .failures = {kTooMuchText}});
    Command1.onClick = [this] {
      if (Text1.number() > 100) application().msgBox(kTooMuchText);
      Text3.setNumber(Text1.number() * 10 + Text4.number());
      Command2.setEnabled(true);
    };
    Check1.onClick = [this] {
      s_.share = Check1.checked() ? 2 : 1;
      s_.open();
    };
  }
  std::string inputErrorText() const override { return "error in input data...!"; }
  // Its design fails above 100 and says so, with no colour.
  static constexpr const char* kTooMuchText = "more than the design can take";
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  TextBox Text3{*this, "Text3"};
  TextBox Text4{*this, "Text4"};  // the section, from the picker
  TextBox Text5{*this, "Text5"};  // the width it starts from
  CheckBox Check1{*this, "Check1", {.caption = "Two"}};
  CommandButton Command1{*this, "Command1", {.caption = "Cal"}};
  CommandButton Command2{*this, "Command2", {.caption = "Ok", .enabled = false}};
  std::optional<bool> handedBack;
  // The design handed back is worked from what the source's field held (an amplified force).
  bool ownValue = false;

 private:
  FormS& s_;
};

void FormS::open() {
  r_.show();
  application().handOver(
      *this, r_,
      {{&r_.Text1, [this] { return str(checkedDiv(2 * Text1.number(), Text4.number()) / share); }},
       {&r_.Text2, [this] { return Text2.text(); }, {&Text2}},
       {&r_.Text5, [this] { return Text7.text(); }, {}, false, true}},
      atClose);
}

void FormS::stray() { r_.Text2.setText("typed by the source"); }

// A designer that declares no calculation: its button works the design out of the section it
// holds, hands it back into the source and hides, as a moment dialog does.
class FormD final : public Dialog {
 public:
  FormD(Application& app, FormS& s) : Dialog(app, "FormD", {.caption = "Designer"}) {
    Command1.onClick = [this, &s] {
      application().handBack(*this, s,
                             {{&s.Text3, [this] { return str(Text1.number() * 10 + 2); }},
                              {&s.Text8, [this] { return str(Text1.number() * 3); }},
                              {&s.Text9, [this] { return str(Text1.number() * 6 + 1); }}});
      hide();
    };
  }
  TextBox Text1{*this, "Text1"};  // the section, from the picker
  CommandButton Command1{*this, "Command1", {.caption = "Calculate"}};
};

void FormS::design() {
  designer->show();
  application().handOver(*this, *designer, {}, Application::AtClose::Close);
}

// A picker: hands one section back into both the source and the receiver (or the designer),
// then closes.
class FormP final : public Dialog {
 public:
  FormP(Application& app, FormS& s, FormR& r) : Dialog(app, "FormP", {.caption = "Picker"}) {
    into = {{&s, &s.Text5}, {&r, &r.Text4}};
    Command1.onClick = [this] {
      for (auto [to, target] : into) {
        application().tie(*to, *this, Application::AtClose::Close);
        application().handBack(*this, *to, {{target, [this] { return Text1.text(); }}});
      }
      unload();
    };
  }
  std::vector<std::pair<Dialog*, TextBox*>> into;
  TextBox Text1{*this, "Text1", {.text = "2"}};
  CommandButton Command1{*this, "Command1", {.caption = "Ok"}};
};

struct Strays : Observer {
  std::vector<std::string> heard;
  void strayWrite(Control& c, Dialog& writer) override {
    heard.push_back(writer.name() + ">" + c.dialog().name() + "." + c.displayName());
  }
};

struct App final : Application {
  explicit App(Platform& platform) : Application(platform) { s.designer = &d; }
  FormR r{*this, s};
  FormS s{*this, r};
  FormP p{*this, s, r};
  FormD d{*this, s};
};

class HandOver : public ::testing::Test {
 protected:
  HandOver() { app.setObserver(&strays); }
  ~HandOver() override { app.setObserver(nullptr); }
  void open() {
    app.act([&] { s.show(); });
    ASSERT_FALSE(user::click(s.Command1));
  }
  // Designs in the receiver and hands the design back.
  void designAndHandBack() {
    ASSERT_FALSE(user::click(r.Command1));
    ASSERT_FALSE(user::click(r.Command2));
  }
  HeadlessPlatform platform;
  App app{platform};
  FormS& s = app.s;
  FormR& r = app.r;
  Strays strays;
};

// What the receiver shows of a source, as the user leaves the source before opening it.
TEST(HandOverCases, TheValueArrivesAsWorkedOutOrEmpty) {
  struct Case {
    const char* force;
    const char* divisor;
    const char* note;
    const char* shownForce;
    const char* shownNote;
  };
  for (const Case& c : std::vector<Case>{
           {"5", "1", "", "10", ""},  // the optional note may stay empty
           {"5", "2", "M20", "5", "M20"},
           {"", "1", "", "", ""},  // empty, never "0"
           {"  ", "1", "", "", ""},
           {"5", "", "", "", ""},   // a source it is worked from is empty
           {"5", "0", "", "", ""},  // no finite value
           // A field that holds no number is as empty: a design text, a word.
           {"Text1", "1", "", "", ""},
           {"five", "1", "", "", ""},
           {"5", "Text4", "", "", ""},
           {"5 t", "1", "", "10", ""},  // a number typed with its unit is still a number
       }) {
    SCOPED_TRACE(std::string(c.force) + " / " + c.divisor);
    HeadlessPlatform platform;
    App app{platform};
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::type(app.s.Text1, c.force));
    ASSERT_FALSE(user::type(app.s.Text4, c.divisor));
    ASSERT_FALSE(user::type(app.s.Text2, c.note));
    ASSERT_FALSE(user::click(app.s.Command1));
    EXPECT_EQ(app.r.Text1.text(), c.shownForce);
    EXPECT_EQ(app.r.Text2.text(), c.shownNote);
    // An emptied value is refused by the receiver's calculation as any empty input.
    ASSERT_FALSE(user::click(app.r.Command1));
    const bool refused = std::string(c.shownForce).empty();
    EXPECT_EQ(app.r.Text3.text(), refused ? "" : str(val(c.shownForce) * 10));
    EXPECT_EQ(platform.messages.size(), refused ? 1u : 0u);
  }
}

TEST_F(HandOver, TheReceiverFollowsItsSourceAndATypedValueStays) {
  open();
  ASSERT_EQ(r.Text1.text(), "10");
  ASSERT_FALSE(user::click(r.Command1));
  ASSERT_EQ(r.Text3.text(), "100");
  ASSERT_FALSE(user::type(s.Text1, "6"));
  EXPECT_EQ(r.Text1.text(), "12");
  EXPECT_EQ(r.Text3.text(), "");  // its own rule empties the results
  ASSERT_FALSE(user::type(s.Text1, ""));
  EXPECT_EQ(r.Text1.text(), "");
  ASSERT_FALSE(user::type(s.Text1, "7"));
  EXPECT_EQ(r.Text1.text(), "14");
  ASSERT_FALSE(user::type(r.Text1, "3"));
  ASSERT_FALSE(user::type(s.Text1, "8"));
  EXPECT_EQ(r.Text1.text(), "3");
  EXPECT_TRUE(strays.heard.empty());
}

TEST_F(HandOver, ADesignHandedBackGoesWithTheInputsItWasMadeFor) {
  open();
  designAndHandBack();
  ASSERT_EQ(r.handedBack, true);
  ASSERT_EQ(s.Text3.text(), "100");
  for (TextBox* input : {&s.Text1, &s.Text4, &s.Text2}) {
    SCOPED_TRACE(input->displayName());
    ASSERT_FALSE(user::type(*input, "4"));
    EXPECT_EQ(s.Text3.text(), "");
    designAndHandBack();
    EXPECT_EQ(s.Text3.text(), str(val(r.Text1.text()) * 10));
  }
  EXPECT_TRUE(strays.heard.empty());
}

// A failure message shown by the last calculation fails its design as a red verdict would: the
// receiver hands nothing back for a force of 2 x 60 = 120; a new force empties the results and the
// failure with them, and the design for 2 x 6 = 12 (12 x 10 = 120) goes back.
TEST_F(HandOver, AFailureMessageOfTheLastCalculationHandsNothingBack) {
  open();
  ASSERT_FALSE(user::type(s.Text1, "60"));
  ASSERT_EQ(r.Text1.text(), "120");
  designAndHandBack();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FormR::kTooMuchText);
  EXPECT_EQ(r.Text3.text(), "1200");
  EXPECT_TRUE(r.failing({}));
  EXPECT_EQ(r.handedBack, false);
  EXPECT_EQ(s.Text3.text(), "");
  ASSERT_FALSE(user::type(s.Text1, "6"));
  EXPECT_FALSE(r.failing({}));
  designAndHandBack();
  EXPECT_EQ(r.handedBack, true);
  EXPECT_EQ(s.Text3.text(), "120");
  EXPECT_EQ(platform.messages.size(), 1u);
}

// Nothing is handed back for a value the design was not made for.
TEST_F(HandOver, NothingIsHandedBackForAnotherValue) {
  // Typed over in the receiver.
  open();
  ASSERT_FALSE(user::type(r.Text1, "3"));
  designAndHandBack();
  EXPECT_EQ(r.handedBack, false);
  EXPECT_EQ(s.Text3.text(), "");
  // The receiver left open after its source closed, then a new opening of the source.
  ASSERT_FALSE(user::type(r.Text1, "10"));
  ASSERT_FALSE(user::click(r.Command1));
  app.act([&] { s.unload(); });
  app.act([&] { s.show(); });
  ASSERT_FALSE(user::click(r.Command1));
  ASSERT_FALSE(user::click(r.Command2));
  EXPECT_EQ(r.handedBack, false);
  EXPECT_EQ(s.Text3.text(), "");
}

TEST(HandOverCases, WhenTheSourceClosesTheReceiverClosesEmptiesOrKeeps) {
  using At = Application::AtClose;
  struct Case {
    At at;
    bool loaded;
    const char* result;
  };
  for (const Case& c : {Case{At::Close, false, ""}, Case{At::EmptyResults, true, ""},
                        Case{At::Keep, true, "100"}}) {
    HeadlessPlatform platform;
    App app{platform};
    app.s.atClose = c.at;
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::click(app.s.Command1));
    ASSERT_FALSE(user::click(app.r.Command1));
    app.act([&] { app.s.unload(); });
    EXPECT_EQ(app.r.isLoaded(), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(app.r.Text3.text(), c.result);
    }
  }
}

TEST_F(HandOver, AWriteIntoAnotherDialogOutsideAHandOverIsReported) {
  open();
  ASSERT_TRUE(strays.heard.empty());
  const int before = app.strayWrites();
  ASSERT_FALSE(user::click(s.Command2));
  EXPECT_EQ(app.strayWrites(), before + 1);
  EXPECT_EQ(strays.heard, std::vector<std::string>{"FormS>FormR.Text2"});
  // A user's own typing, and what the runtime writes, are no stray writes.
  ASSERT_FALSE(user::type(r.Text2, "x"));
  ASSERT_FALSE(user::type(s.Text1, "9"));
  EXPECT_EQ(strays.heard.size(), 1u);
}

// A design handed back follows whatever of the asking dialog it was made for: the values it
// was worked from, and a section a third dialog handed both of them in one opening.
TEST(HandBackCases, ADesignFollowsTheSectionPickedForBoth) {
  struct Case {
    const char* name;
    std::function<void(App&)> beforeDesign, change;
    const char* handed;  // after "Ok"
    const char* shown;   // after the change
  };
  const auto pick = [](App& app, const char* section) {
    app.act([&] { app.p.show(); });
    ASSERT_FALSE(user::type(app.p.Text1, section));
    ASSERT_FALSE(user::click(app.p.Command1));
  };
  const std::vector<Case> cases = {
      {"the section typed over", [](App&) {},
       [](App& app) { ASSERT_FALSE(user::type(app.s.Text5, "3")); }, "102", ""},
      {"another section picked", [](App&) {}, [&](App& app) { pick(app, "3"); }, "102", ""},
      {"a field the design was not made for", [](App&) {},
       [](App& app) { ASSERT_FALSE(user::type(app.s.Text6, "3")); }, "102", "102"},
      // Designed for a section of its own, not the one the source was given: nothing goes back,
      // as for a value the source handed typed over.
      {"the receiver's section typed over",
       [](App& app) { ASSERT_FALSE(user::type(app.r.Text4, "2.0")); }, [](App&) {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform platform;
    App app{platform};
    app.act([&] { app.s.show(); });
    pick(app, "2");
    ASSERT_EQ(app.s.Text5.text(), "2");
    ASSERT_FALSE(user::click(app.s.Command1));
    c.beforeDesign(app);
    ASSERT_FALSE(user::click(app.r.Command1));
    ASSERT_FALSE(user::click(app.r.Command2));
    EXPECT_EQ(app.s.Text3.text(), c.handed);  // 10 x 10 + 2
    c.change(app);
    EXPECT_EQ(app.s.Text3.text(), c.shown);
  }
}

// A design handed back by a dialog that declares no calculation follows the section a picker
// handed both the asker and that dialog, for as long as the asker is open: also after the
// designer was closed or opened again since.
TEST(HandBackCases, ADesignerWithoutCalculationsFollowsTheSectionPickedForBoth) {
  struct Case {
    const char* name;
    std::function<void(App&)> after, change;
    const char* shown;
  };
  const auto pick = [](App& app, const char* section) {
    app.act([&] { app.p.show(); });
    ASSERT_FALSE(user::type(app.p.Text1, section));
    ASSERT_FALSE(user::click(app.p.Command1));
  };
  const auto reopen = [](App& app) { ASSERT_FALSE(user::click(app.s.Command3)); };
  const auto close = [](App& app) {
    ASSERT_FALSE(user::click(app.s.Command3));
    ASSERT_FALSE(user::close(app.d));
  };
  const auto typed = [](App& app) { ASSERT_FALSE(user::type(app.s.Text5, "3")); };
  const std::vector<Case> cases = {
      {"another section picked", [](App&) {}, [&](App& app) { pick(app, "3"); }, ""},
      {"the section typed over", [](App&) {}, typed, ""},
      {"opened again, another section picked", reopen, [&](App& app) { pick(app, "3"); }, ""},
      {"closed, the section typed over", close, typed, ""},
      {"closed, opened again, another section picked",
       [&](App& app) {
         close(app);
         reopen(app);
       },
       [&](App& app) { pick(app, "3"); }, ""},
      {"a field the design was not made for", close,
       [](App& app) { ASSERT_FALSE(user::type(app.s.Text6, "3")); }, "22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform platform;
    App app{platform};
    app.p.into = {{&app.s, &app.s.Text5}, {&app.d, &app.d.Text1}};
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::click(app.s.Command3));
    pick(app, "2");
    ASSERT_FALSE(user::click(app.d.Command1));
    ASSERT_EQ(app.s.Text3.text(), "22");  // 2 x 10 + 2
    c.after(app);
    c.change(app);
    EXPECT_EQ(app.s.Text3.text(), c.shown);
  }
}

// Withdrawn, a design gives each field back what it held before the hand-back, not what a
// handler of the receiver wrote there on a value handed earlier in it.
TEST(HandBackCases, AWithdrawnDesignGivesBackWhatWasThereBeforeTheHandBack) {
  HeadlessPlatform platform;
  App app{platform};
  app.p.into = {{&app.s, &app.s.Text5}, {&app.d, &app.d.Text1}};
  app.act([&] { app.s.show(); });
  ASSERT_FALSE(user::type(app.s.Text9, "7"));
  ASSERT_FALSE(user::click(app.s.Command3));
  app.act([&] { app.p.show(); });
  ASSERT_FALSE(user::click(app.p.Command1));
  ASSERT_FALSE(user::click(app.d.Command1));
  // The moment 2 x 3 wrote the force 12, which the design's own 2 x 6 + 1 replaced.
  ASSERT_EQ(app.s.Text8.text(), "6");
  ASSERT_EQ(app.s.Text9.text(), "13");
  ASSERT_FALSE(user::type(app.s.Text5, "3"));
  EXPECT_EQ(app.s.Text8.text(), "");
  EXPECT_EQ(app.s.Text9.text(), "7");
}

// A design withdrawn gives the field back what the user had there, unless it was worked from
// that very value; what the user typed over it since stays.
TEST(HandBackCases, AWithdrawnDesignGivesTheFieldBack) {
  struct Case {
    const char* name;
    const char* before;
    bool ownValue;
    bool twice;
    const char* typedOver;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{
           {"the user's value", "7", false, false, nullptr, "7"},
           {"an empty field", "", false, false, nullptr, ""},
           {"designed twice", "7", false, true, nullptr, "7"},
           {"typed over since", "7", false, false, "55", "55"},
           {"worked from its own value", "7", true, false, nullptr, ""},
       }) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform platform;
    App app{platform};
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::type(app.s.Text3, c.before));
    ASSERT_FALSE(user::click(app.s.Command1));
    app.r.ownValue = c.ownValue;
    ASSERT_FALSE(user::click(app.r.Command1));
    ASSERT_FALSE(user::click(app.r.Command2));
    ASSERT_EQ(app.s.Text3.text(), "100");
    if (c.twice) {
      ASSERT_FALSE(user::type(app.r.Text4, "1"));
      ASSERT_FALSE(user::click(app.r.Command1));
      ASSERT_FALSE(user::click(app.r.Command2));
      ASSERT_EQ(app.s.Text3.text(), "101");
    }
    if (c.typedOver) {
      ASSERT_FALSE(user::type(app.s.Text3, c.typedOver));
    }
    ASSERT_FALSE(user::type(app.s.Text1, "4"));
    EXPECT_EQ(app.s.Text3.text(), c.shown);
    EXPECT_EQ(app.r.Text1.text(), "8");
  }
}

// Typed over in the receiver, a value the design is made for stops the hand-back; a starting
// value does not, and the design then no longer follows the source field it came from.
TEST(HandOverCases, TypingOverStopsTheHandBackUnlessTheValueOnlyStartsTheDesign) {
  struct Case {
    TextBox FormR::*typed;
    const char* text;
    bool handedBack;
    bool followsTheWidth;  // a new width at the source empties the design handed back
  };
  for (const Case& c :
       {Case{nullptr, "", true, true}, Case{&FormR::Text1, "3", false, false},
        Case{&FormR::Text2, "M24", false, false}, Case{&FormR::Text5, "20", true, false}}) {
    HeadlessPlatform platform;
    App app{platform};
    SCOPED_TRACE(c.typed ? (app.r.*c.typed).name() : "nothing typed");
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::click(app.s.Command1));
    ASSERT_EQ(app.r.Text5.text(), "25");
    if (c.typed) {
      ASSERT_FALSE(user::type(app.r.*c.typed, c.text));
    }
    ASSERT_FALSE(user::click(app.r.Command1));
    ASSERT_FALSE(user::click(app.r.Command2));
    EXPECT_EQ(app.r.handedBack, c.handedBack);
    EXPECT_EQ(app.s.Text3.text(), c.handedBack ? "100" : "");
    if (!c.handedBack) continue;
    ASSERT_FALSE(user::type(app.s.Text7, "30"));
    EXPECT_EQ(app.r.Text5.text(), c.typed ? c.text : "30");
    EXPECT_EQ(app.s.Text3.text(), c.followsTheWidth ? "" : "100");
  }
}

// The receiver's own box runs the hand-over again for a force shared by two: what the user typed
// over there stays, the rest is written afresh. A new request of the source starts afresh.
TEST(HandOverCases, TheReceiversOwnControlUndoesNothingTyped) {
  struct Case {
    bool typed;
    bool byTheSource;
    const char* force;
    const char* width;
  };
  for (const Case& c :
       {Case{false, false, "5", "25"}, Case{true, false, "3", "20"}, Case{true, true, "5", "25"}}) {
    SCOPED_TRACE(std::string(c.typed ? "typed, " : "") +
                 (c.byTheSource ? "the source again" : "the receiver's box"));
    HeadlessPlatform platform;
    App app{platform};
    app.act([&] { app.s.show(); });
    ASSERT_FALSE(user::click(app.s.Command1));
    ASSERT_EQ(app.r.Text1.text(), "10");
    if (c.typed) {
      ASSERT_FALSE(user::type(app.r.Text1, "3"));
      ASSERT_FALSE(user::type(app.r.Text5, "20"));
    }
    ASSERT_FALSE(user::click(app.r.Check1));
    if (c.byTheSource) {
      ASSERT_FALSE(user::click(app.s.Command1));
    }
    EXPECT_EQ(app.r.Text1.text(), c.force);
    EXPECT_EQ(app.r.Text5.text(), c.width);
    // Still typed over: the source's changes leave it alone too.
    ASSERT_FALSE(user::type(app.s.Text1, "6"));
    EXPECT_EQ(app.r.Text1.text(), c.typed && !c.byTheSource ? "3" : "6");
  }
}

}  // namespace
