#pragma once
// The payment rebate panel: the window "Activity" (the city's activity
// entrance) and the "4activity" tab of "Recharge".  It lists the rebate
// activities the lobby sent with the role, one tab per group, and the
// selected group's title, period and tiers, with a button that turns the
// recharge window to its offers tab.  Groups and tabs are built once, when
// the panel is created; a tab click publishes "click_activity_recharge" with
// its group, which the panel shows.  Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Common/DataTable/Recharge/PaymentRebateConfig.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// One group's tab (a copy of "UI/Recharge/ActivityItem").
class ActivityItem final : public Engine::Component {
public:
    ActivityItem();
    ActivityItem(const ActivityItem& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);

    // Takes the group number; the label shows the rebate table's row of
    // that id when there is one, else the group's own first description.
    void InitItem(int id, const std::string& describe = {});
    void SelectTheItem(bool select);
    // The tab's control: marks the tab and publishes its group.
    void OnClick();
    int GroupId() const { return m_GroupId; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UISprite> chose;
    Ui::WidgetRef<Ui::UILabel> m_name;

private:
    int m_GroupId = 0;
};

class ActivityRechargePanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Activity";
    static constexpr const char* c_TabTemplate = "UI/Recharge/ActivityItem";
    static constexpr int c_TimeText = 1406;
    static constexpr int c_TotalText = 1407;
    static constexpr int c_HasRechargeText = 1408;
    static constexpr int c_DiamondText = 1421;
    static constexpr int c_GoldText = 1422;
    static constexpr int c_ExpText = 1423;

    ActivityRechargePanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ActivityRechargePanel(const ActivityRechargePanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    // Marks the tabs of that group and shows it; a group without records
    // changes only the marks.
    void SelectTheActivity(int group);
    void SetActivityInfo(int index);
    void RechargeButton();
    // One tier's reward line, without its number.
    static std::string GetGroupContain(const PaymentRebateConfig& record);

    const std::vector<std::vector<PaymentRebateConfig>>& Groups() const { return activityDataList; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Tabs() const { return itemList; }

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> time;
    Ui::WidgetRef<Ui::UILabel> contain;
    Ui::WidgetRef<Ui::UILabel> hasRecharge;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIButton> rechargeButton;

protected:
    void OnInit() override;

private:
    void Build();

    std::vector<std::vector<PaymentRebateConfig>> activityDataList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
    int hasRechargeNum = 0;
};

// The panel's close control, on a button: its click closes the panel.
class ActivityButtonEvents final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnStart() override;
    // Hides "Activity", and the recharge window when the panel is its tab.
    void OnCloseButtonClick();
};
