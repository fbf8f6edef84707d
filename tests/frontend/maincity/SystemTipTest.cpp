// The red-dot notice keeper: the tip entries it computes when it starts and
// on the lobby's reports (friends, mail, forge), the partner and mode red
// dots it publishes, rune look-ups, the displayed vigor up to its cap, the
// auto-equip of an unlocked skill, and the environment's entry over it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/Interfaces/IForgeChecks.h"
#include "frontend/Interfaces/ISkillSetting.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UISystemTip.h"

namespace FrontendTests {
namespace {

// Answers true for the one check it is set to.
class OneForgeCheck final : public IForgeChecks {
public:
    // Kind selects which of the three checks may answer true: 0 for this one, 1 for evolution, 2
    // for stars. Position must match as well.
    bool CanUpLevel(std::int32_t position) override { return Kind == 0 && position == Position; }
    bool CanEvolution(std::int32_t position) override { return Kind == 1 && position == Position; }
    bool CanUpStar(std::int32_t position) override { return Kind == 2 && position == Position; }
    // The starting value -1 matches none of the checks, so a newly wired object answers false
    // throughout.
    int Kind = -1;
    int Position = -1;
};

// Hands back whatever the test stored, so a case can describe the skill windows without building
// them.
class FixedSkillSetting final : public ISkillSetting {
public:
    std::optional<std::int32_t> CurrentPresetIndex() override { return Preset; }
    std::int32_t GetIdleSkillSlot() override { return Slot; }
    // Left empty, it means that there is no current preset.
    std::optional<std::int32_t> Preset;
    // Zero means that no slot is free; the case "every slot taken" relies on it.
    std::int32_t Slot = 0;
};

// Tests set up a role, start a keeper with Keeper() and then read its entries or the recorded
// events. The role, the UI cache and the environment's entries are shared by the whole process, so
// TearDown has to clear each of them.
class SystemTipTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        UseRows(MainCityRows());
        ResetCache();
    }
    void TearDown() override
    {
        // The wired checks are locals of a test and no longer exist here, so the environment lets
        // go of them before the keeper is destroyed.
        Environment::Instance().ForgeChecks.Unwire();
        Environment::Instance().SkillSetting.Unwire();
        Environment::Instance().SystemTips.Unwire();
        // Tests that destroy their keeper themselves set the pointer to null, so that it is not
        // destroyed a second time here.
        if (m_Keeper)
            Engine::DestroyNow(m_Keeper);
        // The cache is cleared after the keeper has gone, because a live keeper keeps writing to
        // it.
        ResetCache();
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // The fields of the UI cache the keeper writes.
    static void ResetCache()
    {
        // The cache is a process-wide instance. Without this, a vigor value or a matching timer
        // from one test would be the starting value of the next.
        UIDataCache& cache = UIDataCache::Instance();
        cache.maillist.reset();
        cache.vigor = 0;
        cache.isJinbiMatch = cache.isShiLianMatch = false;
        cache.curJinbiTime = cache.curShiLianTime = 0.0f;
    }
    // Each call gives the client a new role that replaces the previous one. A reference from an
    // earlier call must not be used afterwards.
    static RoleInfo& Role()
    {
        RoleInfo& role = LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
        // Level 10 is just a default; the mode-dot cases set their own level on the returned role.
        role.m_Level = 10;
        return role;
    }
    // A keeper on its own object, started.
    UISystemTip* Keeper()
    {
        // The pointer is simply overwritten, so a test that needs several keepers destroys the old
        // one and sets the pointer to null before calling again.
        m_Keeper = Engine::CreateGameObject("SystemTip");
        m_Keeper->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
        UISystemTip* keeper = m_Keeper->AddComponent<UISystemTip>();
        // The first frame runs the keeper's start checks. Whatever they should see (role, friends,
        // mail, tables) has to be in place before this helper is called.
        RunFrames(1);
        return keeper;
    }
    // Collects the states published for one kind of dot, in order of publishing. Comparing with
    // {false} thus demands exactly one report, saying off; an empty result would mean that nothing
    // was reported.
    std::vector<bool> Dots(SystemNewTipType type)
    {
        std::vector<bool> shown;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeSystemNewTipStateChange))
            if (event->Arg<SystemNewTipType>(0) == type)
                shown.push_back(event->Arg<bool>(1));
        return shown;
    }
    static void AddItem(RoleInfo& role, int id, int count)
    {
        // The second argument is the bag's size plus one, so two stacks of the same item get
        // different numbers, 1 and 2, and stay separate entries.
        role.Bag().m_Items.push_back(
            std::make_unique<ItemDataInfo>(id, static_cast<std::uint64_t>(role.Bag().m_Items.size() + 1), count));
    }
    static void Publish(auto... args) { GfxSystem::Instance().EventChannelForGfx().Publish(args...); }

    FreshDataTables m_Tables;
    Engine::GameObject* m_Keeper = nullptr;
};

