/*
 * Sizes an element from its texture and reads the texture and the shown area from fields.
 */
#include "Platform/Ui/Layer/RawImage.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

void RawImage::SetNativeSize()
{
    // The size delta is the whole size only while the anchors coincide; otherwise the anchored
    // span is added to it.
    if (m_Texture)
        GetRectTransform().SetSizeDelta({float(m_Texture->Width()), float(m_Texture->Height())});
}

void RawImage::ReadFields(Engine::FieldReader& fields)
{
    Graphic::ReadFields(fields);
    std::string texture;
    if (fields.Read("texture", texture)) {
        m_Texture = fields.LoadAsset<Engine::Texture>(texture);
        if (!m_Texture)
            fields.Fail("no texture " + texture);
    }
    Engine::Vector4 uv;
    if (fields.Read("uvRect", uv))
        m_UvRect = {uv.x, uv.y, uv.z, uv.w};
}

}
