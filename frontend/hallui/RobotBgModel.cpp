/*
 * Places a robot model in a hangar bay and hangs equipment models on it, taking both from the
 * resource pool and giving them back. SetRobot and SetRobotInShop record the request, let
 * ShowModel keep or replace the standing model, then pass the pieces to the RobotModel component,
 * which compares paths slot by slot so that unchanged pieces stay. A newly placed model also gets
 * a new equipment cache and a delayed name plate call. ClearModel takes off the pieces, the plate
 * and the guid before the model itself goes back.
 */
#include "frontend/hallui/RobotBgModel.h"

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfig.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/resupdate/CoroutineInsManager.h"

namespace {

// Back to the pool, or destroyed when it is not a pooled instance.
void ReleaseObject(Engine::GameObject* shown)
{
    if (shown == nullptr)
        return;
    // Detached first, so that destroying the former parent does not take a pooled object with it.
    shown->GetTransform().SetParent(nullptr, false);
    if (!ResourceSystem::RecycleObject(shown))
        Engine::Destroy(shown);
}

std::string ItemModel(int itemId)
{
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    return item != nullptr ? item->m_Model : std::string();
}

}

bool IsResourcePath(const std::string& path, const char* what)
{
    // A colon anywhere is refused too, which covers drive paths such as C:/x.
    bool sound = !path.empty() && path.front() != '/' && path.front() != '\\' && path.find(':') == std::string::npos;
    // No ".." part, whichever separator comes around it.
    for (std::size_t at = path.find(".."); sound && at != std::string::npos; at = path.find("..", at + 1)) {
        // A dot pair counts when it fills a whole path part: in a/../b it sits at 2 between two
        // separators and is refused, while in a..b the character before it is a letter and the
        // path passes. A match ends inside the string, so at + 2 is at most the size and one
        // equality test guards the read of path[at + 2].
        const bool startsPart = at == 0 || path[at - 1] == '/' || path[at - 1] == '\\';
        const bool endsPart = at + 2 == path.size() || path[at + 2] == '/' || path[at + 2] == '\\';
        if (startsPart && endsPart)
            sound = false;
    }
    // An empty path is refused without a line; ShowModel therefore logs that case itself.
    if (!sound && !path.empty())
        LogSystem::Error("RobotBgModel: the {0} path \"{1}\" is outside the resources; refused", what, path);
    return sound;
}

ShowcaseRobot ShowcaseRobot::Of(const ::RobotInfo& robot)
{
    ShowcaseRobot copy;
    copy.Guid = robot.guId;
    const RobotConfig* config = robot.robotConfig();
    // Without a configuration row the robot's own id stands in, and the model, slot count and
    // mounting points stay empty; ShowModel then reports the missing model.
    copy.ConfigId = config != nullptr ? config->m_Id : robot.robotId;
    copy.Model = config != nullptr ? config->m_Model : std::string();
    copy.Key = ModelShowManager::GetRobotKey(&robot);
    if (config != nullptr) {
        copy.SlotCount = config->SlotCount();
        copy.SlotPos = config->m_EquipSlotPos;
    }
    // Null entries are skipped, so a piece's place in Equips need not match its slot; the slot is
    // carried along.
    for (const auto& equip : robot.equips)
        if (equip)
            copy.Equips.push_back(ShowcaseEquip{equip->slot, equip->ItemId(), ItemModel(equip->ItemId())});
    return copy;
}

// ---- RobotModel ----

void RobotModel::InitEquipCache(int count)
{
    // The pieces must go back before assign overwrites the references to them. Both vectors get
    // the same size here, which Release relies on when it uses one index for both.
    RecycleEquip();
    const auto size = static_cast<std::size_t>(count > 0 ? count : 0);
    equipModeStr.assign(size, std::string());
    equips.assign(size, Engine::ObjectRef<Engine::GameObject>());
}

const std::string& RobotModel::GetExistEquipName(int slot) const
{
    static const std::string s_None;
    if (slot < 0 || slot >= static_cast<int>(equipModeStr.size()))
        return s_None;
    return equipModeStr[static_cast<std::size_t>(slot)];
}

Engine::GameObject* RobotModel::EquipAt(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(equips.size()))
        return nullptr;
    return equips[static_cast<std::size_t>(slot)].Get();
}

bool RobotModel::IsSlotEmpty(int slot, const std::vector<ShowcaseEquip>& pieces)
{
    for (const ShowcaseEquip& piece : pieces)
        if (piece.Slot == slot)
            return false;
    return true;
}

void RobotModel::Release(int slot)
{
    // There is no range check here: callers pass a slot inside the cache.
    const auto at = static_cast<std::size_t>(slot);
    ReleaseObject(equips[at].Get());
    equips[at] = nullptr;
    equipModeStr[at].clear();
}

