// The battle HUD's widgets over characters on their own: the health bar's
// height above the capsule, its value and its hiding for the dead, the bars'
// follow in one pass whatever happens to one of them, and the speech bubble
// that stays put once its character is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../toolkitui/OverheadWidgetsFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/hud/BubbleDialog.h"
#include "frontend/hud/HpBarFollowPass.h"
#include "frontend/hud/hpBar.h"
#include "frontend/toolkitui/OverheadPlacement.h"

namespace FrontendTests {
namespace {

class OverheadHudWidgetsTest : public OverheadWidgetsFixture {
protected:
    // The base set-up comes first, and the orthographic camera is chosen before a test loads its
    // first template.
    void SetUp() override
    {
        OverheadWidgetsFixture::SetUp();
        UseOrthographicUiCamera();
    }
};

// One bar's input and what it must show: Height, Value and Visible are the expected results, the
// rest describes the character.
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
    // With a capsule of 2.0 an NPC's bar stands 0.05 above it and a player's 0.85 above it;
    // without a capsule the height is 3.2. The two rows with health 0 differ only in Dead, so it
    // is the flag and not the empty bar that must hide the object.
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
        // Each case takes an id of its own, 301 to 305, so no bar is bound to the record an
        // earlier case changed.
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
        // The character stands at y 0, which is why the anchor's y equals the bar's height.
        EXPECT_NEAR(bar->Anchor().y, c.Height, 1e-5f);
        EXPECT_NEAR(object->GetComponent<Ui::UIProgressBar>()->Value(), c.Value, 1e-5f);
        EXPECT_EQ(object->ActiveSelf(), c.Visible);
    }
}

// What happens to the middle one of three bars before the frame's pass.
enum class MiddleBar { Hidden, DestroyedDuringThePass, Copied, BoundAgain, BoundToAnother, CharacterGone };

// A case of the pass test: what befalls the middle bar, and by how much that changes the list
// before the frame runs.
struct FollowPassCase {
    const char* Name;
    MiddleBar What;
    // The bars listed before the pass, over the three bound.
    int Listed;
};

