#pragma once
// The toolkit's slider: a progress bar the player drags.  A press or a drag
// on the slider's object (or on the foreground or thumb, whose colliders
// forward to it through their own sliders' objects) sets the value from
// where the pointer meets the foreground widget's rectangle, in the fill
// direction; the thumb, when there is one, moves to the value's place on
// that rectangle.
//
// Template fields (besides the progress bar's): "thumb" (a child path).

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/UIProgressBar.h"

namespace Engine {
class Transform;
}

namespace Ui {

class UISlider : public UIProgressBar {
public:
    UISlider() = default;
    UISlider(const UISlider&) = default;

    void ForceUpdate() override;

    // The value for a world point over the foreground's rectangle.
    float ValueAt(const Engine::Vector3& worldPoint);

    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

protected:
    const char* KindName() const override { return "UISlider"; }

private:
    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);
    void FollowPointer();

    WidgetRef<Engine::Transform> m_Thumb;
};

}
