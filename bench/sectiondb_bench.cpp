#include <benchmark/benchmark.h>

#include <string>

#include "db/sectiondb.h"

namespace {

// Opening a table and walking every field of every record: what filling a picker grid costs.
void readWholeTable(benchmark::State& state, const std::string& table) {
  for (auto _ : state) {
    auto t = db::openTable(DRENMAK_SECTION_DB, table);
    std::size_t cells = 0;
    for (t->moveFirst(); !t->eof(); t->moveNext()) {
      for (int i = 0; i < t->fieldCount(); ++i) {
        auto value = t->field(i);
        benchmark::DoNotOptimize(value);
        ++cells;
      }
    }
    benchmark::DoNotOptimize(cells);
  }
}

void BM_ReadIpe(benchmark::State& state) { readWholeTable(state, "ipe"); }
void BM_ReadBox(benchmark::State& state) { readWholeTable(state, "box"); }  // the largest table

BENCHMARK(BM_ReadIpe);
BENCHMARK(BM_ReadBox);

}  // namespace
