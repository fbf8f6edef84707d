#pragma once
// The logic-thread model of every character in a battle scene: identity,
// level, camp, shape and control links, with its parts: attributes, vitals
// (hit points, armor, hate), state flags, AI behaviour and sight,
// appearance, and its movement and skill state.  Mechas, NPCs and
// equipment actors derive from it.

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
#include "GameObjects/Characters/CharacterAppearance.h"
#include "GameObjects/Characters/CharacterAttributes.h"
#include "GameObjects/Characters/CharacterBehaviour.h"
#include "GameObjects/Characters/CharacterStateFlags.h"
#include "GameObjects/Characters/CharacterVitals.h"
#include "GameObjects/Characters/CombatStatisticInfo.h"
#include "GameObjects/Movement/MovementStateInfo.h"
#include "GameObjects/Skills/SkillStateInfo.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ISpaceObject.h"

class EquipmentManager;
class ISkillController;
class ISpatialSystem;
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
    int OwnerId() const { return m_OwnerId; }
    void SetOwnerId(int id) { m_OwnerId = id; }
    int TargetId() const { return m_TargetActorId; }
    void SetTargetId(int id) { m_TargetActorId = id; }

    // Level; a change flags the attributes for recalculation.
    int GetLevel() const { return m_Level; }
    void SetLevel(int level);
    float FightingScore() const { return m_FightingScore; }

    bool IsMoving() const { return m_IsMoving; }
    void SetIsMoving(bool v) { m_IsMoving = v; }
    void ResetCross2StandRunTime();

    // Shape; the radius is the shape's.
    void SetShape(std::unique_ptr<MerrowgateSpatial::Shape> shape) { m_Shape = std::move(shape); }
    const MerrowgateSpatial::Shape* GetShape() const { return m_Shape.get(); }
    float GetRadius() const { return m_Shape ? m_Shape->GetRadius() : 0.0f; }

    // Camps and relations, decided along the controller chain.
    int GetCampId() const;
    void SetCampId(int camp);
    static int GetRelation(const CharacterInfo* a, const CharacterInfo* b);
    static int GetRelation(int campA, int campB);
    static bool CanSee(const CharacterInfo* source, const CharacterInfo* target);
    // distSqr is the caller's; the positions are not read.
    static bool CanSee(const CharacterInfo* source, const CharacterInfo* target, float distSqr,
                       const ScriptRuntime::Vector3& pos1, const ScriptRuntime::Vector3& pos2);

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

    // Parts.
    CharacterAttributes& Attributes() { return m_Attributes; }
    const CharacterAttributes& Attributes() const { return m_Attributes; }
    CharacterVitals& Vitals() { return m_Vitals; }
    const CharacterVitals& Vitals() const { return m_Vitals; }
    CharacterStateFlags& StateFlags() { return m_StateFlags; }
    const CharacterStateFlags& StateFlags() const { return m_StateFlags; }
    CharacterBehaviour& Behaviour() { return m_Behaviour; }
    const CharacterBehaviour& Behaviour() const { return m_Behaviour; }
    CharacterAppearance& Appearance() { return m_Appearance; }
    const CharacterAppearance& Appearance() const { return m_Appearance; }
    MovementStateInfo& GetMovementStateInfo() { return m_MovementStateInfo; }
    const MovementStateInfo& GetMovementStateInfo() const { return m_MovementStateInfo; }
    SkillStateInfo& GetSkillStateInfo() { return m_SkillStateInfo; }
    // The subclasses reset it; the character's own reset leaves it.
    CombatStatisticInfo& GetCombatStatisticInfo() { return m_CombatStatisticInfo; }
    std::unordered_map<std::string, std::any>& LocalVariables() { return m_LocalVariables; }
    ISpaceObject* SpaceObject() const { return m_SpaceObject.get(); }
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
    bool IsNpc() const { return m_SpaceObject && m_SpaceObject->GetObjType() == SpatialObjType::kNPC; }
    bool IsUser() const { return m_SpaceObject && m_SpaceObject->GetObjType() == SpatialObjType::kUser; }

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

    bool m_IsMoving = false;
    int m_TargetActorId = -1;
    int m_Id;
    int m_UnitId = 0;
    int m_LinkId = 0;
    int m_OwnerId = -1;
    std::string m_Name;
    int m_Level = 1;
    int m_CampId = 0;
    float m_FightingScore = 0;
    std::unique_ptr<MerrowgateSpatial::Shape> m_Shape;
    // The attribute sets first: the vitals read their maxima.
    CharacterAttributes m_Attributes;
    CharacterVitals m_Vitals{m_Attributes.GetActualProperty()};
    CharacterStateFlags m_StateFlags;
    CharacterBehaviour m_Behaviour;
    CharacterAppearance m_Appearance;
    MovementStateInfo m_MovementStateInfo;
    SkillStateInfo m_SkillStateInfo;
    ISkillController* m_SkillController = nullptr;
    SceneContextInfo* m_SceneContext = nullptr;
    CombatStatisticInfo m_CombatStatisticInfo;
    std::unique_ptr<ISpaceObject> m_SpaceObject;
    std::unordered_map<std::string, std::any> m_LocalVariables;
    CharacterInfo* m_ControllerObject = nullptr;
    CharacterInfo* m_ControlledObject = nullptr;
    bool m_IsMecha = false;
    bool m_IsHorse = false;
};
