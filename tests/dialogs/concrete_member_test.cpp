#include "concrete/concrete_member.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/concrete_menu.h"
#include "app/program.h"
#include "concrete/confinement_term.h"
#include "floors/composite_beam.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form16;
using drenmak::Form63;
using Strings = std::vector<std::string>;

// Records the titles of the input boxes as well as their prompts.
class TitledPlatform : public model::HeadlessPlatform {
 public:
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    inputTitles.push_back(title);
    return HeadlessPlatform::inputBox(prompt, title, defaultText);
  }
  Strings inputTitles;
};

class ConcreteMemberDialog : public ::testing::Test {
 public:
  Form16& f() { return program.form16(); }
  Form63& f63() { return program.form63(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  Strings messages() { return test_support::takeMessages(platform); }
  void open() {
    code([&] { f().show(); });
  }
  void section() {
    open();
    type(f().Text3, "30");
    type(f().Text4, "45");
    type(f().Text5, "10");
    type(f().Text13, "16");
  }
  std::string texts(std::initializer_list<model::TextBox*> fields) {
    std::string s;
    for (model::TextBox* t : fields) s += t->text() + "|";
    return s;
  }

  TitledPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(ConcreteMemberDialog, OpensOnThe2019Method) {
  open();
  EXPECT_EQ(f().caption(), "Ec, Mu (Tensile only) vc and Development Lenght");
  EXPECT_TRUE(f().Option1.value());
  EXPECT_FALSE(f().Option2.value());
  EXPECT_TRUE(f().Text8.enabled());
  EXPECT_FALSE(f().Text9.enabled());
  EXPECT_FALSE(f().Text10.enabled());
  EXPECT_FALSE(f().Label16.enabled());
  EXPECT_FALSE(f().Label17[0].enabled());
  EXPECT_EQ(f().Text29.text(), "0.003");
  EXPECT_TRUE(f().Check1.checked());
  EXPECT_TRUE(f().Text13.enabled());
  EXPECT_FALSE(f().Check10.enabled());
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_EQ(f().uncrackedBondStress, 45);
  click(f().Picture1[1]);
  EXPECT_TRUE(f().Picture2.visible());
  click(f().Picture1[1]);
  EXPECT_FALSE(f().Picture2.visible());
}

TEST_F(ConcreteMemberDialog, FullRunUnder2019) {
  section();
  click(f().Picture1[1]);
  platform.inputAnswers.push_back("15");
  click(f().Command1);
  EXPECT_EQ(platform.inputPrompts, Strings{"s ?  (cm)"});
  EXPECT_EQ(platform.inputTitles, Strings{"(مهار فشاري)فاصله دورگيرها عمود بر طول مهار؟"});
  EXPECT_EQ(messages(), Strings{"Effective Stiffness Factor=0 .3"});
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_EQ(texts({&f().Text11, &f().Text7, &f().Text12, &f().Text6, &f().Text42, &f().Text43,
                   &f().Text19, &f().Text20, &f().Text22}),
            "0.85|0.74|1.69|15.07|30.7|3.84|6.29|32.37|260264.48|");
  EXPECT_EQ(texts({&f().Text15, &f().Text14, &f().Text16, &f().Text17, &f().Text59}),
            "60|80|105|80|31|");
  EXPECT_EQ(f().Text7.backColor(), model::kGrey);
  EXPECT_TRUE(f().Check10.enabled());
  // The approximate modulus reruns at once, prompt included.
  platform.inputAnswers.push_back("8");
  click(f().Check10);
  EXPECT_EQ(f().Text22.text(), "238751.96");
  EXPECT_EQ(f().Text59.text(), "23");
  EXPECT_EQ(platform.inputPrompts.size(), 2u);
  EXPECT_EQ(messages(), Strings{"Effective Stiffness Factor=0 .3"});
  // Too much steel: red ratio, the factor held at 0.5.
  type(f().Text5, "60");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{"Effective Stiffness Factor=0 .5"});
  EXPECT_EQ(f().Text7.text(), "4.44");
  EXPECT_EQ(f().Text7.backColor(), model::kRed);
}

TEST_F(ConcreteMemberDialog, ChoosingThe1392Method) {
  section();
  // With the approximate box cleared nothing runs.
  click(f().Option2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f().Text29.text(), "0.0035");
  EXPECT_TRUE(f().Text9.enabled());
  EXPECT_FALSE(f().Text8.enabled());
  EXPECT_FALSE(f().Check12.enabled());
  click(f().Option1);
  EXPECT_EQ(f().Text29.text(), "0.003");
  platform.inputAnswers.push_back("15");
  click(f().Command1);
  click(f().Check10);  // reruns under 2019 (second prompt, unanswered)
  messages();
  // With it ticked, the 1392 method reruns the calculation on its own, with no prompt.
  const std::size_t prompts = platform.inputPrompts.size();
  click(f().Option2);
  EXPECT_EQ(platform.inputPrompts.size(), prompts);
  EXPECT_EQ(messages(), Strings{"effective stiffness factor=0 .3"});
  EXPECT_FALSE(f().Check10.checked());
  EXPECT_FALSE(f().Check10.enabled());
  EXPECT_EQ(texts({&f().Text11, &f().Text12, &f().Text6, &f().Text19, &f().Text20, &f().Text22,
                   &f().Text15, &f().Text14, &f().Text16, &f().Text17, &f().Text59}),
            "0.91|2.33|13.91|6.44|40.62|253540.78|60|80|105|80|33|");
}

// The mode boxes lock their inputs out and keep each other exclusive.
TEST_F(ConcreteMemberDialog, ModeBoxes) {
  open();
  click(f().Check2);
  for (model::TextBox* t : {&f().Text3, &f().Text4, &f().Text5}) {
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(t->backColor(), model::kBlack);
  }
  EXPECT_TRUE(f().Check1.checked());
  EXPECT_FALSE(f().Check1.enabled());
  EXPECT_FALSE(f().Check3.enabled());
  EXPECT_TRUE(f().Text59.enabled());
  click(f().Check2);
  EXPECT_TRUE(f().Text3.enabled());
  EXPECT_EQ(f().Text3.backColor(), model::kWhite);
  click(f().Check3);
  EXPECT_FALSE(f().Check1.checked());
  for (model::TextBox* t : {&f().Text3, &f().Text4, &f().Text5, &f().Text13})
    EXPECT_EQ(t->backColor(), model::kBlack);
  for (model::Control* c :
       {static_cast<model::Control*>(&f().Check1), static_cast<model::Control*>(&f().Check2),
        static_cast<model::Control*>(&f().Text59), static_cast<model::Control*>(&f().Text6),
        static_cast<model::Control*>(&f().Text43), static_cast<model::Control*>(&f().Check13)})
    EXPECT_FALSE(c->enabled()) << c->name();
  click(f().Check3);
  EXPECT_FALSE(f().Check1.checked());
  EXPECT_TRUE(f().Text13.enabled());
  EXPECT_EQ(f().Text13.backColor(), model::kWhite);
  EXPECT_TRUE(f().Check1.enabled());
}

// The modulus-and-shear box runs that calculation alone, even with the section still filled.
TEST_F(ConcreteMemberDialog, ModulusAndShearOnly) {
  section();
  click(f().Check3);
  click(f().Command1);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(platform.inputPrompts.empty());
  EXPECT_EQ(texts({&f().Text19, &f().Text20, &f().Text22, &f().Text42, &f().Text11, &f().Text12}),
            "6.29|32.37|260264.48|30.7|0.85|1.69|");
  EXPECT_EQ(texts({&f().Text6, &f().Text43, &f().Text7, &f().Text15, &f().Text59}), "|||||");
  // Without d' the mode stops and leaves no result.
  type(f().Text44, "");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form16::kInputErrorText});
  EXPECT_EQ(f().Text22.text(), "");
  EXPECT_EQ(f().Text19.text(), "");
  EXPECT_EQ(f().Text20.text(), "");
}

