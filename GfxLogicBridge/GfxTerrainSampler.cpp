#include "GfxLogicBridge/GfxTerrainSampler.h"

#include <cstdint>

#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Physics/Physics.h"

float GfxTerrainSampler::SampleTerrainHeight(float x, float z)
{
    if (m_TerrainLayerMask <= 0)
        m_TerrainLayerMask =
            static_cast<int>(1u << (static_cast<unsigned>(Engine::LayerMask::NameToLayer("Terrains")) % 32u));
    Engine::RaycastHit hit;
    const Engine::Vector3 origin(x, c_MinTerrainHeight, z);
    if (Engine::Physics::Raycast(origin, Engine::Vector3::Down(), hit, 3.0f * c_MinTerrainHeight,
                                 Engine::LayerMask{static_cast<std::uint32_t>(m_TerrainLayerMask)}))
        return hit.Point.y;
    return c_MinTerrainHeight;
}
