#pragma once
// One state of the four skill slots A to D; unlocking a slot leads to the
// state named by its next-state id.

#include "Common/DataTable/IData.h"

class SkillSlotLock : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_SlotLevel; }

    int m_SlotLevel = 0;    // the state's id
    int m_UnlockLevel = 0;  // role level needed to reach this state
    int m_Slot1 = 0;
    int m_NextSoltId1 = 0;
    int m_Slot2 = 0;
    int m_NextSoltId2 = 0;
    int m_Slot3 = 0;
    int m_NextSoltId3 = 0;
    int m_Slot4 = 0;
    int m_NextSoltId4 = 0;
};
