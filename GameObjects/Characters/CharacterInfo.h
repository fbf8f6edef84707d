#pragma once
// The logic-thread model of every character in a battle scene: identity,
// level, hit points, energy and rage, camp, two attribute sets, state flags,
// control links, sight and hate data, and its movement and skill state.
// Mechas, NPCs and equipment actors derive from it.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/CampIdEnum.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/CombatStatisticInfo.h"
#include "GameObjects/Movement/MovementStateInfo.h"
#include "GameObjects/Skills/SkillStateInfo.h"
#include "GameObjects/Characters/TalentManager.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ISpaceObject.h"

class EquipmentManager;
class ISkillController;
class ISpatialSystem;
class LevelupConfig;
class MechaManager;
class NpcManager;
class SceneContextInfo;

class CharacterInfo {
public:
    // The character's adapter in the spatial system.
    class SpaceObjectImpl final : public ISpaceObject {
    public:
        SpaceObjectImpl(CharacterInfo& owner, SpatialObjType type)
            : m_CharacterInfo(owner)
            , m_ObjType(type)
        { }

        std::uint32_t GetID() const override { return static_cast<std::uint32_t>(m_CharacterInfo.GetId()); }
        SpatialObjType GetObjType() const override { return m_ObjType; }
        ScriptRuntime::Vector3 GetPosition() const override;
        float GetRadius() const override { return m_CharacterInfo.GetRadius(); }
        ScriptRuntime::Vector3 GetVelocity() const override;
        bool IsAvoidable() const override;
        std::vector<ISpaceObject*>& GetCollideObjects() override { return m_CollideObjects; }
        void OnDepartObject(ISpaceObject* obj) override;
        // A CharacterInfo*.
        std::any RealObject() const override { return &m_CharacterInfo; }

    private:
        CharacterInfo& m_CharacterInfo;
        SpatialObjType m_ObjType;
        std::vector<ISpaceObject*> m_CollideObjects;
    };

    // Longest controller chain a walk follows; linking refuses cycles, so
    // this only guards against a chain grown absurdly long.
    static constexpr int c_MaxControlChain = 64;

    explicit CharacterInfo(int id);
    virtual ~CharacterInfo();
    CharacterInfo(const CharacterInfo&) = delete;
    CharacterInfo& operator=(const CharacterInfo&) = delete;

    virtual bool CanPlayDeadAnim() const { return true; }
    // An NPC whose kind others may not steer around answers true.
    virtual bool IsUnavoidable() const { return false; }

    // Identity.
    int GetId() const { return m_Id; }
    int GetUnitId() const { return m_UnitId; }
    void SetUnitId(int id) { m_UnitId = id; }
    int GetLinkId() const { return m_LinkId; }
    void SetLinkId(int id) { m_LinkId = id; }
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetModel() const { return m_Model; }
    void SetModel(const std::string& model) { m_Model = model; }
    const std::string& GetBornEffect() const { return m_BornEffect; }
    void SetBornEffect(const std::string& effect) { m_BornEffect = effect; }
    float GetBornEffectTime() const { return m_BornEffectTime; }
    void SetBornEffectTime(float t) { m_BornEffectTime = t; }
    int OwnerId() const { return m_OwnerId; }
    void SetOwnerId(int id) { m_OwnerId = id; }
    int TargetId() const { return m_TargetActorId; }
    void SetTargetId(int id) { m_TargetActorId = id; }

    // Level; a change flags the attributes for recalculation.
    int GetLevel() const { return m_Level; }
    void SetLevel(int level);
    bool LevelChanged() const { return m_LevelChanged; }
    void SetLevelChanged(bool v) { m_LevelChanged = v; }
    bool ParterChanged() const { return m_PartnerChanged; }
    void SetParterChanged(bool v) { m_PartnerChanged = v; }

