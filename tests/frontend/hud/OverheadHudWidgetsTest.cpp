// The battle HUD's widgets over characters on their own: the health bar's
// height above the capsule, its value and its hiding for the dead, and the
// speech bubble that stays put once its character is gone.

#include <gtest/gtest.h>

#include <string>

#include "../toolkitui/OverheadWidgetsFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/hud/BubbleDialog.h"
#include "frontend/hud/hpBar.h"

namespace FrontendTests {
namespace {

class OverheadHudWidgetsTest : public OverheadWidgetsFixture { };

struct OverheadBarCase {
    const char* Name;
    bool Npc;
    float Capsule;
    float Blood;
    bool Dead;
    float Height;
    float Value;
    bool Visible;
};

TEST_F(OverheadHudWidgetsTest, ABarSitsAboveTheCapsuleAndHidesOnlyForTheDead)
{
    const OverheadBarCase cases[] = {
        {"an NPC", true, 2.0f, 50.0f, false, 2.05f, 0.5f, true},
        {"a player", false, 2.0f, 50.0f, false, 2.85f, 0.5f, true},
        {"no capsule", true, 0.0f, 50.0f, false, 3.2f, 0.5f, true},
        {"health 0, alive", true, 2.0f, 0.0f, false, 2.05f, 0.0f, true},
        {"health 0, dead", true, 2.0f, 0.0f, true, 2.05f, 0.0f, false},
    };
    int actor = 300;
    for (const OverheadBarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ++actor;
        Character(actor, c.Npc, 2, Engine::Vector3(10.0f, 0.0f, 5.0f), c.Capsule);
        Record(actor)->Blood = c.Blood;
        Record(actor)->IsDead = c.Dead;
        Engine::GameObject* object = LoadTemplate("UI/Overhead/PVPEnemyHpBar");
        ASSERT_NE(object, nullptr);
        RunFrames(1);
        auto* bar = object->GetComponent<hpBar>();
        bar->StartForShow();
        bar->SetPlayerGameObject(GfxSystem::Instance().Objects().GetGameObject(actor), Record(actor));
        RunFrames(1);
        EXPECT_NEAR(bar->height, c.Height, 1e-5f);
        EXPECT_NEAR(bar->Anchor().y, c.Height, 1e-5f);
        EXPECT_NEAR(object->GetComponent<Ui::UIProgressBar>()->Value(), c.Value, 1e-5f);
        EXPECT_EQ(object->ActiveSelf(), c.Visible);
    }
}

TEST_F(OverheadHudWidgetsTest, ABubbleWhoseCharacterIsGoneStaysWhereItWas)
{
    Engine::GameObject& hero = Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Engine::GameObject* object = LoadTemplate("UI/Overhead/BubbleDialog");
    ASSERT_NE(object, nullptr);
    RunFrames(1);
    object->GetComponent<BubbleDialog>()->SetWords(&hero, std::string("[ff0000]Bob[-]"));
    EXPECT_EQ(object->GetTransform().Find("Words")->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(),
              std::string("[ff0000]Bob[-]"));
    RunFrames(1);
    const Engine::Vector3 placed = object->GetTransform().Position();
    Engine::DestroyNow(&hero);
    RunFrames(3);
    EXPECT_EQ(object->GetTransform().Position(), placed);
    EXPECT_FALSE(object->IsDestroyed());
}

}
}
