#pragma once
// A material: its shader (by name, resolved through the shader registry, or
// set directly), a render queue, and named colour, float, vector and texture
// properties with texture offsets and scales.  Properties can be named or
// given by id (Shader::PropertyToId).  Textures loaded from a file are named
// by the resource path they were authored with and resolved when the
// material is loaded, when they can be.  Reading a property never set gives
// its zero value (white for colours, none for textures).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/HideFlags.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

class Material final : public Asset {
public:
    explicit Material(std::string name, std::string shaderName = {})
        : Asset(AssetKind::Material, std::move(name))
        , m_ShaderName(std::move(shaderName))
    { }
    Material(std::string name, std::shared_ptr<Shader> shader);
    // Every field of the source (a field added later too), with an id of its own.
    Material(const Material&) = default;
    // A copy with an id of its own and the same shader and properties.
    static std::shared_ptr<Material> CopyOf(const Material& source, std::string name = {});

    const std::string& ShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string name)
    {
        m_ShaderName = std::move(name);
        m_Shader.reset();
    }
    // The shader set, or the registered one of the shader name; null when
    // neither is there.
    std::shared_ptr<Shader> GetShader() const;
    // A null shader is refused with a warning line.
    void SetShader(std::shared_ptr<Shader> shader);

    // The queue set, or the shader's when it is -1 and the shader is known.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    std::uint32_t Flags() const { return m_HideFlags; }
    void SetFlags(std::uint32_t flags) { m_HideFlags = flags; }

    void SetColor(std::string_view name, const Color& value) { Colors[std::string(name)] = value; }
    void SetColor(int id, const Color& value) { SetColor(Shader::PropertyName(id), value); }
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
    void SetFloat(std::string_view name, float value) { Floats[std::string(name)] = value; }
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetVector(std::string_view name, const Vector4& value) { Vectors[std::string(name)] = value; }
    void SetVector(int id, const Vector4& value) { SetVector(Shader::PropertyName(id), value); }
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }
    // A null texture clears the property.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture)
    {
        SetTexture(Shader::PropertyName(id), std::move(texture));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const { return GetTexture(Shader::PropertyName(id)); }
    // Set under any kind.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }

    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset) { TextureOffsets[std::string(name)] = offset; }
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale) { TextureScales[std::string(name)] = scale; }

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    std::map<std::string, Color, std::less<>> Colors;
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, Vector4, std::less<>> Vectors;
    // Property name to the texture's resource path.
    std::map<std::string, std::string, std::less<>> TexturePaths;
    // Property name to the texture, for those that were found or set.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> Textures;
    std::map<std::string, Vector2, std::less<>> TextureOffsets;
    std::map<std::string, Vector2, std::less<>> TextureScales;

private:
    void ReleaseContent() override { Textures.clear(); }

    std::string m_ShaderName;
    std::shared_ptr<Shader> m_Shader;
    int m_RenderQueue = -1;
    std::uint32_t m_HideFlags = HideFlagsNone;
};

template <>
struct AssetKindOf<Material> {
    static constexpr AssetKind Value = AssetKind::Material;
};

}
