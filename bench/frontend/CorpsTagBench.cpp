// The corps badges over players, beside a reference in the same run: 50
// corps tags and 20 wine cups following 70 players that move every frame,
// beside the same frames with the players moving and the badges' panel
// switched off (no badge takes part in the frame).
// Reported per frame: the time and the heap allocations (the goal is zero);
// vs_reference is the frame with the badges over the one without, the
// median of interleaved turns (TimeRatio.h).
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsIdentifier.h"
#include "frontend/corps/Wine.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 100;
constexpr int c_Tags = 50;
constexpr int c_Cups = 20;

class BadgeScene : public WindowFrameBench::FollowingWidgetsScene {
public:
    BadgeScene()
        : FollowingWidgetsScene({&RegisterToolkitUiComponents, &RegisterCorpsComponents})
    {
        auto tagTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Corps/CorpsIdentifier");
        auto cupTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Corps/Wine");
        for (int i = 0; i < c_Tags + c_Cups; ++i) {
            Engine::GameObject* player = Engine::CreateGameObject("Player");
            m_Players.push_back(player);
            if (!tagTemplate || !cupTemplate)
                continue;
            if (i < c_Tags) {
                Engine::GameObject* tag = Engine::Instantiate(*tagTemplate, &Panel());
                WindowFrameBench::Frames(1);
                tag->GetComponent<CorpsIdentifier>()->SetCorpsInfo(player, "Corps " + std::to_string(i), 1);
            } else {
                Engine::GameObject* cup = Engine::Instantiate(*cupTemplate, &Panel());
                WindowFrameBench::Frames(1);
                cup->GetComponent<Wine>()->SetWineInfo(1000 + static_cast<std::uint64_t>(i), player, true);
            }
        }
        Frames(2);
    }

protected:
    // Every player steps.
    void Step(int step) override
    {
        const float t = static_cast<float>(step % 600) * 0.01f;
        // Ten to a row.
        for (std::size_t i = 0; i < m_Players.size(); ++i) {
            const std::size_t row = i / 10;
            m_Players[i]->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 10) * 2.0f + t, 0.0f, static_cast<float>(row) * 2.0f));
        }
    }

private:
    std::vector<Engine::GameObject*> m_Players;
};

void BM_PlayersWithCorpsTagsAndWineCups(benchmark::State& state)
{
    WindowFrameBench::WidgetsBesideHiddenPanel<BadgeScene>(state, c_Frames);
}
BENCHMARK(BM_PlayersWithCorpsTagsAndWineCups)->Unit(benchmark::kMicrosecond);

void BM_PlayersWithoutBadges(benchmark::State& state)
{
    WindowFrameBench::HiddenPanelAlone<BadgeScene>(state, c_Frames);
}
BENCHMARK(BM_PlayersWithoutBadges)->Unit(benchmark::kMicrosecond);

}
