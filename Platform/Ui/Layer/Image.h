#pragma once
// A UI-layer image: a sprite drawn in the element's rectangle, whole,
// sliced, tiled or filled.  A filled image shows the part `FillAmount` (0
// to 1) of the sprite along its fill method, from its fill origin.
//
// Fields: "sprite" (resource path), "type" ("Simple", "Sliced", "Tiled",
// "Filled"), "fillMethod" ("Horizontal", "Vertical", "Radial90",
// "Radial180", "Radial360"), "fillOrigin", "fillAmount", "fillClockwise",
// "preserveAspect", and the graphic's fields.

#include <cstdint>
#include <memory>

#include "Platform/Ui/Layer/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Ui {

class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_Sprite = std::move(sprite); }
    // Resizes the element to the sprite's size in pixels (nothing without
    // a sprite).
    void SetNativeSize();

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0 to 1; a NaN fills nothing (an empty bar, never a broken one).
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { m_PreserveAspect = value; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
};

}
