// The window root's floating combat texts: the burst thinning of ordinary
// and critical damage, the kinds and lifts of hero numbers, money and the
// alternation they share, the sale award's rows, and what empty pools show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/CriticalDamage.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/FloatingCombatTexts.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/GameObjectManager.h"

namespace FrontendTests {
// Its own namespace: the test programs build in unity batches.
namespace FloatingCombatTextsCases {
namespace {

// Asks the FloatingCombatTexts singleton for numbers at world points and inspects the object it
// reports as last shown, which is null when the latest request showed nothing. The numbers come
// from the pools of GameObjectManager, which FillPools stocks from the templates in these rows.
// The scene camera projects the world point, and the number is placed on the UI camera's plane
// above or below it. Burst times and the alternating lift live in the singleton between calls, so
// the fixture resets it before and after a test, and Advance moves the clock that separates
// bursts.
constexpr const char* c_Rows = "1\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n"
                               "2\tCriticalDamage\tUI/Battle/CriticalDamage\t\t\t\t\t\t\t\t-1\t\t\n"
                               "3\tDamageForAddHero\tUI/Battle/DamageForAddHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "4\tDamageForCutHero\tUI/Battle/DamageForCutHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "5\tEnergyAdd\tUI/Battle/EnergyAdd\t\t\t\t\t\t\t\t-1\t\t\n"
                               "6\tEnergyCut\tUI/Battle/EnergyCut\t\t\t\t\t\t\t\t-1\t\t\n"
                               "7\tGainMoney\tUI/Battle/GainMoney\t\t\t\t\t\t\t\t-1\t\t\n"
                               "8\tSellAward\tUI/Common/SellAward\t\t\t\t\t\t\t\t-1\t\t\n";

class FloatingCombatTextsTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterHudComponents();
        UseRows(c_Rows);
        // The toolkit's UI camera draws flat: a screen point at depth 0 lies on its plane.
        UICameraObject()->GetComponent<Engine::Camera>()->SetOrthographic(true);
        // Pools and burst state belong to singletons and would carry over from an earlier test.
        GameObjectManager::Instance().ClearAllObjectList();
        Texts().Reset();
        m_Scene = Engine::CreateGameObject("SceneCamera");
        // The tag makes this the camera that Camera::Main returns, which LiftOf uses to project
        // the world point.
        m_Scene->SetTag("MainCamera");
        m_Scene->AddComponent<Engine::Camera>();
        // Ten units back, so that the points used by the tests, at depths 0 to 3, lie in front of
        // the camera.
        m_Scene->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        RunFrames(1);
    }
    void TearDown() override
    {
        GameObjectManager::Instance().ClearAllObjectList();
        Texts().Reset();
        ToolkitFixture::TearDown();
    }

    static FloatingCombatTexts& Texts() { return FloatingCombatTexts::Instance(); }

    // Left out of SetUp because one test needs the pools empty. Twenty objects of a kind are more
    // than a test here shows, so a null result after filling means a dropped number, not an empty
    // pool.
    void FillPools()
    {
        // The screen tip is passed over: it has no row in the table above.
        for (std::string_view kind : GameObjectManager::c_Kinds)
            if (kind != "ScreenTip")
                GameObjectManager::Instance().NewObject(kind, 20, Layer("Normal"));
        RunFrames(1);
    }

    // The screen height a shown text stands at, above the projected point.
    float LiftOf(const Engine::GameObject& text, const Engine::Vector3& world) const
    {
        // The text is projected by the UI camera and the world point by the scene camera. Both
        // results are screen coordinates, so their difference is the lift; a negative one lies
        // below the point.
        const Engine::Vector3 shown = Ui::UICamera::MainCamera()->WorldToScreenPoint(text.GetTransform().Position());
        return shown.y - Engine::Camera::Main()->WorldToScreenPoint(world).y;
    }

    static std::string TextOf(const Engine::GameObject& text)
    {
        auto* number = text.GetComponent<BloodAnimationScript>();
        return number ? number->m_Label.Resolve(*number)->Text() : std::string();
    }

    // Runs frames until the game clock has moved by `seconds`.
    void Advance(float seconds) { RunFrames(1, seconds); }

