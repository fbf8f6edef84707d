#pragma once
// The welfare window's monthly sign-in calendar: one slot per day of the
// local month that the month's row of the sign-in table rewards.  Days up
// to the month's count are signed; the day after it can be signed while
// sign-ins are left and the count has not caught up with today's date.  A
// tap on that day asks the lobby to sign in; a tap on any other day tips
// why it cannot.  The calendar is built on the panel's first showing and
// again when the month has changed since (at a showing or a count sync).
// Main thread only.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class Transform;
}

// A local calendar date.
struct WelfareDate {
    int Year = 1970;
    int Month = 1;  // 1 to 12
    int Day = 1;    // 1 to 31
};

// The role's sign-in counts, copied out under the read lock.
struct WelfareSignInCounts {
    int SignInCountCurMonth = 0;
    int RestSignInCount = 0;
};

// The local date the welfare window works with; tests set their own.
class WelfareClock {
public:
    static WelfareDate Today();
    static void SetDateForTests(std::function<WelfareDate()> date);
    static int DaysInMonth(int year, int month);
    // The date `days` days after `date` (before it for a negative count).
    static WelfareDate AddDays(const WelfareDate& date, int days);
    // None when there is no current role.
    static std::optional<WelfareSignInCounts> ReadCounts();
};

class UIActivitySignInSlot final : public Engine::Component {
public:
    static constexpr int c_SignedTipText = 1150;
    static constexpr int c_CannotSignTipText = 1151;
    static constexpr int c_CatchUpTipText = 1165;

    UIActivitySignInSlot();
    UIActivitySignInSlot(const UIActivitySignInSlot& other) = default;

    void Init(int itemId, int num, bool haveSigned, bool canSign, int day);
    void OnClick();
    // The lobby's answer for this day: signed on success.
    void HandleSignInResult(bool success);
    void EnableSignIn(bool enable);
    // Spare operations: the item's picture on `texItem`, the `btnSignIn` state.
    void SetAwardItem(int itemId);
    void EnableButton(bool enable);

    int Day() const { return m_Day; }
    int ItemId() const { return m_ItemId; }
    int ItemNum() const { return m_ItemNum; }
    bool CanSign() const { return m_CanSign; }
    bool HavenSigned() const { return m_HavenSigned; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Engine::Transform> goSignFlag;
    Ui::WidgetRef<Engine::Transform> goCanSignFlag;
    Ui::WidgetRef<Ui::UITexture> texItem;
    Ui::WidgetRef<Ui::UIButton> btnSignIn;

private:
    // Sign-ins are left but the month's count has reached today's date.
    static bool CountCaughtUpWithToday();
    void ShowMarkers();

    int m_Day = -1;
    int m_ItemId = -1;
    int m_ItemNum = 0;
    bool m_CanSign = false;
    bool m_HavenSigned = false;
};

class UIActivitySignIn final : public WindowBase {
public:
    static constexpr const char* c_MissingTemplateLine = "goSlot or tableContainer is null!!!";
    static constexpr const char* c_DayText = "第{0}天";

    UIActivitySignIn()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIActivitySignIn(const UIActivitySignIn& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitAwardItems();
    void HandleActivitySignIn(bool success);
    void HandleSyncActivityData();
    // True without a role, or when the month's count has reached today's date.
    static bool IsExceedTheMaxSignDay();

    bool HavenInit() const { return m_HavenInit; }
    // The calendar's length: the days of the month it was built for.
    std::size_t SlotArrayLength() const { return SignInSlotArr.size(); }
    // The slot of a day (1-based), or null where the day has none.
    UIActivitySignInSlot* SlotOfDay(int day) const;
    // Every slot object the calendar holds.
    std::vector<Engine::GameObject*> SlotObjects() const;

    Ui::WidgetRef<Engine::Transform> goSlot;
    Ui::WidgetRef<Ui::UITable> tableContainer;

protected:
    void OnShow() override;

private:
    void ClearSlots();
    bool BuiltForThisMonth() const;

    std::vector<Engine::ObjectRef<Engine::GameObject>> SignInSlotArr;
    bool m_HavenInit = false;
    int m_BuiltYear = 0;
    int m_BuiltMonth = 0;
};
