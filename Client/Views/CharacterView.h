#pragma once
// The logic-side view of one character: it asks the bridge for the scene
// object, owns the object's shared state record, and decides from its
// owner's state which animation plays (stand and idle, move, death, story
// animations) and when the character shows its combat form.  Logic thread
// only: it never touches a scene object, it sends graphic commands.

#include <cstdint>
#include <memory>
#include <string>

#include "Client/Views/CharacterAnimationInfo.h"
#include "Common/DataTable/Action/Animation_Type.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

class CharacterInfo;
class Data_ActionConfig;

enum class IdleState : int { kNotIdle = 0, kReady = 1, kBegin = 2 };

class CharacterView {
public:
    CharacterView();
    virtual ~CharacterView() = default;
    CharacterView(const CharacterView&) = delete;
    CharacterView& operator=(const CharacterView&) = delete;

    int Actor() const { return m_Actor; }
    int ObjId() const { return m_ObjId; }
    const std::shared_ptr<SharedGameObjectInfo>& ObjectInfo() const { return m_ObjectInfo; }
    bool IsCombatState() const { return m_IsCombatState; }
    bool Visible() const { return m_Visible; }
    void SetVisible(bool value) { m_Visible = UpdateVisible(value); }
    bool CanAffectPlayerSelf() const;
    IdleState GetIdleState() const { return m_IdleState; }
    std::int64_t IdleInterval() const { return m_IdleInterval; }
    const CharacterAnimationInfo& AnimationInfo() const { return m_CharacterAnimationInfo; }
    const Data_ActionConfig* CurActionConfig() const { return m_CurActionConfig; }

    void Init();
    virtual void UpdateIdle();
    virtual CharacterInfo* GetOwner() const { return nullptr; }
    virtual void CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir,
                             float scale, std::int64_t blocktime, bool stopsuperarmor);
    virtual bool UpdateVisible(bool visible);

    void InitAnimationSets();
    // A random animation name of the type; empty without a table or animation.
    // It is the table row's own text, not a copy: for use at once.
    const std::string& GetAnimationNameByType(Animation_Type type) const;
    void PlayAnimation(Animation_Type type, float speed = 1.0f);
    // Plays the named animation as `PlayAnimation` does; nothing for an empty name.
    void PlayAnimationByName(const std::string& name, float speed = 1.0f);
    void PlayQueuedAnimation(Animation_Type type, float speed = 1.0f);
    void StopAnimation(Animation_Type type);
    void PlayStoryAnimation(Animation_Type type, std::int64_t remain_time, bool isQueued);
    bool IsPlayingStoryAnim() const { return m_IsStoryAnimationPlaying; }
    void UpdateStoryAnim();

    void UpdateMoveAnimation();
    void StartMoveAnimation();
    void StopMoveAnimation();
    void FadeToStand();
    bool IsMoveStateChange() const;
    void UpdateAnimInfo();
    void GetAnimationDirAndSpeed(MovementMode mode, float move_speed, Animation_Type& at, float& speed_factor) const;
    void UpdateDead();

    void UpdateState();
    bool IsInCombatState() const;
    void EnterCombatState();
    void UpdateLastLeaveCombatTime();
    void UpdateMovement();

    void CreateBornEffect(int parentActor, const std::string& effect, float scale, float time);
    void CreateBornEffectByPosition(float x, float y, float z, const std::string& effect, float scale, float time);
    void DestroyActor();

protected:
    // The cross-fade of the idle animation, with the fade the owner's skill
    // state asks for; resetFade restores the owner's default fades after it.
    void PlayIdleAnimation(bool resetFade);

    bool m_IsCombatState = false;
    const Data_ActionConfig* m_CurActionConfig = nullptr;
    CharacterAnimationInfo m_CharacterAnimationInfo;
    IdleState m_IdleState = IdleState::kNotIdle;
    std::int64_t m_BeginIdleTime = 0;
    std::int64_t m_IdleInterval = 0;
    bool m_IsStoryAnimationPlaying = false;
    std::int64_t m_StoryAnimStopTime = 0;
    int m_Actor = 0;
    int m_ObjId = 0;
    std::shared_ptr<SharedGameObjectInfo> m_ObjectInfo;
    std::int64_t m_LastLeaveCombatTime = 0;
    bool m_IsCombat2IdleChanging = true;
    bool m_IsWeaponMoved = false;
    bool m_Visible = true;
    bool m_CanAffectPlayerSelf = true;
};
