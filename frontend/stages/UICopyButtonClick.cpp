/*
 * Switches one button between leading to the chapter map and toggling the task window, and turns
 * lobby events into pop-ups, tips and a task mark. OnInit subscribes first and asks for the
 * missions afterwards, so the handlers are in place when the reports come. m_IsCopy decides what a
 * click does, while finishtask holds the ids behind the mark. Player info takes two steps:
 * OnCheckPlayerInfo opens the pop-up and sends a request, and BackPlayerInfo puts the score into
 * it.
 */
#include "frontend/stages/UICopyButtonClick.h"

#include <algorithm>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IDynamicFriend.h"
#include "frontend/Interfaces/ITaskAward.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/UISceneSelect.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

std::span<const WidgetPath> UICopyButtonClick::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UICopyButtonClick::goAwardHint>("AwardHint", WidgetNeed::Optional, "goAwardHint"),
        Widget<&UICopyButtonClick::button>(".", WidgetNeed::Required, "button"),
    };
    return s_Widgets;
}

void UICopyButtonClick::OnInit()
{
    // Two handlers listen to GeAboutTask and filter on their own: this one switches the hint and
    // the click, while GetTaskIdAndOperator keeps the marked list and shows the award. Only the
    // latter compares the role's level.
    Subscribe(GfxTopics::GeAboutTask, [this](std::int32_t id, MissionOperationType op, const std::string& progress) {
        OnTaskFinished(id, op, progress);
    });
    Subscribe(GfxTopics::GeUiAwardFinished, [this] { OnAwardFinished(); });
    Subscribe(GfxTopics::CheckPlayerInfo, [this](std::int32_t actorId) { OnCheckPlayerInfo(actorId); });
    Subscribe(GfxTopics::GeSyncPlayerInfo, [this](const std::string& name, std::int32_t level, std::int32_t score) {
        BackPlayerInfo(name, level, score);
    });
    Subscribe(GfxTopics::GeAddFriend, [this](std::uint64_t guid, const std::string& name, AddFriendResult result) {
        NewFriend(guid, name, result);
    });
    Subscribe(GfxTopics::GeAboutTask, [this](std::int32_t id, MissionOperationType op, const std::string& progress) {
        GetTaskIdAndOperator(id, op, progress);
    });
    if (Ui::UIButton* click = button.Resolve(*this))
        click->onClick.Add([this] { Guarded("OnClick", [this] { OnClick(); }); });
    // A reward still pending from an earlier visit is reported again.
    LogicSystem::PublishLogicEvent(LogicTopics::GeReloadMissions);
}

void UICopyButtonClick::OnClick()
{
    UIManager& windows = UIManager::Instance();
    if (!m_IsCopy) {
        windows.ToggleWindowVisible("GameTask");
        return;
    }
    // The main city's story walks the player to the stages and shows the map.
    LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(std::int32_t(0)));
    // The map is looked up but not shown here. If it does not exist, nothing is reset and the
    // story message is all the click does.
    if (Engine::GameObject* map = windows.GetWindowGoByName("SceneSelect"))
        if (auto* select = map->GetComponent<UISceneSelect>())
            select->startChapterId = 0;
}

// Only a FINISH for a mission whose row exists and has MissionType 1 gets past the two checks.
// From then on a click toggles the task window.
void UICopyButtonClick::OnTaskFinished(int taskId, MissionOperationType opType, const std::string& schedule)
{
    (void)schedule;
    if (opType != MissionOperationType::FINISH)
        return;
    const MissionConfig* row = LogicSystem::GetMissionDataById(taskId);
    if (!row || row->MissionType != 1)
        return;
    if (Engine::Transform* hint = goAwardHint.Resolve(*this))
        hint->GetGameObject().SetActive(true);
    m_IsCopy = false;
}

void UICopyButtonClick::OnAwardFinished()
{
    if (Engine::Transform* hint = goAwardHint.Resolve(*this)) {
        hint->GetGameObject().SetActive(false);
        m_IsCopy = true;
    }
}