TEST_F(SystemTipTest, TheStartChecksFillTheEntriesAndAskForMailAndVigor)
{
    struct Case {
        const char* Name;
        std::vector<FriendType> Friends;
        std::vector<bool> MailRead;
        int AchievementState;
        int FriendsTip, MailTip, AchievementTip;
    };
    // Only a friend of type REQUEST raises the friends entry, and one unread mail among read ones
    // is enough for the mail entry. Of the achievement states tried, 2 raises its entry while 1
    // and 3 do not.
    const Case cases[] = {
        {"three friends, one a request",
         {FriendType::FRIEND, FriendType::REQUEST, FriendType::BLACK},
         {true, false},
         2,
         1,
         1,
         1},
        {"friends and a blacklisted one", {FriendType::FRIEND, FriendType::BLACK}, {true, true}, 1, 0, 0, 0},
        {"nobody, no mail", {}, {}, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RoleInfo& role = Role();
        // Friends are stored by guid, so the number goes up with each one; a repeated guid would
        // replace the friend before it.
        std::uint64_t guid = 1;
        for (FriendType type : c.Friends) {
            FriendInfo info;
            info.Guid = guid;
            info.FriendType = type;
            role.Social().m_Friends.Set(guid++, info);
        }
        for (bool read : c.MailRead) {
            MailInfo mail;
            mail.m_AlreadyRead = read;
            role.Social().m_MailInfos.push_back(mail);
        }
        role.Progress().m_AchievementInfo[1] = AchievementInfo{1, c.AchievementState, std::nullopt, 0};
        // Cleared just before the keeper starts, so the request counts below belong to this start
        // alone.
        Recorder().Clear();
        UISystemTip* keeper = Keeper();
        EXPECT_EQ(UISystemTip::Instance(), keeper);
        const std::map<TipType, int> tips = keeper->Tips();
        // All seven entries exist right after the start, those at 0 included, which is why the
        // tests can read them with at().
        EXPECT_EQ(tips.size(), 7u);
        EXPECT_EQ(tips.at(TipType::Friends), c.FriendsTip);
        EXPECT_EQ(tips.at(TipType::Mail), c.MailTip);
        EXPECT_EQ(tips.at(TipType::Achievement), c.AchievementTip);
        EXPECT_EQ(tips.at(TipType::Forge), 0) << "the forge's checks answer false";
        // The start sends one request for the mail list and one for vigor.
        EXPECT_EQ(Recorder().Of(LogicTopics::GeGetMailList).size(), 1u);
        EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestVigor).size(), 1u);
        // The role has no partners here, and the start still reports the dot as off instead of
        // staying silent.
        EXPECT_EQ(Dots(SystemNewTipType::Partner), std::vector<bool>{false});
        // Destroying the keeper clears the static instance, so the next case can register a keeper
        // of its own.
        Engine::DestroyNow(m_Keeper);
        m_Keeper = nullptr;
        EXPECT_EQ(UISystemTip::Instance(), nullptr) << "no keeper left behind";
    }
}

