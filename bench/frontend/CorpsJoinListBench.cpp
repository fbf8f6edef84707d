// The join-or-create corps window's frame with 20 loaded pages (100 corps)
// while the pager moves one page a frame, beside a reference in the same
// run: the same frame with the window closed (a scene without it).  vs_reference is the open
// window's time over the closed one's (TimeRatio.h); allocs_per_frame
// counts the allocations of the timed frames, whose goal is zero.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/NewJoinCorpsManager.h"
#include "frontend/maincity/MainCityComponents.h"

namespace {

constexpr int c_Corps = 100;
constexpr int c_Pages = 20;

class JoinListScene : public WindowFrameBench::UiScene {
public:
    // open: the window with its 20 pages; otherwise the same scene without it.
    explicit JoinListScene(bool open)
        : UiScene({&RegisterMainCityComponents, &RegisterCorpsComponents})
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        if (!open) {
            WindowFrameBench::Frames(2);
            return;
        }
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Corps/NewJoinCorpsUI");
        Engine::GameObject* object = original ? Engine::Instantiate(*original) : nullptr;
        m_Window = object ? object->GetComponent<NewJoinCorpsManager>() : nullptr;
        WindowFrameBench::Frames(2);
        if (!m_Window)
            return;
        for (int batch = 0; batch < c_Pages; ++batch) {
            std::vector<CorpsBrief> corps;
            for (int n = 0; n < 5; ++n) {
                CorpsBrief brief;
                brief.m_Guid = static_cast<std::uint64_t>(batch * 5 + n + 1);
                brief.m_Name = "Corps " + std::to_string(brief.m_Guid);
                brief.m_Notice = "Notice of the corps";
                brief.m_Level = 1;
                brief.m_MemberNum = 3;
                corps.push_back(brief);
            }
            m_Window->AddCorpsInfo(c_Corps, corps);
        }
        m_Pages = object->GetTransform().Find("List/Scroll/Pages");
        m_Center = m_Pages ? m_Pages->GetGameObject().GetComponent<Ui::UICenterOnChild>() : nullptr;
        WindowFrameBench::Frames(2);
        // A first round over every page, so that the pager's spring exists.
        for (int page = 0; page < c_Pages && Ready(); ++page)
            Frame();
    }
    ~JoinListScene() { LobbyClient::Instance().Reset(); }

    bool Ready() const
    {
        return m_Window && m_Center && m_Window->PageCount() == static_cast<std::size_t>(c_Pages) &&
               m_Window->Rows().size() == static_cast<std::size_t>(c_Corps);
    }
    // One frame; with the window, the pager moves to the next page first.
    void Frame()
    {
        if (m_Center) {
            m_Page = (m_Page + 1) % c_Pages;
            m_Center->CenterOn(m_Pages->GetChild(m_Page));
        }
        WindowFrameBench::Frames(1);
    }

private:
    NewJoinCorpsManager* m_Window = nullptr;
    Ui::UICenterOnChild* m_Center = nullptr;
    Engine::Transform* m_Pages = nullptr;
    int m_Page = 0;
};

// The reference's time per frame, in a scene of its own (the engine is one
// per process, so the two sides cannot stand side by side).
double ClosedFrameSeconds()
{
    JoinListScene closed(false);
    return TimeRatio::Seconds([&] { closed.Frame(); });
}

void BM_JoinCorpsFrameWith20PagesWhileThePagerMoves(benchmark::State& state)
{
    double open = 0.0;
    std::uint64_t allocations = 0;
    {
        JoinListScene scene(true);
        if (!scene.Ready()) {
            state.SkipWithError("the join window did not load its 20 pages");
            return;
        }
        const std::uint64_t before = BenchSupport::AllocationCount();
        for (auto _ : state)
            scene.Frame();
        allocations = BenchSupport::AllocationCount() - before;
        open = TimeRatio::Seconds([&] { scene.Frame(); });
    }
    const double closed = ClosedFrameSeconds();
    WindowFrameBench::Report(state, allocations, closed > 0.0 ? open / closed : 0.0, 1);
}
BENCHMARK(BM_JoinCorpsFrameWith20PagesWhileThePagerMoves)->Unit(benchmark::kMicrosecond);

void BM_JoinCorpsFrameWithTheWindowClosed(benchmark::State& state)
{
    JoinListScene scene(false);
    WindowFrameBench::ReferenceAlone(state, 1, [&] { scene.Frame(); });
}
BENCHMARK(BM_JoinCorpsFrameWithTheWindowClosed)->Unit(benchmark::kMicrosecond);

}
