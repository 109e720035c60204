#include "loads/spectrum_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/errors.h"

namespace {

using drenmak::Hazard;
using drenmak::SoilType;
using drenmak::SpectrumSampling;

const drenmak::SoilParameters kSoilIII = drenmak::soilParameters(SoilType::III, Hazard::VeryHigh);

std::vector<double> defaults(SpectrumSampling& s) {
  s = {0.01, 4, 0.01, drenmak::spectrumCount(0.01, 4, 0.01)};
  return drenmak::sampleSpectrumPoints(s, 0.35, kSoilIII, Hazard::VeryHigh);
}

TEST(SpectrumSampling, DefaultsByHand) {
  SpectrumSampling s;
  const std::vector<double> store = defaults(s);
  ASSERT_EQ(s.count, 400);
  ASSERT_EQ(store.size(), 401u);
  EXPECT_EQ(store[0], 0);
  // Rising branch at 0.01 s: 0.35 (1.1 + 1.65 x 0.01 / 0.15).
  EXPECT_NEAR(store[1], 0.4235, 1e-12);
  // The plateau from 0.15 to 0.70 s: 0.35 x 2.75.
  for (int k : {15, 40, 70}) EXPECT_NEAR(store[k], 0.9625, 1e-12) << k;
  // 1 s: 0.35 x 2.75 x 0.7 / 1 x (1 + 0.7 x 0.3 / 3.3).
  EXPECT_NEAR(store[100], 0.716625, 1e-9);
  // The last period accumulates to just below 4, so the entry is filled.
  EXPECT_NEAR(store[400], 0.28634375, 1e-9);
  EXPECT_NEAR(drenmak::spectrumPeak(store), 0.9625, 1e-12);
}

TEST(SpectrumSampling, EveryPeriodOfTheRangeAndNoMore) {
  // 0.001 to 4.004 by 0.01: 0.001, 0.011, ... 4.001, 401 periods; tend / xstep would say 400.
  SpectrumSampling s{0.001, 4.004, 0.01, drenmak::spectrumCount(0.001, 4.004, 0.01)};
  EXPECT_EQ(s.count, 401);
  const std::vector<double> store =
      drenmak::sampleSpectrumPoints(s, 0.35, kSoilIII, Hazard::VeryHigh);
  ASSERT_EQ(store.size(), 402u);
  // 4.001 s: 0.35 x 2.75 x 0.7 / 4.001 x 1.7 (the factor stays 1.7 past 4 s).
  EXPECT_NEAR(store[401], 0.2862722, 1e-7);
  EXPECT_EQ(drenmak::spectrumCount(0.01, 0.94, 0.1), 10);
  // A range of less than a step holds its start.
  EXPECT_EQ(drenmak::spectrumCount(0.001, 0.004, 0.01), 1);
  // An end before the start stores nothing; a negative step does not loop for ever.
  EXPECT_EQ(drenmak::spectrumCount(0.01, -4, 0.01), 0);
  SpectrumSampling back{0.01, 4, -0.01, drenmak::spectrumCount(0.01, 4, -0.01)};
  EXPECT_EQ(drenmak::sampleSpectrumPoints(back, 0.35, kSoilIII, Hazard::VeryHigh).size(), 1u);
  // No period in the range: all zeros, peak 0.
  SpectrumSampling none{5, 4, 0.01, 400};
  EXPECT_EQ(
      drenmak::spectrumPeak(drenmak::sampleSpectrumPoints(none, 0.35, kSoilIII, Hazard::VeryHigh)),
      0);
  EXPECT_THROW(drenmak::spectrumCount(0.01, 4, 0), model::HandlerStop);
  EXPECT_EQ(drenmak::spectrumCount(0.01, 1000, 0.01), 100000);
  EXPECT_THROW(drenmak::spectrumCount(0.01, 1000.01, 0.01), model::HandlerStop);
}

TEST(SpectrumRulers, LabelStepTicksAndPanRange) {
  struct Case {
    double view, step;
    int ticks;
  };
  // Four labels or more across the seconds in view: 4 s at 1X, 1 s at 4X, 0.4 s at 10X.
  for (const Case& c : {Case{4.03, 1, 5}, Case{1.008, 0.2, 4}, Case{0.403, 0.1, 5}, Case{10, 2, 4},
                        Case{20, 5, 5}, Case{2, 0.5, 5}, Case{0.1, 0.02, 4}}) {
    EXPECT_DOUBLE_EQ(drenmak::periodLabelStep(c.view), c.step) << c.view;
    EXPECT_EQ(drenmak::periodTicksPerLabel(c.step), c.ticks) << c.step;
  }
  EXPECT_EQ(drenmak::panMaximum(1), 0);
  EXPECT_EQ(drenmak::panMaximum(2), 92);    // 91.65
  EXPECT_EQ(drenmak::panMaximum(10), 825);  // 824.85
}

TEST(SpectrumExport, LinesOfTheDefaultSpectrum) {
  SpectrumSampling s;
  const std::vector<std::string> lines = drenmak::spectrumExportLines(s, defaults(s));
  ASSERT_EQ(lines.size(), 401u);
  EXPECT_EQ(lines[0], "T(Sec)               B.A       ");
  EXPECT_EQ(lines[0].size(), 31u);
  EXPECT_EQ(lines[1], "0.01000000    0.42350000");
  EXPECT_EQ(lines[15], "0.15000000    0.96250000");
  EXPECT_EQ(lines[100], "1.00000000    0.71662500");
  EXPECT_EQ(lines[400], "4.00000000    0.28634375");
}

// The file holds the points drawn, from T(start) to T(end): a later start leaves the store's
// entries past T(end) out.
TEST(SpectrumExport, LinesRunFromTheStartToTheEnd) {
  struct Case {
    double tstart, tend, xstep;
    size_t dataLines;
    const char *first, *last;
  };
  // 2 s: 0.35 x 2.75 x 0.7 / 2 x (1 + 0.7 x 1.3 / 3.3) = 0.42977083; 4 s: 0.35 x 2.75 x 0.7 / 4
  // x 1.7 = 0.28634375.
  const Case cases[] = {
      {0.01, 4, 0.01, 400, "0.01000000    0.42350000", "4.00000000    0.28634375"},
      {2, 4, 0.01, 201, "2.00000000    0.42977083", "4.00000000    0.28634375"},
      // The 200th addition of 0.01 lands a hair past 2: still the point of 2 s.
      {0.01, 2, 0.01, 200, "0.01000000    0.42350000", "2.00000000    0.42977083"},
      {1, 2, 0.5, 3, "1.00000000    0.71662500", "2.00000000    0.42977083"},
      // Every period to 0.94: 0.01 ... 0.91. At 0.91 s: 0.35 x 2.75 x 0.7 / 0.91 x (1 + 0.7 x
      // 0.21 / 3.3) = 0.77336538.
      {0.01, 0.94, 0.1, 10, "0.01000000    0.42350000", "0.91000000    0.77336538"},
      // Less than a step: the start alone, 0.35 (1.1 + 1.65 x 0.001 / 0.15).
      {0.001, 0.004, 0.01, 1, "0.00100000    0.38885000", "0.00100000    0.38885000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tstart);
    const SpectrumSampling s{c.tstart, c.tend, c.xstep,
                             drenmak::spectrumCount(c.tstart, c.tend, c.xstep)};
    const std::vector<std::string> lines = drenmak::spectrumExportLines(
        s, drenmak::sampleSpectrumPoints(s, 0.35, kSoilIII, Hazard::VeryHigh));
    ASSERT_EQ(lines.size(), c.dataLines + 1);
    EXPECT_EQ(lines[1], c.first);
    EXPECT_EQ(lines.back(), c.last);
  }
}

TEST(SpectrumExport, ReadoutAndFileName) {
  EXPECT_EQ(drenmak::spectrumReadout(1, 0.716625), "T(Period): 1.00, B.A: 0.72  ");
  EXPECT_EQ(drenmak::spectrumReadout(0.125, 0), "T(Period): 0.13, B.A: 0.00  ");
  for (const auto& [typed, path] :
       std::vector<std::pair<std::string, std::string>>{{"spectrum", "spectrum.txt"},
                                                        {"data.TXT", "data.TXT"},
                                                        {"a.txt.old", "a.txt.old"},
                                                        {"/tmp/x.dat", "/tmp/x.dat.txt"}}) {
    EXPECT_EQ(drenmak::spectrumExportPath(typed), path);
  }
}

}  // namespace
