/*
 * Implements skill triggers that move, turn or configure the main camera, black out the scene, or
 * change the time scale. Load copies the script's parameters into members, Execute waits for the
 * start time, makes its change and returns false when it is done, and Reset, where a trigger has
 * one, puts things back for the next run. The moving and rotating triggers hold the camera through
 * a control id, stop when that id is no longer current and give control back in Reset. Settings of
 * the follow camera are changed by messages to the camera root object.
 */
#include "GfxModule/Skill/Triggers/CameraTriggers.h"

#include <charconv>

#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RenderSettings.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

constexpr auto c_Optional = Engine::MessageOptions::DontRequireReceiver;

Engine::Transform* MainCameraTransform()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? &camera->GetGameObject().GetTransform() : nullptr;
}

// The bit of a layer name; a name that is no layer (-1) gives bit 31.
std::uint32_t LayerBit(const std::string& name)
{
    const int layer = Engine::LayerMask::NameToLayer(name);
    return 1u << (static_cast<std::uint32_t>(layer) & 31u);
}

// Seconds of movement clock in one tick: the unscaled delta times the
// movement scale, cut to whole microseconds.
float MoveClockStep(const SkillInstance& instance)
{
    // A delta of 33333 at scale 0.5 gives 16666.5, which is cut to 16666 microseconds.
    const auto micros = static_cast<std::int64_t>(static_cast<float>(instance.OrigDelta()) * instance.MoveScale());
    return TriggerUtil::ConvertToSecond(micros);
}

std::string FloatText(float value)
{
    char buffer[32];
    // std::to_chars writes the shortest text that reads back as the same float, with a point
    // whatever the locale. It adds no terminator, so the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void SendToCameraRoot(Engine::GameObject* root, std::string_view message, const std::any& argument = {})
{
    // A missing root is skipped, and an object without a receiver for the message is no error, so
    // callers need no checks of their own.
    if (root != nullptr)
        root->SendMessage(message, argument, c_Optional);
}

}

// ---- MoveCameraTrigger

void MoveCameraTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt(callData, 0);
    m_IsLookAt = ScriptableDataUtility::ParamBool(callData, 1);
    m_SectionList.clear();
    // Sections come in groups of seven: a duration, three speeds and three accelerations. Sixteen
    // parameters give two sections; with fifteen the second group is incomplete and is ignored.
    for (int first = 2; num >= first + 7; first += 7) {
        auto section = std::make_shared<MoveSectionInfo>();
        section->moveTime = ScriptableDataUtility::ParamFloat(callData, first);
        section->speedVect = Engine::Vector3(ScriptableDataUtility::ParamFloat(callData, first + 1),
                                             ScriptableDataUtility::ParamFloat(callData, first + 2),
                                             ScriptableDataUtility::ParamFloat(callData, first + 3));
        section->accelVect = Engine::Vector3(ScriptableDataUtility::ParamFloat(callData, first + 4),
                                             ScriptableDataUtility::ParamFloat(callData, first + 5),
                                             ScriptableDataUtility::ParamFloat(callData, first + 6));
        m_SectionList.push_back(std::move(section));
    }
    if (!m_SectionList.empty())
        m_IsCurveMoving = true;
}

bool MoveCameraTrigger::Init(SkillInstance& instance)
{
    m_CameraControlId = TriggerUtil::ControlCamera(true, true);
    // Any id below 1 counts as a refusal, and the move ends before it has begun.
    if (m_CameraControlId < 1)
        return false;
    m_CameraObj = Engine::ObjectRef<Engine::GameObject>(TriggerUtil::GetCameraObj());
    m_SectionListCopy.clear();
    // Execute changes sections and erases them as they finish, so it works on clones and the
    // loaded list stays ready for another run.
    for (const auto& section : m_SectionList)
        m_SectionListCopy.push_back(section->Clone());
    // The skill clock is read only here; from then on m_Now advances by the movement clock, which
    // can run at a different rate.
    m_Now = static_cast<float>(instance.CurTime()) / 1000.0f;
    MoveSectionInfo& first = *m_SectionListCopy.front();
    first.startTime = m_Now;
    first.lastUpdateTime = m_Now;
    first.curSpeedVect = first.speedVect;
    m_IsInited = true;
    return true;
}

// Applies speed * t + accel * t * t / 2 to the position, then raises the speed for the next step.
// On one axis, speed 2 and acceleration 4 over 0.5 s move the camera by 1.5 and leave a speed of
// 4. The speed advances even when there is no main camera.
void MoveCameraTrigger::Move(MoveSectionInfo& section, float time)
{
    const Engine::Vector3 speed = section.curSpeedVect;
    const Engine::Vector3 accel = section.accelVect;
    if (Engine::Transform* camera = MainCameraTransform())
        camera->SetPosition(camera->Position() + speed * time + (accel * time) * time / 2.0f);
    section.curSpeedVect = speed + accel * time;
}

