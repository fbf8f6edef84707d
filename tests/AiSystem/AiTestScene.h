/*
 * Builds a ready-made world in memory so that AI logics can be ticked without a running game. The
 * constructor opens the cell map and wires the two managers and the spatial system into one scene
 * context, after which AddNpc and AddUser place characters and hand back references for the test
 * to steer. Spatial queries pass through a forwarding wrapper that adds a counter on path searches
 * and changes no result. Added users become visible to area searches after Update() has ticked the
 * spatial system, so a test adds, updates and then runs its logic. The client flag is
 * process-wide, so the scene saves it on construction and puts it back on destruction.
 */
#pragma once
// A small battle scene for the AI tests: an open cell map built in place
// (cells of 0.5 units), a spatial world that counts its path searches, the
// NPC and user managers and their scene context.

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/SpatialSystem.h"

// Forwards to the scene's spatial system and counts the path searches.
class CountingSpatialSystem final : public ISpatialSystem {
public:
    explicit CountingSpatialSystem(SpatialSystem& inner)
        : m_Inner(inner)
    { }

    int FindPathCount = 0;

    RetCode AddObj(ISpaceObject* obj) override { return m_Inner.AddObj(obj); }
    bool RemoveObj(ISpaceObject* obj) override { return m_Inner.RemoveObj(obj); }
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius) override
    {
        return m_Inner.GetObjectInCircle(center, radius);
    }
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius,
                                                 const ObjectPredicate& pred) override
    {
        return m_Inner.GetObjectInCircle(center, radius, pred);
    }
    void VisitObjectInCircle(const Vector3& center, float radius, const ObjectVisitor& visitor) override
    {
        m_Inner.VisitObjectInCircle(center, radius, visitor);
    }
    void VisitObjectOfTypeInCircle(const Vector3& center, float radius, SpatialObjType type,
                                   const ObjectVisitor& visitor) override
    {
        m_Inner.VisitObjectOfTypeInCircle(center, radius, type, visitor);
    }
    void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) override
    {
        m_Inner.VisitObjectInPolygon(polygon, visitor);
    }
    void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectPredicate& visitor) override
    {
        m_Inner.VisitObjectInPolygon(polygon, visitor);
    }
    void VisitObjectOutPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) override
    {
        m_Inner.VisitObjectOutPolygon(polygon, visitor);
    }
    bool CanPass(const Vector3& pos, std::int32_t depth) override { return m_Inner.CanPass(pos, depth); }
    std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, std::int32_t bodysize) override
    {
        // Counted before the search runs, so a search that yields an empty path counts as well.
        ++FindPathCount;
        return m_Inner.FindPath(from, to, bodysize);
    }
    Vector3 ComputeVelocity(ISpaceObject& obj, const Vector3& prefDir, float stepTime, float maxSpeed,
                            float neighborDist, std::int32_t isUsingAvoidanceVelocity) override
    {
        return m_Inner.ComputeVelocity(obj, prefDir, stepTime, maxSpeed, neighborDist, isUsingAvoidanceVelocity);
    }
    bool CanPass(const ISpaceObject& obj, const Vector3& to) override { return m_Inner.CanPass(obj, to); }
    std::shared_ptr<ICellMapView> GetCellMapView(std::int32_t radius) override
    {
        return m_Inner.GetCellMapView(radius);
    }
    Vector3 CalcNearstReachablePoint(const Vector3& src, const Vector3& target, float radius) override
    {
        return m_Inner.CalcNearstReachablePoint(src, target, radius);
    }
    std::uint64_t GetMapVersion() const override { return m_Inner.GetMapVersion(); }

private:
    // Held by reference and not owned: the wrapped system has to outlive this wrapper.
    SpatialSystem& m_Inner;
};

class AiTestScene {
public:
    using Vector3 = ScriptRuntime::Vector3;
    static constexpr int c_NpcCamp = 2;   // hostile
    static constexpr int c_UserCamp = 4;  // red: an enemy of the NPCs

    // A size x size map of open cells of 0.5 units.
    explicit AiTestScene(float size = 32.0f)
    {
        // The old value is saved before it is overwritten. A scene built while another one lives
        // saves true and restores true, so the outer scene keeps its client setting.
        m_WasClient = GlobalVariables::Instance().IsClient();
        GlobalVariables::Instance().SetIsClient(true);
        // The default size of 32 gives 32 / 0.5 = 64 cells per side; a size of 2 gives 4.
        m_Spatial.GetCellManager().Init(size, size, 0.5f);
        // The context gets the counting wrapper rather than m_Spatial, so searches made through
        // the context are counted.
        m_Context.SetSpatialSystem(&m_Counting);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Mechas);
        m_Npcs.SetSceneContext(&m_Context);
    }
    ~AiTestScene() { GlobalVariables::Instance().SetIsClient(m_WasClient); }
    AiTestScene(const AiTestScene&) = delete;
    AiTestScene& operator=(const AiTestScene&) = delete;

    NpcInfo& AddNpc(float x, float z, int aiLogic = 0)
    {
        Data_Unit unit;
        unit.m_CampId = c_NpcCamp;
        unit.m_AiLogic = aiLogic;
        unit.m_Pos = Vector3(x, 0, z);
        NpcInfo* npc = m_Npcs.AddNpc(unit);
        // The position, camp and AI logic are set again on the live NPC, so the start values do
        // not hang on how the manager applies the unit row.
        npc->GetMovementStateInfo().SetPosition(x, 0, z);
        npc->SetCampId(c_NpcCamp);
        npc->GetAiStateInfo().SetAiLogic(aiLogic);
        npc->Behaviour().SetAIEnable(true);  // the world enables it once the NPC is born
        Prepare(*npc);
        return *npc;
    }

    MechaInfo& AddUser(int id, float x, float z, int camp = c_UserCamp)
    {
        MechaInfo* user = m_Mechas.AddMecha(id, 0);
        // Users get their context here one by one, whereas NPCs are served by the context handed
        // to the manager in the constructor.
        user->SetSceneContext(&m_Context);
        user->GetMovementStateInfo().SetPosition(x, 0, z);
        user->SetCampId(camp);
        user->SetCustomData(1);
        Prepare(*user);
        // Registers the user with the spatial system. Searches by area need an Update() after
        // this; a lookup by id in m_Mechas does not.
        m_Counting.AddObj(user->SpaceObject());
        return *user;
    }

    void Block(int row, int col) { m_Spatial.SetCellStatus(row, col, std::uint8_t(0x01)); }
    // Applies the objects added or removed since the last call.
    void Update() { m_Spatial.Tick(); }

    // Declaration order matters here: m_Counting binds a reference to m_Spatial, so m_Spatial has
    // to be constructed first and destroyed later.
    SpatialSystem m_Spatial;
    CountingSpatialSystem m_Counting{m_Spatial};
    NpcManager m_Npcs{16};
    MechaManager m_Mechas{16};
    SceneContextInfo m_Context;

private:
    static void Prepare(CharacterInfo& character)
    {
        // Both the base and the actual maximum are set because logics may read either one; a test
        // that must tell them apart overwrites them with different values.
        character.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 100);
        character.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
        character.Vitals().SetHp(OT_Absolute, 100);
        // With a view of 20 units, characters placed up to some 12 units apart in these tests see
        // each other without further setup.
        character.Behaviour().SetViewRange(20);
        character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 5);
    }

    bool m_WasClient = false;
};
