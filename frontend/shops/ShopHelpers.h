#pragma once
// The small steps the shop and activity windows share: a row's child widget,
// showing a node, a label's text, the dictionary and the growth fund's row.

#include <string>

#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"

template <class T>
T* ChildOf(Engine::GameObject& cell, const char* path)
{
    Engine::Transform* node = cell.GetTransform().Find(path);
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

inline void ActivateChild(Engine::GameObject& cell, const char* path, bool active)
{
    if (Engine::Transform* node = cell.GetTransform().Find(path))
        node->GetGameObject().SetActive(active);
}

inline void SetActive(Engine::Transform* object, bool active)
{
    if (object)
        object->GetGameObject().SetActive(active);
}

inline void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

inline const StrDictionaryProvider& Texts() { return StrDictionaryProvider::Instance(); }

// The fund's one row.
inline const GrowingConfig* FundRow() { return GrowingConfigProvider::Instacne().GetDataById(1); }
