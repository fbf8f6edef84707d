#pragma once
// The base of loaded assets: templates, text assets, textures, sprites and
// atlases, materials, audio clips and animation clips.  Assets are shared:
// whoever uses one holds a std::shared_ptr; the resource cache and asset
// bundles drop theirs when asked to unload, and an asset that is destroyed
// (explicitly, or by unloading its bundle with its objects) releases its
// content and reads as destroyed.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Object.h"

namespace Engine {

enum class AssetKind : std::uint8_t {
    Template,
    TextAsset,
    Texture,
    Sprite,
    SpriteAtlas,
    Material,
    AudioClip,
    AnimationClip
};

class Asset : public Object {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    AssetKind Kind() const { return m_Kind; }
    // The resource path or bundle entry it was read from.
    const std::string& Source() const { return m_Source; }
    void SetSource(std::string source) { m_Source = std::move(source); }
    void Destroy()
    {
        if (IsDestroyed())
            return;
        MarkDestroyed();
        ReleaseContent();
    }

protected:
    Asset(AssetKind kind, std::string name)
        : m_Name(std::move(name))
        , m_Kind(kind)
    { }
    virtual void ReleaseContent() { }

private:
    std::string m_Name;
    std::string m_Source;
    AssetKind m_Kind;
};

template <class T>
struct AssetKindOf;

}
