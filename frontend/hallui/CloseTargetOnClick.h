#pragma once
// A widget component: a click on its object switches its target off when
// the target is itself active.  Template field "Target" (a path from this
// object, "../" for its parent: Ui::RelativeRef).  Main thread only.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/RelativeRef.h"

class CloseTargetOnClick : public Engine::Component {
public:
    Ui::RelativeRef<Engine::Transform> Target;

    // The toolkit's click notification.
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;
};