bool MoveCameraTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr || !m_IsCurveMoving || !TriggerUtil::IsPlayerSelf(sender))
        return false;
    // Reset switches the curve on even if no section was loaded, so the list needs its own test
    // before Init takes its first element.
    if (m_SectionList.empty()) {
        m_IsCurveMoving = false;
        return false;
    }
    if (!m_IsInited && !Init(instance))
        return false;
    if (!instance.IsCurveMoveEnable()) {
        m_IsCurveMoving = false;
        return false;
    }
    if (!TriggerUtil::IsControledCamera(m_CameraControlId))
        return false;
    m_Now += MoveClockStep(instance);
    if (!m_SectionListCopy.empty()) {
        MoveSectionInfo& section = *m_SectionListCopy.front();
        if (m_Now - section.startTime > section.moveTime) {
            // The finished section moves only up to its exact end, and the next one starts from
            // there. If a section ends at 1.5 and m_Now is 1.52, the remaining 0.02 s is covered
            // by the next tick's step, because lastUpdateTime is set to 1.5. The end is computed
            // first because the erase may destroy the section.
            const float end = section.startTime + section.moveTime;
            Move(section, end - section.lastUpdateTime);
            m_SectionListCopy.erase(m_SectionListCopy.begin());
            if (m_SectionListCopy.empty()) {
                // The tick that uses up the last section still returns true; the following one
                // sees the flag and finishes.
                m_IsCurveMoving = false;
            } else {
                MoveSectionInfo& next = *m_SectionListCopy.front();
                next.startTime = end;
                next.lastUpdateTime = end;
                next.curSpeedVect = next.speedVect;
            }
        } else {
            Move(section, m_Now - section.lastUpdateTime);
            section.lastUpdateTime = m_Now;
        }
    }
    // Sent after the move, so that the camera turns from its new position.
    if (m_IsLookAt)
        SendToCameraRoot(m_CameraObj.Get(), "LookAtTarget");
    return true;
}

void MoveCameraTrigger::ReleaseCamera()
{
    // Control is given back only while this trigger's id is still the current one; otherwise the
    // camera belongs to someone else.
    if (TriggerUtil::IsControledCamera(m_CameraControlId))
        TriggerUtil::ControlCamera(false, true);
    m_CameraControlId = -1;
}

void MoveCameraTrigger::Reset()
{
    // Execute clears this flag when the curve ends, so it must be set again or a second run would
    // stop at once.
    m_IsCurveMoving = true;
    m_IsInited = false;
    ReleaseCamera();
}

// ---- RotateCameraTrigger

void RotateCameraTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    const ScriptableData::ISyntaxComponent* speed = callData.GetParam(2);
    // A speed that is not written as a call gives zero: the trigger then holds the camera for its
    // span without turning it.
    m_RotateSpeed = speed && speed->GetSyntaxKind() == ScriptableData::SyntaxKind::Call
                        ? ScriptableDataUtility::CalcVector3(static_cast<const ScriptableData::CallData*>(speed))
                        : Engine::Vector3::Zero();
}

bool RotateCameraTrigger::Init()
{
    m_IsInited = true;
    m_CameraControlId = TriggerUtil::ControlCamera(true, true);
    if (m_CameraControlId < 1)
        return false;
    m_CameraObj = Engine::ObjectRef<Engine::GameObject>(TriggerUtil::GetCameraObj());
    return true;
}

bool RotateCameraTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t delta,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // Control is not released here but in Reset, so the camera stays held between the end of the
    // span and the reset.
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (sender == nullptr || !TriggerUtil::IsPlayerSelf(sender))
        return false;
    if (!m_IsInited && !Init())
        return false;
    // Another trigger took the camera: this one is done.
    if (!TriggerUtil::IsControledCamera(m_CameraControlId))
        return false;
    Engine::Transform* camera = MainCameraTransform();
    if (camera == nullptr)
        return true;
    // The delta is in microseconds and the speed is per second: 90 with a delta of 33000 turns by
    // 2.97 about the camera's own axis.
    camera->Rotate(m_RotateSpeed * (static_cast<float>(delta) / 1000000.0f), Engine::Space::Self);
    return true;
}

void RotateCameraTrigger::ReleaseCamera()
{
    if (TriggerUtil::IsControledCamera(m_CameraControlId))
        TriggerUtil::ControlCamera(false, true);
    m_CameraControlId = -1;
}

