/*
 * Regroups scene objects by shader and material, and separately records the particle systems on
 * the detail layer. Objects are first collected into a nested map of shader name, material name
 * and object list; building the nodes then turns that map into a hierarchy under the shared output
 * node, moves the objects into it and prunes empty groups. Collection must therefore come before
 * node creation. The particle path replaces its holder object on each run and fills the new one
 * from the scene.
 */
#include "GfxModule/Scene/SceneOptimizer.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace XOpt {

namespace {

// A new group node at the origin, placed under the parent keeping its world pose.
Engine::GameObject* NewNode(const std::string& name, Engine::GameObject* parent)
{
    Engine::GameObject* node = Engine::CreateGameObject(name);
    node->GetTransform().SetPosition(Engine::Vector3::Zero());
    node->GetTransform().SetRotation(Engine::Quaternion::Identity());
    node->GetTransform().SetLocalScale(Engine::Vector3::One());
    // A null parent leaves the node at the top level of the scene.
    if (parent)
        node->GetTransform().SetParent(&parent->GetTransform(), true);
    return node;
}

// Gives null when there is no renderer, material or texture, and also for a render texture, whose
// content is drawn at run time.
std::shared_ptr<Engine::Texture> MainTexture2D(Engine::GameObject* object)
{
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial())
        return nullptr;
    auto texture = renderer->SharedMaterial()->MainTexture();
    if (!texture || std::dynamic_pointer_cast<Engine::RenderTexture>(texture))
        return nullptr;
    return texture;
}

void DetachAndDestroy(Engine::GameObject* object)
{
    // Detaching first lowers the parent's child count at once, which ClearUnusedNodes reads right
    // afterwards.
    object->GetTransform().SetParent(nullptr, true);
    Engine::DestroyNow(object);
}

}

// The map starts present but empty; collecting and node building do nothing when it is absent.
// CreateNodes works on the XOGloble nodes directly, not on the members set here.
XOCp_OptimizerHandler::XOCp_OptimizerHandler()
    : s2o(std::map<std::string, MaterialMap>{})
    , Root(XOGloble::Root)
    , IterM(XOGloble::IterM)
    , Output(XOGloble::Output)
{ }

// Grouping goes by name, not identity: two material objects with the same name and shader name end
// up in one list. Objects lacking a renderer or material are left out silently.
void XOCp_OptimizerHandler::AddObjLstByShaderMaterial(Engine::GameObject* object)
{
    if (!s2o || !object)
        return;
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        return;
    auto material = renderer->SharedMaterial();
    if (!material)
        return;
    (*s2o)[material->ShaderName()][material->Name()].emplace_back(object);
}

// Accepts only texture coordinates from 0 to 1, both ends included. A value such as (1.2, 0.5)
// reaches past a single copy of the texture, so one such vertex rules the object out.
bool XOCp_OptimizerHandler::CanMerge(Engine::GameObject* object)
{
    if (!object)
        return false;
    auto* filter = object->GetComponent<Engine::MeshFilter>();
    if (!filter)
        return false;
    // A filter without a mesh has no coordinates that could break the rule, so it passes.
    if (!filter->SharedMesh())
        return true;
    for (const auto& uv : filter->SharedMesh()->Uvs())
        if (uv.x < 0.0f || uv.x > 1.0f || uv.y < 0.0f || uv.y > 1.0f)
            return false;
    return true;
}

void XOCp_OptimizerHandler::CreateNodes()
{
    if (!s2o)
        return;
    for (auto& [shader, materials] : *s2o) {
        Engine::GameObject* output = NewNode(shader, XOGloble::Output.Get());
        Engine::GameObject* intermediate = NewNode(shader, XOGloble::IterM.Get());
        int height = 0;
        int width = 0;
        std::shared_ptr<Engine::Texture> texture;
        for (auto& [material, objects] : materials) {
            if (!objects.empty() && objects.front().Get()) {
                // The first object stands for the whole list, since its members were grouped under
                // the same material name.
                texture = MainTexture2D(objects.front().Get());
                if (texture) {
                    height = texture->Height();
                    width = texture->Width();
                }
            }
            // Height comes first: a texture 256 high and 512 wide with material Rock gives
            // "256X512-Rock".
            const std::string name = std::to_string(height) + "X" + std::to_string(width) + "-" + material;
            Engine::GameObject* group = NewNode(name, output);
            group->AddComponent<XOCp_MaterialRoot>()->maintxt = texture;
            NewNode(name, intermediate);
            // Objects destroyed since they were collected are skipped. The others keep their world
            // pose, so regrouping does not move anything visibly.
            for (const auto& ref : objects)
                if (Engine::GameObject* each = ref.Get())
                    each->GetTransform().SetParent(&group->GetTransform(), true);
        }
    }
    // Pruning has to wait until all objects have been moved, because a group still without
    // children is taken as unused.
    ClearUnusedNodes(XOGloble::IterM.Get());
    ClearUnusedNodes(XOGloble::Output.Get());
}

