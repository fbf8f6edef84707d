#pragma once
// The base of the renderers (mesh, skinned mesh, sprite): an enabled flag
// (the component's), shared materials, and instance materials made on first
// use.  Asking for Material() or Materials() gives this renderer copies of
// its shared materials, named "<name> (Instance)", and puts them in place
// of the shared ones, once; the shared materials themselves are never
// changed by that.  Nothing is drawn.
//
// Template fields: "materials" (resource paths), "sortingOrder".

#include <memory>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MaterialPropertyBlock.h"

namespace Engine {

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy (an instantiated object) shares the materials it was made with,
    // the original's own copies among them, and makes its own on first use,
    // so that changing one object's material never changes the other's.
    Renderer(const Renderer& other);

    // The first shared material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material; null without one.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material (null slots stay null).
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // Whether the material in the slot is this renderer's own copy.
    bool IsInstanceMaterial(std::size_t slot) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    MaterialPropertyBlock GetPropertyBlock() const { return m_Block; }
    bool HasPropertyBlock() const { return !m_Block.IsEmpty(); }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Set by a display back end through Engine::ReportVisibility.
    bool IsVisible() const { return m_Visible; }

    void OnBecameVisible() override { m_Visible = true; }
    void OnBecameInvisible() override { m_Visible = false; }
    void ReadFields(FieldReader& fields) override;

private:
    std::shared_ptr<Material> Instance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> m_Materials;
    // Slots whose material this renderer made for itself.
    std::vector<bool> m_Owned;
    MaterialPropertyBlock m_Block;
    int m_SortingOrder = 0;
    bool m_Visible = false;
};

}
