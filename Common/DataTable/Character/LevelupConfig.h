#pragma once
// The attribute bonus of one level; the NPC and the player level-up tables
// both hold rows of this class.

#include <string>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class LevelupConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Description;
    AttrDataConfig m_AttrData;
};
