// The older skill panel: its templates, the storage strip and its page turn,
// the results routed to both pages (failure texts included), the auto-mount
// of an unlocked skill, the drags and taps of its slots, the info page's
// requests and vigor, the title's close, the guide's steps, and destroyed
// windows and slots receiving results.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIDragDropItem.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "SkillPanelFixture.h"
#include "frontend/hud/SkillUnlockEffect.h"
#include "frontend/skills/SkillWindowsSetting.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace SkillPanelTests {

using R = GeneralOperationResult;
constexpr SkillCategory A = SkillCategory::kSkillA;
constexpr SlotPosition SP_A = SlotPosition::SP_A;
constexpr SlotPosition SP_B = SlotPosition::SP_B;

MerrowgateMessage::SlotPosMsg Place(SlotPosition slot, int subPos = 1)
{
    MerrowgateMessage::SlotPosMsg place;
    place.set_m_SkillPos(static_cast<int>(slot));
    place.set_m_SubPos(subPos);
    return place;
}

std::vector<TestSkill> Skills(int count, int firstId = 2001, int level = 1)
{
    std::vector<TestSkill> skills;
    for (int i = 0; i < count; ++i)
        skills.push_back({firstId + i, level, A});
    return skills;
}

class SkillPanelTest : public SkillPanelFixture {
protected:
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(e->Arg<std::string>(0));
        return texts;
    }
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            texts.push_back(e->Arg<std::string>(0));
        return texts;
    }
    static std::vector<int> SettingSkills(UISkillPanel& panel)
    {
        std::vector<int> ids;
        for (int pos = 1; pos <= 4; ++pos)
            ids.push_back(panel.Setting()->GetSkillId(pos));
        return ids;
    }
};

TEST_F(SkillPanelTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<UISkillPanel>("UI/Skill/SkillPanel"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UISkillSlot>("UI/Skill/SkillSlot"), std::vector<std::string>{});
    for (const char* slot : {"Setting/SlotA", "Setting/SlotB", "Setting/SlotC", "Setting/SlotD"})
        EXPECT_EQ(CheckWindowTemplate<UISkillSlot>("UI/Skill/SkillPanel", slot), std::vector<std::string>{}) << slot;
}

// Created once: one request for the skills; the strip holds the role's
// skills (with their names, pips, icons and records), the setting page the
// ones placed in A to D.
TEST_F(SkillPanelTest, TheSkillsFillTheStripAndTheSettingPage)
{
    UISkillPanel* panel = Open({{2001, 2, A, SP_B, 1}, {2002, 0, A}, {2003, 1, SkillCategory::kBeCool}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestSkills).size(), 1u);
    UISkillStorage* storage = panel->Storage();
    ASSERT_EQ(storage->BuiltCount(), 2);
    UISkillSlot* first = storage->GetSlot(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsUnlock());
    EXPECT_EQ(first->IconName(), "2001");
    EXPECT_EQ(first->RecordPosition(0), SP_B);
    EXPECT_EQ(first->lblSection.Resolve(*first)->Text(), "Lv.2");
    EXPECT_EQ(first->sectionHint1.Resolve(*first)->SpriteName(), "skilllevel2");
    EXPECT_EQ(first->sectionHint2.Resolve(*first)->SpriteName(), "skilllevel");
    EXPECT_FALSE(storage->GetSlot(2002)->IsUnlock());
    EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{-1, 2001, -1, -1}));
    EXPECT_EQ(panel->Setting()->GetIdleSkillSlot(), SP_A);
    // The first slot's skill is the selected one.
    EXPECT_EQ(panel->CurrentClickSkillId(), 2001);
    EXPECT_EQ(panel->Info()->SkillId(), 2001);
}