    Engine::GameObject* m_Scene = nullptr;
};

TEST_F(FloatingCombatTextsTest, OrdinaryDamageIsThinnedPerBurst)
{
    FillPools();
    struct Event {
        float After;  // game seconds after the previous event
        float X;
        bool Shown;
    };
    struct Case {
        const char* Name;
        std::vector<Event> Events;
    };
    // In the first case the second number comes after 0.03 s and only 0.5 units away, and is
    // dropped. In the second the numbers keep 2 units apart, so six are shown, but the seventh is
    // dropped at that same distance. In the third a gap of 0.05 s opens a new burst, so even the
    // same spot shows again, and 0.01 s later a number 0.2 units away is dropped.
    for (const Case& c : {
             Case{"0.03 s apart at 0.5", {{1.0f, 0.0f, true}, {0.03f, 0.5f, false}}},
             Case{"seven 0.01 s apart at 2 units",
                  {{1.0f, 0.0f, true},
                   {0.01f, 2.0f, true},
                   {0.01f, 4.0f, true},
                   {0.01f, 6.0f, true},
                   {0.01f, 8.0f, true},
                   {0.01f, 10.0f, true},
                   {0.01f, 12.0f, false}}},
             Case{"a new burst after 0.05 s", {{1.0f, 0.0f, true}, {0.05f, 0.0f, true}, {0.01f, 0.2f, false}}},
         }) {
        SCOPED_TRACE(c.Name);
        // The cases share one singleton without a reset; the 1 s before the first event of a case
        // puts it in a new burst.
        for (const Event& e : c.Events) {
            Advance(e.After);
            Texts().ShowbloodFlyTemplate(e.X, 0.0f, 0.0f, 99, true);
            EXPECT_EQ(Texts().LastShown() != nullptr, e.Shown) << "at x " << e.X;
        }
    }
}

TEST_F(FloatingCombatTextsTest, CriticalAndOrdinaryBurstsAreApartAndColouredByTheirFlag)
{
    FillPools();
    Advance(1.0f);
    // With the last argument false the label turns gold.
    Texts().ShowbloodFlyTemplate(0.0f, 0.0f, 0.0f, 120, false);
    ASSERT_NE(Texts().LastShown(), nullptr);
    Engine::GameObject* ordinary = Texts().LastShown();
    EXPECT_EQ(TextOf(*ordinary), "120");
    auto* label = ordinary->GetComponent<BloodAnimationScript>()->m_Label.Resolve(
        *ordinary->GetComponent<BloodAnimationScript>());
    EXPECT_EQ(label->GetColor(), FloatingCombatTexts::c_Gold);
    Advance(0.01f);
    // 0.01 s and 0.1 units would be too close for a second ordinary number. Critical numbers are
    // measured against critical ones, so this one shows.
    Texts().ShowCriticalDamage(0.1f, 0.0f, 0.0f, -7, true);
    ASSERT_NE(Texts().LastShown(), nullptr) << "a recent ordinary number does not drop a critical one";
    Engine::GameObject* critical = Texts().LastShown();
    EXPECT_EQ(TextOf(*critical), "-7");
    EXPECT_TRUE(critical->GetComponent<CriticalDamage>()->Running());
    Advance(0.01f);
    // Now the previous critical number is 0.01 s and 0.1 units away, and this one is dropped.
    Texts().ShowCriticalDamage(0.2f, 0.0f, 0.0f, 8, true);
    EXPECT_EQ(Texts().LastShown(), nullptr) << "but one close to the last critical one is dropped";
}

// The sign picks the kind: above 0 the adding one, lifted by 100, otherwise the cutting one,
// lowered by 50. A health change of 0 therefore counts as a cut. The text carries a minus but no
// plus, unlike money.
TEST_F(FloatingCombatTextsTest, HeroNumbersTakeTheirKindByAmountAndAFixedLift)
{
    FillPools();
    const Engine::Vector3 at{1.0f, 2.0f, 3.0f};
    struct Case {
        bool Energy;
        int Amount;
        const char* Kind;
        const char* Text;
        float Lift;
    };
    for (const Case c :
         {Case{false, 0, "DamageForCutHero", "0", -50.0f}, Case{false, 35, "DamageForAddHero", "35", 100.0f},
          Case{false, -12, "DamageForCutHero", "-12", -50.0f}, Case{true, 1, "EnergyAdd", "1", 100.0f},
          Case{true, -3, "EnergyCut", "-3", -50.0f}}) {
        SCOPED_TRACE(c.Kind + std::string(" ") + c.Text);
        if (c.Energy)
            Texts().ShowAddMPForHero(at.x, at.y, at.z, c.Amount);
        else
            Texts().ShowAddHPForHero(at.x, at.y, at.z, c.Amount);
        Engine::GameObject* shown = Texts().LastShown();
        ASSERT_NE(shown, nullptr);
        // Compares the start of the name, so anything that follows the kind in a pooled object's
        // name does not matter.
        EXPECT_EQ(shown->Name().rfind(c.Kind, 0), 0u) << shown->Name();
        EXPECT_EQ(TextOf(*shown), c.Text);
        EXPECT_NEAR(LiftOf(*shown, at), c.Lift, 0.01f);
    }
    // Five numbers were shown; had they taken turns in the alternation, an odd count would have
    // left it switched.
    EXPECT_EQ(Texts().offsetheight(), 20) << "hero numbers leave the alternation alone";
}

TEST_F(FloatingCombatTextsTest, MoneyAndDamageShareOneAlternatingLift)
{
    FillPools();
    const Engine::Vector3 at{0.0f, 1.0f, 0.0f};
    struct Step {
        bool Money;
        int Amount;
        const char* Text;
        float Lift;
    };
    Advance(1.0f);
    // The lift goes 120, 80, 120, 80, 120, which is 20 to either side of 100. The damage number in
    // third place takes its turn like the money does, so both use the same switch. Money above 0
    // gets a plus; 0 and negative amounts are written as they are. No time passes between the
    // steps, but only one of them is damage, so the thinning does not come into play.
    for (const Step s : {Step{true, 250, "+250", 120.0f}, Step{true, 0, "0", 80.0f}, Step{false, 5, "5", 120.0f},
                         Step{true, 1, "+1", 80.0f}, Step{true, -4, "-4", 120.0f}}) {
        SCOPED_TRACE(s.Text);
        if (s.Money)
            Texts().ShowGainMoney(at.x, at.y, at.z, s.Amount);
        else
            Texts().ShowbloodFlyTemplate(at.x, at.y, at.z, s.Amount, true);
        ASSERT_NE(Texts().LastShown(), nullptr);
        EXPECT_EQ(TextOf(*Texts().LastShown()), s.Text);
        EXPECT_NEAR(LiftOf(*Texts().LastShown(), at), s.Lift, 0.01f);
    }
}

TEST_F(FloatingCombatTextsTest, WithoutPoolsNothingShowsAndTheBurstStillCounts)
{
    // Before a battle scene: no pools.
    Advance(1.0f);
    // The request fails for want of a pooled object, yet its time and place are still noted for
    // the burst.
    Texts().ShowbloodFlyTemplate(0.0f, 0.0f, 0.0f, 10, true);
    EXPECT_EQ(Texts().LastShown(), nullptr);
    Texts().ShowCriticalDamage(0.0f, 0.0f, 0.0f, 10, true);
    Texts().ShowAddHPForHero(0.0f, 0.0f, 0.0f, 10);
    Texts().ShowAddMPForHero(0.0f, 0.0f, 0.0f, 10);
    Texts().ShowGainMoney(0.0f, 0.0f, 0.0f, 10);
    EXPECT_EQ(Texts().LastShown(), nullptr);
    EXPECT_EQ(Texts().offsetheight(), 20);
    // The dropped number still opened a burst: one at the same spot right
    // after, now with pools, is thinned.
    FillPools();
    // FillPools runs a frame, which must stay shorter than the 0.05 s that open a new burst;
    // otherwise this number would show.
    Texts().ShowbloodFlyTemplate(0.0f, 0.0f, 0.0f, 10, true);
    EXPECT_EQ(Texts().LastShown(), nullptr);
}

TEST_F(FloatingCombatTextsTest, TheSaleAwardShowsOnlyItsNonZeroRows)
{
    EXPECT_EQ(CheckTemplate("UI/Common/SellAward", {}), std::vector<std::string>{});
    struct Case {
        int Money;
        int Gold;
        bool MoneyRow;
        bool DiamondRow;
    };
    for (const Case c : {Case{0, 5, false, true}, Case{300, 0, true, false}, Case{12, 7, true, true}}) {
        SCOPED_TRACE(std::to_string(c.Money) + "/" + std::to_string(c.Gold));
        // Money fills the row of that name and gold the diamond row. With 0 and 5 the money row is
        // hidden and the diamond row is shown.
        Texts().SellAward(c.Money, c.Gold);
        Engine::GameObject* award = Texts().LastShown();
        ASSERT_NE(award, nullptr);
        // The paths are asserted here because the lambda below dereferences what Find returns.
        for (const char* path : {"Label/Money/MLabel", "Label/Diamond/DLabel", "Label/Money", "Label/Diamond"})
            ASSERT_NE(award->GetTransform().Find(path), nullptr) << path;
        const auto text = [&](const char* path) {
            return award->GetTransform().Find(path)->GetGameObject().GetComponent<Ui::UILabel>()->Text();
        };
        // Both labels are written even when their row is hidden: an award of 0 and 5 still has the
        // text 0 in its money label.
        EXPECT_EQ(text("Label/Money/MLabel"), std::to_string(c.Money));
        EXPECT_EQ(text("Label/Diamond/DLabel"), std::to_string(c.Gold));
        EXPECT_EQ(award->GetTransform().Find("Label/Money")->GetGameObject().ActiveSelf(), c.MoneyRow);
        EXPECT_EQ(award->GetTransform().Find("Label/Diamond")->GetGameObject().ActiveSelf(), c.DiamondRow);
    }
}

}
}
}
