#pragma once
// The attribute bonus record embedded in the rows of the NPC, player,
// level-up, buff, robot, equipment and corps asylum tables.
//
// Each bonus column holds one int that carries the kind of bonus and the
// number in hundredths: up to 999999999 an absolute bonus, up to 1999999999
// a percentage of the base value (offset 1000000000), above that a bonus per
// level (offset 2000000000); a negative cell negates the value and keeps the
// kind.  Two quirks belong to the format: the run-speed bonus has no column
// and reads "AddSpd", and the hit-point and rage maxima share one type field,
// which the rage column (read second) decides.

class DBC_Row;

class AttrDataConfig {
public:
    static constexpr int c_MaxAbsoluteValue = 1000000000;
    static constexpr int c_MaxPercentValue = 2000000000;
    static constexpr float c_Rate = 100.0f;

    // The kinds of bonus a decoded value carries.
    static constexpr int c_TypeAbsolute = 0;
    static constexpr int c_TypePercent = 1;
    static constexpr int c_TypeLevel = 2;

    // Reads the 26 bonus columns of the row; missing or bad cells give 0.
    void CollectDataFromDBC(const DBC_Row* node);

    // Decodes one table value into its value and kind.
    static float CalcRealValue(int tableValue, int& type);
    // Kind 0 gives addVal, 1 refVal * addVal, 2 refLevel * addVal, any other 0.
    static float CalcAddedAttrValue(float refVal, int refLevel, float addVal, int type);

    // The attributes, in the order their columns are read.
    enum class Attribute {
        HpMax,
        HpRecover,
        RageMax,
        EpMax,
        EpRecover,
        Ad,
        ADp,
        MDp,
        Cri,
        Pow,
        BackHitPow,
        CrackPow,
        Spd,
        WalkSpd,
        RunSpd,
        FireDam,
        FireErd,
        IceDam,
        IceErd,
        PoisonDam,
        PoisonErd,
        Weight,
        Rps,
        AttackRange,
        HeadRotateSpd,
        BodyRotateSpd,
    };
    static constexpr int c_AttributeCount = int(Attribute::BodyRotateSpd) + 1;

    // The bonus of one attribute: its value and the type field its column
    // sets, applied by CalcAddedAttrValue.  refVal is the attribute's base
    // value (for a percentage bonus), refLevel the character's level (for a
    // per-level bonus).
    float GetAdd(Attribute attribute, float refVal, int refLevel) const;

