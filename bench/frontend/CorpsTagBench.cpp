// The corps badges over players, beside a reference in the same run: 50
// corps tags and 20 wine cups following 70 players that move every frame,
// beside the same frames with the players moving and the badges' panel
// switched off (no badge takes part in the frame).
// Reported per frame: the time and the heap allocations (the goal is zero);
// vs_reference is the frame with the badges over the one without, the
// median of interleaved turns (TimeRatio.h).
#include <string>
#include <vector>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsIdentifier.h"
#include "frontend/corps/Wine.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 100;
constexpr int c_Tags = 50;
constexpr int c_Cups = 20;

class BadgeScene : public WindowFrameBench::UiScene {
public:
    BadgeScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterCorpsComponents})
    {
        Engine::GameObject* eye = Engine::CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform().SetPosition(Engine::Vector3(0.0f, 10.0f, -30.0f));
        Engine::GameObject* uiRoot = Engine::CreateGameObject("UIRoot");
        Engine::GameObject* uiCamera = Engine::CreateGameObject("Camera");
        uiCamera->GetTransform().SetParent(&uiRoot->GetTransform());
        uiCamera->AddComponent<Engine::Camera>();
        uiCamera->AddComponent<Ui::UICamera>();
        m_Panel = Engine::CreateGameObject("DynamicWidget");
        m_Panel->GetTransform().SetParent(&uiRoot->GetTransform());

        auto tagTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Corps/CorpsIdentifier");
        auto cupTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Corps/Wine");
        for (int i = 0; i < c_Tags + c_Cups; ++i) {
            Engine::GameObject* player = Engine::CreateGameObject("Player");
            m_Players.push_back(player);
            if (!tagTemplate || !cupTemplate)
                continue;
            if (i < c_Tags) {
                Engine::GameObject* tag = Engine::Instantiate(*tagTemplate, &m_Panel->GetTransform());
                WindowFrameBench::Frames(1);
                tag->GetComponent<CorpsIdentifier>()->SetCorpsInfo(player, "Corps " + std::to_string(i), 1);
            } else {
                Engine::GameObject* cup = Engine::Instantiate(*cupTemplate, &m_Panel->GetTransform());
                WindowFrameBench::Frames(1);
                cup->GetComponent<Wine>()->SetWineInfo(1000 + static_cast<std::uint64_t>(i), player, true);
            }
        }
        Frames(2);
    }

    // One frame: every player steps.
    void Frame()
    {
        ++m_Step;
        const float t = static_cast<float>(m_Step % 600) * 0.01f;
        for (std::size_t i = 0; i < m_Players.size(); ++i)
            m_Players[i]->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 10) * 2.0f + t, 0.0f, static_cast<float>(i / 10) * 2.0f));
        WindowFrameBench::Frames(1);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void ShowBadges(bool shown) { m_Panel->SetActive(shown); }

private:
    std::vector<Engine::GameObject*> m_Players;
    Engine::GameObject* m_Panel = nullptr;
    int m_Step = 0;
};

void BM_PlayersWithCorpsTagsAndWineCups(benchmark::State& state)
{
    BadgeScene scene;
    WindowFrameBench::Measure(
        state, c_Frames, [&] { scene.Frames(c_Frames); },
        [&] {
            scene.ShowBadges(true);
            scene.Frames(c_Frames);
        },
        [&] {
            scene.ShowBadges(false);
            scene.Frames(c_Frames);
        });
}
BENCHMARK(BM_PlayersWithCorpsTagsAndWineCups)->Unit(benchmark::kMicrosecond);

void BM_PlayersWithoutBadges(benchmark::State& state)
{
    BadgeScene scene;
    scene.ShowBadges(false);
    scene.Frames(2);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [&] { scene.Frames(c_Frames); });
}
BENCHMARK(BM_PlayersWithoutBadges)->Unit(benchmark::kMicrosecond);

}
