#pragma once
// The hub through which the characters and scene logics of a battle scene
// reach the rest of it: the spatial system, the three object managers, the
// scene-logic records, the blackboard and a few facts about the scene.  It
// holds references only and owns nothing; lookups across the managers are
// SceneCharacters' (the managers sit above the characters that hold this).

#include <cstdint>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

class BlackBoard;
class EquipmentManager;
class ISpatialSystem;
class MechaManager;
class NpcManager;
class SceneLogicInfoManager;

// A highlighted prompt for a user: the user's id, the text's id in the text
// dictionary and the text's arguments.
using HighlightPromptDelegation = MyAction<int, int, ObjectArray>;

class SceneContextInfo {
public:
    // Set by the world when it is made; what the scene's characters and
    // logics call to show a prompt.
    HighlightPromptDelegation OnHighlightPrompt;

    ISpatialSystem* SpatialSystem() const { return m_SpatialSystem; }
    void SetSpatialSystem(ISpatialSystem* system) { m_SpatialSystem = system; }
    SceneLogicInfoManager* GetSceneLogicInfoManager() const { return m_SceneLogicInfoManager; }
    void SetSceneLogicInfoManager(SceneLogicInfoManager* manager) { m_SceneLogicInfoManager = manager; }
    NpcManager* GetNpcManager() const { return m_NpcMgr; }
    void SetNpcManager(NpcManager* manager) { m_NpcMgr = manager; }
    MechaManager* GetMechaManager() const { return m_MechaMgr; }
    void SetMechaManager(MechaManager* manager) { m_MechaMgr = manager; }
    EquipmentManager* GetEquipManager() const { return m_EquipMgr; }
    void SetEquipManager(EquipmentManager* manager) { m_EquipMgr = manager; }
    BlackBoard* GetBlackBoard() const { return m_BlackBoard; }
    void SetBlackBoard(BlackBoard* board) { m_BlackBoard = board; }

    int SceneResId() const { return m_SceneResId; }
    void SetSceneResId(int id) { m_SceneResId = id; }
    bool IsRunWithRoomServer() const { return m_IsRunWithRoomServer; }
    void SetIsRunWithRoomServer(bool v) { m_IsRunWithRoomServer = v; }
    std::int64_t StartTime() const { return m_StartTime; }
    void SetStartTime(std::int64_t ms) { m_StartTime = ms; }
    std::vector<int>& BossIdList() { return m_BossIdList; }
    void SetBossIdList(std::vector<int> ids) { m_BossIdList = std::move(ids); }
    std::vector<int>& BossHpList() { return m_BossHpList; }
    void SetBossHpList(std::vector<int> hps) { m_BossHpList = std::move(hps); }
    int Playtime() const { return m_PlayTime; }
    void SetPlaytime(int t) { m_PlayTime = t; }

private:
    ISpatialSystem* m_SpatialSystem = nullptr;
    SceneLogicInfoManager* m_SceneLogicInfoManager = nullptr;
    NpcManager* m_NpcMgr = nullptr;
    MechaManager* m_MechaMgr = nullptr;
    EquipmentManager* m_EquipMgr = nullptr;
    BlackBoard* m_BlackBoard = nullptr;
    int m_SceneResId = 0;
    bool m_IsRunWithRoomServer = true;
    std::int64_t m_StartTime = 0;
    std::vector<int> m_BossIdList;
    std::vector<int> m_BossHpList;
    int m_PlayTime = 0;
};
