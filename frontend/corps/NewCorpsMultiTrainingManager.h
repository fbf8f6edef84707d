/*
 * Declares a window whose only widget is its close button and which keeps no state of its own
 * beyond that reference.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsMultiTrainingManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMultiTrainingUI";

    NewCorpsMultiTrainingManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    /* Copies the widget reference but no click handler; handlers are added in OnInit. */
    NewCorpsMultiTrainingManager(const NewCorpsMultiTrainingManager& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void OnEnterClick() { }

    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
};
