/*
 * Turns the battle result and the observer event of the graphics channel into steps on the logic
 * thread, which read world, room and role and publish events for the result windows. The handlers
 * only queue, so the scene is checked when a step runs, not when its event fires. PublishResult
 * takes its figures from PlayerStatistics, ClearSeconds and NewStars, and PublishArenaResult takes
 * its record from ArenaChallenge. Each publishing step checks the kind of scene itself and returns
 * false where it does not apply.
 */
#include "Client/StageResultRelay.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace {

// The least length of the new star list, and the length of the all-false list used when the role
// has no grade for the stage.
constexpr std::size_t c_StarCount = 3;

}

StageResultRelay& StageResultRelay::Instance()
{
    static StageResultRelay s_Relay;
    return s_Relay;
}

void StageResultRelay::Install()
{
    // Without this a second Install would leave two subscriptions, and each battle end would queue
    // its step twice.
    Uninstall();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::GeBattleResult, MyAction<bool>([](bool won) {
                                         // The outcome is captured by value because the handler
                                         // has returned by the time the queued action runs.
                                         LogicSystem::QueueLogicActionWithDelegation(MyAction<>([won] {
                                                                                         if (won)
                                                                                             PublishResult();
                                                                                         // Runs for a defeat too, since a lost arena battle
                                                                                         // also has a result to show. After a won stage the
                                                                                         // call ends at its scene check and publishes
                                                                                         // nothing.
                                                                                         PublishArenaResult(won);
                                                                                     }),
                                                                                     {});
                                     })));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeShowObserverUI, MyAction<>([] {
                                                  LogicSystem::QueueLogicActionWithDelegation(
                                                      MyAction<>([] { PublishRoleDead(); }), {});
                                              })));
    m_Installed = true;
}

void StageResultRelay::Uninstall()
{
    m_Receipts.Clear();
    m_Installed = false;
}

bool StageResultRelay::PublishArenaResult(bool won)
{
    // A standard exception ends here as a log line and false, so it does not travel on into the
    // queue that runs the step. The other two publishing steps do the same.
    try {
        if (!WorldSystem::Instance().Scenes().IsPvapScene())
            return false;
        std::optional<ChallengeInfo> challenge = ArenaChallenge(won);
        if (!challenge) {
            LogSystem::Error("StageResultRelay: arena battle in scene {0} ended without the player's character",
                             WorldSystem::Instance().Scenes().GetCurSceneId());
            return false;
        }
        GfxSystem::PublishGfxEvent(GfxTopics::GePartnerpvpResult, *std::move(challenge));
        return true;
    } catch (const std::exception& e) {
        LogSystem::Error("StageResultRelay: {0}", e.what());
        return false;
    }
}

std::optional<ChallengeInfo> StageResultRelay::ArenaChallenge(bool won)
{
    WorldSystem& world = WorldSystem::Instance();
    MechaInfo* player = world.Characters().GetPlayerSelf();
    if (player == nullptr)
        return std::nullopt;
    // Takes one side's entry from the live mecha, for player and opponent alike. TotalHp is the
    // maximum, not what is left at the end of the battle.
    const auto fighter = [](MechaInfo& mecha) {
        ChallengeEntityInfo side;
        side.Guid = mecha.Guid();
        side.HeroId = mecha.GetLinkId();
        side.Level = mecha.GetLevel();
        side.FightScore = static_cast<std::int32_t>(mecha.FightingScore());
        side.NickName = mecha.GetNickName();
        side.UserDamage = mecha.GetCombatStatisticInfo().TotalDamageFromMyself();
        side.TotalHp = mecha.Attributes().GetActualProperty().HpMax();
        return side;
    };
    ChallengeInfo challenge;
    challenge.Challenger = fighter(*player);
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // The role's record names the player as the arena knows it.
        challenge.Challenger.Guid = role.m_Guid;
        // Only the identifying fields and the score are replaced by the role's. UserDamage and
        // TotalHp keep the values read from the mecha, as they belong to this battle.
        challenge.Challenger.HeroId = role.m_HeroId;
        challenge.Challenger.Level = role.m_Level;
        challenge.Challenger.FightScore = static_cast<std::int32_t>(role.m_FightingScore);
        challenge.Challenger.NickName = role.m_Nickname;
    });
    // The camp test passes over the player's allies, and the search stops at the first match in
    // list order, so further opponents are not recorded. If there is none, Target keeps its
    // default content and the challenge is still returned.
    for (const auto* node = world.MechaManager().Mechas().FirstValue(); node; node = node->Next()) {
        MechaInfo* other = node->Value().get();
        if (other != nullptr && other != player && other->GetCampId() != player->GetCampId()) {
            challenge.Target = fighter(*other);
            break;
        }
    }
    challenge.IsChallengerSuccess = won;
    challenge.IsDone = true;
    challenge.ChallengeEndTime = std::chrono::system_clock::now();
    const float seconds = player->GetCombatStatisticInfo().Time();
    // A time that is NaN, infinite or negative counts as 0, because converting it to the clock's
    // integer ticks would not be defined. A time of 62.5 puts the beginning 62.5 seconds before
    // the end; 0 makes both the same moment.
    const auto fought = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<float>(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f));
    challenge.BeginFightTime = challenge.ChallengeEndTime - fought;
    // The challenge's own begin and deadline repeat the begin and end of the fight.
    challenge.ChallengeBeginTime = challenge.BeginFightTime;
    challenge.ChallengeDeadLine = challenge.ChallengeEndTime;
    return challenge;
}

