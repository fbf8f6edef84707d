// The skill window: its templates, the slot tables (terminal rows, lock
// numbers), the list lines, the unlock request (one in flight), the results
// of mount, unmount, swap and upgrade, the union frames, the slot cells'
// clicks, and a destroyed window receiving a result.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/RoleRecords.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"
#include "Common/DataTable/Skill/SkillUnion.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/ParticleSystemRenderer.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "SkillFixture.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/NewSkillManager.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace SkillWindow {

using R = GeneralOperationResult;
// The kind of an ordinary test skill. It is not a place: cells are addressed with
// SlotPosition::SP_A, which is another type.
constexpr SkillCategory A = SkillCategory::kSkillA;

// Rows 1 to 3: slot A opens a cell at levels 10 and 20; B to D have one cell.
constexpr const char* c_SlotLocks =
    "SlotLevel\tUnlockLevel\tSlot1\tNextSoltId1\tSlot2\tNextSoltId2\tSlot3\tNextSoltId3\tSlot4\tNextSoltId4\n"
    "1\t1\t1\t2\t1\t0\t1\t0\t1\t0\n"
    "2\t10\t2\t3\t1\t0\t1\t0\t1\t0\n"
    "3\t20\t3\t0\t1\t0\t1\t0\t1\t0\n";

// Loads into empty tables (the providers only add rows).
void ReloadSlotLocks(const std::string& rows)
{
    // Without the reset, rows of an earlier table would mix with the new ones. Row 1 of one
    // terminal-row case points to row 2, for example, while row 1 of a later case has to end at
    // itself.
    ResetAllDataTables();
    std::istringstream table(rows);
    SkillSlotLockProvider::Instance().Load(&table);
}

// Adds the rows to whatever is already loaded, with no reset. SetUp calls it once for each test.
void LoadSlotLocks(const std::string& rows)
{
    std::istringstream table(rows);
    SkillSlotLockProvider::Instance().Load(&table);
}

// Set-up for the skill window. SetUp loads tables only; each test chooses its role and calls Open,
// since the window builds its list and cells from the role when it is created. A test plays the
// lobby's part by calling Publish with a result, and reads the requests the window sent from the
// recorder.
class NewSkillWindowTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        UseRows(c_SkillRows);
        LoadSlotLocks(c_SlotLocks);
    }
    // The role, then the window made and shown (its creation builds it).
    NewSkillManager* Open(const std::vector<TestSkill>& skills, int level = 10, int slotLevel = 1)
    {
        // The role and its slot level have to be in place before the window is first asked for,
        // because that call creates the window and builds it from them.
        RoleInfo& role = EnterRole(skills, level);
        role.Skills().m_SkillSlotLevel = slotLevel;
        Engine::GameObject* object = Windows().TryGetWindowGameObject(NewSkillManager::c_WindowName);
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer. Callers assert on the returned window instead.
        EXPECT_NE(object, nullptr);
        NewSkillManager* window = object ? object->GetComponent<NewSkillManager>() : nullptr;
        Windows().ShowWindowByName(NewSkillManager::c_WindowName);
        RunFrames(2);
        return window;
    }
    // Hides first, so it works from a shown and from an already hidden window. The new showing is
    // what makes the window look at the role again: it asks for a slot unlock or rebuilds its list
    // there.
    void Reshow()
    {
        Windows().HideWindowByName(NewSkillManager::c_WindowName);
        RunFrames(1);
        Windows().ShowWindowByName(NewSkillManager::c_WindowName);
        RunFrames(1);
    }
    // Finds a cell by its slot and its place in that slot, counted from 1. Gives null when the
    // slot has no such cell, which tests also use to prove that a cell was not made.
    static NewSkillContainer* Cell(NewSkillManager& window, SlotPosition slot, int subPos)
    {
        for (const auto& ref : window.SlotList()) {
            NewSkillContainer* cell = ref.Get();
            if (cell && cell->presets == slot && cell->subPos == subPos)
                return cell;
        }
        return nullptr;
    }
    // Finds the list cell that carries a skill. Gives null when the skill is not listed; cells
    // without a skill are passed over.
    static NewSkillItemManager* ListCell(NewSkillManager& window, int skillId)
    {
        for (const auto& ref : window.SkillList()) {
            auto* manager = ref.Get() ? ref.Get()->GetComponent<NewSkillItemManager>() : nullptr;
            if (manager && manager->skillInfo && manager->skillInfo->SkillId == skillId)
                return manager;
        }
        return nullptr;
    }
    // The cell component sits on the "Slot" node of its template, so the path starts at "Lock"
    // here and at "Slot/Lock" in the template test.
    static std::string LockText(NewSkillContainer& cell)
    {
        Engine::Transform* label = cell.GetGameObject().GetTransform().Find("Lock/Label");
        return label->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    }
    // Builds one end of a swap result. The result carries its two places as messages, whereas the
    // swap request sends slots and cell numbers as separate arguments.
    static MerrowgateMessage::SlotPosMsg Place(SlotPosition slot, int subPos)
    {
        MerrowgateMessage::SlotPosMsg place;
        place.set_m_SkillPos(static_cast<int>(slot));
        place.set_m_SubPos(subPos);
        return place;
    }
    // Sends a result to the window as the logic side would. The parameters are deduced by value,
    // so each argument goes out with the type it has at the call: 0 as an int, R::LC_Succeed as
    // the enum.
    static void Publish(auto topic, auto... values) { LogicSystem::EventChannelForGfx().Publish(topic, values...); }
    // Texts of all the dialogs asked for since the recorder was last cleared. They pile up within
    // a test, so a second refusal is expected together with the first.
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            texts.push_back(e->Arg<std::string>(0));
        return texts;
    }
};

TEST_F(NewSkillWindowTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<NewSkillManager>("UI/SkillPanel/NewSkillUI"), std::vector<std::string>{});
    // A template and the paths it has to contain, listed by hand: the line, the two kinds of list
    // cell, the slot cell and two captions of the window itself.
    struct Part {
        const char* Template;
        std::vector<const char*> Paths;
    };
    const Part parts[] = {
        {"UI/SkillPanel/NewSkillListItem", {"Grid"}},
        {"UI/SkillPanel/NewSkillItem", {"Used", "Info/InfoLabel", "InfoButton/Label", "Select", "LevelUpItem"}},
        {"UI/SkillPanel/NewRageSkillItem", {"Used", "Info/InfoLabel", "InfoButton/Label", "Select", "LevelUpItem"}},
        {"UI/SkillPanel/NewSkillSlot",
         {"Slot", "Slot/Lock", "Slot/Lock/Label", "Slot/Quality", "Slot/Selected", "Slot/EquipEffect", "Line",
          "Slot/skill_quality_yellow", "Slot/skill_quality_purple 1", "Slot/skill_quality_orange"}},
        {"UI/SkillPanel/NewSkillUI", {"CommonLock2/Label", "CommonLock3/Label"}},
    };
    for (const Part& part : parts) {
        Engine::GameObject* copy = LoadTemplate(part.Template);
        ASSERT_NE(copy, nullptr) << part.Template;
        for (const char* path : part.Paths)
            EXPECT_NE(copy->GetTransform().Find(path), nullptr) << part.Template << " " << path;
    }
    // The kind is read from a freshly loaded copy that no window has touched, so Rage has to be
    // set in the template itself. The two components must sit on the root of the item, where the
    // other tests look for them on a list cell.
    Engine::GameObject* item = LoadTemplate("UI/SkillPanel/NewRageSkillItem");
    EXPECT_EQ(item->GetComponent<NewSkillItemManager>()->skillType, SkillType::Rage);
    EXPECT_NE(item->GetComponent<NewSkillToggle>(), nullptr);
    EXPECT_NE(item->GetComponent<NewSkillDragDrop>(), nullptr);
    Engine::GameObject* slot = LoadTemplate("UI/SkillPanel/NewSkillSlot");
    EXPECT_NE(slot->GetTransform().Find("Slot")->GetGameObject().GetComponent<NewSkillExchange>(), nullptr);
}

