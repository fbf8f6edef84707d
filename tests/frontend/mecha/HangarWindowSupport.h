#pragma once
// Lookups the hangar window tests share on a hall window's container: the
// object at a path, whether it is shown, the text of a UI-layer text there
// and a click on the button there; and the cases of a level-up button.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"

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

// A level-up button's case: a running upgrade answers "Workshop Busying",
// the top level "Top Level"; otherwise the level-up window opens.  `index`
// picks the robot or piece the case is about.
struct LevelUpCase {
    const char* name;
    int index;
    bool busy;
    const char* tip;
    bool opens;
};
inline constexpr LevelUpCase c_LevelUpCases[] = {
    {"another item upgrading", 0, true, "Workshop Busying", false},
    {"the top level", 1, false, "Top Level", false},
    {"a next level", 0, false, nullptr, true},
};

// The current role with an equipment upgrade of that piece running, or none.
inline void SetWorkshopBusy(bool busy, std::uint64_t piece)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RoleInfo& role = *LobbyClient::Instance().CurrentRole();
    role.ForgetUpGradeItem(role.GetUpGradeInfo());
    if (busy)
        role.SetUpGradeInfo(OperationItemType::equip, piece, 60000, false, 0);
}

// The tips shown after the first `before`.
inline std::vector<std::string> TipsAfter(const std::vector<std::string>& tips, std::size_t before)
{
    return std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(before), tips.end());
}

// What a case's click must add to the tips.
inline std::vector<std::string> ExpectedTips(const LevelUpCase& c)
{
    return c.tip != nullptr ? std::vector<std::string>{c.tip} : std::vector<std::string>{};
}

}
