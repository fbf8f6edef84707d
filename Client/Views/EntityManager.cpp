/*
 * Owns the views of mechas, NPCs, equipment and space info, in one table each, keyed by object id.
 * Create methods ignore an id already present, take the logic object from ViewServices and hand it
 * to a new view; destroy methods shut the view down before removing its entry. Lookups return raw
 * pointers that the tables own, so they should not be kept past the entry's removal. Tick updates
 * the character views and clears space info views outside debug mode.
 */
#include "Client/Views/EntityManager.h"

#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {
ViewServices& Services() { return ViewServices::Current(); }
ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }
}

EntityManager& EntityManager::Instance()
{
    static EntityManager s_Instance;
    return s_Instance;
}

void EntityManager::Tick()
{
    for (const std::shared_ptr<MechaView>& view : m_MechaViews.Values())
        view->Update();
    for (const std::shared_ptr<NpcView>& view : m_NpcViews.Values())
        view->Update();
    for (const std::shared_ptr<EquipmentView>& view : m_EquipmentViews.Values())
        view->Update();
    // Marking and destroying run back to back, so outside debug mode each space info view present
    // is gone after this tick. In debug mode they stay until destroyed by id or cleared by Reset.
    if (m_SpaceInfoViews.Count() > 0 && !GlobalVariables::Instance().IsDebug()) {
        MarkSpaceInfoViews();
        DestroyUnusedSpaceInfoViews();
    }
}

void EntityManager::CreatePlayerSelfView(int objId)
{
    CreateMechaView(objId);
    // CreateMechaView returns nothing, so success is read from the table: null here means no
    // MechaInfo was found for the id.
    MechaView* view = GetUserViewById(objId);
    if (!view)
        return;
    view->CreateIndicatorActor();
    Gfx().SendMessage(c_CameraRoot, "CameraFollowImmediately", std::any(view->Actor()));
}

void EntityManager::CreateMechaView(int objId)
{
    if (m_MechaViews.ContainsKey(objId))
        return;
    MechaInfo* mecha = Services().GetMechaInfo(objId);
    if (!mecha)
        return;
    // In the table before Create: the equipment views look their mecha up while they are made.
    auto view = std::make_shared<MechaView>();
    m_MechaViews.Add(objId, view);
    view->Create(mecha);
}

MechaView* EntityManager::GetUserViewById(int objId) const { return Lookup(m_MechaViews, objId); }

// The table is keyed by object id, so a guid needs a linear scan. Views without a mecha are
// skipped, and the guid is cast to the signed type of the parameter before comparing.
MechaView* EntityManager::GetUserViewByGuid(std::int64_t guid) const
{
    for (const std::shared_ptr<MechaView>& view : m_MechaViews.Values()) {
        const MechaInfo* mecha = view->Mecha();
        if (mecha && static_cast<std::int64_t>(mecha->Guid()) == guid)
            return view.get();
    }
    return nullptr;
}

void EntityManager::DestroyUserView(int objId, bool showDestroy)
{
    std::shared_ptr<MechaView>* stored = m_MechaViews.Find(objId);
    if (!stored)
        return;
    // Kept alive through its own destruction, which may reach back into the tables.
    const std::shared_ptr<MechaView> view = *stored;
    if (view) {
        // Must precede Destroy: the death display is given the equipment list while the view still
        // holds it. The list goes into its own shared vector, independent of the view.
        if (showDestroy)
            Gfx().ShowMechaDead(view->Actor(), std::make_shared<const std::vector<int>>(view->GetAllEquips()));
        view->Destroy();
        Gfx().PublishGfxEvent(GfxTopics::GeMechaDead, view->Actor());
    }
    // Removed last, so a lookup made during Destroy or by the event above still finds the entry.
    m_MechaViews.Remove(objId);
}

void EntityManager::CreateNpcView(int objId)
{
    if (m_NpcViews.ContainsKey(objId))
        return;
    if (NpcInfo* npc = Services().GetNpcInfo(objId)) {
        auto view = std::make_shared<NpcView>();
        // Unlike a mecha, an NPC view enters the table only after Create has finished, so lookups
        // during its creation do not find it.
        view->Create(npc);
        m_NpcViews.Add(objId, view);
    }
    // Runs even when no NpcInfo was found, but not when a view already existed, because of the
    // early return above.
    Services().SyncGfxNpcInfo(objId);
}

void EntityManager::CreateNpcBornEffectView(float x, float y, float z, const std::string& effect, float scale)
{
    // A local view serves just to start the effect; it is never put in a table and ends with this
    // call.
    NpcView effectView;
    effectView.CreateBornEffectByPosition(x, y, z, effect, scale, -1.0f);
}

