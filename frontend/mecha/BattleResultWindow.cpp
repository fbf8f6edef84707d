/*
 * Shows one of two result panels, chosen by the flag given to Show, and binds a button on the
 * window's own container to a handler that does nothing.
 */
#include "frontend/mecha/BattleResultWindow.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/Extensions.h"

std::span<const WidgetPath> BattleResultWindow::WidgetPaths() const
{
    using W = BattleResultWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static because the returned span only points at the array; an ordinary local would be gone
    // when the caller reads it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Win>("Win", R),
        Widget<&W::m_Lose>("Lose", R),
    };
    return s_Widgets;
}

Engine::GameObject* BattleResultWindow::Win()
{
    // Resolved on each call and null when the widget is not found, which Show checks before
    // touching it.
    Ui::RectTransform* win = m_Win.Resolve(*this);
    return win != nullptr ? &win->GetGameObject() : nullptr;
}

Engine::GameObject* BattleResultWindow::Lose()
{
    Ui::RectTransform* lose = m_Lose.Resolve(*this);
    return lose != nullptr ? &lose->GetGameObject() : nullptr;
}

void BattleResultWindow::OnInitMenu()
{
    Engine::Transform* container = TransUIContainer();
    m_Back = container != nullptr ? container->GetGameObject().GetComponent<Ui::Button>() : nullptr;
    if (Ui::Button* back = m_Back.Get())
        Extensions::SetListener(back->OnClick(), [this] { ClickBackToMain(); });
    else
        LogicSystem::LogicErrorLog("BattleResultWindow: the container of {0} has no button", TemplatePath());
}

void BattleResultWindow::Show(bool win)
{
    Open();
    // Both panels are set every time, so a window shown again with the other result does not keep
    // the earlier panel visible.
    if (Engine::GameObject* shown = Win())
        shown->SetActive(win);
    if (Engine::GameObject* shown = Lose())
        shown->SetActive(!win);
}
