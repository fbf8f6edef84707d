/*
 * Fills a table with rows made from one shared template when the window is initialised, giving
 * each row its multiplier and price as it is made.
 */
#include "frontend/corps/TavernExpShopUI.h"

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
#include "frontend/corps/TavernExpShopItem.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> TavernExpShopUI::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TavernExpShopUI::table>("Table", WidgetNeed::Required),
    };
    return s_Widgets;
}

void TavernExpShopUI::OnInit()
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowPath, true);
    Engine::Transform* rows = table.Resolve(*this);
    // The template is checked before the table, so a failed load is logged even when the table is
    // missing too; either one missing leaves the window without rows.
    if (!original) {
        LogicSystem::LogicErrorLog("TavernExpShopUI: the row \"{0}\" did not load", c_RowPath);
        return;
    }
    if (!rows)
        return;
    // May be null; the rows are then still created but not arranged.
    auto* layout = rows->GetGameObject().GetComponent<Ui::UITable>();
    for (int i = 0; i < c_Rows; ++i) {
        Engine::GameObject* row = Engine::Instantiate(*original, rows);
        // A row that fails to instantiate or lacks the component is skipped, and the loop goes on
        // with the next.
        if (auto* item = row ? row->GetComponent<TavernExpShopItem>() : nullptr)
            item->SetProperty(1.1f, 40);
        if (layout)
            layout->Reposition();
    }
}
