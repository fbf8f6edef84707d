/*
 * Declares a toolkit window that holds three progress numbers and two optional labels; the numbers
 * come from the window's fields and then from progress events.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/MpveResultRows.h"
#include "frontend/windows/WindowBase.h"

class MPVEprogress : public WindowBase {
public:
    MPVEprogress()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MPVEprogress(const MPVEprogress& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    void UpdateProgress(std::int32_t num, std::int32_t maxCount);

    /* ReadWindowFields reads all three by name; UpdateProgress later overwrites current and max,
       without clamping, and leaves best alone. */
    std::int32_t best = 0;
    std::int32_t current = 0;
    std::int32_t max = 0;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Ui::WidgetRef<Ui::UILabel> labelCurrent;
    Ui::WidgetRef<Ui::UILabel> labelBest;
};
