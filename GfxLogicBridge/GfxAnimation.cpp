// Animation, sound and material commands: what a scene object plays and how
// it is drawn, and the engine's time scale.

#include "GfxLogicBridge/GfxAnimation.h"

#include "GfxLogicBridge/GfxActionQueue.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

namespace {
using CrossFadeImpl = void (GfxAnimation::*)(int, const std::string&, float, bool);

// Doubles as the mark of an object already drawn as blocked: SetBlockedShaderImpl looks for this
// name on the renderers before it adds anything, so the name searched for and the name applied
// must stay the same.
const char* const c_BlockedShader = "QOR/Blocked";
const char* const c_NotBlockedShader = "QOR/NotBlocked";

Engine::AnimationPlayMode StopModeOf(bool isStopAll)
{
    return isStopAll ? Engine::AnimationPlayMode::StopAll : Engine::AnimationPlayMode::StopSameLayer;
}

// A material that has a shader is judged by that shader's name, one without by the name the
// material itself stores. Null slots are skipped, and a renderer with no materials answers false.
bool UsesShader(const Engine::Renderer& renderer, std::string_view name)
{
    for (const auto& material : renderer.SharedMaterials()) {
        if (!material)
            continue;
        auto shader = material->GetShader();
        if ((shader ? shader->Name() : material->ShaderName()) == name)
            return true;
    }
    return false;
}

// Its own copy of the first material, then a new material of the blocked shader.
void AddBlockedMaterial(Engine::Renderer& renderer, const std::shared_ptr<Engine::Shader>& blocked,
                        const Engine::Color& rim, float rimPower, float cutValue)
{
    auto outline = std::make_shared<Engine::Material>(c_BlockedShader, blocked);
    outline->SetColor("_RimColor", rim);
    outline->SetFloat("_RimPower", rimPower);
    outline->SetFloat("_CutValue", cutValue);
    std::vector<std::shared_ptr<Engine::Material>> materials;
    materials.push_back(renderer.GetMaterial());
    materials.push_back(std::move(outline));
    // Replaces the whole list, so a renderer that had three materials ends with two: its first one
    // and the outline.
    renderer.SetSharedMaterials(std::move(materials));
}
}

// ---- Public commands ----

void GfxAnimation::StopAnimation(int id, const std::string& animationName)
{
    // Only posts the call, as each public command here does. The Impl method does the work later
    // on the main thread, so a missing object or clip is found there and the caller gets no
    // result.
    GfxPostedCall::Post<&GfxAnimation::StopAnimationImpl>(m_Actions, this, "StopAnimationImpl", id, animationName);
}

void GfxAnimation::CrossFadeAnimation(int id, const std::string& animationName, float fadeLength, bool isStopAll)
{
    // The cast pins one exact signature, so the template argument stays unambiguous even if the
    // member is overloaded.
    GfxPostedCall::Post<static_cast<CrossFadeImpl>(&GfxAnimation::CrossFadeAnimationImpl)>(
        m_Actions, this, "CrossFadeAnimationImpl", id, animationName, fadeLength, isStopAll);
}

void GfxAnimation::CrossFadeQueuedAnimation(int id, const std::string& animationName, float fadeLength, bool isPlayNow,
                                            bool isStopAll)
{
    GfxPostedCall::Post<&GfxAnimation::CrossFadeQueuedAnimationImpl>(
        m_Actions, this, "CrossFadeQueuedAnimationImpl", id, animationName, fadeLength, isPlayNow, isStopAll);
}

void GfxAnimation::SetAnimationSpeed(int id, const std::string& animationName, float speed)
{
    GfxPostedCall::Post<&GfxAnimation::SetAnimationSpeedImpl>(m_Actions, this, "SetAnimationSpeedImpl", id,
                                                              animationName, speed);
}

void GfxAnimation::PlaySound(int id, const std::string& name, float pitch)
{
    GfxPostedCall::Post<&GfxAnimation::PlaySoundImpl>(m_Actions, this, "PlaySoundImpl", id, name, pitch);
}

void GfxAnimation::SetShader(int id, const std::string& shaderPath)
{
    GfxPostedCall::Post<&GfxAnimation::SetShaderImpl>(m_Actions, this, "SetShaderImpl", id, shaderPath);
}

void GfxAnimation::SetBlockedShader(int id, std::uint32_t rimColor, float rimPower, float cutValue)
{
    // The colour travels packed in one integer and is split into its channels in
    // SetBlockedShaderImpl.
    GfxPostedCall::Post<&GfxAnimation::SetBlockedShaderImpl>(m_Actions, this, "SetBlockedShaderImpl", id, rimColor,
                                                             rimPower, cutValue);
}

