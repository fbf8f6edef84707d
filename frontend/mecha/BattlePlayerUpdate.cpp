/*
 * Keeps the list of mecha views in play and, frame by frame, turns stick input and target choice
 * into motion for the own mecha and the camera. Channel events fill and empty the list:
 * addMechaObject registers a view and, for the own mecha, starts the battle state, and leaveBattle
 * ends both. OnUpdate prunes dead views, reads input, picks a target and steps the camera in that
 * order, because the later steps use the list, the input and the pitch correction the earlier ones
 * left. When a followed teammate goes, pruning calls SetObCamera to find another.
 */
#include "frontend/mecha/BattlePlayerUpdate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/PlayerViewAction.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/SkillWindow.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/mecha/TPHelper.h"

namespace {
// Each entry point ends at its own boundary: the error is logged and the
// frame or the channel goes on.
constexpr std::string_view c_Failed = "Exception {0}\n{1}";
const Engine::Vector3 c_MarkerRaise{0.0f, 1.0f, 0.0f};

Engine::Vector3 Viewport(const Engine::Vector3& world)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the caller gets a default vector instead of a null dereference.
    return camera != nullptr ? camera->WorldToViewportPoint(world) : Engine::Vector3();
}

// The move stick of the mecha HUD first; while it rests, the toolkit's
// on-screen joystick, whose target the bridge holds in world axes, turned into
// the stick's frame (up is the aim's heading).  Its release clears the target.
Engine::Vector2 StickInput(Engine::Vector2 stick, float aimDegrees)
{
    if (stick != Engine::Vector2::Zero())
        return stick;
    const GfxSystem& gfx = GfxSystem::Instance();
    // A target of exactly zero counts as the joystick at rest, so the resting stick is returned
    // unchanged.
    if (gfx.Input().CurJoyTargetPos() == Engine::Vector3::Zero())
        return stick;
    // The joystick direction is in radians and the aim in degrees, hence the conversion. A
    // direction of 1.5708 with an aim of 90 degrees gives 0 and so (0, 1), straight ahead; with an
    // aim of 0 it gives (1, 0), to the right.
    const float relative = gfx.Input().CurJoyDir() - aimDegrees * 3.1415927f / 180.0f;
    return Engine::Vector2(std::sin(relative), std::cos(relative));
}

}

void InputManager::update()
{
    // The first pair of axes moves the mecha. The second is handed to the mecha as its pad input,
    // and its x also goes to the camera.
    joyInput = Engine::Vector2(Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical"));
    padInput = Engine::Vector2(Engine::Input::GetAxis("Horizontal1"), Engine::Input::GetAxis("Vertical1"));
}

BattlePlayerUpdate* BattlePlayerUpdate::AddBattlePlayerUpdate(Engine::GameObject& root)
{
    return root.GetOrAddComponent<BattlePlayerUpdate>();
}

void BattlePlayerUpdate::OnCreate()
{
    // The component created last becomes the instance, which is why OnDestroy compares before
    // clearing it.
    s_Instance = this;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    // The subscriptions hold a raw pointer to this component, so their receipts are kept in
    // m_Receipts and cleared in OnDestroy.
    m_Receipts.Add(channel, channel.Subscribe(
                                GfxTopics::CreatePlayer,
                                MyAction<int, int>::Bind(this, &BattlePlayerUpdate::addMechaObject, "addMechaObject")));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::MovePlayer, MyAction<int, ScriptRuntime::Vector3, float>::Bind(
                                                                         this, &BattlePlayerUpdate::onPlayerTargetMove,
                                                                         "onPlayerTargetMove")));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeReturnLogin,
                                              MyAction<>::Bind(this, &BattlePlayerUpdate::leaveBattle, "leaveBattle")));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::PlbShakeCamera,
                                              MyAction<int>::Bind(this, &BattlePlayerUpdate::shakeCam, "shakeCam")));
    // The weapon panel's lock button shows the lock's state.
    camManager.SetLockListener([](bool on) {
        UIController& controller = UIController::Instance();
        if (controller.isUIAviable<SkillWindow>())
            controller.getUI<SkillWindow>().ChangeLock(on);
    });
    // Loading comes after the subscriptions and inside its own boundary, so an error here is
    // logged and leaves the topics connected. A missing asset is only a warning: camedata or cam
    // stays null and is passed on as null when a camera is set up.
    Boundary::Run(
        [&] {
            if (auto list = ResourceSystem::GetSharedResource<Engine::TextAsset>(c_StateListPath, false))
                camedata = TPCameraListData::FromAsset(*list);
            else
                LogSystem::Warn("BattlePlayerUpdate: no camera state list \"{0}\"", std::string(c_StateListPath));
            cam = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CameraPath, false);
            if (cam == nullptr)
                LogSystem::Warn("BattlePlayerUpdate: no camera template \"{0}\"", std::string(c_CameraPath));
        },
        c_Failed);
}

