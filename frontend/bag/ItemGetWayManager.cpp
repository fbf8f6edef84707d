/*
 * Fills a window with entries for one item, all parented to one grid that lays them out.
 * InitItemGetWay has to come first, because AddSource hands the id stored there to each entry it
 * builds. The entries are kept as object references, and hiding the window destroys them.
 */
#include "frontend/bag/ItemGetWayManager.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> ItemGetWayManager::WidgetPaths() const
{
    using W = ItemGetWayManager;
    constexpr auto O = WidgetNeed::Optional;
    // Static because the returned span only points at this array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::okButton>("OkButton", O, "okButton"),
        Widget<&W::Grid>("Scroll/Grid", O, "Grid"),
    };
    return s_Widgets;
}

void ItemGetWayManager::OnInit()
{
    if (Ui::UIButton* button = okButton.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("okButton", [] { UIManager::Instance().HideWindowByName(c_WindowName); });
        });
}

void ItemGetWayManager::OnHide()
{
    // A reference that no longer resolves is skipped, so an entry destroyed elsewhere does no harm
    // here.
    for (auto& entry : itemList)
        if (Engine::GameObject* object = entry.Get())
            Engine::DestroyNow(object);
    itemList.clear();
}

void ItemGetWayManager::InitItemGetWay(int id)
{
    // Stored before the lookup, so ItemId() reports the new id even when the item has no row.
    m_ID = id;
    if (!ItemConfigProvider::Instance().GetDataById(id))
        return;
    if (UIGridForQOR* grid = Grid.Resolve(*this))
        grid->Reposition();
}

ItemGetWayItem* ItemGetWayManager::AddSource(int scene, int type, const std::string& targetid,
                                             const std::string& description)
{
    UIGridForQOR* grid = Grid.Resolve(*this);
    auto entryTemplate = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_EntryTemplate, true);
    if (!grid || !entryTemplate)
        return nullptr;
    Engine::GameObject* entry = Engine::Instantiate(*entryTemplate, &grid->GetTransform());
    if (!entry)
        return nullptr;
    // Recorded before the component lookup: an entry without ItemGetWayItem makes the method
    // return null, yet OnHide still destroys it.
    itemList.emplace_back(entry);
    auto* item = entry->GetComponent<ItemGetWayItem>();
    if (item)
        item->SetItemInfo(m_ID, scene, type, targetid, description);
    grid->Reposition();
    return item;
}