    float GetAddHpMax(float refVal, int refLevel) const { return GetAdd(Attribute::HpMax, refVal, refLevel); }
    float GetAddRageMax(float refVal, int refLevel) const { return GetAdd(Attribute::RageMax, refVal, refLevel); }
    float GetAddEpMax(float refVal, int refLevel) const { return GetAdd(Attribute::EpMax, refVal, refLevel); }
    float GetAddAd(float refVal, int refLevel) const { return GetAdd(Attribute::Ad, refVal, refLevel); }
    float GetAddADp(float refVal, int refLevel) const { return GetAdd(Attribute::ADp, refVal, refLevel); }
    float GetAddMDp(float refVal, int refLevel) const { return GetAdd(Attribute::MDp, refVal, refLevel); }
    float GetAddCri(float refVal, int refLevel) const { return GetAdd(Attribute::Cri, refVal, refLevel); }
    float GetAddPow(float refVal, int refLevel) const { return GetAdd(Attribute::Pow, refVal, refLevel); }
    float GetAddBackHitPow(float refVal, int refLevel) const { return GetAdd(Attribute::BackHitPow, refVal, refLevel); }
    float GetAddCrackPow(float refVal, int refLevel) const { return GetAdd(Attribute::CrackPow, refVal, refLevel); }
    float GetAddHpRecover(float refVal, int refLevel) const { return GetAdd(Attribute::HpRecover, refVal, refLevel); }
    float GetAddEpRecover(float refVal, int refLevel) const { return GetAdd(Attribute::EpRecover, refVal, refLevel); }
    float GetAddSpd(float refVal, int refLevel) const { return GetAdd(Attribute::Spd, refVal, refLevel); }
    float GetAddWalkSpd(float refVal, int refLevel) const { return GetAdd(Attribute::WalkSpd, refVal, refLevel); }
    float GetAddRunSpd(float refVal, int refLevel) const { return GetAdd(Attribute::RunSpd, refVal, refLevel); }
    float GetAddHeadRotateSpd(float refVal, int refLevel) const
    {
        return GetAdd(Attribute::HeadRotateSpd, refVal, refLevel);
    }
    float GetAddBodyRotateSpd(float refVal, int refLevel) const
    {
        return GetAdd(Attribute::BodyRotateSpd, refVal, refLevel);
    }
    float GetAddFireDam(float refVal, int refLevel) const { return GetAdd(Attribute::FireDam, refVal, refLevel); }
    float GetAddFireErd(float refVal, int refLevel) const { return GetAdd(Attribute::FireErd, refVal, refLevel); }
    float GetAddIceDam(float refVal, int refLevel) const { return GetAdd(Attribute::IceDam, refVal, refLevel); }
    float GetAddIceErd(float refVal, int refLevel) const { return GetAdd(Attribute::IceErd, refVal, refLevel); }
    float GetAddPoisonDam(float refVal, int refLevel) const { return GetAdd(Attribute::PoisonDam, refVal, refLevel); }
    float GetAddPoisonErd(float refVal, int refLevel) const { return GetAdd(Attribute::PoisonErd, refVal, refLevel); }
    float GetAddWeight(float refVal, int refLevel) const { return GetAdd(Attribute::Weight, refVal, refLevel); }
    float GetAddRps(float refVal, int refLevel) const { return GetAdd(Attribute::Rps, refVal, refLevel); }
    float GetAddAttackRange(float refVal, int refLevel) const
    {
        return GetAdd(Attribute::AttackRange, refVal, refLevel);
    }

    float m_AddHpMax = 0.0f;
    int m_HpMaxType = 0;  // shared by the hit-point and rage maxima
    float m_AddHpRecover = 0.0f;
    int m_HpRecoverType = 0;
    float m_AddRageMax = 0.0f;
    float m_AddEpMax = 0.0f;
    int m_EpMaxType = 0;
    float m_AddEpRecover = 0.0f;
    int m_EpRecoverType = 0;
    float m_AddAd = 0.0f;
    int m_AdType = 0;
    float m_AddADp = 0.0f;
    int m_ADpType = 0;
    float m_AddMDp = 0.0f;
    int m_MDpType = 0;
    float m_AddCri = 0.0f;
    int m_CriType = 0;
    float m_AddPow = 0.0f;
    int m_PowType = 0;
    float m_AddBackHitPow = 0.0f;
    int m_BackHitPowType = 0;
    float m_AddCrackPow = 0.0f;
    int m_CrackPowType = 0;
    float m_AddSpd = 0.0f;
    int m_SpdType = 0;
    float m_AddWalkSpd = 0.0f;
    int m_WalkSpdType = 0;
    float m_AddRunSpd = 0.0f;
    int m_RunSpdType = 0;
    float m_AddFireDam = 0.0f;
    int m_FireDamType = 0;
    float m_AddFireErd = 0.0f;
    int m_FireErdType = 0;
    float m_AddIceDam = 0.0f;
    int m_IceDamType = 0;
    float m_AddIceErd = 0.0f;
    int m_IceErdType = 0;
    float m_AddPoisonDam = 0.0f;
    int m_PoisonDamType = 0;
    float m_AddPoisonErd = 0.0f;
    int m_PoisonErdType = 0;
    float m_AddWeight = 0.0f;
    int m_WeightType = 0;
    float m_AddRps = 0.0f;
    int m_RpsType = 0;
    float m_AddAttackRange = 0.0f;
    int m_AttackRangeType = 0;
    float m_AddHeadRotateSpd = 0.0f;
    int m_AddHeadRotateSpdType = 0;
    float m_AddBodyRotateSpd = 0.0f;
    int m_AddBodyRotateSpdType = 0;
};
