/*
 * Holds the settings of one projector as plain values behind getters and setters. No setter checks
 * its argument or touches another field, so near and far distances, angle and size are kept as
 * given, in whatever order they are set. Whoever reads the state has to judge whether the values
 * fit together.
 */
#pragma once
// A projector: casts its material onto what lies in its frustum (shadows
// under characters, range markers).  Only the state is kept.

#include <memory>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Rendering/Material.h"

namespace Engine {

class Projector final : public Component {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float AspectRatio() const { return m_Aspect; }
    void SetAspectRatio(float aspect) { m_Aspect = aspect; }
    bool Orthographic() const { return m_Orthographic; }
    // Switching the mode leaves both the field of view and the orthographic size as they were, so
    // switching back restores the earlier projection.
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // Layers the projection does not fall on.
    LayerMask IgnoreLayers() const { return m_IgnoreLayers; }
    void SetIgnoreLayers(LayerMask mask) { m_IgnoreLayers = mask; }

private:
    // Shared with whoever else holds it; null until one is set.
    std::shared_ptr<Material> m_Material;
    float m_Near = 0.1f;
    float m_Far = 100.0f;
    float m_FieldOfView = 60.0f;
    float m_Aspect = 1.0f;
    // A new projector is a perspective one: 60 degrees, square, from 0.1 to 100.
    bool m_Orthographic = false;
    float m_OrthographicSize = 10.0f;
    LayerMask m_IgnoreLayers;
};

}
