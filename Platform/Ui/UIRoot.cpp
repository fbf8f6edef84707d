/*
 * Scales each root object so that its active height in widget units spans 2 units in its parent's
 * space, and keeps the list of enabled roots. The active height is either the manual height or the
 * screen height held within a range. The scale is set on enabling and checked again on every
 * update, so it follows screen and setting changes.
 */
#include "Platform/Ui/UIRoot.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/EnumFields.h"

namespace Ui {

namespace {

std::vector<UIRoot*>& Roots()
{
    static std::vector<UIRoot*> s_Roots;
    return s_Roots;
}

}

void UIRoot::SetHeightRange(int minimum, int maximum)
{
    // The maximum is settled first, since std::clamp needs ordered bounds. A minimum of 900 with a
    // maximum of 600 gives 600 for both.
    m_MaximumHeight = std::max(1, maximum);
    m_MinimumHeight = std::clamp(minimum, 1, m_MaximumHeight);
}

void UIRoot::SetManualHeight(int height) { m_ManualHeight = std::max(1, height); }

int UIRoot::ScreenHeight() { return std::max(1, Engine::Screen::Height()); }

int UIRoot::ActiveHeight() const { return ActiveHeightFor(ScreenHeight()); }

int UIRoot::ActiveHeightFor(int screenHeight) const
{
    if (m_Scaling == Scaling::FixedSize)
        return m_ManualHeight;
    return std::clamp(std::max(1, screenHeight), m_MinimumHeight, m_MaximumHeight);
}

float UIRoot::PixelSizeAdjustmentFor(int screenHeight) const
{
    int height = std::max(1, screenHeight);
    // Widget units per screen pixel: an active height of 1000 on a 1250-pixel screen gives 0.8.
    return static_cast<float>(ActiveHeightFor(height)) / static_cast<float>(height);
}

float UIRoot::GetPixelSizeAdjustment(const Engine::GameObject& object)
{
    const UIRoot* root = object.GetComponentInParent<UIRoot>();
    return root ? root->PixelSizeAdjustment() : 1.0f;
}

const std::vector<UIRoot*>& UIRoot::List() { return Roots(); }

void UIRoot::ReadFields(Engine::FieldReader& fields)
{
    ReadEnumByNumber(fields, "scalingStyle", 2, "0 or 1", m_Scaling);
    int minimum = m_MinimumHeight;
    int maximum = m_MaximumHeight;
    fields.Read("minimumHeight", minimum);
    fields.Read("maximumHeight", maximum);
    SetHeightRange(minimum, maximum);
    int manual = m_ManualHeight;
    if (fields.Read("manualHeight", manual))
        SetManualHeight(manual);
}

void UIRoot::ApplyScale()
{
    float scale = 2.0f / static_cast<float>(ActiveHeight());
    Engine::Transform& transform = GetTransform();
    // Written only on a difference, so a steady screen leaves the transform untouched. At height
    // 800 the scale is 0.0025.
    if (transform.LocalScale() != Engine::Vector3{scale, scale, scale})
        transform.SetLocalScale({scale, scale, scale});
}

void UIRoot::OnEnable()
{
    Roots().push_back(this);
    ApplyScale();
}

void UIRoot::OnDisable() { std::erase(Roots(), this); }

void UIRoot::OnUpdate() { ApplyScale(); }

}