void BattlePlayerUpdate::OnDestroy()
{
    m_Receipts.Clear();
    // A newer component may already have taken the instance over; its pointer must survive the end
    // of this one.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void BattlePlayerUpdate::addMechaObject(int actorid, int campid)
{
    Boundary::Run(
        [&] {
            Engine::GameObject* obj = LogicSystem::GetGameObject(actorid);
            if (obj == nullptr) {
                LogSystem::Warn("BattlePlayerUpdate.addMechaObject: actor {0} has no view object", actorid);
                return;
            }
            PlayerViewAction* view = obj->GetOrAddComponent<PlayerViewAction>();
            // An actor announced twice keeps one entry and gets its view replaced. GetViewAction
            // returns the first match, so a second entry for the same id would never be found.
            auto found = std::find_if(playerActor.begin(), playerActor.end(),
                                      [actorid](const Entry& entry) { return entry.ActorId == actorid; });
            if (found != playerActor.end())
                found->View = view;
            else
                playerActor.push_back({actorid, view});
            // Cleared first because GetOrAddComponent may return a view that already exists and
            // still carries the flag from before.
            view->isSelf = false;
            // The view marks the own mecha's record only once the world holds
            // the own mecha: an earlier announcement registers another player's.
            const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
            if (self != nullptr && self->m_ActorId == actorid) {
                view->isSelf = true;
                initPlayerControl();
                TPCamera* orbit = camManager.initThirdCam(obj, camedata, cam.get());
                // From here OnUpdate runs its battle steps. It is set after the camera call, so an
                // exception in the setup above leaves the battle steps off.
                m_IsInBattle = true;
                // The listener hears of the camera only if a camera was made, a listener is set
                // and the object carries a Camera component.
                if (orbit != nullptr && s_ThirdCameraListener)
                    if (Engine::Camera* camera = orbit->GetGameObject().GetComponent<Engine::Camera>())
                        s_ThirdCameraListener(*camera);
            }
            const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(actorid);
            // After isSelf: it chooses between the controller and the capsule.
            view->setActObject(obj);
            view->campid = campid;
            // Without a shared record the view keeps the speeds it has; the registration itself
            // still stands.
            if (info != nullptr) {
                view->speed = info->MoveSpeed;
                view->angleSpeed = info->HeadTurnSpeed;
                view->bodyTurnSpeed = info->BodyTurnSpeed;
            }
        },
        c_Failed);
}

void BattlePlayerUpdate::initPlayerControl()
{
    // The toolkit's event system is part of the UI root the hall makes; the
    // control window only needs opening.
    UIController::Instance().getUI<ControlerWindow>().Show();
}

void BattlePlayerUpdate::onPlayerTargetMove(int actorid, ScriptRuntime::Vector3 pos, float face)
{
    Boundary::Run(
        [&] {
            // A move for an actor that is not registered, or whose view is gone, is dropped
            // without a log line.
            if (PlayerViewAction* view = GetViewAction(actorid))
                view->setTargetAction(Engine::Vector3(pos.X, pos.Y, pos.Z), face);
        },
        c_Failed);
}

void BattlePlayerUpdate::leaveBattle()
{
    Boundary::Run(
        [&] {
            playerActor.clear();
            camManager.resetCamera();
            // The lock ends with the battle: kept on, the next battle's weapon
            // panel (built anew, showing "Lock") would contradict it and its
            // first press would seem to do nothing.
            camManager.ClearLock();
            m_ObseverObj = nullptr;
            // Must be cleared together with m_ObseverObj: PrunePlayers takes observing with a null
            // object as a lost teammate and would search for a new one.
            m_Observing = false;
            m_CamY = 0.0f;
            m_Target = {};
            m_IsInBattle = false;
            // The window is looked up by name and cast, so leaving a battle whose control window
            // is not there, or is already closed, does nothing here.
            if (auto* window = dynamic_cast<UIWindow*>(UIController::Instance().GetUI("ControlerWindow"));
                window != nullptr && window->IsOpen())
                window->Close();
        },
        c_Failed);
}

void BattlePlayerUpdate::shakeCam(int type)
{
    switch (type) {
    case 1:
        camManager.Shake(0.2f, 0.2f);
        break;
    case 2:
        camManager.Shake(0.2f, 0.3f);
        break;
    case 3:
        camManager.Shake(0.3f, 0.3f);
        break;
    default:
        break;
    }
}

void BattlePlayerUpdate::SetPlayerJump()
{
    const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
    if (self == nullptr)
        return;
    PlayerViewAction* view = GetViewAction(self->m_ActorId);
    if (view == nullptr)
        return;
    // Both flags are needed. The view's flag acts at once, but infoHandleUpdate copies the
    // record's flag over it in every battle frame, so a stop set on the view alone would be lost
    // at the next one.
    self->notSycnMove = true;
    view->stopSyncMove = true;
}

void BattlePlayerUpdate::SetObCamera()
{
    // Dropped before the search, so a search that finds nobody ends with no followed object.
    m_ObseverObj = nullptr;
    const std::int32_t myCamp = MechaBattleState::Instance().Current().MyCampId;
    for (const Entry& entry : playerActor) {
        PlayerViewAction* view = entry.View.Get();
        if (view != nullptr && view->campid == myCamp && view->GetGameObject().ActiveInHierarchy()) {
            m_ObseverObj = &view->GetGameObject();
            break;
        }
    }
    // With no teammate found this turns false, which keeps PrunePlayers from repeating the search
    // every frame. A later call to SetObCamera starts it again.
    m_Observing = m_ObseverObj.Get() != nullptr;
    if (Engine::GameObject* followed = m_ObseverObj.Get())
        camManager.initThirdCam(followed, camedata, cam.get());
}

void BattlePlayerUpdate::OnUpdate()
{
    Boundary::Run(
        [&] {
            // Runs before the battle check, so dead views leave the list outside a battle too, and
            // the steps below start from active ones.
            PrunePlayers();
            if (!m_IsInBattle)
                return;
            inputManager.update();
            // The ranges go in before infoHandleUpdate, which asks the camera manager for this
            // frame's target.
            camManager.SetWeaponRanges(MechaBattleState::Instance().Current().AllWeaponDis);
            infoHandleUpdate();
            // Comes last because infoHandleUpdate has just set m_CamY; called earlier, the camera
            // would turn by the previous frame's correction.
            camManager.update(Engine::Vector2(inputManager.padInput.x, m_CamY));
        },
        c_Failed);
}

void BattlePlayerUpdate::OnLateUpdate()
{
    Boundary::Run([&] { camManager.shakeUpdate(); }, c_Failed);
}

void BattlePlayerUpdate::PrunePlayers()
{
    bool observerGone = false;
    // Read before the erase, so that the comparison below and the destroyed-object check after it
    // use the same answer.
    Engine::GameObject* observed = m_ObseverObj.Get();
    std::erase_if(playerActor, [&](const Entry& entry) {
        const PlayerViewAction* view = entry.View.Get();
        // An inactive object counts as gone just like a destroyed one. Its entry is erased, so the
        // actor has to be announced again to return to the list.
        const bool gone = view == nullptr || !view->GetGameObject().ActiveInHierarchy();
        if (gone && observed != nullptr && view != nullptr && &view->GetGameObject() == observed)
            observerGone = true;
        return gone;
    });
    // A followed teammate whose object was destroyed is gone too (its entry
    // went with it).
    if (m_Observing && observed == nullptr)
        observerGone = true;
    // Deferred until the erase is done, because SetObCamera walks playerActor and must not see it
    // half rearranged.
    if (observerGone)
        SetObCamera();
}

void BattlePlayerUpdate::infoHandleUpdate()
{
    PlayerViewAction* own = nullptr;
    if (const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo())
        own = GetViewAction(self->m_ActorId);
    // The list holds raw pointers and is rebuilt each time, so none is carried over from an
    // earlier frame.
    m_Enemies.clear();
    for (const Entry& entry : playerActor) {
        PlayerViewAction* view = entry.View.Get();
        if (view == nullptr)
            continue;
        // How a skill's own movement or a jump suspends the synchronised one.
        if (const std::shared_ptr<SharedGameObjectInfo> info =
                LogicSystem::GetSharedGameObjectInfo(&view->GetGameObject()))
            view->stopSyncMove = info->notSycnMove;
        // Whoever has another camp than the own mecha is an enemy. Without an own view there is no
        // camp to compare with and the list stays empty.
        if (own != nullptr && view->campid != own->campid)
            m_Enemies.push_back(&view->GetGameObject());
    }
    if (own == nullptr) {
        // Nothing to aim from: no correction lingers on the pitch.
        m_CamY = 0.0f;
        return;
    }
    Engine::GameObject& hero = own->GetGameObject();
    Engine::GameObject* target = camManager.FindPlayerTarget(&hero, m_Enemies);
    int targetId = -1;
    if (target != nullptr) {
        const Engine::Vector3 targetPos = target->GetTransform().Position();
        const Engine::Vector3 screen = Viewport(targetPos + c_MarkerRaise);
        // The distance in world units replaces the viewport's z below, so one vector carries both
        // the marker's place and the range.
        const float distance = (targetPos - hero.GetTransform().Position()).Magnitude();
        targetId = LogicSystem::GetGameObjectId(target);
        if (const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(target)) {
            calCameraY(*target);
            const float maxBlood = info->MaxBlood;
            // A record without a maximum has no health to show.
            const float fraction = maxBlood > 0.0f ? info->Blood / maxBlood : 0.0f;
            UpdateTarget(targetId, Engine::Vector3(screen.x, screen.y, distance), fraction);
        } else {
            // The target has no shared record: its id is still published and passed to the mecha,
            // but with a default position, no health and no pitch correction.
            m_CamY = 0.0f;
            UpdateTarget(targetId, Engine::Vector3(), 0.0f);
        }
    } else {
        m_CamY = 0.0f;
        UpdateTarget(-1, Engine::Vector3(), 0.0f);
    }
    // Runs with or without a target, so the mecha can still be steered when nothing is in reach;
    // targetId is then -1.
    own->setInputAction(StickInput(inputManager.joyInput, own->headAngle), inputManager.padInput, targetId);
}

void BattlePlayerUpdate::calCameraY(Engine::GameObject& target)
{
    // Uses the same raised point as the marker, so the camera centres on what the marker shows.
    m_CamY = CameraYFor(Viewport(target.GetTransform().Position() + c_MarkerRaise).y);
}

float BattlePlayerUpdate::CameraYFor(float viewportY)
{
    // The correction grows with the distance from the middle: 0.6 gives 20 and 0.4 gives -20. At
    // the band's edge it steps rather than starting from zero: 0.52 gives 0, while 0.53 gives
    // about 3. The band keeps the camera from twitching around a centred target.
    return (viewportY > 0.52f || viewportY < 0.48f) ? (viewportY - 0.5f) * 200.0f : 0.0f;
}

void BattlePlayerUpdate::UpdateTarget(int actorId, const Engine::Vector3& screen, float bloodPct)
{
    m_Target.ActorId = actorId;
    m_Target.ScreenPos = screen;
    m_Target.BloodPct = bloodPct;
    m_Target.MaskPct = 0.0f;
}

PlayerViewAction* BattlePlayerUpdate::GetViewAction(int actorid) const
{
    for (const Entry& entry : playerActor) {
        if (entry.ActorId == actorid)
            return entry.View.Get();
    }
    // Null also comes back from the loop when the entry exists but its view was destroyed, so
    // callers need a single check.
    return nullptr;
}

std::vector<int> BattlePlayerUpdate::ActorIds() const
{
    std::vector<int> ids;
    ids.reserve(playerActor.size());
    for (const Entry& entry : playerActor)
        ids.push_back(entry.ActorId);
    return ids;
}
