#pragma once
// Inviting into the team, the window "InviteTeamUI": two tabs, the player's
// online friends and the members of the player's corps (as the lobby answers
// a member query), each entry with an invite button that then waits 30 s
// before it can invite again.  Subscribed while shown.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/windows/WindowBase.h"

// An entry ("UI/Team/InviteTeamItem").
class InviteTeamItem : public Engine::Component {
public:
    static constexpr float c_CD = 30.0f;

    void SetProperty(int heroType, int level, const std::string& pname, int power, std::uint64_t pid);
    void InvitedMe();
    void StartOrStopCD(bool start);
    bool IsInvited() const { return isInvited; }
    std::uint64_t PlayerId() const { return playerID; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowLabel(const std::string& text);

    std::uint64_t playerID = 0;
    bool isInvited = false;
    float timer = 0.0f;
    float currTime = 0.0f;
    bool m_Bound = false;
};

class InviteToPartyUI : public WindowBase {
public:
    static constexpr const char* c_WindowName = "InviteTeamUI";
    static constexpr const char* c_ItemTemplate = "UI/Team/InviteTeamItem";
    enum class InviteTab : int { Friend = 0, Corps = 1 };

    InviteToPartyUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    InviteToPartyUI(const InviteToPartyUI& other);
    ~InviteToPartyUI() override;

    std::span<const WidgetPath> WidgetPaths() const override;

    static InviteToPartyUI* Instance() { return s_Instance; }
    static void InviteOthers(std::uint64_t pid);
    void RefleshList();
    void TabButtonClick(InviteTab tab);
    void AddFriendListdItem();
    void AddCorpsListdItem(const CorpsInfo& corps);
    InviteTab Tab() const { return _inviteTab; }
    Engine::Transform* Grid(InviteTab tab);

    Ui::WidgetRef<Ui::UIButton> friendTab;
    Ui::WidgetRef<Ui::UIButton> corpsTab;
    Ui::WidgetRef<Engine::Transform> friendSelected;
    Ui::WidgetRef<Engine::Transform> corpsSelected;
    Ui::WidgetRef<Ui::UIPanel> friendPanel;
    Ui::WidgetRef<Ui::UIPanel> corpsPanel;
    Ui::WidgetRef<Ui::UITable> friendGrid;
    Ui::WidgetRef<Ui::UITable> corpsGrid;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void ChangeState(InviteTab tab);
    void ClearList(InviteTab tab);
    void AddItem(InviteTab tab, int heroId, int level, const std::string& name, int power, std::uint64_t guid);

    // The online friends' guids, in the role's order.
    static std::vector<std::uint64_t> OnlineFriends();

    static inline InviteToPartyUI* s_Instance = nullptr;
    InviteTab _inviteTab = InviteTab::Friend;
    // The friends the friend list was last built with.
    std::vector<std::uint64_t> m_ListedFriends;
};
