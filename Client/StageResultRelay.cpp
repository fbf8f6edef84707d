#include "Client/StageResultRelay.h"

#include <any>
#include <cmath>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace {

constexpr std::size_t c_StarCount = 3;

}

StageResultRelay& StageResultRelay::Instance()
{
    static StageResultRelay s_Relay;
    return s_Relay;
}

void StageResultRelay::Install()
{
    Uninstall();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeBattleResult, MyAction<bool>([](bool won) {
                                                  if (!won)
                                                      return;
                                                  LogicSystem::QueueLogicActionWithDelegation(
                                                      MyAction<>([] { PublishResult(); }), {});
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

std::vector<bool> StageResultRelay::NewStars(const std::optional<std::vector<bool>>& oldStars)
{
    std::vector<bool> stars = oldStars.value_or(std::vector<bool>(c_StarCount, false));
    if (stars.size() < c_StarCount)
        stars.resize(c_StarCount, false);
    stars[0] = true;
    return stars;
}

bool StageResultRelay::PublishRoleDead()
{
    try {
        WorldSystem& world = WorldSystem::Instance();
        if (!world.IsPveScene() || world.IsMultiPveScene())
            return false;
        if (AiClientRoomManager::Instance().IsEnded()) {
            LogSystem::Info("StageResultRelay: the player's last mecha fell after stage {0} was decided",
                            world.GetCurSceneId());
            return false;
        }
        for (std::int32_t i = 0; const MerrowgateMessage::Msg_RC_MechaInfo* entry = world.GetSelectMechaInfo(i); ++i) {
            if (entry->hp() != 0)
                return false;
        }
        LogSystem::Info("StageResultRelay: the player has no mecha left in stage {0}", world.GetCurSceneId());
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
        if (!world.IsPveScene() || world.IsMultiPveScene()) {
            LogSystem::Info("StageResultRelay: battle won in scene {0}, not a single-player stage: no stage result",
                            world.GetCurSceneId());
            return false;
        }
        const std::int32_t sceneId = world.GetCurSceneId();
        const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
        const Data_SceneConfig* row = scenes.GetSceneConfigById(sceneId);
        const Data_SceneDropOut* drop = row ? scenes.GetSceneDropOutById(row->m_DropId) : nullptr;
        int heroId = 0;
        bool first = true;
        std::optional<std::vector<bool>> oldStars;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            heroId = role.m_HeroId;
            first = role.m_SceneInfo.find(sceneId) == role.m_SceneInfo.end();
            oldStars = role.GetSceneGrade(sceneId);
        });
        std::int32_t deaths = 0;
        std::int32_t seconds = 0;
        if (MechaInfo* player = world.GetPlayerSelf()) {
            const CombatStatisticInfo& statistics = player->GetCombatStatisticInfo();
            deaths = statistics.DeadCount();
            const float time = statistics.Time();
            seconds = std::isfinite(time) && time > 0.0f ? static_cast<std::int32_t>(time) : 0;
        }
        const std::vector<int>* items = drop ? drop->GetRewardItemByHeroId(heroId) : nullptr;
        if (items && !items->empty()) {
            const int count = drop->m_ItemCountList.empty() ? 1 : drop->m_ItemCountList.front();
            GfxSystem::PublishGfxEvent(GfxTopics::GeTurnoverCard, std::int32_t(items->front()), std::int32_t(count));
        }
        LogSystem::Info("StageResultRelay: stage {0} won ({1}), card {2}", sceneId,
                        first ? "first completion" : "completed before",
                        items && !items->empty() ? std::to_string(items->front()) : std::string("none"));
        const std::vector<bool> before = oldStars.value_or(std::vector<bool>(c_StarCount, false));
        GfxSystem::PublishGfxEvent(GfxTopics::GeVictoryPanel, std::any(sceneId), std::any(std::int32_t(0)),
                                   std::any(std::int32_t(0)), std::any(deaths), std::any(seconds),
                                   std::any(std::int32_t(drop ? drop->m_Exp : 0)),
                                   std::any(std::int32_t(drop ? drop->m_GoldSum : 0)), std::any(first),
                                   std::any(NewStars(oldStars)), std::any(before));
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
