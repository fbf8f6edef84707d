#pragma once
// The task guide: a button showing the current main-line task ("主线-" and
// its name), its progress text and its state sprite, kept current from
// "ge_about_task" while it is shown (it subscribes on each showing, asks
// for a replay of the tasks, and drops its subscriptions when hidden).
// Once a main-line task has shown, the button stays with its last texts.
// Main thread.

#include <map>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/ITaskGuide.h"
#include "frontend/windows/WindowBase.h"

class MissionConfig;
enum class MissionOperationType : int;

class UITaskGuide : public WindowBase {
public:
    static constexpr const char* c_MainPrefix = "主线-";

    UITaskGuide()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UITaskGuide(const UITaskGuide& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Taking the player to a task's target window is not offered: false.
    static bool GotoTargetUI(const MissionConfig& mission);

    void GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule);
    void SetTaskInfo(int taskid, MissionOperationType type);
    void TaskItemClick(Engine::GameObject* go);
    void UnSubscribe();

    Ui::WidgetRef<Engine::Transform> mainTask;
    Ui::WidgetRef<Ui::UILabel> mainLable;
    Ui::WidgetRef<Ui::UILabel> mainName;
    Ui::WidgetRef<Ui::UISprite> TaskState;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    std::map<int, Engine::ObjectRef<Engine::GameObject>> taskDic;
};

// The guide as the main city reaches it.
class TaskGuideCalls final : public ITaskGuide {
public:
    static TaskGuideCalls& Instance();
    bool GotoTargetUI(const MissionConfig& mission) override { return UITaskGuide::GotoTargetUI(mission); }
};
