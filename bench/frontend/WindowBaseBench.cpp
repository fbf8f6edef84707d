// The window base's costs, each beside a reference in the same run:
//   - a frame with 30 open windows (10 toolkit, 10 hall, 10 HUD) over 500
//     widgets, 5 subscriptions each, half of them with a per-frame hook,
//     beside the simplest code that does that frame's work: the frame with
//     every window closed (their objects and widgets still in the scene),
//     then a plain loop over the same 500 widgets that steps the bar of each
//     window with a hook as the hook does;
//   - one publication that reaches 30 window handlers through the base
//     (the channel, the lifetime test, the boundary) beside 30 direct calls.
// The counter vs_reference is the side's time over the reference's (above 1:
// slower than the reference), the median of interleaved turns (TimeRatio.h);
// allocs_per_frame counts the heap allocations of one frame (goal: zero,
// open or closed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/windows/WindowBase.h"
#include "frontend/windows/WindowFrameList.h"

namespace {

constexpr int c_Windows = 30;
constexpr int c_Widgets = 500;
constexpr float c_FrameSeconds = 1.0f / 60.0f;

int g_Heard = 0;

// A window with the usual plumbing: a few widgets from its table and five
// subscriptions; Framed adds a per-frame hook that touches a widget.
template <WindowFamily F, bool Framed>
class BenchWindow : public WindowBase {
public:
    static constexpr WindowFamily c_Family = F;
    static constexpr bool c_Framed = Framed;

    BenchWindow()
        : WindowBase(F)
    { }

    std::span<const WidgetPath> WidgetPaths() const override
    {
        static constexpr WidgetPath s_Widgets[] = {
            Widget<&BenchWindow::m_Title>("W0", WidgetNeed::Required),
            Widget<&BenchWindow::m_Bar>("W1", WidgetNeed::Required),
            Widget<&BenchWindow::m_Hint>("W2", WidgetNeed::Optional),
        };
        return s_Widgets;
    }

protected:
    void OnInit() override
    {
        Subscribe(GfxTopics::GeSortItems, [] { ++g_Heard; });
        Subscribe(GfxTopics::GeSyncFriendList, [] { ++g_Heard; });
        Subscribe(GfxTopics::GeChangeCaptain, [] { ++g_Heard; });
        Subscribe(GfxTopics::GeMatchPrepare, [] { ++g_Heard; });
        Subscribe(GfxTopics::GeSyncMpveInfo, [] { ++g_Heard; });
    }

    void OnFrame() override
    {
        if constexpr (Framed) {
            if (Ui::UISlider* bar = m_Bar.Resolve(*this))
                bar->SetValue(bar->Value() < 1.0f ? bar->Value() + 0.01f : 0.0f);
        } else {
            WindowBase::OnFrame();
        }
    }

private:
    Ui::WidgetRef<Ui::UILabel> m_Title;
    Ui::WidgetRef<Ui::UISlider> m_Bar;
    Ui::WidgetRef<Ui::UILabel> m_Hint;
};

// One widget as the plain loop sees it: the bar a per-frame hook steps, or
// none.
struct WalkedWidget {
    Engine::Component* Widget = nullptr;
    Ui::UISlider* SteppedBar = nullptr;
};

// The widgets of one window's tree: labels and sliders named W0, W1, ...;
// each is also listed for the plain loop, W1 as the stepped bar of a window
// with a per-frame hook.
void AddWidgets(Engine::GameObject& root, int count, bool framed, std::vector<WalkedWidget>& walked)
{
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* widget = Engine::CreateGameObject("W" + std::to_string(i));
        widget->GetTransform().SetParent(&root.GetTransform());
        if (i % 2 == 1) {
            Ui::UISlider* slider = widget->AddComponent<Ui::UISlider>();
            walked.push_back({slider, framed && i == 1 ? slider : nullptr});
        } else {
            walked.push_back({widget->AddComponent<Ui::UILabel>(), nullptr});
        }
    }
}

template <class W>
WindowBase* MakeWindow(Engine::Transform& layer, int widgets, std::vector<Engine::GameObject*>& shown,
                       std::vector<WalkedWidget>& walked)
{
    Engine::GameObject* object = Engine::CreateGameObject("Window");
    object->GetTransform().SetParent(&layer);
    if constexpr (W::c_Family != WindowFamily::Hall) {
        AddWidgets(*object, widgets, W::c_Framed, walked);
        shown.push_back(object);
        return object->AddComponent<W>();
    } else {
        // A hall window: its object, and a container with the widgets.
        W* window = object->AddComponent<W>();
        Engine::GameObject* container = Engine::CreateGameObject("Container");
        container->GetTransform().SetParent(&layer);
        AddWidgets(*container, widgets, W::c_Framed, walked);
        container->SetActive(false);
        window->AttachContainer(*container);
        window->ShowContainer(true);
        shown.push_back(container);
        return window;
    }
}

