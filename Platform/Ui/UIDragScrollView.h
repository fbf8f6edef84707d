#pragma once
// Carried by a scroll view's cells: a press or a drag on the cell goes to
// the scroll view above it (the nearest among the object's parents, or the
// one set in code; a copied cell looks again), so a drag that starts on a
// cell scrolls its list.  Without a scroll view it does nothing.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Transient.h"

namespace Ui {

class UIScrollView;

class UIDragScrollView : public Engine::Component {
public:
    // The named view, else the nearest above the object.
    UIScrollView* ScrollView() const;
    void SetScrollView(UIScrollView* view);

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);

    void OnDisable() override;

private:
    Transient<Engine::ObjectRef<UIScrollView>> m_ScrollView;
    bool m_Pressed = false;
};

}
