/*
 * Ties one shop row's child widgets to its references and writes a multiplier and a price into
 * them. SetProperty resolves the references when it runs and skips a widget that is not found.
 */
#include "frontend/corps/TavernExpShopItem.h"

#include <any>
#include <cstdio>

#include "Client/Interfaces/IWorldViews.h"
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIAnchor.h"
#include "Platform/Ui/UITable.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> TavernExpShopItem::WidgetPaths() const
{
    using W = TavernExpShopItem;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::beiLabel>("Bei", WidgetNeed::Required),
        Widget<&W::diamondLabel>("Diamond", WidgetNeed::Required),
        Widget<&W::select_>("Select", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void TavernExpShopItem::SetProperty(float multiplier, std::int32_t price)
{
    // Stored before the labels are touched, so the getters answer even when a label does not
    // resolve.
    m_bei = multiplier;
    pay = price;
    char text[32];
    // Six significant digits without trailing zeros hide the float's rounding: 1.1f prints as 1.1
    // and 2.0f as 2.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(multiplier));
    if (Ui::UILabel* label = beiLabel.Resolve(*this))
        label->SetText(text);
    if (Ui::UILabel* label = diamondLabel.Resolve(*this))
        label->SetText(std::to_string(price));
    // Setting a row also hides its mark, so a refilled row starts unselected.
    if (Engine::Transform* mark = select_.Resolve(*this))
        mark->GetGameObject().SetActive(false);
}
