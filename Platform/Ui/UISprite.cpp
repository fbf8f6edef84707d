/*
 * Resolves a sprite by name in a shared atlas on each request, holding no sprite pointer of its
 * own. The setters skip equal values, then check the name and mark the widget changed. Missing
 * pairs go into one set shared by all sprites, so many widgets with the same fault log it once.
 */
#include "Platform/Ui/UISprite.h"

#include <cmath>
#include <set>
#include <utility>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

namespace {

// Atlas and sprite names already warned of.
std::set<std::pair<std::string, std::string>>& Warned()
{
    static std::set<std::pair<std::string, std::string>> s_Warned;
    return s_Warned;
}

}

void UISprite::SetSpriteName(std::string name)
{
    if (m_SpriteName == name)
        return;
    m_SpriteName = std::move(name);
    WarnIfMissing();
    MarkAsChanged();
}

void UISprite::SetAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas)
{
    if (m_Atlas == atlas)
        return;
    m_Atlas = std::move(atlas);
    WarnIfMissing();
    MarkAsChanged();
}

std::shared_ptr<Engine::Sprite> UISprite::GetAtlasSprite() const
{
    return m_Atlas && !m_SpriteName.empty() ? m_Atlas->GetSprite(m_SpriteName) : nullptr;
}

void UISprite::MakePixelPerfect()
{
    // Sizes are rounded to the nearest whole unit: a width of 63.5 gives 64. Without a sprite the
    // dimensions stay as they are.
    if (std::shared_ptr<Engine::Sprite> sprite = GetAtlasSprite())
        SetDimensions(static_cast<int>(std::lround(sprite->Rect().width)),
                      static_cast<int>(std::lround(sprite->Rect().height)));
}

std::string_view UISprite::MaterialKey() const
{
    return m_Atlas ? std::string_view(m_Atlas->Name()) : std::string_view();
}

void UISprite::WarnIfMissing() const
{
    if (!m_Atlas || m_SpriteName.empty() || m_Atlas->GetSprite(m_SpriteName))
        return;
    // The insertion reports true only for a pair not seen before, which makes the set both record
    // and test.
    if (Warned().emplace(m_Atlas->Name(), m_SpriteName).second)
        Engine::Console::LogWarning("UISprite '" + Name() + "': the atlas \"" + m_Atlas->Name() +
                                    "\" has no sprite \"" + m_SpriteName + "\"");
}

void UISprite::ReadFields(Engine::FieldReader& fields)
{
    UIBasicSprite::ReadFields(fields);
    std::string atlas;
    if (fields.Read("atlas", atlas)) {
        m_Atlas = fields.LoadAsset<Engine::SpriteAtlas>(atlas);
        if (!m_Atlas)
            Engine::Console::LogWarning(fields.Context() + ": no sprite atlas \"" + atlas +
                                        "\"; the widget draws nothing");
    }
    fields.Read("spriteName", m_SpriteName);
    // The fields are stored directly, not through the setters, so the check runs once, when atlas
    // and name are both known.
    WarnIfMissing();
}

}
