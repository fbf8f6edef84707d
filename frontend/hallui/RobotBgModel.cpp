#include "frontend/hallui/RobotBgModel.h"

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfig.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"

ShowcaseRobot ShowcaseRobot::Of(const ::RobotInfo& robot)
{
    ShowcaseRobot copy;
    copy.Guid = robot.guId;
    const RobotConfig* config = robot.robotConfig();
    copy.ConfigId = config != nullptr ? config->m_Id : robot.robotId;
    copy.Model = config != nullptr ? config->m_Model : std::string();
    copy.Key = ModelShowManager::GetRobotKey(&robot);
    return copy;
}

void RobotBgModel::SetRobot(const ShowcaseRobot* info)
{
    if (info == nullptr) {
        m_RobotInfo.reset();
        ClearModel();
        return;
    }
    m_RobotInfo = *info;
    ShowModel(info->Model);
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
    ShowModel(offer.Model);
}

void RobotBgModel::ShowModel(const std::string& model)
{
    if (m_Robot && model == m_RobotModel)
        return;
    ClearModel();
    if (model.empty()) {
        LogSystem::Error("RobotBgModel: bay {0} was given a robot without a model", GetGameObject().Name());
        return;
    }
    Engine::GameObject* made = ResourceSystem::NewObject(model);
    if (made == nullptr) {
        LogSystem::Error("RobotBgModel: the robot model {0} could not be made", model);
        return;
    }
    Engine::Transform& bay = GetTransform();
    Engine::Transform* spawn = bay.Find(c_SpawnPoint);
    if (spawn == nullptr) {
        LogSystem::Warn("RobotBgModel: bay {0} has no {1}; the model stands at the bay", GetGameObject().Name(),
                        c_SpawnPoint);
        spawn = &bay;
    }
    Engine::Transform& placed = made->GetTransform();
    placed.SetParent(spawn, false);
    placed.SetLocalPosition(Engine::Vector3::Zero());
    placed.SetLocalEulerAngles(Engine::Vector3::Zero());
    made->SetActive(true);
    auto* toggle = made->GetOrAddComponent<ModelToggle>();
    // A pooled model comes back without its last owner's listeners.
    toggle->RemoveAllOnValueChangedListener();
    Engine::Transform* parent = bay.Parent();
    toggle->SetGroup(parent != nullptr ? parent->GetGameObject().GetComponent<ModelToggleGroup>() : nullptr);
    m_Robot = made;
    m_RobotModel = model;
}

void RobotBgModel::ClearModel()
{
    if (Engine::GameObject* shown = m_Robot.Get()) {
        // Pooled models wait outside the bays, so that destroying the
        // hangar leaves the pool's objects alone.
        shown->GetTransform().SetParent(nullptr, false);
        if (!ResourceSystem::RecycleObject(shown))
            Engine::Destroy(shown);
    }
    m_Robot = nullptr;
    m_RobotModel.clear();
}