TEST_F(NewSkillWindowTest, TheTerminalRowFollowsTheLastSlotsChainFirst)
{
    // Rows come without the header, Key is the row the walk starts from, and Terminal is the row
    // it has to end at.
    struct Case {
        const char* Rows;
        int Key;
        int Terminal;
    };
    const std::string header =
        "SlotLevel\tUnlockLevel\tSlot1\tNextSoltId1\tSlot2\tNextSoltId2\tSlot3\tNextSoltId3\tSlot4\tNextSoltId4\n";
    // In the first case row 1 points to row 2 through its first slot and row 2 points nowhere, so
    // the answer is 2. In the second, row 1 names row 3 through slot 2 and row 5 through slot 4;
    // the last slot is followed first, which gives 5. A row without a successor is its own
    // terminal, and key 9, which has no row, gives 0. In the last case row 2 points back to row 1,
    // and the walk stops at 2.
    const Case cases[] = {
        {"1\t1\t1\t2\t0\t0\t0\t0\t0\t0\n2\t5\t1\t0\t0\t0\t0\t0\t0\t0\n", 1, 2},
        {"1\t1\t1\t0\t0\t3\t0\t0\t0\t5\n3\t5\t1\t0\t0\t0\t0\t0\t0\t0\n5\t5\t1\t0\t0\t0\t0\t0\t0\t0\n", 1, 5},
        {"1\t1\t1\t0\t0\t0\t0\t0\t0\t0\n", 1, 1},
        {"1\t1\t1\t0\t0\t0\t0\t0\t0\t0\n", 9, 0},
        // A chain that comes back ends instead of looping.
        {"1\t1\t1\t2\t0\t0\t0\t0\t0\t0\n2\t5\t1\t1\t0\t0\t0\t0\t0\t0\n", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rows);
        ReloadSlotLocks(header + c.Rows);
        EXPECT_EQ(NewSkillManager::GetMaxSlotLockLevel(c.Key), c.Terminal);
    }
}

TEST_F(NewSkillWindowTest, LockedCellsShowTheLevelOfTheFirstStateThatHoldsThem)
{
    // At slot level 1 slot A has one open cell, yet the cells of the later rows are made as well,
    // locked. Cell 2 first appears in row 2, which opens at level 10, and cell 3 in row 3, which
    // opens at 20; those are the two captions.
    NewSkillManager* window = Open({{1001, 1, A, SlotPosition::SP_A, 1}}, 9);
    ASSERT_NE(window, nullptr);
    NewSkillContainer* second = Cell(*window, SlotPosition::SP_A, 2);
    NewSkillContainer* third = Cell(*window, SlotPosition::SP_A, 3);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(Cell(*window, SlotPosition::SP_A, 1)->isLock);
    EXPECT_TRUE(second->isLock);
    EXPECT_EQ(LockText(*second), "10");
    EXPECT_EQ(LockText(*third), "20");
    EXPECT_EQ(Cell(*window, SlotPosition::SP_A, 1)->GetSkillInfo()->SkillId, 1001);
    // Slot B has one cell in each of the rows, so there is no second cell to lock.
    EXPECT_EQ(Cell(*window, SlotPosition::SP_B, 2), nullptr);

    // A state that gives the slot no cells shows 0.
    ReloadSlotLocks(
        "SlotLevel\tUnlockLevel\tSlot1\tNextSoltId1\tSlot2\tNextSoltId2\tSlot3\tNextSoltId3\tSlot4\tNextSoltId4\n"
        "1\t1\t1\t2\t1\t0\t1\t0\t1\t0\n2\t10\t0\t3\t1\t0\t1\t0\t1\t0\n3\t20\t3\t0\t1\t0\t1\t0\t1\t0\n");
    // In this table row 2 gives slot 1 no cells. The search ends there with 0, even for cell 3,
    // which row 3 would hold at level 20. The row is fetched after the reload, because the reset
    // empties the table it lives in.
    const SkillSlotLock* row2 = SkillSlotLockProvider::Instance().GetDataById(2);
    EXPECT_EQ(NewSkillManager::GetNextUnlockLevel(1, 2, row2), 0);
    EXPECT_EQ(NewSkillManager::GetNextUnlockLevel(1, 3, row2), 0);
}

TEST_F(NewSkillWindowTest, OneUnlockRequestIsInFlightUntilItsResultAndNoneBelowTheLevel)
{
    // Row 2 opens at level 10, so a role of level 9 must not ask for it, neither when the window
    // is made nor when it is shown again.
    NewSkillManager* window = Open({}, 9);
    ASSERT_NE(window, nullptr);
    Reshow();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUnlockSkillSlot).empty());
    Windows().HideWindowByName(NewSkillManager::c_WindowName);
    // The level rises while the window is hidden. The first showing sends the request; the second
    // finds it still unanswered and must not send another.
    LobbyClient::Instance().CurrentRole()->m_Level = 10;
    Reshow();
    Reshow();
    auto requests = Recorder().Of(LogicTopics::GeUnlockSkillSlot);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Arg<int>(0), 1);

    // The result moves the role to row 2: cell 2 fades its lock, cell 3 keeps "20".
    LobbyClient::Instance().CurrentRole()->Skills().m_SkillSlotLevel = 2;
    // The result carries no values, so the window has to read the new slot level from the role.
    // That is why the role is changed before the event goes out.
    Publish(GfxTopics::GeUnlockSkillResult);
    NewSkillContainer* second = Cell(*window, SlotPosition::SP_A, 2);
    // The cell counts as open at once, while its lock picture fades. The object is gone only after
    // the 0.6 s that the 30 frames below take.
    EXPECT_FALSE(second->isLock);
    EXPECT_TRUE(Cell(*window, SlotPosition::SP_A, 3)->isLock);
    RunFrames(30, 0.02f);
    EXPECT_FALSE(second->GetGameObject().GetTransform().Find("Lock")->GetGameObject().ActiveSelf());
    EXPECT_EQ(LockText(*Cell(*window, SlotPosition::SP_A, 3)), "20");
    // Level 10 does not reach row 3: no new request.
    Reshow();
    // The request is no longer in flight here, so it is the level that holds the next one back:
    // the role has level 10 and row 3 wants 20.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeUnlockSkillSlot).size(), 1u);
}

