/*
 * Turns one read of the role into list cells and keeps their order, names and marks current.
 * Rebuild walks the partner table, fills a cell for each owned or fragment partner, and ends in
 * PartnerReposition, which sorts, names and lays out the cells and picks the id to select. Clicks
 * go the other way: an owned cell calls the panel above it, a fragment cell publishes an event.
 * The cell list holds object references that can go dead, so they are checked or purged before
 * use. Upgrade tips live in a map beside the cells and so outlast a rebuild.
 */
#include "frontend/skills/UIPartnerList.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfig.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITools.h"
#include "frontend/skills/UIPartnerPanel.h"

namespace {

// Accepts null, so a Find result can be passed straight in and a missing child is skipped.
void SetShown(Engine::Transform* node, bool shown)
{
    if (node)
        node->GetGameObject().SetActive(shown);
}

}

// ---- the cell

const std::vector<const char*>& UIPartnerItem::ChildPaths()
{
    // These have to stay in step with the strings given to Find below, which returns null for a
    // path the template lacks, so that a renamed child just stops updating.
    static const std::vector<const char*> s_Paths = {"Name",       "RankColor",   "RankOffset", "Portrait",
                                                     "SelectFlag", "Played",      "Fighting",   "Fighting/Label",
                                                     "FragNum",    "ProgressBar", "SummonBtn",  "Tip"};
    return s_Paths;
}

// Gives null both for a missing child and for a child without the component, so callers test the
// result once. A Transform is the node itself and is returned directly.
template <class T>
T* UIPartnerItem::Find(const char* path) const
{
    Engine::Transform* node = GetTransform().Find(path);
    if (!node)
        return nullptr;
    if constexpr (std::is_same_v<T, Engine::Transform>)
        return node;
    else
        return node->GetGameObject().GetComponent<T>();
}

void UIPartnerItem::DeclareMethods(Engine::MethodTable& methods)
{
    // A click on the cell's object reaches it as "OnClick".
    methods.Add("OnClick", &UIPartnerItem::OnClick);
}

void UIPartnerItem::OnStart()
{
    // A played cell keeps the selection flag that InitPartnerItem gave it.
    if (!m_Isplayed)
        SetSelectedFlagVisible(false);
}

// Switches the children that differ between the two kinds of cell, which matters because Rebuild
// may reuse a fragment cell for an owned partner or the reverse. The summon button is only hidden
// here; for a fragment cell InitNotHavenPartner decides it from the counts.
void UIPartnerItem::SetStyle(UIPartnerItemStyle style)
{
    const bool owned = style == UIPartnerItemStyle::PartnerPlayed;
    SetShown(Find<Engine::Transform>("Fighting"), owned);
    SetShown(Find<Engine::Transform>("Played"), owned);
    SetShown(Find<Engine::Transform>("RankOffset"), owned);
    SetShown(Find<Engine::Transform>("ProgressBar"), !owned);
    SetShown(Find<Engine::Transform>("FragNum"), !owned);
    if (owned)
        SetShown(Find<Engine::Transform>("SummonBtn"), false);
}

// Levels count from 1 and the tables from 0, so level 1 reads entry 0. A level outside a table's
// range leaves the matching text or colours untouched.
void UIPartnerItem::SetRank(int level)
{
    auto* offset = Find<Ui::UILabel>("RankOffset");
    if (level >= 1 && level <= Partners::c_RankCount && offset) {
        const int value = Partners::c_RankOffset[static_cast<std::size_t>(level - 1)];
        // An offset of 2 shows as "+2", and an offset of 0 as an empty label.
        offset->SetText(value != 0 ? "+" + std::to_string(value) : std::string());
    }
    if (level >= 1 && static_cast<std::size_t>(level) <= RankColor.size()) {
        const Engine::Color& color = RankColor[static_cast<std::size_t>(level - 1)];
        if (offset)
            offset->SetColor(color);
        if (auto* sprite = Find<Ui::UISprite>("RankColor"))
            sprite->SetColor(color);
        if (auto* name = Find<Ui::UILabel>("Name"))
            name->SetColor(color);
    }
}

