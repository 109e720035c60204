// A dialog several callers share serves one caller at a time: shown by another caller's handler
// it opens afresh for that one (its load sees the new caller), the first caller's hand-overs go
// and it gets nothing more; a chooser that closes once it has chosen passes its caller on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/controls.h"
#include "model/platform.h"
#include "model/user.h"

namespace {

using namespace model;

// The shared dialog: its load notes the caller it loads for; closing it goes back to the caller
// and hands it a note.
class FormD final : public Dialog {
 public:
  explicit FormD(Application& app) : Dialog(app, "FormD", {.caption = "Shared"}) {
    sharedByCallers();
    onLoad = [this] {
      const Dialog* by = application().callerOf(*this);
      loadedFor = by ? by->name() : "none";
    };
  }
  TextBox Text1{*this, "Text1"};  // a number handed by the caller
  TextBox Text2{*this, "Text2"};  // the user's own
  std::string loadedFor;
};

// A caller: "Command1" opens the shared dialog with its Text1, "Command2" its chooser.
class FormC final : public Dialog {
 public:
  FormC(Application& app, const char* name, FormD& d, std::function<void()> choose)
      : Dialog(app, name, {.caption = name}) {
    Command1.onClick = [this, &d] {
      d.show();
      application().handOver(*this, d, {{&d.Text1, [this] { return Text1.text(); }}},
                             Application::AtClose::Close);
    };
    Command2.onClick = std::move(choose);
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text3{*this, "Text3"};  // what the shared dialog hands back on closing
  CommandButton Command1{*this, "Command1", {.caption = "Open"}};
  CommandButton Command2{*this, "Command2", {.caption = "Choose"}};
};

// A chooser: it opens the shared dialog for the caller that asked, and closes.
class FormK final : public Dialog {
 public:
  FormK(Application& app, FormD& d) : Dialog(app, "FormK", {.caption = "Chooser"}) {
    onlyChooses();
    Command1.onClick = [this, &d] {
      d.show();
      unload();
    };
  }
  CommandButton Command1{*this, "Command1", {.caption = "Ok"}};
};

struct App final : Application {
  explicit App(Platform& p) : Application(p) {
    // Closing goes back to the caller and hands it a note, as a section check does.
    d.onUnload = [this] {
      if (Dialog* by = callerOf(d)) {
        by->show();
        for (FormC* c : {&a, &b})
          if (by == c) handBack(d, *c, {{&c->Text3, [] { return std::string("closed"); }}});
      }
    };
  }
  FormD d{*this};
  FormK k{*this, d};
  FormC a{*this, "FormA", d, [this] { choose(); }};
  FormC b{*this, "FormB", d, [this] { choose(); }};
  // Shown by the caller's button; the user chooses.
  void choose() {
    k.show();
    ASSERT_FALSE(user::click(k.Command1));
  }
};

TEST(SharedCaller, ServesOneCallerAtATimeWithItsOwnSetUp) {
  struct Case {
    const char* name;
    std::function<void(App&)> first, second;
    bool afresh;
    const char* loadedFor;
    const char* handed;  // Text1 after the second request
  };
  const auto open = [](FormC& c) { return [&c](App&) { ASSERT_FALSE(user::click(c.Command1)); }; };
  const auto chosen = [](FormC& c) {
    return [&c](App&) { ASSERT_FALSE(user::click(c.Command2)); };
  };
  const auto cases = [&](App& app) {
    return std::vector<Case>{
        {"the same caller again", open(app.a), open(app.a), false, "FormA", "1"},
        {"another caller", open(app.a), open(app.b), true, "FormB", "2"},
        {"the same caller's chooser again", chosen(app.a), chosen(app.a), false, "FormA", ""},
        {"another caller's chooser", chosen(app.a), chosen(app.b), true, "FormB", ""},
        {"loaded for none", [](App& x) { x.act([&] { x.d.touch(); }); }, open(app.a), true, "FormA",
         "1"},
        {"filled out of sight by the caller",
         [](App& x) {
           x.act([&] {
             x.handOver(x.a, x.d, {{&x.d.Text2, [] { return std::string("kept"); }}},
                        Application::AtClose::Close);
           });
         },
         open(app.a), false, "FormA", "1"},
    };
  };
  HeadlessPlatform platform;
  const std::size_t count = [&] {
    App probe{platform};
    return cases(probe).size();
  }();
  for (std::size_t i = 0; i < count; ++i) {
    App app{platform};
    const Case c = cases(app)[i];
    SCOPED_TRACE(c.name);
    app.act([&] {
      app.a.show();
      app.a.Text1.setText("1");
      app.b.show();
      app.b.Text1.setText("2");
    });
    c.first(app);
    ASSERT_TRUE(app.d.isLoaded());
    const long loads = app.d.loads();
    if (app.d.isShown() && app.d.Text2.text().empty()) {
      ASSERT_FALSE(user::type(app.d.Text2, "typed"));
    }
    const std::string typed = app.d.Text2.text();
    c.second(app);
    EXPECT_EQ(app.d.loads() != loads, c.afresh);
    EXPECT_EQ(app.d.loadedFor, c.loadedFor);
    EXPECT_EQ(app.d.Text1.text(), c.handed);
    EXPECT_EQ(app.d.Text2.text(), c.afresh ? "" : typed);
    // Taken over, it did not close for the first caller: nothing went back there.
    EXPECT_EQ(app.a.Text3.text(), "");
  }
}

// The first caller gets nothing more from a dialog another caller took over: its changes are not
// written there, and what the dialog hands back goes to the new caller only.
TEST(SharedCaller, TheFirstCallerGetsNothingMore) {
  HeadlessPlatform platform;
  App app{platform};
  app.act([&] {
    app.a.show();
    app.b.show();
  });
  ASSERT_FALSE(user::click(app.a.Command1));
  ASSERT_FALSE(user::click(app.b.Command1));
  ASSERT_FALSE(user::type(app.a.Text1, "changed in A"));
  EXPECT_EQ(app.d.Text1.text(), "");
  ASSERT_FALSE(user::close(app.d));
  EXPECT_EQ(app.a.Text3.text(), "");
  EXPECT_EQ(app.b.Text3.text(), "closed");
}

}  // namespace