TEST_F(SystemTipTest, MailReportsSetTheMailEntry)
{
    RoleInfo& role = Role();
    UISystemTip* keeper = Keeper();
    // All mail read: the entry goes to 0, and the list is the cache's.
    keeper->SetTipsState(TipType::Mail, true);
    std::vector<MailInfo> mails(2);
    mails[0].m_AlreadyRead = mails[1].m_AlreadyRead = true;
    role.Social().m_MailInfos = mails;
    // The published list is also stored in the cache, and the later CheckMail() without arguments
    // reads it there.
    Publish(GfxTopics::GeSyncMailList, mails);
    EXPECT_EQ(keeper->Tips().at(TipType::Mail), 0);
    ASSERT_TRUE(UIDataCache::Instance().maillist.has_value());
    EXPECT_EQ(UIDataCache::Instance().maillist->size(), 2u);

    // New mail without the mail window: asked for; with it loaded: set at once.
    Recorder().Clear();
    Publish(GfxTopics::GeNotifyNewMail);
    // Without the mail window the report only triggers a request; the entry waits for the list
    // that answers it.
    EXPECT_EQ(keeper->Tips().at(TipType::Mail), 0);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetMailList).size(), 1u);
    // Loading the window switches the keeper to the other path: the entry goes to 1 directly and
    // no list is requested.
    Windows().ShowWindowByName("Mail");
    Recorder().Clear();
    Publish(GfxTopics::GeNotifyNewMail);
    EXPECT_EQ(keeper->Tips().at(TipType::Mail), 1);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeGetMailList).empty());

    // The mail window's own maps, then the cached list.
    Recorder().Clear();
    std::vector<MailInfo> shown(1);
    shown[0].m_MailGuid = 9;
    // The maps go from mail guid to whether that mail was read. Mail 9 marked false turns the dot
    // on, marked true turns it off.
    const std::map<std::uint64_t, bool> unread{{9, false}};
    const std::map<std::uint64_t, bool> read{{9, true}};
    UISystemTip::CheckMail(&shown, &unread);
    UISystemTip::CheckMail(&shown, &read);
    UISystemTip::CheckMail();
    // The third value comes from the call without arguments, which falls back to the two read
    // mails in the cache.
    EXPECT_EQ(Dots(SystemNewTipType::Mail), (std::vector<bool>{true, false, false}));
}