void UIPartnerItem::InitPartnerItem(const Partners::PartnerRecord& info, int activeId)
{
    m_IsPartnerFrag = false;
    m_CanCompoundPartner = false;
    // Must come before SetPlayed: the style shows the "Played" mark on every owned cell, and
    // SetPlayed then hides it again on those that are not the active partner.
    SetStyle(UIPartnerItemStyle::PartnerPlayed);
    UpdatePartnerInfo(info);
    m_PartnerId = info.Id;
    m_PartnerFragId = -1;
    const bool played = activeId == info.Id;
    m_Isplayed = played;
    SetPlayed(played);
    SetSelectedFlagVisible(played);
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(info.LinkId)) {
        if (auto* name = Find<Ui::UILabel>("Name"))
            name->SetText(Ui::Markup::Escape(npc->m_Name));
        if (auto* portrait = Find<Ui::UISprite>("Portrait"))
            portrait->SetSpriteName(npc->m_Portrait);
    }
}

void UIPartnerItem::UpdatePartnerInfo(const Partners::PartnerRecord& info)
{
    // Every partner's fighting score is 0.
    m_PartnerFighting = 0;
    if (auto* fighting = Find<Ui::UILabel>("Fighting/Label"))
        fighting->SetText(std::to_string(m_PartnerFighting));
    SetRank(info.Level);
}

void UIPartnerItem::InitNotHavenPartner(const PartnerConfig& cfg, int held)
{
    m_IsPartnerFrag = true;
    SetStyle(UIPartnerItemStyle::PartnerFrag);
    if (auto* offset = Find<Ui::UILabel>("RankOffset"))
        offset->SetText(std::string());
    SetSelectedFlagVisible(false);
    // Below the 0 of every owned cell, so the ascending sort in PartnerReposition puts fragment
    // cells first.
    m_PartnerFighting = -1;
    m_PartnerId = cfg.Id;
    m_PartnerFragId = cfg.PartnerFragId;
    const int needed = cfg.PartnerFragNum;
    // Reaching the need exactly is enough: with 10 needed, 9 held hides the summon button and 10
    // shows it. OnClick reads the same flag to choose between its two events.
    m_CanCompoundPartner = held >= needed;
    SetShown(Find<Engine::Transform>("SummonBtn"), m_CanCompoundPartner);
    if (auto* count = Find<Ui::UILabel>("FragNum"))
        count->SetText(Partners::CountOf(held, needed));
    float value = 0.0f;
    // The bar moves only when BarValue reports that it produced a value.
    if (auto* bar = Find<Ui::UIProgressBar>("ProgressBar"); bar && Partners::BarValue(held, needed, value))
        bar->SetValue(value);
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(cfg.LinkId)) {
        if (auto* portrait = Find<Ui::UISprite>("Portrait"))
            portrait->SetSpriteName(npc->m_Portrait);
    }
    if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(cfg.PartnerFragId)) {
        if (auto* name = Find<Ui::UILabel>("Name"))
            name->SetText(item->m_ItemName);
    }
    if (auto* sprite = Find<Ui::UISprite>("RankColor"))
        sprite->SetColor(RankColor[0]);
}

void UIPartnerItem::SetPlayed(bool played)
{
    m_Isplayed = played;
    if (auto* sprite = Find<Ui::UISprite>("Played")) {
        sprite->SetEnabled(played);
        sprite->GetGameObject().SetActive(played);
    }
}

void UIPartnerItem::SetSelectedFlagVisible(bool visible) { SetShown(Find<Engine::Transform>("SelectFlag"), visible); }

void UIPartnerItem::SetTipActive(bool active) { SetShown(Find<Engine::Transform>("Tip"), active); }

void UIPartnerItem::OnClick()
{
    // An owned cell selects its partner in the panel. A fragment cell sends the partner id when it
    // can be compounded, and otherwise the fragment's item id, to show where that item comes from.
    if (!m_IsPartnerFrag) {
        if (auto* panel = GetGameObject().GetComponentInParent<UIPartnerPanel>())
            panel->SetPartnerInfo(m_PartnerId);
        SetSelectedFlagVisible(true);
    } else if (m_CanCompoundPartner) {
        LogicSystem::PublishLogicEvent(LogicTopics::GeCompoundPartner, m_PartnerId);
    } else {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, m_PartnerFragId);
    }
}

// ---- the list