    // Hit points, rage and energy.
    int Hp() const { return m_Hp; }
    int Rage() const { return m_Rage; }
    int Energy() const { return m_Energy; }
    // Not clamped to HpMax: healers compare with HpMax themselves.
    void SetHp(Operate_Type opType, int value);
    void SetRage(Operate_Type opType, int value);
    void SetEnergy(Operate_Type opType, int value);
    bool IsDead() const { return m_Hp <= 0 && m_CanDead; }
    void SetCanDead(bool v) { m_CanDead = v; }
    std::int64_t DeadTime() const { return m_DeadTime; }
    void SetDeadTime(std::int64_t ms) { m_DeadTime = ms; }
    // The graphics side has played the death.
    bool GfxDead() const { return m_GfxDead; }
    void SetGfxDead(bool v) { m_GfxDead = v; }
    std::int64_t EmptyBloodTime() const { return m_EmptyBloodTime; }
    void SetEmptyBloodTime(std::int64_t ms) { m_EmptyBloodTime = ms; }
    void SetBloodNum(int n) { m_BloodNum = n; }
    int GetBloodNum() const { return m_BloodNum; }

    // Armor; a change tells the views.
    bool SuperArmor() const { return m_SuperArmor; }
    void SetSuperArmor(bool v);
    bool NoShowSuperArmor() const { return m_NoShowSuperArmor; }
    void SetNoShowSuperArmor(bool v);
    bool UltraArmor() const { return m_UltraArmor || !m_AcceptStiff; }
    void SetUltraArmor(bool v);
    bool HurtStatus() const { return m_HurtStatus; }
    void SetHurtStatus(bool v) { m_HurtStatus = v; }
    bool IsArmorChanged() const { return m_IsArmorChanged; }
    void SetIsArmorChanged(bool v) { m_IsArmorChanged = v; }
    bool CauseStiff() const { return m_CauseStiff; }
    bool AcceptStiffEffect() const { return m_AcceptStiffEffect; }

    // Coefficients and ranges.
    float HpMaxCoefficient() const { return m_HpMaxCoefficient; }
    void SetHpMaxCoefficient(float v) { m_HpMaxCoefficient = v; }
    float EnergyMaxCoefficient() const { return m_EnergyMaxCoefficient; }
    void SetEnergyMaxCoefficient(float v) { m_EnergyMaxCoefficient = v; }
    float VelocityCoefficient() const { return m_VelocityCoefficient; }
    void SetVelocityCoefficient(float v) { m_VelocityCoefficient = v; }
    float ViewRange() const { return m_ViewRange; }
    void SetViewRange(float v) { m_ViewRange = v; }
    float PatrolRange() const { return m_PatrolRange; }
    void SetPatrolRange(float v) { m_PatrolRange = v; }
    float GohomeRange() const { return m_GohomeRange; }
    void SetGohomeRange(float v) { m_GohomeRange = v; }
    int PatrolRate() const { return m_PatrolRate; }
    void SetPatrolRate(int v) { m_PatrolRate = v; }
    int PatrolInterval() const { return m_PatrolInterval; }
    void SetPatrolInterval(int v) { m_PatrolInterval = v; }
    bool IsMoving() const { return m_IsMoving; }
    void SetIsMoving(bool v) { m_IsMoving = v; }
    float ParticleScale() const { return m_ParticleScale; }
    int GetMeetEnemyImpact() const { return m_MeetEnemyImpact; }
    void SetMeetEnemyImpact(int id) { m_MeetEnemyImpact = id; }
    float FightingScore() const { return m_FightingScore; }
    int MakeDamage() const { return m_MakeDamage; }
    void SetMakeDamage(int v) { m_MakeDamage = v; }

