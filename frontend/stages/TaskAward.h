#pragma once
// The shared award pop-up ("TaskAward"): what the player has just gained,
// one cell per amount and item under "Back", laid out in a centred row with
// an effect on each.  A finished main-line task's reward (SetAwardProperty),
// a treasure-map reward, a trial reward, an activity reward or a sell gain.
// Closing a task's pop-up claims that task's reward ("ge_read_finish") and
// turns to the next task id queued in GameTask::awardtask, which is claimed
// in turn when its own pop-up closes: every task is claimed once.  Main
// thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/ITaskAward.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

enum class TaskCompleteType : std::int32_t { T_common = 1, T_Trea = 2 };
enum class TaskAwardOpenForWindow : std::int32_t {
    W_GameTask = 0,
    W_MermanKing = 1,
    W_SellGain = 2,
    W_Trial = 3,
    W_Activity = 4
};

class TaskAward : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TaskAward";
    static constexpr const char* c_AwardItemTemplate = "UI/GameTask/AwardItem";
    static constexpr const char* c_MoneyPicture = "UI/GoodsPhoto/Money";
    static constexpr const char* c_DiamondPicture = "UI/GoodsPhoto/Diamond";
    static constexpr int c_MermanKingText = 881;
    static constexpr int c_TrialText = 874;
    static constexpr int c_ActivityText = 1157;
    static constexpr float c_CellY = 25.0f;
    // "ge_ui_award_finished" in group "ui", no arguments, published on a
    // close: the main-city task button drops its award hint.
    static constexpr const char* c_AwardFinishedTopic = "ge_ui_award_finished";
    static constexpr const char* c_AwardFinishedGroup = "ui";

    TaskAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TaskAward(const TaskAward& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitTaskId(int id, TaskCompleteType type);
    int TaskId() const { return m_TaskId; }
    void SetAwardProperty(int id);
    void SetAwardForMermanKing(int money, int diamond, int exp, const std::vector<int>* itemid,
                               const std::vector<int>* itemcount, int index);
    void SetAwardForTrial(int money, int diamond, int exp, const std::vector<int>* itemid,
                          const std::vector<int>* itemcount);
    void SetAwardForActivity(const std::vector<int>* items, const std::vector<int>* nums);
    void SetSellGain(const std::string& money, const std::string& diamond);
    void SetSomething(int money, int diamond, int exp, const std::vector<int>* itemlist,
                      const std::vector<int>* itemcount);
    void CloseTaskAward();

    // The local x of each of n cells, in cell order (all at y c_CellY).
    static std::vector<float> CellXs(int n);

    TaskCompleteType TaskType() const { return taskType; }
    int AwardId() const { return awardid; }
    TaskAwardOpenForWindow Sign() const { return sign; }
    // The cells made by the last fill, in order (gone ones skipped).
    std::vector<Engine::GameObject*> Cells() const;
    int LiveEffectCount() const;
    bool HasTitleEffect() const { return runtimeEffect.Get() != nullptr; }

    // Templates of the effects (resource paths, set in the window template).
    std::string goEffectTitle;
    std::string itemEffect;
    Ui::WidgetRef<Engine::Transform> goTitle;
    Ui::WidgetRef<Engine::Transform> back;
    Ui::WidgetRef<Ui::UILabel> typeDescription;
    Ui::WidgetRef<Ui::UILabel> challengeDescription;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void PlayEffectTitle();
    void SetTypeText(const std::string& text);
    void ClearCells();
    Engine::GameObject* NewCell(Engine::Transform& parent);
    void LayOutCells();
    void PutCellEffects();
    void ClearEffects();
    void ReturnEffect(Engine::GameObject* effect);

    Engine::ObjectRef<Engine::GameObject> runtimeEffect;
    std::vector<Engine::ObjectRef<Engine::GameObject>> effectList;
    int m_TaskId = 0;
    TaskCompleteType taskType = TaskCompleteType::T_common;
    int awardid = 0;
    std::vector<Engine::ObjectRef<Engine::GameObject>> golist;
    TaskAwardOpenForWindow sign = TaskAwardOpenForWindow::W_GameTask;
};

// The pop-up as its callers below the stages reach it: finds the TaskAward
// on the given window object and calls the operation.
class TaskAwardCalls final : public ITaskAward {
public:
    static TaskAwardCalls& Instance();

    bool InitTaskId(Engine::GameObject& awardWindow, std::int32_t taskId, std::int32_t completeType) override;
    std::int32_t TaskId(Engine::GameObject& awardWindow) override;
    bool SetAwardProperty(Engine::GameObject& awardWindow, std::int32_t taskId) override;
    bool SetAwardForMermanKing(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond,
                               std::int32_t exp, const std::vector<std::int32_t>* itemIds,
                               const std::vector<std::int32_t>* itemCounts, std::int32_t index) override;
    bool SetAwardForTrial(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond, std::int32_t exp,
                          const std::vector<std::int32_t>& itemIds,
                          const std::vector<std::int32_t>& itemCounts) override;
    bool SetAwardForActivity(Engine::GameObject& awardWindow, const std::vector<std::int32_t>& items,
                             const std::vector<std::int32_t>& nums) override;
};

// The loaded pop-up's component, showing the window first when it has no
// object; null when the window table lacks it.
TaskAward* FindOrShowTaskAward();
