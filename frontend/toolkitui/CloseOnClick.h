#pragma once
// Sends the message "CloseMe" to `target` when its widget is clicked; the
// target's window decides how it closes.  Main thread.
//
// Template field: "target" (a path of child names from the object; set from
// code where the target lies outside its tree).

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/WidgetRef.h"

class CloseOnClick : public Engine::Component {
public:
    static constexpr const char* c_Message = "CloseMe";

    Engine::GameObject* Target();
    void SetTarget(Engine::GameObject* target);

    void OnClick();
    void ReadFields(Engine::FieldReader& fields) override { m_Target.Read(fields, "target"); }
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    Ui::WidgetRef<Engine::Transform> m_Target;
};
