// The trial lobby: which cells are open at which level, what a click on a
// locked or an open cell does, the centring of a short strip and the count
// of the trial currency.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "StageFixture.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/JieSuoDa.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

// Checks which cells of the trial lobby are open for a role's level and what clicking them does.
// SetUp loads a small level-lock table, the texts and plain windows for the places the cells lead
// to, so a click can be judged by which window is visible. A test normally enters a role first and
// then opens the lobby, because the cells are worked out from the role's level when the lobby is
// shown or refreshed. The rest covers the unlock effect's timing, the currency count and the store
// button.
class TrialLobbyTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // The cells' matching markers.
        RegisterHallComponents();
        UseRows("3042\tTrial\tUI/Trial/Trial\t\t\t\t\t\t\t\t-1\t\t\n"
                "93\tTrialIntro\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "94\tcangbaotu\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "3401\tMall\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        std::istringstream texts("Id\tString\n877\tLv {0}\n881\tTreasure\n1200\tOpens at level {0}\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Row 13 locks the treasure until level 12, row 26 the siege until level 4 and row 27 the
        // defence until level 2.
        LoadLocks("13\t12\n26\t4\n27\t2\n");
    }
    static void LoadLocks(const std::string& rows)
    {
        // The provider is shared, so its old rows are dropped first. Otherwise a table loaded
        // without row 26 would still find the one from SetUp.
        ResetProvider(LevelLockProvider::Instance());
        std::istringstream locks("Id\tLevel\n" + rows);
        LevelLockProvider::Instance().Load(&locks);
    }
    static void EnterAt(int level)
    {
        EnterRole({});
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->m_Level = level;
    }
    TrialLobby* Open()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("Trial");
        Windows().ShowWindowByName("Trial");
        TrialLobby* lobby = object ? object->GetComponent<TrialLobby>() : nullptr;
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }
    // Cell names carry digits that are stripped before the comparison. The result is null when no
    // cell matches, and empty references are passed over.
    static Engine::GameObject* Cell(TrialLobby& lobby, std::string_view unit)
    {
        for (const auto& ref : lobby.Buttons())
            if (Engine::GameObject* cell = ref.Get(); cell && TrialLobby::StripDigits(cell->Name()) == unit)
                return cell;
        return nullptr;
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeScreenTipAligned)) {
            // Also checks the alignment, so each test that reads the tips covers their position
            // too.
            EXPECT_EQ(e->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignCenter);
            tips.push_back(e->Arg<std::string>(0));
        }
        return tips;
    }
};

TEST_F(TrialLobbyTest, TheTreasureCellOpensAtItsLevel)
{
    struct Case {
        int Level;
        bool Open;
    };
    // 12 and 11 lie on either side of the lock row's level, so the limit itself counts as open.
    for (const Case& c : {Case{12, true}, Case{11, false}}) {
        SCOPED_TRACE(c.Level);
        EnterAt(c.Level);
        TrialLobby* lobby = Open();
        ASSERT_NE(lobby, nullptr);
        Engine::GameObject* treasure = Cell(*lobby, TrialLobby::NAME_TREASURE);
        ASSERT_NE(treasure, nullptr);
        auto* unit = treasure->GetComponent<TrialUnit>();
        EXPECT_EQ(unit->HasOpen(), c.Open);
        EXPECT_EQ(unit->OpenLv(), 12);
        EXPECT_EQ(unit->goLock.Resolve(*unit)->GetGameObject().ActiveSelf(), !c.Open);
        // The level text is filled in for an open cell too; it is the lock object's active state
        // that differs.
        EXPECT_EQ(unit->lblLock.Resolve(*unit)->Text(), "Lv 12");
        EXPECT_EQ(unit->lblName.Resolve(*unit)->Text(), "Treasure");
        EXPECT_EQ(unit->lblTime.Resolve(*unit)->Text(), "00:00-24:00");
        Recorder().Clear();
        // Two clicks: open, the map shows and hides again; locked, a tip each.
        lobby->OnButtonClick(treasure);
        // A second click on an open cell closes the map again, so the first state has to be
        // checked before that click.
        EXPECT_EQ(Windows().IsWindowVisible("cangbaotu"), c.Open);
        lobby->OnButtonClick(treasure);
        EXPECT_FALSE(Windows().IsWindowVisible("cangbaotu"));
        // A locked cell gives one tip per click, two in all, and an open one gives none.
        const std::vector<std::string> tips =
            c.Open ? std::vector<std::string>() : std::vector<std::string>(2, "Opens at level 12");
        EXPECT_EQ(Tips(), tips);
        Windows().HideWindowByName("Trial");
        LobbyClient::Instance().Reset();
    }
}

