// The bolt checks reached through the bolt-check chooser serve the calculator that asked (and the
// wizard whose web bolt dialog asked), whatever else stands on the screen; they hand back only a
// passing design, never one a failure message condemned nor a layout they found short; and they
// close only what they opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/bearing_bolts.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "bracing/brace_connection.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/shear_estimate_chooser.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::close;
using test_support::select;
using test_support::takeMessages;
using test_support::type;

namespace {

using Strings = std::vector<std::string>;

// One run of the program, fresh for each case.
struct Road {
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return takeMessages(platform); }

  // H 40, Mu 24: Tu = 24 / 0.4 = 60 ton, and the shear Vu 15 for the web step.
  void bfp() {
    code([&] { bfpWizard.show(); });
    type(bfpWizard.Text1, "15");
    type(bfpWizard.Text2, "40");
    type(bfpWizard.Text6, "24");
    ASSERT_EQ(bfpWizard.Text8.text(), "60");
  }
  // The same beam in the WUF-W wizard: "Cal Tu" gives Tu 60.
  void wufw() {
    code([&] { wufwWizard.show(); });
    type(wufwWizard.Text2, "40");
    type(wufwWizard.Text6, "24");
    click(wufwWizard.Command3);
    ASSERT_EQ(wufwWizard.Text8.text(), "60");
  }
  // A wizard's flange "Bolt Design", then the chooser's option and "OK".
  void flangeCheck(model::Dialog& wizard, bool slipCritical) {
    click(*wizard.find("Command5"));
    click(slipCritical ? chooser.Option1 : chooser.Option3);
    click(chooser.Command1);
  }
  // The BFP's shear tab: three 20 mm bolts 7.5 cm apart, 3.5 cm from the column, 6 cm edge, for
  // Vu 15: the most stressed bolt takes 7.81 ton, 3 x 7.81 = 23.43 ton in all.
  drenmak::Form49& shearTab() {
    click(bfpWizard.Command4);
    drenmak::Form49& tab = program.form49();
    select(tab.Combo1, 4);
    type(tab.Text4, "3");
    type(tab.Text1, "7.5");
    type(tab.Text13, "3.5");
    type(tab.Text2, "6");
    click(tab.Command1);
    EXPECT_EQ(tab.Text12.text(), "7.81");
    return tab;
  }
  // The WUF-W's web bolt group, n1 x n2 bolts of the given diameter (index in its list), for the
  // shear typed into the wizard and no web moment.
  drenmak::Form44& webGroup(const char* Vu, int diameter, const char* n1, const char* n2) {
    code([&] {
      wufwWizard.show();
      wufwWizard.Text28.setText("0");
      wufwWizard.Command4.setEnabled(true);
    });
    type(wufwWizard.Text1, Vu);
    click(wufwWizard.Command4);
    drenmak::Form44& group = program.form44();
    select(group.Combo1, diameter);
    type(group.Text5, n1);
    type(group.Text6, n2);
    click(group.Command1);
    return group;
  }

  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
  drenmak::Form32& bfpWizard = program.form32();
  drenmak::Form27& wufwWizard = program.form27();
  drenmak::Form18& chooser = program.form18();
  drenmak::Form24& bearing = program.form24();
  drenmak::Form17& slip = program.form17();
};