void RotateCameraTrigger::Reset()
{
    m_IsInited = false;
    ReleaseCamera();
}

// ---- Follow speed and distance

void SetCameraFollowSpeed::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 6)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_MaxDistance = ScriptableDataUtility::ParamFloat(callData, 1);
    m_MinDistance = ScriptableDataUtility::ParamFloat(callData, 2);
    m_MaxSpeed = ScriptableDataUtility::ParamFloat(callData, 3);
    m_MinSpeed = ScriptableDataUtility::ParamFloat(callData, 4);
    m_Power = ScriptableDataUtility::ParamInt(callData, 5);
}

std::string SetCameraFollowSpeed::FollowSpeedText() const
{
    // The five values travel as one text in this fixed order, for instance "10|2|8|1|3".
    return FloatText(m_MaxDistance) + "|" + FloatText(m_MinDistance) + "|" + FloatText(m_MaxSpeed) + "|" +
           FloatText(m_MinSpeed) + "|" + std::to_string(m_Power);
}

bool SetCameraFollowSpeed::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                   std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr && TriggerUtil::IsPlayerSelf(sender))
        SendToCameraRoot(TriggerUtil::GetCameraObj(), "SetFollowSpeedByStr", FollowSpeedText());
    // Done after one attempt, whether or not the sender was the player's own character.
    return false;
}

void ResetCameraFollowSpeed::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 1)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
}

bool ResetCameraFollowSpeed::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr && TriggerUtil::IsPlayerSelf(sender))
        SendToCameraRoot(TriggerUtil::GetCameraObj(), "ResetFollowSpeed");
    return false;
}

void SetMainCamera::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 4)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    m_Distance = ScriptableDataUtility::ParamFloat(callData, 2);
    m_Height = ScriptableDataUtility::ParamFloat(callData, 3);
}

// Before the override is set the reference is empty, so a reset at that stage sends nothing.
void SetMainCamera::Restore() { SendToCameraRoot(m_MainCameraObj.Get(), "ResetDistanceAndHeight"); }

bool SetMainCamera::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The reference is kept here, so a later Reset sends the same message once more.
    if (curSectionTime > m_StartTime + m_RemainTime) {
        Restore();
        return false;
    }
    if (sender == nullptr)
        return false;
    // The flag makes the change happen once per run; the root is remembered so that the restore
    // goes to the same object.
    if (!m_IsSeted) {
        m_IsSeted = true;
        m_MainCameraObj = Engine::ObjectRef<Engine::GameObject>(TriggerUtil::GetCameraObj());
        SendToCameraRoot(m_MainCameraObj.Get(), "SetDistanceAndHeight", std::vector<float>{m_Distance, m_Height});
    }
    return true;
}

void SetMainCamera::Reset()
{
    // The restore needs the reference, so it comes before the reference is cleared.
    Restore();
    m_IsSeted = false;
    m_MainCameraObj = {};
}

// ---- Span overrides

template <class Value>
bool SpanOverrideTrigger<Value>::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The end of the span writes nothing: the old value comes back in Reset. If the first tick
    // already lies past the span, the override is not applied at all.
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (!this->m_IsInited) {
        // The old value must be read before the new one is written, or Reset would put the
        // override back instead.
        this->m_StartValue = ReadValue();
        WriteValue(m_SpanValue);
        this->m_IsInited = true;
    }
    return true;
}

template <class Value>
void SpanOverrideTrigger<Value>::Reset()
{
    this->m_IsInited = false;
    // An empty start value means that nothing was overridden, so nothing is written. Clearing it
    // after the write makes a second Reset harmless to changes made in between.
    if (!this->m_StartValue)
        return;
    WriteValue(*this->m_StartValue);
    this->m_StartValue.reset();
}

// The template's bodies are in this source file, so a value type used elsewhere needs an
// instantiation here or the program does not link.
template class SpanOverrideTrigger<int>;
template class SpanOverrideTrigger<float>;
template class SpanOverrideTrigger<std::shared_ptr<Engine::Material>>;

void CullingMaskTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    std::uint32_t mask = 0;
    // The listed layers are the only ones left visible: layers 8 and 10 give 256 + 1024 = 1280.
    // With no names the mask is 0 and the camera draws no layer.
    for (int i = 2; i < num; ++i)
        mask |= LayerBit(ScriptableDataUtility::ParamString(callData, i));
    m_SpanValue = static_cast<int>(mask);
}

int CullingMaskTrigger::CullingMask()
{
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the result is -1, which has every layer bit set.
    return camera ? static_cast<int>(camera->CullingMask().Value) : -1;
}