TEST_F(ConcreteMemberDialog, InputErrorAndTheLengthsBox) {
  section();
  platform.inputAnswers.push_back("15");
  click(f().Command1);
  messages();
  // No width: no result stays.
  type(f().Text3, "");
  click(f().Check1);
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form16::kInputErrorText});
  EXPECT_EQ(texts({&f().Text6, &f().Text43, &f().Text7, &f().Text11, &f().Text12, &f().Text22,
                   &f().Text14, &f().Text59}),
            "||||||||");
  EXPECT_EQ(f().Text19.text(), "");
  EXPECT_EQ(f().Text20.text(), "");
  EXPECT_EQ(f().Text7.backColor(), model::kGrey);
  // Without the lengths box no length is kept, and no prompt is asked.
  type(f().Text3, "30");
  const std::size_t prompts = platform.inputPrompts.size();
  click(f().Command1);
  EXPECT_EQ(platform.inputPrompts.size(), prompts);
  EXPECT_EQ(texts({&f().Text14, &f().Text15, &f().Text16, &f().Text17, &f().Text59}), "|||||");
  EXPECT_EQ(f().Text6.text(), "15.07");
  // Under 1392 too, though it finds a compression length.
  click(f().Option2);
  click(f().Command1);
  EXPECT_EQ(f().Text59.text(), "");
}