// Three bars are bound to three characters, the middle one is disturbed, the characters move and a
// single frame runs. The outer bars must follow in each case; what is expected of the middle one
// depends on the case.
TEST_F(OverheadHudWidgetsTest, TheBarsPassFollowsEveryShownBarWhateverBecomesOfAnother)
{
    const FollowPassCase cases[] = {
        {"hidden", MiddleBar::Hidden, 0},
        {"destroyed during the pass", MiddleBar::DestroyedDuringThePass, 0},
        {"copied", MiddleBar::Copied, 1},
        {"bound again", MiddleBar::BoundAgain, 0},
        {"bound to another character", MiddleBar::BoundToAnother, 0},
        {"its character gone", MiddleBar::CharacterGone, 0},
    };
    int actor = 400;
    for (const FollowPassCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Engine::GameObject*> characters;
        std::vector<Engine::GameObject*> bars;
        // The pass is one shared instance, so its counts are compared with the number found at the
        // start of the case.
        const std::size_t before = HpBarFollowPass::Instance().Count();
        for (int i = 0; i < 3; ++i) {
            // After the loop `actor` is the id of the third character: in the first case the ids
            // are 401, 402 and 403, so actor - 2 is the first character and actor - 1 the middle
            // one.
            ++actor;
            characters.push_back(&Character(actor, true, 2, Engine::Vector3(float(i) * 4.0f, 0.0f, 6.0f)));
            Engine::GameObject* object = LoadTemplate("UI/Overhead/PVPEnemyHpBar");
            ASSERT_NE(object, nullptr);
            RunFrames(1);
            auto* bar = object->GetComponent<hpBar>();
            bar->StartForShow();
            bar->SetPlayerGameObject(characters.back(), Record(actor));
            bars.push_back(object);
        }
        EXPECT_EQ(HpBarFollowPass::Instance().Count(), before + 3);
        Engine::GameObject* middle = bars[1];
        // Kept by value for the cases in which the middle bar must not move.
        const Engine::Vector3 middleWas = middle->GetTransform().Position();
        Engine::GameObject* copy = nullptr;
        switch (c.What) {
        case MiddleBar::Hidden:
            middle->SetActive(false);
            break;
        case MiddleBar::DestroyedDuringThePass:
            // The first bar's value changes in the pass, and its change
            // destroys the middle bar before the pass reaches it.
            bars[0]->GetComponent<Ui::UIProgressBar>()->onChange.Add([middle] { Engine::DestroyNow(middle); });
            // Only a changed value raises onChange, so the first character's health is set to
            // another figure; without that the middle bar would survive the pass.
            Record(actor - 2)->Blood = 20.0f;
            break;
        case MiddleBar::Copied:
            // The copy gets no StartForShow and no binding here, yet it must be listed and must
            // follow the middle bar's character.
            copy = Engine::Instantiate(*middle, middle->GetTransform().Parent());
            ASSERT_NE(copy, nullptr);
            break;
        case MiddleBar::BoundAgain:
            // Binding the same character a second time must not list the bar twice, hence 0 in
            // Listed.
            middle->GetComponent<hpBar>()->SetPlayerGameObject(characters[1], Record(actor - 1));
            break;
        case MiddleBar::BoundToAnother:
            // The middle bar now follows the first character.
            middle->GetComponent<hpBar>()->SetPlayerGameObject(characters[0], Record(actor - 2));
            // Keeps characters[1] as the character the middle bar follows, which the check after
            // the frame relies on.
            characters[1] = characters[0];
            break;
        case MiddleBar::CharacterGone:
            Engine::DestroyNow(characters[1]);
            // The destroyed character leaves the vector so that the move below doesn't touch it.
            // Two entries remain, and the third bar's character is then found with back(), not
            // with index 2.
            characters.erase(characters.begin() + 1);
            break;
        }
        // Taken before the frame, so that a bar destroyed during the pass shows up as a drop of
        // one afterwards.
        const std::size_t listed = HpBarFollowPass::Instance().Count();
        // When the middle bar is bound to the first character, that character is in the vector
        // twice and moves twice, by (6, 0, 2). The checks read its position after the move, so
        // they still hold.
        for (Engine::GameObject* character : characters)
            character->GetTransform().SetPosition(character->GetTransform().Position() +
                                                  Engine::Vector3(3.0f, 0.0f, 1.0f));
        RunFrames(1);
        EXPECT_EQ(static_cast<int>(listed), static_cast<int>(before) + 3 + c.Listed);
        EXPECT_EQ(static_cast<int>(HpBarFollowPass::Instance().Count()),
                  static_cast<int>(listed) - (c.What == MiddleBar::DestroyedDuringThePass ? 1 : 0));
        // Each shown bar stands where a widget placed on its own over its
        // character's new anchor stands.
        Engine::GameObject* probe = Engine::CreateGameObject("Probe");
        // The probe shares the bars' parent, so that both are placed under the same transform and
        // their positions can be compared exactly.
        probe->GetTransform().SetParent(bars[0]->GetTransform().Parent(), false);
        // A failed ASSERT in here leaves only the lambda; the test goes on and still destroys the
        // probe and the bars.
        auto expectOver = [&](Engine::GameObject* barObject, Engine::GameObject* character) {
            const auto* bar = barObject->GetComponent<hpBar>();
            const Engine::Vector3 anchor =
                character->GetTransform().Position() + Engine::Vector3(0.0f, bar->height, 0.0f);
            EXPECT_EQ(bar->Anchor(), anchor);
            ASSERT_TRUE(OverheadPlacement::Place(probe->GetTransform(), anchor));
            EXPECT_EQ(barObject->GetTransform().Position(), probe->GetTransform().Position());
        };
        expectOver(bars[0], characters[0]);
        expectOver(bars[2], characters.back());
        // A hidden bar and one without its character keep their old place. The destroyed bar falls
        // in neither branch, as its pointer must not be used any more.
        if (c.What == MiddleBar::Hidden || c.What == MiddleBar::CharacterGone) {
            EXPECT_EQ(middle->GetTransform().Position(), middleWas);
        } else if (c.What != MiddleBar::DestroyedDuringThePass) {
            expectOver(middle, characters[1]);
        }
        // The copy is held to the middle bar's character, which shows that the binding came along
        // with the copy.
        if (copy)
            expectOver(copy, characters[1]);
        Engine::DestroyNow(probe);
        if (copy)
            Engine::DestroyNow(copy);
        // The middle bar that went during the pass is passed over, since it must not be destroyed
        // a second time.
        for (Engine::GameObject* bar : bars)
            if (bar != middle || c.What != MiddleBar::DestroyedDuringThePass)
                Engine::DestroyNow(bar);
        RunFrames(1);
        // No bar of this case may stay listed, whichever way it ended.
        EXPECT_EQ(HpBarFollowPass::Instance().Count(), before);
    }
}

TEST_F(OverheadHudWidgetsTest, ABubbleWhoseCharacterIsGoneStaysWhereItWas)
{
    Engine::GameObject& hero = Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Engine::GameObject* object = LoadTemplate("UI/Overhead/BubbleDialog");
    ASSERT_NE(object, nullptr);
    RunFrames(1);
    // The bracketed colour marks must come out as plain characters, so the printed text equals the
    // words given.
    object->GetComponent<BubbleDialog>()->SetWords(&hero, std::string("[ff0000]Bob[-]"));
    EXPECT_EQ(object->GetTransform().Find("Words")->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(),
              std::string("[ff0000]Bob[-]"));
    RunFrames(1);
    // A copy of the position taken while the hero still lives; `hero` must not be used after the
    // next line.
    const Engine::Vector3 placed = object->GetTransform().Position();
    Engine::DestroyNow(&hero);
    RunFrames(3);
    EXPECT_EQ(object->GetTransform().Position(), placed);
    EXPECT_FALSE(object->IsDestroyed());
}

}
}
