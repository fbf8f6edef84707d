/*
 * Declares a HUD window that shows the average round-trip time and rewrites it each time its
 * countdown runs out.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIPvpDelay final : public WindowBase {
public:
    UIPvpDelay()
        : WindowBase(WindowFamily::Hud)
    { }
    UIPvpDelay(const UIPvpDelay& other) = default;

    // Taken as the new CountDown at each readout; 0 or less writes on every frame.
    float RefreshTime = 1.0f;
    float CountDown = 0.0f;
    // The label on the readout's own object.
    Engine::ObjectRef<Ui::UILabel> lblDelayValue;

    // Readouts written (tests, the benchmark).
    int Refreshes() const { return m_Refreshes; }

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    // Counts only the readouts that reached a label.
    int m_Refreshes = 0;
};
