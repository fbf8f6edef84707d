/*
 * Decodes the bonus columns of a row and later applies them to a character's base value and level.
 * One constant table, s_Columns, ties each attribute to its column name and to the fields for its
 * value and kind. CollectDataFromDBC walks that table and stores what CalcRealValue makes of each
 * cell; GetAdd picks one entry by attribute and passes the stored pair to CalcAddedAttrValue.
 * Until a row is read, all values and kinds are 0, so each bonus is 0.
 */
#include "Common/DataTable/Character/AttrDataConfig.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "Common/DataTable/DBCUtil.h"

namespace {

// One entry of the map from attribute to storage. The member pointers name fields, not an object,
// so one constant table serves every AttrDataConfig.
struct AttrColumn {
    AttrDataConfig::Attribute m_Attribute;
    std::string_view m_Column;
    float AttrDataConfig::*m_Value;
    int AttrDataConfig::*m_Type;
};

using A = AttrDataConfig::Attribute;

// In reading order, one per attribute: a later column that writes the same
// type field wins.
constexpr std::array<AttrColumn, AttrDataConfig::c_AttributeCount> s_Columns{{
    {A::HpMax, "AddHpMax", &AttrDataConfig::m_AddHpMax, &AttrDataConfig::m_HpMaxType},
    {A::HpRecover, "AddHpRecover", &AttrDataConfig::m_AddHpRecover, &AttrDataConfig::m_HpRecoverType},
    {A::RageMax, "AddRageMax", &AttrDataConfig::m_AddRageMax, &AttrDataConfig::m_HpMaxType},
    {A::EpMax, "AddEpMax", &AttrDataConfig::m_AddEpMax, &AttrDataConfig::m_EpMaxType},
    {A::EpRecover, "AddEpRecover", &AttrDataConfig::m_AddEpRecover, &AttrDataConfig::m_EpRecoverType},
    {A::Ad, "AddAd", &AttrDataConfig::m_AddAd, &AttrDataConfig::m_AdType},
    {A::ADp, "AddADp", &AttrDataConfig::m_AddADp, &AttrDataConfig::m_ADpType},
    {A::MDp, "AddMDp", &AttrDataConfig::m_AddMDp, &AttrDataConfig::m_MDpType},
    {A::Cri, "AddCri", &AttrDataConfig::m_AddCri, &AttrDataConfig::m_CriType},
    {A::Pow, "AddPow", &AttrDataConfig::m_AddPow, &AttrDataConfig::m_PowType},
    {A::BackHitPow, "AddBackHitPow", &AttrDataConfig::m_AddBackHitPow, &AttrDataConfig::m_BackHitPowType},
    {A::CrackPow, "AddCrackPow", &AttrDataConfig::m_AddCrackPow, &AttrDataConfig::m_CrackPowType},
    {A::Spd, "AddSpd", &AttrDataConfig::m_AddSpd, &AttrDataConfig::m_SpdType},
    {A::WalkSpd, "AddWalkSpd", &AttrDataConfig::m_AddWalkSpd, &AttrDataConfig::m_WalkSpdType},
    {A::RunSpd, "AddSpd", &AttrDataConfig::m_AddRunSpd, &AttrDataConfig::m_RunSpdType},
    {A::FireDam, "AddFireDam", &AttrDataConfig::m_AddFireDam, &AttrDataConfig::m_FireDamType},
    {A::FireErd, "AddFireErd", &AttrDataConfig::m_AddFireErd, &AttrDataConfig::m_FireErdType},
    {A::IceDam, "AddIceDam", &AttrDataConfig::m_AddIceDam, &AttrDataConfig::m_IceDamType},
    {A::IceErd, "AddIceErd", &AttrDataConfig::m_AddIceErd, &AttrDataConfig::m_IceErdType},
    {A::PoisonDam, "AddPoisonDam", &AttrDataConfig::m_AddPoisonDam, &AttrDataConfig::m_PoisonDamType},
    {A::PoisonErd, "AddPoisonErd", &AttrDataConfig::m_AddPoisonErd, &AttrDataConfig::m_PoisonErdType},
    {A::Weight, "AddWeight", &AttrDataConfig::m_AddWeight, &AttrDataConfig::m_WeightType},
    {A::Rps, "AddRps", &AttrDataConfig::m_AddRps, &AttrDataConfig::m_RpsType},
    {A::AttackRange, "AddAttackRange", &AttrDataConfig::m_AddAttackRange, &AttrDataConfig::m_AttackRangeType},
    {A::HeadRotateSpd, "AddHeadRotateSpd", &AttrDataConfig::m_AddHeadRotateSpd,
     &AttrDataConfig::m_AddHeadRotateSpdType},
    {A::BodyRotateSpd, "AddBodyRotateSpd", &AttrDataConfig::m_AddBodyRotateSpd,
     &AttrDataConfig::m_AddBodyRotateSpdType},
}};

// GetAdd uses the attribute's number as an index, so entry i must be attribute i. A swapped pair
// stops the build, and so does a forgotten entry, since the array's unfilled last place would read
// as attribute 0.
constexpr bool ListsEachAttributeAtItsPlace()
{
    for (std::size_t i = 0; i < s_Columns.size(); ++i)
        if (int(s_Columns[i].m_Attribute) != int(i))
            return false;
    return true;
}
static_assert(ListsEachAttributeAtItsPlace(),
              "s_Columns must list the attributes in the order of AttrDataConfig::Attribute");

}  // namespace

