/*
 * Turns a press of either button into a timed move of the scroll view. OnStart hooks up the
 * buttons, and a click starts TransStorage with a signed offset. That routine locks the buttons,
 * alternates steps and waits, runs the finish callback and then unlocks. Its running sum and flag
 * are members, so two moves must not overlap.
 */
#include "frontend/hallui/UIScrollButton.h"

#include <cmath>
#include <exception>
#include <string>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIScrollView.h"

void UIScrollButton::OnStart()
{
    // The handlers look this reference up at each click, so a click that arrives after the
    // component is gone does nothing.
    Engine::ObjectRef<UIScrollButton> self(this);
    auto listen = [&](Ui::UIButton* button, void (UIScrollButton::*click)(), const char* key) {
        if (!button)
            return;
        Ui::UIEventListener::Get(button->GetGameObject())
            ->onClick.Add(
                [self, click](Engine::GameObject*) {
                    if (UIScrollButton* alive = self.Get())
                        (alive->*click)();
                },
                key);
    };
    listen(btnLeft.Resolve(*this), &UIScrollButton::OnClickLeft, "UIScrollButton.OnClickLeft");
    listen(btnRight.Resolve(*this), &UIScrollButton::OnClickRight, "UIScrollButton.OnClickRight");
}

void UIScrollButton::OnClickLeft()
{
    if (grid.Resolve(*this))
        StartRoutine(TransStorage(m_TransOffsetX));
}

void UIScrollButton::OnClickRight()
{
    if (grid.Resolve(*this))
        StartRoutine(TransStorage(-m_TransOffsetX));
}

void UIScrollButton::SetButtonsEnabled(bool enabled)
{
    if (Ui::UIButton* left = btnLeft.Resolve(*this))
        left->SetIsEnabled(enabled);
    if (Ui::UIButton* right = btnRight.Resolve(*this))
        right->SetIsEnabled(enabled);
}

Engine::Routine UIScrollButton::TransStorage(float offsetX)
{
    auto* view = GetComponent<Ui::UIScrollView>();
    // Nothing has changed yet at this point, so leaving here keeps the buttons usable.
    if (!view || !grid.Resolve(*this))
        co_return;
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 world = self.TransformDirection(Engine::Vector3(offsetX, 0.0f, 0.0f));
    // Subtracting the transformed origin cancels the object's position and leaves the pure step in
    // local units.
    const Engine::Vector3 step = self.InverseTransformPoint(world) - self.InverseTransformPoint(Engine::Vector3());
    m_IsTranslating = true;
    // The sum counts a step before it is made, so the loop tests where that step would end: with a
    // step of 50 and a limit of 136 it moves at 50 and 100 and stops at 150.
    m_TotleOffset += step.x;
    SetButtonsEnabled(false);
    view->ReleasePress();
    const float limit = static_cast<float>(TransCell) * TransOffset;
    // A step of no length (a zero offset or scale) would never end the move.
    while (step.x != 0.0f && std::abs(m_TotleOffset) <= limit) {
        view->MoveRelative(step);
        view->RestrictWithinBounds(true);
        co_await Engine::Wait::Seconds{m_TransDelta};
        m_TotleOffset += step.x;
    }
    if (OnTranslateFinishedHandler) {
        // Taken out and cleared before the call, so a new handler set from inside the callback is
        // kept for the next move.
        Callback finished = std::move(OnTranslateFinishedHandler);
        OnTranslateFinishedHandler = nullptr;
        try {
            finished();
        } catch (const std::exception& e) {
            LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        }
    }
    // Also after a callback that threw: ending without these would leave
    // both buttons disabled and the move marked as running for good.
    SetButtonsEnabled(true);
    m_TotleOffset = 0.0f;
    m_IsTranslating = false;
}

void UIScrollButton::ReadFields(Engine::FieldReader& fields)
{
    grid.Read(fields, "grid");
    btnLeft.Read(fields, "btnLeft");
    btnRight.Read(fields, "btnRight");
    fields.Read("m_TransDelta", m_TransDelta);
    fields.Read("TransOffset", TransOffset);
    fields.Read("m_TransOffsetX", m_TransOffsetX);
    fields.Read("TransCell", TransCell);
}
