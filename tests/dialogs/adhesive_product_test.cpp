/*
 * Drives the adhesive product dialog Form50 on a headless platform with simulated typing and
 * clicks, then compares its data fields and the messages it raised. Typing a diameter only empties
 * the fields that depend on it; Command1 or a click on an option looks the data up again. Reading
 * the messages also removes them, so each check covers what was raised since the last one.
 */
#include "concrete/adhesive_product.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/messages.h"
#include "support/user_steps.h"

using test_support::click;
using test_support::type;

namespace {

using drenmak::Form50;
using Strings = std::vector<std::string>;

class AdhesiveProduct : public ::testing::Test {
 public:
  Form50& f() { return program.form50(); }
  void code(const std::function<void()>& fn) { ASSERT_TRUE(program.act(fn)); }
  void open() {
    code([&] { f().show(); });
  }
  void expectData(const char* tauCr, const char* tauUncr, const char* seismic, const char* phi) {
    EXPECT_EQ(f().Text2.text(), tauCr);
    EXPECT_EQ(f().Text3.text(), tauUncr);
    EXPECT_EQ(f().Text4.text(), seismic);
    EXPECT_EQ(f().Text5.text(), phi);
  }
  Strings messages() { return test_support::takeMessages(platform); }

  // Must stay declared before program, which is constructed with it and has to be destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(AdhesiveProduct, OpensOnTheFirstProductDryAndHammerDrilled) {
  open();
  EXPECT_EQ(f().caption(), "Hilti");
  EXPECT_TRUE(f().Option1.value());
  EXPECT_TRUE(f().Option3.value());
  EXPECT_TRUE(f().Option5.value());
  EXPECT_TRUE(f().Frame3.enabled());
  EXPECT_TRUE(f().Picture1.visible());
  EXPECT_FALSE(f().Picture2.visible());
  // No bar in the member calculator yet: none here, no bond stress, the hammer-drilled seismic
  // factor.
  EXPECT_EQ(f().Text1.text(), "");
  expectData("", "", "0.8", "0.65");
  EXPECT_EQ(messages(), Strings{});
}

TEST_F(AdhesiveProduct, DrillingAndMoistureLookUpAgain) {
  open();
  type(f().Text1, "12");
  click(f().Command1);
  expectData("75", "108", "0.8", "0.65");
  click(f().Option6);
  EXPECT_EQ(messages(), Strings{Form50::kSeismicMissingText});
  expectData("75", "108", "", "0.65");
  type(f().Text1, "18");
  click(f().Command1);
  expectData("74", "108", "", "0.65");
  // The seismic value is still missing for 18 mm, but only the click on Option6 reported that;
  // Command1 leaves the field empty without a message.
  EXPECT_EQ(messages(), Strings{});
  click(f().Option4);
  expectData("74", "108", "", "0.55");
  type(f().Text1, "25");
  click(f().Option5);
  expectData("58", "108", "0.85", "0.55");
}

TEST_F(AdhesiveProduct, SecondProductIsDryFirstAndNotDrillingDependent) {
  open();
  type(f().Text1, "20");
  // Chosen first so that the reset to Option3 by the second product can be seen.
  click(f().Option4);
  click(f().Option2);
  EXPECT_TRUE(f().Option3.value());
  EXPECT_FALSE(f().Frame3.enabled());
  EXPECT_TRUE(f().Picture2.visible());
  expectData("33", "79", "0.9", "0.55");
  click(f().Option4);
  expectData("28", "72", "0.9", "0.45");
  // Back to the first product: its own picture and drilling group.
  click(f().Option1);
  EXPECT_FALSE(f().Picture2.visible());
  EXPECT_TRUE(f().Frame3.enabled());
  // Option4 is still chosen, so 0.55 is the first product's phi for it, not the second product's
  // dry value left behind.
  expectData("75", "108", "0.8", "0.55");
}

// The data of a diameter never stay beside another one: a diameter typed empties them, and one
// beyond the tables leaves none.
TEST_F(AdhesiveProduct, BeyondTheTablesNothingIsShown) {
  open();
  type(f().Text1, "20");
  click(f().Command1);
  expectData("75", "108", "0.8", "0.65");
  type(f().Text1, "36");
  // Phi follows the product and the moisture, not the diameter, so it stays.
  expectData("", "", "", "0.65");
  click(f().Command1);
  EXPECT_EQ(messages(), Strings{Form50::kNotAvailableText});
  expectData("", "", "", "0.65");
  click(f().Option6);
  EXPECT_EQ(messages(), Strings{Form50::kNotAvailableText});
  expectData("", "", "", "0.65");
}

}  // namespace