TEST_F(SystemTipTest, ThePartnerDotCountsTheStageUpItemOverEveryStackAndNeverPastStageThree)
{
    std::istringstream partners("Id\tName\tLinkId\tStageUpItemId\n1\tVega\t20001\t3001\n2\tAltair\t20002\t3002\n");
    PartnerConfigProvider::Instance().Load(&partners);
    // Stage 1 costs five items, stages 3 and 4 cost one each, and stage 2 is left out on purpose
    // so that a missing row can be tried.
    std::istringstream stages("Id\tLevel\tItemCost\tGoldCost\n1\t1\t5\t0\n3\t1\t1\t0\n4\t1\t1\t0\n");
    PartnerStageUpConfigProvider::Instance().Load(&stages);
    struct Case {
        const char* Name;
        int Partner, Stage;
        std::vector<std::pair<int, int>> Items;
        bool Can;
    };
    // 3 + 2 = 5 meets the cost of 5 although neither stack does so alone. Stage 4 has a row and 99
    // items yet stays false, so the stage limit decides there and not the cost. The last case
    // holds nine of the other partner's item, which must not count.
    const Case cases[] = {
        {"five in two stacks", 1, 1, {{3001, 3}, {3001, 2}}, true},
        {"three in one stack", 1, 1, {{3001, 3}}, false},
        {"stage 3 with one", 2, 3, {{3002, 1}}, true},
        {"stage 4 with plenty", 2, 4, {{3002, 99}}, false},
        {"no stage row", 2, 2, {{3002, 99}}, false},
        {"another item", 1, 1, {{3002, 9}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new role per case keeps partners and items of earlier cases out of the sum.
        RoleInfo& role = Role();
        role.m_PartnerStateInfo.AddPartner(c.Partner, c.Stage, 0);
        for (const auto& [id, count] : c.Items)
            AddItem(role, id, count);
        EXPECT_EQ(UISystemTip::CheckPartnerCanUpgrade(c.Partner), c.Can);
        // The direct check comes first and the recorder is cleared after it, so only
        // CheckPartner's own report is counted.
        Recorder().Clear();
        UISystemTip::CheckPartner();
        EXPECT_EQ(Dots(SystemNewTipType::Partner), std::vector<bool>{c.Can});
    }
    // With no role the check must still publish one "off", so that a dot lit earlier does not stay
    // on.
    LobbyClient::Instance().Reset();
    Recorder().Clear();
    UISystemTip::CheckPartner();
    EXPECT_EQ(Dots(SystemNewTipType::Partner), std::vector<bool>{false}) << "without a role";
}

TEST_F(SystemTipTest, RunesAreItemsWhoseIdBeginsWithFour)
{
    // The loaded rows give no kind, and rune 4001 is found under kind 0 but not under 3. Item 4999
    // has no row here.
    std::istringstream items("ItemId\tItemName\n4001\tRune\n5001\tGem\n40\tShard\n");
    ItemConfigProvider::Instance().Load(&items);
    struct Case {
        const char* Name;
        std::vector<int> Items;
        int Kind;
        bool Found;
    };
    // Id 40 counts as well, so the first digit decides and not a range such as 4000 to 4999. The
    // first case puts 5001 in front, which makes the search pass over an item that is not a rune.
    const Case cases[] = {
        {"a rune", {5001, 4001}, 0, true},          {"a rune of another kind", {4001}, 3, false},
        {"not beginning with 4", {5001}, 0, false}, {"a short id beginning with 4", {40}, 0, true},
        {"a rune without a row", {4999}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RoleInfo& role = Role();
        for (int id : c.Items)
            AddItem(role, id, 1);
        UISystemTip* keeper = Keeper();
        EXPECT_EQ(keeper->CheckRunneSlotByType(c.Kind), c.Found);
        // Each case needs a keeper that starts with its own role, so this one is removed before
        // the next is made.
        Engine::DestroyNow(m_Keeper);
        m_Keeper = nullptr;
    }
}

TEST_F(SystemTipTest, TheDisplayedVigorRisesEverySixSecondsUpToTheCap)
{
    RoleInfo& role = Role();
    // The cap is two above the synced value of 10, so it is reached after two rises.
    role.m_VigorMax = 12;
    Keeper();
    Publish(GfxTopics::GeSyncPlayerVigor, std::int32_t{10});
    EXPECT_EQ(UIDataCache::Instance().vigor, 10);
    // 23 * 0.25 s = 5.75 s, just short of a rise; the next frame completes 6 s. A quarter of a
    // second is exact in binary, so adding the frames brings no rounding error.
    RunFrames(23, 0.25f);
    EXPECT_EQ(UIDataCache::Instance().vigor, 10);
    RunFrames(1, 0.25f);
    EXPECT_EQ(UIDataCache::Instance().vigor, 11);
    RunFrames(24, 0.25f);
    EXPECT_EQ(UIDataCache::Instance().vigor, 12);
    // Another 12 s would allow two more rises, to 14, if the cap did not hold.
    RunFrames(48, 0.25f);
    EXPECT_EQ(UIDataCache::Instance().vigor, 12) << "the role's cap";
    // The matching timers count while their matching runs.
    UIDataCache::Instance().isJinbiMatch = true;
    // 8 * 0.25 s = 2 s are counted for the matching that runs, while the other timer stays at 0
    // because its flag is off.
    RunFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(UIDataCache::Instance().curJinbiTime, 2.0f);
    EXPECT_FLOAT_EQ(UIDataCache::Instance().curShiLianTime, 0.0f);
}

TEST_F(SystemTipTest, TheForgeEntryFollowsTheForgesChecksOverTheNinePositions)
{
    Role();
    UISystemTip* keeper = Keeper();
    OneForgeCheck forge;
    // The keeper was started before this, so the checks must be looked up when a report arrives
    // and not remembered from the start.
    Environment::Instance().ForgeChecks.Wire(&forge);
    struct Case {
        int Kind, Position, Tip;
    };
    // The first case lets no check answer true. The next three try each check at positions 0, 4
    // and 8, so both ends of the nine are covered. Position 9 lies past the last one, so the entry
    // stays 0 even though the check would say yes there.
    for (Case c : {Case{-1, -1, 0}, Case{0, 0, 1}, Case{1, 4, 1}, Case{2, 8, 1}, Case{2, 9, 0}}) {
        // The trace number joins both values: kind 2 at position 8 reads 28.
        SCOPED_TRACE(c.Kind * 10 + c.Position);
        forge.Kind = c.Kind;
        forge.Position = c.Position;
        // A report of added items is what makes the keeper run the forge's checks again.
        Publish(GfxTopics::GeAddItem, std::vector<std::int32_t>{1}, std::vector<std::int32_t>{1},
                std::vector<std::int32_t>{0});
        EXPECT_EQ(keeper->Tips().at(TipType::Forge), c.Tip);
        // The forge's result must not spill over into the neighbouring GodEquip entry.
        EXPECT_EQ(keeper->Tips().at(TipType::GodEquip), 0);
    }
}

TEST_F(SystemTipTest, AnUnlockedSkillGoesToTheFirstFreeSlotWithItsSubPosition)
{
    Role();
    UISystemTip* keeper = Keeper();
    FixedSkillSetting setting;
    struct Case {
        const char* Name;
        bool Wired;
        std::optional<std::int32_t> Preset;
        std::int32_t Slot, Skill, Result;
        bool Sent;
    };
    // The unwired case has to come first, because the setting stays wired from the second case on.
    // After that each case changes one condition of the successful one: no free slot, a result
    // other than 0, or skill 0.
    const Case cases[] = {
        {"no skill windows", false, std::nullopt, 0, 11, 0, false},
        {"a free slot", true, 2, 3, 11, 0, true},
        {"every slot taken", true, 2, 0, 11, 0, false},
        {"a failed unlock", true, 2, 3, 11, 1, false},
        {"no skill", true, 2, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Wired)
            Environment::Instance().SkillSetting.Wire(&setting);
        setting.Preset = c.Preset;
        setting.Slot = c.Slot;
        Recorder().Clear();
        keeper->HandleUnLockSkill(0, c.Skill, 10, c.Result);
        const auto sent = Recorder().Of(LogicTopics::GeMountSkill);
        // An assertion and not an expectation, since the lines below index the first event.
        ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            // The mount request carries the preset first, then the skill, the free slot and the
            // sub-position.
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 2);
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), 11);
            EXPECT_EQ(sent[0]->Arg<SlotPosition>(2), static_cast<SlotPosition>(3));
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(3), 1);
        }
    }
}