// The setting page's look-ups by position and by free place, and the two
// pages' highlight rules for -1 (a setting slot never, a storage slot when empty).
TEST_F(SkillPanelTest, LookUpsAndHighlightsTreatNoSkillAsTheirPagesSay)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A, SP_B, 1}, {2003, 1, A}});
    ASSERT_NE(panel, nullptr);
    UISkillSetting* setting = panel->Setting();
    for (SlotPosition outside : {SlotPosition::SP_None, SlotPosition::SP_E, SlotPosition::SP_EX})
        EXPECT_EQ(setting->GetSkillId(static_cast<int>(outside)), -1) << static_cast<int>(outside);
    EXPECT_EQ(setting->GetSkillId(static_cast<int>(SP_B)), 2002);

    // A slot holding skill id 0 counts as free, like one holding -1.
    setting->Slot(3)->SetSkillId(5);
    setting->Slot(4)->SetSkillId(0);
    EXPECT_EQ(setting->GetIdleSkillSlot(), SlotPosition::SP_D);
    setting->Slot(4)->SetSkillId(6);
    EXPECT_EQ(setting->GetIdleSkillSlot(), SlotPosition::SP_None);

    setting->Slot(4)->SetSkillId(-1);
    setting->ShowSlotHighlight(-1);
    for (int pos = 1; pos <= UISkillSetting::c_SkillSlotNum; ++pos)
        EXPECT_FALSE(setting->Slot(pos)->IsHighlighted()) << pos;
    setting->ShowSlotHighlight(2002);
    EXPECT_TRUE(setting->Slot(2)->IsHighlighted());
    EXPECT_FALSE(setting->Slot(1)->IsHighlighted());

    UISkillStorage* storage = panel->Storage();
    UISkillSlot* emptied = storage->GetSlot(2003);
    ASSERT_NE(emptied, nullptr);
    emptied->SetSkillId(-1);
    storage->ShowHighLight(-1);
    EXPECT_TRUE(emptied->IsHighlighted());
    EXPECT_FALSE(storage->GetSlot(2001)->IsHighlighted());
}

TEST_F(SkillPanelTest, TheStripCountsSevenInViewAndTurnsThreeSlotsAPress)
{
    struct Case {
        int Skills;
        int Built, Recorded, Right;
    };
    for (const Case c : {Case{7, 7, 7, 0}, Case{10, 10, 10, 3}, Case{20, 20, 15, 13}}) {
        SCOPED_TRACE(c.Skills);
        UISkillPanel* panel = Open(Skills(c.Skills));
        ASSERT_NE(panel, nullptr);
        UISkillStorage* storage = panel->Storage();
        EXPECT_EQ(storage->BuiltCount(), c.Built);
        int recorded = 0;
        for (int i = 0; i < UISkillStorage::c_SkillSlotNum; ++i)
            recorded += storage->SlotAt(i) ? 1 : 0;
        EXPECT_EQ(recorded, c.Recorded);
        EXPECT_EQ(storage->TransRight(), c.Right);
        EXPECT_FALSE(storage->btnLeft.Resolve(*storage)->GetGameObject().ActiveSelf());
        EXPECT_EQ(storage->btnRight.Resolve(*storage)->GetGameObject().ActiveSelf(), c.Right > 0);
        Engine::DestroyNow(&panel->GetGameObject());
        Windows().Reset();
        Windows().Init(UIRoot());
        UseRows(c_PanelRows);
        RunFrames(1);
    }
}

// Ten skills: a right press moves the strip 300 units in 20 steps of 15, one
// a frame, with the buttons disabled; then the left button shows, the right hides.
TEST_F(SkillPanelTest, ARightPressMovesTheStripInTwentyStepsOfFifteen)
{
    UISkillPanel* panel = Open(Skills(10));
    ASSERT_NE(panel, nullptr);
    UISkillStorage* storage = panel->Storage();
    Engine::Transform* grid = storage->goGrid.Resolve(*storage);
    const float start = grid->LocalPosition().x;
    UiDriver press;
    press.Click(std::string(c_PanelPath) + "/Storage/Right");
    ASSERT_TRUE(RunPlan(press));
    EXPECT_TRUE(storage->IsTranslate());
    EXPECT_FALSE(storage->btnLeft.Resolve(*storage)->IsEnabled());
    RunFrames(30);
    EXPECT_FALSE(storage->IsTranslate());
    EXPECT_FLOAT_EQ(grid->LocalPosition().x - start, -300.0f);
    EXPECT_EQ(storage->TransLeft(), 3);
    EXPECT_EQ(storage->TransRight(), 0);
    EXPECT_TRUE(storage->btnLeft.Resolve(*storage)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(storage->btnRight.Resolve(*storage)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(storage->btnRight.Resolve(*storage)->IsEnabled());
}

// Closing while the strip turns neither saves nor closes at once; both
// happen when the turn ends.
TEST_F(SkillPanelTest, TheTitlesCloseWaitsForTheStripsTurn)
{
    UISkillPanel* panel = Open(Skills(10));
    ASSERT_NE(panel, nullptr);
    panel->Storage()->OnRightButtonClick();
    RunFrames(2);
    UISkillTitle* title = panel->Title();
    title->OnHideButtonClick();
    title->OnHideButtonClick();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeSetPreset).empty());
    EXPECT_TRUE(Windows().IsWindowVisible(UISkillPanel::c_WindowName));
    EXPECT_TRUE(panel->Storage()->IsWaitingForClose());
    RunFrames(30);
    ASSERT_EQ(Recorder().Of(LogicTopics::GeSetPreset).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeSetPreset)[0]->Arg<int>(0), 0);
    EXPECT_FALSE(Windows().IsWindowVisible(UISkillPanel::c_WindowName));
    EXPECT_FALSE(panel->Storage()->IsWaitingForClose());
}

