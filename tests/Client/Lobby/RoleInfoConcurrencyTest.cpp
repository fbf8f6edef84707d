/*
 * Checks the locking between a logic thread that changes the lobby's current role and a window
 * thread that reads it. The shared state is the role held by the LobbyClient singleton: a writer
 * takes LockForWrite or calls a role method that must wait by itself, and a reader works inside
 * the callback it hands to ReadRole. The first test looks for torn reads under load, the second
 * for re-entry on the writing thread, and the third holds a read open while one role method after
 * another has to wait. Each test resets the singleton before use and at its end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

// The writer keeps one invariant in each change: money, the friend count, the
// bag's total count and the corps' member count are all equal.  A reader that
// ever sees them differ saw a change half-way.
void Change(RoleInfo& role, int step)
{
    const auto guid = static_cast<std::uint64_t>(step);
    // Two steps in three add and the third removes, so steps 1, 2, 3, 4 leave 1, 0, 1, 2 friends.
    // The check for an empty list matters right after a role swap: step 1000 installs a new role
    // and 1001 % 3 is 2, so that step has nothing to remove and adds instead.
    if (step % 3 == 2 && !role.Social().m_Friends.Empty()) {
        const std::uint64_t first = role.Social().m_Friends.begin()->first;
        // Friends and corps members must lose the same key, or their sizes drift apart. The bag
        // entry need not belong to that guid: each item is made with a count of 1, so dropping
        // whichever comes first lowers the total by one.
        role.Social().m_Friends.Remove(first);
        role.Social().m_Corps.Members.Remove(first);
        role.Bag().m_Items.erase(role.Bag().m_Items.begin());
    } else {
        role.Social().m_Friends.TryAdd(guid, FriendInfo{guid, "friend " + std::to_string(step)});
        role.Social().m_Corps.Members.TryAdd(guid, CorpsMemberInfo{guid, "member"});
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(500 + step % 7, guid, 1));
    }
    // Money is set only after the lists have changed, so within one call the figures disagree for
    // a while. That gap is what a reader would catch if the caller did not hold the write lock
    // around the whole call.
    role.m_Money = static_cast<int>(role.Social().m_Friends.Size());
    role.Social().m_Corps.Name = "corps " + std::to_string(step);
}

TEST(RoleInfoConcurrencyTest, AWindowReadingFriendsBagAndCorpsNeverSeesAChangeHalfWay)
{
    LobbyClient& client = LobbyClient::Instance();
    client.Reset();
    // With a new role at each multiple of 500, 3000 steps go through six roles, the last one
    // entering at step 2500.
    constexpr int c_Steps = 3000;
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};

    std::thread logic([&] {
        for (int step = 0; step < c_Steps; ++step) {
            // Step 0 takes this branch too, so a current role exists before the first Change
            // dereferences it.
            if (step % 500 == 0) {
                // A new role enters: filled first, then made current.
                auto role = std::make_unique<RoleInfo>();
                role->m_Nickname = "role " + std::to_string(step);
                client.SetCurrentRole(std::move(role));
                continue;
            }
            // The lock lives for one turn of the loop: it covers the whole of Change, and its
            // release between steps gives the window a chance to read.
            auto lock = client.LockForWrite();
            Change(*client.CurrentRole(), step);
        }
        done = true;
    });
    std::thread window([&] {
        // The second condition keeps the window going if the writer finishes before it has read
        // anything. It cannot spin for good, since step 0 has made a role current by the time done
        // is set.
        while (!done || reads == 0) {
            client.ReadRole([&](const RoleInfo& role) {
                std::size_t names = 0;
                for (const auto& [guid, f] : role.Social().m_Friends)
                    names += f.Nickname.empty() ? 0 : 1;
                // The bag is summed by item count rather than by entries, to match the total that
                // Change keeps equal to the money.
                int bag = 0;
                for (const auto& item : role.Bag().m_Items)
                    bag += item->ItemNum();
                const std::size_t members = role.Social().m_Corps.Members.Size();
                const std::string corps = role.Social().m_Corps.Name;
                // The three figures are compared with the money inside the callback, while the
                // read still holds the writer off. Taken after ReadRole returned, they could come
                // from different steps.
                if (static_cast<int>(names) != role.m_Money || bag != role.m_Money ||
                    static_cast<int>(members) != role.m_Money)
                    ++torn;
                ++reads;
            });
        }
    });
    logic.join();
    window.join();

    // Both threads are joined by now, so the counters are final. The check on reads below keeps a
    // run in which no read took place from passing as one without torn reads.
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(reads.load(), 0);
    client.ReadRole([](const RoleInfo& role) { EXPECT_EQ(role.m_Nickname, "role 2500"); });
    client.Reset();
}

}  // namespace

namespace {

TEST(RoleInfoConcurrencyTest, TheWriterMayReadAndWriteAgainWhileItHoldsTheLockAndOthersWait)
{
    LobbyClient& client = LobbyClient::Instance();
    client.Reset();
    std::atomic<bool> read{false};
    // Declared outside the block so that it can be joined after the write lock is gone.
    std::thread window;
    {
        auto outer = client.LockForWrite();
        // This assertion may leave the test early only because the window thread has not started
        // yet; destroying a joinable std::thread ends the process.
        ASSERT_TRUE(outer.owns_lock());
        auto inner = client.LockForWrite();
        EXPECT_FALSE(inner.owns_lock()) << "taken again on the same thread it holds nothing more";
        // Swapping the role, asking for it and reading it all happen under the outer lock on the
        // same thread. If one of them waited for that lock, the test would hang here.
        client.SetCurrentRole(std::make_unique<RoleInfo>());
        EXPECT_TRUE(client.HasCurrentRole());
        EXPECT_TRUE(client.ReadRole([](const RoleInfo&) {}));

        window = std::thread([&] { client.ReadRole([&](const RoleInfo&) { read = true; }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(read.load()) << "a reader on another thread waits for the writer";
        // Releasing the inner guard must not give up the outer hold, so the window still has to
        // wait.
        inner.unlock();
        EXPECT_FALSE(read.load());
    }
    // The join has to come after the block: the window waits for the outer lock, and joining while
    // holding it would deadlock.
    window.join();
    EXPECT_TRUE(read.load());
    client.Reset();
}

}  // namespace

namespace {

namespace Msg = MerrowgateMessage;

// A role on which every change below has something to change: a skill
// mounted at preset 0, two pending guides, an award record, a friend.
std::unique_ptr<RoleInfo> RoleToChange()
{
    auto role = std::make_unique<RoleInfo>();
    role->m_Guid = 1;
    auto skill = std::make_shared<SkillInfo>(7, 1);
    skill->Postions.Presets[0] = SlotPosition::SP_A;
    skill->Postions.SubPos[0] = 1;
    // Both lists share one SkillInfo, so a change made through either shows in the other. Skill 8
    // goes into the full list only, which gives the place and swap cases an unmounted skill to
    // work with.
    role->Skills().m_AllSkillInfos.push_back(skill);
    role->Skills().m_SkillInfos.push_back(skill);
    role->Skills().m_AllSkillInfos.push_back(std::make_shared<SkillInfo>(8, 1));
    role->Progress().m_NewbieGuides = {1, 2};
    role->Progress().m_MpveAward[5] = MpveAwardInfo{5, 0, 1, false};
    role->Social().m_Friends.TryAdd(9, FriendInfo{9, "friend"});
    return role;
}

// Each change a lobby result makes holds the write lock: a window reading on
// another thread keeps it waiting until the read is over.
TEST(RoleInfoConcurrencyTest, EveryChangeOfALobbyResultWaitsForAReaderOnAnotherThread)
{
    struct Case {
        const char* name;
        std::function<void(RoleInfo&)> change;
    };
    // The rows call the role's methods without taking LockForWrite, so any waiting has to come
    // from the method itself. A row that assigned a field directly would finish during the read
    // and fail.
    const std::vector<Case> cases = {
        {"SignInCountSynced", [](RoleInfo& r) { r.Progress().SignInCountSynced(1, 2); }},
        {"WeeklyLoginRewardReset", [](RoleInfo& r) { r.Progress().WeeklyLoginRewardReset(); }},
        {"OnlineTimeRewardTaken", [](RoleInfo& r) { r.Progress().OnlineTimeRewardTaken(3); }},
        {"AchievementUpdated", [](RoleInfo& r) { r.Progress().AchievementUpdated(4, 1, std::string("1/2"), 0); }},
        {"ActivityRewardTaken", [](RoleInfo& r) { r.Progress().ActivityRewardTaken(1, 0); }},
        {"LuckyDrawSynced", [](RoleInfo& r) { r.Progress().LuckyDrawSynced(1, 2, 3); }},
        {"Recharged", [](RoleInfo& r) { r.Progress().Recharged(RechargeType::GrowFund); }},
        {"ShopItemBought", [](RoleInfo& r) { r.ShopItemBought(RoleInfo::c_CurrencyMoney, 1, 0, 0); }},
        {"VigorSynced", [](RoleInfo& r) { r.VigorSynced(5); }},
        {"StaminaSynced", [](RoleInfo& r) { r.StaminaSynced(5); }},
        {"MailsSynced", [](RoleInfo& r) { r.Social().MailsSynced({MailInfo{}}); }},
        {"MailReceived", [](RoleInfo& r) { r.Social().MailReceived(1); }},
        {"AdvertisementWatched", [](RoleInfo& r) { r.AdvertisementWatched(std::nullopt); }},
        {"NewbieGuideEnded", [](RoleInfo& r) { r.Progress().NewbieGuideEnded(); }},
        {"NewbieFlagSynced", [](RoleInfo& r) { r.Progress().NewbieFlagSynced(std::vector<std::uint8_t>{1}); }},
        {"NewbieActionFlagSynced",
         [](RoleInfo& r) { r.Progress().NewbieActionFlagSynced(std::vector<std::uint8_t>{1}); }},
        {"GuideFlagSynced", [](RoleInfo& r) { r.Progress().GuideFlagSynced(3); }},
        {"ExperienceGained", [](RoleInfo& r) { r.ExperienceGained(3); }},
        {"SkillPresetSelected", [](RoleInfo& r) { r.Skills().SkillPresetSelected(1); }},
        {"SkillSlotUnlocked", [](RoleInfo& r) { r.Skills().SkillSlotUnlocked(2); }},
        {"PlaceHallSkill", [](RoleInfo& r) { r.Skills().PlaceHallSkill(0, 8, SlotPosition::SP_A, 1); }},
        {"UnplaceHallSkill", [](RoleInfo& r) { r.Skills().UnplaceHallSkill(0, SlotPosition::SP_A, 1); }},
        {"SwapHallSkills",
         [](RoleInfo& r) { r.Skills().SwapHallSkills(0, 7, 8, SlotPosition::SP_A, 1, SlotPosition::SP_B, 1); }},
        {"MissionCompleted", [](RoleInfo& r) { r.Progress().MissionCompleted(11, "1/1"); }},
        {"MissionReceived", [](RoleInfo& r) { r.Progress().MissionReceived(11, MissionStateType::COMPLETED, ""); }},
        {"MissionFinished", [](RoleInfo& r) { r.MissionFinished(11, 1, 2, 3, {}); }},
        {"LifeBought", [](RoleInfo& r) { r.LifeBought(4); }},
        {"MpveAwardTaken", [](RoleInfo& r) { r.Progress().MpveAwardTaken(5, 1); }},
        {"MpveAwardSynced",
         [](RoleInfo& r) {
             // Award 6 is not in the prepared role, whose only record is 5.
             r.Progress().MpveAwardSynced(MpveAwardInfo{6, 1, 1, false});
         }},
        {"GoldTollgateSynced", [](RoleInfo& r) { r.GoldTollgateSynced(2); }},
        {"StageSwept", [](RoleInfo& r) { r.StageSwept(12, 105, 1, 10, 20); }},
        {"GowStarsSynced", [](RoleInfo& r) { r.Progress().GowStarsSynced(Msg::Msg_LC_SyncGowStarList()); }},
        {"ActivePartnerSelected", [](RoleInfo& r) { r.ActivePartnerSelected(0); }},
        {"PartnerSummoned", [](RoleInfo& r) { r.PartnerSummoned(); }},
        {"FightScoreRankSynced", [](RoleInfo& r) { r.Social().FightScoreRankSynced({FightScoreRankInfo{}}); }},
        {"LevelRankSynced", [](RoleInfo& r) { r.Social().LevelRankSynced({LevelRankInfo{}}); }},
        {"CorpsRankSynced", [](RoleInfo& r) { r.Social().CorpsRankSynced({CorpsRankInfo{}}); }},
        {"PrivateChatRecorded", [](RoleInfo& r) { r.PrivateChatRecorded(9, true, "hello"); }},
        {"ExchangeCurrencyShown", [](RoleInfo& r) { r.ExchangeCurrencyShown(RoleInfo::c_CurrencyItemFirst); }},
        {"FriendAdded",
         [](RoleInfo& r) {
             // Guid 10 differs from the prepared friend 9, so this is a new friend and not a
             // duplicate.
             r.Social().FriendAdded(FriendInfo{10, "new"});
         }},
        {"FriendRemoved", [](RoleInfo& r) { r.Social().FriendRemoved(9); }},
        {"FriendsSynced", [](RoleInfo& r) { r.Social().FriendsSynced({}); }},
        {"FriendOnlineChanged", [](RoleInfo& r) { r.Social().FriendOnlineChanged(9, true); }},
        {"FriendVigorPresented",
         [](RoleInfo& r) { r.Social().FriendVigorPresented(9, PresentOrReceiveVigorType::ALL); }},
        {"FriendVigorReceived", [](RoleInfo& r) { r.FriendVigorReceived(9, PresentOrReceiveVigorType::SINGLE, 5); }},
        {"GroupLeft", [](RoleInfo& r) { r.Social().GroupLeft(); }},
        {"GroupSynced", [](RoleInfo& r) { r.Social().GroupSynced(Msg::Msg_LC_SyncGroupUsers(), {}, {}); }},
        {"GroupListSynced", [](RoleInfo& r) { r.Social().GroupListSynced({GroupInfo{}}); }},
        {"GroupPrepareStateSynced",
         [](RoleInfo& r) { r.Social().GroupPrepareStateSynced(Msg::Msg_LC_SyncGroupEnterBattleState()); }},
        {"AppliedCorpsSynced", [](RoleInfo& r) { r.Social().AppliedCorpsSynced(3); }},
        {"CorpsCreated", [](RoleInfo& r) { r.CorpsCreated(3, 1, 2); }},
        {"CorpsJoined", [](RoleInfo& r) { r.Social().CorpsJoined(3); }},
        {"CorpsLeft", [](RoleInfo& r) { r.Social().CorpsLeft(); }},
        {"ApplyCorpsInfo", [](RoleInfo& r) { r.Social().ApplyCorpsInfo(Msg::Msg_LC_SyncCorpsInfo()); }},
        {"ApplyCorpsBasementInfo",
         [](RoleInfo& r) { r.Social().ApplyCorpsBasementInfo(Msg::Msg_LC_RequestCorpsGeneralInfoResult()); }},
        {"CorpsMembersSynced", [](RoleInfo& r) { r.Social().CorpsMembersSynced({}); }},
        {"CorpsClaimersSynced", [](RoleInfo& r) { r.Social().CorpsClaimersSynced({}); }},
        {"CorpsNoticeChanged", [](RoleInfo& r) { r.Social().CorpsNoticeChanged("notice", "declaration"); }},
        {"CorpsAsylumSynced", [](RoleInfo& r) { r.Social().CorpsAsylumSynced(1, 2, 3); }},
        {"GodAsylumOffered", [](RoleInfo& r) { r.GodAsylumOffered(Msg::Msg_LC_RequestGodAsylumResult()); }},
        {"CorpsShopSynced", [](RoleInfo& r) { r.CorpsShopSynced(Msg::Msg_LC_RequestShopInfoResult()); }},
        {"CorpsShopItemBought",
         [](RoleInfo& r) {
             r.CorpsShopItemBought({{RoleInfo::c_CurrencyMoney, 1}}, RoleInfo::ShopSlotLeft{3, 1});
         }},
        {"CorpsShopRefreshed", [](RoleInfo& r) { r.CorpsShopRefreshed(RoleInfo::c_CurrencyGold, 1); }},
    };
    LobbyClient& client = LobbyClient::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Reset();
        // The reference is used by the logic thread only, which is joined before the next turn
        // resets the client.
        RoleInfo& role = client.SetCurrentRole(RoleToChange());
        std::atomic<bool> reading{false};
        std::atomic<bool> release{false};
        std::atomic<bool> changed{false};
        std::thread window([&] {
            client.ReadRole([&](const RoleInfo&) {
                reading = true;
                while (!release)
                    std::this_thread::yield();
            });
        });
        // The change may start only once the callback is running. Started sooner, it could finish
        // before the read began and be taken for one that did not wait.
        while (!reading)
            std::this_thread::yield();
        std::thread logic([&] {
            c.change(role);
            // Set after the method has returned, so it stays false for as long as the method is
            // held up.
            changed = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // An EXPECT rather than an ASSERT: returning here would leave two joinable threads and a
        // reader that is never released.
        EXPECT_FALSE(changed.load()) << "the change went on while a window was reading";
        // Release has to precede both joins, as the window spins until it is set and the logic
        // thread waits for the window's read to end.
        release = true;
        window.join();
        logic.join();
        EXPECT_TRUE(changed.load());
    }
    client.Reset();
}

}  // namespace
