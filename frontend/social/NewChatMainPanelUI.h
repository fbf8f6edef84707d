#pragma once
// The chat window: four channels (world, corps, team, private), each with
// its list of message rows; the input with its send button and a send
// cooldown per channel (on the channel's tab); the list of recent
// private-chat partners; and the show-out strip, which repeats every
// incoming message and opens the window when clicked.
//
// Nothing opens it by name: it is made once with the main-city windows (its
// row of the window table; Create where there is no manager), stays active, keeps its subscriptions and is opened and closed
// by moving it into and out of view, receiving messages all the while.  The
// rows are the store: each list and the strip keep their newest 20, a full
// one reusing its oldest row, and lay out once a frame.  The
// role's recent partners and friends are read inside LobbyClient::ReadRole
// and copied.  Names and texts from players reach labels escaped.  Main
// thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UITable.h"
#include "frontend/social/ChatTabButton.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class ObjectTemplate;
}

class ChatNameItem;

class NewChatMainPanelUI : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Chat/NewChatMainPanelUI";
    static constexpr const char* c_ChatItemPath = "UI/Chat/ChatWordsItem";
    static constexpr const char* c_MyChatItemPath = "UI/Chat/MyChatWordsItem";
    static constexpr const char* c_ShowOutItemPath = "UI/Chat/ShowOutWordsItem";
    static constexpr const char* c_ContactManItemPath = "UI/Chat/ContactManItem";
    static constexpr int c_MaxRows = 20;
    static constexpr std::size_t c_MaxTextLength = 25;
    static constexpr float c_ClosedY = 600.0f;
    static constexpr float c_OpenY = -360.0f;
    static constexpr float c_RelayoutSeconds = 2.0f;
    static constexpr int c_TipNoCorps = 4000;
    static constexpr int c_TipNoTeam = 4001;
    static constexpr int c_TipNoPartner = 4002;
    static constexpr int c_TipTooLong = 4003;

    NewChatMainPanelUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewChatMainPanelUI(const NewChatMainPanelUI&) = default;
    ~NewChatMainPanelUI() override;

    // The one window, or null before it is made.
    static NewChatMainPanelUI* Instance();
    // Makes the window from its template under parent, once; the window
    // made before when there is one.
    static NewChatMainPanelUI* Create(Engine::Transform* parent);

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnTabButtonClick(Engine::GameObject* go);
    void EnterButtonClick();
    void OutShowChtGoClick();
    void CloseMe();
    void OnChannelButtonClick();
    void PrivateChat(std::uint64_t pid, const std::string& target);
    void OnContactManClick(const FriendInfo& info);
    void ChatCallBack(std::int32_t type, std::uint64_t sid, std::uint64_t tid, const std::string& info,
                      const std::string& sname);
    void RefleshTable();

    // The current channel's index, -1 before one is chosen.
    int CurrentChannel() const { return m_CurrentChannel; }
    const std::string& CurrTargetName() const { return m_CurrTargetName; }
    bool IsOpen() const;
    ChatTabButton* Tab(int channel);
    Ui::UITable* Table(int channel);
    Ui::UITable* StripTable() { return OutShowTable.Resolve(*this); }
    Ui::UITable* ContactTable() { return ContactManTable.Resolve(*this); }

    Ui::WidgetRef<ChatTabButton> TabWorld;
    Ui::WidgetRef<ChatTabButton> TabCorps;
    Ui::WidgetRef<ChatTabButton> TabTeam;
    Ui::WidgetRef<ChatTabButton> TabPrivate;
    Ui::WidgetRef<Engine::Transform> SelectWorld;
    Ui::WidgetRef<Engine::Transform> SelectCorps;
    Ui::WidgetRef<Engine::Transform> SelectTeam;
    Ui::WidgetRef<Engine::Transform> SelectPrivate;
    Ui::WidgetRef<Ui::UIPanel> PanelWorld;
    Ui::WidgetRef<Ui::UIPanel> PanelCorps;
    Ui::WidgetRef<Ui::UIPanel> PanelTeam;
    Ui::WidgetRef<Ui::UIPanel> PanelPrivate;
    Ui::WidgetRef<Ui::UIScrollView> ScrollWorld;
    Ui::WidgetRef<Ui::UIScrollView> ScrollCorps;
    Ui::WidgetRef<Ui::UIScrollView> ScrollTeam;
    Ui::WidgetRef<Ui::UIScrollView> ScrollPrivate;
    Ui::WidgetRef<Ui::UITable> TableWorld;
    Ui::WidgetRef<Ui::UITable> TableCorps;
    Ui::WidgetRef<Ui::UITable> TableTeam;
    Ui::WidgetRef<Ui::UITable> TablePrivate;
    Ui::WidgetRef<Ui::UIInput> input;
    Ui::WidgetRef<Engine::Transform> EnterButton;
    Ui::WidgetRef<Ui::UILabel> ChannelLabel;
    Ui::WidgetRef<Engine::Transform> OutShowChtGo;
    Ui::WidgetRef<Ui::UITable> OutShowTable;
    Ui::WidgetRef<Engine::Transform> outShowDrag;
    Ui::WidgetRef<Engine::Transform> CloseButton;
    Ui::WidgetRef<Engine::Transform> ContactGo;
    Ui::WidgetRef<Ui::UITable> ContactManTable;
    Ui::WidgetRef<Engine::Transform> ChannelButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    // Switches to a channel after its check; from PrivateChat the partner
    // given there stays, from a tab the default partner is picked first.
    void SwitchChannel(int channel, bool keepPartner);
    // The most recent private partner, when that one is a friend.
    void ContactMan();
    Ui::UIPanel* Panel(int channel);
    Ui::UIScrollView* Scroll(int channel);
    Engine::Transform* Select(int channel);
    void Bind(Ui::WidgetRef<Engine::Transform>& object, const char* site, void (NewChatMainPanelUI::*action)());
    ChatNameItem* AddRow(const std::shared_ptr<Engine::ObjectTemplate>& row, const char* path, Ui::UITable* table);
    void MoveScroll(int channel, float dy);

    int m_CurrentChannel = -1;
    std::string m_CurrTargetName;
    float m_Tt = c_RelayoutSeconds;
    bool m_Settled = false;
    // The height, in the parent, that the open and closed heights count
    // from: where the window manager put the window, 0 without one.
    float m_HomeY = 0.0f;
    std::shared_ptr<Engine::ObjectTemplate> m_ChatItem;
    std::shared_ptr<Engine::ObjectTemplate> m_MyChatItem;
    std::shared_ptr<Engine::ObjectTemplate> m_ShowOutItem;
    std::shared_ptr<Engine::ObjectTemplate> m_ContactManItem;
};