TEST_F(SkillPanelTest, FailedResultsShowTheirTextsAndChangeNothing)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A}});
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* Name;
        std::function<void()> Publish;
        std::vector<std::string> Tips;
        std::vector<std::string> Dialogs;
    };
    const Case cases[] = {
        {"mount", [] { Publish(GfxTopics::GeMountSkill, 0, 2002, 2, 1, R::LC_Failure_Unknown); }, {"mount failed"}, {}},
        {"swap",
         [] { Publish(GfxTopics::GeSwapSkill, 0, 2001, 0, Place(SP_A), Place(SP_B), R::LC_Failure_Unknown); },
         {"swap failed"},
         {}},
        {"unmount",
         [] { Publish(GfxTopics::GeUnmountSkill, 0, 1, 1, R::LC_Failure_Position); },
         {},
         {"LC_Failure_Position"}},
        {"unlock",
         [] { Publish(GfxTopics::GeUnlockSkill, 0, 2002, 10, R::LC_Failure_Unknown); },
         {"unlock failed"},
         {}},
        {"lift", [] { Publish(GfxTopics::GeLiftSkillResult, 2001, 2005, R::LC_Failure_Unknown); }, {}, {"lift failed"}},
        {"upgrade 1",
         [] { Publish(GfxTopics::GeUpgradeSkill, 0, 2001, 1, R::LC_Failure_CostError); },
         {"no money"},
         {}},
        {"upgrade 4",
         [] { Publish(GfxTopics::GeUpgradeSkill, 0, 2001, 1, R::LC_Failure_LevelError); },
         {"level too low"},
         {}},
        {"upgrade 7",
         [] { Publish(GfxTopics::GeUpgradeSkill, 0, 2001, 1, R::LC_Failure_VigorError); },
         {"no vigor"},
         {}},
        // A mount of another sub-position is the skill window's.
        {"mount of sub-position 2",
         [] { Publish(GfxTopics::GeMountSkill, 0, 2002, 2, 2, R::LC_Failure_Unknown); },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        c.Publish();
        EXPECT_EQ(Tips(), c.Tips);
        EXPECT_EQ(Dialogs(), c.Dialogs);
        EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{2001, -1, -1, -1}));
    }
    for (R code : {R::LC_Failure_Position, R::LC_Failure_NotUnLock, R::LC_Failure_Overflow, R::LC_Failure_Time,
                   R::LC_Failure_Unknown, static_cast<R>(9)}) {
        Recorder().Clear();
        Publish(GfxTopics::GeUpgradeSkill, 0, 2001, 1, code);
        EXPECT_EQ(Tips(), std::vector<std::string>{"failed"}) << static_cast<int>(code);
    }
    // The dialog's button is "OK", alone.
    Recorder().Clear();
    Publish(GfxTopics::GeUnmountSkill, 0, 1, 1, R::LC_Failure_Position);
    ASSERT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), 1u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog)[0]->Arg<std::string>(1), "OK");
}

