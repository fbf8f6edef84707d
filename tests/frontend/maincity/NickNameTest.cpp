// The name plate on its own: where it is anchored, and a binding without a
// nickname.

#include <gtest/gtest.h>

#include <optional>

#include "../toolkitui/OverheadWidgetsFixture.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/maincity/NickName.h"

namespace FrontendTests {
namespace {

// Binds name plates to a fixture hero and reads back their anchor, label and lifetime. The plates
// come from a template and get a frame before they are bound. The second test also starts two
// plates and resets one, so that the unsubscribe event has one of each to tell apart.
class NickNameTest : public OverheadWidgetsFixture { };

TEST_F(NickNameTest, APlateIsAnchoredAtItsHeightAndBindingWithoutANicknameKeepsTheLabel)
{
    Engine::GameObject& hero = Character(11, false, 2, Engine::Vector3(10.0f, 0.0f, 5.0f), 0.0f);
    Engine::GameObject* object = LoadTemplate("UI/Overhead/NickName");
    ASSERT_NE(object, nullptr);
    RunFrames(1);
    auto* plate = object->GetComponent<NickName>();
    Ui::UILabel* label = object->GetComponent<Ui::UILabel>();
    label->SetText("Before");
    label->SetColor(Engine::Color(0, 1, 0, 1));
    // With nullopt for the nickname, neither the text nor the green colour of the label may
    // change, but the anchor is still set.
    plate->SetPlayerGameObjectAndNickName(&hero, std::nullopt, 1, 0, 0, 1, true);
    ASSERT_TRUE(plate->Anchor().has_value());
    // The hero stands at height 0, so the plate's 2.5 is all of y; x and z are the hero's own.
    EXPECT_EQ(*plate->Anchor(), Engine::Vector3(10.0f, 2.5f, 5.0f));
    EXPECT_EQ(label->Text(), "Before");
    EXPECT_EQ(label->GetColor(), Engine::Color(0, 1, 0, 1));
    // No controller, so the plate never hides.
    hero.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(label->Enabled());
}

TEST_F(NickNameTest, UnsubscribeDestroysAStartedPlateAndSparesAResetOne)
{
    Engine::GameObject& hero = Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Engine::GameObject* started = LoadTemplate("UI/Overhead/NickName");
    Engine::GameObject* pooled = LoadTemplate("UI/Overhead/NickName");
    ASSERT_NE(started, nullptr);
    ASSERT_NE(pooled, nullptr);
    RunFrames(1);
    for (Engine::GameObject* object : {started, pooled}) {
        auto* plate = object->GetComponent<NickName>();
        plate->StartForShow();
        plate->SetPlayerGameObjectAndNickName(&hero, "Ann", 1, 1, 1, 1, false);
    }
    // Reset drops the character, and the plate then outlives the unsubscribe event.
    pooled->GetComponent<NickName>()->Reset();
    EXPECT_EQ(pooled->GetComponent<NickName>()->Character(), nullptr);
    // These references turn null when their object is destroyed, which the raw pointers cannot
    // show.
    Engine::ObjectRef<Engine::GameObject> startedRef = started;
    Engine::ObjectRef<Engine::GameObject> pooledRef = pooled;
    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_FALSE(started->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(startedRef.Get(), nullptr);
    EXPECT_NE(pooledRef.Get(), nullptr);
}
}
}