TEST_F(TrialLobbyTest, TheGoldTrialAndKillCellsAreOpenForAnyRole)
{
    EnterAt(1);
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->Buttons().size(), 6u);
    // Level 1 is below every row of the lock table, so these three being open shows that their
    // modes are not held by it.
    for (const char* name : {TrialLobby::NAME_GOLD, TrialLobby::NAME_TRIAL, TrialLobby::NAME_KILL}) {
        SCOPED_TRACE(name);
        Engine::GameObject* cell = Cell(*lobby, name);
        ASSERT_NE(cell, nullptr);
        auto* unit = cell->GetComponent<TrialUnit>();
        EXPECT_TRUE(unit->HasOpen());
        EXPECT_EQ(unit->lblName.Resolve(*unit)->Text(), "");
        EXPECT_EQ(unit->lblTime.Resolve(*unit)->Text(), "");
    }
    // Defence (row 27, level 2) and siege (row 26, level 4) wait.
    EXPECT_FALSE(Cell(*lobby, TrialLobby::NAME_DEFENSIVE)->GetComponent<TrialUnit>()->HasOpen());
    auto* siege = Cell(*lobby, TrialLobby::NAME_SIEGE)->GetComponent<TrialUnit>();
    EXPECT_FALSE(siege->HasOpen());
    EXPECT_EQ(siege->lblName.Resolve(*siege)->Text(), "攻城战");
    // The gold cell shows the introduction of its own mode.
    lobby->OnButtonClick(Cell(*lobby, TrialLobby::NAME_GOLD));
    // The window is a plain fixture here, so the mode is read from the lobby's static selection
    // and not from an introduction.
    EXPECT_TRUE(Windows().IsWindowVisible("TrialIntro"));
    EXPECT_EQ(TrialLobby::SelectedMode(), TrialLobby::NAME_GOLD);
    // Without a role every cell is locked.
    LobbyClient::Instance().Reset();
    // The refresh works the cells out again after the role is gone; a cell that had been open must
    // not stay so.
    lobby->Refresh();
    EXPECT_FALSE(Cell(*lobby, TrialLobby::NAME_GOLD)->GetComponent<TrialUnit>()->HasOpen());
}

TEST_F(TrialLobbyTest, AnUnlockEffectHoldsItsCellForItsLengthAndRestartsWithTheNextShowing)
{
    EnterAt(1);
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    Engine::GameObject* gold = Cell(*lobby, TrialLobby::NAME_GOLD);
    ASSERT_NE(gold, nullptr);
    // Taps reach a cell through its collider: off while the effect plays.
    auto enabled = [gold] {
        // Reads the button's state and requires the collider to agree, so each call to this helper
        // checks both.
        const bool button = gold->GetComponent<Ui::UIButton>()->IsEnabled();
        EXPECT_EQ(gold->GetComponent<Engine::Collider>()->Enabled(), button);
        return button;
    };
    auto effects = [gold] {
        int count = 0;
        // Counts the children that carry the effect component; two would mean that an old effect
        // was left when a new one started.
        for (Engine::Transform* child : gold->GetTransform().Children())
            count += child && child->GetGameObject().GetComponent<JieSuoDa>() ? 1 : 0;
        return count;
    };
    // The sample effect plays 1.5 s.
    EXPECT_FALSE(enabled());
    EXPECT_EQ(effects(), 1);
    // One second in all, short of the effect's 1.5 s, so the cell is still held.
    RunFrames(10, 0.1f);
    EXPECT_FALSE(enabled());
    // Shown again after 1 s: the pending end is dropped and the effect
    // starts over, so 1.5 s after the first showing the cell still waits.
    Windows().HideWindowByName("Trial");
    Windows().ShowWindowByName("Trial");
    EXPECT_EQ(effects(), 1);
    // 0.8 s after the second showing and 1.8 s after the first: an end left over from the first
    // would have enabled the cell by now.
    RunFrames(8, 0.1f);
    EXPECT_FALSE(enabled());
    // 1.6 s after the second showing the effect has run out, so the cell takes taps again and the
    // effect object is gone.
    RunFrames(8, 0.1f);
    EXPECT_TRUE(enabled());
    EXPECT_EQ(effects(), 0);
}

