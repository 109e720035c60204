// The dialog runtime on a large dialog: 200 fields (120 text fields, 50 labels, 30 check boxes).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/controls.h"
#include "model/numbers.h"

namespace {

using namespace model;

constexpr int kTexts = 120, kLabels = 50, kChecks = 30;
constexpr int kFields = kTexts + kLabels + kChecks;
constexpr int kWrites = 200;  // text-field writes per iteration, cycling over the text fields

class Large final : public Dialog {
 public:
  explicit Large(Application& app) : Dialog(app, "Large", {.caption = "Large"}) {
    for (int i = 0; i < kTexts; ++i)
      texts.push_back(std::make_unique<TextBox>(
          *this, "Text" + std::to_string(i + 1),
          Props{.text = std::to_string(i * 2.5)}.at(120, 120 + 300 * i, 1200, 285)));
    for (int i = 0; i < kLabels; ++i)
      labels.push_back(std::make_unique<Label>(*this, "Label" + std::to_string(i + 1),
                                               Props{.caption = "Length (cm)"}));
    for (int i = 0; i < kChecks; ++i)
      checks.push_back(std::make_unique<CheckBox>(*this, "Check" + std::to_string(i + 1),
                                                  Props{.caption = "seismic", .value = i % 2}));
    // Each text field shows a derived value in a label, as the calculation dialogs do.
    for (int i = 0; i < kTexts; ++i) {
      TextBox& t = *texts[i];
      Label& l = *labels[i % kLabels];
      t.onChange = [&t, &l] { l.setRounded(t.number() * 1.5, 2); };
    }
    onLoad = [this] {
      for (int i = 0; i < 20; ++i) texts[i]->setText(std::to_string(100 + i));
    };
  }
  std::vector<std::unique_ptr<TextBox>> texts;
  std::vector<std::unique_ptr<Label>> labels;
  std::vector<std::unique_ptr<CheckBox>> checks;
};

struct Fixture {
  HeadlessPlatform platform;
  Application app{platform};
  Large dialog{app};
};

// Reads every field as a handler would.
std::size_t touchAll(Large& d) {
  std::size_t n = 0;
  for (auto& t : d.texts) n += t->text().size();
  for (auto& l : d.labels) n += l->caption().size();
  for (auto& c : d.checks) n += static_cast<std::size_t>(c->value());
  return n;
}

// First touch: the design defaults, then the load handler writing 20 fields.
void BM_DialogFirstTouch(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    state.PauseTiming();
    f.dialog.unload();
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.dialog.texts[0]->text());
  }
}
BENCHMARK(BM_DialogFirstTouch);

void BM_DialogTouchFields(benchmark::State& state) {
  Fixture f;
  f.dialog.touch();
  for (auto _ : state) benchmark::DoNotOptimize(touchAll(f.dialog));
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_DialogTouchFields);

// Every write changes the text, so every write runs its change handler.
void BM_DialogWriteTextFields(benchmark::State& state) {
  Fixture f;
  f.dialog.touch();
  std::vector<std::string> values[2];
  for (int k = 0; k < kWrites; ++k) {
    values[0].push_back(std::to_string(k) + ".25");
    values[1].push_back(std::to_string(k) + ".75");
  }
  int round = 0;
  for (auto _ : state) {
    const auto& v = values[round];
    for (int k = 0; k < kWrites; ++k) f.dialog.texts[k % kTexts]->setText(v[k]);
    round ^= 1;
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_DialogWriteTextFields);

void BM_DialogUnload(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    state.PauseTiming();
    f.dialog.touch();
    state.ResumeTiming();
    f.dialog.unload();
  }
}
BENCHMARK(BM_DialogUnload);

// The three together, without the pauses' own cost.
void BM_DialogLoadTouchUnload(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.dialog.touch();
    benchmark::DoNotOptimize(touchAll(f.dialog));
    f.dialog.unload();
  }
}
BENCHMARK(BM_DialogLoadTouchUnload);

}  // namespace
