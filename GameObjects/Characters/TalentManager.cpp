/*
 * Keeps at most one talent card per slot in an ordered map and searches those cards for an
 * attribute by id. The map owns the cards, so a raw pointer handed out dies when SetEquipedTalent
 * replaces or empties its slot.
 */
#include "GameObjects/Characters/TalentManager.h"

#include "Common/Foundation/LogSystem.h"

const ItemDataInfo* TalentManager::EquipTalent(EquipSlot, const ItemDataInfo*) { return nullptr; }

bool TalentManager::SetEquipedTalent(EquipSlot slot, std::unique_ptr<TalentCard> card)
{
    const int index = static_cast<int>(slot);
    if (index < static_cast<int>(EquipSlot::kFirst) || index > static_cast<int>(EquipSlot::kFourth)) {
        LogSystem::Error("TalentManager.SetEquipedTalent: slot {0} is not a talent slot", index);
        return false;
    }
    if (card)
        m_EquipTalents[slot] = std::move(card);
    else
        m_EquipTalents.erase(slot);
    return true;
}

TalentCard* TalentManager::GetEquipedTalent(EquipSlot slot) const
{
    auto it = m_EquipTalents.find(slot);
    return it == m_EquipTalents.end() ? nullptr : it->second.get();
}

TalentAttribute* TalentManager::GetTalentAttribute(AttributeId attrId) const
{
    // Phase 3 of kFirst therefore wins over phase 0 of kSecond when both answer attrId. The active
    // flag is not looked at, so a caller that cares must check IsActive.
    for (int slot = static_cast<int>(EquipSlot::kFirst); slot <= static_cast<int>(EquipSlot::kFourth); ++slot) {
        const TalentCard* card = GetEquipedTalent(static_cast<EquipSlot>(slot));
        if (!card)
            continue;
        for (int phase = 0; phase < TalentCard::c_PhaseCount; ++phase) {
            TalentAttribute* attr = card->GetAttribute(phase);
            if (attr && attr->GetId() == attrId)
                return attr;
        }
    }
    return nullptr;
}
