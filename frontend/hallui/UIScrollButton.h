#pragma once
// A pair of left and right buttons that move the scroll view on this
// object by a fixed distance in small steps, as a short animation.  A press
// moves it by whole steps of `m_TransOffsetX` world units (left +, right -)
// until their sum would pass `TransCell` × `TransOffset` local units (136
// with the defaults), one step per `m_TransDelta` seconds, restricted
// within the view's bounds after each step.  While a move runs both buttons
// are disabled and IsTranslate() answers true; at its end the finish
// callback runs once and is cleared, and the buttons come back.  A finish
// callback that throws is written to the logic error log and the move still
// ends, so the buttons never stay disabled.
//
// Template fields: "grid" (the grid inside the view; without it the buttons
// do nothing), "btnLeft", "btnRight" (paths from this object, "../" for its
// parent), "m_TransDelta", "TransOffset", "m_TransOffsetX", "TransCell".
// Main thread only.

#include <functional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/RelativeRef.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"

class UIScrollButton : public Engine::Component {
public:
    using Callback = std::function<void()>;

    Ui::RelativeRef<Ui::UIGrid> grid;
    Ui::RelativeRef<Ui::UIButton> btnLeft;
    Ui::RelativeRef<Ui::UIButton> btnRight;
    float m_TransDelta = 0.001f;
    float TransOffset = 68.0f;
    float m_TransOffsetX = 0.1f;
    int TransCell = 2;
    Callback OnTranslateFinishedHandler;

    bool IsTranslate() const { return m_IsTranslating; }
    // The local distance the running move has covered, counting the step
    // that ends it.
    float TotleOffset() const { return m_TotleOffset; }

    void OnClickLeft();
    void OnClickRight();

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Routine TransStorage(float offsetX);
    void SetButtonsEnabled(bool enabled);

    float m_TotleOffset = 0.0f;
    bool m_IsTranslating = false;
};
