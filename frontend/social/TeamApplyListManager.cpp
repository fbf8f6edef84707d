/*
 * Lists the pending requests to join the player's team and lets each be accepted or refused.
 * RefreshList copies the requests from the role and makes a row for each; a row's answer publishes
 * a logic event, then TeamApplyHandle with the row itself. The list subscribes to that topic and
 * removes the row, so rows and list meet only through the channel.
 */
#include "frontend/social/TeamApplyListManager.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/TeamWidgets.h"

void TeamApplyItemManager::Init(const GroupMemberInfo& info)
{
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    m_Info = info;
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::SetChildText(row, "name", Ui::Markup::Escape(info.Nick));
    TeamWidgets::SetChildText(row, "level", std::to_string(info.Level) + "级");
    TeamWidgets::SetChildText(row, "fight", std::to_string(info.FightingScore));
    // A second Init refreshes the texts but must not add the click handlers again, or one click
    // would answer twice. The handlers read m_Info when clicked, so they follow the latest
    // request.
    if (m_Bound)
        return;
    m_Bound = true;
    TeamWidgets::OnChildClick(row, "yesButton", [this] { Answer(true); });
    TeamWidgets::OnChildClick(row, "noButton", [this] { Answer(false); });
}

void TeamApplyItemManager::Answer(bool accept)
{
    if (accept) {
        std::string groupName;
        // Accepting needs the group's name from the role; without a role nothing is sent and the
        // row stays. Refusing needs only the guid.
        if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { groupName = role.Social().m_Group.GroupName; }))
            return;
        LogicSystem::PublishLogicEvent(LogicTopics::GeConfirmJoinGroup, groupName, m_Info.Guid);
    } else {
        LogicSystem::PublishLogicEvent(LogicTopics::GeRefuseRequest, m_Info.Guid);
    }
    // Must stay the last step: the list's handler destroys this row, and this component with it.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::TeamApplyHandle, &GetGameObject());
}

std::span<const WidgetPath> TeamApplyListManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TeamApplyListManager::grid>("ScrollView/Grid", WidgetNeed::Required),
    };
    return s_Widgets;
}

void TeamApplyListManager::OnInit()
{
    Subscribe(GfxTopics::TeamApplyHandle, [this](Engine::GameObject* row) { TeamApplyHandle(row); });
    RefreshList();
}

void TeamApplyListManager::OnShow() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::HideRequestHint); }

void TeamApplyListManager::RefreshList()
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    std::vector<GroupMemberInfo> confirms;
    // The requests are copied out, so the rows are built after the role has been read.
    if (!rows || !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { confirms = role.Social().m_Group.Confirms; }))
        return;
    for (const GroupMemberInfo& request : confirms) {
        Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_RowTemplate, rows->GetTransform());
        if (!row)
            continue;
        if (TeamApplyItemManager* item = row->GetComponent<TeamApplyItemManager>())
            item->Init(request);
        // Rows are appended and earlier ones are kept; three requests add up to three entries, as
        // a failed AddRow is skipped.
        itemList.emplace_back(row);
    }
    rows->Reposition();
}

// A null or unknown row removes nothing, but the grid is still laid out again.
void TeamApplyListManager::TeamApplyHandle(Engine::GameObject* row)
{
    auto found =
        std::find_if(itemList.begin(), itemList.end(), [&](const auto& item) { return row && item.Get() == row; });
    if (found != itemList.end()) {
        // Destroyed before the erase, which invalidates found, and before Reposition arranges the
        // remaining rows.
        Engine::DestroyNow(found->Get());
        itemList.erase(found);
    }
    if (Ui::UIGrid* rows = grid.Resolve(*this))
        rows->Reposition();
}

std::vector<Engine::GameObject*> TeamApplyListManager::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    // Entries whose object is gone are left out, so the result can be shorter than itemList.
    for (const auto& item : itemList)
        if (Engine::GameObject* object = item.Get())
            rows.push_back(object);
    return rows;
}
