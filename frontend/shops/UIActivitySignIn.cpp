/*
 * Builds and updates the month's sign-in calendar, and supplies the date arithmetic and role
 * counts it rests on. A showing builds one slot per rewarded day by copying a template, unless a
 * calendar for the current month already stands. A tap on the signable day sends the request, and
 * other taps only show a tip. The sign-in answer marks the day just counted and may open the next,
 * while a count sync refreshes the flags of all slots. SignInSlotArr is indexed by day - 1
 * throughout, and m_HavenInit with the built year and month tells whether it can be kept.
 */
#include "frontend/shops/UIActivitySignIn.h"

#include <chrono>
#include <ctime>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITools.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/shops/UIActivityAward.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// One function-local static shared by the setter and Today(); while it is empty, the device clock
// is used.
std::function<WelfareDate()>& DateSource()
{
    static std::function<WelfareDate()> s_Date;
    return s_Date;
}

}

// ---- the clock and the counts ----------------------------------------------

void WelfareClock::SetDateForTests(std::function<WelfareDate()> date) { DateSource() = std::move(date); }

WelfareDate WelfareClock::Today()
{
    if (DateSource())
        return DateSource()();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, hence the two corrections.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int WelfareClock::DaysInMonth(int year, int month)
{
    using namespace std::chrono;
    // The calendar library handles leap years: February gives 29 days in 2024 and 28 in 2023.
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                   std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

WelfareDate WelfareClock::AddDays(const WelfareDate& date, int days)
{
    using namespace std::chrono;
    // Going through a day count carries over month and year ends and allows negative offsets: 30
    // December 2024 plus 3 days is 2 January 2025, and 1 March 2023 minus 1 day is 28 February.
    const sys_days start{std::chrono::year{date.Year} / std::chrono::month{static_cast<unsigned>(date.Month)} /
                         std::chrono::day{static_cast<unsigned>(date.Day)}};
    const year_month_day moved{start + std::chrono::days{days}};
    return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
            static_cast<int>(static_cast<unsigned>(moved.day()))};
}

// Both counts come from one read of the role. An empty result means the role could not be read,
// which callers must keep apart from counts of zero.
std::optional<WelfareSignInCounts> WelfareClock::ReadCounts()
{
    WelfareSignInCounts counts;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            counts.SignInCountCurMonth = role.Progress().m_SignInCountCurMonth;
            counts.RestSignInCount = role.Progress().m_RestSignInCount;
        }))
        return std::nullopt;
    return counts;
}

// ---- one day of the calendar ------------------------------------------------

UIActivitySignInSlot::UIActivitySignInSlot()
{
    goSignFlag.SetPath("SignFlag");
    goCanSignFlag.SetPath("CanSignFlag");
    texItem.SetPath("IconKuang/Icon");
    btnSignIn.SetPath(".");
}

void UIActivitySignInSlot::ReadFields(Engine::FieldReader& fields)
{
    goSignFlag.Read(fields, "goSignFlag");
    goCanSignFlag.Read(fields, "goCanSignFlag");
    texItem.Read(fields, "texItem");
    btnSignIn.Read(fields, "btnSignIn");
}

// Runs both when the calendar is built and on each sync, so it overwrites all the slot's state and
// redraws both markers. It does not paint the item icon; the build does that separately.
void UIActivitySignInSlot::Init(int itemId, int num, bool haveSigned, bool canSign, int day)
{
    m_ItemId = itemId;
    m_ItemNum = num;
    m_HavenSigned = haveSigned;
    m_CanSign = canSign;
    m_Day = day;
    ShowMarkers();
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Set([this] { OnClick(); });
}

void UIActivitySignInSlot::ShowMarkers()
{
    SetActive(goCanSignFlag.Resolve(*this), m_CanSign);
    SetActive(goSignFlag.Resolve(*this), m_HavenSigned);
}

// Only chooses the wording of a tip. On the 10th, 10 sign-ins with 2 left give true; 9 sign-ins,
// or none left, give false.
bool UIActivitySignInSlot::CountCaughtUpWithToday()
{
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    return counts && counts->SignInCountCurMonth >= WelfareClock::Today().Day && counts->RestSignInCount > 0;
}

