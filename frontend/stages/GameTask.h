#pragma once
// The task window ("GameTask"): the player's tasks as cards in a main list
// and a daily list, the selected task's story, aim, hand-in NPC and rewards
// in a detail panel, and every finished main-line task handed to the award
// pop-up "TaskAward".  It learns every task and change from "ge_about_task"
// and asks for a replay of all of them ("ge_reload_missions") when created.
// It keeps its subscriptions while hidden.  Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class MissionConfig;
class Data_SceneDropOut;
enum class MissionOperationType : int;

// A tab toggle of the task window: shows its list at the list's own place
// while on, parks it far off screen while off.
class TaskTypeToggle : public Engine::Component {
public:
    TaskTypeToggle() = default;
    TaskTypeToggle(const TaskTypeToggle& other)
        : Engine::Component(other)
        , containerPath(other.containerPath)
    { }

    // Finds the governed list under the window root and takes its place.
    void Bind(Engine::Transform& windowRoot);
    void Toggle();

    Engine::Transform* Container() const { return container.Get(); }

    void ReadFields(Engine::FieldReader& fields) override;

    std::string containerPath;
    Engine::Vector3 hidePos{1000.0f, 1000.0f, 1000.0f};
    Engine::Vector3 showPos;

private:
    Engine::ObjectRef<Engine::Transform> container;
};

class GameTask : public WindowBase {
public:
    enum class MoneyType : std::int32_t { Gold = 0, BindDiamond = 1, Exp = 2 };

    static constexpr const char* c_WindowName = "GameTask";
    static constexpr const char* c_CardTemplate = "UI/GameTask/TaskItem";
    static constexpr const char* c_ItemTemplate = "UI/GameTask/Item";
    static constexpr const char* c_MainGrid = "Container/Scroll View/Grid";
    static constexpr const char* c_DailyGrid = "DailyContainer/Scroll View/Grid";
    static constexpr int c_Type4SuffixText = 32;

    // The pending-award queue of the award pop-up, one for the process.
    static std::vector<int> awardtask;

    GameTask()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GameTask(const GameTask& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule);
    void AddTask(int taskid, const std::string& schedule);
    void DeleteTask(int id);
    void SetTaskInfo(const MissionConfig& missionconfig);
    void SetTaskCardInfo(Engine::GameObject* go, int taskid, const std::string& schedule, int sign);
    void SetAwardAndPosition(Engine::Transform* tf, int dropid, int missionId);
    void SetMoneyAward(int num, MoneyType type);
    void SetAward(int id, int num);
    void TaskItemClick(Engine::GameObject* go);
    void CheckHasFinish();
    void CloseGameTask();
    void GuidButtonClick();
    void OnNpcLabelClick();
    void UnSubscribe();

    // "X" + n up to 10000, else n / 10000 with "万" (count labels drop the "X").
    static std::string AmountText(int num, bool withX);

    int CurrentTaskId() const { return currentTaskID; }
    const std::vector<int>& FinishTasks() const { return finishtask; }
    Engine::GameObject* CardOf(int taskId) const;

    Ui::WidgetRef<Ui::UILabel> storyLabel;
    Ui::WidgetRef<Ui::UILabel> aimLabel;
    Ui::WidgetRef<Ui::UILabel> npcLabel;
    Ui::WidgetRef<Engine::Transform> moneyAward01;
    Ui::WidgetRef<Ui::UISprite> maIcon01;
    Ui::WidgetRef<Ui::UILabel> maNum01;
    Ui::WidgetRef<Engine::Transform> moneyAward02;
    Ui::WidgetRef<Ui::UISprite> maIcon02;
    Ui::WidgetRef<Ui::UILabel> maNum02;
    Ui::WidgetRef<Engine::Transform> Award01;
    Ui::WidgetRef<Ui::UILabel> aNum01;
    Ui::WidgetRef<Engine::Transform> Award02;
    Ui::WidgetRef<Ui::UILabel> aNum02;
    Ui::WidgetRef<Engine::Transform> Award03;
    Ui::WidgetRef<Ui::UILabel> aNum03;
    Ui::WidgetRef<TaskTypeToggle> mainToggle;
    Ui::WidgetRef<TaskTypeToggle> dailyToggle;
    Ui::WidgetRef<Engine::Transform> closeButton;

protected:
    void OnInit() override;

private:
    void MarkFinished(int id, const std::string& schedule);
    void RepositionGrid(const char* path);

    int currentTaskID = -1;
    std::vector<int> finishtask;
    std::map<int, Engine::ObjectRef<Engine::GameObject>> taskDic;
    // The card template's toggle state: on once a main-line card was made
    // from it, for every card after.
    static bool s_CardToggleOn;

public:
    // Puts the process-wide marks (the card toggle, the awarded tasks) back
    // to a first opening's, for tests that open the window again.
    static void ResetForTests();
};