std::int32_t StageResultRelay::ClearSeconds()
{
    const AiClientRoomManager& room = AiClientRoomManager::Instance();
    if (room.StartTimestamp() <= 0)
        return 0;
    const std::int64_t start = room.BattleStartTimestamp();
    // Once the room has ended its own end stamp is used, so a step that runs late does not
    // lengthen the result. Before that the server clock gives the time so far.
    const std::int64_t end = room.IsEnded() ? room.EndTimestamp() : TimeUtility::GetServerMilliseconds();
    // Covers a battle start that still lies ahead, which would otherwise give a negative time.
    if (end <= start)
        return 0;
    // The stamps are milliseconds and the division drops the rest: a start of 1000000 and an end
    // of 1095900 give 95. The limit is applied in 64 bits, before the narrowing.
    return static_cast<std::int32_t>(std::min<std::int64_t>((end - start) / 1000, INT32_MAX));
}

CombatStatisticInfo StageResultRelay::PlayerStatistics()
{
    const AiClientRoomManager& room = AiClientRoomManager::Instance();
    CombatStatisticInfo total;
    bool decided = false;
    // The same test as in ClearSeconds for a room that has started. Without one the total comes
    // from the current mecha alone.
    if (room.StartTimestamp() > 0) {
        for (const AiUser& user : AiClientDatas::Instance().users) {
            if (!user.isSelf)
                continue;
            total.AddStatistic(user.statisticInfo);
            // The decision added the standing robot's counts to the record.
            decided = room.IsEnded();
            break;
        }
    }
    // Adding the current mecha after the decision would count it twice. With 7 hits on record and
    // 4 on the standing mecha, an undecided battle gives 7 + 4 = 11; after the decision the record
    // already holds 11 and the mecha is left out.
    if (MechaInfo* player = WorldSystem::Instance().Characters().GetPlayerSelf(); player && !decided)
        total.AddStatistic(player->GetCombatStatisticInfo());
    return total;
}

std::vector<bool> StageResultRelay::NewStars(const std::optional<std::vector<bool>>& oldStars)
{
    // Works on a copy, so the caller's old stars stay as they were for the panel's comparison.
    std::vector<bool> stars = oldStars.value_or(std::vector<bool>(c_StarCount, false));
    // Guarantees that the write to the first star has an element to hit. No old list gives {true,
    // false, false}, {false, true} becomes {true, true, false}, and a longer list keeps its extra
    // entries.
    if (stars.size() < c_StarCount)
        stars.resize(c_StarCount, false);
    stars[0] = true;
    return stars;
}

bool StageResultRelay::PublishRoleDead()
{
    try {
        WorldSystem& world = WorldSystem::Instance();
        // Kept in a variable because it decides twice: whether the scene counts at all, and which
        // topic is published at the end.
        const bool multiPlayer = world.Scenes().IsMultiPveScene();
        if (!world.Scenes().IsPveScene() && !multiPlayer)
            return false;
        // The battle can be decided between the event and this queued step; the defeat event is
        // then held back.
        if (AiClientRoomManager::Instance().IsEnded()) {
            LogSystem::Info("StageResultRelay: the player's last mecha fell after stage {0} was decided",
                            world.Scenes().GetCurSceneId());
            return false;
        }
        // The entries are read from index 0 until the first null. One with hit points left means
        // the player can fight on; a selection without entries counts as none left.
        for (std::int32_t i = 0;
             const MerrowgateMessage::Msg_RC_MechaInfo* entry = world.Mechas().GetSelectMechaInfo(i); ++i) {
            if (entry->hp() != 0)
                return false;
        }
        LogSystem::Info("StageResultRelay: the player has no mecha left in stage {0}", world.Scenes().GetCurSceneId());
        if (multiPlayer)
            GfxSystem::PublishGfxEvent(GfxTopics::GeMpveRoleDead);
        else
            GfxSystem::PublishGfxEvent(GfxTopics::GeRoleDead);
        return true;
    } catch (const std::exception& e) {
        LogSystem::Error("StageResultRelay: {0}", e.what());
        return false;
    }
}