void UIActivitySignInSlot::OnClick()
{
    if (m_CanSign) {
        // Stays signable until the answer: the lobby decides.
        UIActivityAward::SendRequest(*this, [] { LogicSystem::PublishLogicEvent(LogicTopics::GeSigninAndGetReward); });
        return;
    }
    // The order matters: a signed day gets the signed tip even when the catch-up condition holds
    // too, and the general refusal remains for the rest.
    int text = c_CannotSignTipText;
    if (m_HavenSigned)
        text = c_SignedTipText;
    else if (CountCaughtUpWithToday())
        text = c_CatchUpTipText;
    UIActivityAward::TopTip(StrDictionaryProvider::Instance().Format(text, MakeArgs(m_Day)));
}

void UIActivitySignInSlot::HandleSignInResult(bool success)
{
    if (!success)
        return;
    // The two flags change together, so a signed day is no longer signable and a further tap gives
    // the signed tip instead of a second request.
    m_CanSign = false;
    m_HavenSigned = true;
    ShowMarkers();
}

void UIActivitySignInSlot::EnableSignIn(bool enable)
{
    m_CanSign = enable;
    SetActive(goCanSignFlag.Resolve(*this), enable);
}

void UIActivitySignInSlot::SetAwardItem(int itemId)
{
    Ui::UITexture* texture = texItem.Resolve(*this);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    // Without a widget or an item row the present texture stays.
    if (texture && row)
        texture->SetMainTexture(GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName));
}

void UIActivitySignInSlot::EnableButton(bool enable)
{
    if (Ui::UIButton* button = btnSignIn.Resolve(*this))
        button->SetIsEnabled(enable);
}

// ---- the calendar -------------------------------------------------------------

std::span<const WidgetPath> UIActivitySignIn::WidgetPaths() const
{
    using W = UIActivitySignIn;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goSlot>("Slot", O, "goSlot"),
        Widget<&W::tableContainer>("Table", O, "tableContainer"),
    };
    return s_Widgets;
}

void UIActivitySignIn::OnShow()
{
    // A calendar of the current month is kept as it stands. A build that stopped early leaves
    // m_HavenInit false, so the next showing tries again.
    if (!m_HavenInit || !BuiltForThisMonth())
        InitAwardItems();
}

bool UIActivitySignIn::BuiltForThisMonth() const
{
    const WelfareDate today = WelfareClock::Today();
    // The year is compared too, so the same month a year later counts as a new calendar.
    return m_BuiltYear == today.Year && m_BuiltMonth == today.Month;
}

bool UIActivitySignIn::IsExceedTheMaxSignDay()
{
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    // Unreadable counts are treated as exhausted, so no day is offered. On the 10th, 9 sign-ins
    // leave room for one more and 10 do not.
    return !counts || counts->SignInCountCurMonth >= WelfareClock::Today().Day;
}

void UIActivitySignIn::ClearSlots()
{
    // A reference may be empty, for a day without a slot, so each is checked before its object is
    // destroyed. The objects must go before the array is cleared, since these references are how
    // they are found.
    for (const auto& ref : SignInSlotArr)
        if (Engine::GameObject* slot = ref.Get())
            Engine::DestroyNow(slot);
    SignInSlotArr.clear();
    m_HavenInit = false;
}

void UIActivitySignIn::InitAwardItems()
{
    Engine::Transform* slotTemplate = goSlot.Resolve(*this);
    Ui::UITable* table = tableContainer.Resolve(*this);
    // Checked before ClearSlots, so a calendar already built survives when the template or table
    // cannot be resolved.
    if (!slotTemplate || !table) {
        Engine::Console::LogError(c_MissingTemplateLine);
        return;
    }
    ClearSlots();
    const WelfareDate today = WelfareClock::Today();
    const int days = WelfareClock::DaysInMonth(today.Year, today.Month);
    // Sized to the whole month up front, so that day - 1 stays the right index even when some days
    // get no slot; those entries remain empty.
    SignInSlotArr.resize(static_cast<std::size_t>(days));
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    if (!counts)
        return;
    const bool exhausted = IsExceedTheMaxSignDay();
    const SignInRewardConfigProvider& rewards = SignInRewardConfigProvider::Instance();
    for (int day = 1; day <= days; ++day) {
        int itemId = 0;
        int itemCount = 0;
        // A day without a reward row gets no slot, and the loop goes on with the next.
        if (!rewards.GetDataByDate(today.Month, day, itemId, itemCount))
            continue;
        Engine::GameObject* copy = Ui::UITools::AddChild(table->GetGameObject(), slotTemplate->GetGameObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        copy->SetName(ShopFeedback::CellName(day));
        auto* slot = copy->GetComponent<UIActivitySignInSlot>();
        if (!slot) {
            // A template without its slot component: no calendar, and no copies
            // left behind for the next showing to add to.
            Engine::DestroyNow(copy);
            ClearSlots();
            return;
        }
        SignInSlotArr[static_cast<std::size_t>(day - 1)] = Engine::ObjectRef<Engine::GameObject>(copy);
        const bool haveSigned = counts->SignInCountCurMonth >= day;
        // Only the day right after the count can be signable. With 4 sign-ins, 1 left and the 10th
        // as today, that is day 5; if today is the 4th, the count has reached the date and no day
        // qualifies.
        const bool canSign = !exhausted && day - 1 == counts->SignInCountCurMonth && counts->RestSignInCount > 0;
        slot->Init(itemId, itemCount, haveSigned, canSign, day);
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Sign_in, copy, itemId, itemCount);
        if (Engine::Transform* dayNode = copy->GetTransform().Find("day"))
            if (auto* label = dayNode->GetGameObject().GetComponent<Ui::UILabel>())
                label->SetText(Extensions::ToLocalization(c_DayText, MakeArgs(day)));
    }
    // Laid out once, after all copies are in the table.
    table->Reposition();
    m_HavenInit = true;
    // Taken from the same date as the month length and rewards, so a change of month during the
    // build cannot label the calendar with the wrong month.
    m_BuiltYear = today.Year;
    m_BuiltMonth = today.Month;
}

