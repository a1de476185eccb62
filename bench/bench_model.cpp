// The model's cost per tick: one model step, and the text conversions at both ends of it.
#include "model/tickmodel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace
{

using namespace tobrel;

// A ramp up and down with held plateaus, as a student stretching and releasing the leg would give.
std::vector<std::string> stretchTexts()
{
    std::vector<std::string> texts;
    for (int e = 0; e <= 15; ++e)
        texts.push_back(std::to_string(e));
    for (int k = 0; k < 8; ++k)
        texts.push_back("15");
    for (int e = 14; e >= -3; --e)
        texts.push_back(std::to_string(e));
    texts.push_back("  7.5");
    texts.push_back("$0C");
    return texts;
}

void BM_StepModel(benchmark::State& state)
{
    const auto texts = stretchTexts();
    constexpr std::array fibres{Fibre::Ia, Fibre::II, Fibre::Motrice};
    ModelState s;
    resetModel(s);
    std::size_t i = 0;
    for (auto _ : state) {
        s.PatteEtiree = (i / 7) % 4 == 0;
        const std::int32_t f =
            stepModel(s, texts[i % texts.size()], fibres[i % fibres.size()], ChatDecerebre, 16);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(s.TensionMuscle);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepModel);

void BM_ParseStretch(benchmark::State& state)
{
    const auto texts = stretchTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseStretch(texts[i % texts.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseStretch);

void BM_TensionText(benchmark::State& state)
{
    constexpr std::array tensions{8.0, 73.625, 66.59375, 43.25, 45.5, 4.0, -6.0, 123.45};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = tensionText(tensions[i % tensions.size()] + static_cast<double>(i % 50), ',');
        benchmark::DoNotOptimize(text.data());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TensionText);

// The whole model half of a tick: text in, step, text out.
void BM_TickTextToText(benchmark::State& state)
{
    const auto texts = stretchTexts();
    ModelState s;
    resetModel(s);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int32_t f = stepModel(s, texts[i % texts.size()], Fibre::Motrice, ChatDecerebre, 16);
        std::string text = tensionText(s.TensionMuscle, '.');
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(text.data());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickTextToText);

} // namespace