TEST_F(ConcreteMemberDialog, LengthsOnly) {
  open();
  type(f().Text13, "16");
  click(f().Check2);
  platform.inputAnswers.push_back("");  // cancelled: no ties
  click(f().Command1);
  EXPECT_EQ(platform.inputTitles, Strings{"فاصله دورگيرها در ارتفاع قلاب؟ (مهار فشاري)"});
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(texts({&f().Text15, &f().Text14, &f().Text16, &f().Text17, &f().Text59}),
            "60|80|105|80|31|");
  EXPECT_EQ(texts({&f().Text6, &f().Text43, &f().Text7}), "|||");
  EXPECT_EQ(texts({&f().Text11, &f().Text12, &f().Text19, &f().Text20, &f().Text22, &f().Text42}),
            "0.85|1.69|6.29|32.37|260264.48|30.7|");
}

// No tension development or lap length below 30 cm, under either method; each length is held on
// its own. fy 3000, f'c 300, db 10 under 2019: ld = 0.8 x 10 x (3000 / 10.791) / sqrt(30.581) /
// 1.54 = 261.2 mm, held at 300; ld.t = lo.b = 339.5 and lo.t = 441.4 mm stand. fy 4000, f'c
// 350, db 8: 257.9 mm, 335.3 and 435.9. With db 8 and fy 3000, f'c 300: ld 208.9 mm, and 1.3 ld
// = 271.6 is held too, lo.t = 353.1 stands. Under 1392 (phi c 0.65, phi s 0.85) fy 3000, f'c
// 300: ld = 0.8 x db x (0.86 x 0.85 x 305.81) / sqrt(19.878) / 1.54 = 26.05 db.
TEST_F(ConcreteMemberDialog, TensionLengthsAreNeverBelow30cm) {
  struct Case {
    bool aba;
    const char *fy, *fc, *db;
    const char* shown;  // ld.b, ld.t, lo.t, lo.b
  };
  open();
  click(f().Check2);
  for (const Case& c : {Case{false, "3000", "300", "10", "30|35|45|35|"},
                        Case{false, "4000", "350", "8", "30|35|45|35|"},
                        Case{false, "3000", "300", "8", "30|30|35|30|"},
                        Case{true, "3000", "300", "10", "30|35|45|35|"},
                        Case{true, "3000", "300", "8", "30|30|35|30|"}}) {
    SCOPED_TRACE(std::string(c.aba ? "1392 " : "2019 ") + c.fy + " " + c.fc + " " + c.db);
    click(c.aba ? f().Option2 : f().Option1);
    type(f().Text1, c.fy);
    type(f().Text2, c.fc);
    type(f().Text13, c.db);
    if (!c.aba) platform.inputAnswers.push_back("");  // the tie spacing 2019 asks for
    click(f().Command1);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(texts({&f().Text15, &f().Text14, &f().Text16, &f().Text17}), c.shown);
  }
}

