#pragma once
// The equipment actors of the current battle scene by id, in insertion
// order, with a pool of recycled actors and the id range it hands out.

#include <deque>
#include <memory>
#include <vector>

#include "Common/Foundation/LinkedListDictionary.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Managers/IdRangeOccupancy.h"

class SceneContextInfo;

class EquipmentManager {
public:
    static constexpr int EMPTY_RESID = 0;
    static constexpr int c_StartId = 40000;
    static constexpr int c_MaxIdNum = 19999;  // 40000 .. 59998

    explicit EquipmentManager(int poolSize);
    ~EquipmentManager();
    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;

    void SetSceneContext(SceneContextInfo* context) { m_SceneContext = context; }
    LinkedListDictionary<int, std::unique_ptr<EquipmentInfo>>& Equips() { return m_Equips; }
    EquipmentInfo* GetEquipmentInfo(int id) const;
    // Null for EMPTY_RESID, and (with an error) when every id is taken.
    EquipmentInfo* AddEquipment(int resId, int level);
    // Null (and an error) when the id is taken.
    EquipmentInfo* AddEquipment(int id, int resId, int level);
    void RemoveEquipment(int id);
    void Reset();

private:
    int MakeId();
    std::unique_ptr<EquipmentInfo> TakeEquipment(int id);

    SceneContextInfo* m_SceneContext = nullptr;
    int m_NextInfoId = c_StartId;
    LinkedListDictionary<int, std::unique_ptr<EquipmentInfo>> m_Equips;
    IdRangeOccupancy m_TakenIds{c_StartId, c_MaxIdNum};  // the ids of m_Equips
    std::deque<std::unique_ptr<EquipmentInfo>> m_UnusedEquips;
    // Removed while the pool was full; kept until the scene ends, as
    // anything that still looks at them this tick must find a live object.
    std::vector<std::unique_ptr<EquipmentInfo>> m_RetiredEquips;
    int m_EquipPoolSize;
};
