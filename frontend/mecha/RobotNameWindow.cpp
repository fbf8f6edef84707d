/*
 * Creates, labels and places the plates that float over the showcase models. AddRobotName copies
 * the hidden template plate, writes its texts from the role and registers it with RobotNameManager
 * under the robot's guid. While the window is open, the controller's per-frame list calls
 * SetRobotNamePos, which projects each living model through the main camera into the container's
 * coordinates. The registry outlives the template, so an item may refer to a plate or a model that
 * is gone, and the code tests both references before using them.
 */
#include "frontend/mecha/RobotNameWindow.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIController.h"

namespace {

// The level and name of the role's robot with that guid; false when the
// role does not hold it (or there is no role).
bool RobotLabel(std::int64_t guid, int& level, std::string& name)
{
    bool found = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const RobotInfo* robot = role.Bag().GetRobotByGuid(static_cast<std::uint64_t>(guid));
        if (robot == nullptr)
            return;
        // A robot the role holds counts as found even when its table row is missing; the name is
        // then empty.
        found = true;
        level = robot->level();
        const RobotConfig* row = robot->robotConfig();
        name = row != nullptr ? row->m_Name : std::string();
    });
    return found;
}

Ui::Text* Label(Engine::GameObject& plate, const char* path)
{
    // Null when the child or its text component is missing, so a plate without that part just goes
    // without the text.
    Engine::Transform* child = plate.GetTransform().Find(path);
    return child != nullptr ? child->GetGameObject().GetComponent<Ui::Text>() : nullptr;
}

}

// ---- RobotNameManager ----

RobotNameManager& RobotNameManager::Instance()
{
    static RobotNameManager s_Instance;
    return s_Instance;
}

RobotsNameItem* RobotNameManager::GetRobotNameItemByGuid(std::int64_t guid)
{
    // The pointer returned leads into the vector: adding or destroying an item can make it
    // invalid, so it should not be kept.
    auto it = std::find_if(robotsNameItemList.begin(), robotsNameItemList.end(),
                           [guid](const RobotsNameItem& item) { return item.id == guid; });
    return it != robotsNameItemList.end() ? &*it : nullptr;
}

RobotsNameItem* RobotNameManager::GetRobotNameItemByIndex(int index)
{
    // Tested while still signed, since -1 cast to size_t would become a huge index.
    if (index < 0 || index >= GetRobotsNameListCount())
        return nullptr;
    return &robotsNameItemList[static_cast<std::size_t>(index)];
}

void RobotNameManager::DestroyRobotName(std::int64_t guid)
{
    auto it = std::find_if(robotsNameItemList.begin(), robotsNameItemList.end(),
                           [guid](const RobotsNameItem& item) { return item.id == guid; });
    if (it == robotsNameItemList.end())
        return;
    // The plate may have gone with its window already; then just the item is erased. Erasing moves
    // later items down by one, so an index does not name the same robot for long.
    if (Engine::GameObject* plate = it->itemTran.Get())
        Engine::Destroy(plate);
    robotsNameItemList.erase(it);
}

void RobotNameManager::RefreshLevelInfo(std::int64_t guid)
{
    RobotsNameItem* item = GetRobotNameItemByGuid(guid);
    if (item == nullptr)
        return;
    if (Engine::GameObject* plate = item->itemTran.Get())
        RobotNameWindow::RefreshLevelInfo(*plate, guid);
}

// ---- RobotNameWindow ----

std::span<const WidgetPath> RobotNameWindow::WidgetPaths() const
{
    using W = RobotNameWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Parent>("robotsNameParent", R),
        Widget<&W::m_Model>("model/robotHudModel", R),
    };
    return s_Widgets;
}

void RobotNameWindow::OnInitMenu()
{
    // The template plate itself is never shown.
    if (Ui::RectTransform* model = m_Model.Resolve(*this))
        model->GetGameObject().SetActive(false);
    // Bound once and kept, because RemoveUpdate is given the same delegate that AddUpdate
    // received.
    if (m_Update.IsEmpty())
        m_Update = MyAction<>::Bind(this, &RobotNameWindow::OnUpdate, "OnUpdate");
}

void RobotNameWindow::OnOpened()
{
    // The flag allows one entry in the per-frame list, however often the window is opened.
    if (m_Following)
        return;
    m_Following = true;
    UIController::Instance().AddUpdate(m_Update);
}

void RobotNameWindow::OnClosed() { StopFollowing(); }

void RobotNameWindow::OnDestroyUIContainer() { StopFollowing(); }