TEST_F(SystemTipTest, TheModeDotsFollowTheLockLevelsAndTheActionFlags)
{
    // At level 10 a role has reached rows 13 (level 5) and 17 (level 10), while 14, 15 and 18 need
    // level 30.
    std::istringstream locks("Id\tName\tOrder\tType\tLevel\tArea\tNote\tTier\n"
                             "13\tA\t0\t0\t5\t0\ta\t0\n14\tB\t0\t0\t30\t0\tb\t0\n15\tC\t0\t0\t30\t0\tc\t0\n"
                             "17\tD\t0\t0\t10\t0\td\t0\n18\tE\t0\t0\t30\t0\te\t0\n");
    LevelLockProvider::Instance().Load(&locks);
    struct Case {
        const char* Name;
        int Level;
        std::uint64_t Flags;
        bool Pvp, Activity;
    };
    // Level 1 is below even the lowest lock of 5. In the last case bits 2 and 3 are set, 4 + 8 =
    // 12, and they turn both dots off although the level is unchanged.
    const Case cases[] = {
        {"below every lock", 1, 0, false, false},
        {"the arena and the first activity open", 10, 0, true, true},
        {"both done", 10, (1u << 2) | (1u << 3), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RoleInfo& role = Role();
        role.m_Level = c.Level;
        role.Progress().m_GuideFlag = c.Flags;
        // Each of the three checks must publish exactly one state, so events from the previous
        // case have to go.
        Recorder().Clear();
        UISystemTip::CheckPvPEntrance();
        UISystemTip::CheckActivity();
        UISystemTip::CheckArtifact();
        EXPECT_EQ(Dots(SystemNewTipType::pvp), std::vector<bool>{c.Pvp});
        EXPECT_EQ(Dots(SystemNewTipType::Activity), std::vector<bool>{c.Activity});
        EXPECT_EQ(Dots(SystemNewTipType::GodEquip), std::vector<bool>{false});
    }
}

TEST_F(SystemTipTest, TheEnvironmentsEntryReadsTheKeeperWhileThereIsOne)
{
    // The registry is wired and not a keeper, so the entry stays usable while keepers come and go
    // and answers nullopt in between.
    Environment::Instance().SystemTips.Wire(&UISystemTipRegistry::Instance());
    EXPECT_EQ(Environment::Instance().SystemTips->Tips(), std::nullopt);
    Role();
    UISystemTip* keeper = Keeper();
    keeper->SetTipsState(TipType::Corps, true);
    const auto tips = Environment::Instance().SystemTips->Tips();
    ASSERT_TRUE(tips.has_value());
    EXPECT_EQ(tips->at(TipType::Corps), 1);
    // After this the registry must not hand out entries of the destroyed keeper.
    Engine::DestroyNow(m_Keeper);
    m_Keeper = nullptr;
    EXPECT_EQ(Environment::Instance().SystemTips->Tips(), std::nullopt);
}

}
}
