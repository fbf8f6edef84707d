#pragma once
// Small lookups the window tests share: the object at a path under a root,
// the text a label there shows (as printed, markup escapes undone), and a
// click on the button there.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"

namespace FrontendTests {

inline Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
{
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

// "<none>" when nothing or no label is there.
inline std::string Text(Engine::GameObject& root, const std::string& path)
{
    Engine::GameObject* object = At(root, path);
    Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
    return label ? label->PrintedText() : "<none>";
}

inline void Click(Engine::GameObject& root, const std::string& path)
{
    Engine::GameObject* object = At(root, path);
    Ui::UIButton* button = object ? object->GetComponent<Ui::UIButton>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->OnClick();
}

}
