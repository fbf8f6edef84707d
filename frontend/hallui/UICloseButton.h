#pragma once
// A widget component: a click on its object hides the toolkit window named
// by the template field "HideWindowName" through the window manager.  An
// empty name is one error line at the click, never a silent no-op.  Main
// thread only.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class UICloseButton : public Engine::Component {
public:
    std::string HideWindowName;

    // The toolkit's click notification.
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;
};
