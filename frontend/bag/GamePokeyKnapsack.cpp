// The bag window's knapsack (its cells, the lock cell and the bag unlock)
// and its equipment list, both filled from a copy of the role's bag.

#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/bag/KnapsackItemManager.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// Builds the bag window's cells and fills them from the role's bag, and grows the bag by one level
// when the player unlocks more space. RefreshItems copies what it needs out of the role and hands
// the copies to the fill methods, which reuse item cells by index and destroy the surplus. The
// knapsack rests on one pairing: the item cell at index i of m_KnapsackItems sits in the cell at
// index i of m_UnlockCells. An unlock runs from the lock's button through UnlockBag and
// UnlockBagClick, which only publishes a request; OpenUnlockedBag adds the cells and expects the
// role's bag level to have risen already.
constexpr const char* c_LockName = "LockBag";
constexpr const char* c_ItemCellName = "KnapsackItem";

// May give null, so callers test the result before instantiating from it.
std::shared_ptr<Engine::ObjectTemplate> Template(const char* path)
{
    return ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
}

// Moves an item cell into a knapsack cell: at its origin, unturned, unscaled.
void Seat(Engine::GameObject& item, Engine::GameObject& cell)
{
    // The parent is set first because the values after it are local to the cell. All three are
    // reset each time, since a reused item may carry an offset, turn or scale from its earlier
    // use.
    Engine::Transform& transform = item.GetTransform();
    transform.SetParent(&cell.GetTransform(), false);
    transform.SetLocalPosition(Engine::Vector3());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    item.SetActive(true);
}

// Null stands for a level without a row, which callers use to detect that there is no further
// level.
const BagLevelConfig* BagLevelRow(int level) { return BagLevelConfigProvider::Instance().GetBagLevelConfigById(level); }

// Stays 0 when the role can't be read, so callers go on to look up level 0 rather than fail here.
int RoleBagLevel()
{
    int level = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_BagLevel; });
    return level;
}

}

// ---- building

void GamePokeyManager::InitKnapsack()
{
    const BagLevelConfig* row = BagLevelRow(RoleBagLevel());
    // Without a row for the level no cells are made, but the lock cell is still attempted below.
    const int count = row ? row->m_SpaceNum : 0;
    Ui::UITable* table = knapsackTable.Resolve(*this);
    if (!table)
        return;
    if (auto cell = Template(c_CellTemplate)) {
        for (int i = 0; i < count; ++i)
            AddCell(*cell, table->GetTransform());
        table->Reposition();
    }
    // Comes after the cells because MakeLockCell works out its place from the number of cells in
    // m_UnlockCells.
    m_LockCell = MakeLockCell(table->GetTransform());
}

// A cell is named by its place, "Cell0" on, so a path names one cell.
void GamePokeyManager::AddCell(const Engine::ObjectTemplate& cell, Engine::Transform& table)
{
    if (Engine::GameObject* copy = Engine::Instantiate(cell, &table)) {
        // The number is taken before the cell is appended, so names carry on from the cells
        // already there: with 20 cells present the next one is "Cell20".
        copy->SetName("Cell" + std::to_string(m_UnlockCells.size()));
        m_UnlockCells.emplace_back(copy);
    }
}

