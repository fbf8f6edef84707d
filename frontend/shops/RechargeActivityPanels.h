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
#include <functional>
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
class Transform;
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
// Disables the button's click area and leaves its look.
void DisableClick(Ui::UIButton* button);
// A reward row's claim: the taken hint once taken, else the button, white
// and sending `claim` on a click when there is one, grey with no click when
// not.  Nothing without the button or the hint.
void ShowClaim(Ui::UIButton* button, Engine::Transform* hint, bool taken, std::function<void()> claim);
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
// The same from the current role's VIP level and total recharge.
void FillRoleVipProgress(const VipProgress& widgets);

}

// One amount cell of the recharge page.  Its template names the recharge
// row by id ("m_price"); the cell keeps that id apart from the row's price,
// so a second fill finds the same row (taking the price as the id then would
// find another offer's row, or none, and show its price and bonus).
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
