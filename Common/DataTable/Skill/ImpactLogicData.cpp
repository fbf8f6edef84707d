/*
 * Turns one impact row into an ImpactLogicData. Most columns are copied straight into a field,
 * with a fallback that equals the field's initialiser in the header, so a change to one default
 * needs the same change in the other place. The last part is different: it gathers the numbered
 * effect columns into a list of lists and reads as many extra parameters as the row's own count
 * allows. SkillConfigProvider holds the resulting rows.
 */
#include "Common/DataTable/Skill/ImpactLogicData.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/Converter.h"

bool ImpactLogicData::CollectDataFromDBC(const DBC_Row* node)
{
    ImpactId = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    // For this and the other ids and type numbers that fall back to -1, 0 stays a value that the
    // table can state.
    ImpactLogicId = DBCUtil::ExtractNumeric<int>(node, "LogicId", -1);
    ImpactGfxLogicId = DBCUtil::ExtractNumeric<int>(node, "GfxLogicId", -1);
    ImpactDescription = DBCUtil::ExtractString(node, "Description", "");
    ImpactType = DBCUtil::ExtractNumeric<int>(node, "ImpactType", -1);
    BreakSuperArmor = DBCUtil::ExtractBool(node, "BreakSuperArmor", false);
    BreakParry = DBCUtil::ExtractBool(node, "BreakParry", false);
    // This flag and IgnoreBlock are the two that fall back to true; a row has to state false to
    // turn them off.
    IsDebuff = DBCUtil::ExtractBool(node, "IsDebuff", true);
    IgnoreBlock = DBCUtil::ExtractBool(node, "IgnoreBlock", true);
    TargetFigure = DBCUtil::ExtractNumericList<int>(node, "TargetFigure");
    ImpactTime = DBCUtil::ExtractNumeric<int>(node, "ImpactTime", -1);
    BuffDataId = DBCUtil::ExtractNumeric<int>(node, "BuffDataId", -1);
    MaxRank = DBCUtil::ExtractNumeric<int>(node, "MaxRank", -1);
    AnimationInfo = DBCUtil::ExtractString(node, "AnimationInfo", "");
    LockFrameInfo = DBCUtil::ExtractString(node, "LockFrameInfo", "");
    // The column is "CurveMove", without the "Info" of the field.
    CurveMoveInfo = DBCUtil::ExtractString(node, "CurveMove", "");
    MoveMode = DBCUtil::ExtractNumeric<int>(node, "MoveMode", -1);
    AdjustPoint = DBCUtil::ExtractString(node, "AdjustPoint", "");
    AdjustAppend = DBCUtil::ExtractNumeric<float>(node, "AdjustAppend", 0.0f);
    AdjustDegreeXZ = DBCUtil::ExtractNumeric<float>(node, "AdjustDegreeXZ", 0.0f);
    AdjustDegreeY = DBCUtil::ExtractNumeric<float>(node, "AdjustDegreeY", 0.0f);
    MaxDist = DBCUtil::ExtractNumeric<float>(node, "MaxDist", 0.0f);
    DamageType = DBCUtil::ExtractNumeric<int>(node, "DamageType", 0);
    ElementType = DBCUtil::ExtractNumeric<int>(node, "ElementType", 0);
    DamageValue = DBCUtil::ExtractNumeric<int>(node, "DamageValue", 0);
    // Falls back to 1 where LevelRate falls back to 0, so the two rates cannot share a default.
    DamageRate = DBCUtil::ExtractNumeric<float>(node, "DamageRate", 1.0f);
    LevelRate = DBCUtil::ExtractNumeric<float>(node, "LevelRate", 0.0f);
    IsDeadDisappear = DBCUtil::ExtractBool(node, "IsDeadDisappear", false);
    CanBeCancel = DBCUtil::ExtractBool(node, "CanBeCancel", false);
    IsAbsorbHurt = DBCUtil::ExtractBool(node, "IsAbsorbHurt", false);
    IsReflect = DBCUtil::ExtractBool(node, "IsReflect", false);
    FallDownTime = DBCUtil::ExtractNumeric<float>(node, "FallDownTime", -1.0f);
    // The only one of the three fall, ground and get-up times with a fallback that is not -1.
    OnGroundTime = DBCUtil::ExtractNumeric<float>(node, "OnGroundTime", 0.3f);
    GetUpTime = DBCUtil::ExtractNumeric<float>(node, "GetUpTime", -1.0f);
    IsDamageDisappear = DBCUtil::ExtractBool(node, "IsDamageDisappear", false);
    IsFightDisappear = DBCUtil::ExtractBool(node, "IsFightDisappear", false);
    IsShootDisappear = DBCUtil::ExtractBool(node, "IsShootDisappear", false);
    IsSkillDisappear = DBCUtil::ExtractBool(node, "IsSkillDisappear", false);
    HitSoundProb = DBCUtil::ExtractNumeric<float>(node, "HitSoundProb", 0.1f);
    shakeCameraInfo = DBCUtil::ExtractNumeric<int>(node, "cameraShake", 1);

    // Sets the size before the loop writes by index, and drops lists left from an earlier read
    // into this object. There are always EffectCount lists, so an empty column leaves an empty
    // list in its place and does not shift the later ones.
    EffectList.assign(EffectCount, {});
    // Column "Effect0" goes to entry 0 and "Effect4" to entry 4. Each cell is read as text and
    // then split into numbers, so one column can name several effects.
    for (int i = 0; i < EffectCount; ++i)
        EffectList[std::size_t(i)] =
            Converter::ConvertNumericList<int>(DBCUtil::ExtractString(node, "Effect" + std::to_string(i), ""));

    // The animation numbers come from "AnimationType", while the AnimationInfo text above has a
    // column of its own.
    ActionList = DBCUtil::ExtractNumericList<int>(node, "AnimationType");
    // The count written in the row goes through ClampCount before it is stored, so ParamNum can
    // differ from the cell.
    ParamNum = DataRowUtil::ClampCount(node, "ParamNum", DBCUtil::ExtractNumeric<int>(node, "ParamNum", 0));
    // Cleared first, so that a row without parameters ends with an empty list even if this object
    // was filled before.
    ExtraParams.clear();
    if (ParamNum > 0)
        ExtraParams = DataRowUtil::ExtractNumberedStrings(node, "ParamNum", "Param", ParamNum);
    m_LevelEvolutionList = DBCUtil::ExtractNumericList<int>(node, "LevelEvolutionList");
    return true;
}
