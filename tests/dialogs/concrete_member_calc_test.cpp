/*
 * Checks the calculations behind the concrete member dialog against worked numbers: section
 * strength and stiffness, shear stresses, bar lengths and the confinement term. Section tests
 * start from member() and change a few fields; memberRun then picks the kind of calculation, and
 * memberResults carries it out, asking a callback for the tie spacing where one is needed. Length
 * tests skip that dispatch and feed bar() straight to the length functions. Most results are
 * rounded the way they are written before being compared exactly, while a few unrounded ones get a
 * tolerance.
 */
#include "concrete/concrete_member_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "concrete/development_length.h"
#include "model/numbers.h"

namespace {

using drenmak::ConcreteMethod;
using drenmak::MemberInput;
using drenmak::MemberInputError;
using drenmak::MemberRun;

// Expected values are typed with two decimals and compared exactly, so computed values go through
// this first. Ties go to the even digit: 40.625 becomes 40.62, not 40.63.
double r2(double x) { return model::roundHalfEven(x, 2); }

// The dialog's defaults with b 30, d 45, As 10 and db 16.
MemberInput member(ConcreteMethod method = ConcreteMethod::Aci2019) {
  const bool aci = method == ConcreteMethod::Aci2019;
  // Fields not named here, such as lengthsOnly, modulusOnly, approximateEc and confinement, keep
  // their MemberInput defaults. Units are mixed: b, d and dprime are in cm, db in mm.
  return {.method = method,
          .fy = 4000,
          .fc = 250,
          .b = 30,
          .d = 45,
          .As = 10,
          .phi = 0.9,
          .phic = 0.65,
          .phis = 0.85,
          .db = 16,
          .g = 9.81,
          .wc = 2400,
          .ecu = aci ? 0.003 : 0.0035,
          .dprime = 5,
          .lengths = true};
}

// Takes the run kind from the same input, so a test can't pair an input with the wrong
// calculation. Whatever title the prompt carries, the answer is the given spacing.
drenmak::MemberResults run(const MemberInput& in, const std::string& spacing = "15") {
  return drenmak::memberResults(in, drenmak::memberRun(in),
                                [&](const std::string&) { return spacing; });
}

TEST(ConcreteMemberCalc, WorkedSections) {
  struct Case {
    const char* what;
    MemberInput in;
    double beta1, rhomax, Mr, Mcr, rho, vc, vr, Ec, fr;
    // Compared character for character, including the space in "0 .3" and the capital that differs
    // between the methods. For As 10 the factor is (0.1 + 25 x 0.007407) x 1.0667 = 0.304, written
    // as .3.
    const char* stiffness;
  };
  MemberInput approximate = member();
  approximate.approximateEc = true;
  // The ratio 60 / 1350 = 4.44 % is far above the 1.69 % maximum. The run still completes and the
  // moment counts all the steel, so exceeding rhomax neither stops nor caps it.
  MemberInput heavy = member();
  heavy.As = 60;
  // Zero steel is a valid section: the run stays Full, the moment and ratio are 0, and the
  // stiffness message is empty. The cracking moment, which doesn't depend on the bars, is
  // unchanged.
  MemberInput bare = member();
  bare.As = 0;
  const Case cases[] = {
      {"2019", member(), 0.85, 1.69, 15.07, 3.84, 0.74, 6.29, 32.37, 260264.48, 30.7,
       "Effective Stiffness Factor=0 .3"},
      {"approximate Ec", approximate, 0.85, 1.69, 15.07, 3.84, 0.74, 6.29, 32.37, 238751.96, 30.7,
       "Effective Stiffness Factor=0 .3"},
      // k = 1.2111 x 1.0667 is held at 0.5.
      {"heavy bars", heavy, 0.85, 1.69,
       r2(0.9 * 60 * 4000 * (45 - 0.5 * 60 / 1350.0 * 45 * 4000 / 212.5) / 1e5), 3.84, 4.44, 6.29,
       32.37, 260264.48, 30.7, "Effective Stiffness Factor=0 .5"},
      {"no bars", bare, 0.85, 1.69, 0, 3.84, 0, 6.29, 32.37, 260264.48, 30.7, ""},
      // 0.25 x 0.65 x 250 = 40.625.
      {"1392", member(ConcreteMethod::Aba1392), 0.91, 2.33, 13.91, 3.84, 0.74, 6.44, 40.62,
       253540.78, 30.7, "effective stiffness factor=0 .3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drenmak::memberRun(c.in), MemberRun::Full);
    const auto r = run(c.in);
    EXPECT_EQ(r2(r.beta1), c.beta1);
    // Ratios come back as fractions and are compared as percentages: 10 / (30 x 45) = 0.0074 gives
    // 0.74.
    EXPECT_EQ(r2(100 * r.rhomax), c.rhomax);
    // For the 2019 case 0.9 x 10 x 4000 x (45 - 3.137) = 1507058, which divided by 1e5 is 15.07.
    EXPECT_EQ(r2(r.Mr / 1e5), c.Mr);
    EXPECT_EQ(r2(r.Mcr / 1e5), c.Mcr);
    EXPECT_EQ(r2(100 * r.rho), c.rho);
    EXPECT_EQ(r2(r.vc), c.vc);
    EXPECT_EQ(r2(r.vr), c.vr);
    EXPECT_EQ(r2(r.Ec), c.Ec);
    EXPECT_EQ(r2(r.fr), c.fr);
    EXPECT_EQ(drenmak::stiffnessMessage(c.in, r), c.stiffness);
  }
}

TEST(ConcreteMemberCalc, StressBlockFactor) {
  struct Case {
    ConcreteMethod method;
    double fc, beta1;
  };
  // Under 2019 the factor falls by 0.05 between 280 and 350. Carried on to 700 that slope would
  // give 0.55, so the 0.65 there shows the lower limit.
  for (const Case& c :
       {Case{ConcreteMethod::Aci2019, 280, 0.85}, Case{ConcreteMethod::Aci2019, 350, 0.8},
        Case{ConcreteMethod::Aci2019, 700, 0.65}, Case{ConcreteMethod::Aba1392, 700, 0.795}}) {
    MemberInput in = member(c.method);
    in.fc = c.fc;
    // Compared unrounded, because two decimals would lose the last digit of 0.795.
    EXPECT_NEAR(run(in).beta1, c.beta1, 1e-12) << c.fc;
  }
}

// Each mode runs its own calculation; the modulus-and-shear box keeps to it even while the
// locked-out section fields still hold b and d.
TEST(ConcreteMemberCalc, ChecksAndDispatch) {
  struct Case {
    const char* what;
    void (*edit)(MemberInput&);
    // The error and the run kind are separate answers. A case may report an error and still name a
    // calculation, so a caller has to look at both.
    MemberInputError error;
    MemberRun run;
  };
  const Case cases[] = {
      {"defaults", [](MemberInput&) {}, MemberInputError::None, MemberRun::Full},
      {"no b", [](MemberInput& in) { in.b = 0; }, MemberInputError::Inputs, MemberRun::LengthsOnly},
      {"unused phic, 2019", [](MemberInput& in) { in.phic = 0; }, MemberInputError::Inputs,
       MemberRun::Nothing},
      {"lengths box without db", [](MemberInput& in) { in.db = 0; }, MemberInputError::Inputs,
       MemberRun::Full},
      {"db not needed without the box",
       [](MemberInput& in) {
         // The same zero db is an error in the case above, where the lengths are wanted.
         in.db = 0;
         in.lengths = false;
       },
       MemberInputError::None, MemberRun::Full},
      {"lengths only",
       [](MemberInput& in) {
         in.lengthsOnly = true;
         // With the mode chosen, a missing section is no error. The "no b" case reaches the same
         // run without the flag, but with Inputs reported.
         in.b = in.d = 0;
       },
       MemberInputError::None, MemberRun::LengthsOnly},
      {"modulus only with b and d left",
       [](MemberInput& in) {
         in.modulusOnly = true;
         in.lengths = false;
       },
       MemberInputError::None, MemberRun::ModulusAndShear},
      {"modulus only without d'",
       [](MemberInput& in) {
         in.modulusOnly = true;
         in.lengths = false;
         // This mode needs d' and reports its absence with an error of its own, while the run kind
         // stays ModulusAndShear.
         in.dprime = 0;
       },
       MemberInputError::ModulusInputs, MemberRun::ModulusAndShear},
      {"negative confinement term", [](MemberInput& in) { in.confinement = -0.8; },
       MemberInputError::Inputs, MemberRun::Full},
  };
  for (const Case& c : cases) {
    MemberInput in = member();
    c.edit(in);
    EXPECT_EQ(drenmak::checkMemberInput(in), c.error) << c.what;
    EXPECT_EQ(drenmak::memberRun(in), c.run) << c.what;
  }
}

TEST(ConcreteMemberCalc, ModulusAndShearOnly) {
  for (ConcreteMethod m : {ConcreteMethod::Aci2019, ConcreteMethod::Aba1392}) {
    MemberInput in = member(m);
    // The section, steel and bar are emptied to show that none of them enters these results.
    // dprime keeps its 5, since the mode requires it.
    in.b = in.d = in.As = in.db = 0;
    in.modulusOnly = true;
    in.lengths = false;
    const auto r = run(in);
    const bool aci = m == ConcreteMethod::Aci2019;
    EXPECT_EQ(r2(r.vc), aci ? 6.29 : 6.44);
    // Under 1392 the upper shear stress is the method's own, as in its other calculations.
    EXPECT_EQ(r2(r.vr), aci ? 32.37 : 40.62);
    EXPECT_EQ(r2(r.Ec), aci ? 260264.48 : 253540.78);
    EXPECT_EQ(r2(r.fr), 30.7);
    // Results that this run doesn't calculate stay at zero.
    EXPECT_EQ(r.Mr, 0);
    EXPECT_FALSE(r.lengthsComputed);
    EXPECT_EQ(r.ldc, 0);
  }
}

// The upper shear stress in each calculation: 0.75 (0.53 + 2.2) sqrt(fc) under 2019, the
// factor on both terms (fc 250: 2.73 x 15.8114 x 0.75 = 32.374); 0.25 phic fc under 1392.
TEST(ConcreteMemberCalc, UpperShearStressInEveryCalculation) {
  struct Case {
    ConcreteMethod method;
    double fc, vr;
  };
  const Case cases[] = {{ConcreteMethod::Aci2019, 250, 32.37},
                        // 2.73 x 17.3205 x 0.75 = 35.464.
                        {ConcreteMethod::Aci2019, 300, 35.46},
                        // 40.625, half to even.
                        {ConcreteMethod::Aba1392, 250, 40.62},
                        {ConcreteMethod::Aba1392, 300, 48.75}};
  for (const Case& c : cases) {
    MemberInput full = member(c.method);
    full.fc = c.fc;
    MemberInput lengthsOnly = full;
    lengthsOnly.lengthsOnly = true;
    lengthsOnly.b = lengthsOnly.d = 0;
    MemberInput modulusOnly = lengthsOnly;
    // modulusOnly was copied from lengthsOnly, so that flag has to be cleared before its own mode
    // is set. The zero b and d are kept on purpose.
    modulusOnly.lengthsOnly = modulusOnly.lengths = false;
    modulusOnly.modulusOnly = true;
    for (const auto& [in, kind] :
         {std::pair{full, MemberRun::Full}, std::pair{lengthsOnly, MemberRun::LengthsOnly},
          std::pair{modulusOnly, MemberRun::ModulusAndShear}}) {
      SCOPED_TRACE(c.fc);
      // Makes sure the three inputs really reach three different calculations; otherwise the loop
      // could check the same one repeatedly.
      ASSERT_EQ(drenmak::memberRun(in), kind);
      EXPECT_EQ(r2(run(in).vr), c.vr);
    }
  }
}

TEST(ConcreteMemberCalc, TieSpacingPromptOnlyWhereTheMethodAsksIt) {
  struct Case {
    const char* what;
    MemberInput in;
    const char* title;  // nullptr: no prompt
  };
  MemberInput noBox = member();
  noBox.lengths = false;
  MemberInput lengthsOnly = member();
  lengthsOnly.lengthsOnly = true;
  MemberInput abaLengths = member(ConcreteMethod::Aba1392);
  abaLengths.lengthsOnly = true;
  const Case cases[] = {{"full", member(), drenmak::kTieSpacingTitleFull},
                        {"full without the box", noBox, nullptr},
                        {"lengths only", lengthsOnly, drenmak::kTieSpacingTitleLengths},
                        {"1392", member(ConcreteMethod::Aba1392), nullptr},
                        {"1392 lengths only", abaLengths, nullptr}};
  for (const Case& c : cases) {
    // Keeps each title asked for, so that comparing the whole list catches a wrong title as well
    // as a second prompt.
    std::vector<std::string> asked;
    const auto r =
        drenmak::memberResults(c.in, drenmak::memberRun(c.in), [&](const std::string& t) {
          asked.push_back(t);
          return std::string("15");
        });
    if (c.title) {
      EXPECT_EQ(asked, std::vector<std::string>{c.title}) << c.what;
    } else {
      EXPECT_TRUE(asked.empty()) << c.what;
    }
    // 1392 always finds a compression length; 2019 only when it asked.
    EXPECT_EQ(r.ldc != 0, c.title != nullptr || c.in.method == ConcreteMethod::Aba1392) << c.what;
  }
}

// ---- lengths

drenmak::BarInput bar(ConcreteMethod method, double db, double fy = 4000, double K = 0,
                      double fc = 250) {
  // A confinement of 0 means no term was given, and the tension lengths then divide by 1.54.
  return {.method = method,
          .fy = fy,
          .fc = fc,
          .db = db,
          .g = 9.81,
          .phic = 0.65,
          .phis = 0.85,
          .confinement = K};
}

TEST(DevelopmentLength, TensionLengthsWorkedExamples) {
  struct Case {
    const char* what;
    drenmak::BarInput in;
    // ldt and lob are 1.3 times ld, and lot is 1.3 times that again: 610.3, 793.4 and 1031.4 mm
    // are written 60, 80 and 105.
    double ld, ldt, lot, lob;  // as written, cm
  };
  const auto aci = ConcreteMethod::Aci2019;
  const auto aba = ConcreteMethod::Aba1392;
  const Case cases[] = {
      {"2019 db 16", bar(aci, 16), 60, 80, 105, 80},
      {"term 3 held at 2.5", bar(aci, 16, 4000, 3), 40, 50, 65, 50},
      {"2019 db 20 takes 1.0", bar(aci, 20), 95, 125, 160, 125},
      {"1392 db 20 takes 0.8", bar(aba, 20), 75, 100, 130, 100},
      {"fy 5000: x 1.15", bar(aci, 16, 5000), 90, 115, 150, 115},
      {"1392 db 16", bar(aba, 16), 60, 80, 105, 80},
      // Held at 300 mm, each length on its own: ld 261.2 mm; ld.t, lo.b 339.5 and lo.t 441.4
      // stand.
      {"2019 fy 3000 f'c 300 db 10", bar(aci, 10, 3000, 0, 300), 30, 35, 45, 35},
      {"2019 fy 4000 f'c 350 db 8", bar(aci, 8, 4000, 0, 350), 30, 35, 45, 35},
      // ld 208.9 and 1.3 ld = 271.6 mm held; lo.t 353.1 stands.
      {"2019 fy 3000 f'c 300 db 8", bar(aci, 8, 3000, 0, 300), 30, 30, 35, 30},
      {"1392 fy 3000 f'c 300 db 8", bar(aba, 8, 3000, 0, 300), 30, 30, 35, 30},
  };
  for (const Case& c : cases) {
    const auto t = drenmak::tensionLengths(c.in);
    EXPECT_EQ(drenmak::tensionLengthCm(t.ld), c.ld) << c.what;
    EXPECT_EQ(drenmak::tensionLengthCm(t.ldt), c.ldt) << c.what;
    EXPECT_EQ(drenmak::tensionLengthCm(t.lot), c.lot) << c.what;
    EXPECT_EQ(drenmak::tensionLengthCm(t.lob), c.lob) << c.what;
  }
  // The unrounded length in mm, which steps of 5 cm would blur: 0.8 x 16 x 4000 / (1.1 x 9.81) /
  // sqrt(250 / 9.81) / 1.54 = 610.3.
  EXPECT_NEAR(drenmak::tensionLengths(bar(aci, 16)).ld, 610.3, 0.05);
  // 610.3 x 5000 / 4000 x 1.15 = 877.3.
  EXPECT_NEAR(drenmak::tensionLengths(bar(aci, 16, 5000)).ld, 877.3, 0.05);
  EXPECT_EQ(drenmak::tensionLengths(bar(aci, 10, 3000, 0, 300)).ld, 300);
  // Taken from the ld before it is held, 1.3 x 261.2 = 339.5. Starting from the held 300 would
  // give 390.
  EXPECT_NEAR(drenmak::tensionLengths(bar(aci, 10, 3000, 0, 300)).ldt, 339.5, 0.05);
  // 625 mm is 12.5 steps of 5 cm: half to even.
  EXPECT_EQ(drenmak::tensionLengthCm(625), 60);
  // 13.5 steps go up to 14, whereas the 12.5 above go down to 12.
  EXPECT_EQ(drenmak::tensionLengthCm(675), 70);
}

TEST(DevelopmentLength, CompressionLength) {
  struct Case {
    const char* what;
    drenmak::BarInput in;
    // s is the tie spacing in cm, and 0 stands for no answer. It must not count as close ties,
    // although it is below 10: the length stays 31 instead of dropping to 23.
    double s, cm;
  };
  const auto aci = ConcreteMethod::Aci2019;
  const Case cases[] = {{"ties at 15 cm", bar(aci, 16), 15, 31},
                        {"no answer", bar(aci, 16), 0, 31},
                        {"ties at 10 cm", bar(aci, 16), 10, 23},
                        {"ties at 8 cm", bar(aci, 16), 8, 23},
                        {"small bar: 200 mm", bar(aci, 8), 15, 20},
                        {"1392", bar(ConcreteMethod::Aba1392, 16), 8, 33}};
  // Compression lengths are written to the whole centimetre, not in steps of 5. Ties at 10 cm or
  // closer take a factor of 0.75 under 2019: 310.2 x 0.75 = 232.6 mm, written 23.
  for (const Case& c : cases)
    EXPECT_EQ(drenmak::compressionLengthCm(drenmak::compressionLength(c.in, c.s)), c.cm) << c.what;
  EXPECT_NEAR(drenmak::compressionLength(bar(aci, 16), 15), 310.2, 0.05);
}

TEST(ConfinementTerm, WorkedExamples) {
  struct Case {
    const char* what;
    drenmak::ConfinementInput in;
    // Empty when b, n or s is zero. The term itself isn't held at 2.5, so 3.7 and 5.09 come back
    // whole; tensionLengths applies that limit.
    std::optional<double> term;
  };
  // b is in cm and the other dimensions in mm. In the first case half the spacing is (400 - 2 x 50
  // - 20) / 2 / 2 = 70, so the smaller 60 is used: (60 + 13.96) / 20 = 3.70.
  const Case cases[] = {
      // Half spacing 70, cover to centre 60, Ktr 13.96.
      {"cover governs",
       {.cover = 40, .db = 20, .b = 40, .n = 3, .dt = 10, .s = 150, .legs = 2},
       3.7},
      // Half spacing 34.17 governs over 47.5, Ktr 7.85.
      {"spacing governs",
       {.cover = 25, .db = 25, .b = 30, .n = 4, .dt = 10, .s = 200, .legs = 2},
       1.68},
      // One bar: the cover 60 alone, Ktr 40 x 25 x 3.1416 x 2 / 150 = 41.89.
      {"single bar", {.cover = 40, .db = 20, .b = 40, .n = 1, .dt = 10, .s = 150, .legs = 2}, 5.09},
      {"no width",
       {.cover = 40, .db = 20, .b = 0, .n = 3, .dt = 10, .s = 150, .legs = 2},
       std::nullopt},
      {"no bars",
       {.cover = 40, .db = 20, .b = 40, .n = 0, .dt = 10, .s = 150, .legs = 2},
       std::nullopt},
      {"no spacing",
       {.cover = 40, .db = 20, .b = 40, .n = 3, .dt = 10, .s = 0, .legs = 2},
       std::nullopt},
  };
  for (const Case& c : cases) {
    const auto t = drenmak::confinementTerm(c.in);
    // Stops on a mismatch, so that when t holds a value below, c.term does too and both can be
    // dereferenced.
    ASSERT_EQ(t.has_value(), c.term.has_value()) << c.what;
    if (t) {
      EXPECT_EQ(r2(*t), *c.term) << c.what;
    }
  }
}

}  // namespace
