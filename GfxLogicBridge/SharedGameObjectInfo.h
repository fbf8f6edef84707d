#pragma once
// The per-object state record that the logic thread and the main thread both
// read and write.  Scalars are atomics, so that either side may read a field
// the other writes without a data race; a side sets the values first and the
// change flag after them, and the other side takes the values when it sees
// the flag and clears it.  Lists that one side fills while the other reads
// are SharedLists.  Fields marked "main thread only" are touched only by the
// graphics side.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/SharedList.h"

namespace Engine {
class GameObject;
class Material;
}

// Called when the object is hit: the attacker's scene object and the impact id.
using EventCheckHitCanRelease = MyAction<Engine::GameObject*, int>;

// The materials of one renderer.
using MaterialArray = std::vector<std::shared_ptr<Engine::Material>>;

class SharedGameObjectInfo {
public:
    SharedGameObjectInfo() = default;
    SharedGameObjectInfo(const SharedGameObjectInfo&) = delete;
    SharedGameObjectInfo& operator=(const SharedGameObjectInfo&) = delete;

    std::atomic<int> m_ActorId{0};
    std::atomic<int> m_LogicObjectId{0};
    std::atomic<int> SummonOwnerActorId{-1};
    std::atomic<int> SummonOwnerSkillId{-1};
    std::atomic<bool> IsSummonWithAI{false};
    std::atomic<bool> IsSimulate{false};
    SharedList<int> Summons;
    std::atomic<int> SignForSkill{0};
    std::atomic<bool> IsFloat{false};

    std::atomic<float> X{0.0f};
    std::atomic<float> Y{0.0f};
    std::atomic<float> Z{0.0f};
    std::atomic<float> Sx{1.0f};
    std::atomic<float> Sy{1.0f};
    std::atomic<float> Sz{1.0f};

    std::atomic<float> Blood{0.0f};
    std::atomic<float> MaxBlood{0.0f};
    std::atomic<float> Energy{0.0f};
    std::atomic<float> MaxEnergy{0.0f};
    std::atomic<float> Rage{0.0f};
    std::atomic<float> MaxRage{0.0f};
    std::atomic<float> FightingScore{0.0f};
    // The player's ex skill is in cool-down (written by the logic each tick,
    // read by the skill bar's rage gauge).
    std::atomic<bool> IsExSkillInCD{false};

    std::atomic<int> GfxStateFlag{0};
    std::atomic<bool> IsDead{false};
    std::atomic<int> AnimConfigId{0};

    std::atomic<bool> DataChangedByLogic{false};
    std::atomic<bool> DataChangedByGfx{false};
    std::atomic<bool> WantDirChangedByGfx{false};

    std::atomic<bool> IsSkillGfxAnimation{false};
    std::atomic<bool> IsImpactGfxAnimation{false};
    std::atomic<bool> IsSkillGfxMoveControl{false};
    std::atomic<bool> IsImpactGfxMoveControl{false};
    std::atomic<bool> IsSkillGfxRotateControl{false};
    std::atomic<bool> IsImpactGfxRotateControl{false};

    std::atomic<int> TargetActorID{-1};
    std::atomic<float> MaxTargetX{0.0f};
    std::atomic<float> MaxTargetY{0.0f};
    std::atomic<bool> reSetRotate{false};
    std::atomic<int> OwnerActorID{-1};
    SharedList<int> weapons;
    std::atomic<bool> notSycnMove{false};

    std::atomic<bool> IsNpc{false};
    std::atomic<bool> IsPlayer{false};
    std::atomic<bool> IsEquip{false};
    std::atomic<bool> IsSuperArmor{false};
    std::atomic<int> CampId{0};
    std::atomic<int> UnitId{0};
    std::atomic<int> LinkId{0};

    std::atomic<bool> IsTouchDown{false};
    std::atomic<float> LastTouchX{0.0f};
    std::atomic<float> LastTouchY{0.0f};
    std::atomic<float> LastTouchZ{0.0f};

    std::atomic<bool> CanHitMove{true};
    std::atomic<bool> IsLogicMoving{false};
    std::atomic<float> MoveCos{0.0f};
    std::atomic<float> MoveSin{0.0f};
    std::atomic<float> MoveSpeed{0.0f};
    std::atomic<float> HeadTurnSpeed{0.0f};
    std::atomic<float> BodyTurnSpeed{0.0f};
    std::atomic<float> MoveTargetDistanceSqr{0.0f};
    std::atomic<float> FaceDir{0.0f};
    std::atomic<float> AdjustDx{0.0f};
    std::atomic<float> AdjustDz{0.0f};
    std::atomic<float> CurTime{0.0f};
    std::atomic<float> TotalTime{0.0f};
    std::atomic<float> WantFaceDir{0.0f};
    std::atomic<bool> AcceptStiffEffect{true};

    std::atomic<bool> IsIndicatorVisible{false};
    std::atomic<int> IndicatorType{0};
    std::atomic<float> IndicatorDir{0.0f};

    // Main thread only.
    std::vector<MaterialArray> m_SkinedOriginalMaterials;
    bool m_SkinedMaterialChanged = false;
    std::vector<MaterialArray> m_MeshOriginalMaterials;
    bool m_MeshMaterialChanged = false;

    SharedList<std::string> HitSounds;
    // Main thread only: set and called by the graphic skill triggers.
    EventCheckHitCanRelease HandleEventCheckHitCanRelease;
    std::atomic<std::int64_t> AddBlockTime{0};
    std::atomic<bool> StopSuperArmor{false};
    // Logic thread only.
    std::string m_ShaderPath;

    bool IsGfxAnimation() const { return IsSkillGfxAnimation || IsImpactGfxAnimation; }
    bool IsGfxMoveControl() const { return IsSkillGfxMoveControl || IsImpactGfxMoveControl; }
};
