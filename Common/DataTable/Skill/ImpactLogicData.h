/*
 * Declares the row that describes a hit: which logic and effects it uses, how it moves the target,
 * its damage figures and the conditions that end it. The initialisers are the same values that
 * CollectDataFromDBC falls back to, so an object built by hand starts out like a row with empty
 * cells. The fields are public and nothing here checks them after a read.
 */
#pragma once
// One impact: what a hit does to its target.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class ImpactLogicData : public IData {
public:
    // Number of "Effect" columns, "Effect0" to "Effect4".
    static constexpr int EffectCount = 5;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return ImpactId; }

    // Returns the MaxDist column as it stands; neither MoveMode nor CurveMoveInfo enters into it.
    float CalcMaxMoveDistance() const { return MaxDist; }

    int ImpactId = -1;
    int ImpactLogicId = -1;
    int ImpactGfxLogicId = -1;
    std::string ImpactDescription;
    int ImpactType = -1;
    bool BreakSuperArmor = false;
    bool BreakParry = false;
    bool IsDebuff = true;
    bool IgnoreBlock = true;
    std::vector<int> TargetFigure;
    int ImpactTime = -1;
    int BuffDataId = -1;
    int MaxRank = -1;
    std::string AnimationInfo;
    std::string LockFrameInfo;
    std::string CurveMoveInfo;
    int MoveMode = -1;
    std::string AdjustPoint;
    float AdjustAppend = 0.0f;
    float AdjustDegreeXZ = 0.0f;
    float AdjustDegreeY = 0.0f;
    float MaxDist = 0.0f;
    int DamageType = 0;
    int ElementType = 0;
    int DamageValue = 0;
    float DamageRate = 1.0f;
    float LevelRate = 0.0f;
    bool IsDeadDisappear = false;
    bool CanBeCancel = false;
    bool IsAbsorbHurt = false;
    bool IsReflect = false;
    float FallDownTime = -1.0f;
    float OnGroundTime = 0.3f;
    float GetUpTime = -1.0f;
    bool IsDamageDisappear = false;
    bool IsFightDisappear = false;
    bool IsShootDisappear = false;
    bool IsSkillDisappear = false;
    float HitSoundProb = 0.1f;
    // Read from the column "cameraShake".
    int shakeCameraInfo = 1;
    // EffectCount lists of effect-table ids, one per "Effect" column.
    std::vector<std::vector<int>> EffectList = std::vector<std::vector<int>>(EffectCount);
    // Read from the column "AnimationType".
    std::vector<int> ActionList;
    // The count after clamping, not the raw cell; when it is 0 or less, ExtraParams is empty.
    int ParamNum = 0;
    std::vector<std::string> ExtraParams;
    std::vector<int> m_LevelEvolutionList;
};
