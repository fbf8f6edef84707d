/*
 * Drives a panel that polls its numbers each frame and questions the player through dialogs.
 * OnInit connects the back button and the tavern result event; both lead to Ask, whose dialog
 * answers through OnDialogAnswer, where the request to quit is published. OnFrame also runs the
 * search for the timer window.
 */
#include "frontend/corps/TavernExpShowUI.h"

#include <any>
#include <cstdio>

#include "Client/Interfaces/IWorldViews.h"
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIAnchor.h"
#include "Platform/Ui/UITable.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> TavernExpShowUI::WidgetPaths() const
{
    using W = TavernExpShowUI;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::PeopleNumber>("PeopleNumber", WidgetNeed::Required),
        Widget<&W::AllExp>("AllExp", WidgetNeed::Required),
        Widget<&W::bei>("Bei", WidgetNeed::Required),
        Widget<&W::backButton>("Back", WidgetNeed::Required),
        Widget<&W::ExpShop>("ExpShop", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void TavernExpShowUI::OnInit()
{
    if (Ui::UIButton* button = backButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnBackClick", [this] { OnBackClick(); }); });
    SubscribeWhileShown(
        GfxTopics::GeRequestCorpsTavernResult,
        [this](std::int32_t time, std::int32_t count, bool open) { HandleTavernResult(time, count, open); });
}

void TavernExpShowUI::OnShow() { m_ClosedAsked = false; }

// Works in integers: 225 splits into whole 2 and cents 25 and gives "2.25"; 110 gives "1.1", 105
// gives "1.05" and 200 gives "2".
std::string TavernExpShowUI::RateText(int percent)
{
    // Whole hundredths, so the shortest form is exact: 1, 1.1, 2.25.
    const int whole = percent / 100;
    int cents = percent % 100;
    if (cents < 0)
        cents = -cents;
    // Division truncates toward zero, so -50 has whole 0 and would lose its sign; the minus is
    // added by hand to give "-0.5", while -150 already carries it in whole -1.
    std::string text = (percent < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (cents == 0)
        return text;
    // Two digits and the terminator: cents lies in 1 to 99 here, and the zero padding keeps 5 as
    // "05".
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", cents);
    text += '.';
    text += digits[0];
    if (digits[1] != '0')
        text += digits[1];
    return text;
}

void TavernExpShowUI::StepTimerDisplay()
{
    if (m_TimerMoved)
        return;
    m_TimerWait -= Engine::Time::DeltaTime();
    if (m_TimerWait > 0.0f)
        return;
    // Rearmed before the lookup, so a missing window costs one search a second instead of one a
    // frame.
    m_TimerWait = c_TimerRetrySeconds;
    Engine::GameObject* timer = UIManager::Instance().GetWindowGoByName(c_TimerWindow);
    if (!timer)
        return;
    // Set before the anchor is checked, so a timer window without one is logged once and not
    // searched for again.
    m_TimerMoved = true;
    auto* anchor = timer->GetComponent<Ui::UIAnchor>();
    if (!anchor) {
        LogicSystem::LogicErrorLog("TavernExpShowUI: the timer display \"{0}\" has no anchor",
                                   std::string(c_TimerWindow));
        return;
    }
    Engine::Vector2 offset = anchor->RelativeOffset();
    offset.y = c_TimerOffset;
    anchor->SetRelativeOffset(offset);
}

void TavernExpShowUI::OnFrame()
{
    StepTimerDisplay();
    const int people = Environment::Instance().WorldViews->UserViewCount();
    const CorpsTavernConfig* config = CorpsTavernConfigProvider::Instance().GetConfig();
    // Without a tavern config the rate falls back to 100 percent, shown as "1".
    const int rate = config ? config->GetRateByMemberCount(people) : 100;
    const int exp = QORUiRoot::TotalTavernExp;
    // The remembered value changes only when the label resolves, so a label that is missing now is
    // tried again next frame; the same holds for the two below.
    if (people != m_ShownPeople)
        if (Ui::UILabel* label = PeopleNumber.Resolve(*this)) {
            m_ShownPeople = people;
            label->SetText(std::to_string(people));
        }
    if (exp != m_ShownExp)
        if (Ui::UILabel* label = AllExp.Resolve(*this)) {
            m_ShownExp = exp;
            label->SetText(std::to_string(exp));
        }
    if (rate != m_ShownRate)
        if (Ui::UILabel* label = bei.Resolve(*this)) {
            m_ShownRate = rate;
            label->SetText(RateText(rate));
        }
}

void TavernExpShowUI::Ask(int text, bool withNo)
{
    // The answer may come after the panel is gone, so it holds a weak reference: lock() then gives
    // null and the answer is dropped. The copy constructor leaves m_Self out, so a copied panel
    // makes its own, pointing to itself and not to its source.
    std::weak_ptr<TavernExpShowUI*> self = m_Self;
    MyAction<std::int32_t> answer([self](std::int32_t button) {
        if (std::shared_ptr<TavernExpShowUI*> panel = self.lock())
            (*panel)->Guarded("OnDialogAnswer", [&] { (*panel)->OnDialogAnswer(button); });
    });
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(text), std::string(),
                                              std::any(Dict::Get(c_YesText)),
                                              withNo ? std::any(Dict::Get(c_NoText)) : std::any(), answer, false);
}

void TavernExpShowUI::OnBackClick() { Ask(c_LeaveText, true); }

void TavernExpShowUI::OnDialogAnswer(std::int32_t button)
{
    if (button != 1)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, UIDataCache::Instance().IsMultPveScene());
}

void TavernExpShowUI::HandleTavernResult(std::int32_t, std::int32_t, bool open)
{
    // An open report neither asks nor sets the flag, so a later closed report still gets its
    // dialog.
    if (open || m_ClosedAsked)
        return;
    m_ClosedAsked = true;
    Ask(c_ClosedText, false);
}

