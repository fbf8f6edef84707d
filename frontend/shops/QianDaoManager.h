/*
 * Declares the monthly sign-in window, which owns no game data: counts and state are read from the
 * role when needed. It keeps references to the cells it built and to today's cell, both replaced
 * by every rebuild. The date helpers are static and can be used without a window.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/SignInPanels.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class QianDaoManager final : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/News/QiandaoCell";
    // Ids of format texts: this one takes the month, c_SignedText the number of days signed this
    // month, and c_CanSignText a 0 or 1.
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
    // May be null, as before the first build, so callers must check.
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
