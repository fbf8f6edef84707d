#pragma once
// The sweep window ("WipeoutAward"): the stage introduction hands it a stage
// and a number of sweeps (SendWipeOut), it asks the lobby for the sweep
// ("ge_sweep_stage") and lists the answer ("ge_sync_wipeout_backInfo") row
// by row, scrolling the list up as rows arrive; when the list is complete
// the confirm button and the title with its effect appear, and the button
// closes the window.  It never waits for ever: a refused sweep
// ("ge_sweep_stage_failed") closes it with the refusal's tip, and
// c_AnswerTimeout seconds without an answer close it with dialog 568.
//
// Template fields: "goEffectTitle" (the title effect's template path),
// "DeltaForWipeout", "DurationForUp", "CurveForUp", "goTweenContainer"
// (the path of the object the list moves shift, the grid by default),
// "rowTemplate" and "cellTemplate".  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class WipeoutAward : public WindowBase {
public:
    static constexpr const char* c_RowTemplate = "UI/SceneSelect/WipeoutAwardItem";
    static constexpr const char* c_CellTemplate = "UI/GameTask/AwardItem";
    static constexpr const char* c_ScrollViewPath = "sp_heikuang/ScrollView";
    static constexpr const char* c_GridPath = "sp_heikuang/ScrollView/Grid";
    static constexpr float c_AnswerTimeout = 10.0f;
    static constexpr int c_EmptyResultText = 568;
    static constexpr int c_OkText = 4;
    static constexpr int c_SingleSweepText = 904;
    static constexpr int c_SweepNumberText = 900;
    static constexpr float c_RowHeight = 238.0f;

    WipeoutAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    WipeoutAward(const WipeoutAward& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void SendWipeOut(int sceneId, int times);
    void BackWipeoutInfo(int money, int exp, const std::vector<std::int32_t>& ids,
                         const std::vector<std::int32_t>& nums);
    void WipeComplete();
    void OnclickButton();
    void HideWipeTile();
    void ClearItemDic();

    bool IsWipeing() const { return isWipeing; }
    bool IsWaitingForAnswer() const { return m_AnswerWait > 0.0f; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Rows() const { return itemDic; }
    // The x of each of n cells on a row's line.
    static float CellX(int index, int count);

    Ui::WidgetRef<Ui::UISprite> button;
    Ui::WidgetRef<Ui::UISprite> title;
    Ui::WidgetRef<Engine::Transform> goTitle;
    Ui::WidgetRef<Ui::UIDragScrollView> dragScrollview;
    Ui::WidgetRef<Ui::UIScrollView> scrollView;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIButton> btnConfirm;

    float DeltaForWipeout = 0.4f;
    float DurationForUp = 1.2f;
    Engine::AnimationCurve CurveForUp;
    std::string goEffectTitle;
    std::string goTweenContainer = c_GridPath;
    std::string rowTemplate = c_RowTemplate;
    std::string cellTemplate = c_CellTemplate;

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnUnsubscribe() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::Routine WipeBegin(float delta, int money, int exp, std::vector<std::int32_t> ids,
                              std::vector<std::int32_t> nums);
    void AddItem(int money, int exp, int itemId, int itemCount, int index, bool single);
    void SetSomething(int money, int diamond, int exp, int itemId, int itemCount, Engine::GameObject& row);
    Engine::GameObject* Container();
    void CloseWithDialog();

    Engine::ObjectRef<Engine::GameObject> runtimeEffect;
    bool isWipeing = true;
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemDic;
    std::vector<Engine::ObjectRef<Engine::GameObject>> golist;
    Engine::RoutineHandle m_Sequence;
    float m_AnswerWait = 0.0f;
};