// The scene of the frame benchmark: 30 windows and 500 widgets; Open shows or
// closes every window (a toolkit or HUD window's object, a hall container).
class WindowScene {
public:
    WindowScene()
    {
        Engine::Reset();
        Ui::RegisterComponents();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::GameObject* root = Engine::CreateGameObject("UIRoot");
        for (int i = 0; i < c_Windows; ++i) {
            // 500 widgets over 30 windows: 17 in the first 20, 16 in the rest.
            const int widgets = c_Widgets / c_Windows + (i < c_Widgets % c_Windows ? 1 : 0);
            const bool framed = i % 2 == 0;
            switch (i % 3) {
            case 0:
                framed ? Make<BenchWindow<WindowFamily::Toolkit, true>>(*root, widgets)
                       : Make<BenchWindow<WindowFamily::Toolkit, false>>(*root, widgets);
                break;
            case 1:
                framed ? Make<BenchWindow<WindowFamily::Hall, true>>(*root, widgets)
                       : Make<BenchWindow<WindowFamily::Hall, false>>(*root, widgets);
                break;
            default:
                framed ? Make<BenchWindow<WindowFamily::Hud, true>>(*root, widgets)
                       : Make<BenchWindow<WindowFamily::Hud, false>>(*root, widgets);
                break;
            }
        }
        // The first frame takes the windows without a per-frame hook off the list.
        Engine::RunFrame(c_FrameSeconds);
    }
    ~WindowScene() { Engine::Reset(); }
    WindowScene(const WindowScene&) = delete;
    WindowScene& operator=(const WindowScene&) = delete;

    void Open(bool open)
    {
        for (std::size_t i = 0; i < m_Windows.size(); ++i) {
            if (m_Windows[i]->Family() == WindowFamily::Hall)
                m_Windows[i]->ShowContainer(open);
            else
                m_Shown[i]->SetActive(open);
        }
    }
    std::size_t Stepped() const { return WindowFrameList::Instance().Count(); }
    const std::vector<WindowBase*>& Windows() const { return m_Windows; }
    std::size_t WalkedWidgets() const { return m_Walked.size(); }

    // The reference's work after its frame: every widget visited, each bar
    // a hook steps stepped the same way.
    void Walk()
    {
        for (const WalkedWidget& walked : m_Walked) {
            benchmark::DoNotOptimize(walked.Widget);
            if (Ui::UISlider* bar = walked.SteppedBar)
                bar->SetValue(bar->Value() < 1.0f ? bar->Value() + 0.01f : 0.0f);
        }
    }

private:
    template <class W>
    void Make(Engine::GameObject& root, int widgets)
    {
        std::vector<Engine::GameObject*> shown;
        m_Windows.push_back(MakeWindow<W>(root.GetTransform(), widgets, shown, m_Walked));
        m_Shown.push_back(shown.front());
    }

    std::vector<WindowBase*> m_Windows;
    std::vector<Engine::GameObject*> m_Shown;
    std::vector<WalkedWidget> m_Walked;
};

template <class Frame>
double FramesSeconds(int frames, Frame&& frame)
{
    return TimeRatio::Seconds([&] {
               for (int i = 0; i < frames; ++i)
                   frame();
           }) /
           frames;
}

void ClosedFrameAndWalk(WindowScene& scene)
{
    Engine::RunFrame(c_FrameSeconds);
    scene.Walk();
}

// Heap allocations per frame over the frames of the timed loop.
template <class Frame>
void TimeAndCountAllocations(benchmark::State& state, Frame&& frame)
{
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        double(BenchSupport::AllocationCount() - before) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_FrameWith30OpenWindows(benchmark::State& state)
{
    WindowScene scene;
    TimeAndCountAllocations(state, [] { Engine::RunFrame(c_FrameSeconds); });
    state.counters["stepped"] = double(scene.Stepped());
    constexpr int frames = 200;
    state.counters["vs_reference"] = TimeRatio::MedianOfBatches(
        [&] {
            scene.Open(true);
            return FramesSeconds(frames, [] { Engine::RunFrame(c_FrameSeconds); });
        },
        [&] {
            scene.Open(false);
            return FramesSeconds(frames, [&] { ClosedFrameAndWalk(scene); });
        });
    scene.Open(true);
}

// The reference's own row: the closed frame and the plain loop.
void BM_ClosedFrameAndAPlainLoopOver500Widgets(benchmark::State& state)
{
    WindowScene scene;
    scene.Open(false);
    TimeAndCountAllocations(state, [&] { ClosedFrameAndWalk(scene); });
    state.counters["widgets"] = double(scene.WalkedWidgets());
}

void BM_FrameWithEveryWindowClosed(benchmark::State& state)
{
    WindowScene scene;
    scene.Open(false);
    TimeAndCountAllocations(state, [] { Engine::RunFrame(c_FrameSeconds); });
    state.counters["stepped"] = double(scene.Stepped());
}

// The reference of the publication: the handlers' work, called directly.
struct DirectHandler {
    int Heard = 0;
    void OnSortItems() { ++Heard; }
};

void BM_PublicationTo30WindowHandlers(benchmark::State& state)
{
    WindowScene scene;
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    std::array<DirectHandler, c_Windows> direct{};
    auto directCalls = [&] {
        for (DirectHandler& handler : direct) {
            handler.OnSortItems();
            benchmark::DoNotOptimize(handler.Heard);
        }
    };
    g_Heard = 0;
    for (auto _ : state)
        channel.Publish(GfxTopics::GeSortItems);
    state.counters["handlers"] = double(channel.SubscriberCount(GfxTopics::GeSortItems));
    state.counters["vs_reference"] = TimeRatio::Median([&] { channel.Publish(GfxTopics::GeSortItems); }, directCalls);
}

void BM_ThirtyDirectCalls(benchmark::State& state)
{
    std::array<DirectHandler, c_Windows> direct{};
    for (auto _ : state)
        for (DirectHandler& handler : direct) {
            handler.OnSortItems();
            benchmark::DoNotOptimize(handler.Heard);
        }
}
}

BENCHMARK(BM_FrameWith30OpenWindows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosedFrameAndAPlainLoopOver500Widgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithEveryWindowClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PublicationTo30WindowHandlers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirtyDirectCalls)->Unit(benchmark::kNanosecond);
