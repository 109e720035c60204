/*
 * Times a profile request through to the filled grid, once for ipe and once for box. Both go
 * through fillPicker, which makes one program before the loop and repeats the request on it, so
 * the program's construction is not timed.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "model/platform.h"
#include "shared/profile_picker.h"

namespace {

// One "Stahl" press: open the table, fill the picker's grid, show the picker.
void fillPicker(benchmark::State& state, const std::string& table, int columns, int lastColumn) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform,
                           std::filesystem::path(DRENMAK_SECTION_DB).parent_path().string());
  for (auto _ : state) {
    // A false act must have left a message in the platform, since back() needs a non-empty list.
    if (!program.act([&] {
          drenmak::requestProfile(program, table, drenmak::ProfilePicture::ISection, columns,
                                  lastColumn);
        })) {
      state.SkipWithError(platform.messages.back().text.c_str());
      break;
    }
    benchmark::DoNotOptimize(program.form13().Grid.rows());
  }
}

void BM_PickerIpe(benchmark::State& state) { fillPicker(state, "ipe", 16, 12); }
void BM_PickerBox(benchmark::State& state) { fillPicker(state, "box", 6, 5); }  // the largest table

BENCHMARK(BM_PickerIpe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerBox)->Unit(benchmark::kMillisecond);

}  // namespace