    // Combat-to-idle stance.
    float Combat2IdleCoefficient() const { return m_Combat2IdleCoefficient; }
    void SetCombat2IdleCoefficient(float v) { m_Combat2IdleCoefficient = v; }
    void ResetCombat2IdleCoefficient() { m_Combat2IdleCoefficient = 1; }
    float Combat2IdleTime() const { return m_Combat2IdleTime; }
    void SetCombat2IdleTime(float v) { m_Combat2IdleTime = v; }
    int Combat2IdleSkill() const { return m_Combat2IdleSkill; }
    void SetCombat2IdleSkill(int v) { m_Combat2IdleSkill = v; }
    const std::string& Idle2CombatWeaponMoves() const { return m_Idle2CombatWeaponMoves; }
    void SetIdle2CombatWeaponMoves(const std::string& v) { m_Idle2CombatWeaponMoves = v; }
    float Cross2StandTime() const { return m_Cross2StandTime; }
    float Cross2RunTime() const { return m_Cross2RunTime; }
    void ResetCross2StandRunTime();

    // AI.
    bool GetAIEnable() const { return m_AIEnable; }
    void SetAIEnable(bool v) { m_AIEnable = v; }
    bool IsAI() const { return isAI; }
    void SetAiFlags(bool ai, std::uint64_t ownerGuid)
    {
        isAI = ai;
        m_AiOwnerGuid = ownerGuid;
    }
    std::uint64_t AiOwnerGuid() const { return m_AiOwnerGuid; }
    void SetAiOwnerGuid(std::uint64_t guid) { m_AiOwnerGuid = guid; }
    const std::vector<int>& GetActionList() const { return m_ActionList; }
    void SetActionList(const std::vector<int>& ids);
    int KillerId() const { return m_KillerId; }
    void SetKillerId(int id) { m_KillerId = id; }
    void ResetAttackerInfo() { m_KillerId = 0; }
    int AvoidanceRadius() const { return m_AvoidanceRadius; }
    void SetAvoidanceRadius(int r) { m_AvoidanceRadius = r; }

    // Shape; the radius is the shape's.
    void SetShape(std::unique_ptr<MerrowgateSpatial::Shape> shape) { m_Shape = std::move(shape); }
    const MerrowgateSpatial::Shape* GetShape() const { return m_Shape.get(); }
    float GetRadius() const { return m_Shape ? m_Shape->GetRadius() : 0.0f; }

    // State flags.
    int StateFlag() const { return m_StateFlag; }
    void SetStateFlag(Operate_Type opType, int mask);
    bool IsHaveStateFlag(int type) const { return (m_StateFlag & type) != 0; }
    int GfxStateFlag() const { return m_GfxStateFlag; }
    void SetGfxStateFlag(int flag);
    bool IsHaveGfxStateFlag(int type) const { return (m_GfxStateFlag & type) != 0; }
    bool IsHaveGfxStateFlag(GfxCharacterState_Type type) const { return IsHaveGfxStateFlag(static_cast<int>(type)); }
    bool IsGfxStateFlagChanged() const { return m_IsGfxStateFlagChanged; }
    void SetIsGfxStateFlagChanged(bool v) { m_IsGfxStateFlagChanged = v; }
    bool IsUnderControl() const;
    bool CanDisControl() const { return !IsHaveGfxStateFlag(GfxCharacterState_Type::Grab); }
    void AddStoryFlag(int mask) { m_StoryListenFlag |= mask; }
    void RemoveStoryFlag(int mask) { m_StoryListenFlag &= ~mask; }
    bool IsHaveStoryFlag(int flag) const { return (m_StoryListenFlag & flag) != 0; }

    // Camps and relations, decided along the controller chain.
    int GetCampId() const;
    void SetCampId(int camp);
    static int GetRelation(const CharacterInfo* a, const CharacterInfo* b);
    static int GetRelation(int campA, int campB);
    static bool CanSee(const CharacterInfo* source, const CharacterInfo* target);
    // distSqr is the caller's; the positions are not read.
    static bool CanSee(const CharacterInfo* source, const CharacterInfo* target, float distSqr,
                       const ScriptRuntime::Vector3& pos1, const ScriptRuntime::Vector3& pos2);
    bool CurBlueCanSeeMe() const { return m_CurBlueCanSeeMe; }
    bool CurRedCanSeeMe() const { return m_CurRedCanSeeMe; }