// The BFP's flange check takes Tu 60 on the one shear plane of the BFP alone, whatever calculator
// stands beside, and even when that one's own bearing check (Pt 33.3 on two planes) is still
// open: an M20 bolt with Fub 10000, 0.55 and 0.9 takes 3.1416 x 4950 = 15.55 ton, 60 / 15.55
// = 3.86, so four go back, not the two of two planes.
TEST(BoltCheckCallers, TheFlangeCheckIsFilledByTheBfpAloneWhateverStandsBeside) {
  struct Case {
    const char* name;
    const char* beside;
    bool itsCheckOpen;
  };
  for (const Case& c :
       {Case{"alone", nullptr, false}, Case{"brace connection beside", "Form37", false},
        Case{"WUF-W wizard beside", "Form27", false},
        Case{"the brace connection's check left open", "Form37", true}}) {
    SCOPED_TRACE(c.name);
    Road r;
    drenmak::Program& run = r.program;
    if (c.beside) {
      model::Dialog& other = *run.find(c.beside);
      ASSERT_TRUE(run.act([&] {
        other.show();
        model::setValueOf(*other.find("Text31"), "33.3");
      }));
      if (c.itsCheckOpen) {
        ASSERT_TRUE(run.act([&] { run.form37().Command3.setEnabled(true); }));
        click(run.form37().Command3);
        click(run.form18().Command1);
        ASSERT_EQ(run.form24().Text6.text(), "33.3");
        ASSERT_EQ(run.form24().Text19.text(), "2");
      }
    }
    drenmak::Form32& w = run.form32();
    ASSERT_TRUE(run.act([&] { w.show(); }));
    type(w.Text2, "40");
    type(w.Text6, "24");
    click(w.Command5);
    click(run.form18().Option3);
    click(run.form18().Command1);
    drenmak::Form24& check = run.form24();
    ASSERT_TRUE(check.isShown());
    EXPECT_EQ(check.Text6.text(), "60");
    EXPECT_EQ(check.Text19.text(), "1");
    EXPECT_TRUE(check.Text19.enabled());
    select(check.Combo1, 6);
    click(check.Command1);
    EXPECT_EQ(check.Text17.text(), "62.2");
    EXPECT_EQ(check.Text8.text(), "4");
    // The other calculator's force no longer reaches the check.
    if (c.beside) {
      ASSERT_TRUE(run.act([&] { model::setValueOf(*run.find(c.beside)->find("Text31"), "40"); }));
      EXPECT_EQ(check.Text6.text(), "60");
    }
    close(check);
    EXPECT_EQ(w.Text13.text(), "4");
    EXPECT_EQ(w.Text12.text(), "20");
    r.messages();
  }
}

// The flange "Bolt Design" pressed while the web step's shear tab is open is the flange check:
// Tu 60 on one plane, its bolts to the flange row; the web row keeps what the tab hands. Bearing:
// eight M20 typed (8 x 15.55 = 124.4 ton). Slip-critical: an A490 M20 resists 0.3 x 1.13 x 17.9 =
// 6.07 ton, 60 / 6.07 = 9.88 needs 10.
TEST(BoltCheckCallers, TheFlangeBoltDesignBesideTheOpenShearTabIsTheFlangeCheck) {
  for (const bool slipCritical : {false, true}) {
    SCOPED_TRACE(slipCritical ? "slip-critical" : "bearing");
    Road r;
    r.bfp();
    drenmak::Form49& tab = r.shearTab();
    r.messages();
    r.flangeCheck(r.bfpWizard, slipCritical);
    if (slipCritical) {
      ASSERT_TRUE(r.slip.isShown());
      EXPECT_EQ(r.slip.Text6.text(), "60");
      EXPECT_EQ(r.slip.Text5.text(), "1");
      select(r.slip.Combo1, 1);
      click(r.slip.Command1);
      EXPECT_EQ(r.slip.Text7.text(), "6.07");
      EXPECT_EQ(r.slip.Text8.text(), "10");
      close(r.slip);
    } else {
      ASSERT_TRUE(r.bearing.isShown());
      EXPECT_EQ(r.bearing.Text6.text(), "60");
      EXPECT_EQ(r.bearing.Text19.text(), "1");
      select(r.bearing.Combo1, 6);
      type(r.bearing.Text8, "8");
      EXPECT_EQ(r.bearing.Text17.text(), "124.41");
      close(r.bearing);
    }
    const Strings flange{r.bfpWizard.Text13.text(), r.bfpWizard.Text12.text()};
    EXPECT_EQ(flange, (Strings{slipCritical ? "10" : "8", "20"}));
    EXPECT_EQ(r.bfpWizard.Text10.text(), "");
    close(tab);
    const Strings web{r.bfpWizard.Text10.text(), r.bfpWizard.Text9.text(),
                      r.bfpWizard.Text11.text()};
    EXPECT_EQ(web, (Strings{"3", "20", ""}));
    EXPECT_TRUE(r.messages().empty());
  }
}

