// One recording tick on a 1920 x 1080 screen: the model, the sweep heights, one plotted step and the
// copy of the three channel images onto a client-sized surface. A plain memcpy of as many bytes as the
// three images hold gives the floor the copy cannot beat, so the two figures can be compared.
#include "display/oscilloscope.h"
#include "model/layout.h"
#include "model/tickmodel.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace tobrel;

namespace
{

constexpr std::int32_t screenWidth = 1920;
constexpr std::int32_t screenHeight = 1080;
constexpr std::int32_t menuBarHeight = 19;
constexpr std::int32_t timerIntervalMs = 100;
constexpr int windowFontPointSize = 8;

// Text needs the font database, hence an application object; no window is ever shown.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_tick";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

QPoint at(const Box& b)
{
    return QPoint(b.left, b.top);
}

// The recording screen and the sweep's bookkeeping, as the main window keeps them.
struct RecordingScreen {
    MainLayout layout = computeLayout(screenWidth, screenHeight - menuBarHeight, screenWidth);
    Oscilloscope scope;
    QImage client{screenWidth, screenHeight - menuBarHeight, QImage::Format_RGB32};
    ModelState model;
    std::int32_t abscisse = 0;
    std::int32_t dernierY = -1;
    std::int32_t pasTemporel = 8;
    // The leg stretched and released again and again: rising, held and falling stretches, so the
    // traces climb and fall and the fibre fires at changing rates.
    std::vector<std::string> stretches;
    std::size_t next = 0;

    RecordingScreen()
    {
        ensureApplication();
        scope.ImageOscilloE.create(layout.imageE.width, layout.imageE.height);
        scope.ImageOscilloT.create(layout.imageT.width, layout.imageT.height);
        scope.ImageOscilloN.create(layout.imageN.width, layout.imageN.height);
        client.fill(Qt::lightGray);
        for (int e = 0; e <= 12; ++e)
            stretches.push_back(std::to_string(e));
        for (int hold = 0; hold < 10; ++hold)
            stretches.push_back("12");
        for (int e = 12; e >= 0; --e)
            stretches.push_back(std::to_string(e));
        resetModel(model);
        clear();
    }

    void clear()
    {
        abscisse = 0;
        dernierY = -1;
        scope.clear(true, Fibre::II, pasTemporel, timerIntervalMs, windowFontPointSize);
        copy();
    }

    void copy() { scope.copyTo(client, at(layout.imageE), at(layout.imageT), at(layout.imageN)); }

    void tick()
    {
        const std::int32_t frequence = stepModel(model, stretches[next], Fibre::II, ChatDecerebre, dernierY);
        next = (next + 1) % stretches.size();
        const SweepHeights h = scope.heights(model.Etirement, model.TensionMuscle);
        abscisse += pasTemporel;
        if (abscisse > scope.ImageOscilloE.width() - 8) clear();
        scope.plotStep(abscisse, h, dernierY >= 1, frequence, pasTemporel);
        dernierY = h.yE;
        copy();
    }

    std::int64_t imageBytes() const
    {
        return scope.ImageOscilloE.image().sizeInBytes() + scope.ImageOscilloT.image().sizeInBytes() +
               scope.ImageOscilloN.image().sizeInBytes();
    }
};

// A whole tick as the window runs it while recording, the clear at the right edge included (once
// every width / PasTemporel ticks).
void BM_RecordingTick(benchmark::State& state)
{
    RecordingScreen screen;
    for (auto _ : state) {
        screen.tick();
        benchmark::DoNotOptimize(screen.client.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * screen.imageBytes());
    state.counters["sweep_px"] = screen.scope.ImageOscilloE.width();
}
BENCHMARK(BM_RecordingTick);

// The floor for the copy: the same number of bytes moved by one memcpy.
void BM_MemcpyOfThreeImages(benchmark::State& state)
{
    RecordingScreen screen;
    const auto bytes = static_cast<std::size_t>(screen.imageBytes());
    std::vector<unsigned char> from(bytes, 0x5a);
    std::vector<unsigned char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyOfThreeImages);

// The clear alone: fills, graticule, second marks and labels on the three images.
void BM_Clear(benchmark::State& state)
{
    RecordingScreen screen;
    for (auto _ : state) {
        screen.scope.clear(true, Fibre::II, 8, timerIntervalMs, windowFontPointSize);
        benchmark::DoNotOptimize(screen.scope.ImageOscilloE.image().constBits());
    }
}
BENCHMARK(BM_Clear);

// A line whose ends lie two thousand million pixels off the image costs what its visible part costs.
void BM_Line(benchmark::State& state)
{
    RecordingScreen screen;
    ChannelCanvas& canvas = screen.scope.ImageOscilloE;
    const auto reach = static_cast<int>(state.range(0));
    for (auto _ : state) {
        canvas.moveTo(100, canvas.height() / 2 - reach);
        canvas.lineTo(108, canvas.height() / 2 + reach);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_Line)->Arg(100)->Arg(2000000000);

} // namespace
