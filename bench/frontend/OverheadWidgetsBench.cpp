// Widgets over characters, beside a reference in the same run: 100 name
// plates and 100 head bars following 100 characters that move every frame,
// beside the same frames with the characters moving and the widgets' panel
// switched off (no widget takes part in the frame).
// Reported per frame: the time and the heap allocations (the goal is zero);
// vs_reference is the frame with the widgets over the one without, the
// median of interleaved turns (TimeRatio.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/hpBar.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/NickName.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 100;
constexpr int c_Characters = 100;
// The steps of the characters' walk, after which they start it again.
constexpr int c_WalkSteps = 600;

class CrowdScene : public WindowFrameBench::FollowingWidgetsScene {
public:
    CrowdScene()
        : FollowingWidgetsScene({&RegisterToolkitUiComponents, &RegisterHudComponents, &RegisterMainCityComponents})
    {
        auto plateTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Overhead/NickName");
        auto barTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Overhead/PVPEnemyHpBar");
        for (int i = 0; i < c_Characters; ++i) {
            Engine::GameObject* character = Engine::CreateGameObject("Character");
            character->AddComponent<Engine::CharacterController>()->SetHeight(2.0f);
            auto info = std::make_shared<SharedGameObjectInfo>();
            info->m_ActorId = i + 1;
            info->IsNpc = true;
            info->Blood = 40.0f;
            info->MaxBlood = 100.0f;
            GfxSystem::Instance().Objects().RememberGameObject(i + 1, character, info);
            m_Characters.push_back(character);
            m_Records.push_back(info);
            if (!plateTemplate || !barTemplate)
                continue;
            Engine::GameObject* plate = Engine::Instantiate(*plateTemplate, &Panel());
            Engine::GameObject* bar = Engine::Instantiate(*barTemplate, &Panel());
            WindowFrameBench::Frames(1);
            auto* nick = plate->GetComponent<NickName>();
            nick->StartForShow();
            nick->SetPlayerGameObjectAndNickName(character, "Guard " + std::to_string(i), 1, 1, 1, 1, false);
            auto* head = bar->GetComponent<hpBar>();
            head->StartForShow();
            head->SetPlayerGameObject(character, info);
        }
        // The crowd walks its whole path once before anything is measured:
        // the physics grid then has the cells the walk passes through, as in
        // a battle that has gone on a while, and the frames measured are the
        // steady ones.
        Frames(c_WalkSteps);
    }
    ~CrowdScene() override { m_Records.clear(); }

protected:
    // Every character steps and loses a little health.
    void Step(int step) override
    {
        for (int i = 0; i < c_Characters; ++i) {
            const float t = static_cast<float>(step % c_WalkSteps) * 0.01f;
            // Ten to a row.
            const int row = i / 10;
            m_Characters[i]->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 10) * 2.0f + t, 0.0f, static_cast<float>(row) * 2.0f));
            m_Records[i]->Blood = 40.0f + static_cast<float>(step % 50);
        }
    }

private:
    std::vector<Engine::GameObject*> m_Characters;
    std::vector<std::shared_ptr<SharedGameObjectInfo>> m_Records;
};

void BM_CrowdFrameWithPlatesAndBars(benchmark::State& state)
{
    WindowFrameBench::WidgetsBesideHiddenPanel<CrowdScene>(state, c_Frames);
}
BENCHMARK(BM_CrowdFrameWithPlatesAndBars)->Unit(benchmark::kMicrosecond);

void BM_CrowdFrameWithoutWidgets(benchmark::State& state)
{
    WindowFrameBench::HiddenPanelAlone<CrowdScene>(state, c_Frames);
}
BENCHMARK(BM_CrowdFrameWithoutWidgets)->Unit(benchmark::kMicrosecond);

}
