/*
 * Declares a window that builds its rows in OnInit, under the transform that table refers to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class TavernExpShopUI final : public WindowBase {
public:
    static constexpr const char* c_RowPath = "UI/Corps/tavernExpItem";
    static constexpr int c_Rows = 6;

    TavernExpShopUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    /* The copy takes over the table reference; this constructor creates no rows itself, that is
       left to OnInit. */
    TavernExpShopUI(const TavernExpShopUI& other)
        : WindowBase(other)
        , table(other.table)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Engine::Transform> table;

protected:
    void OnInit() override;
};