void RobotModel::SetEquip(const std::vector<ShowcaseEquip>& pieces, const std::vector<int>& slotPoints)
{
    // With three slots and pieces for 0 and 2, slot 1 is released here; 0 and 2 then go through
    // BindEquip, which leaves a slot alone when its path is the same.
    for (int i = 0; i < static_cast<int>(equips.size()); ++i)
        if (IsSlotEmpty(i, pieces))
            Release(i);
    for (const ShowcaseEquip& piece : pieces) {
        const int point = piece.Slot >= 0 && piece.Slot < static_cast<int>(slotPoints.size())
                              ? slotPoints[static_cast<std::size_t>(piece.Slot)]
                              : 0;
        BindEquip(piece.Slot, piece.Model, point);
    }
}

void RobotModel::SetInitialEquip(const std::vector<int>& itemIds, const std::vector<int>& slotPoints)
{
    std::vector<ShowcaseEquip> pieces;
    for (std::size_t i = 0; i < itemIds.size(); ++i)
        pieces.push_back(ShowcaseEquip{static_cast<int>(i), itemIds[i], ItemModel(itemIds[i])});
    SetEquip(pieces, slotPoints);
}

void RobotModel::BindEquip(int slot, const std::string& path, int slotPoint)
{
    // This also ends the call quietly for an empty path on an empty or nonexistent slot, since
    // both answer an empty name.
    if (path == GetExistEquipName(slot))
        return;
    if (slot < 0 || slot >= static_cast<int>(equips.size())) {
        LogSystem::Error("RobotModel: robot {0} has no weapon slot {1}; {2} is not shown", configId, slot, path);
        return;
    }
    // The old piece goes before the new path is checked, so a refused path, an empty one or a
    // failed creation leaves the slot empty.
    Release(slot);
    if (!IsResourcePath(path, "equipment"))
        return;
    Engine::GameObject* made = ResourceSystem::NewObject(path);
    if (made == nullptr) {
        LogSystem::Error("RobotModel: the equipment model {0} could not be made", path);
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    // Recorded once the object exists, so a path that failed is tried again at the next SetEquip.
    equipModeStr[at] = path;
    equips[at] = made;
    made->SetActive(true);
    GfxSystem::Instance().Equipment().BindEquipment(made, &GetGameObject(), slot, slotPoint);
    // A model without the slot's bone keeps the piece at its root, so that
    // it goes with the model.
    if (made->GetTransform().Parent() == nullptr)
        made->GetTransform().SetParent(&GetTransform(), false);
}

void RobotModel::RecycleEquip()
{
    for (int i = 0; i < static_cast<int>(equips.size()); ++i)
        Release(i);
}

void RobotModel::AddUIName()
{
    if (guid != 0)
        Environment::Instance().MechaWindows->AddRobotName(static_cast<std::int64_t>(guid), GetGameObject());
}

void RobotModel::RemoveUIName()
{
    if (guid != 0)
        Environment::Instance().MechaWindows->RemoveRobotName(static_cast<std::int64_t>(guid), GetGameObject());
}

void RobotModel::OnDestroy()
{
    // Covers a model destroyed without ClearModel. After ClearModel the slots are empty and guid
    // is 0, so nothing is done twice.
    RecycleEquip();
    RemoveUIName();
}

// ---- RobotBgModel ----

RobotModel* RobotBgModel::robotModel() const
{
    Engine::GameObject* shown = m_Robot.Get();
    return shown != nullptr ? shown->GetComponent<RobotModel>() : nullptr;
}

void RobotBgModel::SetRobot(const ShowcaseRobot* info)
{
    if (info == nullptr) {
        m_RobotInfo.reset();
        ClearModel();
        return;
    }
    m_RobotInfo = *info;
    // Asked before ShowModel, which overwrites m_RobotModel with the new path.
    const bool kept = m_Robot && info->Model == m_RobotModel;
    if (!ShowModel(info->Model))
        return;
    RobotModel* model = robotModel();
    if (!kept) {
        model->InitEquipCache(info->SlotCount);
        model->mode = info->Model;
        model->guid = info->Guid;
        model->configId = info->ConfigId;
    }
    model->SetEquip(info->Equips, info->SlotPos);
    if (!kept)
        ScheduleRobotName();
}

void RobotBgModel::SetRobotInShop(const RobotShopConfig* config)
{
    m_RobotInfo.reset();
    if (config == nullptr) {
        ClearModel();
        return;
    }
    const RobotConfig* robotConfig = RobotConfigProvider::Instance().GetDataById(config->m_RobotId);
    if (robotConfig == nullptr) {
        LogSystem::Error("RobotBgModel: shop offer {0} names robot {1}, which has no row", config->m_Id,
                         config->m_RobotId);
        ClearModel();
        return;
    }
    ShowcaseRobot offer;
    offer.ConfigId = robotConfig->m_Id;
    offer.Model = robotConfig->m_Model;
    m_RobotInfo = offer;
    const bool kept = m_Robot && offer.Model == m_RobotModel;
    if (!ShowModel(offer.Model))
        return;
    RobotModel* model = robotModel();
    if (!kept) {
        model->InitEquipCache(robotConfig->SlotCount());
        // A newly placed model needs no guid set here, because ClearModel zeroes it before a model
        // goes back to the pool.
        model->configId = offer.ConfigId;
    }
    model->SetInitialEquip(robotConfig->m_InitEquipList, robotConfig->m_EquipSlotPos);
    // A shop robot has no guid, so the call makes no plate.
    if (!kept)
        ScheduleRobotName();
}

void RobotBgModel::SetRobotName()
{
    if (RobotModel* model = robotModel())
        model->AddUIName();
}

void RobotBgModel::ScheduleRobotName()
{
    // The bay may be gone, or show another model, when the call comes.
    Engine::ObjectRef<RobotBgModel> bay = this;
    MyAction<> call([bay] {
        if (RobotBgModel* shown = bay.Get())
            shown->SetRobotName();
    });
    const float wait = Engine::Time::DeltaTime();
    if (CoroutineInsManager* service = CoroutineInsManager::Instance()) {
        service->Wait(std::move(call), wait);
        return;
    }
    // Without the service's host (a hall scene built without the root
    // object) the bay waits by itself.
    StartRoutine([](MyAction<> callBack, float seconds) -> Engine::Routine {
        // The callback and the wait come in as parameters because those live in the coroutine's
        // frame; captures would live in the lambda object, which is gone once the StartRoutine
        // statement ends, before this resumes.
        co_await Engine::Wait::Seconds{seconds};
        callBack();
    }(std::move(call), wait));
}

bool RobotBgModel::ShowModel(const std::string& model)
{
    // The object is tested too, since the path alone would still match after the model had been
    // destroyed elsewhere.
    if (m_Robot && model == m_RobotModel)
        return true;
    // From here on a failure leaves the bay empty instead of showing the previous robot.
    ClearModel();
    if (model.empty()) {
        LogSystem::Error("RobotBgModel: bay {0} was given a robot without a model", GetGameObject().Name());
        return false;
    }
    if (!IsResourcePath(model, "robot"))
        return false;
    Engine::Transform& bay = GetTransform();
    // Looked up before the model is made, so a bay without the point leaves no unplaced object
    // behind.
    Engine::Transform* spawn = bay.Find(c_SpawnPoint);
    if (spawn == nullptr) {
        LogSystem::Warn("RobotBgModel: bay {0} has no {1}; no model is shown", GetGameObject().Name(), c_SpawnPoint);
        return false;
    }
    Engine::GameObject* made = ResourceSystem::NewObject(model);
    if (made == nullptr) {
        LogSystem::Error("RobotBgModel: the robot model {0} could not be made", model);
        return false;
    }
    Engine::Transform& placed = made->GetTransform();
    placed.SetParent(spawn, false);
    // A pooled instance can still carry the transform of its last use, so the local values are set
    // anew.
    placed.SetLocalPosition(Engine::Vector3::Zero());
    placed.SetLocalEulerAngles(Engine::Vector3::Zero());
    placed.SetLocalScale(Engine::Vector3::One());
    made->SetActive(true);
    auto* toggle = made->GetOrAddComponent<ModelToggle>();
    // A pooled model comes back without its last owner's listeners.
    toggle->RemoveAllOnValueChangedListener();
    Engine::Transform* parent = bay.Parent();
    // A bay without a parent, or whose parent has no group, passes null, so a reused toggle does
    // not keep the group of an earlier bay.
    toggle->SetGroup(parent != nullptr ? parent->GetGameObject().GetComponent<ModelToggleGroup>() : nullptr);
    made->GetOrAddComponent<RobotModel>();
    m_Robot = made;
    m_RobotModel = model;
    return true;
}

void RobotBgModel::ClearModel()
{
    if (Engine::GameObject* shown = m_Robot.Get()) {
        if (auto* model = shown->GetComponent<RobotModel>()) {
            // The pieces go back on their own before the model does, or a reused model would still
            // carry them. The plate is removed while guid is still set, since RemoveUIName does
            // nothing at 0.
            model->RecycleEquip();
            model->RemoveUIName();
            model->guid = 0;
        }
        // Pooled models wait outside the bays, so that destroying the
        // hangar leaves the pool's objects alone.
        ReleaseObject(shown);
    }
    // Also done when the object was already gone, so the path does not outlive it.
    m_Robot = nullptr;
    m_RobotModel.clear();
}