// A bolt check closes only what it opened: the moment dialog the BFP's "Cal Vu & Mu" opened keeps
// its Ln 600 when a flange check closes, while the one the check's own shear estimate opened
// closes with it.
TEST(BoltCheckCallers, ClosingABoltCheckClosesOnlyWhatItOpened) {
  struct Case {
    const char* name;
    bool slipCritical;
    bool estimate;  // the moment dialog opened by the check's own estimate
  };
  for (const Case& c : {Case{"bearing, the wizard's moment dialog", false, false},
                        Case{"slip-critical, the wizard's moment dialog", true, false},
                        Case{"bearing, its own estimate", false, true},
                        Case{"slip-critical, its own estimate", true, true}}) {
    SCOPED_TRACE(c.name);
    Road r;
    drenmak::Form3& moment = r.program.form3();
    model::Dialog& check = c.slipCritical ? static_cast<model::Dialog&>(r.slip) : r.bearing;
    if (c.estimate) {
      r.code([&] { check.show(); });
      click(*check.find("Command2"));
      click(r.program.form20().Option2);
      click(r.program.form20().Command1);
    } else {
      r.code([&] { r.bfpWizard.show(); });
      click(r.bfpWizard.Command1);
      r.flangeCheck(r.bfpWizard, c.slipCritical);
    }
    ASSERT_TRUE(moment.isShown());
    ASSERT_TRUE(check.isShown());
    type(moment.Text10, "600");
    close(check);
    EXPECT_EQ(moment.isLoaded(), !c.estimate);
    if (!c.estimate) {
      EXPECT_EQ(moment.Text10.text(), "600");
    }
    r.messages();
  }
}

