#pragma once
// The activity window's monthly sign-in page: one cell per day of the local
// month; cell n stands for the n-th sign-in of the month (sign-ins are
// counted, not dated) and carries that sign-in's reward.  Cell
// `MonthSignInCount` + 1 is the one to sign while today's sign-in is not
// made; its click claims (6, 0).  The page subscribes while shown and is
// built anew on every showing.  Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

// The local date the calendar is built for.
struct SignInDate {
    int Year = 1970;
    int Month = 1;  // 1 to 12
};

class QianDaoCellManager final : public Engine::Component {
public:
    static constexpr int c_DayText = 1166;

    QianDaoCellManager();
    QianDaoCellManager(const QianDaoCellManager& other) = default;

    // True when this cell is the one to sign now.
    bool Init(int month, int day);
    void SetSigned();

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Engine::Transform> signedHint;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Engine::Transform> icon;
    Ui::WidgetRef<Ui::UILabel> num;
    Ui::WidgetRef<Engine::Transform> canSignHint;
};

// The page's summary: how often the role signed in this month (the count the
// older sign-in message keeps) and the month's title.  Written once, when
// its object first starts with a role; without a role it stays as authored.
class QianDaoActivity final : public Engine::Component {
public:
    static constexpr int c_SignInCountText = 1160;
    static constexpr int c_MonthTitleText = 1161;

    QianDaoActivity();
    QianDaoActivity(const QianDaoActivity& other) = default;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> lblSignInCountThisMonth;
    Ui::WidgetRef<Ui::UILabel> lblMonthTitle;
};
