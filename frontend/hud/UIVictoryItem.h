#pragma once
// One statistics line of a victory panel: its value counts up from 0 at 50
// a second of real frame time and is written as a plain number or as
// minutes and seconds; its name goes into the label on the line's own
// object.  Template field: "lblValue" (the value label's path, "Value").
// Main thread.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

enum class UIItemType : int { Common = 0, ForTime = 1 };

class UIVictoryItem : public Engine::Component {
public:
    static constexpr float c_CountPerSecond = 50.0f;

    UIVictoryItem();
    UIVictoryItem(const UIVictoryItem& other) = default;

    void SetValue(int value, UIItemType itemType);
    void SetItemName(const std::string& text);
    void UpdateValue(int value);
    // The value as the line writes it.
    static std::string ValueText(int value, UIItemType itemType);

    int RealValue = 0;
    float m_MinValue = 0.0f;
    UIItemType m_ItemType = UIItemType::Common;
    Ui::WidgetRef<Ui::UILabel> lblValue;

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    int m_Shown = -1;
};