// Mount, swap and unmount results move the skills on both pages; a mount
// into a taken slot first gives the replaced skill back to the strip.
TEST_F(SkillPanelTest, SuccessfulResultsKeepBothPagesInStep)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A}, {2003, 1, A}});
    ASSERT_NE(panel, nullptr);
    UISkillStorage* storage = panel->Storage();
    Publish(GfxTopics::GeMountSkill, 0, 2002, 2, 1, R::LC_Succeed);
    EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{2001, 2002, -1, -1}));
    EXPECT_EQ(storage->GetSlot(2002)->RecordPosition(0), SP_B);
    EXPECT_EQ(panel->Setting()->Slot(2)->IconName(), "2002");

    // 2003 replaces 2001 in A: 2001 is unequipped in the strip.
    Publish(GfxTopics::GeMountSkill, 0, 2003, 1, 1, R::LC_Succeed);
    EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{2003, 2002, -1, -1}));
    EXPECT_EQ(storage->GetSlot(2001)->RecordPosition(0), SlotPosition::SP_None);
    EXPECT_EQ(storage->GetSlot(2003)->RecordPosition(0), SP_A);

    Publish(GfxTopics::GeSwapSkill, 0, 2003, 2002, Place(SP_A), Place(SP_B), R::LC_Succeed);
    EXPECT_TRUE(Engine::Console::Contains("OnSwapSkill:SP_A,SP_B"));
    EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{2002, 2003, -1, -1}));
    EXPECT_EQ(panel->Setting()->Slot(1)->IconName(), "2002");
    EXPECT_EQ(storage->GetSlot(2003)->RecordPosition(0), SP_B);
    EXPECT_EQ(storage->GetSlot(2002)->RecordPosition(0), SP_A);

    Publish(GfxTopics::GeUnmountSkill, 0, 2, 1, R::LC_Succeed);
    EXPECT_EQ(SettingSkills(*panel), (std::vector<int>{2002, -1, -1, -1}));
    EXPECT_EQ(storage->GetSlot(2003)->RecordPosition(0), SlotPosition::SP_None);
    UISkillSlot* emptied = panel->Setting()->Slot(2);
    Ui::UILabel* name = emptied->lblName.Resolve(*emptied);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), UISkillSlot::c_EmptyName);
    EXPECT_EQ(emptied->IconName(), "");
}

// An unlocked skill goes to the first free setting slot, the hero's block
// skill to SP_E; nothing is asked when all four are taken; the block skill's
// row is read once, and a missing row is looked up again next time.
TEST_F(SkillPanelTest, AnUnlockedSkillIsMountedWhereItBelongs)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 0, A}, {2009, 0, A}});
    ASSERT_NE(panel, nullptr);
    Publish(GfxTopics::GeUnlockSkill, 0, 2009, 10, R::LC_Succeed);
    auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<SlotPosition>(2), SP_B);

    LoadHero(1, 2009);
    Recorder().Clear();
    Publish(GfxTopics::GeUnlockSkill, 0, 2009, 10, R::LC_Succeed);
    mounts = Recorder().Of(LogicTopics::GeMountSkill);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<int>(1), 2009);
    EXPECT_EQ(mounts[0]->Arg<SlotPosition>(2), SlotPosition::SP_E);
    EXPECT_EQ(mounts[0]->Arg<int>(3), 1);
    // The unlock lights the strip's slot: unlocked, with its effect.
    EXPECT_NE(panel->Storage()->GetSlot(2009)->UnlockEffect(), nullptr);
    EXPECT_TRUE(panel->Info()->levelUpButton.Resolve(*panel->Info())->IsEnabled());

    for (int pos = 2; pos <= 4; ++pos)
        Publish(GfxTopics::GeMountSkill, 0, 2000 + 10 * pos, pos, 1, R::LC_Succeed);
    Recorder().Clear();
    Publish(GfxTopics::GeUnlockSkill, 0, 2002, 10, R::LC_Succeed);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeMountSkill).empty());
    EXPECT_EQ(SkillWindowsSetting::Instance().GetIdleSkillSlot(), 0);
}

TEST_F(SkillPanelTest, TheSettingAnswersTheMainCityForTheLoadedPanel)
{
    SkillWindowsSetting& setting = SkillWindowsSetting::Instance();
    EXPECT_EQ(setting.CurrentPresetIndex(), std::nullopt);
    EXPECT_EQ(setting.GetIdleSkillSlot(), 0);
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A, SlotPosition::SP_C, 1}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(setting.CurrentPresetIndex(), 0);
    EXPECT_EQ(setting.GetIdleSkillSlot(), 2);
}

