#pragma once
// An effect on the content object of a scroll view: each frame, a direct
// child near the centre of the view's panel is drawn larger and opaque, one
// towards the rim smaller and fading (scale 1.2 at the centre to 0.8 at the
// reach, the alpha (1 - t)^3 of its active sprites, to the fifth power for
// sprites named "GreenFrame"); children beyond the reach keep what they
// had.  The view never coasts: its momentum is zeroed every frame.  The
// reach is half the panel's squared diagonal.  The panel is marked for a
// redraw only in a frame that changed a scale or an alpha.  Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIScrollView.h"

namespace Engine {
class Transform;
}

class ScrollGradient : public Engine::Component {
public:
    static constexpr const char* c_GreenFrame = "GreenFrame";

    // The scale and alpha of a child at squared distance d within reach r
    // (d below r); the "GreenFrame" alpha is alpha^5.
    struct Look {
        float Scale = 1.0f;
        float Alpha = 1.0f;
    };
    static Look LookAt(float d, float r);

    // The position it is given, unchanged.
    static Engine::Vector3 PostionConvert(const Engine::Vector3& orign) { return orign; }

    // One frame's work; the engine calls it through OnUpdate.
    void Apply();

    Ui::UIScrollView* ScrollView() const { return mScrollView.Get(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    // True when some sprite's alpha changed.
    static bool SetAlpha(Engine::Transform& node, float alpha, float greenAlpha);

    Engine::ObjectRef<Ui::UIScrollView> mScrollView;
};
