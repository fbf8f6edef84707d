/*
 * Shows the result of an expedition and takes the player back to the main city after a delay.
 * ExpeditionFinish receives the report, opens the window and starts one of two timers: m_ReturnIn
 * for a win, m_CountDown for a defeat. OnFrame runs them down. A win only publishes the return
 * event, while a defeat ends in OnReturnMainCity, which also hides the window and quits the
 * battle.
 */
#include "frontend/stages/UITreasureEnding.h"

#include <cstdio>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UITreasureEnding::WidgetPaths() const
{
    using W = UITreasureEnding;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goFailure>("Failure", R),
        Widget<&W::goWinner>("Winner", R),
        Widget<&W::lblCountDown>("Failure/CountDown", R),
        Widget<&W::lblHp>("Winner/Hp", R),
        Widget<&W::lblMp>("Winner/Mp", R),
        Widget<&W::progressHp>("Winner/HpBar", R),
        Widget<&W::progressMp>("Winner/MpBar", R),
    };
    return s_Widgets;
}

void UITreasureEnding::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("ReturnCountDownForWin", ReturnCountDownForWin);
    fields.Read("CountDownDelta", CountDownDelta);
}

void UITreasureEnding::OnInit()
{
    // The report is what opens this window, so the subscription is made at initialisation and not
    // on showing.
    Subscribe(GfxTopics::GeFinishExpedition,
              [this](std::int32_t tollgate, bool winner, std::int32_t hp, std::int32_t mp, std::int32_t hpMax,
                     std::int32_t mpMax,
                     std::int32_t rage) { ExpeditionFinish(tollgate, winner, hp, mp, hpMax, mpMax, rage); });
}

// Drops the fraction and prints minutes and seconds: 125.9 becomes 125 and gives "02:05". Zero and
// negative times give "00:00".
std::string UITreasureEnding::CountDownText(float secondsLeft)
{
    const int whole = secondsLeft > 0.0f ? static_cast<int>(secondsLeft) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void UITreasureEnding::ShowPart(Ui::UIProgressBar* bar, Ui::UILabel* label, std::int32_t value, std::int32_t max)
{
    // A maximum of 0 leaves the bar as it was; the numbers still show.
    if (max != 0 && bar)
        bar->SetValue(static_cast<float>(value) / static_cast<float>(max));
    if (label)
        label->SetText(std::to_string(value) + "/" + std::to_string(max));
}

void UITreasureEnding::ExpeditionFinish(std::int32_t, bool isWinner, std::int32_t hp, std::int32_t mp,
                                        std::int32_t hpMax, std::int32_t mpMax, std::int32_t)
{
    // A report that arrives while a defeat is still counting down is ignored, so it cannot restart
    // the timer or change the panel.
    if (m_CountDown > 0.0f)
        return;
    UIManager::Instance().ShowWindowByName(c_WindowName);
    if (Engine::Transform* part = goFailure.Resolve(*this))
        part->GetGameObject().SetActive(!isWinner);
    if (Engine::Transform* part = goWinner.Resolve(*this))
        part->GetGameObject().SetActive(isWinner);
    m_IsWinner = isWinner;
    m_HasReport = true;
    if (isWinner) {
        ShowPart(progressHp.Resolve(*this), lblHp.Resolve(*this), hp, hpMax);
        ShowPart(progressMp.Resolve(*this), lblMp.Resolve(*this), mp, mpMax);
        // A delay of zero or less means an immediate return, published right here because OnFrame
        // acts only on a positive m_ReturnIn.
        m_ReturnIn = ReturnCountDownForWin > 0.0f ? ReturnCountDownForWin : 0.0f;
        if (m_ReturnIn == 0.0f)
            LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity);
        return;
    }
    m_CountDown = CountDownDelta;
}

void UITreasureEnding::OnFrame()
{
    if (m_ReturnIn > 0.0f) {
        m_ReturnIn -= Engine::Time::DeltaTime();
        if (m_ReturnIn <= 0.0f) {
            // Setting the timer to exactly zero closes the branch above, so the return event is
            // published once per win.
            m_ReturnIn = 0.0f;
            LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity);
        }
    }
    // Only a reported defeat counts down and leaves: a panel shown without
    // a report would otherwise take the player out of the battle at once.
    if (!m_HasReport || m_IsWinner)
        return;
    Ui::UILabel* label = lblCountDown.Resolve(*this);
    if (label && m_CountDown >= 0.0f) {
        // The text is written before the time is subtracted, so the first frame shows the full
        // delay. Once the value falls below zero, the next frame leaves the battle.
        label->SetText(CountDownText(m_CountDown));
        m_CountDown -= Engine::Time::DeltaTime();
        return;
    }
    if (m_CountDown < 0.0f)
        OnReturnMainCity();
}

void UITreasureEnding::OnReturnMainCity()
{
    // Clearing the report stops OnFrame from leaving a second time, and a countdown of zero lets
    // ExpeditionFinish accept the next report. Both are reset before the events go out, so
    // handlers that run during the publish already see the finished state.
    m_HasReport = false;
    m_CountDown = 0.0f;
    UIManager::Instance().HideWindowByName(c_WindowName);
    LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, false);
    LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity);
}
