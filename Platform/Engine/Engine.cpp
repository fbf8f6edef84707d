/*
 * Gives the host and game code free functions over one world object: stepping frames, creating,
 * copying and destroying objects, and ending or resetting a run. The Instantiate overloads end in
 * Place, which clones the original into a detached list, poses the root and only then hands the
 * list to the world; templates are first unwrapped to their root object. Destruction and subsystem
 * calls forward to the world, with null objects filtered out here. Shutdown finishes a run with
 * quit hooks and saved preferences, while Reset empties the world and then the other engine-wide
 * stores, so new global state needs a line there.
 */
#include "Platform/Engine/Engine.h"

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/EngineComponents.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Engine/Core/World.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/RenderSettings.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Shader.h"

namespace Engine {

namespace {

// Every way into the world passes here, so the engine's own component types
// have their names before any object is made through the facade.
Detail::World& TheWorld()
{
    RegisterEngineComponents();
    return Detail::World::Instance();
}

// Copies depth first, each object before its children, so the first entry of the outermost call is
// the root of the copy. The references to copies stay valid while the vector grows, because it
// holds pointers and the objects themselves do not move.
void CloneTree(const GameObject& source, Transform* parent, std::vector<std::unique_ptr<GameObject>>& out)
{
    out.push_back(TheWorld().NewDetachedObject(source.Name()));
    GameObject& copy = *out.back();
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.ActiveSelf());
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    if (parent)
        to.SetParent(parent, false);
    for (Component* component : source.Components()) {
        // The new object already has its own transform, filled in above; cloning this one would
        // add a second.
        if (component == &from)
            continue;
        const ComponentType& type = component->Type();
        // A type without a clone function costs the copy that one component; the rest of the tree
        // is still copied.
        if (!type.Clone) {
            Console::LogError("Instantiate '" + source.Name() + "': a " + type.Name +
                              " cannot be copied (no default constructor); left out of the copy");
            continue;
        }
        std::unique_ptr<Component> clone = type.Clone(*component);
        // The clone gets the source's type record before it joins the object.
        Detail::AttachType(*clone, type);
        Detail::AddComponentToObject(copy, std::move(clone));
    }
    for (Transform* child : from.Children())
        CloneTree(child->GetGameObject(), &to, out);
}

// A null position or rotation means "take the original's". Both checks come before any cloning, so
// a refused call leaves nothing behind.
GameObject* Place(const GameObject& original, Transform* parent, bool keepWorldPose, const Vector3* position,
                  const Quaternion* rotation)
{
    if (original.IsDestroyed()) {
        Console::LogError("Instantiate: the original is destroyed");
        return nullptr;
    }
    if (parent && (parent->IsDestroyed() || !parent->GetGameObject().IsInScene())) {
        Console::LogError("Instantiate '" + original.Name() + "': the parent is not a live scene object");
        return nullptr;
    }
    std::vector<std::unique_ptr<GameObject>> tree;
    // Cloned without the parent, which is linked only on adoption. A copy placed under its own
    // original is therefore not met again while the original's children are walked.
    CloneTree(original, nullptr, tree);
    GameObject& root = *tree.front();
    // Only the root gets the suffix; descendants keep their names.
    root.SetName(original.Name() + "(Clone)");
    // The pose is set before the copy joins the scene, so that its hooks
    // already see it where it belongs.
    Transform& transform = root.GetTransform();
    const Transform& from = original.GetTransform();
    // Skipped only under a parent with no given pose and no keepWorldPose; the local values that
    // CloneTree copied then stand.
    if (position || rotation || !parent || keepWorldPose) {
        Vector3 worldPosition = position ? *position : from.Position();
        Quaternion worldRotation = rotation ? *rotation : from.Rotation();
        Vector3 scale = from.LocalScale();
        if (parent) {
            // The pose is worked out in world space and stored as local values, so the parent's
            // transform is taken out of it here.
            worldPosition = parent->InverseTransformPoint(worldPosition);
            worldRotation = Quaternion::Inverse(parent->Rotation()) * worldRotation;
            // Local scale is divided by the parent's so that the world size survives: a lossy
            // scale of 6 under a parent of 2 becomes 3. An axis where the parent's scale is 0 gets
            // 0, not a division by zero. With a given position the original's local scale is kept
            // as it is.
            if (keepWorldPose && !position) {
                Vector3 lossy = from.LossyScale();
                Vector3 parentScale = parent->LossyScale();
                auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
                scale = {divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y),
                         divide(lossy.z, parentScale.z)};
            }
        }
        transform.SetLocalPosition(worldPosition);
        transform.SetLocalRotation(worldRotation);
        transform.SetLocalScale(scale);
    }
    // Ownership of every copied object passes to the world here, and the root is linked to the
    // parent, if there is one.
    GameObject* placed = TheWorld().AdoptTree(std::move(tree), parent);
    return placed;
}

}