// Works on exactly two levels below the root: childless grandchildren go first, then children left
// with nothing. If a shader node holds group A with objects and group B without, only B goes; with
// B alone, the shader node goes too. The root itself stays. Anything childless at the group level
// is removed, so objects must sit one level deeper.
void XOCp_OptimizerHandler::ClearUnusedNodes(Engine::GameObject* root)
{
    if (!root)
        return;
    std::vector<Engine::GameObject*> removal;
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < root->GetTransform().ChildCount(); ++i)
        children.push_back(&root->GetTransform().GetChild(i)->GetGameObject());
    for (Engine::GameObject* node : children) {
        // Leaves are gathered before any is destroyed, as detaching one shifts the indices of the
        // remaining children.
        std::vector<Engine::GameObject*> leaves;
        for (int i = 0; i < node->GetTransform().ChildCount(); ++i) {
            Engine::Transform* child = node->GetTransform().GetChild(i);
            if (child->ChildCount() == 0)
                leaves.push_back(&child->GetGameObject());
        }
        for (Engine::GameObject* leaf : leaves)
            DetachAndDestroy(leaf);
        if (node->GetTransform().ChildCount() == 0)
            removal.push_back(node);
    }
    for (Engine::GameObject* node : removal)
        DetachAndDestroy(node);
}

void XOCp_ResourceHolder::CreateRoot()
{
    // Each search yields one object, so the loop repeats until no holder is left. Destruction must
    // be immediate, or the next search would find the same object again.
    while (Engine::GameObject* old = Engine::GameObject::FindActive(kObjectName))
        Engine::DestroyNow(old);
    Engine::GameObject* holder = Engine::CreateGameObject(kObjectName);
    holder->GetTransform().SetPosition(Engine::Vector3::Zero());
    inst = holder;
    XOGloble::ResourceHolder = holder;
    holder->AddComponent<XOCp_ResourceHolder>();
}

// Starting from a fresh holder means the list reflects the scene as it is now, with nothing
// carried over from an earlier run.
void XOCp_ResourceHolder::SceneParticleMark()
{
    CreateRoot();
    if (Engine::GameObject* holder = inst.Get())
        holder->GetComponent<XOCp_ResourceHolder>()->BuildParticles();
}

bool XOCp_ResourceHolder::IsParticleDetailed(const Engine::GameObject* object)
{
    // The layer is looked up by name, so DefineProjectLayers must have named it beforehand.
    return object && object->Layer() == Engine::LayerMask::NameToLayer("Detail");
}

void XOCp_ResourceHolder::BuildParticles()
{
    const auto systems = Engine::FindObjectsOfType<Engine::ParticleSystem>(true);
    std::vector<ObjectRef> detailed;
    for (auto* system : systems)
        if (IsParticleDetailed(&system->GetGameObject()))
            detailed.emplace_back(&system->GetGameObject());
    // Finding nothing is stored as an absent array rather than an empty one, so readers must check
    // for presence first.
    if (detailed.empty())
        m_ParticleArray.reset();
    else
        m_ParticleArray = std::move(detailed);
}

// Builds the path from the object upward, putting each parent's name in front: C under B under A
// grows from "/C" to "/B/C" to "/A/B/C". Null gives an empty string, which no real object does
// because its path starts with a slash.
std::string XOUtil::Path(const Engine::GameObject* object)
{
    if (!object)
        return {};
    std::string path = "/" + object->Name();
    for (const Engine::Transform* up = object->GetTransform().Parent(); up; up = up->Parent())
        path = "/" + up->GetGameObject().Name() + path;
    return path;
}

}