const std::vector<const char*>& UIPartnerList::ChildPaths()
{
    static const std::vector<const char*> s_Paths = {"ScrollView", "ScrollView/Grid"};
    return s_Paths;
}

Engine::GameObject* UIPartnerList::Container() const
{
    Engine::Transform* node = GetTransform().Find("ScrollView/Grid");
    return node ? &node->GetGameObject() : nullptr;
}

std::vector<UIPartnerItem*> UIPartnerList::Cells() const
{
    std::vector<UIPartnerItem*> cells;
    for (const auto& ref : m_PartnerItemList)
        if (UIPartnerItem* cell = ref.Get())
            cells.push_back(cell);
    return cells;
}

UIPartnerItem* UIPartnerList::GetPartnerItemById(int partnerId) const
{
    for (const auto& ref : m_PartnerItemList)
        if (UIPartnerItem* cell = ref.Get(); cell && cell->PartnerId() == partnerId)
            return cell;
    return nullptr;
}

// Gives the live cell at this position, or appends a new one. The position must not be past the
// end of the list, or the new cell would land at a lower index than asked for; Rebuild keeps to
// this by advancing only after it got a cell.
UIPartnerItem* UIPartnerList::TryGetPartnerItem(std::size_t position)
{
    while (position < m_PartnerItemList.size()) {
        if (UIPartnerItem* cell = m_PartnerItemList[position].Get())
            return cell;
        // Erasing moves the later cells down, so the same position is tried again: with a dead
        // reference at 0 and a live cell at 1, a call for 0 returns that live cell.
        m_PartnerItemList.erase(m_PartnerItemList.begin() + static_cast<std::ptrdiff_t>(position));
    }
    Engine::GameObject* container = Container();
    auto cellTemplate =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_ItemPath, true));
    if (!container || !cellTemplate)
        return nullptr;
    Engine::GameObject* object = Ui::UITools::AddChild(*container, *cellTemplate);
    UIPartnerItem* cell = object ? object->GetComponent<UIPartnerItem>() : nullptr;
    if (!cell) {
        // The object is already a child of the container, so it is destroyed at once rather than
        // left there as an entry the list does not know.
        if (object)
            Engine::DestroyNow(object);
        return nullptr;
    }
    m_PartnerItemList.emplace_back(cell);
    return cell;
}

void UIPartnerList::InitPartnerList()
{
    const Partners::RoleView view = Partners::ReadRoleView();
    if (!view.HasRole)
        return;
    // This is -1 when no partner is active and there are no cells, and the panel is given that
    // value too.
    const int selected = Rebuild(view);
    if (auto* panel = GetGameObject().GetComponentInParent<UIPartnerPanel>())
        panel->SetPartnerInfo(selected);
}

void UIPartnerList::InitPartnerList(int)
{
    const Partners::RoleView view = Partners::ReadRoleView();
    if (!view.HasRole)
        return;
    const int selected = PartnerReposition(view.ActiveId);
    if (auto* panel = GetGameObject().GetComponentInParent<UIPartnerPanel>())
        panel->SetPartnerInfo(selected);
}

// Cells are refilled by position, so the order left by the last sort does not matter; filling in
// table order is what lets the stable sort keep that order among equal scores. An owned partner
// gets an owned cell whatever its fragment count, and one neither owned nor with fragments held
// gets none.
int UIPartnerList::Rebuild(const Partners::RoleView& view)
{
    std::size_t position = 0;
    for (const PartnerConfig* row : PartnerConfigProvider::Instance().GetAllData()) {
        if (!row)
            continue;
        if (const Partners::PartnerRecord* owned = view.Find(row->Id)) {
            UIPartnerItem* cell = TryGetPartnerItem(position);
            if (!cell)
                continue;
            cell->InitPartnerItem(*owned, view.ActiveId);
            // Looked up with find so that reading adds no entry; a partner without one shows no
            // tip.
            auto tip = canUpgradeDic.find(row->Id);
            cell->SetTipActive(tip != canUpgradeDic.end() && tip->second);
            ++position;
        } else if (const int held = view.HeldOf(row->PartnerFragId); held > 0) {
            UIPartnerItem* cell = TryGetPartnerItem(position);
            if (!cell)
                continue;
            cell->InitNotHavenPartner(*row, held);
            ++position;
        }
    }
    // Cells past this rebuild's count would show partners of an older one.
    while (m_PartnerItemList.size() > position) {
        if (UIPartnerItem* cell = m_PartnerItemList.back().Get())
            Engine::DestroyNow(&cell->GetGameObject());
        m_PartnerItemList.pop_back();
    }
    const int selected = PartnerReposition(view.ActiveId);
    if (Engine::GameObject* container = Container()) {
        if (auto* scroll = container->GetComponentInParent<Ui::UIScrollView>())
            scroll->ResetPosition();
    }
    return selected;
}