TEST_F(NewSkillWindowTest, TheCommonAttackLocksNameTheirLevelsAndGoOnceTheCharacterReachesTheirStep)
{
    // Hero 2 unlocks the second step at level 10, the third at 20.
    std::istringstream heroes("Id\tCommonAttackStep2\tCommonAttackStep3\n2\t10,1102\t20,1103\n");
    // Each step is a pair of numbers, and the lock captions below show the first of them, 10 and
    // 20.
    PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
    // Level is the common attack level of the character in the world, not the level of the role.
    // The role has level 10 in every case.
    struct Case {
        const char* Name;
        std::optional<int> Level;  // the character's, none without a character
        bool Lock2Shown;
        bool Lock3Shown;
    };
    // Levels 2 and 3 are the steps reached so far: 2 removes the first lock, 3 removes both. A
    // missing character and a value outside 1 to 3 leave both locks in place.
    const Case cases[] = {
        {"no character", std::nullopt, true, true},
        {"level 1", 1, true, true},
        {"level 2", 2, false, true},
        {"level 3", 3, false, false},
        {"an unknown level", 4, true, true},
    };
    // Gives the object at a path under the window. It serves for the locks and for their labels,
    // and expects the path to exist.
    const auto lock = [](NewSkillManager& window, const char* name) {
        return &window.GetGameObject().GetTransform().Find(name)->GetGameObject();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The world outlives a case, so the character of the case before has to go; the first case
        // relies on there being none at all.
        WorldSystem::Instance().ResetForTests();
        if (c.Level) {
            MechaInfo* self = WorldSystem::Instance().Characters().CreatePlayerSelf(1, 2);
            ASSERT_NE(self, nullptr);
            self->SetCommonAttackLevel(*c.Level);
        }
        // The hero id selects the row loaded above. It must be set before the window is created,
        // and Open leaves no room for that because it enters the role and builds the window in one
        // call. Hence the steps of Open are written out here.
        EnterRole({}, 10).m_HeroId = 2;
        Engine::GameObject* object = Windows().TryGetWindowGameObject(NewSkillManager::c_WindowName);
        ASSERT_NE(object, nullptr);
        NewSkillManager* window = object->GetComponent<NewSkillManager>();
        Windows().ShowWindowByName(NewSkillManager::c_WindowName);
        RunFrames(2);
        // Reached steps go at the creation at once, not by their fade.
        EXPECT_EQ(lock(*window, "CommonLock2")->ActiveSelf(), c.Lock2Shown);
        EXPECT_EQ(lock(*window, "CommonLock3")->ActiveSelf(), c.Lock3Shown);
        EXPECT_EQ(lock(*window, "CommonLock2/Label")->GetComponent<Ui::UILabel>()->Text(), "10");
        EXPECT_EQ(lock(*window, "CommonLock3/Label")->GetComponent<Ui::UILabel>()->Text(), "20");
        // Whether a reached lock is gone at once is decided when the window is created, so each
        // case needs a new window. Destroying the object, resetting the manager and loading the
        // rows again makes the next request build one; otherwise the next case would meet locks
        // this one had already hidden.
        Engine::DestroyNow(object);
        Windows().Reset();
        Windows().Init(UIRoot());
        UseRows(c_SkillRows);
        RunFrames(1);
    }

    // A step reached while the window is hidden fades out at the next showing.
    WorldSystem::Instance().ResetForTests();
    MechaInfo* self = WorldSystem::Instance().Characters().CreatePlayerSelf(1, 2);
    ASSERT_NE(self, nullptr);
    // Level 1 keeps both locks at creation, so there is something left to fade when the level
    // jumps to 3 behind the hidden window.
    self->SetCommonAttackLevel(1);
    NewSkillManager* window = Open({}, 10);
    ASSERT_NE(window, nullptr);
    Windows().HideWindowByName(NewSkillManager::c_WindowName);
    RunFrames(1);
    self->SetCommonAttackLevel(3);
    Windows().ShowWindowByName(NewSkillManager::c_WindowName);
    RunFrames(1);
    EXPECT_TRUE(lock(*window, "CommonLock2")->ActiveSelf()) << "fading, not gone at once";
    // 30 frames of 0.02 s give the fade 0.6 s to finish.
    RunFrames(30, 0.02f);
    EXPECT_FALSE(lock(*window, "CommonLock2")->ActiveSelf());
    EXPECT_FALSE(lock(*window, "CommonLock3")->ActiveSelf());
    // The world is a singleton, so the character is removed before another test can find it.
    WorldSystem::Instance().ResetForTests();
}

TEST_F(NewSkillWindowTest, TheListPutsTheRageSkillFirstFourToALine)
{
    // Skill 9 is given third and has to come out first, while the others keep the order of the
    // role. Skill 6 has level 0 and skill 7 is of the kind that is never listed, so eight skills
    // give six cells.
    constexpr SkillCategory Ex = SkillCategory::kEx;
    // [N1, N2, R, N3, N4, N5], a skill not learnt and one never listed.
    NewSkillManager* window = Open(
        {{1, 1, A}, {2, 1, A}, {9, 1, Ex}, {3, 1, A}, {4, 1, A}, {5, 1, A}, {6, 0, A}, {7, 1, SkillCategory::kBeCool}});
    ASSERT_NE(window, nullptr);
    std::vector<int> order;
    std::vector<std::string> names;
    for (const auto& ref : window->SkillList()) {
        order.push_back(ref.Get()->GetComponent<NewSkillItemManager>()->skillInfo->SkillId);
        names.push_back(ref.Get()->Name());
    }
    EXPECT_EQ(order, (std::vector<int>{9, 1, 2, 3, 4, 5}));
    // Each cell is named after its skill, so the cells of a line can be told apart.
    EXPECT_EQ(names, (std::vector<std::string>{"Skill9", "Skill1", "Skill2", "Skill3", "Skill4", "Skill5"}));
    // Six cells at four to a line need two lines. Indexes 0 to 3 fill the first line, so 4 and 5
    // share a parent and 3 and 4 do not.
    EXPECT_EQ(window->LineCount(), 2u);
    EXPECT_EQ(window->SkillList()[4].Get()->GetTransform().Parent(),
              window->SkillList()[5].Get()->GetTransform().Parent());
    EXPECT_NE(window->SkillList()[3].Get()->GetTransform().Parent(),
              window->SkillList()[4].Get()->GetTransform().Parent());

    // A skill learnt while hidden rebuilds the list at the next showing.
    Windows().HideWindowByName(NewSkillManager::c_WindowName);
    // The skill goes straight into the role's collection with no event sent, so the next showing
    // has to notice it by itself. Its level of 1 makes it count as learnt, and the six cells
    // become seven.
    auto learnt = std::make_shared<SkillInfo>(8, 1);
    learnt->Category = A;
    LobbyClient::Instance().CurrentRole()->Skills().m_AllSkillInfos.push_back(learnt);
    Reshow();
    EXPECT_EQ(window->SkillList().size(), 7u);
}

