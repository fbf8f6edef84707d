#pragma once
// The hall's home screen: the role's name, level and id, the match and
// training entrances, and the upgrade panel with the time left, the price
// to finish at once and the rewarded-ads button.  While open it steps the
// panel every frame (through the controller's update list), writing the
// time and the price only when their shown value changes.  Main thread only.

#include <cstdint>
#include <span>

#include "Common/Foundation/Delegate.h"

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class MainWindow : public UIWindow {
public:
    static constexpr const char* c_UpgradeFormat = "Finish {0} Upgrade {1}";
    static constexpr const char* c_AdsTimeFormat = "-{0}s";

    std::span<const WidgetPath> WidgetPaths() const override;

    // Also called when the lobby answers a watched ad.
    void RefreshUpGradePanel();
    void OnClickRoleDataBtn();
    void OnClickEnterMatchBtn();
    void OnClickTrainingModeBtn();
    void OnClickFinishedUpGradeBtn();
    void OnClickWatchAdsBtn();
    void OnClickBoxBtn();

    bool IsUpGradePanelShown();

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    // The update list never keeps a window whose container is gone.
    void OnDestroyUIContainer() override;

private:
    void Refresh();
    void SetUpGradePanel();
    void OnUpdate();
    void ShowUpGradePanel(bool show);
    static void Bind(Ui::Button* button, MainWindow* window, void (MainWindow::*click)(), const char* site);

    Ui::WidgetRef<Ui::Text> m_NameTxt;
    Ui::WidgetRef<Ui::Text> m_LevelTxt;
    Ui::WidgetRef<Ui::Text> m_Guid;
    Ui::WidgetRef<Ui::Button> m_RoleDataBtn;
    Ui::WidgetRef<Ui::Button> m_EnterMatchBtn;
    Ui::WidgetRef<Ui::Button> m_TrainingModeBtn;
    Ui::WidgetRef<Ui::RectTransform> m_UpGradeObj;
    Ui::WidgetRef<Ui::Text> m_Info;
    Ui::WidgetRef<Ui::Text> m_Time;
    Ui::WidgetRef<Ui::Text> m_MoneyNum;
    Ui::WidgetRef<Ui::Button> m_FinishedBtn;
    Ui::WidgetRef<Ui::RectTransform> m_Btn2Pos;
    Ui::WidgetRef<Ui::Button> m_AdsBtn;
    Ui::WidgetRef<Ui::Text> m_DecTime;
    Ui::WidgetRef<Ui::Button> m_BoxBtn;

    // Of the advertisement row 1 (0 without a row).
    std::int32_t m_AdsWatchNum = 0;
    std::int32_t m_AdsUpgradeReduceTime = 0;
    // What the panel shows, so a frame rewrites only a changed value.
    std::int64_t m_ShownSeconds = -1;
    std::int32_t m_ShownPrice = -1;
    bool m_UpdateAdded = false;
    MyAction<> m_UpdateAction;
};