void RunFrame(float deltaSeconds)
{
    // Input and physics are handed in as callbacks for the world to run within the frame.
    TheWorld().RunFrame(deltaSeconds,
                        {.BeginInput = &Detail::InputFrames::BeginFrame, .FixedStep = &Detail::PhysicsFixedStep});
}
bool IsInFrame() { return TheWorld().InFrame(); }
bool InGuiPass() { return TheWorld().InGuiPass(); }
std::uint64_t GuiPassNumber() { return TheWorld().GuiPassNumber(); }

GameObject* CreateGameObject(std::string name) { return TheWorld().CreateSceneObject(std::move(name)); }

GameObject* Instantiate(const GameObject& original, Transform* parent, bool keepWorldPose)
{
    return Place(original, parent, keepWorldPose, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    // The true flag does not rescale the copy, since Place leaves the scale alone when a position
    // is given.
    return Place(original, parent, true, &position, &rotation);
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent, bool keepWorldPose)
{
    // A template without a root object counts as destroyed, and must be caught before Root() is
    // dereferenced.
    if (!original.Root()) {
        Console::LogError("Instantiate: the template " + original.Name() + " is destroyed");
        return nullptr;
    }
    return Place(*original.Root(), parent, keepWorldPose, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    if (!original.Root()) {
        Console::LogError("Instantiate: the template " + original.Name() + " is destroyed");
        return nullptr;
    }
    return Place(*original.Root(), parent, true, &position, &rotation);
}

void Destroy(GameObject* object, float delaySeconds)
{
    if (object)
        TheWorld().DestroyLater(*object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds)
{
    if (component)
        TheWorld().DestroyLater(*component, delaySeconds);
}

void DestroyNow(GameObject* object)
{
    if (object)
        TheWorld().DestroyNow(*object);
}

void DestroyNow(Component* component)
{
    if (component)
        TheWorld().DestroyNow(*component);
}

void KeepAcrossSceneLoads(GameObject& object)
{
    if (!object.IsInScene() || object.IsDestroyed()) {
        Console::LogError("KeepAcrossSceneLoads '" + object.Name() + "': not a live scene object");
        return;
    }
    // The mark goes on the root only, so keeping a child keeps its ancestors and siblings too.
    object.GetTransform().Root().GetGameObject().m_Kept = true;
}

void AddSubsystem(EngineSubsystem& subsystem) { TheWorld().AddSubsystem(subsystem); }
void RemoveSubsystem(EngineSubsystem& subsystem) { TheWorld().RemoveSubsystem(subsystem); }
void ReportVisibility(GameObject& object, bool visible) { TheWorld().ReportVisibility(object, visible); }
void SetApplicationPaused(bool paused) { TheWorld().DispatchApplicationPause(paused); }
std::size_t SceneObjectCount() { return TheWorld().SceneObjectCount(); }

void Shutdown()
{
    // Quit hooks run first, while the objects still exist, so preferences they set are in place
    // for the save.
    TheWorld().DispatchApplicationQuit();
    Preferences::Save();
    TheWorld().Clear();
}

void Reset()
{
    // Subsystems and objects go before bundles, resources and services, so whatever runs while the
    // world empties still finds those in place. Unlike Shutdown, no quit hooks are dispatched and
    // no preferences are saved here.
    TheWorld().ResetSubsystems();
    TheWorld().Clear();
    TheWorld().StartNewGuiEpoch();
    AssetBundle::UnloadAll(true);
    Resources::Clear();
    SceneManager::Reset();
    Preferences::Reload();
    Preferences::SetSaveStageHook({});
    Detail::Clock().Reset();
    Input::Reset();
    LayerMask::ResetLayers();
    Application::Reset();
    Services::Reset();
    Profiler::Reset();
    Physics::Reset();
    Shader::ResetRegistry();
    RenderTexture::ResetPool();
    RenderSettings::Reset();
    Graphics::Reset();
    AudioListener::ResetSettings();
    // Last, so that lines logged by the steps above are cleared too.
    Console::Clear();
}

}
