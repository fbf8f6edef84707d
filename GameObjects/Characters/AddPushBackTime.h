#pragma once
// Lengthens the push-back of a block, more with each talent level.

#include <cstdint>

#include "GameObjects/Characters/TalentAttribute.h"

class AddPushBackTime final : public TalentAttribute {
public:
    AttributeId GetId() const override;
    // PushBackTime + PushBackTimeLevelAdd x (level - 1), wrapping in 64 bits.
    std::int64_t GetPushBackTime() const;

    std::int64_t PushBackTime = 0;
    std::int64_t PushBackTimeLevelAdd = 0;
};
