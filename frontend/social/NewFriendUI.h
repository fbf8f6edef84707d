#pragma once
// The friend window "Friend": four tabs (recent chat partners, friends,
// friend requests with the recommended players and the search, the black
// list), the private chat with the chosen partner and the vigor exchange.
// Each row is a NewFriendItem whose type decides its buttons.  The window
// reads copies of the role's friend table, recent partners and chat record
// and never writes them; every action is a request to the lobby and the
// results redraw the tab they concern.  Subscribed while shown.  Outside
// text (names, messages) reaches the labels escaped.  Main thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/windows/WindowBase.h"

// A row of the friend window's lists ("UI/Friend/FriendUIItem"), and the
// window's fixed search-result row.
class NewFriendItem : public Engine::Component {
public:
    // The buttons by index: operation, vigor, agree, reject, remove.
    static constexpr int c_ButtonCount = 5;
    static constexpr const char* c_ButtonPaths[c_ButtonCount] = {"CaoZuoButton", "GotButton", "TongYiButton",
                                                                 "JuJueButton", "YichuButton"};

    void SetProperts(const FriendInfo& fi, int type);
    // Row types: 0 operation + stranger mark, 1 operation + vigor, 2 agree +
    // reject, 3 "添加" + "查看", 4 the already-added mark, 5 remove, any
    // other nothing.
    void ChangeState(int type);
    void OnButtonsClick(int index);
    void OnClick();

    const FriendInfo& CurrFriendInfo() const { return currFriendInfo; }
    int CurrType() const { return currType; }
    bool IsLingqu() const { return isLingqu; }

protected:
    void OnStart() override { Bind(); }

private:
    void Bind();
    void SetVigorButton();
    bool CheckOnline();

    FriendInfo currFriendInfo;
    int currType = 0;
    bool isLingqu = false;
    bool m_Bound = false;
};

class NewFriendUI : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Friend";
    static constexpr const char* c_ItemPath = "UI/Friend/FriendUIItem";
    static constexpr const char* c_MyChatItemPath = "UI/Friend/MyPrivateChatItem";
    static constexpr const char* c_ChatItemPath = "UI/Friend/PrivateChatItem";
    static constexpr int c_TabCount = 4;
    static constexpr int c_ActionCount = 5;
    static constexpr int c_MaxReceiveTimes = 12;
    // The counter's bound: this window counts against 30, though the lobby's
    // friend table holds up to 40 entries (the friend manager counts those).
    static constexpr int c_ShownFriendMax = 30;
    static constexpr int c_ShownDepth = 6;
    // The private chat shows the latest lines of a conversation; an older
    // row goes when a new one comes.
    static constexpr std::size_t c_MaxChatRows = 50;
    static constexpr int c_ListDepth = 8;
    static constexpr int c_TipReceived = 4005;
    static constexpr int c_TipPresented = 4006;
    static constexpr int c_TipReceiveLimit = 4007;
    static constexpr int c_TipAdding = 4008;
    static constexpr int c_TipNotFound = 4009;
    static constexpr int c_TipOffline = 4010;

    NewFriendUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewFriendUI(const NewFriendUI&) = default;
    ~NewFriendUI() override;

    static NewFriendUI* Instance();

    std::span<const WidgetPath> WidgetPaths() const override;

    void AddFriendByName(const std::string& name);
    void DeleteFriend(std::uint64_t guid);
    void Lingqu(std::uint64_t guid);
    void ZengSong(std::uint64_t guid);
    void JuJueOrTongYi(std::uint64_t guid, bool isAgreed);
    void ChatHistoryList(std::uint64_t pid);
    static void Dialog(int strID);

    void OnTabButtonClick(int tab);
    void OnGeZhongButtonsClick(int index);
    void OnChatButtonClick();
    // Hides the window "Friend".
    void CloseMe();

    // Results and pushes.
    void ChatCallBack(std::int32_t type, std::uint64_t sender, std::uint64_t target, const std::string& text,
                      const std::string& senderName);
    void IniTuiJianList(const std::vector<FriendInfo>& list);
    void SearchFriendCallBack(const FriendInfo& fi);

    std::uint64_t CurPrivateTarget() const { return curPrivateTarget; }
    // The rows of a tab's list, of the recommendations, of the chat history.
    std::vector<Engine::GameObject*> ListRows(int tab);
    std::vector<Engine::GameObject*> TuiJianRows();
    std::vector<Engine::GameObject*> ChatRows();

    Ui::WidgetRef<Ui::UIButton> Tab0, Tab1, Tab2, Tab3;
    Ui::WidgetRef<Engine::Transform> Selected0, Selected1, Selected2, Selected3;
    Ui::WidgetRef<Ui::UIPanel> Panel0, Panel1, Panel2, Panel3;
    Ui::WidgetRef<Ui::UIPanel> Scroll0, Scroll1, Scroll2, Scroll3;
    Ui::WidgetRef<Ui::UITable> Table0, Table1, Table2, Table3;
    Ui::WidgetRef<Ui::UIPanel> ChatPanel;
    Ui::WidgetRef<Ui::UIPanel> ChatScroll;
    Ui::WidgetRef<Ui::UITable> ChatTable;
    Ui::WidgetRef<Ui::UIPanel> TuiJianScroll;
    Ui::WidgetRef<Ui::UITable> TuiJianTable;
    Ui::WidgetRef<Ui::UIInput> ChatInput;
    Ui::WidgetRef<Ui::UIInput> SearchInput;
    Ui::WidgetRef<Ui::UIButton> ChatButton;
    Ui::WidgetRef<NewFriendItem> SearchResultGo;
    Ui::WidgetRef<Ui::UIButton> ClearButton, PresentAllButton, ReceiveAllButton, SearchButton, RefreshButton;
    Ui::WidgetRef<Ui::UILabel> FriendNumber;
    Ui::WidgetRef<Ui::UILabel> PresentNumber;
    Ui::WidgetRef<Ui::UIButton> CloseButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    struct RoleCopy {
        bool HasRole = false;
        std::uint64_t Guid = 0;
        std::string Nickname;
        int TodayReceiveVigorTimes = 0;
        InsertionOrderedMap<std::uint64_t, FriendInfo> Friends;
        std::vector<std::uint64_t> RecentChatGuid;
    };
    static RoleCopy ReadRoleCopy();

    void ChangeFriendNumber();
    void ClearList(Ui::UITable* table);
    void InitRecentChat();
    void InitFriendList();
    void IniShenQingList();
    void InitBlackList();
    void AddFriendItem(Ui::UITable& table, const FriendInfo& info, int type);
    void ChangeCurrTab(int tab);
    void AddChatItem(const char* templatePath, const std::string& text, const std::string& name);
    static std::vector<Engine::GameObject*> RowsOf(Ui::UITable* table);
    Ui::UITable* TableOf(int tab);

    std::uint64_t curPrivateTarget = 0;
};
