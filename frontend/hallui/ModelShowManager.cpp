/*
 * Lays out a row of robot bays and renders their robots to textures. The slot, warehouse and shop
 * views prepare the rig, pick cameras and lights, and hand a fill callback to LayOut, which
 * reuses, adds or hides bays and notes the robot count. The bake methods all go through Bake,
 * which reads that row back, so a view has to be laid out before a bake finds anything to render.
 */
#include "frontend/hallui/ModelShowManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/RobotBgModel.h"

namespace {

// The class-wide stores: they outlive Destroy.
struct Stores {
    // Indexed by robot, not by bay: entry 0 belongs to the robot in bay 4.
    std::array<std::shared_ptr<Engine::RenderTexture>, ModelShowManager::MaxRobotSlot> bakedImages;
    std::array<std::string, ModelShowManager::MaxRobotSlot> robotKeys;
    std::string s_strBuilder;
};

Stores& TheStores()
{
    static Stores s_Stores;
    return s_Stores;
}

bool InStores(int index) { return index >= 0 && index < ModelShowManager::MaxRobotSlot; }

void SetChildActive(Engine::GameObject& rig, const char* name, bool active)
{
    if (Engine::Transform* child = rig.GetTransform().Find(name))
        child->GetGameObject().SetActive(active);
    else
        LogSystem::Error("ModelShowManager: the camera rig has no child {0}", name);
}

}

ModelShowManager& ModelShowManager::Instance()
{
    static ModelShowManager s_Instance;
    return s_Instance;
}

ModelShowManager::ModelShowManager() { m_SlotModel = SlotTemplate(); }

std::shared_ptr<Engine::ObjectTemplate> ModelShowManager::SlotTemplate()
{
    // Loaded when the manager is made; looked for again while missing.
    if (!m_SlotModel)
        m_SlotModel = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(SlotModelPath, false);
    return m_SlotModel;
}

Engine::GameObject* ModelShowManager::robotsSlotParent()
{
    if (!m_SlotParent) {
        Engine::GameObject* parent = Engine::CreateGameObject(c_SlotParentName);
        parent->AddComponent<ModelToggleGroup>();
        m_SlotParent = parent;
    }
    return m_SlotParent.Get();
}

// Instantiates the rig once but looks up the slot camera on every call. False means no rig; a rig
// without that camera still gives true, and Bake then logs and returns.
bool ModelShowManager::MakeRig()
{
    if (!m_Rig) {
        auto rig = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RigPath, false);
        if (!rig) {
            LogSystem::Error("ModelShowManager: no camera rig at {0}", c_RigPath);
            return false;
        }
        m_Rig = Engine::Instantiate(*rig);
    }
    Engine::Transform* main = m_Rig->GetTransform().Find(c_MainCamera);
    m_SlotCamera = main != nullptr ? main->GetGameObject().GetComponent<Engine::Camera>() : nullptr;
    if (!m_SlotCamera)
        LogSystem::Error("ModelShowManager: the camera rig has no camera at {0}", c_MainCamera);
    return true;
}

// Call only after MakeRig has returned true, since the rig is dereferenced here. True selects the
// main camera and its light, false the store pair.
void ModelShowManager::SetCameras(bool slotView)
{
    if (Engine::Camera* camera = m_SlotCamera.Get())
        camera->SetEnabled(slotView);
    SetChildActive(*m_Rig.Get(), c_StoreCamera, !slotView);
    SetChildActive(*m_Rig.Get(), c_MainLight, slotView);
    SetChildActive(*m_Rig.Get(), c_StoreLight, !slotView);
}

void ModelShowManager::SetSlotShow()
{
    if (!MakeRig())
        return;
    SetCameras(true);
    // Robots are copied inside the read, and the bays are built only after it has ended. An empty
    // battle slot is kept as nullopt so that later robots stay in place: robot, none, robot gives
    // three robot bays with the middle one empty.
    std::vector<std::optional<ShowcaseRobot>> robots;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (int k = 0; k < RoleBag::GetBattleRobotsSlotMaxCount(); ++k) {
            const ::RobotInfo* robot = role.Bag().GetBattleRobotsByIndex(k);
            robots.push_back(robot != nullptr ? std::optional(ShowcaseRobot::Of(*robot)) : std::nullopt);
        }
    });
    if (!hasRole)
        return;
    LayOut(
        static_cast<int>(robots.size()),
        [&](RobotBgModel& bay, int k) {
            bay.id = k;
            const auto& robot = robots[static_cast<std::size_t>(k)];
            bay.SetRobot(robot ? &*robot : nullptr);
        },
        true);
}

