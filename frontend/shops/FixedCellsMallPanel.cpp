/*
 * Builds the panel's cells once, in OnInit: it loads the template named by the derived class, puts
 * the given number of copies under the table and lets the table arrange them. The cells get no
 * data here, so they stay as the template made them. A panel without a table is left empty without
 * a log entry.
 */
#include "frontend/shops/FixedCellsMallPanel.h"

#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Shop/VipShopConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> FixedCellsMallPanel::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FixedCellsMallPanel::itemContainer>("Table", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void FixedCellsMallPanel::OnInit()
{
    Ui::UITable* table = itemContainer.Resolve(*this);
    if (!table)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(m_Template, true);
    // A wrong template path ends here with a log entry naming the window and the path; the window
    // still opens, only without cells.
    if (!original) {
        LogSystem::Error("{0}: the cell template {1} is missing", WindowName(), std::string(m_Template));
        return;
    }
    for (int i = 0; i < m_Count; ++i)
        if (Engine::GameObject* cell = Engine::Instantiate(*original, &table->GetTransform()))
            cell->SetActive(true);
    // Runs once after the loop, because the table can place the cells only when they are all its
    // children.
    table->Reposition();
}
