#pragma once
// The hangar behind the hall windows: a row of robot bays under the root
// "robotSlot" (which carries the bays' ModelToggleGroup), a camera rig the
// windows slide along the row, and the baked robot pictures the windows
// show.  A view of n robots has n + 8 bays: four empty ones on each side
// and robot k in bay k + 4 at x = 2k.  A bake renders a bay's robot alone
// (layer 1, a 22 degree view) into the picture store of its index and
// records the robot's key, so that a robot whose key has not changed is
// never baked twice; the stores and keys live for the whole process, for
// indices 0 to 4 only.  Main thread only; the role is read under its read
// lock and copied.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

class RobotInfo;
class RobotBgModel;
struct ShowcaseRobot;
namespace Engine {
class ObjectTemplate;
}
namespace Ui {
class RawImage;
}

class ModelShowManager {
public:
    static constexpr int MaxRobotSlot = 5;
    static constexpr const char* SlotModelPath = "Common/Hangar";
    static constexpr int CompensationModelNum = 4;
    static constexpr float SlotDistance = 2.0f;
    static constexpr int Base_Culling_Layer = 1;
    static constexpr const char* c_RigPath = "Common/MainUILighitng_camera";
    static constexpr const char* c_SlotParentName = "robotSlot";
    static constexpr const char* c_MainCamera = "Main Camera";
    static constexpr const char* c_StoreCamera = "Store Camera";
    static constexpr const char* c_MainLight = "Spotlight_MainUI";
    static constexpr const char* c_StoreLight = "Spotlight";
    static constexpr int c_BakeWidth = 740;
    static constexpr int c_BakeHeight = 1000;
    static constexpr int c_BakeDepth = 51;
    static constexpr float c_BakeFieldOfView = 22.0f;
    static constexpr float c_BakeYaw = 22.0f;
    static constexpr float c_BakeHeightOfRig = -0.25f;

    static ModelShowManager& Instance();

    // Made on first read: a root "robotSlot" with a ModelToggleGroup.
    Engine::GameObject* robotsSlotParent();
    void SetRobotsSlotParent(Engine::GameObject* parent) { m_SlotParent = parent; }
    Engine::GameObject* cameraObj() const { return m_Rig.Get(); }
    Engine::Camera* SlotCamera() const { return m_SlotCamera.Get(); }

    void SetSlotShow();
    void SetWarehouseShow();
    void SetRobotShopShow();
    // The layout for listCount robots without touching the bays' robots;
    // SetItemInfo hears each robot bay and its index.
    void SetUISlotChildItem(int listCount, const std::function<void(Engine::GameObject&, int)>& SetItemInfo);

    void BakeAllRobot();
    void BakeRobot(int slot);
    // Renders robot bay `slot` into a new texture and shows it in the image;
    // nothing when the key recorded at the slot is already the robot's.
    void SetBakeRenderTexture(int slot, Ui::RawImage& rawImage);
    // Store 0 to 4 (null until baked); null for any other index.
    static std::shared_ptr<Engine::RenderTexture> GetBakedTexture(int index);
    // "" for none; else the configuration id, then "_<equip id>_<slot>" per
    // equipment in list order.  Not re-entrant (one shared builder).
    static std::string GetRobotKey(const ::RobotInfo* robot);
    static const std::string& RecordedKey(int index);

    // Destroys the bays and the rig; the stores and keys stay.
    void Destroy();

    // The bay at that index of the row, or null.
    RobotBgModel* Bay(int index);
    int BayCount();
    // BakeAllRobot calls since the process began (or the last reset).
    int BakeAllCalls() const { return m_BakeAllCalls; }
    // Destroys the hangar and forgets the stores, the keys and the count.
    static void ResetForTests();
    // Forgets the recorded keys only: the next bake renders every robot.
    static void ForgetKeysForTests();

private:
    ModelShowManager();

    enum class Target { Store, NewTexture };
    // What a view puts in robot bay k.
    using Fill = std::function<void(RobotBgModel& bay, int k)>;

    bool MakeRig();
    void SetCameras(bool slotView);
    void LayOut(int robots, const Fill& fill, bool touchRobots);
    std::shared_ptr<Engine::ObjectTemplate> SlotTemplate();
    // The shared bake procedure over robot bays [first, last].
    void Bake(int first, int last, Target target, Ui::RawImage* rawImage);
    std::string LiveKey(const RobotBgModel& bay) const;

    std::shared_ptr<Engine::ObjectTemplate> m_SlotModel;
    Engine::ObjectRef<Engine::GameObject> m_SlotParent;
    Engine::ObjectRef<Engine::GameObject> m_Rig;
    Engine::ObjectRef<Engine::Camera> m_SlotCamera;
    int m_RobotBays = 0;
    int m_BakeAllCalls = 0;
};
