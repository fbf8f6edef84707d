/*
 * Prepares a window with two tables, one for cloth and one for back items, and empties them at
 * each showing. WidgetPaths ties the widget fields to nodes of the window, OnInit loads the cell
 * template, and InitBookItem, run from OnShow, destroys the cells held in the two lists before it
 * asks both tables for a new layout.
 */
#include "frontend/bag/FashionBookManager.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIPanel.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/QORUtils.h"

// Copies the widget references but leaves out the two cell lists and the loaded template. A copy
// so starts with empty lists and cannot destroy the cells of its source in InitBookItem.
FashionBookManager::FashionBookManager(const FashionBookManager& other)
    : WindowBase(other)
    , clothTable(other.clothTable)
    , backTable(other.backTable)
    , currentClothBookProperty(other.currentClothBookProperty)
    , allClothBookProperty(other.allClothBookProperty)
    , currentBackBookProperty(other.currentBackBookProperty)
    , allBackBookProperty(other.allBackBookProperty)
{ }

std::span<const WidgetPath> FashionBookManager::WidgetPaths() const
{
    using W = FashionBookManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::clothTable>("Cloth/ScrollView/Table", O),
        Widget<&W::backTable>("Back/ScrollView/Table", O),
        Widget<&W::currentClothBookProperty>("Cloth/Current", O),
        Widget<&W::allClothBookProperty>("Cloth/All", O),
        Widget<&W::currentBackBookProperty>("Back/Current", O),
        Widget<&W::allBackBookProperty>("Back/All", O),
    };
    return s_Widgets;
}

void FashionBookManager::OnInit()
{
    // A failed load is only logged: the window stays usable and m_ItemTemplate stays null.
    m_ItemTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(c_ItemTemplate);
    if (!m_ItemTemplate)
        LogicSystem::LogicErrorLog("FashionBookManager: template {0} did not load", c_ItemTemplate);
}

void FashionBookManager::InitBookItem()
{
    // The old cells go before the role check, so a window shown without a current role ends up
    // empty instead of keeping the cells of an earlier showing.
    for (auto* list : {&cloths, &backs}) {
        for (const auto& entry : *list)
            if (Engine::GameObject* live = entry.Get())
                Engine::DestroyNow(live);
        list->clear();
    }
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    if (Ui::UITable* table = backTable.Resolve(*this))
        table->SetRepositionNow(true);
    if (Ui::UITable* table = clothTable.Resolve(*this))
        table->SetRepositionNow(true);
}