    // Control links, always in pairs.  A link that would close a cycle is
    // refused with an error.
    static void ControlObject(CharacterInfo* controller, CharacterInfo* controlled);
    static void ReleaseControlObject(CharacterInfo* controller, CharacterInfo* controlled);
    static void ReleaseControlledObject(CharacterInfo* controller);
    static void ReleaseControllerObject(CharacterInfo* controlled);
    CharacterInfo* ControllerObject() const { return m_ControllerObject; }
    CharacterInfo* ControlledObject() const { return m_ControlledObject; }
    CharacterInfo* GetRealControlledObject();
    bool CanControl() const { return m_IsMecha || m_IsHorse; }
    bool IsControlMecha() const { return m_ControlledObject != nullptr && m_ControlledObject->m_IsMecha; }
    bool IsMecha() const { return m_IsMecha; }
    void SetIsMecha(bool v) { m_IsMecha = v; }
    bool IsHorse() const { return m_IsHorse; }
    void SetIsHorse(bool v) { m_IsHorse = v; }

    // Hate: characters that damaged it, in order of first damage.
    void AddHateList(CharacterInfo* obj);
    void ClearHateList() { m_HateList.clear(); }
    void RemoveFromHateList(const CharacterInfo* obj) { std::erase(m_HateList, obj); }
    const std::vector<CharacterInfo*>& HateList() const { return m_HateList; }

    // The one fighting-score callback; stored, never raised.
    void AddPropertyInfoChangeCB(const MyAction<float, int>& cb);
    const MyAction<float, int>& FightingScoreChangeCB() const { return mFightingScoreChangeCB; }

    // Parts.
    CharacterProperty& GetBaseProperty() { return m_BaseProperty; }
    const CharacterProperty& GetBaseProperty() const { return m_BaseProperty; }
    CharacterProperty& GetActualProperty() { return m_ActualProperty; }
    const CharacterProperty& GetActualProperty() const { return m_ActualProperty; }
    MovementStateInfo& GetMovementStateInfo() { return m_MovementStateInfo; }
    const MovementStateInfo& GetMovementStateInfo() const { return m_MovementStateInfo; }
    SkillStateInfo& GetSkillStateInfo() { return m_SkillStateInfo; }
    // The subclasses reset it; the character's own reset leaves it.
    CombatStatisticInfo& GetCombatStatisticInfo() { return m_CombatStatisticInfo; }
    std::vector<std::string>& GetHitSounds() { return m_HitSounds; }
    std::unordered_map<std::string, std::any>& LocalVariables() { return m_LocalVariables; }
    ISpaceObject* SpaceObject() const { return m_SpaceObject.get(); }
    TalentManager& GetTalentManager() { return m_TalentManager; }
    const TalentManager& GetTalentManager() const { return m_TalentManager; }
    // Set by the world when it creates the character; not owned.
    ISkillController* SkillController() const { return m_SkillController; }
    void SetSkillController(ISkillController* controller) { m_SkillController = controller; }
    SceneContextInfo* SceneContext() const { return m_SceneContext; }
    void SetSceneContext(SceneContextInfo* context) { m_SceneContext = context; }
    // The scene context's parts; null without a scene context.
    ISpatialSystem* SpatialSystem() const;
    NpcManager* GetNpcManager() const;
    MechaManager* UserManager() const;
    EquipmentManager* EquipManager() const;
    const CellPos& SightCell() const { return m_SightCell; }
    void SetSightCell(const CellPos& cell) { m_SightCell = cell; }
    bool IsNpc() const { return m_SpaceObject && m_SpaceObject->GetObjType() == SpatialObjType::kNPC; }
    bool IsUser() const { return m_SpaceObject && m_SpaceObject->GetObjType() == SpatialObjType::kUser; }

    // The level-up row of its table row; none copies the base set unscaled.
    void SetLevelupConfig(const LevelupConfig* row) { m_LevelupConfig = row; }
    const LevelupConfig* GetLevelupConfig() const { return m_LevelupConfig; }
    // The first stage of the attribute pipeline.
    void CalcBaseAttr();