TEST_F(NewSkillWindowTest, MountUnmountAndSwapResultsMoveTheCellsAndTheUsedMarks)
{
    // Level 20 and slot level 3 open all three cells of slot A. Skills 1001 and 1006 start mounted
    // in A1 and B1, the other two only stand in the list.
    NewSkillManager* window = Open(
        {{1001, 1, A, SlotPosition::SP_A, 1}, {1004, 1, A}, {1005, 1, A}, {1006, 1, A, SlotPosition::SP_B, 1}}, 20, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ListCell(*window, 1001)->IsUsed());
    EXPECT_FALSE(ListCell(*window, 1004)->IsUsed());

    // One published result and the skills whose list cells must be marked as used after it.
    struct Step {
        const char* What;
        std::function<void()> Publish;
        std::vector<int> Used;
    };
    // The steps build on one another, so their order is part of the test. A mount result carries
    // the preset, the skill, the slot as a number (1 is SP_A), the cell in that slot and the
    // outcome. The window shows preset 0, so the mount into preset 1 must leave the cells on
    // screen alone and still mark the skill as used.
    const Step steps[] = {
        {"a failure changes nothing",
         [] { Publish(GfxTopics::GeMountSkill, 0, 1004, 1, 2, R::LC_Failure_Unknown); },
         {1001, 1006}},
        {"mount 1004 into A2",
         [] { Publish(GfxTopics::GeMountSkill, 0, 1004, 1, 2, R::LC_Succeed); },
         {1001, 1004, 1006}},
        {"a remount in the same place keeps it used",
         [] { Publish(GfxTopics::GeMountSkill, 0, 1004, 1, 2, R::LC_Succeed); },
         {1001, 1004, 1006}},
        {"preset 1 marks the list cell only",
         [] { Publish(GfxTopics::GeMountSkill, 1, 1005, 1, 3, R::LC_Succeed); },
         {1001, 1004, 1005, 1006}},
        {"swap A2 into the empty A3",
         [] {
             // The second skill is 0 because A3 is empty. The result moves 1004 from A2 to A3, and
             // since the skill stays mounted its mark must survive the move.
             Publish(GfxTopics::GeSwapSkill, 0, 1004, 0, Place(SlotPosition::SP_A, 2), Place(SlotPosition::SP_A, 3),
                     R::LC_Succeed);
         },
         {1001, 1004, 1005, 1006}},
        {"unmount A3", [] { Publish(GfxTopics::GeUnmountSkill, 0, 1, 3, R::LC_Succeed); }, {1001, 1005, 1006}},
    };
    // What A1, A2, A3 and B1 show after each step, with 0 for an empty cell. The fifth row is the
    // swap: 1004 has left the second column for the third.
    const std::vector<std::vector<int>> held = {
        {1001, 0, 0, 1006},    {1001, 1004, 0, 1006}, {1001, 1004, 0, 1006},
        {1001, 1004, 0, 1006}, {1001, 0, 1004, 1006}, {1001, 0, 0, 1006},
    };
    // The index runs over steps and held together, so a new step needs its row in both.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].What);
        steps[i].Publish();
        std::vector<int> shown;
        for (auto [slot, sub] : std::vector<std::pair<SlotPosition, int>>{
                 {SlotPosition::SP_A, 1}, {SlotPosition::SP_A, 2}, {SlotPosition::SP_A, 3}, {SlotPosition::SP_B, 1}}) {
            NewSkillContainer* cell = Cell(*window, slot, sub);
            shown.push_back(cell->IsEmpty() ? 0 : cell->GetSkillInfo()->SkillId);
        }
        EXPECT_EQ(shown, held[i]);
        std::vector<int> used;
        // The ids are tried in rising order, so the Used lists above have to be written in that
        // order too.
        for (int id : {1001, 1004, 1005, 1006})
            if (ListCell(*window, id)->IsUsed())
                used.push_back(id);
        EXPECT_EQ(used, steps[i].Used);
    }
    // An emptied cell shows the sprite "null" and cannot be dragged; a filled one paints its skill.
    NewSkillContainer* emptied = Cell(*window, SlotPosition::SP_A, 3);
    EXPECT_EQ(emptied->GetComponent<Ui::UISprite>()->SpriteName(), "null");
    EXPECT_FALSE(emptied->GetComponent<NewSkillDragDrop>()->Enabled());
    EXPECT_EQ(Cell(*window, SlotPosition::SP_A, 1)->GetComponent<Ui::UISprite>()->SpriteName(), "1001");
}

TEST_F(NewSkillWindowTest, UpgradeResultsShowTheirTipOrRaiseTheCellAndRevealTheLevelUp)
{
    NewSkillManager* window = Open({{1004, 1, A}});
    ASSERT_NE(window, nullptr);
    // Loads the level-up window before any result arrives. It has to stay hidden through all the
    // failures and come up with the success.
    Windows().TryGetWindowGameObject(NewSkillLevelUpManager::c_WindowName);
    struct Case {
        R Result;
        const char* Tip;
    };
    // Three failures have a tip of their own. The others share "failed", and the raw value 5 shows
    // that this also holds for a result the window has no special tip for.
    const Case failures[] = {
        {R::LC_Failure_CostError, "no money"},  {R::LC_Failure_LevelError, "level too low"},
        {R::LC_Failure_VigorError, "no vigor"}, {static_cast<R>(5), "failed"},
        {R::LC_Failure_Unknown, "failed"},
    };
    for (const Case& c : failures) {
        // Cleared for each case, so the count of one below speaks for this result alone.
        Recorder().Clear();
        Publish(GfxTopics::GeUpgradeSkillUi, 0, 1004, 1, c.Result, 0, 0);
        auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
        ASSERT_EQ(tips.size(), 1u) << static_cast<int>(c.Result);
        EXPECT_EQ(tips[0]->Arg<std::string>(0), c.Tip);
        EXPECT_EQ(tips[0]->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignTop);
    }
    EXPECT_FALSE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));

    // The success carries the new level, 2. The list cell must take it over and the level-up
    // window must open, both within this call, as no frame runs before the checks.
    Publish(GfxTopics::GeUpgradeSkillUi, 0, 1004, 2, R::LC_Succeed, 0, 0);
    NewSkillItemManager* cell = ListCell(*window, 1004);
    EXPECT_EQ(cell->skillInfo->SkillLevel, 2);
    EXPECT_EQ(cell->GetGameObject()
                  .GetTransform()
                  .Find("Info/InfoLabel")
                  ->GetGameObject()
                  .GetComponent<Ui::UILabel>()
                  ->Text(),
              "等级2");
    EXPECT_TRUE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));
    // The window changed its copy only: the role's record is the lobby client's.
    EXPECT_EQ(LobbyClient::Instance().CurrentRole()->Skills().m_AllSkillInfos[0]->SkillLevel, 1);
}

