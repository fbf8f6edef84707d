#pragma once
// Owns every logic-side view of the current scene: one mecha view per user,
// one NPC view per NPC, one equipment view per mounted equipment and one
// debug marker per server-side position the room reports.  Tables are keyed
// by logic object ids; the manager holds the only lasting reference to each
// view, so removing a view from its table ends its life.
// Logic thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Client/Views/EquipmentView.h"
#include "Client/Views/MechaView.h"
#include "Client/Views/NpcView.h"
#include "Client/Views/SpaceInfoView.h"
#include "Common/Foundation/MyDictionary.h"

class EntityManager {
public:
    static inline const std::string c_CameraRoot = "GfxGameRoot";

    static EntityManager& Instance();
    EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    void Init() { }
    void Release() { }
    void Tick();

    void CreatePlayerSelfView(int objId);
    void CreateMechaView(int objId);
    MechaView* GetUserViewById(int objId) const;
    MechaView* GetUserViewByGuid(std::int64_t guid) const;
    void DestroyUserView(int objId, bool showDestroy);
    int UserViewCount() const { return m_MechaViews.Count(); }

    void CreateNpcView(int objId);
    void CreateNpcBornEffectView(float x, float y, float z, const std::string& effect, float scale);
    void DestroyNpcView(int objId);
    NpcView* GetNpcViewById(int objId) const;
    int NpcViewCount() const { return m_NpcViews.Count(); }

    void CreateEquipmentView(int euqipId);
    EquipmentView* GetEquipmentViewById(int objId) const;
    void DestroyEquipmentView(int objId);
    int EquipmentViewCount() const { return m_EquipmentViews.Count(); }

    CharacterView* GetCharacterViewById(int objId) const;

    void UpdateSpaceInfoView(int objId, bool isPlayer, float x, float y, float z, float dir);
    SpaceInfoView* GetSpaceInfoViewById(int objId) const;
    SpaceInfoView* CreateSpaceInfoView(int objId, bool isPlayer);
    void DestroySpaceInfoView(int objId);
    void MarkSpaceInfoViews();
    void DestroyUnusedSpaceInfoViews();
    int SpaceInfoViewCount() const { return m_SpaceInfoViews.Count(); }

    // Forgets every view without a command: their scene objects left with the scene.
    void Reset();

private:
    template <class V>
    static V* Lookup(const MyDictionary<int, std::shared_ptr<V>>& table, int objId)
    {
        const std::shared_ptr<V>* view = table.Find(objId);
        return view ? view->get() : nullptr;
    }

    MyDictionary<int, std::shared_ptr<EquipmentView>> m_EquipmentViews;
    MyDictionary<int, std::shared_ptr<MechaView>> m_MechaViews;
    MyDictionary<int, std::shared_ptr<NpcView>> m_NpcViews;
    MyDictionary<int, std::shared_ptr<SpaceInfoView>> m_SpaceInfoViews;
};