void EntityManager::DestroyNpcView(int objId)
{
    std::shared_ptr<NpcView>* stored = m_NpcViews.Find(objId);
    if (!stored)
        return;
    // The copy keeps the view alive should Destroy lead to the entry being removed; afterwards
    // only the id is used.
    const std::shared_ptr<NpcView> view = *stored;
    if (view)
        view->Destroy();
    m_NpcViews.Remove(objId);
}

NpcView* EntityManager::GetNpcViewById(int objId) const { return Lookup(m_NpcViews, objId); }

void EntityManager::CreateEquipmentView(int euqipId)
{
    if (m_EquipmentViews.ContainsKey(euqipId))
        return;
    EquipmentInfo* equip = Services().GetEquipmentInfo(euqipId);
    if (!equip)
        return;
    auto view = std::make_shared<EquipmentView>();
    // Created before it is added, as with NPC views.
    view->Create(equip);
    m_EquipmentViews.Add(euqipId, view);
}

EquipmentView* EntityManager::GetEquipmentViewById(int objId) const { return Lookup(m_EquipmentViews, objId); }

void EntityManager::DestroyEquipmentView(int objId)
{
    std::shared_ptr<EquipmentView>* stored = m_EquipmentViews.Find(objId);
    if (!stored)
        return;
    const std::shared_ptr<EquipmentView> view = *stored;
    if (view) {
        // The actor goes first, then the view's own state is cleared, and only then does the table
        // let go of it.
        view->DestroyActor();
        view->Clear();
    }
    m_EquipmentViews.Remove(objId);
}

// Searches mechas, then NPCs, then equipment, so an id present in several tables gives the
// earliest match. Returns null when none has it.
CharacterView* EntityManager::GetCharacterViewById(int objId) const
{
    if (CharacterView* view = GetUserViewById(objId))
        return view;
    if (CharacterView* view = GetNpcViewById(objId))
        return view;
    return GetEquipmentViewById(objId);
}

void EntityManager::UpdateSpaceInfoView(int objId, bool isPlayer, float x, float y, float z, float dir)
{
    SpaceInfoView* view = GetSpaceInfoViewById(objId);
    // The view is made on the first update for an id and reused afterwards.
    if (!view)
        view = CreateSpaceInfoView(objId, isPlayer);
    if (!view)
        return;
    // Takes back a destroy mark, so a view that is still being updated does not count as unused.
    view->SetNeedDestroy(false);
    view->Update(x, y, z, dir);
}

SpaceInfoView* EntityManager::GetSpaceInfoViewById(int objId) const { return Lookup(m_SpaceInfoViews, objId); }

SpaceInfoView* EntityManager::CreateSpaceInfoView(int objId, bool isPlayer)
{
    // An id already present gives null rather than the existing view; callers look the id up
    // first, as UpdateSpaceInfoView does.
    if (m_SpaceInfoViews.ContainsKey(objId))
        return nullptr;
    auto view = std::make_shared<SpaceInfoView>();
    view->Create(objId, isPlayer);
    m_SpaceInfoViews.Add(objId, view);
    return view.get();
}

void EntityManager::DestroySpaceInfoView(int objId)
{
    std::shared_ptr<SpaceInfoView>* stored = m_SpaceInfoViews.Find(objId);
    if (!stored)
        return;
    if (*stored)
        (*stored)->Destroy();
    m_SpaceInfoViews.Remove(objId);
}

void EntityManager::MarkSpaceInfoViews()
{
    for (const std::shared_ptr<SpaceInfoView>& view : m_SpaceInfoViews.Values())
        view->SetNeedDestroy(true);
}

void EntityManager::DestroyUnusedSpaceInfoViews()
{
    // Ids are collected first because destroying removes entries, which must not happen while the
    // table's values are being walked. The view's Id() has to match its table key for the removal
    // to find it.
    std::vector<int> unused;
    for (const std::shared_ptr<SpaceInfoView>& view : m_SpaceInfoViews.Values()) {
        if (view->NeedDestroy())
            unused.push_back(view->Id());
    }
    for (int id : unused)
        DestroySpaceInfoView(id);
}

// Only drops the tables' references. No Destroy call, death display or GeMechaDead event happens
// here; a view is freed once nobody else shares it.
void EntityManager::Reset()
{
    m_MechaViews.Clear();
    m_NpcViews.Clear();
    m_EquipmentViews.Clear();
    m_SpaceInfoViews.Clear();
}