// A check whose last calculation said its bolts are too few hands nothing back (the row stays
// empty, "Cover Plate" disabled), as a red Q.Rn would; a typed count that suffices goes back.
// WUF-W (two planes): an M16 takes 2.0106 x 4950 = 9.95 ton a plane, two take 19.9 against 30,
// four 39.8. BFP (one plane): two M20 take 31.1 against 60, four 62.2.
TEST(BoltCheckCallers, ACountTheCheckFindsTooFewHandsNothingBack) {
  struct Case {
    const char* name;
    bool bfpRoad;
    int diameter;
    const char* count;
    const char* Rv;
    Strings row;  // count, diameter
  };
  const Case cases[] = {
      {"WUF-W, two M16", false, 5, "2", "39.81", {"", ""}},
      {"WUF-W, four M16", false, 5, "4", "79.62", {"4", "16"}},
      {"BFP, two M20", true, 6, "2", "31.1", {"", ""}},
      {"BFP, four M20", true, 6, "4", "62.2", {"4", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road r;
    if (c.bfpRoad)
      r.bfp();
    else
      r.wufw();
    model::Dialog& wizard = c.bfpRoad ? static_cast<model::Dialog&>(r.bfpWizard) : r.wufwWizard;
    r.flangeCheck(wizard, false);
    ASSERT_TRUE(r.bearing.isShown());
    select(r.bearing.Combo1, c.diameter);
    type(r.bearing.Text8, c.count);
    EXPECT_EQ(r.bearing.Text17.text(), c.Rv);
    const bool tooFew = c.row[0].empty();
    EXPECT_EQ(r.messages(), tooFew ? Strings{drenmak::Form24::kTooFewText} : Strings{});
    close(r.bearing);
    r.messages();
    const Strings row = c.bfpRoad ? Strings{r.bfpWizard.Text13.text(), r.bfpWizard.Text12.text()}
                                  : Strings{r.wufwWizard.Text13.text(), r.wufwWizard.Text12.text()};
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(wizard.find("Command7")->enabled(), !tooFew);
  }
}

// The web-step slip-critical check that finds the web dialog's bolts too few says so and hands
// back no grade or diameter, and the layout it found short hands back nothing either, whichever
// closes first. The BFP's tab: 3 x 6.07 = 18.2 ton < 23.43, four needed. The WUF-W's group of
// 2 x 3 M20 for Vu 60 on two planes: 6 x 12.14 = 72.8 ton < 113.52, ten needed.
TEST(BoltCheckCallers, AWebSlipCheckThatFindsTheLayoutShortHandsNothing) {
  for (const bool bfpRoad : {true, false})
    for (const bool checkFirst : {true, false}) {
      SCOPED_TRACE(std::string(bfpRoad ? "BFP shear tab" : "WUF-W web group") +
                   (checkFirst ? ", check closed first" : ", layout closed first"));
      Road r;
      model::Dialog* layout = nullptr;
      if (bfpRoad) {
        r.bfp();
        layout = &r.shearTab();
      } else {
        layout = &r.webGroup("60", 4, "2", "3");
        EXPECT_EQ(r.program.form44().Text12.text(), "9.46");
      }
      r.messages();
      click(*layout->find("Command2"));
      click(r.chooser.Option1);
      click(r.chooser.Command1);
      ASSERT_TRUE(r.slip.isShown());
      EXPECT_EQ(r.slip.Text6.text(), bfpRoad ? "23.43" : "113.52");
      click(r.slip.Command1);
      EXPECT_EQ(r.slip.Text7.text(), bfpRoad ? "6.07" : "12.14");
      EXPECT_EQ(r.slip.Text8.text(), bfpRoad ? "4" : "10");
      EXPECT_EQ(r.messages(), Strings{drenmak::Form17::kTooFewText});
      if (checkFirst) {
        close(r.slip);
        close(*layout);
      } else {
        close(*layout);
        close(r.slip);
      }
      const Strings web = bfpRoad ? Strings{r.bfpWizard.Text10.text(), r.bfpWizard.Text9.text(),
                                            r.bfpWizard.Text11.text()}
                                  : Strings{r.wufwWizard.Text10.text(), r.wufwWizard.Text9.text(),
                                            r.wufwWizard.Text11.text()};
      EXPECT_EQ(web, (Strings{"", "", ""}));
      r.messages();
    }
}

// A layout its own check found short never goes over the check's count: the WUF-W's web group of
// 2 x 3 M8 for Vu 20 (tuv 3.15) hands the bearing check 3 x 3.15 x 2 x 2 = 37.8 ton on two
// planes, 18.9 a plane; an M8 takes 0.5027 x 4950 = 2.49 ton, 18.9 / 2.49 = 7.6, eight needed:
// the web row ends with eight M8 whichever closes first. A layout the check finds sufficient stands
// as laid out: 2 x 3 M20 for Vu 60 (tuv 9.46) hand 113.52 ton, 56.76 a plane, 56.76 / 15.55 = 3.65
// needs four of the six.
TEST(BoltCheckCallers, AShortLayoutNeverGoesOverItsChecksCount) {
  struct Case {
    const char* Vu;
    int diameter;
    const char* tuv;
    const char* shear;
    const char* N;
    Strings web;  // count, diameter
  };
  for (const Case& c : {Case{"20", 1, "3.15", "37.8", "8", {"8", "8"}},
                        Case{"60", 4, "9.46", "113.52", "4", {"6", "20"}}})
    for (const bool checkFirst : {true, false}) {
      SCOPED_TRACE(std::string("Vu ") + c.Vu +
                   (checkFirst ? ", check closed first" : ", group closed first"));
      Road r;
      drenmak::Form44& group = r.webGroup(c.Vu, c.diameter, "2", "3");
      EXPECT_EQ(group.Text12.text(), c.tuv);
      click(group.Command2);
      click(r.chooser.Option3);
      click(r.chooser.Command1);
      ASSERT_TRUE(r.bearing.isShown());
      EXPECT_EQ(r.bearing.Text6.text(), c.shear);
      EXPECT_EQ(r.bearing.Text19.text(), "2");
      click(r.bearing.Command1);
      EXPECT_EQ(r.bearing.Text8.text(), c.N);
      if (checkFirst) {
        close(r.bearing);
        close(group);
      } else {
        close(group);
        close(r.bearing);
      }
      const Strings web{r.wufwWizard.Text10.text(), r.wufwWizard.Text9.text()};
      EXPECT_EQ(web, c.web);
      r.messages();
    }
}

// A count typed into the slip-critical check's N is checked as the bearing check's is: for the
// BFP's Tu 60, eight A490 M20 (8 x 6.07 = 48.5 ton) are too few and nothing goes back; twelve
// carry it and go back as typed.
TEST(BoltCheckCallers, ACountTypedIntoTheSlipCriticalNIsChecked) {
  struct Case {
    const char* count;
    Strings said;
    Strings row;  // count, diameter, grade
  };
  for (const Case& c : {Case{"8", {drenmak::Form17::kTooFewText}, {"", "", ""}},
                        Case{"12", {}, {"12", "20", "A490 (10.9)"}}}) {
    SCOPED_TRACE(c.count);
    Road r;
    r.bfp();
    r.flangeCheck(r.bfpWizard, true);
    ASSERT_TRUE(r.slip.isShown());
    select(r.slip.Combo1, 1);
    click(r.slip.Command1);
    ASSERT_EQ(r.slip.Text8.text(), "10");
    r.messages();
    type(r.slip.Text8, c.count);
    EXPECT_EQ(r.messages(), c.said);
    EXPECT_EQ(r.slip.Text7.text(), "6.07");
    close(r.slip);
    const Strings row{r.bfpWizard.Text13.text(), r.bfpWizard.Text12.text(),
                      r.bfpWizard.Text14.text()};
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(r.bfpWizard.Command7.enabled(), c.said.empty());
    r.messages();
  }
}

}  // namespace
