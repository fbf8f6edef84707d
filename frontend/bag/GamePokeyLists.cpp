// The bag window's wing and chip lists and the chip tab's compound tip.

#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/bag/BagListCells.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/toolkitui/ItemClick.h"

// Wing and chip cells draw their names from one running counter: with itemcount at 7, the next
// cell of either kind is "Item7" and the one after it "Item8".
std::string GamePokeyManager::NextCellName() { return "Item" + std::to_string(itemcount++); }

void GamePokeyManager::AddItem(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>&,
                               const std::vector<std::int32_t>&)
{
    // The flag is lowered before the clear, so calls made while it stays down leave the wing id
    // list alone.
    if (m_FirstAddItem) {
        m_FirstAddItem = false;
        wingIdList.clear();
    }
    // An id without a config row is only logged; the ids after it are still checked and the grids
    // are still told to sort.
    for (std::int32_t id : ids)
        if (!ItemConfigProvider::Instance().GetDataById(id))
            LogicSystem::LogicLog("GamePokeyManager.AddItem: item {0} has no row", id);
    for (auto* grid : {gridEquip.Resolve(*this), gridWingTop.Resolve(*this), gridChip.Resolve(*this)})
        if (grid)
            grid->SetSortRepositionForZQ(true);
}

Engine::GameObject* GamePokeyManager::AddWingGo(int itemId, int appendProperty, bool)
{
    UIGridForQOR* grid = gridWingTop.Resolve(*this);
    auto cellTemplate = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_WingCellTemplate, true);
    // Both are checked before anything is instantiated, so a missing grid or template returns null
    // with no cell made and no name number used up.
    if (!grid || !cellTemplate)
        return nullptr;
    Engine::GameObject* cell = Engine::Instantiate(*cellTemplate, &grid->GetTransform());
    if (!cell)
        return nullptr;
    // Every wing in the bag is owned.
    if (auto* wing = cell->GetComponent<WingItem>())
        wing->SetItemInformation(itemId, appendProperty, 0, true);
    // The id and property together identify an item: BulksaleButton looks items up in the bag by
    // this same pair.
    if (auto* click = cell->GetComponent<ItemClick>()) {
        click->ID = itemId;
        click->PropertyId = appendProperty;
    }
    cell->SetName(NextCellName());
    return cell;
}

Engine::GameObject* GamePokeyManager::AddChipGo(int itemId, int property, int count)
{
    UIGridForQOR* grid = gridChip.Resolve(*this);
    auto cellTemplate = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_ChipCellTemplate, true);
    if (!grid || !cellTemplate)
        return nullptr;
    Engine::GameObject* cell = Engine::Instantiate(*cellTemplate, &grid->GetTransform());
    if (!cell)
        return nullptr;
    // Only a cell with a ChipItem enters chipItemList, the list that CompoundResult and
    // CheckHasCompound walk. A cell without one is still named and returned.
    if (auto* chip = cell->GetComponent<ChipItem>()) {
        chip->SetItemInformation(itemId, property, count);
        chipItemList.emplace_back(chip);
    }
    cell->SetName(NextCellName());
    return cell;
}

void GamePokeyManager::CompoundResult(GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed) {
        LogicSystem::LogicLog("GamePokeyManager.CompoundResult: {0}", BagDialogs::ResultName(result));
        return;
    }
    struct Held {
        bool Found = false;
        int Count = 0;
    };
    // The counts first, read inside the role's lock; the cells change after.
    std::vector<Held> held(chipItemList.size());
    // held is matched to chipItemList by index, so the list must not change between this read and
    // the loop below. Without a role the cells stay as they are.
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (std::size_t i = 0; i < chipItemList.size(); ++i)
            if (const ChipItem* chip = chipItemList[i].Get())
                if (auto item = role.Bag().GetItemData(chip->Id(), chip->Property()))
                    held[i] = {true, item->ItemNum()};
    });
    if (hasRole) {
        // Going from the back keeps the indexes of the cells still to visit in step with held.
        // With counts 4, 0 and 2 the last chip is repainted, the middle one destroyed and erased,
        // and index 0 still means the first.
        for (std::size_t i = chipItemList.size(); i-- > 0;) {
            ChipItem* chip = chipItemList[i].Get();
            if (chip && held[i].Found && held[i].Count > 0) {
                chip->UpdateView(held[i].Count);
                continue;
            }
            // An entry whose cell is already gone has nothing to destroy, but it still leaves the
            // list.
            if (chip)
                Engine::DestroyNow(&chip->GetGameObject());
            chipItemList.erase(chipItemList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    CheckHasCompound();
}

void GamePokeyManager::CheckHasCompound()
{
    bool can = false;
    // Without a role the answer stays false, which turns the tip off. The walk ends at the first
    // chip that can be compounded.
    if (LobbyClient::Instance().HasCurrentRole())
        for (auto it = chipItemList.rbegin(); it != chipItemList.rend() && !can; ++it)
            if (const ChipItem* chip = it->Get())
                can = chip->CanCompound();
    SetCanCompound(can);
}

void GamePokeyManager::SetCanCompound(bool can)
{
    m_CanCompound = can;
    UpdateToggleChipTip();
}

void GamePokeyManager::UpdateToggleChipTip()
{
    Ui::UIToggle* chipTab = tgChip.Resolve(*this);
    if (!chipTab)
        return;
    // The tip shows only while another tab is selected; once the chip tab is on, it is hidden even
    // if a compound is possible.
    if (Engine::Transform* tip = chipTab->GetTransform().Find("Tip"))
        tip->GetGameObject().SetActive(!chipTab->Value() && m_CanCompound);
}