void AttrDataConfig::CollectDataFromDBC(const DBC_Row* node)
{
    // The order matters for the shared type field: AddRageMax comes after AddHpMax and leaves its
    // kind in m_HpMaxType.
    for (const AttrColumn& column : s_Columns) {
        int type = 0;
        // A missing cell decodes as 0 and still writes value 0 and kind 0, so nothing of an
        // earlier read remains.
        this->*column.m_Value = CalcRealValue(DBCUtil::ExtractNumeric<int>(node, column.m_Column, 0), type);
        this->*column.m_Type = type;
    }
}

float AttrDataConfig::GetAdd(Attribute attribute, float refVal, int refLevel) const
{
    // attribute must be one of the enumerators, as the index is not checked here.
    const AttrColumn& column = s_Columns[std::size_t(attribute)];
    return CalcAddedAttrValue(refVal, refLevel, this->*column.m_Value, this->*column.m_Type);
}

float AttrDataConfig::CalcRealValue(int tableValue, int& type)
{
    // 64 bits so that the magnitude of the most negative int is defined.
    const std::int64_t magnitude = tableValue < 0 ? -std::int64_t(tableValue) : std::int64_t(tableValue);
    float value = 0.0f;
    // The ranges are told apart by magnitude, lowest first: 12550 is absolute and gives 125.5.
    if (magnitude < c_MaxAbsoluteValue) {
        type = c_TypeAbsolute;
        value = float(magnitude) / c_Rate;
    } else if (magnitude < c_MaxPercentValue) {
        type = c_TypePercent;
        // Divided twice, from hundredths of a percent to a fraction: 1000002500 leaves 2500, then
        // 25, then 0.25. The offset comes off while the number is still an integer, because a
        // float near 1000000000 moves in steps of 64 and would lose the small digits.
        value = float(magnitude - c_MaxAbsoluteValue) / c_Rate / c_Rate;
    } else {
        type = c_TypeLevel;
        // 2000000300 leaves 300 and gives 3 per level.
        value = float(magnitude - c_MaxPercentValue) / c_Rate;
    }
    // The sign goes back on last and does not touch the kind: -1000002500 is a percentage of
    // -0.25.
    return tableValue < 0 ? -value : value;
}

// Returns just the part to add, without the base value.
float AttrDataConfig::CalcAddedAttrValue(float refVal, int refLevel, float addVal, int type)
{
    switch (type) {
    case c_TypeAbsolute:
        return addVal;
    case c_TypePercent:
        // A base value of 800 with 0.25 gives 200.
        return refVal * addVal;
    case c_TypeLevel:
        // Level 10 with 3 per level gives 30; refVal plays no part.
        return float(refLevel) * addVal;
    default:
        return 0.0f;
    }
}
