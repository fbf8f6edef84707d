#pragma once
// The small widget steps the stage windows share: a click binding, a copy of
// a template row, showing a node and the two-digit clock text.

#include <string>
#include <utility>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"

template <class Click>
void OnClick(Engine::GameObject& object, Click&& click)
{
    Ui::UIEventListener::Get(object)->onClick.Add(std::forward<Click>(click));
}

// A copy of a template object as a child of parent, active.
inline Engine::GameObject* CopyUnder(Engine::Transform& original, Engine::Transform& parent)
{
    Engine::GameObject* copy = Engine::Instantiate(original.GetGameObject(), &parent);
    if (copy)
        copy->SetActive(true);
    return copy;
}

inline void SetShown(Engine::Transform* node, bool shown)
{
    if (node)
        node->GetGameObject().SetActive(shown);
}

// At least two digits, a leading zero before one: 7 is "07".
inline std::string TwoDigits(long value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