TEST_F(NewSkillWindowTest, UnionFramesKeepTheLongestResultOfEachUnion)
{
    // The results below point at these unions and do not own them, so the unions have to live
    // until the last check.
    SkillUnion union7;
    union7.m_UnionId = 7;
    SkillUnion union8;
    union8.m_UnionId = 8;
    SkillUnion union9;
    union9.m_UnionId = 9;
    // The second number is the union's index, the third the count of skills and the last the union
    // itself. Union 7 is found twice, with 2 and with 3 skills; union 8 once.
    const std::vector<SkillUnionResult> results = {
        {0, 0, 2, {}, &union7}, {0, 0, 3, {}, &union7}, {0, 1, 2, {}, &union8}};
    const auto merged = NewSkillManager::MergeUnions(results);
    // The three results shrink to two, one for each union. The order of first appearance is kept,
    // so union 7 stays in front with its count of 3.
    ASSERT_EQ(merged.size(), 2u);
    // The longer result of union 7 replaces the shorter one in its place.
    EXPECT_EQ(merged[0].UninSkillNum, 3);
    EXPECT_EQ(merged[1].UnionInfo, &union8);

    NewSkillManager* window = Open({});
    ASSERT_NE(window, nullptr);
    // The height and vertical position the frame must have for a union's index and its count of
    // skills.
    struct Case {
        int Index, Num, Height, Y;
    };
    for (const Case& c : {Case{0, 3, 420, 106}, Case{1, 2, 270, 31}}) {
        // Both cases draw into the same frame widget. It is switched off first, so that finding it
        // active afterwards proves that the drawing switched it on.
        Ui::UISprite* frame = window->skillUnionFrame11.Resolve(*window);
        frame->GetGameObject().SetActive(false);
        // Through the window's own drawing of one merged result.
        const SkillUnionResult result{0, c.Index, c.Num, {}, &union7};
        NewSkillManager::DrawSkillUnionFrame(result, *frame);
        EXPECT_EQ(frame->Height(), c.Height);
        EXPECT_EQ(frame->GetGameObject().GetTransform().LocalPosition().y, c.Y);
        EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    }
    // Merging goes by union alone: three different unions with equal counts all stay.
    EXPECT_EQ(
        NewSkillManager::MergeUnions({{0, 0, 2, {}, &union7}, {0, 1, 2, {}, &union8}, {0, 2, 2, {}, &union9}}).size(),
        3u);
}

TEST_F(NewSkillWindowTest, SlotCellClicksSwapMoveOrRefuseAlongTheChain)
{
    // X is in A1 and Y in A2. Level 20 and slot level 3 leave A3 and B1 open and empty, so each
    // refusal below comes from the chain and not from a lock.
    NewSkillManager* window = Open({{1001, 1, A, SlotPosition::SP_A, 1}, {1002, 1, A, SlotPosition::SP_A, 2}}, 20, 3);
    ASSERT_NE(window, nullptr);
    NewSkillContainer* x = Cell(*window, SlotPosition::SP_A, 1);
    NewSkillContainer* y = Cell(*window, SlotPosition::SP_A, 2);
    NewSkillContainer* empty = Cell(*window, SlotPosition::SP_A, 3);
    NewSkillContainer* b1 = Cell(*window, SlotPosition::SP_B, 1);
    // Calls the click handler directly, without injected input. The first click of a pair selects
    // a cell and the second one acts on it.
    auto click = [](NewSkillContainer* cell) { cell->GetComponent<NewSkillExchange>()->OnClick(); };

    // X then Y: a swap of the two.
    click(x);
    click(y);
    auto swaps = Recorder().Of(LogicTopics::GeSwapSkill);
    // The arguments are the preset, the two skills, their two slots and their two cells.
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0]->Arg<int>(1), 1001);
    EXPECT_EQ(swaps[0]->Arg<int>(2), 1002);
    EXPECT_EQ(swaps[0]->Arg<SlotPosition>(3), SlotPosition::SP_A);
    EXPECT_EQ(swaps[0]->Arg<int>(5), 1);
    EXPECT_EQ(swaps[0]->Arg<int>(6), 2);
    // No result is published here, so the selection is dropped by hand before the next pair.
    // Otherwise the next click would count as the second of this pair.
    NewSkillExchange::SetUnSelected();

    // Y into the empty cell after it: its previous cell holds Y itself.
    click(y);
    click(empty);
    // Moving Y to A3 would empty A2, the cell just before it, and leave a gap in the chain. The
    // answer is a dialog and no request.
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"cannot swap"});
    // X out of its chain while Y follows it.
    click(x);
    click(b1);
    // With X gone from A1, Y in A2 would have nothing before it. The refusals also clear the
    // selection: if Y had stayed selected after the first one, clicking X would have sent a swap,
    // which the count below rules out.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"cannot swap", "unmount the next first"}));
    // Y into the empty first cell of B.
    click(y);
    click(b1);
    swaps = Recorder().Of(LogicTopics::GeSwapSkill);
    // Two swaps in all, so neither refusal sent one. The second skill of this swap is 0 because
    // the cell it goes to is empty.
    ASSERT_EQ(swaps.size(), 2u);
    EXPECT_EQ(swaps[1]->Arg<int>(2), 0);
    EXPECT_EQ(swaps[1]->Arg<SlotPosition>(4), SlotPosition::SP_B);
    // Clicking a cell twice leaves nothing selected.
    NewSkillExchange::SetUnSelected();
    click(x);
    click(x);
    EXPECT_EQ(SkillSelection::selectUsedSkill.Get(), nullptr);
}