// Drags by injected input, with the request each asks for.
TEST_F(SkillPanelTest, EachDragAsksForItsRequest)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A, SP_B, 1}, {2003, 1, A}, {2004, 0, A}});
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* Name;
        std::string From, To;
        const char* Topic;  // "mount", "swap", "unmount" or "" for none
        std::vector<int> Args;
        const char* IconA = nullptr;  // slot A's icon afterwards, when checked
    };
    const Case cases[] = {
        {"storage onto an empty setting slot", StoragePath(2003), SlotPath('C'), "mount", {0, 2003, 3, 1}},
        {"storage of a mounted skill onto another slot",
         StoragePath(2001),
         SlotPath('C'),
         "swap",
         {0, 2001, 0, 1, 3, 1, 1}},
        {"storage onto the strip", StoragePath(2003), StoragePath(2001), "", {}},
        {"a locked storage slot", StoragePath(2004), SlotPath('C'), "", {}},
        {"setting onto its own slot", SlotPath('A'), SlotPath('A'), "", {}, "2001"},
        // The dragged slot's icon stays cleared until the result.
        {"setting onto another setting slot", SlotPath('A'), SlotPath('B'), "swap", {0, 2001, 2002, 1, 2, 1, 1}, ""},
        {"setting onto the strip", SlotPath('B'), StoragePath(2003), "unmount", {0, 2, 1}},
        {"an empty setting slot", SlotPath('D'), SlotPath('A'), "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        UiDriver drag;
        drag.Drag(c.From, c.To, 8);
        ASSERT_TRUE(RunPlan(drag));
        RunFrames(2);
        const auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
        const auto swaps = Recorder().Of(LogicTopics::GeSwapSkill);
        const auto unmounts = Recorder().Of(LogicTopics::GeUnmountSkill);
        const std::string topic = c.Topic;
        ASSERT_EQ(mounts.size(), topic == "mount" ? 1u : 0u);
        ASSERT_EQ(swaps.size(), topic == "swap" ? 1u : 0u);
        ASSERT_EQ(unmounts.size(), topic == "unmount" ? 1u : 0u);
        const RecordedEvent* request = topic == "mount"     ? mounts[0]
                                       : topic == "swap"    ? swaps[0]
                                       : topic == "unmount" ? unmounts[0]
                                                            : nullptr;
        if (request) {
            std::vector<int> args;
            for (std::size_t i = 0; i < request->Args.size(); ++i) {
                const auto& value = request->Args[i];
                args.push_back(value.type() == typeid(SlotPosition)
                                   ? static_cast<int>(std::any_cast<SlotPosition>(value))
                                   : std::any_cast<int>(value));
            }
            EXPECT_EQ(args, c.Args);
        }
        // No copy is left; a storage slot shows its icon again after any drop.
        EXPECT_EQ(panel->Storage()->GetSlot(2003)->IconName(), "2003");
        EXPECT_EQ(panel->Setting()->GetGameObject().GetTransform().ChildCount(), 5);
        EXPECT_EQ(panel->Storage()->goGrid.Resolve(*panel->Storage())->ChildCount(), 4);
        if (c.IconA) {
            EXPECT_EQ(panel->Setting()->Slot(1)->IconName(), c.IconA);
        }
    }
}

