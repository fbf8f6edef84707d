#pragma once
// A template of a tree of scene objects (a prefab): objects with their
// components and fields, kept outside the scene.  Instantiating it copies
// the tree into the scene; the template's own objects get no hooks.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class GameObject;

class ObjectTemplate final : public Asset {
public:
    explicit ObjectTemplate(std::string name);
    ~ObjectTemplate() override;

    // Null once the template is destroyed.
    GameObject* Root() const { return m_Root; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

    // Takes ownership of a tree of detached objects, its root first.
    void TakeObjects(std::vector<std::unique_ptr<GameObject>> objects);

private:
    void ReleaseContent() override;

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    GameObject* m_Root = nullptr;
};

template <>
struct AssetKindOf<ObjectTemplate> {
    static constexpr AssetKind Value = AssetKind::Template;
};

}
