// The strip's 18 icons: drawn anew (colour emoji, and the plain drawings used where the
// emoji font is missing), and fetched from the session's cache as every paint after the
// first fetches them. Run with QT_QPA_PLATFORM=offscreen, which main() sets when nothing
// else is asked. The first drawing in a process also loads the emoji font; that cost is
// in the start-up script's figures, not here.

#include "shell/ui/strip_icons.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace dorvel;

void draw_all(benchmark::State& state, IconStyle style, QPixmap (*draw)(int, IconStyle))
{
    for (auto _ : state) {
        for (int icon = 1; icon <= 19; ++icon)
            benchmark::DoNotOptimize(draw(icon, style).cacheKey());
    }
}

void strip_icons_drawn_anew_emoji(benchmark::State& state)
{
    if (!emoji_font_available())
        state.SkipWithError("the colour emoji font is not installed");
    draw_all(state, IconStyle::automatic, render_strip_icon);
}
BENCHMARK(strip_icons_drawn_anew_emoji)->Unit(benchmark::kMicrosecond);

void strip_icons_drawn_anew_plain(benchmark::State& state)
{
    draw_all(state, IconStyle::drawn, render_strip_icon);
}
BENCHMARK(strip_icons_drawn_anew_plain)->Unit(benchmark::kMicrosecond);

void strip_icons_from_cache(benchmark::State& state)
{
    draw_all(state, IconStyle::automatic, strip_icon);
}
BENCHMARK(strip_icons_from_cache)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