    void ResetCharacterInfo();

protected:
    // For a pooled character taken by a new owner: the character reset, and
    // then everything it leaves for the next load (row copies, attribute
    // sets, statistics, talents, the view's controller) back to what a new
    // character holds, so nothing of the last owner carries over.
    void ClearForReuse();

public:
protected:
    // Each subclass constructor makes its adapter.
    void CreateSpaceObject(SpatialObjType type) { m_SpaceObject = std::make_unique<SpaceObjectImpl>(*this, type); }
    const CharacterInfo* TopController() const;

    bool isAI = false;
    std::uint64_t m_AiOwnerGuid = 0;
    MyAction<float, int> mFightingScoreChangeCB;
    int m_PatrolRate = 0;
    int m_PatrolInterval = 0;
    bool m_IsMoving = false;
    int m_TargetActorId = -1;
    int m_Id;
    int m_UnitId = 0;
    int m_LinkId = 0;
    int m_OwnerId = -1;
    std::string m_Name;
    int m_Level = 1;
    float m_ParticleScale = 1;
    int m_BloodNum = 1;
    float m_Combat2IdleCoefficient = 1;
    float m_Combat2IdleTime = 5;
    int m_Combat2IdleSkill = 0;
    std::string m_Idle2CombatWeaponMoves;
    bool m_LevelChanged = false;
    int m_Hp = 0;
    int m_Rage = 0;
    int m_Energy = 0;
    bool m_CanDead = true;
    float m_HpMaxCoefficient = 1;
    float m_EnergyMaxCoefficient = 1;
    float m_VelocityCoefficient = 1;
    float m_ViewRange = 0;
    float m_PatrolRange = 0;
    float m_GohomeRange = 0;
    bool m_SuperArmor = false;
    bool m_UltraArmor = false;
    bool m_NoShowSuperArmor = false;
    bool m_HurtStatus = false;
    bool m_IsArmorChanged = true;
    std::string m_Model;
    std::string m_BornEffect;
    float m_BornEffectTime = -1;
    bool m_AIEnable = true;
    std::vector<int> m_ActionList;
    int m_CampId = 0;
    int m_KillerId = 0;
    bool m_PartnerChanged = false;
    float m_FightingScore = 0;
    std::unique_ptr<MerrowgateSpatial::Shape> m_Shape;
    int m_AvoidanceRadius = 1;
    int m_StateFlag = 0;
    int m_GfxStateFlag = 0;
    bool m_IsGfxStateFlagChanged = false;
    int m_StoryListenFlag = 0;
    std::int64_t m_EmptyBloodTime = 0;
    std::int64_t m_DeadTime = 0;
    bool m_GfxDead = false;
    bool m_CauseStiff = true;
    bool m_AcceptStiff = true;
    bool m_AcceptStiffEffect = true;
    int m_MakeDamage = 0;
    CharacterProperty m_BaseProperty;
    CharacterProperty m_ActualProperty;
    MovementStateInfo m_MovementStateInfo;
    SkillStateInfo m_SkillStateInfo;
    ISkillController* m_SkillController = nullptr;
    TalentManager m_TalentManager;
    SceneContextInfo* m_SceneContext = nullptr;
    CellPos m_SightCell;
    CombatStatisticInfo m_CombatStatisticInfo;
    std::unique_ptr<ISpaceObject> m_SpaceObject;
    const LevelupConfig* m_LevelupConfig = nullptr;
    int m_MeetEnemyImpact = 0;
    float m_Cross2StandTime = 0.5f;
    float m_Cross2RunTime = 0.3f;
    bool m_CurBlueCanSeeMe = true;
    bool m_CurRedCanSeeMe = true;
    std::unordered_map<std::string, std::any> m_LocalVariables;
    CharacterInfo* m_ControllerObject = nullptr;
    CharacterInfo* m_ControlledObject = nullptr;
    bool m_IsMecha = false;
    bool m_IsHorse = false;
    std::vector<std::string> m_HitSounds;
    std::vector<CharacterInfo*> m_HateList;
};
