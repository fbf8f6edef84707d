#pragma once
// What the graphic skill triggers share: hit-count ids, the player's finger
// state, node look-up and re-parenting, the camera-control token, target
// search and filters, hit-state parsing, ground height and the reports of
// positions and facings to the logic.  Main thread.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "GameObjects/Characters/CharacterStates.h"
#include "GfxModule/Skill/BeHitState.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace ScriptableData {
class CallData;
}
class GestureArgs;

class TriggerUtil {
public:
    TriggerUtil() = delete;

    static inline float m_RayCastMaxDistance = 50.0f;
    static inline int m_TerrainLayer = 0x10000;
    static inline int m_CurCameraControlId = 0;
    static inline bool m_IsMoveCameraTriggerContol = false;
    static inline std::int64_t m_HitCountId = 0;
    static inline std::int64_t m_MinHitCountCD = 200;
    static constexpr int CAMERA_CONTROL_FAILED = -1;
    static constexpr int CAMERA_NO_ONE_CONTROL = 0;
    static constexpr int CAMERA_CONTROL_START_ID = 1;
    // The character layers ("Player", "Monster", "NoBlockPlayer",
    // "NoBlockMonster", "Default", "OtherRobot"), looked up once.
    static int CHARACTER_LAYER();
    // Looks the character layers up again (the graphic skill system's Init,
    // once the scene's layers are named).
    static void RefreshCharacterLayer();

    // ---- Counters and finger state ----
    // 1, 2, 3... across every trigger of the process.
    static std::int64_t NextHitCountId();
    static std::int64_t MinHitCountCD() { return m_MinHitCountCD; }
    static void OnFingerDown(std::shared_ptr<GestureArgs> args);
    static void OnFingerUp(std::shared_ptr<GestureArgs> args);
    static bool IsTouching(const Engine::GameObject* obj);
    // Always the zero vector.
    static Engine::Vector3 GetTouchPos(const Engine::GameObject* obj);
    static bool IsPlayerSelf(const Engine::GameObject* obj);

    // ---- Nodes, children and visibility ----
    static Engine::GameObject* GetSubGameObjectByName(const Engine::GameObject* obj, std::string_view path);
    // The object's own transform or one of its active descendants (depth
    // first) named `name`; null for no object or an empty name.
    static Engine::Transform* GetChildNodeByName(const Engine::GameObject* gameobj, std::string_view name);
    static bool AttachNodeToNode(Engine::GameObject* source, std::string_view sourcenode, Engine::GameObject* target,
                                 std::string_view targetnode);
    static void MoveChildToNode(Engine::GameObject* obj, std::string_view childname, std::string_view nodename);
    static void MoveChildToNode(int actorid, std::string_view childname, std::string_view nodename);
    static void SetObjVisible(Engine::GameObject* obj, bool isShow);
    static void ShowEffectAndSound(Engine::GameObject* obj, bool isStart);

    // ---- Camera ----
    static Engine::GameObject* GetCameraObj();
    // A new token on a grant, CAMERA_CONTROL_FAILED when refused,
    // CAMERA_NO_ONE_CONTROL after a release.
    static int ControlCamera(bool is_control, bool is_move_trigger);
    static bool IsControledCamera(int token);
    static void SetFollowEnable(bool enable);

    // ---- Target search and filters ----
    static std::vector<Engine::GameObject*> GetRayHitObjects(int layermask, const Engine::Vector3& screenpos);
    static std::vector<Engine::GameObject*> FindTargetInSector(const Engine::Vector3& center, float radius,
                                                               const Engine::Vector3& direction,
                                                               const Engine::Vector3& degreeCenter, float degree);
    static std::vector<Engine::GameObject*> FindTargetInProgeny(const Engine::Vector3& center, float radius,
                                                                Engine::GameObject* ancestor, int signforskill,
                                                                float degree);
    // Appends every summoned descendant of `ancestor`, depth first.
    static void GetProgenyGameObject(const Engine::GameObject* ancestor, std::vector<Engine::GameObject*>* golist);
    static Engine::GameObject* GetObjectByPriority(const Engine::GameObject* source,
                                                   const std::vector<Engine::GameObject*>& list,
                                                   float distance_priority, float degree_priority, float max_distance,
                                                   float max_degree);
    static std::vector<Engine::GameObject*> FiltEnimy(const Engine::GameObject* source,
                                                      const std::vector<Engine::GameObject*>& list);
    // Blood 0 or less; false without a record.
    static bool IsObjectDead(const Engine::GameObject* obj);
    static std::vector<Engine::GameObject*> FiltByRelation(const Engine::GameObject* source,
                                                           const std::vector<Engine::GameObject*>& list, int relation,
                                                           int signforskill);
    static CharacterRelation GetRelation(const Engine::GameObject* one, const Engine::GameObject* other,
                                         int signforskill);
    // The summoner at the top of the source's chain that acts for itself,
    // and in `final_skillid` the skill that finally caused the action.
    static Engine::GameObject* GetFinalOwner(Engine::GameObject* source, int skillid, int& final_skillid);
    static int GetFinalSkill(const Engine::GameObject* source, int skillid);

    // ---- Parsing ----
    // Exact and case-sensitive; unknown names give kDefault.
    static BeHitState GetBeHitStateFromStr(std::string_view text);
    // "stateimpact"(state, impact, time, impact, time, ...); a last impact
    // without a time gets -1.
    static StateImpact ParseStateImpact(const ScriptableData::CallData& callData);
    static float ConvertToSecond(std::int64_t microseconds);

    // ---- Positions, facings and ground ----
    static void UpdateObjPosition(Engine::GameObject* obj);
    static void UpdateObjWantDir(Engine::GameObject* obj);
    static void UpdateObjTransform(Engine::GameObject* obj);
    static void MoveObjTo(Engine::GameObject* obj, const Engine::Vector3& position);
    // Radians.
    static float GetObjFaceDir(const Engine::GameObject* obj);
    static Engine::Vector3 GetGroundPos(const Engine::Vector3& pos);
    // m_RayCastMaxDistance when no ground is found below.
    static float GetHeightWithGround(const Engine::Vector3& pos);
    static float GetHeightWithGround(const Engine::GameObject* obj);
    // Puts a released character beside its carrier, outside air walls;
    // true when `newpos` holds a corrected place.
    static bool NeedCalculateNpcDropPoint(Engine::GameObject* startgo, Engine::GameObject* endgo,
                                          Engine::Vector3& newpos);
    // The number of corrections made (0 when `n` was free), at most 13.
    static int CalculateNpcDropPoint(const Engine::Vector3& h, const Engine::Vector3& n, float r, int count,
                                     Engine::Vector3& newpos);
};
