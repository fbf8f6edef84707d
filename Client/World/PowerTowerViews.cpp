/*
 * Keeps two parallel lists indexed by tower: the scene object and the renderer of its effect
 * child. Create fills them in the order of the places, SetColor looks a renderer up by that same
 * index, and Clear gives the objects back and empties both lists.
 */
#include "Client/World/PowerTowerViews.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/MaterialPropertyBlock.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

PowerTowerViews& PowerTowerViews::Instance()
{
    static PowerTowerViews s_Instance;
    return s_Instance;
}

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// MaterialPropertyBlock, which the header only forward-declares.
PowerTowerViews::PowerTowerViews() = default;
PowerTowerViews::~PowerTowerViews() = default;

void PowerTowerViews::Create(const std::vector<std::pair<float, float>>& places)
{
    // Sized up front with nulls, so a tower that could not be made keeps its slot and later
    // indices do not shift. The old pointers are overwritten, so Clear comes before another
    // Create.
    m_Towers.assign(places.size(), nullptr);
    m_TowerRenders.assign(places.size(), nullptr);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto [x, z] = places[i];
        const float y = LogicSystem::SampleTerrainHeight(x, z);
        Engine::GameObject* tower = ResourceManager::Instance().NewObject("Common/CapturePoint");
        if (tower == nullptr)
            continue;
        if (Engine::Transform* vfx = tower->GetTransform().Find("CaptureVFX")) {
            m_TowerRenders[i] = vfx->GetGameObject().GetComponent<Engine::MeshRenderer>();
        }
        tower->GetTransform().SetPosition(Engine::Vector3(x, y, z));
        m_Towers[i] = tower;
    }
}

void PowerTowerViews::SetColor(int index, const Engine::Color& color)
{
    if (index < 0 || index >= static_cast<int>(m_TowerRenders.size()))
        return;
    Engine::MeshRenderer* renderer = m_TowerRenders[static_cast<std::size_t>(index)];
    if (renderer == nullptr)
        return;
    // One block is made on first use and reused. It starts from the renderer's current block, so
    // properties other than the colour survive.
    if (m_Prop == nullptr)
        m_Prop = std::make_unique<Engine::MaterialPropertyBlock>();
    *m_Prop = renderer->GetPropertyBlock();
    m_Prop->SetColor("_Color", color);
    renderer->SetPropertyBlock(*m_Prop);
}

void PowerTowerViews::Clear()
{
    for (Engine::GameObject*& tower : m_Towers) {
        if (tower == nullptr)
            continue;
        if (ResourceManager::Instance().RecycleObject(tower)) {
            tower->SetActive(false);
        } else {
            Engine::Destroy(tower);
        }
        tower = nullptr;
    }
    m_Towers.clear();
    m_TowerRenders.clear();
}
