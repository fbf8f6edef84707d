// The dialog router's cost: 10,000 hall-layout publications of
// "ge_show_dialog" through the router (the channel, the layout test by the
// values' types, the confirm window) beside the same number of direct
// ShowConfirm calls on the confirm window.  The counter vs_reference is the
// router's time over the direct calls' (above 1: slower), the median of
// interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIGlobalEventManager.h"

namespace {

constexpr int c_Dialogs = 10000;

// The hall root from its template, its controller and the routing.
class HallScene : public WindowFrameBench::UiScene {
public:
    HallScene()
        : UiScene({&RegisterHallComponents})
    {
        UIController::Instance().ConfirmWindow().ShowSurePanel("warm", {}, "OK");
    }
    ~HallScene()
    {
        UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
    }
};

const MyAction<> s_Sure([] { benchmark::ClobberMemory(); });

void ThroughTheRouter()
{
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    for (int i = 0; i < c_Dialogs; ++i)
        channel.Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure, "Buy it?", MyAction<>(), s_Sure, "", "OK");
}

void DirectCalls()
{
    ConfirmWindow& window = UIController::Instance().ConfirmWindow();
    for (int i = 0; i < c_Dialogs; ++i)
        window.ShowConfirm(ConfirmType::Sure, "Buy it?", MyAction<>(), s_Sure, "", "OK");
}

void BM_DialogsThroughTheRouter(benchmark::State& state)
{
    HallScene scene;
    for (auto _ : state)
        ThroughTheRouter();
    state.counters["vs_reference"] = TimeRatio::Median(ThroughTheRouter, DirectCalls, 5, 0.02);
}

void BM_DirectShowConfirmCalls(benchmark::State& state)
{
    HallScene scene;
    for (auto _ : state)
        DirectCalls();
}

}

BENCHMARK(BM_DialogsThroughTheRouter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectShowConfirmCalls)->Unit(benchmark::kMillisecond);
