#pragma once
// The welfare window's weekly login panel: seven slots, one per login day
// of the week, filled from the weekly login table's rows 1 to 7 with the
// first reward of the role's hero class.  Today's slot is the role's weekly
// login count − 1; it alone takes a tap, which asks the lobby for the
// weekly reward, unless its reward is already among the taken indices.
// Earlier days not taken show no marker, later ones the not-taken marker.
// Each slot's date is the week's start (today − today's index) plus its
// index.  Filled on every showing.  Main thread only.

#include <array>
#include <span>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/UIActivitySignIn.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Transform;
}

enum class ActivityTypeEnum : int { WEEKLY_LOGIN_REWARD = 1 };

class UIActivityLoginSlot final : public Engine::Component {
public:
    static constexpr int c_DateText = 1163;

    UIActivityLoginSlot();
    UIActivityLoginSlot(const UIActivityLoginSlot& other) = default;

    void Init(bool haveSigned, int todayIndex, int day, int itemId, int itemNum, const WelfareDate& startDate);
    void SetState(bool haveSigned, bool isCurrent, bool isPass);
    // The reward just taken: the pop-up shows it, the slot turns taken.
    void HandleSetGetReward();

    int ItemId() const { return m_ItemId; }
    int ItemNum() const { return m_ItemNum; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> lblDays;
    Ui::WidgetRef<Engine::Transform> goCurrentFlag;
    Ui::WidgetRef<Engine::Transform> goDoSignFlag;
    Ui::WidgetRef<Engine::Transform> goDonotSignFlag;

private:
    int m_ItemId = 0;
    int m_ItemNum = 0;
};

class UIActivityLoginAward final : public WindowBase {
public:
    static constexpr ActivityTypeEnum activityType = ActivityTypeEnum::WEEKLY_LOGIN_REWARD;
    static constexpr int c_WeeklyNum = 7;

    UIActivityLoginAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIActivityLoginAward(const UIActivityLoginAward& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitLoginAward();
    // True when the role's taken weekly rewards hold the index.
    static bool IsGetReward(int index);
    // The lobby granted today's reward: today's slot turns taken.
    void HandleGetReward();
    UIActivityLoginSlot* Slot(int index);
    // Today's index at the last fill; -1 before one or without a login.
    int TodayIndex() const { return m_TodayIndex; }

    Ui::WidgetRef<UIActivityLoginSlot> slot0;
    Ui::WidgetRef<UIActivityLoginSlot> slot1;
    Ui::WidgetRef<UIActivityLoginSlot> slot2;
    Ui::WidgetRef<UIActivityLoginSlot> slot3;
    Ui::WidgetRef<UIActivityLoginSlot> slot4;
    Ui::WidgetRef<UIActivityLoginSlot> slot5;
    Ui::WidgetRef<UIActivityLoginSlot> slot6;

protected:
    void OnShow() override;

private:
    int m_TodayIndex = -1;
};
