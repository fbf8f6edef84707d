/*
 * Declares a window with two badge panels and an exit button that leads to the report; the panels
 * are filled in by OnInitMenu, so badge() is of use after that.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ReportTabs.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/ReportWindow.h"

class BadgeWindow : public UIWindow {
public:
    static constexpr int Max_Badge_Count = 2;

    std::span<const WidgetPath> WidgetPaths() const override;
    // Opens the report as it stands, without choosing the banner or a tab.
    void ShowReport();

    // The index runs from 0 to 1. at() throws std::out_of_range for others, including negative
    // ones, which the cast turns into huge values.
    BadgeUI& badge(int index) { return _bagdes.at(static_cast<std::size_t>(index)); }
    Ui::Button* exitBtn() { return m_Exit.Resolve(*this); }

protected:
    void OnInitMenu() override;

private:
    Ui::WidgetRef<Ui::RectTransform> m_Badge1;
    Ui::WidgetRef<Ui::RectTransform> m_Badge2;
    Ui::WidgetRef<Ui::Button> m_Exit;
    std::array<BadgeUI, Max_Badge_Count> _bagdes;
};
