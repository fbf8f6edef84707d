#pragma once
// The records of a running hit reaction: the reaction itself (pooled), its
// timed effects (pooled) and the parsed impact row they share.  The state
// bits the reactions write (GfxCharacterState_Type) are the object model's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/IPoolAllocatedObject.h"
#include "Common/Foundation/ObjectPool.h"
#include "Common/Foundation/TypedDataCollection.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GfxModule/Impact/ImpactCurves.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

class ImpactLogicData;

namespace Engine {
class Animation;
class AnimationState;
}

// The impact row's MoveMode: which way the movement curve points.
enum class ImpactMovementType : int {
    SenderDir = 0,
    SenderToTarget = 1,
    Inherit = 2,
};

// An effect object a reaction spawned, and when the resource pool takes it
// back by itself.
struct SpawnedEffect {
    Engine::ObjectRef<Engine::GameObject> Object;
    float RecycleTime = 0.0f;
    Engine::GameObject* Get() const { return Object.Get(); }
};

// The parsed form of one impact row, made once when the system starts.
class ImpactCacheData {
public:
    CurveInfo CurveAnimationInfo;
    CurveInfo CurveLockFrameInfo;
    CurveMoveInfo CurveMovementInfo;
    std::vector<float> MoveInfolist;
    Engine::Vector3 AdjustPointV3;
};

// One timed effect of a reaction.
class EffectInfo final : public IPoolAllocatedObject<EffectInfo>, public std::enable_shared_from_this<EffectInfo> {
public:
    void InitPool(ObjectPool<EffectInfo>* pool) override { m_Pool = pool; }
    std::shared_ptr<EffectInfo> Downcast() override { return shared_from_this(); }
    void Reset();
    void Recycle();

    int ActorId = 0;
    bool IsActive = false;
    std::string Path;
    float StartTime = -1.0f;
    float DelayTime = 0.0f;  // ms after the reaction's start
    float PlayTime = 0.0f;   // ms
    std::string MountPoint;
    bool DelWithImpact = false;
    Engine::Vector3 RelativePoint;
    bool RotateWithTarget = false;
    // Degrees for a world placement, radians on a mount point.
    Engine::Vector3 RelativeRotation;

private:
    ObjectPool<EffectInfo>* m_Pool = nullptr;
};

// One running hit reaction.
class ImpactLogicInfo final : public IPoolAllocatedObject<ImpactLogicInfo>,
                              public std::enable_shared_from_this<ImpactLogicInfo> {
public:
    ImpactLogicInfo() = default;

    void InitPool(ObjectPool<ImpactLogicInfo>* pool) override { m_Pool = pool; }
    std::shared_ptr<ImpactLogicInfo> Downcast() override { return shared_from_this(); }
    // Back to the values of a fresh record; the effect records go back to
    // their pool.
    void Reset();
    void Recycle();

    // Fills the effect record from effect row `id` and keeps it; without a
    // row the effect record is recycled at once.
    void AddEffectDataByinfo(int id, const std::shared_ptr<EffectInfo>& efinfo);
    // Rooms of effect lists that reset records left for the next record that
    // keeps an effect (this thread's).
    static std::size_t SpareEffectRoomCount();
    static void DropSpareEffectRooms();

    Engine::GameObject* Sender() const { return m_Sender.Get(); }
    void SetSender(Engine::GameObject* sender) { m_Sender = sender; }
    Engine::GameObject* Target() const { return m_Target.Get(); }
    void SetTarget(Engine::GameObject* target) { m_Target = target; }
    // The instance id the target had; it stays after the object is gone.
    int TargetInstanceId() const { return m_Target.InstanceId(); }

    int LogicId = 0;
    int ImpactId = 0;
    const ImpactLogicData* ConfigData = nullptr;
    const ImpactCacheData* ConfigCacheData = nullptr;
    int ActionType = 9;  // Animation_Type::AT_Hurt0
    float StartTime = 0.0f;
    float ElapsedTime = 0.0f;
    float ElapsedTimeForEffect = 0.0f;
    // The row's impact time, milliseconds.  Kept whole: cut to whole seconds
    // a 999 ms reaction would end at once and a 1,999 ms one after 1 s.
    int Duration = 0;
    bool IsActive = false;
    Engine::Vector3 AdjustPoint;
    float AdjustAppend = 0.0f;
    float AdjustDegreeXZ = 0.0f;
    float AdjustDegreeY = 0.0f;
    Engine::Vector3 NormalEndPoint;
    Engine::Vector3 OrignalPos;
    Engine::Vector3 NormalPos;
    Engine::Vector3 Velocity;
    Engine::Vector3 ImpactSrcPos;
    float ImpactSrcDir = 0.0f;
    // The reaction logics' parameters, made by the first logic that keeps
    // some on this record and kept with it (Reset empties them): a record
    // made for a crowd's reactions that keep none makes none.
    TypedDataCollection& CustomDatas();
    // The parameters of type T kept on the record, or null.
    template <class T>
    T* CustomData() const
    {
        return m_CustomDatas ? m_CustomDatas->GetData<T>() : nullptr;
    }
    void ClearCustomDatas();
    // Point into ConfigCacheData, or into the curves parsed for a row
    // without a cache entry.
    const CurveInfo* AnimationInfo = nullptr;
    const CurveInfo* LockFrameInfo = nullptr;
    const CurveMoveInfo* MovementInfo = nullptr;
    Engine::Quaternion MoveDir = Engine::Quaternion::Identity();
    std::vector<std::shared_ptr<EffectInfo>> EffectList;
    // Effects to recycle when the reaction stops, while they are still its own.
    std::vector<SpawnedEffect> EffectsDelWithImpact;
    // Curves of a row that had no cache entry.
    std::shared_ptr<ImpactCacheData> OwnCacheData;
    // The target's rotation that a movement report last turned into a
    // facing, and that facing (radians): the same rotation, to the bit, has
    // the same facing, so a character that did not turn is not converted again.
    Engine::Quaternion ReportedRotation;
    float ReportedFacing = 0.0f;
    bool HasReportedFacing = false;
    // The clip state the reaction's speed was last set on, with the
    // component's states' version then: while the component lives and the
    // version holds, the state is still the one of its name.
    Engine::ObjectRef<Engine::Animation> SpeedAnimation;
    std::uint64_t SpeedStatesVersion = 0;
    Engine::AnimationState* SpeedState = nullptr;

private:
    ObjectPool<ImpactLogicInfo>* m_Pool = nullptr;
    std::unique_ptr<TypedDataCollection> m_CustomDatas;
    Engine::ObjectRef<Engine::GameObject> m_Sender;
    Engine::ObjectRef<Engine::GameObject> m_Target;
};
