#pragma once
// Settles a scroll view on one of this object's children after a drag: the
// child nearest the middle of the panel's visible area, taking the view's
// momentum into account (where the contents would come to rest), is
// brought to the middle by a spring of the panel (SpringPanel).  A flick
// (the touch's whole drag along the view's axis beyond the next-page
// threshold) that ends on the page already centred moves one page on:
// a drag to the right or up goes back one child, to the left or down one
// forward, never past the first or the last.  Only active children count.
//
// The scroll view is the nearest among the object's parents, found on the
// first use; without one the console gets "UICenterOnChild requires
// UIScrollView on a parent object in order to work" once and the component
// disables itself.  It recentres when it first runs and whenever a drag of
// the view ends (while enabled).
//
// Template fields: "springStrength" (8), "nextPageThreshold" (0; kept as its
// absolute value).

#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/Transient.h"

namespace Engine {
class Transform;
}

namespace Ui {

class UIScrollView;

class UICenterOnChild : public Engine::Component {
public:
    float SpringStrength() const { return m_SpringStrength; }
    void SetSpringStrength(float strength) { m_SpringStrength = strength; }
    float NextPageThreshold() const { return m_NextPageThreshold; }
    void SetNextPageThreshold(float threshold);

    // Handed to the spring as its finished callbacks at each centring.
    CallbackList& OnFinished() { return m_OnFinished; }
    // The child last centred, or null.
    Engine::GameObject* CenteredObject() const { return m_Centered.Get(); }
    // The scroll view it works with, found on first use (null without).
    UIScrollView* ScrollView();

    // Centres on the child nearest the middle (see above).
    void Recenter();
    // Centres on the given object (a child or not); null centres nothing.
    void CenterOn(Engine::Transform* target);

    void OnStart() override;
    void OnDestroy() override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // A centring just chose target (before the spring starts): a derived
    // component tells its owner which child is now in the middle.
    virtual void OnCentered(Engine::GameObject& target) { (void)target; }
    // The type name the missing-scroll-view warning names.
    virtual std::string_view WarningName() const { return "UICenterOnChild"; }

private:
    bool PanelMiddle(Engine::Vector3& middle);
    void CenterOn(Engine::Transform* target, const Engine::Vector3& middle);

    float m_SpringStrength = 8.0f;
    float m_NextPageThreshold = 0.0f;
    CallbackList m_OnFinished;
    Transient<Engine::ObjectRef<UIScrollView>> m_ScrollView;
    Transient<CallbackList::Id> m_Hook;
    Transient<bool> m_Missing;
    Engine::ObjectRef<Engine::GameObject> m_Centered;
};

}