void GfxAnimation::SetTimeScale(float scale)
{
    GfxPostedCall::Post<&GfxAnimation::SetTimeScaleImpl>(m_Actions, this, "SetTimeScaleImpl", scale);
}

// ---- Main-thread operations ----

void GfxAnimation::StopAnimationImpl(int id, const std::string& animationName)
{
    try {
        Engine::GameObject* obj = m_Objects.GetGameObject(id);
        auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr;
        if (!animation)
            return;
        // Asks for the state the component already has, where the three commands below go through
        // PrepareAnimation. A name without a state is logged and nothing is stopped.
        if (animation->GetState(animationName))
            animation->Stop(animationName);
        else
            m_Log.ToLogic(true, "Obj {0} StopAnimation {1} AnimationState is null, clipcount {2}",
                          MakeArgs(id, animationName, animation->GetClipCount()));
    } catch (...) {
        // The animation commands fail silently.
    }
}

void GfxAnimation::CrossFadeAnimationImpl(int id, const std::string& animationName, float fadeLength, bool isStopAll)
{
    try {
        Engine::GameObject* obj = m_Objects.GetGameObject(id);
        auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr;
        if (!animation)
            return;
        // Runs before the flags are looked at, so the clip is prepared even when the fade is then
        // refused.
        Engine::AnimationState* state = ResourceManager::Instance().PrepareAnimation(obj, animationName);
        std::shared_ptr<SharedGameObjectInfo> info = m_Objects.GetSharedInfo(id);
        // With state and info both present but either flag set, the fade is dropped without a log
        // line, because neither test below applies.
        if (info && state && !info->IsSkillGfxAnimation && !info->IsImpactGfxAnimation) {
            animation->CrossFade(animationName, fadeLength, StopModeOf(isStopAll));
            return;
        }
        if (!state)
            m_Log.ToLogic(true, "Obj {0} CrossFadeAnimation {1} AnimationState is null, clipcount {2}",
                          MakeArgs(id, animationName, animation->GetClipCount()));
        // Tested apart from the state, so one call can log both lines.
        if (!info)
            m_Log.ToLogic(true, "Obj {0} CrossFadeAnimation {1} obj_info is null, obj name {2}",
                          MakeArgs(id, animationName, obj->Name()));
    } catch (...) { }
}

void GfxAnimation::CrossFadeQueuedAnimationImpl(int id, const std::string& animationName, float fadeLength,
                                                bool isPlayNow, bool isStopAll)
{
    try {
        Engine::GameObject* obj = m_Objects.GetGameObject(id);
        auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr;
        if (!animation)
            return;
        // The skill and impact flags are not consulted here, so a queued fade goes through where
        // CrossFadeAnimationImpl would drop it.
        if (ResourceManager::Instance().PrepareAnimation(obj, animationName))
            animation->CrossFadeQueued(animationName, fadeLength,
                                       isPlayNow ? Engine::QueueMode::PlayNow : Engine::QueueMode::CompleteOthers,
                                       StopModeOf(isStopAll));
        else
            m_Log.ToLogic(true, "Obj {0} CrossFadeQueuedAnimation {1} AnimationState is null, clipcount {2}",
                          MakeArgs(id, animationName, animation->GetClipCount()));
    } catch (...) { }
}

void GfxAnimation::SetAnimationSpeedImpl(int id, const std::string& animationName, float speed)
{
    try {
        Engine::GameObject* obj = m_Objects.GetGameObject(id);
        auto* animation = obj ? obj->GetComponent<Engine::Animation>() : nullptr;
        if (!animation)
            return;
        // The speed belongs to this one animation state; the object's other animations keep
        // theirs. Nothing is started here.
        if (Engine::AnimationState* state = ResourceManager::Instance().PrepareAnimation(obj, animationName))
            state->SetSpeed(speed);
        else
            m_Log.ToLogic(true, "Obj {0} SetAnimationSpeed {1} AnimationState is null, clipcount {2}",
                          MakeArgs(id, animationName, animation->GetClipCount()));
    } catch (...) { }
}