// A list cell clicked while a slot cell is selected, case by case: slot A
// holds X (1001) then Y (1002), its third cell is empty; Z (1004) and the
// rage skill R (9) are not mounted.
TEST_F(NewSkillWindowTest, AListCellClickedWithASlotCellSelectedMountsUnmountsOrRefuses)
{
    // Skill 9 has a different kind from the skills in slot A, which makes it the one that cannot
    // go there.
    constexpr SkillCategory Ex = SkillCategory::kEx;
    NewSkillManager* window = Open(
        {{1001, 1, A, SlotPosition::SP_A, 1}, {1002, 1, A, SlotPosition::SP_A, 2}, {1004, 1, A}, {9, 1, Ex}}, 20, 3);
    ASSERT_NE(window, nullptr);
    // What the list click must lead to. Refusal stands for a dialog with no request.
    enum class Sent { Nothing, Unmount, Mount, Refusal };
    // slotStaysSelected describes the cases that send no request. After a mount or an unmount
    // request the slot stays selected in any case, so those rows carry false without meaning that
    // it is cleared.
    struct Case {
        const char* name;
        int slotSubPos;
        int listSkill;
        Sent sent;
        bool slotStaysSelected;
    };
    // What is clicked decides first. The skill of the selected cell itself asks to leave, which
    // works for Y at the end of the chain and not for X, which Y follows. Another skill goes in
    // only if it is not mounted and of the right kind; 1004 may replace X although Y follows,
    // because A1 does not become empty.
    const Case cases[] = {
        {"the chain's last skill leaves its place", 2, 1002, Sent::Unmount, false},
        {"a skill with a follower is refused", 1, 1001, Sent::Refusal, false},
        {"an unmounted skill of the same kind goes in", 1, 1004, Sent::Mount, false},
        {"a skill of another kind only clears the slot", 1, 9, Sent::Nothing, false},
        {"a mounted skill only clears the slot", 1, 1002, Sent::Nothing, false},
        {"an empty slot cell stays selected", 3, 1004, Sent::Nothing, true},
    };
    // No result is ever published in this loop, so each case starts from the same mounted skills.
    // Only the recorder and the selection need clearing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder().Clear();
        // The selection is shared static state: a list cell or slot cell picked in one case would
        // change what the click in the next one means.
        NewSkillToggle::UndoSelected();
        NewSkillExchange::SetUnSelected();
        NewSkillContainer* slot = Cell(*window, SlotPosition::SP_A, c.slotSubPos);
        ASSERT_NE(slot, nullptr);
        // The slot is selected by setting the shared reference, so that nothing but the list click
        // is under test.
        SkillSelection::selectUsedSkill = &slot->GetGameObject();
        NewSkillItemManager* list = ListCell(*window, c.listSkill);
        ASSERT_NE(list, nullptr);
        list->GetComponent<NewSkillToggle>()->SetSelected();

        const auto unmounts = Recorder().Of(LogicTopics::GeUnmountSkill);
        const auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
        EXPECT_EQ(unmounts.size(), c.sent == Sent::Unmount ? 1u : 0u);
        EXPECT_EQ(mounts.size(), c.sent == Sent::Mount ? 1u : 0u);
        EXPECT_EQ(Dialogs(), c.sent == Sent::Refusal ? std::vector<std::string>{"unmount the next first"}
                                                     : std::vector<std::string>{});
        if (!unmounts.empty()) {
            // The index of the cell travels as the preset of the request.
            EXPECT_EQ(unmounts[0]->Arg<int>(0), slot->index);
            EXPECT_EQ(unmounts[0]->Arg<SlotPosition>(1), SlotPosition::SP_A);
            EXPECT_EQ(unmounts[0]->Arg<int>(2), c.slotSubPos);
        }
        if (!mounts.empty()) {
            EXPECT_EQ(mounts[0]->Arg<int>(0), slot->index);
            EXPECT_EQ(mounts[0]->Arg<int>(1), c.listSkill);
            EXPECT_EQ(mounts[0]->Arg<SlotPosition>(2), SlotPosition::SP_A);
            EXPECT_EQ(mounts[0]->Arg<int>(3), c.slotSubPos);
        }
        const bool sentSomething = c.sent == Sent::Unmount || c.sent == Sent::Mount;
        // A request leaves the slot selected until its result; anything else clears it.
        EXPECT_EQ(SkillSelection::selectUsedSkill.Get() != nullptr, sentSomething || c.slotStaysSelected);
        // A list click with a slot selected never selects the list cell for a later slot click.
        EXPECT_EQ(SkillSelection::selectUnUseSkill.Get(), nullptr);
    }
}

// The main road by injected taps: the cell, its info button, the level-up
// button; the result reveals the "after" card a second later and the cell
// reads the new level.
TEST_F(NewSkillWindowTest, TappingACellItsInfoAndLevelUpSendsOneUpgradeAndTheResultShowsIt)
{
    NewSkillManager* window = Open({{1004, 1, A}});
    ASSERT_NE(window, nullptr);
    // Both pop-ups are loaded before the taps and stay hidden. The object of the second is kept to
    // read its card later.
    Windows().TryGetWindowGameObject(SkillInfoManager::c_WindowName);
    Engine::GameObject* levelUpObject = Windows().TryGetWindowGameObject(NewSkillLevelUpManager::c_WindowName);
    // The last part is the name the list gives each cell after its skill, which is what lets a
    // path single out one cell.
    const std::string cellPath = "UIRoot/NewSkillUI(Clone)/SkillList/Grid/NewSkillListItem(Clone)/Grid/Skill1004";
    UiDriver tap;
    tap.Click(cellPath);
    ASSERT_TRUE(RunPlan(tap));
    NewSkillItemManager* cell = ListCell(*window, 1004);
    // With no slot cell selected, tapping a list cell remembers it for a later slot click.
    EXPECT_EQ(SkillSelection::selectUnUseSkill.Get(), &cell->GetGameObject());
    EXPECT_EQ(cell->GetGameObject()
                  .GetTransform()
                  .Find("Info/InfoLabel")
                  ->GetGameObject()
                  .GetComponent<Ui::UILabel>()
                  ->Text(),
              "等级1");
    RunFrames(20, 0.02f);

    UiDriver info;
    info.Click(cellPath + "/InfoButton");
    ASSERT_TRUE(RunPlan(info));
    ASSERT_TRUE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));
    RunFrames(2);
    // LevelUp lies in the two-button bar, so this tap also shows that the info window was opened
    // for a skill that can be upgraded.
    UiDriver levelUp;
    levelUp.Click("UIRoot/SkillInfoUI(Clone)/twoButton/LevelUp");
    ASSERT_TRUE(RunPlan(levelUp));
    auto requests = Recorder().Of(LogicTopics::GeUpgradeSkill);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Arg<int>(1), 1004);
    EXPECT_EQ(requests[0]->Arg<bool>(2), false);

    // Stands for the lobby's answer. The success closes the info window within the call; no frame
    // runs before the check.
    Publish(GfxTopics::GeUpgradeSkillUi, 0, 1004, 2, R::LC_Succeed, 0, 0);
    EXPECT_FALSE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));
    auto* levelUpWindow = levelUpObject->GetComponent<NewSkillLevelUpManager>();
    SkillLevelUpInfoManager* after = levelUpWindow->newSkillInfo.Resolve(*levelUpWindow);
    // 45 frames make 0.9 s, when the "after" card must still be hidden; ten more make 1.1 s, past
    // the one-second reveal.
    RunFrames(45, 0.02f);
    EXPECT_FALSE(after->GetGameObject().ActiveSelf());
    RunFrames(10, 0.02f);
    EXPECT_TRUE(after->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell->GetGameObject()
                  .GetTransform()
                  .Find("Info/InfoLabel")
                  ->GetGameObject()
                  .GetComponent<Ui::UILabel>()
                  ->Text(),
              "等级2");
}

// Drags by injected input: a list cell onto the first cell of an open, empty
// slot mounts it there; the mount result fills the cell and marks the list
// cell used; the copies the drags made are gone afterwards.
TEST_F(NewSkillWindowTest, DraggingAListCellOntoAnEmptySlotCellMountsIt)
{
    // At slot level 1 only the first cell of slot A is open, so this is where the drop has to
    // land. The last argument of the request, cell 1, confirms it.
    NewSkillManager* window = Open({{1004, 1, A}}, 10, 1);
    ASSERT_NE(window, nullptr);
    const std::string cellPath = "UIRoot/NewSkillUI(Clone)/SkillList/Grid/NewSkillListItem(Clone)/Grid/Skill1004";
    const std::string slotPath = "UIRoot/NewSkillUI(Clone)/Slots/SlotA/NewSkillSlot(Clone)/Slot";
    UiDriver drag;
    drag.Drag(cellPath, slotPath, 8);
    ASSERT_TRUE(RunPlan(drag));
    RunFrames(2);
    // The drop only sends a request. The cell is filled and the skill marked when the result is
    // published below.
    auto mounts = Recorder().Of(LogicTopics::GeMountSkill);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<int>(0), 0);
    EXPECT_EQ(mounts[0]->Arg<int>(1), 1004);
    EXPECT_EQ(mounts[0]->Arg<SlotPosition>(2), SlotPosition::SP_A);
    EXPECT_EQ(mounts[0]->Arg<int>(3), 1);

    Publish(GfxTopics::GeMountSkill, 0, 1004, 1, 1, R::LC_Succeed);
    EXPECT_EQ(Cell(*window, SlotPosition::SP_A, 1)->GetSkillInfo()->SkillId, 1004);
    EXPECT_TRUE(ListCell(*window, 1004)->IsUsed());
    // A used cell cannot be dragged again.
    EXPECT_FALSE(ListCell(*window, 1004)->GetComponent<NewSkillDragDrop>()->Enabled());
    // The list holds a single skill, so a copy left behind by the drag would make this count 2.
    const auto& grid = window->SkillList()[0].Get()->GetTransform().Parent();
    EXPECT_EQ(grid->ChildCount(), 1);
}