void ModelShowManager::SetWarehouseShow()
{
    if (!MakeRig())
        return;
    SetCameras(false);
    std::vector<std::optional<ShowcaseRobot>> robots;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (int k = 0; k < role.Bag().GetDepotRobotsCount(); ++k) {
            const ::RobotInfo* robot = role.Bag().GetDepotRobotByIndex(k);
            robots.push_back(robot != nullptr ? std::optional(ShowcaseRobot::Of(*robot)) : std::nullopt);
        }
    });
    if (!hasRole)
        return;
    LayOut(
        static_cast<int>(robots.size()),
        [&](RobotBgModel& bay, int k) {
            const auto& robot = robots[static_cast<std::size_t>(k)];
            bay.SetRobot(robot ? &*robot : nullptr);
        },
        true);
}

void ModelShowManager::SetRobotShopShow()
{
    if (!MakeRig())
        return;
    // The shop starts with the rig back at the origin; the slot and warehouse views keep its
    // current position.
    m_Rig->GetTransform().SetPosition(Engine::Vector3::Zero());
    SetCameras(false);
    const int offers = RobotShopConfigProvider::Instance().GetCount();
    if (offers <= 0)
        return;
    const bool hasRole = LobbyClient::Instance().HasCurrentRole();
    // Offer ids start at 1, so robot bay k shows id k + 1. Without a role the bays are still laid
    // out, but stay empty because LayOut clears them first.
    LayOut(
        offers,
        [&](RobotBgModel& bay, int k) {
            if (hasRole)
                bay.SetRobotInShop(RobotShopConfigProvider::Instance().GetRobotShopConfigById(k + 1));
        },
        true);
}

// Needs no rig and leaves the cameras alone. A negative count is treated as 0, which leaves only
// the 8 padding bays active.
void ModelShowManager::SetUISlotChildItem(int listCount,
                                          const std::function<void(Engine::GameObject&, int)>& SetItemInfo)
{
    LayOut(
        std::max(listCount, 0),
        [&](RobotBgModel& bay, int k) {
            if (SetItemInfo)
                SetItemInfo(bay.GetGameObject(), k);
        },
        false);
}

int ModelShowManager::BayCount() { return m_SlotParent ? m_SlotParent->GetTransform().ChildCount() : 0; }

// Takes a position in the whole row, hidden bays included, so robot k needs index k +
// CompensationModelNum.
RobotBgModel* ModelShowManager::Bay(int index)
{
    if (!m_SlotParent || index < 0 || index >= m_SlotParent->GetTransform().ChildCount())
        return nullptr;
    return m_SlotParent->GetTransform().GetChild(index)->GetGameObject().GetComponent<RobotBgModel>();
}

// Fits the row to the robot count plus the padding at both ends: for 5 robots want is 13, and bays
// 4 to 8 take robots 0 to 4. Surplus bays are hidden, not destroyed, so a longer view can reuse
// them. touchRobots empties each bay before filling, so no robot of the previous view is left
// behind.
void ModelShowManager::LayOut(int robots, const Fill& fill, bool touchRobots)
{
    Engine::Transform& parent = robotsSlotParent()->GetTransform();
    const int have = parent.ChildCount();
    const int want = robots + 2 * CompensationModelNum;
    auto bayOf = [&](int i) { return parent.GetChild(i)->GetGameObject().GetOrAddComponent<RobotBgModel>(); };
    auto fillIfRobot = [&](RobotBgModel& bay, int i) {
        const int k = i - CompensationModelNum;
        if (k >= 0 && k < robots)
            fill(bay, k);
    };
    // Going from 5 robots to 2, have is 13 and want is 10: all 13 bays are emptied, bays 10 to 12
    // are hidden, then bays 4 and 5 are filled.
    if (want < have) {
        for (int i = 0; i < have; ++i) {
            RobotBgModel* bay = bayOf(i);
            if (touchRobots)
                bay->SetRobot(nullptr);
            parent.GetChild(i)->GetGameObject().SetActive(i < want);
        }
        for (int i = 0; i < want; ++i)
            fillIfRobot(*bayOf(i), i);
    } else {
        for (int i = 0; i < want; ++i) {
            if (i < have) {
                parent.GetChild(i)->GetGameObject().SetActive(true);
            } else {
                std::shared_ptr<Engine::ObjectTemplate> slot = SlotTemplate();
                if (!slot) {
                    LogSystem::Error("ModelShowManager: no bay template at {0}; {1} of {2} bays laid out",
                                     SlotModelPath, i, want);
                    break;
                }
                Engine::GameObject* made = Engine::Instantiate(*slot, &parent);
                // Named by place, so that a path reaches one bay.
                made->SetName("slot" + std::to_string(i));
                Engine::Transform& at = made->GetTransform();
                // Robot 0 sits at x = 0, so bay 0 goes to -8 and bay 6 to 4.
                at.SetLocalPosition(
                    Engine::Vector3(SlotDistance * static_cast<float>(i - CompensationModelNum), 0.0f, 0.0f));
                at.SetLocalEulerAngles(Engine::Vector3::Zero());
                at.SetLocalScale(Engine::Vector3::One());
                made->SetActive(true);
            }
            // A new bay is read back by index, which relies on Instantiate having appended it as
            // the parent's last child.
            RobotBgModel* bay = bayOf(i);
            if (touchRobots)
                bay->SetRobot(nullptr);
            fillIfRobot(*bay, i);
        }
    }
    m_RobotBays = robots;
}

