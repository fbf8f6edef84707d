#pragma once
// Destroys its own object at once when its widget is pressed or released.
// It sits on the template "UI/ReturnBack".  Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class ReturnBack : public Engine::Component {
public:
    static constexpr const char* c_TemplatePath = "UI/ReturnBack";

    void OnPress(bool pressed);
    static void DeclareMethods(Engine::MethodTable& methods);
};