// A slot held to drag: a drag that begins 0.99 s after the press is
// refused (no request, no copy), one that begins 1.0 s after it starts and
// asks for the mount.  The clock is first brought onto 1/64 s steps so that
// the full second is exact.
TEST_F(SkillPanelTest, AHeldSlotStartsItsDragOnlyAFullSecondAfterThePress)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2002, 1, A, SP_B, 1}, {2003, 1, A}});
    ASSERT_NE(panel, nullptr);
    UISkillSlot* slot = panel->Storage()->GetSlot(2003);
    ASSERT_NE(slot, nullptr);
    auto* drag = slot->GetGameObject().GetComponent<UIDragDropForSkill>();
    ASSERT_NE(drag, nullptr);
    drag->SetRestriction(Ui::UIDragDropItem::Restriction::PressAndHold);
    drag->SetPressAndHoldDelay(1.0f);
    constexpr float c_Step = 1.0f / 64.0f;
    struct Case {
        const char* Name;
        int Steps;    // whole 1/64 s frames between the press and the first move
        float Extra;  // and one shorter frame
        bool Starts;
    };
    const Case cases[] = {
        {"0.99 s", 63, 0.99f - 63.0f * c_Step, false},
        {"1.0 s", 64, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const double now = Engine::Time::GameTimeAsDouble();
        RunFrames(1, static_cast<float>(std::ceil(now * 64.0 + 1.0) / 64.0 - now));
        Recorder().Clear();
        UiDriver press;
        press.Press(StoragePath(2003));
        press.QueueFrame();
        RunFrames(1, c_Step);
        for (int i = 1; i < c.Steps; ++i) {
            press.QueueFrame();
            RunFrames(1, c_Step);
        }
        if (c.Extra > 0.0f) {
            press.QueueFrame();
            RunFrames(1, c.Extra);
        }
        press.MoveTo(SlotPath('C'), 1);
        press.Release();
        for (int i = 0; i < 12 && !press.Idle(); ++i) {
            press.QueueFrame();
            RunFrames(1, c_Step);
        }
        ASSERT_FALSE(press.Failed()) << press.Error();
        RunFrames(2);
        const auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
        EXPECT_EQ(mounts.size(), c.Starts ? 1u : 0u);
        // No copy is left either way, and the slot shows its icon.
        EXPECT_EQ(panel->Storage()->goGrid.Resolve(*panel->Storage())->ChildCount(), 3);
        EXPECT_EQ(panel->Storage()->GetSlot(2003)->IconName(), "2003");
    }
}

// Clicks: a locked storage slot makes no setting slot equippable; an
// unlocked one does, and the tap on a setting slot then asks for the mount
// of the selected skill there and turns the flags off.
TEST_F(SkillPanelTest, TappingASettingSlotAfterAStorageSlotEquipsTheSkill)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2003, 1, A}, {2004, 0, A}});
    ASSERT_NE(panel, nullptr);
    UISkillSetting* setting = panel->Setting();
    UiDriver locked;
    locked.Click(StoragePath(2004));
    ASSERT_TRUE(RunPlan(locked));
    EXPECT_FALSE(setting->Slot(1)->EquipFlag());
    EXPECT_FALSE(panel->Info()->levelUpButton.Resolve(*panel->Info())->IsEnabled());
    EXPECT_EQ(panel->CurrentClickSkillId(), 2004);
    EXPECT_TRUE(panel->Storage()->GetSlot(2004)->IsHighlighted());

    UiDriver pick;
    pick.Click(StoragePath(2003));
    pick.Click(SlotPath('C'));
    ASSERT_TRUE(RunPlan(pick));
    const auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<int>(1), 2003);
    EXPECT_EQ(mounts[0]->Arg<SlotPosition>(2), SlotPosition::SP_C);
    EXPECT_FALSE(setting->Slot(1)->EquipFlag());
    EXPECT_TRUE(panel->Info()->levelUpButton.Resolve(*panel->Info())->IsEnabled());
}

// The info page: level-up before any skill, for a skill of level 0 and of
// level 1, and the lift with an id the role lacks.
TEST_F(SkillPanelTest, TheLevelUpAndLiftButtonsSendTheSelectedSkill)
{
    UISkillPanel* panel = Open({{2001, 1, A}, {2002, 0, A}});
    ASSERT_NE(panel, nullptr);
    UISkillInfo* info = panel->Info();
    info->SetSkillInfo(-1);
    info->OnLevelUpButtonClick();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUnlockSkill).empty());
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUpgradeSkill).empty());

    info->SetSkillInfo(2002);
    info->OnLevelUpButtonClick();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeUnlockSkill).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeUnlockSkill)[0]->Args.size(), 2u);

    info->SetSkillInfo(2001);
    UiDriver levelUp;
    levelUp.Click(std::string(c_PanelPath) + "/Tabs/LevelUp");
    levelUp.Click(std::string(c_PanelPath) + "/SkillInfo/02LevelUpInfo/bt");
    ASSERT_TRUE(RunPlan(levelUp));
    const auto upgrades = Recorder().Of(LogicTopics::GeUpgradeSkill);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]->Arg<int>(1), 2001);
    EXPECT_EQ(upgrades[0]->Arg<bool>(2), false);

    info->SetSkillInfo(7777);
    EXPECT_FALSE(info->BoundSkill().has_value());
    info->OnLevelUpButtonClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeUpgradeSkill).size(), 1u);
    info->OnLiftSkillButtonClick();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeLiftSkill).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeLiftSkill)[0]->Arg<int>(0), 7777);
}

