/*
 * Runs the fighter introduction window: equipment slots that open the item popup, and a row of
 * partner slots copied from one original. The first start ties each equipment child to a record
 * through the number in its name and rebuilds the partner grid. A later click reads the same
 * number from the clicked object to pick the record it hands to the popup, so the children's names
 * must stay numeric and unchanged.
 */
#include "frontend/pvp/UIFighterIntro.h"

#include <charconv>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/bag/ItemPropertyTarget.h"
#include "frontend/pvp/UIPartnerSlot.h"
#include "frontend/toolkitui/UIManager.h"

// Only the base and the widget references are carried over. The slot lists and equipment records
// begin at their defaults, so a copy does not hold the original's children; each record's position
// is then set to its index.
UIFighterIntro::UIFighterIntro(const UIFighterIntro& other)
    : WindowBase(other)
    , spHead(other.spHead)
    , lblName(other.lblName)
    , lblFightScore(other.lblFightScore)
    , lblRank(other.lblRank)
    , lblTotalFightScore(other.lblTotalFightScore)
    , gridPartnersParent(other.gridPartnersParent)
    , gridEquipParent(other.gridEquipParent)
    , partnerSlot(other.partnerSlot)
    , btnClose(other.btnClose)
{
    for (int i = 0; i < c_EquipNum; ++i)
        equiparry[static_cast<std::size_t>(i)].pos = i;
}

std::span<const WidgetPath> UIFighterIntro::WidgetPaths() const
{
    using W = UIFighterIntro;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::spHead>("Head", O, "spHead"),
        Widget<&W::lblName>("Name", O, "lblName"),
        Widget<&W::lblFightScore>("FightScore", O, "lblFightScore"),
        Widget<&W::lblRank>("Rank", O, "lblRank"),
        Widget<&W::lblTotalFightScore>("TotalFightScore", O, "lblTotalFightScore"),
        Widget<&W::gridPartnersParent>("Partners", R, "gridPartnersParent"),
        Widget<&W::gridEquipParent>("Equips", R, "gridEquipParent"),
        Widget<&W::partnerSlot>("PartnerSlot", R, "partnerSlot"),
        Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void UIFighterIntro::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClickClose", &UIFighterIntro::OnClickClose);
}

int UIFighterIntro::PositionOf(const std::string& name)
{
    int value = 0;
    const char* end = name.data() + name.size();
    // The whole name has to be a number: "3" gives 3, while "3a", an empty name or an overflowing
    // one gives 0. "-1" does parse, so callers check the lower bound as well.
    auto [last, error] = std::from_chars(name.data(), end, value);
    return error == std::errc() && last == end ? value : 0;
}

void UIFighterIntro::OnInit()
{
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnClickClose", [this] { OnClickClose(); }); });
}

void UIFighterIntro::OnStart()
{
    // hasStart stays false when the start fails part-way.
    Guarded("Start", [this] { FirstStart(); });
}

void UIFighterIntro::FirstStart()
{
    if (hasStart)
        return;
    if (Engine::Transform* equips = gridEquipParent.Resolve(*this)) {
        const int count = equips->ChildCount();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& child = equips->GetChild(i)->GetGameObject();
            const int pos = PositionOf(child.Name());
            // The position must also be below the number of children: among five, one named "7" is
            // not recorded, though it still gets the click handler.
            if (pos >= 0 && pos < c_EquipNum && pos < count)
                equiparry[static_cast<std::size_t>(pos)].equipSlot = &child;
            Ui::UIEventListener::Get(child)->onClick.Add(
                [this](Engine::GameObject* go) { Guarded("SlotButtonClick", [this, go] { SlotButtonClick(go); }); });
        }
    }
    if (Ui::UIGrid* grid = gridPartnersParent.Resolve(*this)) {
        Engine::Transform& parent = grid->GetGameObject().GetTransform();
        // The loop ends only because DestroyNow removes the child at once; with a deferred destroy
        // the count would never fall.
        while (parent.ChildCount() > 0)
            Engine::DestroyNow(&parent.GetChild(parent.ChildCount() - 1)->GetGameObject());
        UIPartnerSlot* original = partnerSlot.Resolve(*this);
        for (int i = 0; i < c_PartnerNum && original; ++i) {
            Engine::GameObject* made = Engine::Instantiate(original->GetGameObject(), &parent);
            if (!made)
                continue;
            // Switched on explicitly, so a hidden original still yields visible slots.
            made->SetActive(true);
            partnerSlotList.emplace_back(made);
            // Every copy is kept in partnerSlotList but only those with the component here, so the
            // two lists need not share indexes.
            if (auto* slot = made->GetComponent<UIPartnerSlot>())
                m_PartnerSlots.push_back(slot);
        }
        grid->Reposition();
    }
    hasStart = true;
}

void UIFighterIntro::SlotButtonClick(Engine::GameObject* go)
{
    if (!go)
        return;
    const int pos = PositionOf(go->Name());
    if (pos < 0 || pos >= c_EquipNum)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* popup = windows.GetWindowGoByName(c_ItemWindow);
    // While the popup is open further clicks are ignored, so its item is not swapped. Otherwise it
    // is filled first and shown afterwards.
    if (!popup || popup->ActiveSelf())
        return;
    const Bag::EquipmentInfo& equip = equiparry[static_cast<std::size_t>(pos)];
    if (auto* target = popup->GetComponent<ItemPropertyTarget>())
        target->SetItemProperty(equip.id, pos, equip.level, equip.propertyid, false, true);
    windows.ShowWindowByName(c_ItemWindow);
}

void UIFighterIntro::OnClickClose()
{
    // The item popup is a window of its own and would stay open if only this one were hidden.
    UIManager::Instance().HideWindowByName(c_ItemWindow);
    UIManager::Instance().HideWindowByName(c_WindowName);
}