void UICopyButtonClick::GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule)
{
    (void)schedule;
    const MissionConfig* row = LogicSystem::GetMissionDataById(id);
    std::optional<int> level;
    // level stays empty if the callback is not run, and the level check below is then skipped.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    // A mission above the role's level is dropped here, before the list or the mark is touched.
    // With LevelLimit 15, level 14 returns and level 15 goes on. A missing row or level does not
    // stop the mission.
    if (row && level && *level < row->LevelLimit)
        return;
    if (oper == MissionOperationType::DELETE) {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, false);
        // A deleted mission is done with: its red mark goes.
        std::erase(finishtask, id);
    } else if (oper == MissionOperationType::FINISH) {
        // The same finish can be reported more than once, as OnInit asks for the missions anew.
        // The search keeps an id in the list a single time.
        if (std::find(finishtask.begin(), finishtask.end(), id) == finishtask.end())
            finishtask.push_back(id);
        if (row && row->MissionType == 1) {
            UIManager& windows = UIManager::Instance();
            // An award window that already exists is reused. The second lookup covers the case
            // where showing it produced no window: the award is then not filled, but the id stays
            // in the list.
            if (!windows.GetWindowGoByName("TaskAward"))
                windows.ShowWindowByName("TaskAward");
            if (Engine::GameObject* award = windows.GetWindowGoByName("TaskAward")) {
                ITaskAward& taskAward = Environment::Instance().TaskAward.Get();
                taskAward.InitTaskId(*award, id, ITaskAward::c_Common);
                taskAward.SetAwardProperty(*award, id);
            }
        }
    }
    // Reached for any operation that passed the level check, so the mark is published again even
    // when the list did not change.
    CheckHasFinish();
}

void UICopyButtonClick::CheckHasFinish()
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSystemNewTipStateChange, SystemNewTipType::Task,
                                                       !finishtask.empty());
}

void UICopyButtonClick::OnCheckPlayerInfo(int actorId)
{
    // The result points into the shared list itself, so it must not be kept across a call that may
    // change that list.
    auto find = [actorId]() -> const GfxUserInfo* {
        const std::vector<GfxUserInfo>& users = QORUiRoot::GfxUserInfoListForUI;
        auto user = std::find_if(users.begin(), users.end(),
                                 [actorId](const GfxUserInfo& info) { return info.m_ActorId == actorId; });
        return user == users.end() ? nullptr : &*user;
    };
    if (!find()) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeScreenTipAligned, Dict::Get(c_NoSuchPlayerText),
                                   UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
        return;
    }
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName("DynamicFriend");
    // Looked up again: showing the pop-up may have changed the list.
    const GfxUserInfo* user = find();
    if (!user)
        return;
    if (Engine::GameObject* pop = windows.GetWindowGoByName("DynamicFriend"))
        Environment::Instance().DynamicFriend->InitPanel(*pop, *user, 0, IDynamicFriend::DynamicFriendType::Map);
    // Sent even when the pop-up was not found. The score is not known yet: it arrives with
    // GeSyncPlayerInfo.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestPlayerInfo, user->m_Nick);
}

void UICopyButtonClick::BackPlayerInfo(const std::string& name, int level, int score)
{
    // The answer comes separately from the request; if the pop-up does not exist by then, the
    // answer is dropped.
    if (Engine::GameObject* pop = UIManager::Instance().GetWindowGoByName("DynamicFriend"))
        Environment::Instance().DynamicFriend->SetScoreInfo(*pop, name, level, score);
}

void UICopyButtonClick::Tip(const std::string& text)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text,
                                                       UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

void UICopyButtonClick::Dialog(const std::string& text)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, text, Dict::Get(c_TitleText),
                                                       std::any(), std::any(), MyAction<std::int32_t>(), false);
}

void UICopyButtonClick::NewFriend(std::uint64_t guid, const std::string& name, AddFriendResult result)
{
    (void)guid;
    // ADD_PLAYERSELF_ERROR and ERROR share one text. Those two and ADD_NOTICE use the dialog, the
    // other listed results a centred tip, and an unlisted result shows nothing.
    switch (result) {
    case AddFriendResult::ADD_SUCCESS:
        Tip(Dict::Get(553));
        break;
    case AddFriendResult::ADD_NONENTITY_ERROR:
        Tip(Dict::Get(557));
        break;
    case AddFriendResult::ADD_OWN_ERROR:
        Tip(Dict::Get(556));
        break;
    case AddFriendResult::ADD_PLAYERSELF_ERROR:
    case AddFriendResult::ERROR:
        Dialog(Dict::Get(558));
        break;
    case AddFriendResult::ADD_NOTICE:
        // The name is data and may contain markup characters. It is escaped before the fixed text
        // is added, or the label could read parts of it as formatting.
        Dialog(Ui::Markup::Escape(name) + Dict::Get(554));
        break;
    case AddFriendResult::ADD_OVERFLOW:
        Tip(Dict::Get(555));
        break;
    default:
        break;
    }
}
