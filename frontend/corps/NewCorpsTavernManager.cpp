/*
 * Runs the tavern window from two timers that OnFrame advances: the delay before a close hides the
 * window, and the countdown of an open tavern. The reply to the request sent in the first frame
 * shown sets the open state, the people count and the time left. From then on the countdown runs
 * locally, without asking again, until it passes zero or a new reply replaces it.
 */
#include "frontend/corps/NewCorpsTavernManager.h"

#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewCorpsTavernManager::WidgetPaths() const
{
    using W = NewCorpsTavernManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::scale>(".", WidgetNeed::Optional, "scale"),
        Widget<&W::CloseButton_>("Close", WidgetNeed::Required),
        Widget<&W::EnterInButton>("EnterIn", WidgetNeed::Optional),
        Widget<&W::openingLabel>("Opening", WidgetNeed::Required),
        Widget<&W::closingLabel>("Closing", WidgetNeed::Required),
        Widget<&W::timer>("Timer", WidgetNeed::Required),
        Widget<&W::pNumber>("PeopleNumber", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsTavernManager::OnInit()
{
    if (Ui::UIButton* button = CloseButton_.Resolve(*this))
        button->onClick.Add([this] { Guarded("CloseMe", [this] { CloseMe(); }); });
    if (Ui::UIButton* button = EnterInButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("EnterInClick", [this] { EnterInClick(); }); });
    Subscribe(GfxTopics::GeRequestCorpsTavernResult,
              [this](std::int32_t time, std::int32_t count, bool open) { TavernExpCallBack(time, count, open); });
}

void NewCorpsTavernManager::OnShow()
{
    // Cancels a close still under way from an earlier showing, which would otherwise hide the
    // window just reopened.
    m_CloseIn = -1.0f;
    if (Ui::TweenScale* tween = scale.Resolve(*this)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Asked in the first frame shown: a window loaded hidden passes through
    // a showing that no player saw.
    m_AskOnFrame = true;
}

void NewCorpsTavernManager::OnHide() { m_AskOnFrame = false; }

void NewCorpsTavernManager::SetTime(std::int32_t m, std::int32_t s)
{
    minute = m;
    second = s;
}

void NewCorpsTavernManager::TavernExpCallBack(std::int32_t time, std::int32_t pCount, bool open)
{
    isOpen = open;
    if (Ui::UILabel* label = pNumber.Resolve(*this))
        label->SetText(std::to_string(pCount));
    OrderStateLabels(open);
    // The reply's time is in seconds: 309 becomes minute 5 and second 9.
    SetTime(time / 60, time % 60);
}

void NewCorpsTavernManager::OrderStateLabels(bool open)
{
    // Both labels stay active; the state is told by which one is drawn in front.
    if (Ui::UIWidget* label = openingLabel.Resolve(*this))
        label->SetDepth(open ? c_FrontDepth : c_BackDepth);
    if (Ui::UIWidget* label = closingLabel.Resolve(*this))
        label->SetDepth(open ? c_BackDepth : c_FrontDepth);
}

void NewCorpsTavernManager::CloseMe()
{
    if (Ui::TweenScale* tween = scale.Resolve(*this))
        tween->PlayReverse();
    // The hide waits for the reverse tween to be seen. A second click during the wait starts the
    // delay again.
    m_CloseIn = c_CloseDelay;
}

void NewCorpsTavernManager::OnFrame()
{
    if (m_AskOnFrame) {
        m_AskOnFrame = false;
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestCorpsTavern);
    }
    if (m_CloseIn >= 0.0f) {
        m_CloseIn -= Engine::Time::DeltaTime();
        if (m_CloseIn < 0.0f) {
            UIManager::Instance().HideWindowByNameDelay(c_WindowName);
            // The window is on its way out, so the countdown is left alone in this frame.
            return;
        }
    }
    if (!isOpen)
        return;
    currtimer -= Engine::Time::DeltaTime();
    if (currtimer < 0.0f) {
        currtimer = 1.0f;
        // Borrows a minute when the seconds run out: 05 : 00 becomes 04 : 59. From 00 : 00 the
        // minute becomes -1, which closes the tavern and makes ShowTime print the dashes.
        if (--second < 0) {
            second = 59;
            if (--minute < 0) {
                isOpen = false;
                OrderStateLabels(false);
            }
        }
    }
    ShowTime();
}

void NewCorpsTavernManager::ShowTime()
{
    // Called each frame while open, but the text changes about once a second, so an unchanged time
    // returns before any string is built.
    if (minute == m_ShownMinute && second == m_ShownSecond)
        return;
    m_ShownMinute = minute;
    m_ShownSecond = second;
    const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (Ui::UILabel* label = timer.Resolve(*this))
        label->SetText(minute < 0 ? std::string("-- : --") : two(minute) + " : " + two(second));
}
