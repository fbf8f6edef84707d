/*
 * Holds the settings of a sprite element on top of what Graphic provides, reads them from fields,
 * and can size the element to its sprite. It draws nothing itself.
 */
#include "Platform/Ui/Layer/Image.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

namespace {

// The names stand in the order of the enum's values, as do the fill methods below; a new value
// needs its name at the same place.
constexpr std::array<std::string_view, 4> c_TypeNames{"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::array<std::string_view, 5> c_FillMethodNames{"Horizontal", "Vertical", "Radial90", "Radial180",
                                                            "Radial360"};

}

void Image::SetNativeSize()
{
    if (!m_Sprite)
        return;
    const Engine::SpriteRect& area = m_Sprite->Rect();
    GetRectTransform().SetSizeDelta({area.width, area.height});
}

// NaN is caught first because every ordered comparison with it is false, so clamping by comparison
// cannot be relied on to remove it.
void Image::SetFillAmount(float amount) { m_FillAmount = std::isnan(amount) ? 0.0f : Engine::Mathf::Clamp01(amount); }

void Image::ReadFields(Engine::FieldReader& fields)
{
    Graphic::ReadFields(fields);
    std::string sprite;
    if (fields.Read("sprite", sprite)) {
        m_Sprite = fields.LoadAsset<Engine::Sprite>(sprite);
        if (!m_Sprite)
            fields.Fail("no sprite " + sprite);
    }
    ReadEnumByName(fields, "type", c_TypeNames, m_Type);
    ReadEnumByName(fields, "fillMethod", c_FillMethodNames, m_FillMethod);
    fields.Read("fillOrigin", m_FillOrigin);
    float amount = m_FillAmount;
    // The setter keeps a value read from a field between 0 and 1: 1.5 becomes 1.
    if (fields.Read("fillAmount", amount))
        SetFillAmount(amount);
    fields.Read("fillClockwise", m_FillClockwise);
    fields.Read("preserveAspect", m_PreserveAspect);
}

}
