#pragma once
// One equipped talent card: its type, its attributes by phase and the item
// it came from.

#include <memory>
#include <vector>

#include "GameObjects/Characters/TalentAttribute.h"

class ItemDataInfo;

enum class TalentType : int {
    kUnknow = 0,
    kTheOne = 1,
    kAngryFire = 2,
    kCombat = 3,
    kSuperArmor = 4,
    kBlock = 5,
    kSkill = 6,
    kMars = 7,
};

class TalentCard {
public:
    static constexpr int c_PhaseCount = 4;

    virtual ~TalentCard() = default;

    // The attribute of a phase, or null for a phase the card lacks.
    virtual TalentAttribute* GetAttribute(int phase) const
    {
        if (phase < 0 || phase >= static_cast<int>(m_TalentAttributes.size()))
            return nullptr;
        return m_TalentAttributes[static_cast<std::size_t>(phase)].get();
    }
    const ItemDataInfo* Item() const { return m_Item; }

    TalentType m_TalentType = TalentType::kUnknow;
    std::vector<std::unique_ptr<TalentAttribute>> m_TalentAttributes;
    const ItemDataInfo* m_Item = nullptr;
};