void CullingMaskTrigger::SetCullingMask(int mask)
{
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetCullingMask(Engine::LayerMask{static_cast<std::uint32_t>(mask)});
}

void FieldOfViewTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    m_SpanValue = ScriptableDataUtility::ParamFloat(callData, 2);
}

float FieldOfViewTrigger::FieldOfView()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->FieldOfView() : 0.0f;
}

void FieldOfViewTrigger::SetFieldOfView(float degrees)
{
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetFieldOfView(degrees);
}

void SkyboxMaterialTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    // A resource that is not a material turns into a null pointer in the cast.
    m_SpanValue = std::dynamic_pointer_cast<Engine::Material>(
        ResourceSystem::GetSharedResource(ScriptableDataUtility::ParamString(callData, 2), true));
}

std::shared_ptr<Engine::Material> SkyboxMaterialTrigger::SkyBoxMeterial() { return Engine::RenderSettings::Skybox(); }

void SkyboxMaterialTrigger::SetSkyBoxMeterial(std::shared_ptr<Engine::Material> material)
{
    Engine::RenderSettings::SetSkybox(std::move(material));
}

// ---- BlackSceneTrigger

void BlackSceneTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 6)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_CameraPerfab = ScriptableDataUtility::ParamString(callData, 1);
    m_BlackPercent = ScriptableDataUtility::ParamFloat(callData, 2);
    m_FadeInTime = ScriptableDataUtility::ParamInt64(callData, 3);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 4);
    m_FadeOutTime = ScriptableDataUtility::ParamInt64(callData, 5);
    m_IgnoreLayers.clear();
    // The parameters after the first six are the names of layers that stay out of the blackout.
    for (int i = 6; i < num; ++i)
        m_IgnoreLayers.push_back(ScriptableDataUtility::ParamString(callData, i));
}

Engine::Camera* BlackSceneTrigger::BlackCamera() const
{
    Engine::GameObject* obj = m_BlackCameraObj.Get();
    return obj ? obj->GetComponent<Engine::Camera>() : nullptr;
}

bool BlackSceneTrigger::Init()
{
    m_IsInited = true;
    // The script gives durations, and these are the section times at which they end. Start 100,
    // fade-in 200, hold 500 and fade-out 300 give 300, 800 and 1100.
    m_FadeInEndTime = m_StartTime + m_FadeInTime;
    m_RemainEndTime = m_FadeInEndTime + m_RemainTime;
    m_FadeOutEndTime = m_RemainEndTime + m_FadeOutTime;
    m_BlackCameraObj = Engine::ObjectRef<Engine::GameObject>(ResourceSystem::NewObject(m_CameraPerfab));
    Engine::Camera* black = BlackCamera();
    Engine::Camera* main = Engine::Camera::Main();
    // The new object is already recorded at this point, so Reset can still recycle it after a
    // failure.
    if (black == nullptr || main == nullptr)
        return false;
    // Copying comes first, since it would overwrite the settings made below. The lower depth makes
    // the black camera draw before the main one.
    black->CopyFrom(*main);
    black->SetClearFlags(Engine::CameraClearFlags::Skybox);
    black->SetDepth(main->Depth() - 1.0f);
    // Saved before the mask is replaced; the flag tells Reset that there is something to put back.
    m_OldMask = static_cast<int>(main->CullingMask().Value);
    m_IsMaskSaved = true;
    std::uint32_t mainMask = 0;
    std::uint32_t blackMask = black->CullingMask().Value;
    // Splits the scene between the two cameras: an ignored layer 8 loses its bit 256 in the black
    // camera and gains it in the main one. The main camera then draws only the ignored layers, and
    // as it clears nothing, they appear over the darkened picture.
    for (const std::string& name : m_IgnoreLayers) {
        const std::uint32_t bit = LayerBit(name);
        blackMask &= ~bit;
        mainMask |= bit;
    }
    black->SetCullingMask(Engine::LayerMask{blackMask});
    main->SetCullingMask(Engine::LayerMask{mainMask});
    main->SetClearFlags(Engine::CameraClearFlags::Nothing);
    // With no fade-in time the full strength is set at once, because Execute skips the fade step
    // and its division by zero.
    SetBlackPercent(m_FadeInTime != 0 ? 0.0f : 1.0f);
    return true;
}

void BlackSceneTrigger::SetBlackPercent(float percent)
{
    // The argument is a fraction of the configured strength: 0.8 at a fraction of 0.5 sends 0.4.
    if (Engine::GameObject* obj = m_BlackCameraObj.Get())
        obj->SendMessage("SetBlackPercent", m_BlackPercent * percent, c_Optional);
}

