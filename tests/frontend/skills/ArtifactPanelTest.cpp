// The artifact window: its template, the level-up result (the dialog of a
// failure, the red dot and the effect of a success), the slots' and the
// introduction's unlock hints, and the title's numbers.

#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "SkillFixture.h"
#include "frontend/bag/ArtifactRightInfo.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/skills/UIArtifactPanel.h"

namespace FrontendTests {
namespace ArtifactPanelTests {

using R = GeneralOperationResult;

// Opens the artifact window from test tables, publishes events to it and reads the results back
// from its nodes and from the recorder. SetUp loads the window row, texts, items and missions;
// Open then enters a role, gives it known numbers and shows the window, so a test that needs the
// window starts with Open. Results come out by two routes: Text and EffectCount inspect the scene,
// while Recorder() holds what was published in answer. The rows, ids and numbers set here are the
// ones the expectations below spell out, so a change to one needs a change to the other.
class ArtifactPanelTest : public SkillFixture {
protected:
    static constexpr const char* c_Rows = "3600\tArtifactPanel\tUI/ArtifactPanel/ArtifactPanel\t\t\t\t\t\t\t\t0\t1\t\n";

    void SetUp() override
    {
        SkillFixture::SetUp();
        UseRows(c_Rows);
        // Ids 403 and 4 supply the message and button of the failure dialog, and 409 is the prefix
        // of a slot's unlock hint.
        std::istringstream texts("Id\tString\n4\tOK\n403\tlevel-up failed\n409\tUnlocked by:\n");
        StrDictionaryProvider::Instance().Load(&texts);
        std::istringstream items("ItemId\tItemName\tItemTrueName\tDescription\n"
                                 "50001\tSpear\tspear_pic\tA spear\n50002\tShield\tshield_pic\tA shield\n");
        ItemConfigProvider::Instance().Load(&items);
        // Two missions unlock 50001, so picking the first and picking the last give different
        // texts. None unlocks 50002, and the [b] in the first name shows whether the hint escapes
        // markup.
        std::istringstream missions("Id\tName\tDescription\tUnlockLegacyId\n"
                                    "1\tFirst [b]road\tFinish the first road\t50001\n"
                                    "2\tSecond road\tFinish the second road\t50001\n"
                                    "3\tOther\tNothing\t0\n");
        MissionConfigProvider::Instance().Load(&missions);
    }
    UIArtifactPanel* Open()
    {
        // The role gets its numbers before the window is shown, so they are in place when the
        // title is painted. 1234.5 has an exact float value, which keeps the expected text free of
        // rounding.
        RoleInfo& role = EnterRole({});
        role.m_Gold = 12;
        role.m_Money = 345;
        role.m_Level = 7;
        role.m_FightingScore = 1234.5f;
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UIArtifactPanel::c_WindowName);
        // A gtest ASSERT needs a void function, so a missing window is only recorded here and Open
        // returns null. Callers must check the pointer before they use it.
        EXPECT_NE(object, nullptr);
        UIArtifactPanel* panel = object ? object->GetComponent<UIArtifactPanel>() : nullptr;
        Windows().ShowWindowByName(UIArtifactPanel::c_WindowName);
        RunFrames(2);
        return panel;
    }
    // The argument types are deduced from the call, so a position or id written as a plain number
    // is passed as an int.
    static void Publish(auto topic, auto... values) { LogicSystem::EventChannelForGfx().Publish(topic, values...); }
    static std::string Text(Engine::GameObject& root, const char* path)
    {
        Engine::Transform* node = root.GetTransform().Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Counts each node found whose name begins with UpgradeEffect; rfind from position 0 can match
    // only at the start, so a suffix on the name does no harm.
    int EffectCount()
    {
        int count = 0;
        for (Engine::Transform* node : Engine::FindObjectsOfType<Engine::Transform>())
            count += node->GetGameObject().Name().rfind("UpgradeEffect", 0) == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(ArtifactPanelTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    // Comparing with an empty vector, instead of calling empty(), makes gtest print the entries
    // when the check fails.
    EXPECT_EQ(CheckWindowTemplate<UIArtifactPanel>("UI/ArtifactPanel/ArtifactPanel"), std::vector<std::string>{});
}

TEST_F(ArtifactPanelTest, TheTitleShowsTheRolesNumbersAndTheScoreAsANumber)
{
    UIArtifactPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject& root = panel->GetGameObject();
    EXPECT_EQ(Text(root, "Title/Diamond"), "12");
    EXPECT_EQ(Text(root, "Title/Money"), "345");
    EXPECT_EQ(Text(root, "Title/FightScore"), "1234.5");
    EXPECT_EQ(Text(root, "Title/Level"), "7");
}

// A failure shows the one-button dialog and nothing else; a success clears
// the red dot and plays the effect of its position (1 to 4) for 2 s.
TEST_F(ArtifactPanelTest, TheLevelUpResultShowsADialogOrTheEffectOfItsPosition)
{
    UIArtifactPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // One published result and what must follow it. Effects is the total in the scene after the
    // case, not the number added by it.
    struct Case {
        int Index;
        R Result;
        bool Dialog, RedDotOff;
        int Effects;
    };
    // Position 5 lies outside 1 to 4, so its success clears the red dot but plays nothing. The
    // case that does play an effect comes last, because the timing steps after the loop need that
    // effect still running.
    for (const Case c : {Case{2, R::LC_Failure_Unknown, true, false, 0}, Case{5, R::LC_Succeed, false, true, 0},
                         Case{2, R::LC_Succeed, false, true, 1}}) {
        SCOPED_TRACE(c.Index);
        // Without this the dialog of the first case would still be counted in the second, which
        // expects none.
        Recorder().Clear();
        Publish(GfxTopics::GeUpgradeLegacy, c.Index, 77777, c.Result);
        RunFrames(1);
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        // Stops the test on a wrong count, since dialogs[0] is read next.
        ASSERT_EQ(dialogs.size(), c.Dialog ? 1u : 0u);
        if (c.Dialog) {
            EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "level-up failed");
            EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "OK");
            // The third argument must be present but hold no value; at() throws if it is absent.
            EXPECT_FALSE(dialogs[0]->Args.at(2).has_value());
        }
        const auto tips = Recorder().Of(GfxTopics::GeSystemNewTipStateChange);
        ASSERT_EQ(tips.size(), c.RedDotOff ? 1u : 0u);
        if (c.RedDotOff) {
            EXPECT_EQ(tips[0]->Arg<SystemNewTipType>(0), SystemNewTipType::GodEquip);
            EXPECT_FALSE(tips[0]->Arg<bool>(1));
        }
        EXPECT_EQ(EffectCount(), c.Effects);
    }
    // The effect goes back to the pool after 2 s (the pool's tick is the game loop's).
    RunFrames(30, 0.05f);
    ResourceManager::Instance().Tick();
    EXPECT_EQ(EffectCount(), 1);
    // The 30 frames of 0.05 s above make 1.5 s, so the effect must still be there. These 15 add
    // 0.75 s, and 2.25 s is past the limit.
    RunFrames(15, 0.05f);
    ResourceManager::Instance().Tick();
    RunFrames(1);
    EXPECT_EQ(EffectCount(), 0);
}

// The slot names the first mission that unlocks its artifact, the
// introduction the last one's description; an artifact no mission unlocks
// keeps the slot's hint and leaves the introduction's empty.
TEST_F(ArtifactPanelTest, TheUnlockHintsNameTheMissionsThatUnlockTheArtifact)
{
    UIArtifactPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject& root = panel->GetGameObject();
    auto* first = root.GetTransform().Find("Slots/Slot1")->GetGameObject().GetComponent<UIArtifactSlot>();
    auto* second = root.GetTransform().Find("Slots/Slot2")->GetGameObject().GetComponent<UIArtifactSlot>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second value in the braces is the unlocked state: false leaves the Lock node active,
    // true hides it.
    first->InitSlot(1, {50001, false});
    EXPECT_EQ(first->ArtifactId(), 50001);
    EXPECT_EQ(Text(root, "Slots/Slot1/Hint"), "Unlocked by:" + Ui::Markup::Escape("First [b]road"));
    EXPECT_TRUE(root.GetTransform().Find("Slots/Slot1/Lock")->GetGameObject().ActiveSelf());
    // The marker text is written before InitSlot, so finding it afterwards proves that the slot
    // left the label alone.
    second->lblUnlockHint.Resolve(*second)->SetText("template hint");
    second->InitSlot(2, {50002, true});
    EXPECT_EQ(Text(root, "Slots/Slot2/Hint"), "template hint");
    EXPECT_FALSE(root.GetTransform().Find("Slots/Slot2/Lock")->GetGameObject().ActiveSelf());

    auto* introduce = panel->artifactIntroduce.Resolve(*panel);
    ASSERT_NE(introduce, nullptr);
    // Unlocked, but without the player's own object in a world: the locked area.
    introduce->SetIntroduce(50001, true, true);
    EXPECT_EQ(Text(root, "Introduce/Name"), "Spear");
    EXPECT_EQ(Text(root, "Introduce/Desc"), "A spear");
    EXPECT_TRUE(root.GetTransform().Find("Introduce/Lock")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.GetTransform().Find("Introduce/Unlock")->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(root, "Introduce/Lock/Hint"), "Finish the second road");
    introduce->SetIntroduce(50002, false, false);
    // The label held the description for 50001 until this call, so an empty text shows that the
    // old hint was cleared.
    EXPECT_EQ(Text(root, "Introduce/Lock/Hint"), "");
    // An item without a row changes nothing.
    introduce->SetIntroduce(99999, false, false);
    // 99999 is not in the item table, so the name from the previous call stays.
    EXPECT_EQ(Text(root, "Introduce/Name"), "Shield");
}

// The panel holds the right-hand information and the operation area: each
// showing and each successful level-up repaints the former, a failure does
// not; the artifact in view reaches the latter.
TEST_F(ArtifactPanelTest, ThePanelRefreshesItsRightInfoAndNamesItsArtifactToTheOperation)
{
    UIArtifactPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject& root = panel->GetGameObject();
    ArtifactRightInfo* right = panel->artifactRightInfo.Resolve(*panel);
    ArtifactOperation* operation = panel->artifactOperation.Resolve(*panel);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(right, root.GetTransform().Find("RightInfo")->GetGameObject().GetComponent<ArtifactRightInfo>());
    // Puts the right-hand information into a wrong state in two places, a label and an active
    // node, so that only a real repaint can restore both.
    auto spoil = [&] {
        root.GetTransform().Find("RightInfo/Attr")->GetGameObject().GetComponent<Ui::UILabel>()->SetText("stale");
        root.GetTransform().Find("RightInfo/Lines/L3")->GetGameObject().SetActive(true);
    };
    auto repainted = [&] {
        return Text(root, "RightInfo/Attr") == ArtifactRightInfo::AttributeText() &&
               !root.GetTransform().Find("RightInfo/Lines/L3")->GetGameObject().ActiveSelf();
    };
    // Checked before anything is spoiled: the first showing has already painted, and the condition
    // can be met at all.
    EXPECT_TRUE(repainted());
    // When Reshow is true the window is hidden and shown again, and Result is not used.
    struct Case {
        const char* Name;
        bool Reshow;
        R Result;
        bool Repainted;
    };
    for (const Case c : {Case{"shown again", true, R::LC_Succeed, true}, Case{"a failed level-up", false, R::LC_Failure_Unknown, false},
                         Case{"a level-up", false, R::LC_Succeed, true}}) {
        SCOPED_TRACE(c.Name);
        spoil();
        if (c.Reshow) {
            Windows().HideWindowByName(UIArtifactPanel::c_WindowName);
            Windows().ShowWindowByName(UIArtifactPanel::c_WindowName);
        } else {
            Publish(GfxTopics::GeUpgradeLegacy, 1, 50001, c.Result);
        }
        RunFrames(1);
        EXPECT_EQ(repainted(), c.Repainted);
    }

    // Still -1 although the level-ups above carried 50001: a result does not choose the artifact
    // in view, SetArtifactId does.
    EXPECT_EQ(operation->CurrentArtifactId(), -1);
    panel->SetArtifactId(50001);
    EXPECT_EQ(panel->CurrentArtifactId(), 50001);
    EXPECT_EQ(operation->CurrentArtifactId(), 50001);
}

TEST_F(ArtifactPanelTest, ADestroyedPanelTakesNoResult)
{
    UIArtifactPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::DestroyNow(&panel->GetGameObject());
    RunFrames(1);
    // A failure is published because a panel still listening would answer it with a dialog, which
    // the recorder would catch.
    Publish(GfxTopics::GeUpgradeLegacy, 1, 50001, R::LC_Failure_Unknown);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeShowDialog).empty());
}

}
}
