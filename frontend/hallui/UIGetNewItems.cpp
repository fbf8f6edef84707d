/*
 * Fills a reward pop-up by cloning one model cell per received item under a table.
 * ReadWindowFields stores child paths, and ResolvePaths turns them into object references, both at
 * OnInit and at each fill. SetNewItems then drops the old cells, adds the new ones through AddCell
 * and lays the table out once at the end.
 */
#include "frontend/hallui/UIGetNewItems.h"

#include <string>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UITable.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

void UIGetNewItems::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("itemObj", m_ItemPath);
    fields.Read("tableContainer", m_TablePath);
    fields.Read("closeButton", m_ClosePath);
}

void UIGetNewItems::ResolvePaths()
{
    Engine::Transform& own = GetGameObject().GetTransform();
    // A reference that is already set wins over its path. A path that finds nothing leaves the
    // reference null, so the next call tries again.
    if (!itemObj.Get() && !m_ItemPath.empty())
        if (Engine::Transform* node = own.Find(m_ItemPath))
            itemObj = &node->GetGameObject();
    if (!tableContainer.Get() && !m_TablePath.empty())
        if (Engine::Transform* node = own.Find(m_TablePath))
            tableContainer = node->GetGameObject().GetComponent<Ui::UITable>();
    if (!closeButton.Get() && !m_ClosePath.empty())
        if (Engine::Transform* node = own.Find(m_ClosePath))
            closeButton = &node->GetGameObject();
}

void UIGetNewItems::OnInit()
{
    ResolvePaths();
    if (Engine::GameObject* close = closeButton.Get())
        Ui::UIEventListener::Get(*close)->onClick.Add(
            [](Engine::GameObject*) { UIManager::Instance().HideWindowByName(c_WindowName); }, "UIGetNewItems.Close");
}

void UIGetNewItems::DestoryObjs()
{
    // A cell destroyed elsewhere reads as null and is skipped. DestroyNow removes the rest at
    // once, so old cells are not still under the table when SetNewItems repositions it.
    for (const auto& cell : objs)
        if (Engine::GameObject* object = cell.Get())
            Engine::DestroyNow(object);
    objs.clear();
}

void UIGetNewItems::AddCell(std::int32_t itemId, std::int32_t count)
{
    Engine::GameObject* model = itemObj.Get();
    Ui::UITable* table = tableContainer.Get();
    if (!model || !table)
        return;
    Engine::GameObject* cell = Engine::Instantiate(*model, &table->GetGameObject().GetTransform());
    if (!cell)
        return;
    // The clone is switched on explicitly, so the model itself may stay inactive in the template.
    cell->SetActive(true);
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Task_Award, cell, itemId, count);
    objs.emplace_back(cell);
}

void UIGetNewItems::SetNewItems(const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& itemsCount,
                                std::int32_t money, std::int32_t diamond, std::int32_t exp, std::int32_t shengwang)
{
    // Tested before DestoryObjs, so a mismatched call leaves the last fill on screen.
    if (items.size() != itemsCount.size())
        return;
    ResolvePaths();
    DestoryObjs();
    for (std::size_t i = 0; i < items.size(); ++i)
        AddCell(items[i], itemsCount[i]);
    const std::pair<std::int32_t, std::int32_t> currencies[] = {
        {ItemConfigProvider::GetGoldId(), money},
        {ItemConfigProvider::GetDiamondId(), diamond},
        {ItemConfigProvider::GetExpId(), exp},
        {ItemConfigProvider::GetPopularityId(), shengwang},
    };
    // One item with money 50, diamond 0, exp 10 and shengwang 0 makes three cells: the item, gold
    // and experience.
    for (const auto& [id, amount] : currencies)
        if (amount > 0)
            AddCell(id, amount);
    if (Ui::UITable* table = tableContainer.Get())
        table->Reposition();
}
