/*
 * Checks the development length of hooked bars twice: as plain functions fed with HookedBarInputs,
 * then through the Form61 dialog on a headless platform. The calculation tests ask for a refusal
 * before they compute, and pass the tie count separately, because the dialog lets the user type it
 * over. The dialog tests open the form, type the same example bars, press the button and read six
 * result boxes back as text. Reading the messages also removes them, so a later check sees what
 * came since the one before. The last tests open the dialog from a check box on Form16 and follow
 * its closing back there.
 */
#include "concrete/hooked_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/concrete_member.h"
#include "concrete/hooked_bar_calc.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::select;
using test_support::type;

namespace {

using drenmak::Bundle;
using drenmak::Form61;
using drenmak::HookedBarInputs;
using Strings = std::vector<std::string>;

// fy 4000, f'c 250, db 20, s 15, four bars, two tie legs of 10 mm, side cover 65 mm.
constexpr HookedBarInputs kBars{
    .fy = 4000, .fc = 250, .db = 20, .s = 15, .ndb = 4, .ndh = 2, .cover = 65, .dh = 10};

// ---- the calculation

TEST(HookedBar, TiesWithinFifteenBarDiameters) {
  struct Case {
    // The bar diameter is in millimetres and the spacing in centimetres: 15 x 20 = 300 mm = 30 cm,
    // and 30 / 15 gives 2 spaces and 3 ties. For the 25 mm bar 37.5 / 10 leaves a part space,
    // which is dropped.
    double db, s, ties;
  };
  // 300 mm over 15 cm: 2 + 1; 150 mm over 10 cm: 1 + 1; 375 mm over 10 cm: 3 + 1; exactly 3 + 1.
  for (const Case& c : {Case{20, 15, 3}, Case{10, 10, 2}, Case{25, 10, 4}, Case{20, 10, 4}})
    EXPECT_EQ(drenmak::tiesOverHook(c.db, c.s), c.ties) << c.db << " " << c.s;
}

TEST(HookedBar, WorkedExamples) {
  struct Case {
    const char* name;
    HookedBarInputs in;
    double ties;
    // psiC reaches 1 at f'c 420, as 42 / 105 + 0.6, and is held there: the rows with 450 would
    // give 1.029 but expect 1. psiR is 1.6 when the tie area is below 0.4 Ahs or the ties stand
    // further apart than 8 db.
    double psiO, psiC, psiR;
    double Ath, ldh, dbm;
  };
  HookedBarInputs fourLegs = kBars;
  fourLegs.ndh = 4;
  HookedBarInputs threeBundle = fourLegs;
  // Cover 60 instead of 65 brings psiO to 1.25, and the three-bar bundle adds a factor of 1.2:
  // 260.736 x 1.25 x 1.2 = 391.104 mm. Its dbm is 20 sqrt(3) = 34.64.
  threeBundle.cover = 60;
  threeBundle.bundle = Bundle::Three;
  HookedBarInputs fourBundle = fourLegs;
  // Four bars take a factor of 1.33 on the 260.736 mm of the single bar, and dbm = 20 sqrt(4) =
  // 40.
  fourBundle.bundle = Bundle::Four;
  HookedBarInputs twoBundle = fourLegs;
  twoBundle.bundle = Bundle::Two;
  HookedBarInputs strong = fourLegs;
  strong.fc = 420;
  // 10 cm apart is more than 8 db = 8 cm; the length falls below 150 mm.
  const HookedBarInputs small{
      .fy = 4000, .fc = 450, .db = 10, .s = 10, .ndb = 2, .ndh = 2, .cover = 65, .dh = 10};
  // Well confined, 162 mm falls below 8 db = 200 mm.
  const HookedBarInputs soft{
      .fy = 2000, .fc = 450, .db = 25, .s = 10, .ndb = 1, .ndh = 4, .cover = 65, .dh = 10};
  // ldh = (fy/10) psiO psiC psiR db^1.5 / (23 (f'c/10)^0.5); psiC = 25/105 + 0.6 for 250.
  const Case cases[] = {
      {"two legs: 471 mm2 below 0.4 Ahs = 503 mm2", kBars, 3, 1, 0.8380952, 1.6, 471.24, 417.177,
       20},
      {"four legs", fourLegs, 3, 1, 0.8380952, 1, 942.48, 260.736, 20},
      {"five ties typed", kBars, 5, 1, 0.8380952, 1, 785.4, 260.736, 20},
      {"three-bar bundle, cover 60", threeBundle, 3, 1.25, 0.8380952, 1, 942.48, 391.104,
       34.641016},
      {"four-bar bundle", fourBundle, 3, 1, 0.8380952, 1, 942.48, 346.778, 40},
      {"two-bar bundle: no factor", twoBundle, 3, 1, 0.8380952, 1, 942.48, 260.736, 28.284271},
      {"f'c 420", strong, 3, 1, 1, 1, 942.48, 240.023, 20},
      {"spacing above 8 db, raised to 150 mm", small, 2, 1, 1, 1.6, 314.16, 150, 10},
      {"raised to 8 db", soft, 4, 1, 1, 1, 1256.64, 200, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(drenmak::refuseHookedBar(c.in), nullptr);
    const drenmak::HookedBarResults r = drenmak::hookedBar(c.in, c.ties);
    EXPECT_EQ(r.psiO, c.psiO);
    EXPECT_NEAR(r.psiC, c.psiC, 1e-7);
    EXPECT_EQ(r.psiR, c.psiR);
    // The narrow tolerance fixes the area at two decimals: 3 ties x 2 legs x 78.54 = 471.24, where
    // an unrounded pi would give 471.2389 and fail.
    EXPECT_NEAR(r.Ath, c.Ath, 1e-9);
    EXPECT_NEAR(r.ldh, c.ldh, 1e-3);
    EXPECT_NEAR(r.dbm, c.dbm, 1e-6);
    // Eight bar diameters, divided by 10 to bring millimetres to the centimetres of s.
    EXPECT_DOUBLE_EQ(r.Smax, 8 * c.in.db / 10);
  }
}

TEST(HookedBar, Refusals) {
  struct Case {
    // A pointer to member lets one loop spoil a different field in each row.
    double HookedBarInputs::*field;
    double value;
    const char* message;
  };
  for (const Case& c : {
           Case{&HookedBarInputs::fy, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::fc, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::db, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::s, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::ndb, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::ndh, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::cover, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::dh, 0, drenmak::kHookedBarInputError},
           Case{&HookedBarInputs::db, 36, drenmak::kHookedBarTooLarge},
           Case{&HookedBarInputs::db, 34, nullptr},
       }) {
    // A fresh copy of the valid bars per row, so that the refusal comes from the one changed
    // field. The last two rows bracket the diameter limit: 34 is still accepted.
    HookedBarInputs in = kBars;
    in.*c.field = c.value;
    const char* refusal = drenmak::refuseHookedBar(in);
    // A std::string must not be built from a null pointer, so null becomes "none" first. Comparing
    // strings also compares the text, not the addresses.
    EXPECT_EQ(refusal == nullptr ? std::string("none") : std::string(refusal),
              c.message == nullptr ? std::string("none") : std::string(c.message))
        << c.value;
  }
}

// ---- the dialog

class HookedBarDialog : public ::testing::Test {
 public:
  Form61& f() { return program.form61(); }
  // A failed ASSERT leaves this helper but not the test that called it.
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  // N.Ties, Ath, 0.4 Ahs, dbm, Ldh, Smax.
  Strings results() {
    return {f().Text10.text(), f().Text11.text(), f().Text12.text(),
            f().Text13.text(), f().Text8.text(),  f().Text14.text()};
  }
  // The first worked example's bars, typed in.
  void typeBars() {
    // Four boxes are enough: with the defaults of spacing 15, 2 legs, cover 65 and tie diameter 10
    // they make up kBars.
    code([&] { f().show(); });
    type(f().Text1, "4000");
    type(f().Text2, "250");
    type(f().Text3, "20");
    type(f().Text5, "4");
  }

  // Must stay above program, whose initialiser takes it; members are built in this order and
  // destroyed in reverse.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(HookedBarDialog, OpensWithItsDefaults) {
  code([&] { f().show(); });
  EXPECT_EQ(f().caption(), "Ldh");
  EXPECT_EQ(f().Combo1.listIndex(), 0);
  EXPECT_EQ(f().Combo1.text(), "تکي");
  EXPECT_EQ(f().Combo1.listCount(), 4);
  for (auto [field, text] :
       std::vector<std::pair<model::TextBox*, const char*>>{{&f().Text1, ""},
                                                            {&f().Text2, ""},
                                                            {&f().Text3, ""},
                                                            {&f().Text4, "15"},
                                                            {&f().Text5, ""},
                                                            {&f().Text6, "2"},
                                                            {&f().Text7, "65"},
                                                            {&f().Text9, "10"}})
    EXPECT_EQ(field->text(), text) << field->name();
  EXPECT_EQ(results(), Strings(6, ""));
  EXPECT_TRUE(messages().empty());
}

TEST_F(HookedBarDialog, CalShowsTheWorkedExamples) {
  struct Case {
    const char* name;
    const char* ndh;
    const char* cover;
    int bundle;
    Strings shown;
  };
  // The boxes show Ldh in whole centimetres and Ath in cm2, so 417.177 mm reads 42 and 471.24 mm2
  // reads 4.7. The bundle diameter stays in millimetres: 34.64 reads 35.
  const Case cases[] = {
      {"single bar", "2", "65", 0, {"3", "4.7", "5", "20", "42", "16"}},
      {"four legs", "4", "65", 0, {"3", "9.4", "5", "20", "26", "16"}},
      {"three-bar bundle, cover 60", "4", "60", 2, {"3", "9.4", "5", "35", "39", "16"}},
  };
  typeBars();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(f().Text6, c.ndh);
    type(f().Text7, c.cover);
    select(f().Combo1, c.bundle);
    click(f().Command1);
    EXPECT_EQ(results(), c.shown);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(HookedBarDialog, ATypedTieCountRecalculates) {
  typeBars();
  click(f().Command1);
  // Five ties give 785.4 mm2, above the 503 mm2 needed, so the factor 1.6 drops out and Ldh falls
  // from 42 to 26 without another click.
  type(f().Text10, "5");
  EXPECT_EQ(results(), (Strings{"5", "7.9", "5", "20", "26", "16"}));
  // A count with a fraction is shown whole, once, with the results of the whole count: three
  // ties leave the hook unconfined again.
  type(f().Text10, "3.4");
  EXPECT_EQ(results(), (Strings{"3", "4.7", "5", "20", "42", "16"}));
  // Four ties are the first count that confines these bars: 4 x 2 x 78.54 = 628 mm2.
  type(f().Text10, "4.5");
  EXPECT_EQ(results(), (Strings{"4", "6.3", "5", "20", "26", "16"}));
  EXPECT_TRUE(messages().empty());
}

// No results for a count that gives none: those of the count before do not stay beside it.
TEST_F(HookedBarDialog, ACountThatIsNotAboveZeroLeavesNoResults) {
  typeBars();
  for (const char* typed : {"0", "-2", "", "ties"}) {
    // The button works out its own tie count again, so 42 comes back even after an unusable count
    // was typed in the round before.
    click(f().Command1);
    ASSERT_EQ(f().Text8.text(), "42");
    type(f().Text10, typed);
    EXPECT_EQ(results(), (Strings{typed, "", "", "", "", ""})) << typed;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(HookedBarDialog, RefusedInputsLeaveNoResults) {
  typeBars();
  click(f().Command1);
  type(f().Text3, "36");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{"db > 34 . .!"});
  type(f().Text3, "20");
  type(f().Text9, "");
  click(f().Command1);
  // The typed count checks the inputs as "Cal" does.
  type(f().Text10, "5");
  EXPECT_EQ(messages(), (Strings{"error in input data..!", "error in input data..!"}));
  EXPECT_EQ(results(), (Strings{"5", "", "", "", "", ""}));
}

TEST_F(HookedBarDialog, ABundleOfMoreBarsThanGivenIsOnlyWarnedOf) {
  typeBars();
  type(f().Text5, "3");
  select(f().Combo1, 3);
  EXPECT_EQ(messages(), Strings{" تعداد ميلگرد را اصلاح نماييد"});
  select(f().Combo1, 2);
  select(f().Combo1, 0);
  EXPECT_TRUE(messages().empty());
  // The calculation goes on with the bundle chosen.
  select(f().Combo1, 3);
  // Choosing the bundle again warns again; the three-bar and single choices before it fitted the
  // three bars given.
  EXPECT_EQ(messages().size(), 1u);
  type(f().Text6, "4");
  click(f().Command1);
  // 40 is the diameter of the four-bar bundle, which shows that the warning did not replace the
  // choice.
  EXPECT_EQ(f().Text13.text(), "40");
  EXPECT_EQ(f().Text8.text(), "35");
  EXPECT_TRUE(messages().empty());
}

TEST_F(HookedBarDialog, TheMemberCalculatorsBoxOpensItFilledAndClosingClearsTheBox) {
  drenmak::Form16& member = program.form16();
  code([&] { member.show(); });
  type(member.Text13, "20");
  click(member.Check12);
  ASSERT_TRUE(f().isShown());
  EXPECT_EQ(f().Text1.text(), "4000");
  EXPECT_EQ(f().Text2.text(), "250");
  EXPECT_EQ(f().Text3.text(), "20");
  // Nothing is worked out until "Cal".
  EXPECT_EQ(results(), Strings(6, ""));
  type(f().Text5, "4");
  click(f().Command1);
  EXPECT_EQ(f().Text8.text(), "42");
  test_support::close(f());
  EXPECT_EQ(f().state(), model::Dialog::State::NotLoaded);
  EXPECT_EQ(member.Check12.value(), 0);
  EXPECT_TRUE(member.isShown());
  // Ticked again, it opens afresh with the calculator's data.
  click(member.Check12);
  EXPECT_EQ(f().Text3.text(), "20");
  EXPECT_EQ(f().Text8.text(), "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(HookedBarDialog, ClosedWhileTheMemberCalculatorIsHiddenLeavesItsBox) {
  drenmak::Form16& member = program.form16();
  code([&] { member.show(); });
  click(member.Check12);
  // With the calculator hidden, closing the dialog leaves the tick alone; in the test above, where
  // it was shown, the tick was cleared.
  code([&] { member.hide(); });
  test_support::close(f());
  EXPECT_EQ(member.Check12.value(), 1);
}

}  // namespace
