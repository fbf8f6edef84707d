#pragma once
// Three pages of the activity window that list graded rewards as rows, each
// row with its reward icons and a claim button: the cumulative recharge
// page (rewards for the all-time recharged amount, claimed as type 10), the
// daily recharge page (today's amount, type 11) and the seven-day login page
// (one reward per login day of the week, type 7).  A page builds its rows
// from a row template on every showing, keyed 1 to N in creation order (the
// row at index k claims argument k); each row derives its state (locked,
// claimable, taken) from the role; a successful answer rebuilds the row it
// names.  The recharge pages also rebuild on the role's base values.  Main
// thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/RechargeRewardPage.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
}

class DailyRechargeRewardConfig;
class HeroRewardConfig;
class RoleInfo;
class TotalRechargeRewardConfig;

// A reward row: "Title", the icons under "Icons", the claim button "Claim"
// and the taken hint "Taken".  `Init(key)` builds the row for its key and
// `RefreshUI` builds it again with the same key.
class ActivityRewardRow : public Engine::Component {
public:
    ActivityRewardRow();
    ActivityRewardRow(const ActivityRewardRow& other) = default;

    virtual void Init(int key) = 0;
    void RefreshUI() { Init(m_Key); }
    int Key() const { return m_Key; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Engine::Transform> awardIcons;
    Ui::WidgetRef<Ui::UIButton> claimButton;
    Ui::WidgetRef<Engine::Transform> claimedHint;

protected:
    enum class RowState { Locked, Claimable, Taken };
    // Title and icons of the row for the role's hero.
    void Paint(const HeroRewardConfig& config, int hero);
    // The state, when both the button and the hint are there; a claimable
    // row's click claims (type, argument).
    void ShowState(RowState state, std::int32_t type, std::int32_t argument);

    int m_Key = 0;
};

// What tells the two recharge pages apart: their table, the amount of the
// role compared with a row's "Count", the claimed-bit record, the row
// template and the claim type.
struct TotalRechargeReward {
    using Config = TotalRechargeRewardConfig;
    static constexpr std::string_view c_RowTemplate = "UI/News/LeiJiItem";
    static constexpr std::int32_t c_ClaimType = 10;
    static const Config* Row(int id);
    static int RowCount();
    static int Amount(const RoleInfo& role);
    static FlagBytes Record(const RoleInfo& role);
};

struct DailyRechargeReward {
    using Config = DailyRechargeRewardConfig;
    static constexpr std::string_view c_RowTemplate = "UI/News/ChongZhiItem";
    static constexpr std::int32_t c_ClaimType = 11;
    static const Config* Row(int id);
    static int RowCount();
    static int Amount(const RoleInfo& role);
    static FlagBytes Record(const RoleInfo& role);
};

// A recharge row: taken first (bit Id - 1 of the record), then locked while
// the role's amount is below the row's count.
template <class Reward>
class RechargeRewardRow final : public ActivityRewardRow {
public:
    RechargeRewardRow() = default;
    RechargeRewardRow(const RechargeRewardRow& other) = default;
    void Init(int key) override;
};

// Made once, beside the rows' code.
extern template class RechargeRewardRow<TotalRechargeReward>;
extern template class RechargeRewardRow<DailyRechargeReward>;

// The cumulative (LeiJi) and daily (ChongZhi) rows.
using LeiJiItemManager = RechargeRewardRow<TotalRechargeReward>;
using ChongZhiItemManager = RechargeRewardRow<DailyRechargeReward>;

// A seven-day login row, keyed by its day: locked first (the week's login
// count below the day), then taken (bit day - 1).
class QiRiItemManager final : public ActivityRewardRow {
public:
    QiRiItemManager() = default;
    QiRiItemManager(const QiRiItemManager& other) = default;
    void Init(int key) override;
    int Day() const { return m_Key; }
};

using LeiJiManager = RechargeRewardPage<TotalRechargeReward>;
using ChongZhiManager = RechargeRewardPage<DailyRechargeReward>;