// Makes the lock as a child of the table, places it in the table's own coordinates and then moves
// it out to the table's parent. The caller stores the result in m_LockCell; null means the
// template or the copy could not be had.
Engine::GameObject* GamePokeyManager::MakeLockCell(Engine::Transform& table)
{
    auto lock = Template(c_LockTemplate);
    if (!lock)
        return nullptr;
    Engine::GameObject* cell = Engine::Instantiate(*lock, &table);
    if (!cell)
        return nullptr;
    cell->SetName(c_LockName);
    if (auto* button = cell->GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { Guarded("UnlockBag", [this] { UnlockBag(); }); });
    const auto* tableWidget = knapsackTable.Resolve(*this);
    // At least 1, because the place is computed with a division and a remainder by the column
    // count.
    const int columns = tableWidget && tableWidget->Columns() > 0 ? tableWidget->Columns() : 1;
    if (const auto* sprite = cell->GetComponent<Ui::UISprite>()) {
        const int w = sprite->Width();
        const int h = sprite->Height();
        const int c = static_cast<int>(m_UnlockCells.size());
        // Beside the last unlocked cell: its column, then the next cell's place.
        // Whole units, as the cells are laid out. Always the first column
        // would put the lock over an unlocked cell of a part-filled last row.
        const int x = (c % columns) * w + w / 2;
        const int y = -(h * (c / columns) + h / 2);
        cell->GetTransform().SetLocalPosition(Engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
    }
    // Out of the table, so its later layouts leave the lock where it is.
    if (Engine::Transform* parent = table.Parent())
        cell->GetTransform().SetParent(parent, true);
    return cell;
}

Engine::GameObject* GamePokeyManager::LockCell() const { return m_LockCell.Get(); }

// ---- filling

void GamePokeyManager::RefreshItems()
{
    std::vector<BagEntry> entries;
    std::vector<int> partners;
    std::array<HeroEquipment, CanUpgradeCount> worn{};
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            entries.reserve(role.Bag().m_Items.size());
            for (const auto& item : role.Bag().m_Items)
                entries.push_back(
                    {item->ItemId(), item->RandomProperty(), item->ItemNum(), item->GetLevel(), item->ItemGuid()});
            worn = role.Bag().m_HeroEquipments;
            partners = GetPartner(role);
        }))
        return;
    FillSlots(worn);
    FillKnapsack(entries, partners);
    FillEquipList(entries);
}

// Walks the partner table rather than the role's own state, so partners come out in table order
// whatever order they were gained in.
std::vector<int> GamePokeyManager::GetPartner(const RoleInfo& role)
{
    std::vector<int> owned;
    for (const PartnerConfig* row : PartnerConfigProvider::Instance().GetAllData())
        if (row && role.m_PartnerStateInfo.IsHavePartner(row->GetId()))
            owned.push_back(row->GetId());
    return owned;
}

