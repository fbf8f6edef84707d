#pragma once
// A picture from a sprite atlas (an Engine::SpriteAtlas loaded from the
// resources, whose sprites are listed in its data).  The sprite is named;
// a name the atlas lacks is kept (the widget then draws nothing until the
// atlas or the name changes) and warned of once per atlas and name.
//
// Template fields (besides UIBasicSprite's): "atlas" (a resource path),
// "spriteName".

#include <memory>
#include <string>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/UIBasicSprite.h"

namespace Ui {

class UISprite : public UIBasicSprite {
public:
    const std::string& SpriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string name);
    const std::shared_ptr<Engine::SpriteAtlas>& Atlas() const { return m_Atlas; }
    void SetAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas);
    // The named sprite of the atlas, or null.
    std::shared_ptr<Engine::Sprite> GetAtlasSprite() const;
    // Width and height from the sprite's rectangle.
    void MakePixelPerfect();

    // The atlas's name; empty without an atlas.
    std::string_view MaterialKey() const override;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    void WarnIfMissing() const;

    std::string m_SpriteName;
    std::shared_ptr<Engine::SpriteAtlas> m_Atlas;
};

}
