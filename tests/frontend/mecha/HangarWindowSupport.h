#pragma once
// Lookups the hangar window tests share on a hall window's container: the
// object at a path, whether it is shown, the text of a UI-layer text there
// and a click on the button there.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIBase.h"

namespace FrontendTests {

inline Engine::GameObject* HangarChild(const UIBase& window, std::string_view path)
{
    Engine::Transform* container = window.TransUIContainer();
    Engine::Transform* found = container != nullptr ? container->Find(path) : nullptr;
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

inline bool HangarShown(const UIBase& window, std::string_view path)
{
    Engine::GameObject* object = HangarChild(window, path);
    return object != nullptr && object->ActiveSelf();
}

// "<none>" when nothing or no text is there.
inline std::string HangarText(const UIBase& window, std::string_view path)
{
    Engine::GameObject* object = HangarChild(window, path);
    Ui::Text* text = object != nullptr ? object->GetComponent<Ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
}

inline void HangarClick(const UIBase& window, std::string_view path)
{
    Engine::GameObject* object = HangarChild(window, path);
    Ui::Button* button = object != nullptr ? object->GetComponent<Ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->OnClick().Invoke();
}

}