// A slot cell's drag by injected input, case by case: slot A holds X (1001)
// and Y (1002) with its third cell empty, Z (1004) is not mounted; each drop
// onto nothing, a slot cell or a list cell asks the lobby or refuses with
// dialog 373 (a chain fills in order) or 374 (it empties from its end).  An
// empty cell whose drag is on is let go at once, as if dropped on nothing.
TEST_F(NewSkillWindowTest, ASlotCellsDropMountsUnmountsSwapsOrRefusesAlongTheChain)
{
    NewSkillManager* window =
        Open({{1001, 1, A, SlotPosition::SP_A, 1}, {1002, 1, A, SlotPosition::SP_A, 2}, {1004, 1, A}}, 20, 3);
    ASSERT_NE(window, nullptr);
    // A null target with a readable name for the table below.
    Engine::GameObject* nothing = nullptr;
    // Both helpers look the cell up and expect it to exist; a missing cell would be dereferenced
    // here.
    auto slot = [&](SlotPosition position, int subPos) { return &Cell(*window, position, subPos)->GetGameObject(); };
    auto list = [&](int skillId) { return &ListCell(*window, skillId)->GetGameObject(); };
    // The rage cell is reached through the window's own reference. Its slot shows up as 6 in the
    // expected swap.
    auto* rage = window->rageSlot.Resolve(*window);
    ASSERT_NE(rage, nullptr);
    // Sent lists the expected traffic as text. A mount reads preset, skill, slot, cell; an unmount
    // reads preset, slot, cell; a swap reads preset, the two skills, the two slots, the two cells.
    // Slots are numbers: 1 for A, 2 for B, 6 for rage.
    struct Case {
        const char* What;
        Engine::GameObject* From;
        Engine::GameObject* To;  // null: nothing
        std::vector<std::string> Sent;
    };
    // Take "swap 0 1002 0 1 2 2 1": in preset 0 skill 1002 changes places with nothing (0), from
    // slot 1 to slot 2, from cell 2 to cell 1. Dropping Y on the list cell of the unmounted Z puts
    // Z in Y's place, hence a mount of 1004 into A2, while the list cell of X does nothing because
    // X is already mounted. No results are published, so each case meets the same cells.
    const Case cases[] = {
        {"X onto nothing", slot(SlotPosition::SP_A, 1), nothing, {"dialog unmount the next first"}},
        {"Y onto nothing", slot(SlotPosition::SP_A, 2), nothing, {"unmount 0 1 2"}},
        {"Y onto the empty cell after it",
         slot(SlotPosition::SP_A, 2),
         slot(SlotPosition::SP_A, 3),
         {"dialog cannot swap"}},
        {"X onto Y", slot(SlotPosition::SP_A, 1), slot(SlotPosition::SP_A, 2), {"swap 0 1001 1002 1 1 1 2"}},
        {"X onto its own cell", slot(SlotPosition::SP_A, 1), slot(SlotPosition::SP_A, 1), {}},
        {"Y onto the empty first cell of B",
         slot(SlotPosition::SP_A, 2),
         slot(SlotPosition::SP_B, 1),
         {"swap 0 1002 0 1 2 2 1"}},
        {"X out of its chain into B",
         slot(SlotPosition::SP_A, 1),
         slot(SlotPosition::SP_B, 1),
         {"dialog unmount the next first"}},
        {"Y onto the empty rage cell", slot(SlotPosition::SP_A, 2), &rage->GetGameObject(), {"swap 0 1002 0 1 6 2 1"}},
        {"Y onto its own list cell", slot(SlotPosition::SP_A, 2), list(1002), {"unmount 0 1 2"}},
        {"X onto its own list cell", slot(SlotPosition::SP_A, 1), list(1001), {"dialog unmount the next first"}},
        {"Y onto Z's list cell", slot(SlotPosition::SP_A, 2), list(1004), {"mount 0 1004 1 2"}},
        {"Y onto X's list cell, used", slot(SlotPosition::SP_A, 2), list(1001), {}},
        {"the empty cell onto B", slot(SlotPosition::SP_A, 3), slot(SlotPosition::SP_B, 1), {"unmount 0 1 3"}},
    };
    // The conversion can fail, so it is checked before use; the point for "nothing" is measured
    // from it.
    const std::optional<Engine::Vector2> corner = UiDriver::ScreenPoint(window->GetGameObject());
    ASSERT_TRUE(corner.has_value());
    // A point of the window where nothing takes a drop.
    const Engine::Vector2 empty = *corner + Engine::Vector2(300.0f, -250.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Recorder().Clear();
        // A cell selected by an earlier case must not turn this drag into the second half of a
        // pair.
        SkillSelection::Reset();
        auto* drag = c.From->GetComponent<NewSkillDragDrop>();
        // Kept so that the case can put it back: the drag of A3 is off, and it has to be off again
        // when the case ends.
        const bool enabled = drag->Enabled();
        // The drag's copy hangs beside the cell, under the same parent. Counting the children now
        // and after the drop shows whether it was removed.
        const int siblings = c.From->GetTransform().Parent()->ChildCount();
        // Only a test turns an empty cell's drag on; the window turns it off.
        drag->SetEnabled(true);
        const std::optional<Engine::Vector2> from = UiDriver::ScreenPoint(*c.From);
        const std::optional<Engine::Vector2> to = c.To ? UiDriver::ScreenPoint(*c.To) : empty;
        ASSERT_TRUE(from && to);
        UiDriver driver;
        // Press, move and release by points instead of a drag between two paths, because one of
        // the targets is no object at all.
        driver.PressAt(*from);
        driver.MoveBy(*to - *from, 8);
        driver.Release();
        ASSERT_TRUE(RunPlan(driver));
        RunFrames(2);
        drag->SetEnabled(enabled);
        // Collected by topic and not by time: mounts, unmounts, swaps, then dialogs. The check
        // therefore proves what was sent, and that nothing else was, but not the order between
        // topics.
        std::vector<std::string> sent;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeMountSkill))
            sent.push_back("mount " + std::to_string(e->Arg<int>(0)) + " " + std::to_string(e->Arg<int>(1)) + " " +
                           std::to_string(static_cast<int>(e->Arg<SlotPosition>(2))) + " " +
                           std::to_string(e->Arg<int>(3)));
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeUnmountSkill))
            sent.push_back("unmount " + std::to_string(e->Arg<int>(0)) + " " +
                           std::to_string(static_cast<int>(e->Arg<SlotPosition>(1))) + " " +
                           std::to_string(e->Arg<int>(2)));
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSwapSkill))
            sent.push_back("swap " + std::to_string(e->Arg<int>(0)) + " " + std::to_string(e->Arg<int>(1)) + " " +
                           std::to_string(e->Arg<int>(2)) + " " +
                           std::to_string(static_cast<int>(e->Arg<SlotPosition>(3))) + " " +
                           std::to_string(static_cast<int>(e->Arg<SlotPosition>(4))) + " " +
                           std::to_string(e->Arg<int>(5)) + " " + std::to_string(e->Arg<int>(6)));
        for (const std::string& text : Dialogs())
            sent.push_back("dialog " + text);
        EXPECT_EQ(sent, c.Sent);
        // The drag's copy is gone.
        EXPECT_EQ(c.From->GetTransform().Parent()->ChildCount(), siblings);
    }
}