// Lays the bag entries first and the partners after them into consecutive cells, with nextItemCell
// handing out one place at a time. Entries without a table row, of unknown category or with no
// count are skipped before a cell is asked for, so they leave no gap: of three entries with counts
// 2, 0 and 5, the first and third take cells 0 and 1.
void GamePokeyManager::FillKnapsack(const std::vector<BagEntry>& entries, const std::vector<int>& partners)
{
    const auto& painter = QORItemIconUtils::Instance();
    auto itemTemplate = Template(c_KnapsackItemTemplate);
    std::size_t next = 0;
    bool full = false;
    // The item cell of the next knapsack cell, reused or made; null when the
    // cells have run out (full) or no cell can be made.
    auto nextItemCell = [&]() -> Engine::GameObject* {
        // Full means that an entry or partner found no cell, not that the last cell is taken: 20
        // things in 20 cells leave it false, and the 21st sets it.
        if (next >= m_UnlockCells.size()) {
            full = true;
            return nullptr;
        }
        Engine::GameObject* cell = m_UnlockCells[next].Get();
        Engine::GameObject* item = next < m_KnapsackItems.size() ? m_KnapsackItems[next].Get() : nullptr;
        // The slot exists but its object may be gone, so a dead reference is refilled in place.
        // Appending is right otherwise, as next never runs past the end of m_KnapsackItems, which
        // keeps both lists on the same index.
        if (!item && cell && itemTemplate) {
            item = Engine::Instantiate(*itemTemplate, &cell->GetTransform());
            if (item)
                item->SetName(c_ItemCellName);
            if (next < m_KnapsackItems.size())
                m_KnapsackItems[next] = item;
            else
                m_KnapsackItems.emplace_back(item);
        }
        if (!item || !cell)
            return nullptr;
        // Advances only on success, so the cell that belongs to the returned item is the one at
        // next - 1, which both loops below rely on.
        ++next;
        return item;
    };
    // Once an entry finds no place the partners are not tried either, whether the cells ran out or
    // an item could not be made.
    bool stopped = false;
    for (const BagEntry& entry : entries) {
        const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(entry.ItemId);
        if (!row || row->m_ItemCategory == ItemCategory::kUnknown || entry.Count <= 0)
            continue;
        Engine::GameObject* item = nextItemCell();
        if (!item) {
            stopped = true;
            break;
        }
        Engine::GameObject* cell = m_UnlockCells[next - 1].Get();
        if (auto* record = item->GetComponent<KnapsackItemManager>()) {
            record->type = row->m_ItemCategory;
            // Keeps a pointer to the config table's row, not a copy, so the row has to outlive the
            // cell's use of it.
            record->item = row;
            record->itemNum = entry.Count;
        }
        if (auto* click = item->GetComponent<ItemClick>()) {
            click->ID = entry.ItemId;
            click->PropertyId = entry.Property;
        }
        painter.SetItemInfo(ItemIconType::Equip_Cell, item, entry.ItemId, -1);
        if (auto* label = item->GetComponentInChildren<Ui::UILabel>(true))
            label->SetText(entry.Count > 0 ? std::to_string(entry.Count) : std::string());
        // The cell may have shown a partner in an earlier filling, so the mark is hidden again.
        if (Engine::Transform* partner = item->GetTransform().Find("PartnerIcon"))
            partner->GetGameObject().SetActive(false);
        Seat(*item, *cell);
    }
    // A partner's cell is an empty item cell with the partner mark: nothing
    // to open, sell or wear.
    for (std::size_t i = 0; i < partners.size() && !stopped; ++i) {
        Engine::GameObject* item = nextItemCell();
        if (!item)
            break;
        Engine::GameObject* cell = m_UnlockCells[next - 1].Get();
        if (auto* record = item->GetComponent<KnapsackItemManager>()) {
            // Every value an item could have left in a reused cell is cleared: record, click ids,
            // picture and count. Leaving one out would let the partner's cell act or look like the
            // item it held before.
            record->type = ItemCategory::kUnknown;
            record->item = nullptr;
            record->itemNum = 0;
        }
        if (auto* click = item->GetComponent<ItemClick>()) {
            click->ID = 0;
            click->PropertyId = 0;
        }
        if (Engine::Transform* icon = item->GetTransform().Find("Icon"))
            if (auto* texture = icon->GetGameObject().GetComponent<Ui::UITexture>())
                texture->SetMainTexture(nullptr);
        if (auto* label = item->GetComponentInChildren<Ui::UILabel>(true))
            label->SetText(std::string());
        if (Engine::Transform* partner = item->GetTransform().Find("PartnerIcon"))
            partner->GetGameObject().SetActive(true);
        Seat(*item, *cell);
    }
    // Cells beyond the bag's entries go.
    for (std::size_t i = next; i < m_KnapsackItems.size(); ++i)
        if (Engine::GameObject* item = m_KnapsackItems[i].Get())
            Engine::DestroyNow(item);
    // Drops the references to the destroyed items, and also a null one appended when making an
    // item failed.
    m_KnapsackItems.resize(next);
    TellBagFull(full);
}

void GamePokeyManager::TellBagFull(bool full)
{
    // A filling in which everything fits rearms the notice, so the next time the bag overflows the
    // player is told again.
    if (!full) {
        m_BagFullTold = false;
        return;
    }
    // Refills while hidden (the city's loading, an item pushed in) and the
    // next refills of the same showing tell nothing.
    if (!m_Showing || m_BagFullTold)
        return;
    // Set only when the dialog is really shown, so an overflow found while hidden is still told by
    // the first refill after the window shows.
    m_BagFullTold = true;
    const auto& texts = StrDictionaryProvider::Instance();
    BagDialogs::Show(texts.GetDictString(1805), texts.GetDictString(4));
}

