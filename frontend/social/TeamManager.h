#pragma once
// The team panel, the window "Team": the player's team members on one tab
// and, for the captain, the join requests on the other.  From the rows the
// captain accepts or refuses requests and kicks members, and every member
// leaves.  It is the standing listener of the team pushes: it sets itself up
// the first time its object is active (the window table loads it shown),
// hides at once and stays subscribed while hidden, until
// "ge_ui_unsubscribe".  It alone owns the queue of team invitations, their
// one dialog, and the tips of leaving, kicks and dismissals.
//
// It reads the team inside LobbyClient::ReadRole and keeps copies; it never
// writes the player model (the lobby's leave push empties the team record).
// Main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class TeamManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Team";
    static constexpr const char* c_PointingWindow = "Pointing";
    static constexpr const char* c_RowTemplate = "UI/Team/member";
    static constexpr const char* c_ActiveTab = "biao-qian-an-niu2";
    static constexpr const char* c_InactiveTab = "biao-qian-an-niu1";
    static constexpr int c_MemberTab = 1;
    static constexpr int c_ConfirmTab = 2;

    TeamManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TeamManager(const TeamManager& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    // The tab on show, shared by every instance: 1 members, 2 requests.
    static int CurrTable() { return s_CurrTable; }
    // Back to the member tab (a test's tear-down).
    static void ResetCurrTable() { s_CurrTable = c_MemberTab; }

    void ClosePanel();
    void MemberListBtn();
    void ConfirmListBtn();

    void BackGroupInfo(const GroupInfo& group);
    void PinviteTeamHandle(const std::string& sponsor, const std::string& leader);
    void HandleDialog(std::int32_t action);
    void AgreeTeam(Engine::GameObject* row);
    void RejectTeam(Engine::GameObject* row);
    void LeaveTeam(Engine::GameObject* row);
    void ConfirmJoinResult(const std::string& nick, TeamOperateResult result);
    void RequestJoinResult(const std::string& nick, TeamOperateResult result);
    void LeaveTeamResult(const std::string& nick, TeamOperateResult result);
    void ChangeCaptain();

    const std::vector<std::string>& InviteNames() const { return inviteName; }
    std::size_t MemberRowCount() const { return teamDic.size(); }
    std::size_t ConfirmRowCount() const { return confirmDic.size(); }
    // The rows of the tab on show, in order.
    std::vector<Engine::GameObject*> Rows() const;
    Engine::GameObject* NoticeMark() const { return pointing.Get(); }

    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UISprite> point;
    Ui::WidgetRef<Ui::UISprite> teamBtn;
    Ui::WidgetRef<Ui::UISprite> listBtn;
    Ui::WidgetRef<Ui::UIButton> closeBtn;

protected:
    void OnInit() override;
    // Only while the first hide is still due (see OnInit).
    void OnFrame() override;

private:
    struct Row {
        Engine::ObjectRef<Engine::GameObject> Object;
        GroupMemberInfo Member;
    };
    // What the panel reads of the role, copied out.
    struct RoleView {
        bool HasRole = false;
        std::uint64_t Guid = 0;
        std::string Nickname;
        GroupInfo Group;
    };
    static RoleView ReadRoleView();

    void AddNoticeMark();
    void ShowNoticeMark(bool shown);
    bool NeedRefreshNotice(const GroupInfo& group, const RoleView& role);
    void RefreshTeamList(const GroupInfo& group, const RoleView& role);
    void RefreshConfirmList(const GroupInfo& group, const RoleView& role);
    void AddItem(const GroupMemberInfo& member, const GroupInfo& group, const RoleView& role);
    void RefrenshTabelIcon();
    void ClearRows();
    void RepositionGrid();
    void SendDialog(int textId, const std::string& name);
    void EndMembership();
    static const Row* FindRow(const std::vector<Row>& rows, const Engine::GameObject* object);

    static inline int s_CurrTable = c_MemberTab;

    std::vector<Row> teamDic;
    std::vector<Row> confirmDic;
    std::vector<std::string> inviteName;
    Engine::ObjectRef<Engine::GameObject> pointing;
    // The dialog's answer may come after the panel is gone: it holds this
    // token weakly.
    std::shared_ptr<TeamManager*> m_Self;
    bool m_HidePending = false;
};
