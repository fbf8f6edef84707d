#pragma once
// The arena fighter introduction, the window "PPVPFighterIntro": a
// fighter's head, name, scores and rank, six equipment positions and three
// partner slots.  A click on an equipment position opens the item pop-up
// "ItemProperty" for the item at that position (without action buttons).
// The positions are the children of the equipment object, each named by
// its number (0 to 5).  The slots and positions are bound once, at the
// window's first start.  Main thread.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/EquipmentInfo.h"
#include "frontend/pvp/UIPartnerSlot.h"
#include "frontend/windows/WindowBase.h"

class UIFighterIntro final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PPVPFighterIntro";
    static constexpr const char* c_ItemWindow = "ItemProperty";
    static constexpr int c_PartnerNum = 3;
    static constexpr int c_EquipNum = 6;
    // The default sprite of each equipment position (weapon, helmet,
    // clothes, shoes, pendant, ring).
    static constexpr std::array<const char*, c_EquipNum> defaultEquipSprite = {
        "wu-qi-biao", "tou-kui-biao", "yi-fu-biao", "xie-zi-biao", "gua-shi-biao", "jie-zhi-biao"};

    UIFighterIntro()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIFighterIntro(const UIFighterIntro& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void SlotButtonClick(Engine::GameObject* go);
    void OnClickClose();

    // An object's name read as a decimal number: 0 when it is not one.
    static int PositionOf(const std::string& name);

    bool HasStarted() const { return hasStart; }
    const std::vector<UIPartnerSlot*>& PartnerSlots() const { return m_PartnerSlots; }
    const Bag::EquipmentInfo& Equip(int pos) const { return equiparry[static_cast<std::size_t>(pos)]; }

    Ui::WidgetRef<Ui::UISprite> spHead;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblFightScore;
    Ui::WidgetRef<Ui::UILabel> lblRank;
    Ui::WidgetRef<Ui::UILabel> lblTotalFightScore;
    Ui::WidgetRef<Ui::UIGrid> gridPartnersParent;
    Ui::WidgetRef<Engine::Transform> gridEquipParent;
    Ui::WidgetRef<UIPartnerSlot> partnerSlot;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;
    // The first frame the window is shown.
    void OnStart() override;

private:
    void FirstStart();

    bool hasStart = false;
    std::vector<Engine::ObjectRef<Engine::GameObject>> partnerSlotList;
    // Resolved from partnerSlotList (the slots made at the first start).
    std::vector<UIPartnerSlot*> m_PartnerSlots;
    std::array<Bag::EquipmentInfo, c_EquipNum> equiparry{};
};
