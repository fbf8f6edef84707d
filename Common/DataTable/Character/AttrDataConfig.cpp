#include "Common/DataTable/Character/AttrDataConfig.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "Common/DataTable/DBCUtil.h"

namespace {

struct AttrColumn {
    std::string_view m_Column;
    float AttrDataConfig::*m_Value;
    int AttrDataConfig::*m_Type;
};

// In reading order: a later column that writes the same type field wins.
constexpr std::array<AttrColumn, 26> s_Columns{{
    {"AddHpMax", &AttrDataConfig::m_AddHpMax, &AttrDataConfig::m_HpMaxType},
    {"AddHpRecover", &AttrDataConfig::m_AddHpRecover, &AttrDataConfig::m_HpRecoverType},
    {"AddRageMax", &AttrDataConfig::m_AddRageMax, &AttrDataConfig::m_HpMaxType},
    {"AddEpMax", &AttrDataConfig::m_AddEpMax, &AttrDataConfig::m_EpMaxType},
    {"AddEpRecover", &AttrDataConfig::m_AddEpRecover, &AttrDataConfig::m_EpRecoverType},
    {"AddAd", &AttrDataConfig::m_AddAd, &AttrDataConfig::m_AdType},
    {"AddADp", &AttrDataConfig::m_AddADp, &AttrDataConfig::m_ADpType},
    {"AddMDp", &AttrDataConfig::m_AddMDp, &AttrDataConfig::m_MDpType},
    {"AddCri", &AttrDataConfig::m_AddCri, &AttrDataConfig::m_CriType},
    {"AddPow", &AttrDataConfig::m_AddPow, &AttrDataConfig::m_PowType},
    {"AddBackHitPow", &AttrDataConfig::m_AddBackHitPow, &AttrDataConfig::m_BackHitPowType},
    {"AddCrackPow", &AttrDataConfig::m_AddCrackPow, &AttrDataConfig::m_CrackPowType},
    {"AddSpd", &AttrDataConfig::m_AddSpd, &AttrDataConfig::m_SpdType},
    {"AddWalkSpd", &AttrDataConfig::m_AddWalkSpd, &AttrDataConfig::m_WalkSpdType},
    {"AddSpd", &AttrDataConfig::m_AddRunSpd, &AttrDataConfig::m_RunSpdType},
    {"AddFireDam", &AttrDataConfig::m_AddFireDam, &AttrDataConfig::m_FireDamType},
    {"AddFireErd", &AttrDataConfig::m_AddFireErd, &AttrDataConfig::m_FireErdType},
    {"AddIceDam", &AttrDataConfig::m_AddIceDam, &AttrDataConfig::m_IceDamType},
    {"AddIceErd", &AttrDataConfig::m_AddIceErd, &AttrDataConfig::m_IceErdType},
    {"AddPoisonDam", &AttrDataConfig::m_AddPoisonDam, &AttrDataConfig::m_PoisonDamType},
    {"AddPoisonErd", &AttrDataConfig::m_AddPoisonErd, &AttrDataConfig::m_PoisonErdType},
    {"AddWeight", &AttrDataConfig::m_AddWeight, &AttrDataConfig::m_WeightType},
    {"AddRps", &AttrDataConfig::m_AddRps, &AttrDataConfig::m_RpsType},
    {"AddAttackRange", &AttrDataConfig::m_AddAttackRange, &AttrDataConfig::m_AttackRangeType},
    {"AddHeadRotateSpd", &AttrDataConfig::m_AddHeadRotateSpd, &AttrDataConfig::m_AddHeadRotateSpdType},
    {"AddBodyRotateSpd", &AttrDataConfig::m_AddBodyRotateSpd, &AttrDataConfig::m_AddBodyRotateSpdType},
}};

}  // namespace

void AttrDataConfig::CollectDataFromDBC(const DBC_Row* node)
{
    for (const AttrColumn& column : s_Columns) {
        int type = 0;
        this->*column.m_Value = CalcRealValue(DBCUtil::ExtractNumeric<int>(node, column.m_Column, 0), type);
        this->*column.m_Type = type;
    }
}

float AttrDataConfig::CalcRealValue(int tableValue, int& type)
{
    // 64 bits so that the magnitude of the most negative int is defined.
    const std::int64_t magnitude = tableValue < 0 ? -std::int64_t(tableValue) : std::int64_t(tableValue);
    float value = 0.0f;
    if (magnitude < c_MaxAbsoluteValue) {
        type = c_TypeAbsolute;
        value = float(magnitude) / c_Rate;
    } else if (magnitude < c_MaxPercentValue) {
        type = c_TypePercent;
        value = float(magnitude - c_MaxAbsoluteValue) / c_Rate / c_Rate;
    } else {
        type = c_TypeLevel;
        value = float(magnitude - c_MaxPercentValue) / c_Rate;
    }
    return tableValue < 0 ? -value : value;
}

float AttrDataConfig::CalcAddedAttrValue(float refVal, int refLevel, float addVal, int type)
{
    switch (type) {
    case c_TypeAbsolute:
        return addVal;
    case c_TypePercent:
        return refVal * addVal;
    case c_TypeLevel:
        return float(refLevel) * addVal;
    default:
        return 0.0f;
    }
}
