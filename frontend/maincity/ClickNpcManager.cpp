#include "frontend/maincity/ClickNpcManager.h"

#include <cmath>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/IStoreSwitch.h"
#include "frontend/Interfaces/ITaskGuide.h"
#include "frontend/hud/StoryDlgManager.h"
#include "frontend/hud/StoryDlgPanel.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

Engine::Vector3 PositionOf(const SharedGameObjectInfo& info) { return {info.X.load(), info.Y.load(), info.Z.load()}; }

void OnStoryEndListener(std::int32_t storyId) { ClickNpcManager::Instance().OnStoryEnd(storyId); }

// Opens the story dialog as the root object does: the small dialog window
// for a small story, the big one's panel otherwise.  The panel that took
// the dialog, or none when no window holds one.
StoryDlgPanel* OpenStoryDialog(const StoryDlgInfo& info)
{
    UIManager& windows = UIManager::Instance();
    const bool small = info.DlgType == StoryDlgType::Small;
    if (small)
        windows.ShowWindowByName("StoryDlgSmall");
    Engine::GameObject* window = windows.GetWindowGoByName(small ? "StoryDlgSmall" : "StoryDlgBig");
    StoryDlgPanel* panel = window ? window->GetComponent<StoryDlgPanel>() : nullptr;
    if (panel)
        panel->OnTriggerStory(info);
    return panel;
}

}

ClickNpcManager& ClickNpcManager::Instance()
{
    static ClickNpcManager s_Instance;
    return s_Instance;
}

void ClickNpcManager::Reset()
{
    m_NpcInfos.clear();
    m_CurNpcActorId = 0;
    ForgetPendingStory();
}

void ClickNpcManager::ForgetPendingStory()
{
    m_LastTriggerNpcLinkId = 0;
    m_LastTriggerStoryId = 0;
    m_StoryPanel = nullptr;
}

void ClickNpcManager::Init()
{
    // A story left pending by the last visit never ends now.
    if (m_LastTriggerNpcLinkId > 0)
        RestoreAfterStory("the city was entered again");
    m_NpcInfos.clear();
    const std::string path = HomePath::GetAbsolutePath(c_ConfigTable);
    DBC table;
    if (table.Load(path))
        ReadRows(table);
    else
        LogSystem::Warn("ClickNpcManager: the click table {0} cannot be loaded; taps only walk", path);
    // The manager keeps one listener however often the city is entered.
    StoryDlgManager::Instance().AddStoryEndListener(StoryEndDelegate::Bind<&OnStoryEndListener>());
}

void ClickNpcManager::ReadRows(const DBC& table)
{
    for (int i = 0; i < table.RowNum(); ++i) {
        const DBC_Row* row = table.GetRowByIndex(i);
        ClickNpcInfo info;
        info.LinkId = DBCUtil::ExtractNumeric<std::int32_t>(row, "LinkId", 0);
        info.StoryId = DBCUtil::ExtractNumeric<std::int32_t>(row, "StoryId", 0);
        info.UIName = DBCUtil::ExtractString(row, "UIName", "");
        info.Currency = DBCUtil::ExtractNumeric<std::int32_t>(row, "Currency", 0);
        info.CurrencySprite = DBCUtil::ExtractString(row, "CurrencySprite", "");
        // The first row of a link id wins.
        m_NpcInfos.emplace(info.LinkId, std::move(info));
    }
}

bool ClickNpcManager::LoadTable(std::string_view text)
{
    m_NpcInfos.clear();
    DBC table;
    if (!table.LoadFromText(text, c_ConfigTable))
        return false;
    ReadRows(table);
    return true;
}

const ClickNpcInfo* ClickNpcManager::Find(std::int32_t linkId) const
{
    const auto it = m_NpcInfos.find(linkId);
    return it == m_NpcInfos.end() ? nullptr : &it->second;
}

const ClickNpcInfo* ClickNpcManager::FindStore(std::string_view windowName) const
{
    for (const auto& [linkId, row] : m_NpcInfos)
        if (row.Currency != 0 && row.UIName == windowName)
            return &row;
    return nullptr;
}

bool ClickNpcManager::InClickScene()
{
    // The scene as the main thread knows it: its table row (none counts as
    // a pure-client scene, as the world does).
    const Data_SceneConfig* row =
        SceneConfigProvider::Instance().GetSceneConfigById(WorldSystem::Instance().Scenes().LoadedSceneId());
    return row == nullptr || row->m_Type == static_cast<int>(SceneTypeEnum::TYPE_PURE_CLIENT_SCENE);
}

void ClickNpcManager::Execute(std::int32_t actorId)
{
    if (!InClickScene())
        return;
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(actorId);
    if (!info)
        return;
    const std::int32_t linkId = info->LinkId.load();
    const Engine::Vector3 end = CaclEndPos(PositionOf(*info));
    if (IsFadeIn(end)) {
        TriggerLogic(linkId);
        return;
    }
    if (const MissionConfig* mission = FindClickNpcMission(linkId))
        if (Environment::Instance().TaskGuide->GotoTargetUI(*mission))
            return;
    m_CurNpcActorId = info->m_ActorId.load();
    LogicSystem::SendStoryMessage(c_WalkMessage, MakeArgs(end.x, end.y, end.z));
}

void ClickNpcManager::Tick()
{
    WatchPendingStory();
    if (m_CurNpcActorId < 1)
        return;
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(m_CurNpcActorId);
    if (!info)
        return;
    if (!IsFadeIn(CaclEndPos(PositionOf(*info))))
        return;
    m_CurNpcActorId = 0;
    TriggerLogic(info->LinkId.load());
}

