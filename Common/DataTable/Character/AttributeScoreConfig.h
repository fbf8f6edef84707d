/*
 * Pairs the fixed numbers of the attributes with the row class that holds their weights, so that a
 * name can serve as the key of its row.
 */
#pragma once
// The score weight of one attribute.

#include <cstdint>
#include <string>

#include "Common/DataTable/IData.h"

// The provider casts a name to int and looks that id up, so a changed number here reads another
// attribute's row.
enum class AttributeScoreName : std::int32_t {
    HP = 1,
    Energy = 2,
    AD = 3,
    ADP = 4,
    MDP = 5,
    Cri = 6,
    CriDamage = 7,
    BackHitPow = 8,
    CrackPow = 9,
    FireDamage = 10,
    IceDamage = 11,
    PoisonDamage = 12,
    FireResistance = 13,
    IceResistance = 14,
    PoisonResistance = 15,
};

class AttributeScoreConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;  // an AttributeScoreName value
    std::string m_Name;
    float m_Score = 0.0f;
    float m_BaseValue = 0.0f;
};
