#include "loads/spectrum_plot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/errors.h"
#include "model/numbers.h"

namespace drenmak {

namespace {
constexpr double kPeriodDrift = 1e-4;
}  // namespace

int spectrumCount(double tstart, double tend, double xstep) {
  if (xstep == 0) throw model::HandlerStop("Division by zero");
  // The same allowance for drift as the sampling: a period that lands on tend counts.
  const double steps = std::floor(model::checkedDiv(tend - tstart, xstep) + kPeriodDrift);
  if (steps < 0) return 0;
  // Every point is a segment of the plot: beyond this the drawing would stall the dialog.
  if (steps >= kMaxSpectrumPoints)
    throw model::HandlerStop("Too many periods to sample: at most " +
                             std::to_string(kMaxSpectrumPoints) + " steps");
  return model::roundWhole(steps) + 1;
}

std::vector<double> spectrumPeriods(const SpectrumSampling& s) {
  std::vector<double> periods;
  double T = s.tstart;
  // Repeated addition drifts by far less than this share of a step: a period that lands on tend
  // (0.01 to 2 reaches 2.0000000000000013) is still sampled.
  const double last = s.tend + kPeriodDrift * std::fabs(s.xstep);
  // A period below half a step or a negative step would run on past the store (or for ever).
  for (int k = 1; k <= s.count && T <= last; ++k, T += s.xstep) periods.push_back(T);
  return periods;
}

std::vector<double> sampleSpectrumPoints(const SpectrumSampling& s, double A,
                                         const SoilParameters& soil, Hazard hazard) {
  std::vector<double> store(static_cast<size_t>(std::max(0, s.count)) + 1, 0.0);
  const std::vector<double> periods = spectrumPeriods(s);
  for (size_t k = 1; k <= periods.size(); ++k)
    store[k] = spectralValue(A, periods[k - 1], soil, hazard);
  return store;
}

double spectrumPeak(const std::vector<double>& store) {
  double m = 0;
  for (double v : store) m = std::max(m, std::fabs(v));
  return m;
}

double periodLabelStep(double viewSeconds) {
  constexpr double kSteps[] = {1, 2, 5};
  constexpr int kLabels = 4;
  double best = 0.01;
  // Decades up to 1E6 s cover any range the sampling allows.
  for (double decade = 0.01; decade <= 1e6; decade *= 10)
    for (double m : kSteps)
      if (m * decade * kLabels <= viewSeconds * (1 + 1e-9)) best = m * decade;
  return best;
}

int periodTicksPerLabel(double labelStep) {
  const double lead = labelStep / std::pow(10.0, std::floor(std::log10(labelStep) + 1e-9));
  return std::lround(lead) == 2 ? 4 : 5;
}

int panMaximum(int zoom) { return model::roundWhole((zoom - 1) * 9165 / 100.0); }

std::string spectrumReadout(double T, double BA) {
  return "T(Period): " + model::format(T, "0.00") + ", B.A: " + model::format(BA, "0.00") + "  ";
}

std::string spectrumExportHeader() { return "T(Sec)               B.A       "; }

std::string spectrumExportLine(double T, double BA) {
  return model::format(T, "0.00000000") + "    " + model::format(BA, "0.00000000");
}

std::vector<std::string> spectrumExportLines(const SpectrumSampling& s,
                                             const std::vector<double>& store) {
  std::vector<std::string> lines{spectrumExportHeader()};
  // The store runs to tend / xstep from 0, so a later start leaves zeros past tend: not written.
  const std::vector<double> periods = spectrumPeriods(s);
  for (size_t k = 1; k <= periods.size() && k < store.size(); ++k)
    lines.push_back(spectrumExportLine(periods[k - 1], store[k]));
  return lines;
}

std::string spectrumExportPath(const std::string& chosen) {
  std::string lower = chosen;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(".txt") == std::string::npos ? chosen + ".txt" : chosen;
}

}  // namespace drenmak