// One page shown at a time with its marker; with a page missing nothing changes.
TEST_F(SkillPanelTest, TheTabsShowOneInfoPageAtATime)
{
    UISkillPanel* panel = Open({{2001, 1, A}});
    ASSERT_NE(panel, nullptr);
    Engine::Transform& root = panel->GetGameObject().GetTransform();
    const auto shown = [&](const char* path) { return root.Find(path)->GetGameObject().ActiveSelf(); };
    for (int page : {2, 3, 1}) {
        panel->ShowInfoPanel(page);
        EXPECT_EQ(shown("SkillInfo/01SkillInfo"), page == 1);
        EXPECT_EQ(shown("SkillInfo/02LevelUpInfo"), page == 2);
        EXPECT_EQ(shown("SkillInfo/03LiftInfo"), page == 3);
        EXPECT_EQ(shown("Tabs/LevelUp/Marker"), page == 2);
    }
    panel->ShowInfoPanel(4);
    EXPECT_TRUE(shown("SkillInfo/01SkillInfo"));
    panel->goSkillLiftInfo.Clear();
    panel->ShowInfoPanel(2);
    EXPECT_TRUE(shown("SkillInfo/01SkillInfo"));
}

// Vigor: clamped to the maximum on the bar and the label; the shown value
// rises by one every 6 s plus one frame.
TEST_F(SkillPanelTest, TheShownVigorIsClampedAndRisesEverySixSecondsAndAFrame)
{
    UISkillPanel* panel = Open({{2001, 1, A}});
    ASSERT_NE(panel, nullptr);
    UISkillInfo* info = panel->Info();
    info->SetPlayerVigor(2500);
    EXPECT_EQ(info->PlayerVigor(), 2000);
    EXPECT_EQ(info->vigorLabel.Resolve(*info)->Text(), "2000/2000");
    EXPECT_FLOAT_EQ(info->vigorBar.Resolve(*info)->Value(), 1.0f);

    std::vector<int> told;
    info->onVigorChange = [&](int vigor) { told.push_back(vigor); };
    info->SetPlayerVigor(100);
    // 0.25 s frames: 24 frames gather 6 s, the 25th turns it into a point.
    RunFrames(24, 0.25f);
    EXPECT_EQ(info->PlayerVigor(), 100);
    RunFrames(1, 0.25f);
    EXPECT_EQ(info->PlayerVigor(), 101);
    EXPECT_EQ(info->vigorLabel.Resolve(*info)->Text(), "101/2000");
    RunFrames(25, 0.25f);
    EXPECT_EQ(told, (std::vector<int>{101, 102}));

    // Without a bar the value is kept as given.
    info->vigorBar.Clear();
    info->SetPlayerVigor(2500);
    EXPECT_EQ(info->PlayerVigor(), 2500);

    // A successful upgrade shows the role's vigor.
    Publish(GfxTopics::GeUpgradeSkill, 0, 2001, 2, R::LC_Succeed);
    EXPECT_EQ(info->PlayerVigor(), 0);
}

// The guide: at level 25 or below a stored step of 0 becomes 2 once a skill
// is unlocked and not equipped, and the hand points at its strip slot; a
// mount finishes it (3).  Above level 25 nothing is installed.
TEST_F(SkillPanelTest, TheGuidePointsAtAnUnequippedSkillUntilAMount)
{
    UISkillPanel* panel = Open({{2001, 1, A, SP_A, 1}, {2003, 1, A}}, 20);
    ASSERT_NE(panel, nullptr);
    UISkillGuide& guide = UISkillGuide::Instance();
    EXPECT_EQ(guide.GetSteps(), 2);
    EXPECT_EQ(guide.m_CouldEquipSkillId, 2003);
    Engine::Transform& slot = panel->Storage()->GetSlot(2003)->GetGameObject().GetTransform();
    EXPECT_NE(slot.Find(c_GuideHandName), nullptr);

    // A click on the unequipped skill moves the hand to the setting page.
    guide.OnUnlockSlotClick(2003);
    RunFrames(1);
    EXPECT_EQ(slot.Find(c_GuideHandName), nullptr);
    // The hand goes to the first slot that holds no skill.
    EXPECT_NE(panel->Setting()->Slot(2)->GetGameObject().GetTransform().Find(c_GuideHandName), nullptr);

    Publish(GfxTopics::GeMountSkill, 0, 2003, 2, 1, R::LC_Succeed);
    RunFrames(1);
    EXPECT_EQ(guide.GetSteps(), 3);
    EXPECT_EQ(panel->Setting()->Slot(2)->GetGameObject().GetTransform().Find(c_GuideHandName), nullptr);
    guide.ShowGuidePointing();
    EXPECT_EQ(slot.Find(c_GuideHandName), nullptr);

    // Only the first preset counts: a skill placed in a later one is still unequipped.
    for (const auto& skill : LobbyClient::Instance().CurrentRole()->Skills().m_AllSkillInfos) {
        if (skill->SkillId == 2001)
            skill->Postions.Presets = {SlotPosition::SP_None, SP_A};
    }
    EXPECT_EQ(guide.FindCouldEquipSkill(), 2001);
}

