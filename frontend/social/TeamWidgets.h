#pragma once
// Small steps the team windows share: a centred tip of a dictionary text
// (with an outside name escaped before it is formatted in), the portrait of a
// hero, the children of a row found by path, and the role's team as a team
// invitation reads it.  Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"

namespace Engine {
class Transform;
}
struct GroupMemberInfo;

namespace TeamWidgets {

// "ge_screen_tip_invoke" with the text of the id, centred, no offset.
void Tip(int textId);
// The same with name (escaped) as {0}.
void TipWithName(int textId, std::string_view name);
// The text of the id with name (escaped) as {0}.
std::string FormatWithName(int textId, std::string_view name);

// The hero's portrait sprite ("" when the hero has no row).
std::string Portrait(int heroId);
std::string PortraitForCell(int heroId);

// The child at path ("" the row itself), or null.
Engine::GameObject* Child(Engine::GameObject& row, std::string_view path);
// Shows or hides the child at path, when it exists.
void SetChildActive(Engine::GameObject& row, std::string_view path, bool active);
// Sets the label at path, when it exists.
void SetChildText(Engine::GameObject& row, std::string_view path, const std::string& text);
// Sets the sprite at path to name, when both exist.
void SetChildSprite(Engine::GameObject& row, std::string_view path, const std::string& name);
// Adds a click action to the button at path, when it exists.
template <class F>
void OnChildClick(Engine::GameObject& row, std::string_view path, F&& action)
{
    Engine::GameObject* child = Child(row, path);
    if (Ui::UIButton* button = child ? child->GetComponent<Ui::UIButton>() : nullptr)
        button->onClick.Add(std::forward<F>(action));
}

// A copy of the template at path under parent; null when the template is
// missing (with an error line naming owner and path).
Engine::GameObject* AddRow(std::string_view owner, const std::string& path, Engine::Transform& parent);

// The current role's team when it invites someone: its size (0: no team),
// the role's and the leader's guid, the role's nickname, and whether a
// member is the one invited (isInvitee).  All zero and empty without a role.
struct InviteStanding {
    int Count = 0;
    std::uint64_t Own = 0;
    std::uint64_t Leader = 0;
    bool Member = false;
    std::string OwnNickname;
};
InviteStanding ReadInviteStanding(const std::function<bool(const GroupMemberInfo&)>& isInvitee);

}
