#pragma once
// "NewRechargeUI": the recharge page (six amount cells and the VIP progress)
// and the VIP privileges page (the progress, one toggle per level, the
// chosen level's privileges and reward, and its claim), switched by the
// window's two tab toggles.  Beside them, what these pages and the bonus
// pages share (RechargeActivityKit): the centred tip, the purchase
// confirmation, greying a button and the VIP progress fill.
//
// Each page subscribes its results while it is shown and drops them when
// it hides or on "ge_ui_unsubscribe"; a result that came while it was
// hidden is read back from the role on the next showing.  Purchases go
// through the platform store first (RechargePayment).  Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}
class RoleInfo;

namespace RechargeActivityKit {

inline constexpr int c_DialogConfirmText = 4;
inline constexpr int c_DialogCancelText = 9;
inline constexpr int c_VipLevelText = 1170;
inline constexpr int c_PurchasedText = 1425;
inline constexpr int c_TopLevelText = 1426;
inline constexpr int c_PurchaseFailedText = 1430;
inline constexpr int c_ClaimedText = 1433;
inline constexpr int c_ClaimFailedText = 1434;

// The screen tip of a dictionary text, centred.
void Tip(int textId);
// The purchase confirmation: no first button, the second (text 4) confirms
// and runs `confirmed`, the third (text 9) does nothing.
void Confirm(const std::string& message, MyAction<> confirmed);
// Disables the button's click area and shows it grey.
void Grey(Ui::UIButton* button);
// Enables the click area again and shows it white.
void Ungrey(Ui::UIButton* button);
// Bit `bit` of a claimed-bit record; a bit past the record's end reads as
// not claimed.
bool BitOf(const std::optional<std::vector<std::uint8_t>>& record, int bit);

// The VIP progress widgets of a page; any may be missing.
struct VipProgress {
    Ui::UILabel* CurrentVipLabel = nullptr;
    Ui::UILabel* CurrentProgressVipLabel = nullptr;
    Ui::UILabel* NextProgressVipLabel = nullptr;
    Ui::UIProgressBar* ProgressBar = nullptr;
    Ui::UILabel* ProgressLabel = nullptr;
    Ui::UILabel* NextVipLevelNeedDiamond = nullptr;
};
// The level labels from the role's VIP level, the bar from its total
// recharge against the VIP rows in level order (the first row still above
// it); past every row a full bar, "1/1", "0" and text 1426.
void FillVipProgress(const VipProgress& widgets, int vipLevel, int totalRecharge);

}

// One amount cell of the recharge page.  Its template names the recharge
// row by id ("m_price"); the cell keeps that id apart from the row's price,
// so a second fill finds the same row.
class NewRechargeItem final : public Engine::Component {
public:
    static constexpr int c_BonusText = 1404;
    static constexpr int c_ConfirmText = 1424;

    NewRechargeItem();
    NewRechargeItem(const NewRechargeItem& other) = default;

    void InitRechargeItem();
    // The confirmed purchase: the platform store's payment of the price.
    void Purchase() const;

    std::int32_t RowId() const { return m_RowId; }
    std::int32_t Price() const { return m_price; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> bonusLabel;
    Ui::WidgetRef<Ui::UILabel> priceLabel;

private:
    std::int32_t m_RowId = 0;
    std::int32_t m_price = 0;
};

class NewActivityRecharge final : public WindowBase {
public:
    static constexpr int c_CellCount = 6;

    NewActivityRecharge()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityRecharge(const NewActivityRecharge& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void Fill();
    // Turns the window's VIP tab toggle on, which shows the VIP page.
    void CheckPrivilege();
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    NewRechargeItem* Cell(int index);

    Ui::WidgetRef<Ui::UILabel> CurrentVipLabel;
    Ui::WidgetRef<Ui::UILabel> CurrentProgressVipLabel;
    Ui::WidgetRef<Ui::UILabel> NextProgressVipLabel;
    Ui::WidgetRef<Ui::UIProgressBar> ProgressBar;
    Ui::WidgetRef<Ui::UILabel> ProgressLabel;
    Ui::WidgetRef<Ui::UILabel> NextVipLevelNeedDiamond;
    Ui::WidgetRef<Ui::UIButton> PrivilegeButton;
    Ui::WidgetRef<Engine::Transform> Items;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void FillProgress();
};

// A level toggle of the VIP page; toggle i shows level i + 1.
class NewActivityVipToggle final : public Engine::Component {
public:
    NewActivityVipToggle() = default;
    NewActivityVipToggle(const NewActivityVipToggle& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnToggleClick();
    int Index() const { return m_Index; }

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    int m_Index = 0;
};

class NewActivityVip final : public WindowBase {
public:
    static constexpr int c_IconCount = 3;
    static constexpr int c_ItemLineText = 1435;
    static constexpr int c_StaminaText = 1411;
    static constexpr int c_GoldText = 1412;
    static constexpr int c_SceneText = 1436;
    static constexpr int c_EliteText = 1437;
    static constexpr int c_SweepText = 1438;
    static constexpr int c_TenSweepText = 1439;
    static constexpr int c_LastLineText = 1440;

    NewActivityVip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityVip(const NewActivityVip& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Fill();
    void RefreshVipIntro(int level);
    void RefreshBtn();
    void Claim() const;
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);
    int SelectedVipLevel() const { return m_SelectedVipLevel; }

    Ui::WidgetRef<Ui::UILabel> CurrentVipLabel;
    Ui::WidgetRef<Ui::UILabel> CurrentProgressVipLabel;
    Ui::WidgetRef<Ui::UILabel> NextProgressVipLabel;
    Ui::WidgetRef<Ui::UIProgressBar> ProgressBar;
    Ui::WidgetRef<Ui::UILabel> ProgressLabel;
    Ui::WidgetRef<Ui::UILabel> NextVipLevelNeedDiamond;
    Ui::WidgetRef<Ui::UIButton> ClaimButton;
    Ui::WidgetRef<Ui::UILabel> privilegeVipLevelLabel;
    Ui::WidgetRef<Ui::UILabel> VipContentLabel;
    Ui::WidgetRef<Engine::Transform> ItemIcons;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    Engine::GameObject* Icon(int index);

    int m_SelectedVipLevel = 1;
    bool m_Introduced = false;
};

// The window: the tab toggles "Tabs/RechargeToggle" and "Tabs/VipToggle"
// show "RechargePage" or "VipPage".
class NewRechargeUI final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewRechargeUI";

    NewRechargeUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewRechargeUI(const NewRechargeUI& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ShowVipPage();
    void OnClose();

    Ui::WidgetRef<Ui::UIToggle> RechargeToggle;
    Ui::WidgetRef<Ui::UIToggle> VipToggle;
    Ui::WidgetRef<Engine::Transform> RechargePage;
    Ui::WidgetRef<Engine::Transform> VipPage;
    Ui::WidgetRef<Ui::UIButton> CloseButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void ShowPages();
};
