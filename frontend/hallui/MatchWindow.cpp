/*
 * Frame time collects in a float and the label follows its whole part, so the text is rebuilt
 * about once a second rather than every frame. Opening the window restarts the count and also
 * bakes the pictures of the hangar's robots. Cancelling publishes an event instead of calling the
 * match logic directly.
 */
#include "frontend/hallui/MatchWindow.h"

#include <cmath>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIEventHandlers.h"

std::span<const WidgetPath> MatchWindow::WidgetPaths() const
{
    using W = MatchWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static, because the returned span still points at this array after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_MatchMode>("tittle/mode", O),
        Widget<&W::m_Tip>("bottom/Tip", O),
        Widget<&W::m_SearchTime>("tittle/time", R),
        Widget<&W::m_CancelMatch>("tittle/cancel", R),
    };
    return s_Widgets;
}

void MatchWindow::OnInitMenu()
{
    if (auto* button = m_CancelMatch.Resolve(*this))
        button->OnClick().SetListener([this] { Guarded("ClickCancelMatch", [this] { ClickCancelMatch(); }); });
}

void MatchWindow::OnOpened()
{
    m_SearchingTime = 1.0f;
    m_SerachingTimeForInt = 1;
    ShowSeconds();
    ModelShowManager::Instance().BakeAllRobot();
}

void MatchWindow::OnFrame()
{
    m_SearchingTime += Engine::Time::DeltaTime();
    // Truncation keeps 1.98 at 1s, and a long frame from 1.9 to 4.2 jumps straight to 4s.
    const auto whole = static_cast<std::int32_t>(std::trunc(m_SearchingTime));
    // The label is written only when the whole number grows.
    if (whole > m_SerachingTimeForInt) {
        m_SerachingTimeForInt = whole;
        ShowSeconds();
    }
}

void MatchWindow::ShowSeconds()
{
    if (auto* label = m_SearchTime.Resolve(*this))
        label->SetText(std::to_string(m_SerachingTimeForInt) + "s");
}

void MatchWindow::ClickCancelMatch()
{
    Close();
    LoginEventHandler::Instance().ShowMainWindow();
    LogicSystem::PublishLogicEvent(LogicTopics::GeCancelMatch, MatchSceneEnum::Gow);
}