// Robot 12 with item 7 in slot 3 and item 9 in slot 1 gives "12_7_3_9_1"; the same items listed
// the other way round give another key and so another bake. Raw robot and item ids stand in where
// no configuration is found. The builder is shared, but the caller gets a copy.
std::string ModelShowManager::GetRobotKey(const ::RobotInfo* robot)
{
    std::string& builder = TheStores().s_strBuilder;
    builder.clear();
    if (robot == nullptr)
        return builder;
    const RobotConfig* config = robot->robotConfig();
    builder += std::to_string(config != nullptr ? config->m_Id : robot->robotId);
    for (const auto& equip : robot->equips) {
        if (!equip)
            continue;
        const EquipConfig* equipConfig = equip->equipConfig();
        builder += '_';
        builder += std::to_string(equipConfig != nullptr ? equipConfig->m_EquipId : equip->ItemId());
        builder += '_';
        builder += std::to_string(equip->slot);
    }
    return builder;
}

const std::string& ModelShowManager::RecordedKey(int index)
{
    static const std::string s_None;
    return InStores(index) ? TheStores().robotKeys[static_cast<std::size_t>(index)] : s_None;
}

std::shared_ptr<Engine::RenderTexture> ModelShowManager::GetBakedTexture(int index)
{
    return InStores(index) ? TheStores().bakedImages[static_cast<std::size_t>(index)] : nullptr;
}

std::string ModelShowManager::LiveKey(const RobotBgModel& bay) const
{
    const std::optional<ShowcaseRobot>& shown = bay.robotInfo();
    if (!shown)
        return {};
    // With Guid 0 the role is not searched, and the key stored with the shown robot is used. The
    // same key remains when the role no longer holds the robot.
    if (shown->Guid == 0)
        return shown->Key;
    // The robot as the role holds it now: a changed equipment changes it.
    std::string key = shown->Key;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const ::RobotInfo* robot = role.Bag().GetRobotByGuid(shown->Guid))
            key = GetRobotKey(robot);
    });
    return key;
}

void ModelShowManager::BakeAllRobot()
{
    ++m_BakeAllCalls;
    if (m_RobotBays > MaxRobotSlot)
        LogSystem::Warn("ModelShowManager.BakeAllRobot: {0} robots shown, pictures are kept for the first {1} only",
                        m_RobotBays, MaxRobotSlot);
    // 3 robots give the range 0 to 2, 7 are cut to 0 to 4, and none give last = -1, on which Bake
    // returns at once.
    Bake(0, std::min(m_RobotBays, MaxRobotSlot) - 1, Target::Store, nullptr);
}

void ModelShowManager::BakeRobot(int slot)
{
    if (!InStores(slot)) {
        LogSystem::Warn("ModelShowManager.BakeRobot: slot {0} has no picture store (0 to {1}); nothing baked", slot,
                        MaxRobotSlot - 1);
        return;
    }
    Bake(slot, slot, Target::Store, nullptr);
}

void ModelShowManager::SetBakeRenderTexture(int slot, Ui::RawImage& rawImage)
{
    if (!InStores(slot)) {
        LogSystem::Warn("ModelShowManager.SetBakeRenderTexture: slot {0} has no key (0 to {1}); nothing rendered", slot,
                        MaxRobotSlot - 1);
        return;
    }
    Bake(slot, slot, Target::NewTexture, &rawImage);
}