TEST_F(ConcreteMemberDialog, BarDiameterAndStrengthFeedTheAnchorFrame) {
  open();
  struct Case {
    const char* db;
    const char* hef;
  };
  for (const Case& c : {Case{"16", "32"}, Case{"12.5", "25"}, Case{"12.25", "24"}}) {
    type(f().Text13, c.db);
    EXPECT_EQ(f().Text45.text(), c.hef) << c.db;
  }
  code([&] {
    f().Text28.setText("20");
    f().Text28.setBackColor(model::kRed);
  });
  type(f().Text13, "20");
  EXPECT_EQ(f().Text28.text(), "");
  EXPECT_EQ(f().Text28.backColor(), model::kGrey);
  type(f().Text2, "300");
  type(f().Text2, "250");
  EXPECT_EQ(f().Text48.text(), "1.04");
  // No g: the factor stays.
  type(f().Text18, "");
  type(f().Text2, "300");
  EXPECT_EQ(f().Text48.text(), "1.04");
  EXPECT_TRUE(messages().empty());
}

TEST_F(ConcreteMemberDialog, ClosingReturnsToTheMenuUnlessTheCompositeBeamIsOpen) {
  code([&] { program.form76().show(); });
  click(program.form76().Option1);
  click(program.form76().Command1);
  EXPECT_TRUE(f().isShown());
  EXPECT_FALSE(program.form76().isShown());
  test_support::close(f());
  EXPECT_TRUE(program.form76().isShown());
  EXPECT_FALSE(f().isLoaded());
  code([&] {
    program.form76().hide();
    program.form22().show();
    f().show();
  });
  test_support::close(f());
  EXPECT_FALSE(program.form76().isShown());
  EXPECT_TRUE(program.form22().isShown());
}

// ---- the confinement term

TEST_F(ConcreteMemberDialog, ConfinementTermRoundTrip) {
  section();
  type(f().Text3, "40");
  type(f().Text13, "20");
  click(f().Check13);
  EXPECT_TRUE(f63().isShown());
  EXPECT_EQ(f63().caption(), "Cb,Ktr");
  EXPECT_EQ(f63().Text3.text(), "40");
  EXPECT_EQ(f63().Text2.text(), "20");
  EXPECT_FALSE(f63().Command2.enabled());
  click(f63().Command1);
  EXPECT_EQ(messages(), Strings{"(Cb+Ktr) / db = 3.7 > 2.5 use 2.5"});
  EXPECT_EQ(f63().Text7.text(), "3.7");
  click(f63().Command2);
  EXPECT_FALSE(f63().isLoaded());
  EXPECT_EQ(f().Text62.text(), "3.7");
  // db 20 with the term held at 2.5: 953.6 x 1.54 / 2.5 = 587.4 mm.
  platform.inputAnswers.push_back("15");
  click(f().Command1);
  EXPECT_EQ(f().Text15.text(), "60");
  messages();
  // Clearing the lengths box drops the exact term.
  click(f().Check1);
  EXPECT_FALSE(f().Check13.checked());
  EXPECT_EQ(f().Text62.text(), "");
}

