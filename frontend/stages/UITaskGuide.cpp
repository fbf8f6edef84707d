/*
 * Turns task events into the text of a single button. OnShow asks for the missions to be reloaded,
 * and the events that follow pass through GetTaskIdAndOperator, which filters by level and
 * operation, to SetTaskInfo, which accepts main-line missions and writes the widgets. taskDic
 * links the mission ids shown to the button and starts empty on each showing.
 */
#include "frontend/stages/UITaskGuide.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/stages/TaskProgress.h"

namespace {

constexpr int c_MainLine = 1;

}

std::span<const WidgetPath> UITaskGuide::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UITaskGuide::mainTask>("MainTask", WidgetNeed::Required, "mainTask"),
        Widget<&UITaskGuide::mainName>("MainTask/Name", WidgetNeed::Required, "mainName"),
        Widget<&UITaskGuide::mainLable>("MainTask/Progress", WidgetNeed::Required, "mainLable"),
        Widget<&UITaskGuide::TaskState>("MainTask/State", WidgetNeed::Optional, "TaskState"),
    };
    return s_Widgets;
}

bool UITaskGuide::GotoTargetUI(const MissionConfig& mission)
{
    (void)mission;
    return false;
}

void UITaskGuide::OnInit()
{
    if (Engine::Transform* button = mainTask.Resolve(*this)) {
        // The button stays hidden until SetTaskInfo has a main-line task to put on it.
        button->GetGameObject().SetActive(false);
        Ui::UIEventListener::Get(button->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
            Guarded("TaskItemClick", [this, go] { TaskItemClick(go); });
        });
    }
    SubscribeWhileShown(GfxTopics::GeAboutTask,
                        [this](std::int32_t id, MissionOperationType oper, const std::string& schedule) {
                            GetTaskIdAndOperator(id, oper, schedule);
                        });
}

void UITaskGuide::OnShow()
{
    // Clearing comes before the reload request, so entries added by events that arrive during the
    // publish are kept.
    taskDic.clear();
    LogicSystem::PublishLogicEvent(LogicTopics::GeReloadMissions);
}

void UITaskGuide::UnSubscribe() { DropSubscriptions(); }

void UITaskGuide::GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule)
{
    (void)schedule;
    const MissionConfig* row = LogicSystem::GetMissionDataById(id);
    // The level stays empty when no role can be read, and the limit is then not applied. With a
    // level of 9 and a limit of 10 the task is dropped; at level 10 it passes.
    std::optional<int> level;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    if (row && level && *level < row->LevelLimit)
        return;
    if (oper == MissionOperationType::ADD || oper == MissionOperationType::FINISH ||
        oper == MissionOperationType::FINISH_WITHOUT_REWARD)
        SetTaskInfo(id, oper);
}

void UITaskGuide::SetTaskInfo(int taskid, MissionOperationType type)
{
    (void)type;
    const MissionConfig* row = LogicSystem::GetMissionDataById(taskid);
    Engine::Transform* button = mainTask.Resolve(*this);
    Ui::UILabel* name = mainName.Resolve(*this);
    Ui::UILabel* progress = mainLable.Resolve(*this);
    // All conditions are tested before the first write, so the button is never shown with only
    // some of its texts updated.
    if (!row || row->MissionType != c_MainLine || !button || !name || !progress)
        return;
    // The state sprite is optional and may be passed as null. A missing progress text becomes an
    // empty string, which also clears the text of the previous task.
    const std::string text =
        TaskProgress::Instance().TransProgress(taskid, false, TaskState.Resolve(*this)).value_or("");
    button->GetGameObject().SetActive(true);
    name->SetText(c_MainPrefix + row->Name);
    progress->SetText(text);
    taskDic[taskid] = &button->GetGameObject();
}

void UITaskGuide::TaskItemClick(Engine::GameObject* go)
{
    for (const auto& [id, object] : taskDic)
        if (go && object.Get() == go) {
            (void)LogicSystem::GetMissionDataById(id);
            return;
        }
}

TaskGuideCalls& TaskGuideCalls::Instance()
{
    // Created on the first call and shared by all callers afterwards.
    static TaskGuideCalls s_Instance;
    return s_Instance;
}
