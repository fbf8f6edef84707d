/*
 * Adds a shared instance to what DictionaryProvider supplies for SkillSlotLock rows, whose id is
 * m_SlotLevel.
 */
#pragma once
// The skill slot states.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Skill/SkillSlotLock.h"

class SkillSlotLockProvider : public DictionaryProvider<SkillSlotLock> {
public:
    static SkillSlotLockProvider& Instance();
};
