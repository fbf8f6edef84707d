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

class QianDaoManager final : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/News/QiandaoCell";
    static constexpr int c_TitleText = 1167;
    static constexpr int c_SignedText = 1168;
    static constexpr int c_CanSignText = 1169;

    QianDaoManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    QianDaoManager(const QianDaoManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitUI();
    void HandleDailySignIn(std::int32_t result, std::int32_t type, std::int32_t arg);
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Cells() const { return cellList; }
    Engine::GameObject* TodaySignIn() const { return todaySignInGo.Get(); }

    // The local date; tests set their own (none: the device's clock).
    static void SetDateForTests(std::function<SignInDate()> date);
    static SignInDate Today();
    static int DaysInMonth(int year, int month);

    Ui::WidgetRef<Ui::UITable> table;
    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> signedHint;
    Ui::WidgetRef<Ui::UILabel> canSignCountHint;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void ShowCounts();

    std::vector<Engine::ObjectRef<Engine::GameObject>> cellList;
    Engine::ObjectRef<Engine::GameObject> todaySignInGo;
};