TEST_F(TrialLobbyTest, AMissingLevelLockRowOpensItsModeAndTheRefreshGoesOn)
{
    // Row 26, the siege's, is left out. A missing row must count as no lock, with level 0, and not
    // stop the cells that follow.
    LoadLocks("13\t12\n27\t2\n");
    EnterAt(1);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // Two stacks of the same item, 5 and 3, so the currency label must add up to 8.
        role->Bag().AddItemData(std::make_unique<ItemDataInfo>(200001, 1, 5));
        role->Bag().AddItemData(std::make_unique<ItemDataInfo>(200001, 2, 3));
    }
    // Cleared before the lobby opens, so that the line count below starts from its first refresh.
    ClearLog();
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    auto* siege = Cell(*lobby, TrialLobby::NAME_SIEGE)->GetComponent<TrialUnit>();
    EXPECT_TRUE(siege->HasOpen());
    EXPECT_EQ(siege->OpenLv(), 0);
    // Both stacks count.
    EXPECT_EQ(lobby->coinNumUl.Resolve(*lobby)->Text(), "8");
    lobby->Refresh();
    // The cells are worked out at least twice, by the showing and by the explicit refresh, but the
    // missing row is logged once.
    EXPECT_EQ(LogLinesWith("no level-lock row 26").size(), 1u);
}

TEST_F(TrialLobbyTest, CurrencyCountsAndTheCentredStrip)
{
    EnterAt(5);
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        int Item;
        int Count;
    };
    // The test puts nothing in the bag, so an item that the role does not have counts as 0.
    for (const Case& c : {Case{101, 500}, Case{102, 30}, Case{200001, 0}})
        EXPECT_EQ(lobby->GetItemNum(c.Item), c.Count) << c.Item;
    EXPECT_FLOAT_EQ(TrialLobby::CentreOffset(1000.0f, 3, 200.0f, 180.0f), 185.0f);
    // Matching markers stay hidden whatever the topic says.
    Engine::GameObject* gold = Cell(*lobby, TrialLobby::NAME_GOLD);
    auto* marker = gold->GetComponent<MatchStateChange>();
    ASSERT_NE(marker, nullptr);
    marker->SetState(true);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeMatchStateChange, MatchingType::Trial, true);
    EXPECT_FALSE(marker->matching()->ActiveSelf());
    Recorder().Clear();
    lobby->CurrencyButton();
    ASSERT_EQ(Recorder().Of(GfxTopics::GeItemComeFrom).size(), 1u);
    // The button asks where to get item 200001, the same item the lobby counts as its currency.
    EXPECT_EQ(Recorder().Of(GfxTopics::GeItemComeFrom).front()->Arg<std::int32_t>(0), 200001);
}

// Records the type of each panel asked for and reports success, so a test can see what the mall
// was opened on.
class RecordingMallPanel final : public IMallPanel {
public:
    bool InitPanel(Engine::GameObject&, std::int32_t type) override
    {
        Types.push_back(type);
        return true;
    }
    std::vector<std::int32_t> Types;
};

TEST_F(TrialLobbyTest, TheStoreClosesTheLobbyAndOpensTheMallOnExperience)
{
    EnterAt(5);
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    RecordingMallPanel mall;
    // The environment now refers to a local object, so it is unwired right after the click, before
    // the checks and before the object goes out of scope.
    Environment::Instance().MallPanel.Wire(&mall);
    lobby->ClickStore();
    Environment::Instance().MallPanel.Unwire();
    EXPECT_FALSE(Windows().IsWindowVisible("Trial"));
    EXPECT_TRUE(Windows().IsWindowVisible("Mall"));
    // Comparing the whole list also proves that the panel was set up exactly once, on type 3.
    EXPECT_EQ(mall.Types, std::vector<std::int32_t>{3});
}

TEST_F(TrialLobbyTest, EveryPathTheCodeLooksUpExists)
{
    // The console is emptied first so that the errors printed on a failure belong to this check.
    Engine::Console::Clear();
    EXPECT_EQ(CheckWindowTemplate<TrialLobby>("UI/Trial/Trial"), std::vector<std::string>{})
        << ::testing::PrintToString(Engine::Console::Texts(Engine::ConsoleLevel::Error));
    TrialLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->Buttons().size(), 6u);
    for (const auto& ref : lobby->Buttons()) {
        auto* unit = ref.Get()->GetComponent<TrialUnit>();
        ASSERT_NE(unit, nullptr) << ref.Get()->Name();
        // UnitOf is given the full name with its digits, as the template spells it, and must still
        // find the mode.
        EXPECT_NE(TrialLobby::UnitOf(ref.Get()->Name()), nullptr) << ref.Get()->Name();
        EXPECT_NE(unit->goLock.Resolve(*unit), nullptr);
        EXPECT_NE(unit->lblName.Resolve(*unit), nullptr);
        EXPECT_NE(unit->lblLock.Resolve(*unit), nullptr);
        EXPECT_NE(unit->lblTime.Resolve(*unit), nullptr);
    }
}

}
}
