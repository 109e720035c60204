#pragma once
// The sampled design spectrum behind the plot and the export of the seismic coefficient
// calculator: B.A at equal period steps, the rulers' spacing and the texts it shows and writes.

#include <string>
#include <vector>

#include "loads/seismic_spectrum.h"

namespace drenmak {

// How a spectrum was sampled: the first period, the step and the number of stored points. The
// plot runs from 0 to tend.
struct SpectrumSampling {
  double tstart = 0, tend = 0, xstep = 0;
  int count = 0;  // N: entries 1 to N, entry 0 stays 0
};

constexpr int kMaxSpectrumPoints = 100000;

// N, the number of periods from tstart to tend by xstep, both ends counted: 0.01 to 0.94 by 0.1
// is 10. Throws HandlerStop for a step of 0 or a count above kMaxSpectrumPoints and NonFinite for
// a range that has no quotient; an end before the start is 0.
int spectrumCount(double tstart, double tend, double xstep);

// The periods sampled, those of entries 1, 2, ...: from tstart by repeated addition of xstep while
// the period does not pass tend (beyond the drift of the additions), and at most N of them.
std::vector<double> spectrumPeriods(const SpectrumSampling& s);

// Entries 0 to N; entry k holds B.A at the k-th sampled period, and the entries past the last
// sampled period stay 0.
std::vector<double> sampleSpectrumPoints(const SpectrumSampling& s, double A,
                                         const SoilParameters& soil, Hazard hazard);

// The largest absolute entry; a store of zeros gives 0.
double spectrumPeak(const std::vector<double>& store);

// The seconds between two labels of the period ruler: the largest of 0.01, 0.02, 0.05, 0.1,
// 0.2, 0.5, 1, 2, 5, 10 ... that leaves four labels or more across the seconds in view.
double periodLabelStep(double viewSeconds);

// Ticks between two labels: five (a step of 1 or 5 in its decade) or four (a step of 2).
int periodTicksPerLabel(double labelStep);

// The pan range of the scroll bar at a zoom factor: (zoom - 1) 9165 / 100, nearest whole number.
int panMaximum(int zoom);

// "T(Period): 1.00, B.A: 0.72  ".
std::string spectrumReadout(double T, double BA);

// The export: a header, then the period and entry k of each sampled period, no more.
std::string spectrumExportHeader();
std::string spectrumExportLine(double T, double BA);
std::vector<std::string> spectrumExportLines(const SpectrumSampling& s,
                                             const std::vector<double>& store);

// A chosen name without ".txt" anywhere in it (any case) gets ".txt" appended.
std::string spectrumExportPath(const std::string& chosen);

}  // namespace drenmak
