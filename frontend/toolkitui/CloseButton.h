#pragma once
// Hides the toolkit window `windowName` through the window manager when its
// object is tapped.  A name without a row in the window table hides nothing
// and is logged once per button.  Main thread.
//
// Template field: "windowName".

#include <string>

#include "Platform/Engine/Core/Component.h"

class CloseButton : public Engine::Component {
public:
    std::string windowName;

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Close();

    bool m_Logged = false;
};