void GfxAnimation::PlaySoundImpl(int id, const std::string& name, float pitch)
{
    // There is no catch in this method or in those below, unlike the animation commands: an
    // exception leaves the method and reaches whatever runs the posted call.
    Engine::GameObject* obj = m_Objects.GetGameObject(id);
    if (!obj)
        return;
    auto* source = obj->GetComponent<Engine::AudioSource>();
    if (!source) {
        m_Log.ToLogic(true, "id={0} obj name {1} can't find audiosource {2}! can't play sound!",
                      MakeArgs(id, obj->Name(), name));
        return;
    }
    // The cast also gives null for a resource that is not an audio clip, so a wrong type is
    // reported the same way as a missing one.
    auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(ResourceSystem::GetSharedResource(name, true));
    if (!clip) {
        m_Log.ToLogic(true, "id={0} obj name {1} can't find audioclip {2}! can't play sound!",
                      MakeArgs(id, obj->Name(), name));
        return;
    }
    // The component found on the object is reused, so its previous clip is replaced.
    source->SetClip(std::move(clip));
    // Level zero turns the Doppler effect off, so movement does not bend the pitch.
    source->SetDopplerLevel(0.0f);
    // The source plays at its own pitch: the argument is not applied (the
    // views pass their facing angle in it).
    (void)pitch;
    source->Play();
}

void GfxAnimation::SetShaderImpl(int id, const std::string& shaderPath)
{
    Engine::GameObject* obj = m_Objects.GetGameObject(id);
    if (!obj)
        return;
    // Looked up before any renderer is visited, so an unknown path leaves the object as it was.
    std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(shaderPath);
    if (!shader) {
        m_Log.ToLogic(true, "id={0} obj can't find shader {1}!", MakeArgs(id, shaderPath));
        return;
    }
    // Only skinned renderers are changed; plain mesh renderers keep their shader.
    for (auto* renderer : obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false)) {
        // The shared material is examined first because GetMaterial gives the renderer its own
        // copy. A renderer already on this shader, or without a material, is passed over and gets
        // no copy.
        auto shared = renderer->SharedMaterial();
        if (!shared || shared->GetShader() == shader)
            continue;
        if (auto own = renderer->GetMaterial())
            own->SetShader(shader);
    }
}

void GfxAnimation::SetBlockedShaderImpl(int id, std::uint32_t rimColor, float rimPower, float cutValue)
{
    // Holding the entry keeps the raw info pointer below usable until the method ends.
    std::shared_ptr<GfxObjectRegistry::GameObjectInfo> entry = m_Objects.GetEntry(id);
    Engine::GameObject* obj = entry ? entry->Object() : nullptr;
    SharedGameObjectInfo* info = entry ? entry->ObjectInfo.get() : nullptr;
    if (!obj || !info)
        return;
    auto skinned = obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false);
    auto meshes = obj->GetComponentsInChildren<Engine::MeshRenderer>(false);
    // One renderer already on the blocked shader ends the whole call, before anything is changed.
    // A repeated call therefore adds no second outline, and it does not update the colour, power
    // or cut value of the first one either.
    for (auto* renderer : skinned)
        if (UsesShader(*renderer, c_BlockedShader))
            return;
    for (auto* renderer : meshes)
        if (UsesShader(*renderer, c_BlockedShader))
            return;
    std::shared_ptr<Engine::Shader> blocked = Engine::Shader::Find(c_BlockedShader);
    if (!blocked) {
        m_Log.ToLogic(false, "id={0} obj can't find shader QOR/Blocked !", MakeArgs(id));
        return;
    }
    // Both shaders must be found before a renderer is touched, although only the blocked one is
    // applied here. A miss is logged and leaves the materials alone.
    if (!Engine::Shader::Find(c_NotBlockedShader)) {
        m_Log.ToLogic(false, "id={0} obj can't find shader QOR/NotBlocked !", MakeArgs(id));
        return;
    }
    // Takes one byte and maps 0 to 255 onto 0 to 1. The highest byte goes first: 0xFF800040 gives
    // 1.0, about 0.502, 0.0 and about 0.251, in the order Color receives them.
    auto byte = [rimColor](int shift) { return static_cast<float>((rimColor >> shift) & 0xFFu) / 255.0f; };
    const Engine::Color rim(byte(24), byte(16), byte(8), byte(0));
    for (auto* renderer : skinned) {
        // Set inside the loop, so an object without skinned renderers never gets this flag; the
        // mesh loop below keeps its own flag in the same way.
        info->m_SkinedMaterialChanged = true;
        AddBlockedMaterial(*renderer, blocked, rim, rimPower, cutValue);
    }
    for (auto* renderer : meshes) {
        info->m_MeshMaterialChanged = true;
        AddBlockedMaterial(*renderer, blocked, rim, rimPower, cutValue);
    }
}

// Takes no object id: the scale applies to the engine's time as a whole.
void GfxAnimation::SetTimeScaleImpl(float scale) { Engine::Time::SetTimeScale(scale); }
