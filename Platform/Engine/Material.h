#pragma once
// A material: the name of its shader, a render queue, and named colour,
// float, vector and texture properties.  Textures are named by the resource
// path they were authored with and resolved when the material is loaded,
// when they can be.

#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/Asset.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Vector4.h"

namespace Engine {

class Material final : public Asset {
public:
    explicit Material(std::string name, std::string shaderName = {})
        : Asset(AssetKind::Material, std::move(name)), m_ShaderName(std::move(shaderName))
    {
    }

    const std::string& ShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string name) { m_ShaderName = std::move(name); }
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    std::map<std::string, Color, std::less<>> Colors;
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, Vector4, std::less<>> Vectors;
    // Property name to the texture's resource path.
    std::map<std::string, std::string, std::less<>> TexturePaths;
    // Property name to the texture, for those that were found.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> Textures;

private:
    void ReleaseContent() override { Textures.clear(); }

    std::string m_ShaderName;
    int m_RenderQueue = -1;
};

template <>
struct AssetKindOf<Material> {
    static constexpr AssetKind Value = AssetKind::Material;
};

}
