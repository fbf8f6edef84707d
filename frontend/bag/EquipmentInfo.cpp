/*
 * Stores what one equipment position holds and, for the two known view types, has the shared icon
 * painter redraw its cell.
 */
#include "frontend/bag/EquipmentInfo.h"

#include <utility>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/QORItemIconUtils.h"

void Bag::EquipmentInfo::SetEquipmentInfo(int itemid, int itemlevel, int itempro,
                                          std::shared_ptr<const ItemDataInfo> iteminfo, int position, int type)
{
    pos = position;
    // Ids of 0 and below mean an empty position: id 0 gives hasEquip false. The painter is still
    // called with that id, so the cell is updated too.
    hasEquip = itemid > 0;
    itemDataInfo = std::move(iteminfo);
    id = itemid;
    level = itemlevel;
    propertyid = itempro;
    if (type == c_SlotView)
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_slot, equipSlot.Get(), itemid, -1);
    else if (type == c_FightInfoView)
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::FightInfo_slot, equipSlot.Get(), itemid, -1);
}

void Bag::EquipmentInfo::SetFrameAndIcon(const std::string& spriteName)
{
    // The reference yields null once the cell is destroyed, so the call then does nothing.
    if (Engine::GameObject* slot = equipSlot.Get())
        if (auto* sprite = slot->GetComponent<Ui::UISprite>())
            sprite->SetSpriteName(spriteName);
}
