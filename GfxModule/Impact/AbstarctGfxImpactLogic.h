#pragma once
// What the hit reaction logics share: the logic interface, the base with
// the common start and stop, the state bits, the collision layers, the
// animation operations, the timed effects and the movement helpers.  Every
// logic is one shared instance: what belongs to a reaction lives in its
// ImpactLogicInfo.  Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "Common/DataTable/Action/Animation_Type.h"
#include "GameObjects/Characters/OperateType.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Impact/ImpactLogicInfo.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"

class IGfxImpactLogic {
public:
    virtual ~IGfxImpactLogic() = default;
    virtual void StartImpact(ImpactLogicInfo& logicInfo) = 0;
    virtual void Tick(ImpactLogicInfo& logicInfo) = 0;
    virtual void OnInterrupted(ImpactLogicInfo& logicInfo) = 0;
    // A new impact of logic id `logicId` reaches this reaction's character:
    // true lets it replace this reaction, false refuses it.
    virtual bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) = 0;
};

class AbstarctGfxImpactLogic : public IGfxImpactLogic {
public:
    void StartImpact(ImpactLogicInfo&) override { }
    void Tick(ImpactLogicInfo&) override { }
    bool OnOtherImpact(int, ImpactLogicInfo&, bool) override { return true; }
    virtual void UpdateEffect(ImpactLogicInfo& logicInfo);
    virtual void StopImpact(ImpactLogicInfo&) { }
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
    virtual void UpdateMovement(ImpactLogicInfo&, float) { }

    // The common start and stop of the moving reactions.
    void GeneralStartImpact(ImpactLogicInfo& logicInfo);
    void GeneralStopImpact(ImpactLogicInfo& logicInfo);

    // True without an object or record, else unless its hit points are above 0.
    static bool IsLogicDead(Engine::GameObject* obj);
    static void SetGfxDead(Engine::GameObject* obj, bool isDead);
    static void SetGfxStateFlag(Engine::GameObject* obj, Operate_Type opType, GfxCharacterState_Type mask);
    static void ClearGfxStateFlag(Engine::GameObject* obj);
    static void InitLayer(Engine::GameObject* obj, const ImpactLogicInfo& info);
    static void ResetLayer(Engine::GameObject* obj, const ImpactLogicInfo& info);
    static void InitMovement(ImpactLogicInfo& info);

    // The clip name of the kind in the character's action row (the row's own
    // text, kept as long as the table); empty when there is none.
    static const std::string& GetAnimationNameByType(Engine::GameObject* obj, Animation_Type type);
    static void PlayAnimation(Engine::GameObject* obj, Animation_Type anim, float speed,
                              Engine::AnimationBlendMode blendMode = Engine::AnimationBlendMode::Blend);
    static void CrossFadeAnimation(Engine::GameObject* obj, Animation_Type anim, float time, float speed);
    // The state whose speed was set; null when none was (with its error line).
    static Engine::AnimationState* SetAnimationSpeed(Engine::GameObject* obj, Animation_Type anim, float speed);
    // The same for the record's own reaction: the state it set last is taken
    // again while it is still the one the look-up would find.
    static Engine::AnimationState* SetAnimationSpeed(ImpactLogicInfo& info, Engine::GameObject* obj,
                                                     Animation_Type anim, float speed);
    static void StopAnimation(Engine::GameObject* obj, Animation_Type anim);
    static bool IsAnimationPlaying(Engine::GameObject* obj, Animation_Type anim);
    // Seconds at speed 1; 0 when anything is missing.
    static float GetAnimationLenthByType(Engine::GameObject* obj, Animation_Type type);
    // What GetAnimationLenthByType reads from the state it finds.
    static float LengthOfState(const Engine::AnimationState& state);
    static float GetAnimationSpeedByTime(const ImpactLogicInfo& info, float time);
    static float GetLockFrameRate(const ImpactLogicInfo& info, float time);

    // Moves in steps of at most 2 units, and only a character that may be
    // moved by hits.
    static void Move(Engine::GameObject* obj, Engine::Vector3 motion);
    static void MoveTo(Engine::GameObject* obj, const Engine::Vector3& pos);
    // The ground under a point, 0.1 above the "Terrains" layer; 0 without one.
    static float GetTerrainHeight(const Engine::Vector3& pos);

protected:
    // Spawns one due effect of the record.
    static void SpawnEffect(ImpactLogicInfo& logicInfo, EffectInfo& effect, bool keepForStop);
    // The curve's world velocity at the curve time, as the record's move direction turns it.
    static Engine::Vector3 CurveVelocity(const ImpactLogicInfo& info, float curveTime, float gravity);
    // Where the bent path puts the character now.
    static Engine::Vector3 DesiredPosition(const ImpactLogicInfo& info);
    // Tells the logic the target's position and facing after a movement step
    // of the record's reaction (a rotation it reported last gives its facing again).
    static void ReportPosition(ImpactLogicInfo& info, Engine::GameObject* target);
    static std::shared_ptr<SharedGameObjectInfo> RecordOf(Engine::GameObject* obj);
    // Gives the reaction's tied effects back to the resource pool, except those
    // the pool already took back after their play time (they may be in use again).
    static void RecycleEffectsDelWithImpact(ImpactLogicInfo& logicInfo);
    static float Now();
    static float FrameTime();
};

// The static helpers of the hit reactions.
class ImpactUtility {
public:
    static int PlayerIgnoreBlockLayer();
    static int MonsterIgnoreBlockLayer();
    static int PlayerLayer();
    static int MonsterLayer();

    static void SetLayer(Engine::GameObject* obj, int layer);
    static float RadianToDegree(float dir);
    // "x y z" with single commas, blanks or bars between; anything else
    // gives the zero vector and an error line.
    static Engine::Vector3 ConvertVector3D(std::string_view vec);
    static void MoveObject(Engine::GameObject* obj, const Engine::Vector3& motion);
    static void PlaySound(Engine::GameObject* obj, const std::string& sound);
};