// Lists just the equipment among the entries, reusing cells by index as the knapsack does. It
// isn't limited by the unlocked cells: a piece that found no room in the knapsack still appears
// here.
void GamePokeyManager::FillEquipList(const std::vector<BagEntry>& entries)
{
    UIGridForQOR* grid = gridEquip.Resolve(*this);
    auto cellTemplate = Template(c_EquipCellTemplate);
    if (!grid || !cellTemplate)
        return;
    const auto& painter = QORItemIconUtils::Instance();
    std::size_t next = 0;
    for (const BagEntry& entry : entries) {
        const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(entry.ItemId);
        if (!row || row->m_ItemCategory != ItemCategory::kEquipment || entry.Count <= 0)
            continue;
        Engine::GameObject* cell = next < m_EquipCells.size() ? m_EquipCells[next].Get() : nullptr;
        if (!cell) {
            cell = Engine::Instantiate(*cellTemplate, &grid->GetTransform());
            if (!cell)
                break;
            // The counter runs on across refills and reused cells keep their name, so the number
            // tells cells apart but is not their place in the list.
            cell->SetName("Item" + std::to_string(itemcount++));
            if (next < m_EquipCells.size())
                m_EquipCells[next] = cell;
            else
                m_EquipCells.emplace_back(cell);
        }
        ++next;
        painter.SetItemInfo(ItemIconType::Equip_List, cell, entry.ItemId, -1);
        if (Engine::Transform* up = cell->GetTransform().Find("Up")) {
            if (auto* sprite = up->GetGameObject().GetComponent<Ui::UISprite>())
                sprite->SetSpriteName("Up");
            if (Engine::Transform* value = up->Find("value"))
                if (auto* label = value->GetGameObject().GetComponent<Ui::UILabel>()) {
                    label->SetText("0");
                    label->SetColor(Engine::Color(0.0f, 251.0f / 255.0f, 75.0f / 255.0f, 1.0f));
                }
        }
        if (auto* click = cell->GetComponent<ItemClick>()) {
            click->ID = entry.ItemId;
            click->PropertyId = entry.Property;
            click->fightScoreChange = 0;
        }
    }
    for (std::size_t i = next; i < m_EquipCells.size(); ++i)
        if (Engine::GameObject* cell = m_EquipCells[i].Get())
            Engine::DestroyNow(cell);
    m_EquipCells.resize(next);
    grid->SetRepositionNow(true);
}

// ---- the bag unlock

std::string GamePokeyManager::UnlockConditions(int vipLimit, int costMoney, int costGold)
{
    std::string text;
    if (vipLimit > 0)
        text += "，需要" + std::to_string(vipLimit) + "级VIP";
    if (costMoney > 0)
        text += "，花费" + std::to_string(costMoney) + "金币";
    if (costGold >= 1)
        text += (text.empty() ? "，花费" : "，") + std::to_string(costGold) + "钻石";
    return text;
}

// Two rows are needed: the current level's row says how many cells the step opens, the next
// level's row holds its conditions. At level 2 the count comes from row 2 and the costs from row
// 3. Without a next row the click does nothing.
void GamePokeyManager::UnlockBag()
{
    const int level = RoleBagLevel();
    const BagLevelConfig* cur = BagLevelRow(level);
    const BagLevelConfig* next = BagLevelRow(level + 1);
    if (!cur || !next)
        return;
    const auto& texts = StrDictionaryProvider::Instance();
    const std::string message = texts.Format(
        1801, MakeArgs(cur->m_NextLevelOpenedNum,
                       UnlockConditions(next->m_VipLimit, next->m_UpgradeCostMoney, next->m_UpgradeCostGold)));
    BagDialogs::Show(message, std::string(), std::any(texts.GetDictString(4)), std::any(texts.GetDictString(9)),
                     MyAction<std::int32_t>([this](std::int32_t button) {
                         Guarded("UnlockBagClick", [this, button] { UnlockBagClick(button); });
                     }));
}