// The term of db 16 in b 30 (cover 25, four bars, ties 10 at 200 with two legs): half spacing
// (300 - 70 - 16) / 3 / 2 = 35.67 under the cover to the bar centre 43; Ktr = 7.85;
// (35.67 + 7.85) / 16 = 2.72.
TEST_F(ConcreteMemberDialog, ANewBarOrWidthEmptiesTheHandedBackTerm) {
  struct Case {
    const char* name;
    model::TextBox* field;
    const char* typed;
    const char* term;
    bool exact;  // "دقيق" still ticked
  };
  const Case cases[] = {
      {"db 25, whose own term is 1.68", &f().Text13, "25", "", false},
      {"another width", &f().Text3, "35", "", false},
      // Not read by the term.
      {"fy", &f().Text1, "3000", "2.72", true},
      {"As", &f().Text5, "12", "2.72", true},
  };
  const auto termFor16 = [&] {
    type(f63().Text1, "25");
    type(f63().Text4, "4");
    type(f63().Text6, "200");
    click(f63().Command1);
    EXPECT_EQ(messages(), Strings{"(Cb+Ktr) / db = 2.72 > 2.5 use 2.5"});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    section();
    click(f().Check13);
    termFor16();
    click(f63().Command2);
    ASSERT_EQ(f().Text62.text(), "2.72");
    type(*c.field, c.typed);
    EXPECT_EQ(f().Text62.text(), c.term);
    EXPECT_EQ(f().Check13.checked(), c.exact);
    test_support::close(f());
    messages();
  }
  // A term still in the open dialog goes too: the dialog takes the new bar, so that closing it
  // hands nothing back.
  section();
  click(f().Check13);
  termFor16();
  type(f().Text13, "25");
  EXPECT_EQ(f63().Text2.text(), "25");
  EXPECT_EQ(f63().Text7.text(), "");
  EXPECT_FALSE(f63().Command2.enabled());
  test_support::close(f63());
  EXPECT_EQ(f().Text62.text(), "");
}

// With the term dropped the box is cleared, so the default term the lengths then take is the
// one shown: db 25, ld = 25 x 4000 / (1.1 x 9.81) / (250 / 9.81)^0.5 = 1835.7 mm over 1.54 is
// 1192 mm, written 120; over the bar's own term 1.68, ticked again, 1092.7 mm, written 110.
TEST_F(ConcreteMemberDialog, ADroppedTermClearsTheExactBox) {
  // Cover 25, four bars, ties 10 at 200 with two legs.
  const auto useTerm = [&] {
    type(f63().Text1, "25");
    type(f63().Text4, "4");
    type(f63().Text6, "200");
    click(f63().Command1);
    click(f63().Command2);
  };
  const auto ld = [&] {
    platform.inputAnswers.push_back("15");
    click(f().Command1);
    return f().Text15.text();
  };
  section();
  click(f().Check13);
  useTerm();
  ASSERT_EQ(f().Text62.text(), "2.72");
  type(f().Text13, "25");
  EXPECT_FALSE(f().Check13.checked());
  EXPECT_EQ(ld(), "120");
  click(f().Check13);
  ASSERT_TRUE(f63().isShown());
  EXPECT_EQ(f63().Text2.text(), "25");
  useTerm();
  EXPECT_EQ(f().Text62.text(), "1.68");
  EXPECT_TRUE(f().Check13.checked());
  EXPECT_EQ(ld(), "110");
}

TEST_F(ConcreteMemberDialog, ConfinementTermMessagesAndClosing) {
  open();
  type(f().Text13, "25");
  click(f().Check13);
  ASSERT_TRUE(f63().isShown());
  struct Case {
    const char* b;
    const char* n;
    const char* message;
  };
  type(f63().Text1, "25");
  type(f63().Text6, "200");
  // A refused term leaves none, and "Use" waits for the next one; without a width in the
  // calculator there is none to take.
  for (const Case& c :
       {Case{"", "4", Form63::kInputErrorText}, Case{"30", "0", Form63::kInputErrorText},
        Case{"30", "4", "(Cb+Ktr) / db = 1.68"}}) {
    type(f().Text3, c.b);
    EXPECT_EQ(f63().Text3.text(), c.b);
    type(f63().Text4, c.n);
    click(f63().Command1);
    EXPECT_EQ(messages(), Strings{c.message}) << c.b << " " << c.n;
    EXPECT_EQ(f63().Command2.enabled(), c.message != Form63::kInputErrorText) << c.b << " " << c.n;
  }
  EXPECT_EQ(f63().Text7.text(), "1.68");
  test_support::close(f63());
  EXPECT_EQ(f().Text62.text(), "1.68");
  // Closed before "Cal": nothing to hand back, and the term given before stays.
  code([&] { f63().show(); });
  test_support::close(f63());
  EXPECT_EQ(f().Text62.text(), "1.68");
}

}  // namespace