Engine::Vector3 ClickNpcManager::CaclEndPos(const Engine::Vector3& target) const
{
    const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
    if (!self)
        return Engine::Vector3{};
    const Engine::Vector3 p = PositionOf(*self);
    const double angle = std::atan2(static_cast<double>(target.x) - p.x, static_cast<double>(target.z) - p.z);
    const double dx = static_cast<double>(target.x) - p.x;
    const double dy = static_cast<double>(target.y) - p.y;
    const double dz = static_cast<double>(target.z) - p.z;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz) - c_StopShort;
    return {static_cast<float>(p.x + d * std::sin(angle)), p.y, static_cast<float>(p.z + d * std::cos(angle))};
}

bool ClickNpcManager::IsFadeIn(const Engine::Vector3& pos) const
{
    Engine::GameObject* self = LogicSystem::PlayerSelf();
    if (!self)
        return false;
    const Engine::Vector3 at = self->GetTransform().Position();
    const double dx = static_cast<double>(at.x) - pos.x;
    const double dy = static_cast<double>(at.y) - pos.y;
    const double dz = static_cast<double>(at.z) - pos.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) < c_Reach;
}

const MissionConfig* ClickNpcManager::FindClickNpcMission(std::int32_t npcId) const
{
    const std::int32_t sceneId = WorldSystem::Instance().Scenes().LoadedSceneId();
    const MissionConfig* found = nullptr;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const MissionStateInfo* missions = role.Progress().GetMissionStateInfo();
        if (!missions)
            return;
        for (const auto& [id, mission] : missions->CompletedMissions) {
            const MissionConfig* row = mission.Config;
            if (row && row->CompleteType == 1 && row->CompleteArgs1 == npcId && row->CompleteArgs0 == sceneId) {
                found = row;
                return;
            }
        }
        for (const auto& [id, mission] : missions->UnCompletedMissions) {
            const MissionConfig* row = mission.Config;
            if (row && row->Condition == 10 && row->Args1 == npcId && row->Args0 == sceneId) {
                found = row;
                return;
            }
        }
    });
    return found;
}

void ClickNpcManager::TriggerLogic(std::int32_t linkId)
{
    const ClickNpcInfo* row = Find(linkId);
    if (!row)
        return;
    UIManager& windows = UIManager::Instance();
    if (row->StoryId < 1) {
        if (row->UIName.empty())
            return;
        if (row->Currency != 0)
            if (Engine::GameObject* store = windows.GetWindowGoByName(row->UIName))
                Environment::Instance().StoreSwitch->ChangeStore(*store, row->Currency, row->CurrencySprite);
        windows.ShowWindowByName(row->UIName);
        return;
    }
    Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot");
    if (!root) {
        LogSystem::Warn("ClickNpcManager: no root object to play story {0} of character {1}", row->StoryId, linkId);
        return;
    }
    // Checked before anything is hidden: a story that cannot play leaves
    // the windows and touch as they are, and its window opens without it.
    const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(row->StoryId);
    if (!info) {
        LogSystem::Error("ClickNpcManager: character {0} plays story {1}, which has no dialog row; its window opens "
                         "without it",
                         linkId, row->StoryId);
        OpenRowWindow(*row);
        return;
    }
    windows.SetAllUiVisible(false);
    // Pending only once the dialog plays: a dialog this start ends (an
    // earlier one on the panel, or this one when it has no steps) is not the
    // character's story's end.
    StoryDlgPanel* panel = OpenStoryDialog(*info);
    if (!panel || !panel->IsStoryDlgActive() || panel->StoryId() != row->StoryId) {
        if (!panel)
            LogSystem::Error("ClickNpcManager: story {0} of character {1} has no dialog window to play in; its "
                             "window opens without it",
                             row->StoryId, linkId);
        windows.SetAllUiVisible(true);
        OpenRowWindow(*row);
        return;
    }
    m_LastTriggerNpcLinkId = linkId;
    m_LastTriggerStoryId = row->StoryId;
    m_StoryPanel = panel;
}

void ClickNpcManager::OpenRowWindow(const ClickNpcInfo& row)
{
    if (!row.UIName.empty())
        UIManager::Instance().ShowWindowByName(row.UIName);
}

void ClickNpcManager::WatchPendingStory()
{
    if (m_LastTriggerNpcLinkId <= 0)
        return;
    const StoryDlgPanel* panel = m_StoryPanel.Get();
    if (panel && panel->IsStoryDlgActive() && panel->StoryId() == m_LastTriggerStoryId)
        return;
    RestoreAfterStory("its dialog stopped without its end");
}

void ClickNpcManager::RestoreAfterStory(std::string_view why)
{
    if (!why.empty())
        LogSystem::Warn("ClickNpcManager: story {0} of character {1} will not end: {2}; the windows come back",
                        m_LastTriggerStoryId, m_LastTriggerNpcLinkId, why);
    ForgetPendingStory();
    UIManager::Instance().SetAllUiVisible(true);
}

void ClickNpcManager::OnStoryEnd(std::int32_t storyId)
{
    // Only the end of the story the character started brings the windows
    // back and opens its window; another story's end leaves it pending.
    // Taking any end (an earlier dialog the panel closes as this one opens,
    // or a scene story's own dialog) would give the windows and touch back
    // over the character's dialog still playing and open its window before
    // its story is read.
    if (m_LastTriggerNpcLinkId <= 0 || storyId != m_LastTriggerStoryId)
        return;
    const std::int32_t linkId = m_LastTriggerNpcLinkId;
    ForgetPendingStory();
    UIManager::Instance().SetAllUiVisible(true);
    if (const ClickNpcInfo* row = Find(linkId))
        OpenRowWindow(*row);
}
