#pragma once
// The name label the window root puts over characters in the main city.
// Names come from other players: the panel shows them exactly as typed
// (escaped, so markup in a name colours nothing), in the colour given.
// Main thread.
//
// Template field: "lblName" (a path from the object).

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

class UINicknamePanel : public Engine::Component {
public:
    Ui::WidgetRef<Ui::UILabel> lblName;

    // Nothing when the label is missing.
    void SetNameAndStyle(const std::string& name, float r, float g, float b, float a);
    void ReadFields(Engine::FieldReader& fields) override { lblName.Read(fields, "lblName"); }
};
