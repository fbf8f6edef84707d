/*
 * Fills one member row's widgets from a group member and keeps that member for later clicks.
 */
#include "frontend/social/MainUITeamItemManager.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/TeamWidgets.h"

void MainUITeamItemManager::Init(const GroupMemberInfo& info, bool isLeader)
{
    // A copy, since the caller's group is a local that ends with its refresh.
    memberInfo = info;
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::SetChildSprite(row, "head", TeamWidgets::Portrait(info.HeroId));
    TeamWidgets::SetChildText(row, "name", Ui::Markup::Escape(info.Nick));
    TeamWidgets::SetChildActive(row, "offLineHint", false);
    TeamWidgets::SetChildActive(row, "leaderIcon", isLeader);
}
