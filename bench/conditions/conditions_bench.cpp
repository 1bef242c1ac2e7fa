// Readiness tests as the engine's worker runs them, on a fake screen. The area-scan figures
// include the fake's capture (a plain copy loop); the *Image variants time the scan alone.

#include <benchmark/benchmark.h>

#include <string>

#include "conditions/area_scan.h"
#include "conditions/colour_distance.h"
#include "conditions/expression_evaluator.h"
#include "conditions/luminosity_range.h"
#include "conditions/trigger_pixel_checks.h"
#include "conditions/trigger_pixel_condition.h"
#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

constexpr WindowId kWindow = 100;
constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kWhite = 0xFFFFFF;

struct Desk {
    explicit Desk(Size size = Size{1920, 1080}) : desktop(size) {
        desktop.addWindow(kWindow, "Target", Rect{0, 0, size.width, size.height}, kNoWindow, kWhite);
    }
    ConditionContext context() {
        return ConditionContext{
            desktop, desktop, desktop, desktop, [] { return kWindow; }, [](const std::string&) {}};
    }
    FakeDesktop desktop;
};

std::vector<TColorData> MatchingAndList(Desk& desk) {
    std::vector<TColorData> list;
    for (int i = 0; i < 26; ++i) {
        list.emplace_back(i > 0, false, false, 10 + 20 * i, 50, kRed, -10, 10, 0, Rect{});
        desk.desktop.setWindowPixel(kWindow, Point{10 + 20 * i, 50}, kRed);
    }
    return list;
}

void BM_PixelList26(benchmark::State& state) {
    Desk desk;
    std::vector<TColorData> list = MatchingAndList(desk);
    const ConditionContext context = desk.context();
    PixelTestScratch scratch;
    for (auto _ : state) benchmark::DoNotOptimize(EvaluatePixelList(context, list, scratch));
}
BENCHMARK(BM_PixelList26);

void BM_Radius9NotFound(benchmark::State& state) {
    Desk desk;
    const ConditionContext context = desk.context();
    TColorData pixel(false, false, false, 500, 500, kRed, -10, 10, 9, Rect{});
    PixelTestScratch scratch;
    for (auto _ : state) benchmark::DoNotOptimize(TestPixelRadius(context, pixel, scratch));
}
BENCHMARK(BM_Radius9NotFound);

std::string AllLetters() {
    std::string text;
    for (char c = 'A'; c <= 'Z'; ++c) text += std::string(c == 'A' ? "" : " and ") + c;
    return text;
}

void BM_Manual26(benchmark::State& state) {
    Desk desk;
    const std::vector<TColorData> list = MatchingAndList(desk);
    TriggerPixelCondition condition(desk.context(), EncodeColorData(list), AllLetters(), true);
    for (auto _ : state) benchmark::DoNotOptimize(condition.IsReady());
}
BENCHMARK(BM_Manual26);

// The evaluator alone: 26 identifiers through the callback, no screen.
void BM_Evaluator26(benchmark::State& state) {
    ExpressionEvaluator evaluator([](char c) { return c != 0 ? 1.0 : 0.0; });
    evaluator.SetExpression(
        "A & B & C & D & E & F & G & H & I & J & K & L & M & N & O & P & Q & R & S & T & U & V & W & X & Y & "
        "Z");
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.Evaluate());
}
BENCHMARK(BM_Evaluator26);

void BM_CompileExpression26(benchmark::State& state) {
    const std::string text =
        "(A | B) & !C & D & E & F & G & H & I & J & K & L & M & N & O & P & Q & R & S & T & U & V & W & X & "
        "Y & Z";
    for (auto _ : state) benchmark::DoNotOptimize(CompileExpression(text));
}
BENCHMARK(BM_CompileExpression26);

// state.range(0): 0 nothing to find, 1 the hit is the last pixel.
void BM_AreaScanFullHd(benchmark::State& state) {
    Desk desk;
    if (state.range(0) == 1) desk.desktop.setWindowPixel(kWindow, Point{1919, 1079}, kRed);
    const ConditionContext context = desk.context();
    Image image;
    Point hit;
    bool found = false;
    for (auto _ : state) {
        found = ScanAreaForColour(context, kRed, 10, Rect{0, 0, 1920, 1080}, hit, image);
        benchmark::DoNotOptimize(found);
    }
    if (found != (state.range(0) == 1)) state.SkipWithError("wrong result");
}
BENCHMARK(BM_AreaScanFullHd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AreaScanFullHdImage(benchmark::State& state) {
    Image image;
    image.width = 1920;
    image.height = 1080;
    image.pixels.assign(1920u * 1080u, kWhite);
    if (state.range(0) == 1) image.pixels.back() = kRed;
    FakeDesktop screen;
    TColor colour = kRed;
    const int limit = SquaredDistanceLimit(GetLuminosityRange(colour, 10, screen).highDistance);
    Point hit;
    bool found = false;
    for (auto _ : state) {
        found = FindColourInImage(image, colour, limit, hit);
        benchmark::DoNotOptimize(found);
    }
    if (found != (state.range(0) == 1)) state.SkipWithError("wrong result");
}
BENCHMARK(BM_AreaScanFullHdImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