// Worked example: partners 1 and 3 are owned and 2 has fragments, so the scores 0, -1, 0 sort to
// 2, 1, 3 and the names become "99", "98", "97". If 3 is played, its name is then replaced by "0".
// Returns the played id, even if no cell carries it; without one, the id of the last cell, here 3,
// or -1 for an empty list.
int UIPartnerList::PartnerReposition(int playedPartnerId)
{
    // The comparison and the naming below use Get() without a check, so dead references have to go
    // first.
    std::erase_if(m_PartnerItemList, [](const Engine::ObjectRef<UIPartnerItem>& ref) { return !ref.Get(); });
    // Stable: cells of one score keep their table order.
    std::stable_sort(m_PartnerItemList.begin(), m_PartnerItemList.end(),
                     [](const Engine::ObjectRef<UIPartnerItem>& a, const Engine::ObjectRef<UIPartnerItem>& b) {
                         return a.Get()->GetPartnerFighting() < b.Get()->GetPartnerFighting();
                     });
    for (std::size_t k = 0; k < m_PartnerItemList.size(); ++k)
        m_PartnerItemList[k].Get()->GetGameObject().SetName(std::to_string(c_PartnerNumMax - static_cast<int>(k)));
    if (UIPartnerItem* played = playedPartnerId != -1 ? GetPartnerItemById(playedPartnerId) : nullptr)
        played->GetGameObject().SetName("0");
    // The grid lays out only after all names are final.
    if (Engine::GameObject* container = Container()) {
        if (auto* grid = container->GetComponent<Ui::UIGrid>())
            grid->Reposition();
    }
    if (playedPartnerId != -1)
        return playedPartnerId;
    if (m_PartnerItemList.empty())
        return -1;
    return m_PartnerItemList.back().Get()->PartnerId();
}

void UIPartnerList::OnEnable()
{
    if (m_PartnerItemList.empty())
        return;
    const Partners::RoleView view = Partners::ReadRoleView();
    // The returned id is dropped, so enabling the list restores order and names without changing
    // the window's selection.
    if (view.HasRole)
        PartnerReposition(view.ActiveId);
}

void UIPartnerList::SetPartnerPlayed(int prePlayedId, int curPlayedId)
{
    for (const auto& ref : m_PartnerItemList)
        if (UIPartnerItem* cell = ref.Get(); cell && cell->PartnerId() == prePlayedId)
            cell->SetPlayed(false);
    if (UIPartnerItem* cell = GetPartnerItemById(curPlayedId))
        cell->SetPlayed(true);
    // Renames every cell, which takes the "0" from the previous partner and gives it to the new
    // one.
    PartnerReposition(curPlayedId);
}

void UIPartnerList::SetPartnerSelected(int partnerId, bool visible)
{
    if (UIPartnerItem* cell = GetPartnerItemById(partnerId))
        cell->SetSelectedFlagVisible(visible);
}

void UIPartnerList::UpdatePartnerInfo(const Partners::PartnerRecord& info, int playedPartnerId)
{
    if (UIPartnerItem* cell = GetPartnerItemById(info.Id))
        cell->UpdatePartnerInfo(info);
    // Needs the id that is currently played: passing -1 would give the played cell an ordinary
    // number in place of "0".
    PartnerReposition(playedPartnerId);
}

void UIPartnerList::SetItemTipActive(int partnerId, bool active)
{
    // Stored even when no cell shows the partner yet, so that a later Rebuild can apply it.
    canUpgradeDic[partnerId] = active;
    for (const auto& ref : m_PartnerItemList)
        if (UIPartnerItem* cell = ref.Get(); cell && cell->PartnerId() == partnerId)
            cell->SetTipActive(active);
}
