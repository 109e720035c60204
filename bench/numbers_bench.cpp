/*
 * Times four number routines, val, str, roundHalfEven and format, each over a fixed list of eight
 * inputs. One iteration runs through the whole list, and the item count is iterations times list
 * size, so the rate reported is per call and not per pass. DoNotOptimize keeps the otherwise
 * unused results from being optimised away.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/numbers.h"

namespace {

const std::vector<std::string> kFieldTexts = {"2400",    "12.5",    " -3.5 ", "0.75",
                                              "2100000", "1.5E-05", "",       "Text51"};
// 0.1 + 0.2 is stored as 0.30000000000000004, and 123456789012345678.0 as 123456789012345680,
// since a double holds 53 significant bits.
const std::vector<double> kResults = {0.0,       12.5,   -0.3333333333333333, 1234.56,
                                      2040000.0, 1.5e-5, 0.1 + 0.2,           123456789012345678.0};

void BM_Val(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : kFieldTexts) benchmark::DoNotOptimize(model::val(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFieldTexts.size()));
}
BENCHMARK(BM_Val);

void BM_Str(benchmark::State& state) {
  for (auto _ : state) {
    for (double x : kResults) benchmark::DoNotOptimize(model::str(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(BM_Str);

void BM_RoundHalfEven(benchmark::State& state) {
  for (auto _ : state) {
    for (double x : kResults) benchmark::DoNotOptimize(model::roundHalfEven(x, 2));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(BM_RoundHalfEven);

void BM_Format(benchmark::State& state) {
  for (auto _ : state) {
    for (double x : kResults) benchmark::DoNotOptimize(model::format(x, "0.00"));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(BM_Format);

}  // namespace
