// The window base's costs, each beside a reference in the same run:
//   - a frame with 30 open windows (10 toolkit, 10 hall, 10 HUD) over 500
//     widgets, 5 subscriptions each, half of them with a per-frame hook,
//     beside the same frame with every window closed (their objects and
//     widgets still in the scene);
//   - one publication that reaches 30 window handlers through the base
//     (the channel, the lifetime test, the boundary) beside 30 direct calls.
// The counter vs_reference is the side's time over the reference's (above 1:
// slower than the reference), the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <array>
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

// The widgets of one window's tree: labels and sliders named W0, W1, ...
void AddWidgets(Engine::GameObject& root, int count)
{
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* widget = Engine::CreateGameObject("W" + std::to_string(i));
        widget->GetTransform().SetParent(&root.GetTransform());
        if (i % 2 == 1)
            widget->AddComponent<Ui::UISlider>();
        else
            widget->AddComponent<Ui::UILabel>();
    }
}

template <class W>
WindowBase* MakeWindow(Engine::Transform& layer, int widgets, std::vector<Engine::GameObject*>& shown)
{
    Engine::GameObject* object = Engine::CreateGameObject("Window");
    object->GetTransform().SetParent(&layer);
    if constexpr (W::c_Family != WindowFamily::Hall) {
        AddWidgets(*object, widgets);
        shown.push_back(object);
        return object->AddComponent<W>();
    } else {
        // A hall window: its object, and a container with the widgets.
        W* window = object->AddComponent<W>();
        Engine::GameObject* container = Engine::CreateGameObject("Container");
        container->GetTransform().SetParent(&layer);
        AddWidgets(*container, widgets);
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

private:
    template <class W>
    void Make(Engine::GameObject& root, int widgets)
    {
        std::vector<Engine::GameObject*> shown;
        m_Windows.push_back(MakeWindow<W>(root.GetTransform(), widgets, shown));
        m_Shown.push_back(shown.front());
    }

    std::vector<WindowBase*> m_Windows;
    std::vector<Engine::GameObject*> m_Shown;
};

double FramesSeconds(int frames)
{
    return TimeRatio::Seconds([&] {
               for (int i = 0; i < frames; ++i)
                   Engine::RunFrame(c_FrameSeconds);
           }) /
           frames;
}

void BM_FrameWith30OpenWindows(benchmark::State& state)
{
    WindowScene scene;
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
    state.counters["stepped"] = double(scene.Stepped());
    constexpr int frames = 200;
    state.counters["vs_reference"] = TimeRatio::MedianOfBatches(
        [&] {
            scene.Open(true);
            return FramesSeconds(frames);
        },
        [&] {
            scene.Open(false);
            return FramesSeconds(frames);
        });
    scene.Open(true);
}

void BM_FrameWithEveryWindowClosed(benchmark::State& state)
{
    WindowScene scene;
    scene.Open(false);
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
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
BENCHMARK(BM_FrameWithEveryWindowClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PublicationTo30WindowHandlers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirtyDirectCalls)->Unit(benchmark::kNanosecond);
