/*
 * Holds one multiplier and price pair with the widgets that show it; the getters return what
 * SetProperty last stored, or 0 before that.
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

class TavernExpShopItem final : public WindowBase {
public:
    TavernExpShopItem()
        : WindowBase(WindowFamily::Toolkit)
    { }
    /* A copy takes the widget references but not the values: multiplier and price start again at 0
       until SetProperty runs on it. */
    TavernExpShopItem(const TavernExpShopItem& other)
        : WindowBase(other)
        , beiLabel(other.beiLabel)
        , diamondLabel(other.diamondLabel)
        , select_(other.select_)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetProperty(float multiplier, std::int32_t price);
    void OnPress(bool) { }

    float Multiplier() const { return m_bei; }
    std::int32_t Price() const { return pay; }

    Ui::WidgetRef<Ui::UILabel> beiLabel;
    Ui::WidgetRef<Ui::UILabel> diamondLabel;
    Ui::WidgetRef<Engine::Transform> select_;

private:
    float m_bei = 0.0f;
    std::int32_t pay = 0;
};