// Borrows the slot camera and moves its rig from robot to robot. Both indices must lie within the
// stores, as they index the arrays directly; the callers check or clamp them.
void ModelShowManager::Bake(int first, int last, Target target, Ui::RawImage* rawImage)
{
    Engine::GameObject* rig = m_Rig.Get();
    Engine::Camera* camera = m_SlotCamera.Get();
    if (rig == nullptr || first > last)
        return;
    if (camera == nullptr) {
        LogSystem::Error("ModelShowManager: the camera rig has no {0}; nothing baked", c_MainCamera);
        return;
    }
    Engine::Transform& rigAt = rig->GetTransform();
    // Saved before the first change and put back after the loop. A return added in between would
    // leave the camera on the bake settings.
    const Engine::Vector3 rigPosition = rigAt.Position();
    const Engine::LayerMask mask = camera->CullingMask();
    const float fieldOfView = camera->FieldOfView();
    camera->SetCullingMask(Engine::LayerMask::Of(Base_Culling_Layer));
    camera->SetFieldOfView(c_BakeFieldOfView);
    Stores& stores = TheStores();
    for (int k = first; k <= last; ++k) {
        RobotBgModel* bay = Bay(k + CompensationModelNum);
        Engine::GameObject* model = bay != nullptr ? bay->robot() : nullptr;
        if (model == nullptr)
            continue;
        const std::string key = LiveKey(*bay);
        std::string& recorded = stores.robotKeys[static_cast<std::size_t>(k)];
        // An empty recorded key means nothing is on record, so it never counts as a match, even
        // against an empty live key.
        if (!recorded.empty() && recorded == key)
            continue;
        recorded = key;
        std::shared_ptr<Engine::RenderTexture> texture;
        if (target == Target::Store) {
            // The same texture object is rendered into again, so images already holding it show
            // the new picture too.
            auto& store = stores.bakedImages[static_cast<std::size_t>(k)];
            if (!store)
                store = std::make_shared<Engine::RenderTexture>("RobotPicture" + std::to_string(k), c_BakeWidth,
                                                                c_BakeHeight, c_BakeDepth);
            else
                store->DiscardContents();
            texture = store;
        } else {
            texture = std::make_shared<Engine::RenderTexture>("RobotPicture", c_BakeWidth, c_BakeHeight, c_BakeDepth);
        }
        // The camera now draws only layer 1, so moving the model there keeps neighbouring bays out
        // of the picture.
        Extensions::SetLayer(*model, Base_Culling_Layer, true);
        model->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, c_BakeYaw, 0.0f));
        const Engine::Vector3 bayAt = bay->GetTransform().Position();
        // Only x follows the bay; the rig keeps its own z and so its distance from the row.
        rigAt.SetPosition(Engine::Vector3(bayAt.x, c_BakeHeightOfRig, rigAt.Position().z));
        camera->SetTargetTexture(texture);
        camera->Render();
        // Back on layer 0, this model stays out of the next robot's picture.
        Extensions::SetLayer(*model, 0, true);
        model->GetTransform().SetLocalEulerAngles(Engine::Vector3::Zero());
        if (rawImage != nullptr)
            rawImage->SetTexture(texture);
    }
    // Detached so that later renders of this camera don't overwrite the last picture.
    camera->SetTargetTexture(nullptr);
    camera->SetCullingMask(mask);
    camera->SetFieldOfView(fieldOfView);
    rigAt.SetPosition(rigPosition);
}

void ModelShowManager::Destroy()
{
    if (Engine::GameObject* parent = m_SlotParent.Get())
        Engine::DestroyNow(parent);
    if (Engine::GameObject* rig = m_Rig.Get())
        Engine::DestroyNow(rig);
    // With the references null the next view builds a new parent and rig, and a count of 0 makes
    // BakeAllRobot bake nothing until then.
    m_SlotParent = nullptr;
    m_Rig = nullptr;
    m_SlotCamera = nullptr;
    m_RobotBays = 0;
}

void ModelShowManager::ResetForTests()
{
    ModelShowManager& manager = Instance();
    manager.Destroy();
    manager.m_SlotModel.reset();
    manager.m_BakeAllCalls = 0;
    Stores& stores = TheStores();
    stores.bakedImages = {};
    stores.robotKeys = {};
}

// The textures remain, so the next store bakes render into the existing ones.
void ModelShowManager::ForgetKeysForTests() { TheStores().robotKeys = {}; }
