/*
 * Keeps a renderer's material slots and turns shared materials into its own copies on demand. Two
 * parallel vectors carry this: the materials, and a flag per slot saying whether this renderer
 * made the copy in it. They must have the same length, so every method that replaces materials
 * also resets the flags.
 */
#include "Platform/Engine/Rendering/Renderer.h"

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace Engine {

Renderer::Renderer(const Renderer& other)
    : Component(other)
    , m_Materials(other.m_Materials)
    , m_Owned(other.m_Materials.size(), false)
    , m_Block(other.m_Block)
    , m_SortingOrder(other.m_SortingOrder)
{ }

std::shared_ptr<Material> Renderer::SharedMaterial() const
{
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Owned.push_back(false);
    } else {
        m_Materials.front() = std::move(material);
        // Clearing the flag makes the next GetMaterial copy this new material instead of handing
        // out the caller's.
        m_Owned.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_Materials = std::move(materials);
    m_Owned.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::Instance(std::size_t slot)
{
    // A reference into the slot, so the assignment below replaces the shared material in place.
    // With slots "Wood" and null, GetMaterials leaves "Wood (Instance)" and null, and a second
    // call copies nothing.
    std::shared_ptr<Material>& material = m_Materials[slot];
    if (!material || m_Owned[slot])
        return material;
    material = Material::CopyOf(*material, material->Name() + " (Instance)");
    m_Owned[slot] = true;
    return material;
}

std::shared_ptr<Material> Renderer::GetMaterial() { return m_Materials.empty() ? nullptr : Instance(0); }

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials()
{
    for (std::size_t i = 0; i < m_Materials.size(); ++i)
        Instance(i);
    return m_Materials;
}

bool Renderer::IsInstanceMaterial(std::size_t slot) const { return slot < m_Owned.size() && m_Owned[slot]; }

void Renderer::ReadFields(FieldReader& fields)
{
    std::vector<std::string> paths;
    if (fields.Read("materials", paths)) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& path : paths) {
            auto material = fields.LoadAsset<Material>(path);
            if (!material)
                Console::LogWarning(fields.Context() + ": no material at '" + path + "'");
            // A failed load still takes its slot as null, so later materials keep their index.
            materials.push_back(std::move(material));
        }
        // Without a "materials" field the current materials and their flags stay.
        SetSharedMaterials(std::move(materials));
    }
    fields.Read("sortingOrder", m_SortingOrder);
}

}