// The quality effect's particles on a slot cell's drag copy draw 100 above
// their drop material's own queue, the fifth drag as the first: the shared
// material keeps the template's queue.
TEST_F(NewSkillWindowTest, EveryDragCopysParticlesDrawAHundredAboveTheirMaterial)
{
    NewSkillManager* window = Open({{1001, 1, A, SlotPosition::SP_A, 1}}, 20, 3);
    ASSERT_NE(window, nullptr);
    NewSkillContainer* cell = Cell(*window, SlotPosition::SP_A, 1);
    ASSERT_NE(cell, nullptr);
    auto* source = cell->GetComponent<NewSkillDragDrop>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->yunDropMaterial, nullptr);
    // Read before the first drag, this is the base that all five copies are compared with.
    const int queue = source->yunDropMaterial->RenderQueue();
    const std::optional<Engine::Vector2> at = UiDriver::ScreenPoint(cell->GetGameObject());
    ASSERT_TRUE(at.has_value());
    // One drag would not show a raise applied to the shared material. If each drag added its 100
    // there, the fifth copy would stand 500 above the base.
    for (int drag = 1; drag <= 5; ++drag) {
        SCOPED_TRACE(drag);
        UiDriver driver;
        // Press and move with no release yet, so the copy still exists when the plan ends and can
        // be examined.
        driver.PressAt(*at);
        driver.MoveBy({0.0f, -40.0f}, 4);
        ASSERT_TRUE(RunPlan(driver));
        // The copy hangs under the cell's parent while the finger is down.
        NewSkillDragDrop* copy = nullptr;
        // The copy is a sibling of the cell and carries the same component, so IsClone is what
        // tells the two apart.
        const Engine::Transform* parent = cell->GetTransform().Parent();
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            if (auto* item = parent->GetChild(i)->GetGameObject().GetComponent<NewSkillDragDrop>();
                item && item->IsClone())
                copy = item;
        ASSERT_NE(copy, nullptr);
        for (const char* particle : {"yun", "quan", "liang"}) {
            SCOPED_TRACE(particle);
            // Each of the three particle objects has its own renderer, and one left at the old
            // queue would not be drawn with the others, so all are checked.
            Engine::Transform* effect = copy->GetTransform().Find(std::string("skill_quality_orange/") + particle);
            ASSERT_NE(effect, nullptr);
            auto* renderer = effect->GetGameObject().GetComponent<Engine::ParticleSystemRenderer>();
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(renderer->SharedMaterial(), nullptr);
            EXPECT_EQ(renderer->SharedMaterial()->RenderQueue(), queue + NewSkillDragDrop::c_DropQueueRaise);
        }
        // Checked while the copy is still alive: the raise must sit on a material of the copy's
        // own and not on the one the cell refers to.
        EXPECT_EQ(source->yunDropMaterial->RenderQueue(), queue);
        // The finger goes up and the copy goes away before the next round, so the search there
        // finds one copy only.
        driver.Release();
        ASSERT_TRUE(RunPlan(driver));
        RunFrames(2);
    }
    // The cell itself keeps its template's particle material.
    Engine::Transform* own = cell->GetTransform().Find("skill_quality_orange/yun");
    ASSERT_NE(own, nullptr);
    // The drop material belongs to copies. Finding "(Drop)" in the name here would mean that a
    // drag had replaced the material of the cell left in place.
    const std::shared_ptr<Engine::Material> material =
        own->GetGameObject().GetComponent<Engine::ParticleSystemRenderer>()->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name().find("(Drop)"), std::string::npos) << material->Name();
    EXPECT_EQ(material->RenderQueue(), 3000);
}

// The switch: each click shows the object that was hidden; from any start,
// exactly one of the two is shown afterwards.
TEST_F(NewSkillWindowTest, TheSwitchShowsExactlyOneOfItsTwoObjects)
{
    NewSkillManager* window = Open({{1004, 1, A}});
    ASSERT_NE(window, nullptr);
    Engine::Transform* node = window->GetTransform().Find("Switch");
    ASSERT_NE(node, nullptr);
    auto* change = node->GetGameObject().GetComponent<NewSkillChange>();
    ASSERT_NE(change, nullptr);
    // References into the window, valid for as long as it is not destroyed.
    Engine::GameObject& first = node->Find("Selected01")->GetGameObject();
    Engine::GameObject& second = node->Find("Selected02")->GetGameObject();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    // The first object is shown at the start, so three clicks must give hidden, shown, hidden, and
    // the second object the opposite each time.
    for (bool expectFirst : {false, true, false}) {
        UiDriver driver;
        driver.Click("UIRoot/NewSkillUI(Clone)/Switch");
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(first.ActiveSelf(), expectFirst);
        EXPECT_NE(second.ActiveSelf(), first.ActiveSelf());
    }
    EXPECT_FALSE(change->IsCurrent());
    struct Start {
        bool First, Second;
    };
    // States in which the two objects agree, which clicks alone do not produce. The first object
    // takes the former state of the second, and the second the opposite: from both shown the first
    // stays on and the second goes off; from both hidden the second comes on.
    for (Start start : {Start{true, true}, Start{false, false}}) {
        first.SetActive(start.First);
        second.SetActive(start.Second);
        change->OnClick();
        EXPECT_NE(first.ActiveSelf(), second.ActiveSelf());
        EXPECT_EQ(first.ActiveSelf(), start.Second);
    }
}

TEST_F(NewSkillWindowTest, ADestroyedWindowReceivesNoResult)
{
    NewSkillManager* window = Open({{1004, 1, A}});
    ASSERT_NE(window, nullptr);
    // The object is taken from the window while it is alive. After DestroyNow both pointers dangle
    // and must not be used.
    Engine::GameObject* object = &window->GetGameObject();
    Engine::DestroyNow(object);
    RunFrames(1);
    // Three results that the window handles while it lives. Its subscriptions have to end with it,
    // or a handler would run on a destroyed object here.
    Publish(GfxTopics::GeMountSkill, 0, 1004, 1, 1, R::LC_Succeed);
    Publish(GfxTopics::GeUpgradeSkillUi, 0, 1004, 2, R::LC_Succeed, 0, 0);
    Publish(GfxTopics::GeUnlockSkillResult);
    RunFrames(2);
    // There is no window left to examine, so the log is the witness: a line with "Exception" would
    // show that a handler failed.
    EXPECT_TRUE(LogLinesWith("Exception").empty());
}

}
}