bool StageResultRelay::PublishResult()
{
    try {
        WorldSystem& world = WorldSystem::Instance();
        // The second test matters for a scene that answers true to both questions: it counts as
        // multi-player and gets no stage result.
        if (!world.Scenes().IsPveScene() || world.Scenes().IsMultiPveScene()) {
            LogSystem::Info("StageResultRelay: battle won in scene {0}, not a single-player stage: no stage result",
                            world.Scenes().GetCurSceneId());
            return false;
        }
        const std::int32_t sceneId = world.Scenes().GetCurSceneId();
        const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
        const Data_SceneConfig* row = scenes.GetSceneConfigById(sceneId);
        // A missing scene row or drop row does not stop the result: the experience and gold become
        // 0 and no card is turned.
        const Data_SceneDropOut* drop = row ? scenes.GetSceneDropOutById(row->m_DropId) : nullptr;
        int heroId = 0;
        bool first = true;
        std::optional<std::vector<bool>> oldStars;
        // Everything needed from the role is copied out inside the callback, so the step keeps no
        // reference to the role afterwards.
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            heroId = role.m_HeroId;
            // First completion means that the role has no entry for this scene yet, so the answer
            // depends on this step running before the win is entered there.
            first = role.Progress().m_SceneInfo.find(sceneId) == role.Progress().m_SceneInfo.end();
            oldStars = role.Progress().GetSceneGrade(sceneId);
        });
        const CombatStatisticInfo statistics = PlayerStatistics();
        const std::int32_t deaths = statistics.DeadCount();
        const std::int32_t hits = statistics.BeHitCount();
        std::int32_t seconds = ClearSeconds();
        if (MechaInfo* player = world.Characters().GetPlayerSelf()) {
            const float time = player->GetCombatStatisticInfo().Time();
            // The mecha's own timer steps in only when the room gives 0 seconds, for instance when
            // no room was started. A time of 83.7 becomes 83. The limit is half of INT32_MAX
            // because INT32_MAX itself rounds up as a float to a value that no longer fits the
            // integer.
            if (seconds == 0 && std::isfinite(time) && time > 0.0f)
                seconds = static_cast<std::int32_t>(std::min(time, float(INT32_MAX / 2)));
        }
        const std::vector<int>* items = drop ? drop->GetRewardItemByHeroId(heroId) : nullptr;
        if (items && !items->empty()) {
            // Only the first item and the first count are used: items {501, 502} with counts {3,
            // 1} give the card item 501 three times. An empty count list means one.
            const int count = drop->m_ItemCountList.empty() ? 1 : drop->m_ItemCountList.front();
            GfxSystem::PublishGfxEvent(GfxTopics::GeTurnoverCard, std::int32_t(items->front()), std::int32_t(count));
        }
        LogSystem::Info("StageResultRelay: stage {0} won ({1}), card {2}", sceneId,
                        first ? "first completion" : "completed before",
                        items && !items->empty() ? std::to_string(items->front()) : std::string("none"));
        const std::vector<bool> before = oldStars.value_or(std::vector<bool>(c_StarCount, false));
        // A std::any gives its content back only as the exact type stored, so the numbers are made
        // std::int32_t before they are wrapped. A new argument needs the same care.
        GfxSystem::PublishGfxEvent(
            GfxTopics::GeVictoryPanel, std::any(sceneId), std::any(std::int32_t(0)), std::any(hits), std::any(deaths),
            std::any(seconds), std::any(std::int32_t(drop ? drop->m_Exp : 0)),
            std::any(std::int32_t(drop ? drop->m_GoldSum : 0)), first, std::any(NewStars(oldStars)), std::any(before));
        // The card window shows the panel once its card has turned; without a
        // card to turn nothing else would.
        if (!items || items->empty())
            GfxSystem::PublishGfxEvent(GfxTopics::GeUiShowVictoryPanel);
        return true;
    } catch (const std::exception& e) {
        LogSystem::Error("StageResultRelay: {0}", e.what());
        return false;
    }
}