void RobotNameWindow::StopFollowing()
{
    if (!m_Following)
        return;
    // Closing and destroying the template both lead here, in either order; clearing the flag first
    // makes the second call do nothing.
    m_Following = false;
    // The controller may be gone before this window at shutdown, so its existence is tested before
    // the instance is asked for.
    if (UIController::Exists())
        UIController::Instance().RemoveUpdate(m_Update);
}

void RobotNameWindow::AddRobotName(std::int64_t guid, Engine::GameObject& model)
{
    int level = 0;
    std::string name;
    if (!RobotLabel(guid, level, name))
        return;
    RobotNameManager& registry = RobotNameManager::Instance();
    if (RobotsNameItem* item = registry.GetRobotNameItemByGuid(guid)) {
        // A living plate is kept and just follows the new model; its texts are not rewritten here.
        if (item->itemTran) {
            item->robot = &model;
            return;
        }
        // The plate went with an earlier template of the window (a map
        // change): the robot gets a new one rather than none.
        registry.DestroyRobotName(guid);
    }
    // A model may ask for its plate before the window was ever opened, and the template must be
    // loaded before there is anything to copy.
    if (TransUIContainer() == nullptr && !LoadUIContainer())
        return;
    Ui::RectTransform* parent = m_Parent.Resolve(*this);
    Ui::RectTransform* original = m_Model.Resolve(*this);
    if (parent == nullptr || original == nullptr)
        return;
    Engine::GameObject* plate =
        Engine::Instantiate(original->GetGameObject(), &parent->GetGameObject().GetTransform(), false);
    if (plate == nullptr)
        return;
    Engine::Transform& at = plate->GetTransform();
    at.SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    at.SetLocalPosition(Engine::Vector3());
    // The copy comes from a template that OnInitMenu switched off, so it has to be switched on.
    plate->SetActive(true);
    if (Ui::Text* text = Label(*plate, c_Level))
        text->SetText(std::to_string(level));
    if (Ui::Text* text = Label(*plate, c_Name))
        text->SetText(name);
    RobotsNameItem item;
    item.id = guid;
    item.robot = &model;
    item.itemTran = plate;
    // Registered last, after the early returns, so a plate that could not be made leaves no item
    // behind.
    registry.AddRobotNameItem(item);
}

void RobotNameWindow::RefreshLevelInfo(Engine::GameObject& plate, std::int64_t guid)
{
    int level = 0;
    std::string name;
    if (!RobotLabel(guid, level, name))
        return;
    // Rewrites the level alone; the name is written once, when the plate is made.
    if (Ui::Text* text = Label(plate, c_Level))
        text->SetText(std::to_string(level));
}

void RobotNameWindow::SetRobotNamePos()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    RobotNameManager& registry = RobotNameManager::Instance();
    const Engine::Vector3 offset(0.0f, c_PlateRise, 0.0f);
    for (int i = 0; i < registry.GetRobotsNameListCount(); ++i) {
        RobotsNameItem* item = registry.GetRobotNameItemByIndex(i);
        Engine::GameObject* model = item->robot.Get();
        Engine::GameObject* plate = item->itemTran.Get();
        // Items that lost their model or plate are skipped, not erased, so the list does not
        // change during the loop.
        if (model == nullptr || plate == nullptr)
            continue;
        ScenePositionToUIPosition(camera, model->GetTransform().Position(), *plate, offset);
    }
}

void RobotNameWindow::ScenePositionToUIPosition(const Engine::Camera* camera, const Engine::Vector3& position,
                                                Engine::GameObject& plate, const Engine::Vector3& offset)
{
    if (camera == nullptr || !camera->IsActiveAndEnabled())
        return;
    Engine::Transform* container = TransUIContainer();
    auto* rect = container != nullptr ? container->GetGameObject().GetComponent<Ui::RectTransform>() : nullptr;
    if (rect == nullptr)
        return;
    const Engine::Vector3 v = camera->WorldToViewportPoint(position);
    const Engine::SpriteRect r = rect->Rect();
    // Viewport coordinates run from 0 to 1 across the view, and the rectangle's x and y are its
    // lower corner. With a 1280 by 720 container starting at (-640, -360), a point at (0.75, 0.5)
    // lands on (320, 0), and the rise of 400 lifts the plate to (320, 400). The z value carries
    // the depth from the camera.
    plate.GetTransform().SetLocalPosition(
        Engine::Vector3(v.x * r.width + r.x + offset.x, v.y * r.height + r.y + offset.y, v.z + offset.z));
}
