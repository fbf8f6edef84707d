/*
 * Shows a single texture held by shared pointer and takes its size and material key from it. A new
 * texture marks the widget changed; the same one does nothing.
 */
#include "Platform/Ui/UITexture.h"

#include <utility>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void UITexture::SetMainTexture(std::shared_ptr<Engine::Texture> texture)
{
    if (m_Texture == texture)
        return;
    m_Texture = std::move(texture);
    MarkAsChanged();
}

void UITexture::MakePixelPerfect()
{
    if (m_Texture)
        SetDimensions(m_Texture->Width(), m_Texture->Height());
}

std::string_view UITexture::MaterialKey() const
{
    return m_Texture ? std::string_view(m_Texture->Name()) : std::string_view();
}

void UITexture::ReadFields(Engine::FieldReader& fields)
{
    UIBasicSprite::ReadFields(fields);
    std::string texture;
    if (fields.Read("mainTexture", texture)) {
        // A failed load replaces the earlier texture with null. When the field is not read, the
        // earlier texture stays.
        m_Texture = fields.LoadAsset<Engine::Texture>(texture);
        if (!m_Texture)
            Engine::Console::LogWarning(fields.Context() + ": no texture \"" + texture +
                                        "\"; the widget draws nothing");
    }
    fields.Read("uvRect", m_UvRect);
}

}