bool BlackSceneTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (!m_IsInited && !Init())
        return false;
    const std::int64_t t = curSectionTime;
    // With start 100 and a fade-in of 200, time 200 gives a fraction of 0.5. During the hold no
    // branch applies and no strength is sent.
    if (t <= m_FadeInEndTime) {
        if (m_FadeInTime != 0)
            SetBlackPercent(static_cast<float>(t - m_StartTime) / static_cast<float>(m_FadeInTime));
    } else if (t >= m_RemainEndTime && t >= m_FadeOutEndTime) {
        // Undoes the blackout right at the end of the fade-out instead of waiting for the skill's
        // own reset, which then finds nothing left to restore.
        Reset();
        return false;
    } else if (t >= m_RemainEndTime) {
        // With the hold ending at 800 and a fade-out of 300, time 950 gives 1 - 150 / 300 = 0.5.
        if (m_FadeOutTime != 0)
            SetBlackPercent(1.0f - static_cast<float>(t - m_RemainEndTime) / static_cast<float>(m_FadeOutTime));
    }
    Engine::Camera* black = BlackCamera();
    Engine::Transform* main = MainCameraTransform();
    // The black camera takes over the main camera's pose on each tick, otherwise the two pictures
    // would drift apart when the main camera moves.
    if (black != nullptr && main != nullptr)
        black->GetGameObject().GetTransform().SetPositionAndRotation(main->Position(), main->Rotation());
    return true;
}

void BlackSceneTrigger::Reset()
{
    m_IsInited = false;
    // Has to be sent while the object is still referenced, before it goes back to the pool.
    SetBlackPercent(0.0f);
    // Guards the restore: without a saved mask, a reset before the start or a second one would
    // write a stale value to the main camera.
    if (m_IsMaskSaved) {
        m_IsMaskSaved = false;
        if (Engine::Camera* main = Engine::Camera::Main()) {
            main->SetCullingMask(Engine::LayerMask{static_cast<std::uint32_t>(m_OldMask)});
            main->SetClearFlags(Engine::CameraClearFlags::Skybox);
        }
    }
    // The reference is dropped after recycling, so that this trigger no longer reaches an object
    // the pool may hand to another user.
    if (Engine::GameObject* obj = m_BlackCameraObj.Get())
        ResourceSystem::RecycleObject(obj);
    m_BlackCameraObj = {};
}

// ---- TimeScaleTriger

void TimeScaleTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Each parameter is optional by itself; those left out keep the member's default.
    if (num > 0)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    if (num > 1)
        m_TimeScale = ScriptableDataUtility::ParamFloat(callData, 1);
    if (num > 2)
        m_EndTime = static_cast<float>(ScriptableDataUtility::ParamInt64(callData, 2));
    // Both the scaled step and the step given back later are derived from this value.
    m_FixedDeltaTime = Engine::Time::FixedDeltaTime();
}

void TimeScaleTriger::Restore()
{
    // Marks the scale as given back, so that the end of the span and a later Reset do not both do
    // it.
    m_IsReset = true;
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::SetFixedDeltaTime(m_FixedDeltaTime);
}

bool TimeScaleTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    const auto x = static_cast<float>(curSectionTime);
    // The scale is set once, on the first tick inside the window; a tick that jumps past the end
    // sets nothing. The fixed step shrinks with the scale, 0.02 at 0.5 becoming 0.01, so the
    // number of fixed steps per real second stays the same.
    if (curSectionTime >= m_StartTime && x < m_EndTime && !m_IsSet) {
        m_IsSet = true;
        Engine::Time::SetTimeScale(m_TimeScale);
        // A frozen game keeps its fixed step: the engine takes no step of 0.
        if (m_FixedDeltaTime * m_TimeScale > 0.0f)
            Engine::Time::SetFixedDeltaTime(m_FixedDeltaTime * m_TimeScale);
    }
    // Also true before the start time, which keeps the trigger waiting.
    if (x < m_EndTime)
        return true;
    // A scale never set has nothing to give back: putting 1 back here would end
    // the slow motion another running skill has set.
    if (m_IsSet && !m_IsReset)
        Restore();
    return false;
}

void TimeScaleTriger::Reset()
{
    // Covers a skill that is cut off inside the window, where Execute has not reached its own
    // restore.
    if (m_IsSet && !m_IsReset)
        Restore();
    // Cleared after the test above, which depends on both flags; the next run can then set the
    // scale again.
    m_IsSet = false;
    m_IsReset = false;
}
