/*
 * Runs a small pop-up that shows one player's name and four action buttons, with button 1 left to
 * derived classes. ShowPlayer stores the player's id and name and makes the object visible; a
 * click then goes through OnButtonClick, which works out the button's index, acts on the stored
 * player and ends in CloseMe. OnInit binds the clicks beforehand and leaves the pop-up hidden.
 * InviteToTeam and Dialog are static and use none of the stored state.
 */
#include "frontend/social/PlayerActionsPopup.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

std::span<const WidgetPath> PlayerActionsPopup::WidgetPaths() const
{
    using W = PlayerActionsPopup;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static storage keeps the returned span valid after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::PnameLabel>("PnameLabel", R),   Widget<&W::CloseButton>("CloseButton", R),
        Widget<&W::Button0>("Buttons/Button0", R), Widget<&W::Button1>("Buttons/Button1", R),
        Widget<&W::Button2>("Buttons/Button2", R), Widget<&W::Button3>("Buttons/Button3", R),
    };
    return s_Widgets;
}

// The position in the array is the index OnButtonClick switches on, so reordering the entries
// would change what the buttons do.
std::array<Engine::Transform*, PlayerActionsPopup::c_ButtonCount> PlayerActionsPopup::Buttons()
{
    return {Button0.Resolve(*this), Button1.Resolve(*this), Button2.Resolve(*this), Button3.Resolve(*this)};
}

void PlayerActionsPopup::OnInit()
{
    if (Engine::Transform* close = CloseButton.Resolve(*this))
        Ui::UIEventListener::Get(close->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Guarded("CloseMe", [this] { CloseMe(); });
        });
    for (Engine::Transform* button : Buttons())
        if (button)
            Ui::UIEventListener::Get(button->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
                Guarded("OnButtonClick", [this, go] { OnButtonClick(go); });
            });
    GetGameObject().SetActive(false);
}

void PlayerActionsPopup::ShowPlayer(std::uint64_t pid, const std::string& pname)
{
    GetGameObject().SetActive(true);
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(pname));
    m_CurrPlayerID = pid;
    m_CurrPlayerName = pname;
}

void PlayerActionsPopup::Dialog(int strID, const std::string& name)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().Format(strID, MakeArgs(name)),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

void PlayerActionsPopup::CloseMe()
{
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText("");
    // Only the id is reset; CurrPlayerName still returns the last player's name after closing.
    m_CurrPlayerID = 0;
    GetGameObject().SetActive(false);
}

// Finds the index by comparing transforms: the object of Button2 gives 2. A null go or a foreign
// object leaves -1, and the pop-up stays open.
void PlayerActionsPopup::OnButtonClick(Engine::GameObject* go)
{
    int index = -1;
    const auto buttons = Buttons();
    for (int i = 0; i < c_ButtonCount; ++i)
        if (go && buttons[static_cast<std::size_t>(i)] == &go->GetTransform())
            index = i;
    if (index < 0)
        return;
    switch (index) {
    case 3:
        LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsInviteOthers, m_CurrPlayerID);
        break;
    case 2:
        InviteToTeam(m_CurrPlayerName, m_CurrPlayerID);
        break;
    case 1:
        OnPlayerAction();
        break;
    default:
        break;
    }
    // Closing comes last because CloseMe sets the id to 0 and the actions above still read it.
    // Index 0 has no case and only gets here.
    CloseMe();
}

// Copies the team data out of the role first, then decides. With Count 3, own guid 7 and leader 9,
// tip 574 appears and nothing is sent. With leader 7 and a guid not among Members, tip 560
// precedes the event; Count 0 skips the leader test and gives 577.
void PlayerActionsPopup::InviteToTeam(const std::string& nickname, std::uint64_t guid)
{
    int count = 0;
    std::uint64_t own = 0;
    std::uint64_t leader = 0;
    bool member = false;
    std::string ownNickname;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        count = role.Social().m_Group.Count;
        own = role.m_Guid;
        leader = role.Social().m_Group.CreatorGuid;
        ownNickname = role.m_Nickname;
        for (const GroupMemberInfo& mate : role.Social().m_Group.Members)
            member = member || mate.Guid == guid;
    });
    // The escaped text is for the tips only; the event below carries the nickname unescaped.
    const std::string shown = Ui::Markup::Escape(nickname);
    if (count != 0 && own != leader) {
        Dialog(c_TipNotLeader, shown);
        return;
    }
    if (member) {
        Dialog(c_TipAlreadyMember, shown);
        return;
    }
    Dialog(count != 0 ? c_TipInvited : c_TipInvitedNewTeam, shown);
    LogicSystem::PublishLogicEvent(LogicTopics::GePinviteTeam, ownNickname, nickname);
}