UIActivitySignInSlot* UIActivitySignIn::SlotOfDay(int day) const
{
    // Accepts days outside the calendar, such as a count of 0 or the day after the month's last,
    // and answers null.
    if (day < 1 || static_cast<std::size_t>(day) > SignInSlotArr.size())
        return nullptr;
    Engine::GameObject* object = SignInSlotArr[static_cast<std::size_t>(day - 1)].Get();
    return object ? object->GetComponent<UIActivitySignInSlot>() : nullptr;
}

std::vector<Engine::GameObject*> UIActivitySignIn::SlotObjects() const
{
    std::vector<Engine::GameObject*> objects;
    // Days without a slot are left out, so a position in this list need not match day - 1.
    for (const auto& ref : SignInSlotArr)
        if (Engine::GameObject* object = ref.Get())
            objects.push_back(object);
    return objects;
}

void UIActivitySignIn::HandleActivitySignIn(bool success)
{
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    if (!success || !counts)
        return;
    // The lobby client has counted the sign-in just made.
    const int count = counts->SignInCountCurMonth;
    // Days are signed in order, so the count is also the day just signed: a count of 5 marks day 5
    // and shows its reward, and day 6 is the next candidate.
    if (UIActivitySignInSlot* slot = SlotOfDay(count)) {
        slot->HandleSignInResult(true);
        UIActivityAward::ShowAward({slot->ItemId()}, {slot->ItemNum()});
    }
    // Stops the next day from opening before its date has come.
    if (IsExceedTheMaxSignDay())
        return;
    // On the month's last day there is no next slot, so nothing is enabled.
    if (UIActivitySignInSlot* next = SlotOfDay(count + 1); next && counts->RestSignInCount > 0)
        next->EnableSignIn(true);
}

void UIActivitySignIn::HandleSyncActivityData()
{
    // With no calendar built there is nothing to update; the next showing builds one from the
    // counts of that moment.
    if (!m_HavenInit)
        return;
    // A new month is a new calendar: its own length and rewards (last month's
    // slots would keep last month's icons, never repainted, over this
    // month's rewards, and have too many or too few days).
    if (!BuiltForThisMonth()) {
        InitAwardItems();
        return;
    }
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    if (!counts)
        return;
    const WelfareDate today = WelfareClock::Today();
    const SignInRewardConfigProvider& rewards = SignInRewardConfigProvider::Instance();
    for (int day = 1; day <= static_cast<int>(SignInSlotArr.size()); ++day) {
        int itemId = 0;
        int itemCount = 0;
        UIActivitySignInSlot* slot = SlotOfDay(day);
        // The reward is looked up again because Init overwrites the slot's item and count.
        if (!slot || !rewards.GetDataByDate(today.Month, day, itemId, itemCount))
            continue;
        // The lobby's counts decide here, not the device's date.
        const bool canSign = day - 1 == counts->SignInCountCurMonth && counts->RestSignInCount > 0;
        // With 5 sign-ins and 1 left, days 1 to 5 become signed, day 6 signable and day 7 neither.
        slot->Init(itemId, itemCount, counts->SignInCountCurMonth >= day, canSign, day);
    }
}