void GamePokeyManager::UnlockBagClick(std::int32_t button)
{
    // Only button 1 goes on; any other answer leaves the bag as it is.
    if (button != 1)
        return;
    // The role is read afresh, since its level or money may have changed while the question was
    // open. The members are filled by position and are all int, so a change of their order here
    // must be matched in the braces below or values swap silently.
    struct Held {
        int Level = 0, Vip = 0, Money = 0, Gold = 0, BagLevel = 0;
    } held;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            held = {role.m_Level, role.m_Vip, role.m_Money, role.m_Gold, role.m_BagLevel};
        }))
        return;
    const BagLevelConfig* next = BagLevelRow(held.BagLevel + 1);
    if (!next)
        return;
    const auto& texts = StrDictionaryProvider::Instance();
    auto refuse = [&](int id, const char* what) {
        BagDialogs::Show(texts.Format(id, MakeArgs(std::string(what))), texts.GetDictString(4));
    };
    auto short_of = [&](const char* what) {
        BagDialogs::Show(texts.Format(1803, MakeArgs(std::string(what))), std::string(),
                         std::any(texts.GetDictString(4)), std::any(texts.GetDictString(9)),
                         MyAction<std::int32_t>([](std::int32_t) {}));
    };
    // Level, VIP, money and gold are checked in this order and the first one lacking ends the
    // click, so the player sees one message at a time. Holding exactly the required amount passes.
    if (held.Level < next->m_LevelLimit)
        return refuse(1804, "等级");
    if (held.Vip < next->m_VipLimit)
        return refuse(1804, "VIP等级");
    if (held.Money < next->m_UpgradeCostMoney)
        return short_of("金币");
    if (held.Gold < next->m_UpgradeCostGold)
        return short_of("钻石");
    // Nothing is paid or opened here; the window changes only when OpenUnlockedBag runs.
    LogicSystem::PublishLogicEvent(LogicTopics::GeExtendBag);
}

// Shows a bag level that the role already has: the new cells are counted from the row of the level
// before. For the result to match what InitKnapsack builds later, that row's m_NextLevelOpenedNum
// must equal the difference between the two rows' m_SpaceNum.
void GamePokeyManager::OpenUnlockedBag()
{
    const int level = RoleBagLevel();
    const BagLevelConfig* prev = BagLevelRow(level - 1);
    const BagLevelConfig* cur = BagLevelRow(level);
    Ui::UITable* table = knapsackTable.Resolve(*this);
    Engine::GameObject* lock = m_LockCell.Get();
    auto cellTemplate = Template(c_CellTemplate);
    // Everything is checked before the first cell is added, the lock's template included, so a
    // missing part leaves the old cells and lock untouched.
    if (!prev || !cur || !table || !lock || !cellTemplate || !Template(c_LockTemplate))
        return;
    for (int i = 0; i < prev->m_NextLevelOpenedNum; ++i)
        AddCell(*cellTemplate, table->GetTransform());
    table->Reposition();
    // Puts each item back at the origin of its own cell after the layout, by the shared index. The
    // added cells stay empty until the next RefreshItems.
    for (std::size_t k = 0; k < m_KnapsackItems.size() && k < m_UnlockCells.size(); ++k)
        if (Engine::GameObject* item = m_KnapsackItems[k].Get())
            if (Engine::GameObject* cell = m_UnlockCells[k].Get())
                Seat(*item, *cell);
    // The lock stays visible while it fades; without its collider it can't be clicked for a second
    // unlock meanwhile.
    if (auto* collider = lock->GetComponent<Engine::Collider>())
        collider->SetEnabled(false);
    const bool another = cur->m_NextLevelOpenedNum > 0;
    // Held as a reference rather than a raw pointer, because the lock may be destroyed before the
    // fade ends; Get then gives null and only the replacement is made.
    Engine::ObjectRef<Engine::GameObject> old(lock);
    // The old lock goes (after the callback of its own tween, when it fades)
    // and the next level's lock comes, when the next step opens cells.
    auto replace = [this, old, another](bool now) {
        if (Engine::GameObject* gone = old.Get())
            now ? Engine::DestroyNow(gone) : Engine::Destroy(gone);
        Ui::UITable* cells = knapsackTable.Resolve(*this);
        // The table is resolved again because this may run long after the method returned. The new
        // cells are already counted, so the new lock lands behind them. With no further step
        // m_LockCell becomes null, and a later call stops at the check above.
        m_LockCell = another && cells ? MakeLockCell(cells->GetTransform()) : nullptr;
    };
    auto* tween = lock->GetComponent<Ui::TweenAlpha>();
    // Without a fade the swap happens at once: keeping the disabled lock and
    // making no new one would leave the bag unable to grow again.
    if (!tween) {
        replace(true);
        return;
    }
    tween->OnFinished().Add([this, replace] { Guarded("OpenUnlockedBag", [&] { replace(false); }); }, true);
    tween->PlayForward();
}
