#pragma once
// The visible hit reactions of characters on the main thread.  The logic's
// impacts arrive as queued calls of SendImpactToCharacter; the system lets a
// new reaction start beside those running on the character or refuses it,
// fills a pooled record from the impact row and hands it to the reaction
// logic of its logic id.  Each frame it ticks the running records and
// releases the finished ones.  A refused or finished reaction is reported
// back to the logic through LogicSystem::NotifyGfxStopImpact.

#include <map>
#include <memory>
#include <vector>

#include "Common/Foundation/MyDictionary.h"
#include "Common/Foundation/ObjectPool.h"
#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"
#include "GfxModule/Impact/ImpactLogicInfo.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
}

// The five reaction logics by logic id: 0 default, 1 stiffness, 2 hit-fly,
// 3 knock-down, 4 grab.
class GfxImpactLogicManager {
public:
    static GfxImpactLogicManager& Instance();
    // Null for any other id.
    AbstarctGfxImpactLogic* GetGfxImpactLogic(int id) const;

private:
    GfxImpactLogicManager();
    std::map<int, std::unique_ptr<AbstarctGfxImpactLogic>> m_GfxImpactLogics;
};

class GfxImpactSystem {
public:
    static constexpr int ImpactLogicPoolSize = 128;
    static constexpr int EffectInfoPoolSize = 10;
    // New effects are handed out while fewer effect records than this are out.
    static constexpr int MaxEffectsOut = 6;

    static GfxImpactSystem& Instance();

    // Parses every impact row and fills the pools; after the tables are loaded.
    void Init();
    // Once per frame, after the graphic skill system's tick.
    void Tick();
    // Sender and target are scene object ids; (x, y, z) and dir the source's
    // position and facing (radians); forceLogicId -1 takes the row's logic.
    void SendImpactToCharacter(int sender, int target, int impactId, float x, float y, float z, float dir,
                               int forceLogicId);
    // Ends the running reaction of that impact on the object with that actor id.
    void StopGfxImpact(int objId, int impactId);
    // Ends every running reaction on the object with that actor id.
    void StopAllGfxImpact(int objId);
    // The active record of that impact on that object, or null.
    ImpactLogicInfo* GetImpactInfoById(int objId, int impactId) const;

    // Where the movement curve alone ends when it starts at startPos in frame q.
    Engine::Vector3 GetImpactEndPos(const Engine::Vector3& startPos, const Engine::Quaternion& q,
                                    const ImpactLogicInfo& info) const;
    // The adjust point moved on by the append distance, horizontally.
    Engine::Vector3 GetImpactRealEndPos(const ImpactLogicInfo& info) const;
    // The normal displacement curPos bent towards the real end point.
    Engine::Vector3 GetAdjustPoint(const Engine::Vector3& curPos, const ImpactLogicInfo& info) const;

    // The source of the front-most running reaction of non-zero logic id on
    // the target; all zero without one.
    void GetPreImpactMoveInfo(Engine::GameObject* targetObj, float& x, float& y, float& z, float& dir) const;
    void SendImpactToCharacterImpl(Engine::GameObject* senderObj, Engine::GameObject* targetObj, int impactId, float x,
                                   float y, float z, float dir, int forceLogicId);
    void AddImpactInfo(const std::shared_ptr<ImpactLogicInfo>& addInfo);

    // Read-back for tools and tests.  A record released since the last tick
    // leaves a null in its place until the tick.
    const std::vector<std::shared_ptr<ImpactLogicInfo>>& ImpactLogicInfos() const { return m_ImpactLogicInfos; }
    int FreeImpactLogicCount() const { return m_ImpactLogicPool.Count(); }
    int FreeEffectInfoCount() const { return m_EffectInfoPool.Count(); }
    const ImpactCacheData* GetCacheData(int impactId) const;
    // Releases every record and forgets the cache and the spare rooms of
    // effect lists (the pools keep their records).
    void Clear();

private:
    GfxImpactSystem() = default;
    int LogicIdOf(const ImpactLogicData& row, int forceLogicId) const;
    void Release(std::size_t index);
    // Takes the holes the released records left out of the list, keeping the
    // order of the others.
    void CloseHoles();
    static constexpr std::size_t c_NoIndex = static_cast<std::size_t>(-1);
    // The last index below `end` listed with that target id; c_NoIndex for none.
    std::size_t PreviousOfTarget(int targetId, std::size_t end) const;

    MyDictionary<int, std::shared_ptr<ImpactCacheData>> impactLogicDataCacheCont;
    ObjectPool<ImpactLogicInfo> m_ImpactLogicPool;
    ObjectPool<EffectInfo> m_EffectInfoPool;
    std::vector<std::shared_ptr<ImpactLogicInfo>> m_ImpactLogicInfos;
    // The target instance id of each listed record, in the list's order (0
    // for a null record): the look-ups by target scan these ids instead of
    // every record.  A record's target is set before it is listed and never
    // changes while it is.
    std::vector<int> m_TargetIds;
    bool m_HasHoles = false;
};
