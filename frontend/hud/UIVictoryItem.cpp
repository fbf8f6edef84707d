/*
 * Counts a label up to a target: SetValue stores the number and its kind, and each update moves
 * m_MinValue towards it and rewrites the label through ValueText when the whole number changes.
 */
#include "frontend/hud/UIVictoryItem.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

UIVictoryItem::UIVictoryItem() { lblValue.SetPath("Value"); }

void UIVictoryItem::ReadFields(Engine::FieldReader& fields) { lblValue.Read(fields, "lblValue"); }

void UIVictoryItem::SetValue(int value, UIItemType itemType)
{
    RealValue = value;
    m_ItemType = itemType;
}

void UIVictoryItem::SetItemName(const std::string& text)
{
    if (auto* label = GetGameObject().GetComponent<Ui::UILabel>())
        label->SetText(text + "[-]");
}

std::string UIVictoryItem::ValueText(int value, UIItemType itemType)
{
    if (itemType != UIItemType::ForTime)
        return "[ffee00]" + std::to_string(value) + "[-]";
    // 125 seconds come out as 2'  05": the quotient is the minutes, and a remainder below 10 gets
    // a leading zero.
    const int seconds = value % 60;
    return "[ffee00]" + std::to_string(value / 60) + "'  " + (seconds < 10 ? "0" : "") + std::to_string(seconds) +
           "\"[-]";
}

void UIVictoryItem::UpdateValue(int value)
{
    if (Ui::UILabel* label = lblValue.Resolve(*this))
        label->SetText(ValueText(value, m_ItemType));
}

void UIVictoryItem::OnUpdate()
{
    if (static_cast<int>(m_MinValue) > RealValue)
        return;
    // Capped at the target, so the count stops exactly on it: 100 is reached after about 2
    // seconds, whatever the game's time scale.
    m_MinValue = std::min(m_MinValue + c_CountPerSecond * Engine::Time::UnscaledDeltaTime(),
                          static_cast<float>(RealValue));
    // The label is written when the shown number changes.
    const int shown = static_cast<int>(m_MinValue);
    // m_Shown starts at -1, so a target of 0 is still written once.
    if (shown == m_Shown)
        return;
    m_Shown = shown;
    UpdateValue(shown);
}
