#pragma once
// The name plates of the hall's robot showcase: every robot model of the
// role carries a plate with its level and name that follows the model on
// screen.  RobotNameManager is the process-wide registry of plates, one
// item per robot guid, which outlives the window's template; the window
// holds the plates under its parent and places them each frame while open,
// from the controller's shared per-frame list.  The showcase models add
// their plate once placed and remove it when destroyed.  A hall window on
// the engine's UI, layer MapUI (under every other hall window); main thread
// only.

#include <cstdint>
#include <span>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/UIWindow.h"

namespace Engine {
class Camera;
class GameObject;
}

// One robot's plate: the robot's guid, the showcase model it follows (which
// may have been destroyed) and the plate.
class RobotsNameItem {
public:
    std::int64_t id = 0;
    Engine::ObjectRef<Engine::GameObject> robot;
    Engine::ObjectRef<Engine::GameObject> itemTran;
};

class RobotNameManager {
public:
    static RobotNameManager& Instance();

    void AddRobotNameItem(const RobotsNameItem& item) { robotsNameItemList.push_back(item); }
    // The first item of the guid, or null.
    RobotsNameItem* GetRobotNameItemByGuid(std::int64_t guid);
    RobotsNameItem* GetRobotNameItemByIndex(int index);
    int GetRobotsNameListCount() const { return static_cast<int>(robotsNameItemList.size()); }
    // Destroys the item's plate (when it still exists) and forgets the item.
    void DestroyRobotName(std::int64_t guid);
    // The plate shows the robot's current level.
    void RefreshLevelInfo(std::int64_t guid);
    // Forgets every item (tests; the plates go with their window).
    void Clear() { robotsNameItemList.clear(); }

private:
    std::vector<RobotsNameItem> robotsNameItemList;
};

class RobotNameWindow : public UIWindow {
public:
    static constexpr const char* c_Level = "level/Text";
    static constexpr const char* c_Name = "name";
    static constexpr float c_PlateRise = 400.0f;

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // A plate for the role's robot of that guid, following the model; a
    // robot already registered follows the new model and keeps its plate
    // (a new plate when that one went with an earlier template).  Nothing
    // for a robot the role does not hold.
    void AddRobotName(std::int64_t guid, Engine::GameObject& model);
    // The plate's level text from the role's robot; unchanged when the role
    // no longer holds it.
    static void RefreshLevelInfo(Engine::GameObject& plate, std::int64_t guid);
    // Every plate whose model still exists over its model.
    void SetRobotNamePos();
    // The plate at the camera's view of the point, offset in the container's
    // units; nothing without an enabled camera.
    void ScenePositionToUIPosition(const Engine::Camera* camera, const Engine::Vector3& position,
                                   Engine::GameObject& plate, const Engine::Vector3& offset);

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroyUIContainer() override;

private:
    void OnUpdate() { SetRobotNamePos(); }
    void StopFollowing();

    Ui::WidgetRef<Ui::RectTransform> m_Parent;
    Ui::WidgetRef<Ui::RectTransform> m_Model;
    MyAction<> m_Update;
    bool m_Following = false;
};