TEST_F(SkillPanelTest, AboveLevelTwentyFiveTheGuideStaysOff)
{
    UISkillPanel* panel = Open({{2003, 1, A}}, 26);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UISkillGuide::Instance().GetSteps(), 0);
    EXPECT_FALSE(static_cast<bool>(UISkillGuide::Instance().ShowGuideInSlotHandler));
    // Steps 0 and 1 do nothing by themselves.
    UISkillGuide::Instance().SetSteps(1);
    UISkillGuide::Instance().OnUnlockSlotClick(2003);
    EXPECT_EQ(UISkillGuide::Instance().GetSteps(), 1);
}

// The level pips: as many lit as the level, at most four; the action hint
// is added once per slot, even after it was taken away.
TEST_F(SkillPanelTest, ASlotLightsOnePipALevelAndTakesOneActionHint)
{
    UISkillPanel* panel = Open({{2001, 1, A}});
    ASSERT_NE(panel, nullptr);
    UISkillSlot* slot = panel->Storage()->GetSlot(2001);
    ASSERT_NE(slot, nullptr);
    struct Case {
        int level;
        int lit;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{6, 4}}) {
        slot->SetSkillLevel(c.level);
        EXPECT_EQ(slot->lblSection.Resolve(*slot)->Text(), "Lv." + std::to_string(c.level));
        Ui::UISprite* pips[] = {slot->sectionHint0.Resolve(*slot), slot->sectionHint1.Resolve(*slot),
                                slot->sectionHint2.Resolve(*slot), slot->sectionHint3.Resolve(*slot)};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(pips[i], nullptr);
            EXPECT_EQ(pips[i]->SpriteName(), i < c.lit ? "skilllevel2" : "skilllevel") << c.level << " pip " << i;
        }
    }

    auto hints = [slot] {
        int count = 0;
        Engine::Transform& own = slot->GetGameObject().GetTransform();
        for (int i = 0; i < own.ChildCount(); ++i)
            count += own.GetChild(i)->GetGameObject().Name() == "Pointing" ? 1 : 0;
        return count;
    };
    slot->AddAnyActionHint();
    slot->AddAnyActionHint();
    EXPECT_EQ(hints(), 1);
    slot->DelAnyActionHint();
    RunFrames(1);
    slot->AddAnyActionHint();
    EXPECT_EQ(hints(), 0);
}

// A destroyed panel or slot takes no result and no effect's end.
TEST_F(SkillPanelTest, DestroyedPanelsAndSlotsReceiveNothing)
{
    UISkillPanel* panel = Open({{2001, 1, A}, {2002, 0, A}});
    ASSERT_NE(panel, nullptr);
    UISkillSlot* slot = panel->Storage()->GetSlot(2002);
    slot->PlayUnlockEffect();
    Engine::DestroyNow(&slot->GetGameObject());
    RunFrames(1);
    Publish(GfxTopics::SkillUnlockEffect);
    Engine::DestroyNow(&panel->GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(static_cast<bool>(UISkillGuide::Instance().ShowGuideInSlotHandler));
    Publish(GfxTopics::GeMountSkill, 0, 2001, 1, 1, R::LC_Succeed);
    Publish(GfxTopics::GeUnlockSkill, 0, 2002, 10, R::LC_Succeed);
    Publish(GfxTopics::SkillUnlockEffect);
    RunFrames(2);
    EXPECT_TRUE(LogLinesWith("Exception").empty());
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeMountSkill).empty());
}

}
}
