/*
 * Runs the chat window: four channel lists, a strip that shows messages of all channels, the input
 * field and a list of recent partners. SwitchChannel sets m_CurrentChannel, which sending,
 * scrolling, layout and the cooldown display then follow. Sent text leaves as a logic event and
 * comes back through ChatCallBack; both directions make their rows in AddRow and trim them in
 * RefleshTable. Opening and closing move the window between two heights counted from m_HomeY,
 * which OnFrame settles once.
 */
#include "frontend/social/NewChatMainPanelUI.h"

#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/ChatNameItem.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/ContactManItem.h"
#include "frontend/social/PlayerNameClickInfoUI.h"

namespace {

// Set by OnInit. The destructor clears it only when it still points to the dying window, so a
// newer window stays registered.
NewChatMainPanelUI* s_Instance = nullptr;

// All four lists share the lower depth and the chosen one is raised above them; SwitchChannel
// changes depths and does not deactivate the other lists.
constexpr int c_PanelDepth = 7;
constexpr int c_CurrentPanelDepth = 9;
constexpr float c_SendScroll = 60.0f;
constexpr float c_ReceiveScroll = 100.0f;
constexpr float c_StripStep = 20.0f;

using W = NewChatMainPanelUI;
// This table and the four below are indexed by channel number, so their order must match the
// ChatChannel values and each needs c_Count entries.
constexpr Ui::WidgetRef<ChatTabButton> W::*c_Tabs[] = {&W::TabWorld, &W::TabCorps, &W::TabTeam, &W::TabPrivate};
constexpr Ui::WidgetRef<Engine::Transform> W::*c_Selects[] = {&W::SelectWorld, &W::SelectCorps, &W::SelectTeam,
                                                              &W::SelectPrivate};
constexpr Ui::WidgetRef<Ui::UIPanel> W::*c_Panels[] = {&W::PanelWorld, &W::PanelCorps, &W::PanelTeam, &W::PanelPrivate};
constexpr Ui::WidgetRef<Ui::UIScrollView> W::*c_Scrolls[] = {&W::ScrollWorld, &W::ScrollCorps, &W::ScrollTeam,
                                                             &W::ScrollPrivate};
constexpr Ui::WidgetRef<Ui::UITable> W::*c_Tables[] = {&W::TableWorld, &W::TableCorps, &W::TableTeam, &W::TablePrivate};

bool IsChannel(int channel) { return channel >= 0 && channel < ChatChannel::c_Count; }

// Destroys the oldest rows beyond the newest max, at once, so the count is
// right for the next message of the same frame.
void Trim(Engine::Transform& rows, int max)
{
    // Child 0 is the oldest row, since new rows are appended and reused ones moved to the end. The
    // loop ends only because DestroyNow lowers the child count at once; a delayed destroy would
    // keep it running.
    while (rows.ChildCount() > max)
        Engine::DestroyNow(&rows.GetChild(0)->GetGameObject());
}

void DestroyRows(Engine::Transform& rows) { Trim(rows, 0); }

}

NewChatMainPanelUI::~NewChatMainPanelUI()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

NewChatMainPanelUI* NewChatMainPanelUI::Instance()
{
    // A destroyed window keeps its memory until the engine frees it, and
    // its destructor forgets it then.
    return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr;
}

// Gives back the live window if there is one, so a second call makes no second chat. The new
// window is registered by its own OnInit, not here. The result is null when the template fails to
// load or carries no chat component.
NewChatMainPanelUI* NewChatMainPanelUI::Create(Engine::Transform* parent)
{
    if (auto* made = Instance())
        return made;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_TemplatePath, true);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, parent) : nullptr;
    NewChatMainPanelUI* window = copy ? copy->GetComponent<NewChatMainPanelUI>() : nullptr;
    if (!window) {
        LogicSystem::LogicErrorLog("NewChatMainPanelUI: no chat window from \"{0}\"", std::string(c_TemplatePath));
        // A copy without the component is of no use as a chat window and would stay under the
        // parent.
        if (copy)
            Engine::Destroy(copy);
    }
    return window;
}

std::span<const WidgetPath> NewChatMainPanelUI::WidgetPaths() const
{
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // A list's panel and scroll view sit on the same object, hence the repeated paths. The scroll
    // views are optional, so a list without one still shows its rows but is not moved by
    // MoveScroll.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::TabWorld>("Tabs/World", R),
        Widget<&W::TabCorps>("Tabs/Corps", R),
        Widget<&W::TabTeam>("Tabs/Team", R),
        Widget<&W::TabPrivate>("Tabs/Private", R),
        Widget<&W::SelectWorld>("Tabs/World/Select", O),
        Widget<&W::SelectCorps>("Tabs/Corps/Select", O),
        Widget<&W::SelectTeam>("Tabs/Team/Select", O),
        Widget<&W::SelectPrivate>("Tabs/Private/Select", O),
        Widget<&W::PanelWorld>("Lists/World", R),
        Widget<&W::PanelCorps>("Lists/Corps", R),
        Widget<&W::PanelTeam>("Lists/Team", R),
        Widget<&W::PanelPrivate>("Lists/Private", R),
        Widget<&W::ScrollWorld>("Lists/World", O),
        Widget<&W::ScrollCorps>("Lists/Corps", O),
        Widget<&W::ScrollTeam>("Lists/Team", O),
        Widget<&W::ScrollPrivate>("Lists/Private", O),
        Widget<&W::TableWorld>("Lists/World/Table", R),
        Widget<&W::TableCorps>("Lists/Corps/Table", R),
        Widget<&W::TableTeam>("Lists/Team/Table", R),
        Widget<&W::TablePrivate>("Lists/Private/Table", R),
        Widget<&W::input>("Input", R),
        Widget<&W::EnterButton>("EnterButton", R),
        Widget<&W::ChannelLabel>("ChannelLabel", R),
        Widget<&W::OutShowChtGo>("OutShow", R),
        Widget<&W::OutShowTable>("OutShow/Table", R),
        Widget<&W::outShowDrag>("OutShow/Drag", R),
        Widget<&W::CloseButton>("CloseButton", R),
        Widget<&W::ContactGo>("Contact", R),
        Widget<&W::ContactManTable>("Contact/Table", R),
        Widget<&W::ChannelButton>("ChannelButton", R),
    };
    return s_Widgets;
}

// Null for a channel outside the tables as well as for a missing widget. The accessors below do
// the same, so callers need one null check for both cases.
ChatTabButton* NewChatMainPanelUI::Tab(int channel)
{
    return IsChannel(channel) ? (this->*c_Tabs[channel]).Resolve(*this) : nullptr;
}
Ui::UITable* NewChatMainPanelUI::Table(int channel)
{
    return IsChannel(channel) ? (this->*c_Tables[channel]).Resolve(*this) : nullptr;
}
Ui::UIPanel* NewChatMainPanelUI::Panel(int channel)
{
    return IsChannel(channel) ? (this->*c_Panels[channel]).Resolve(*this) : nullptr;
}
Ui::UIScrollView* NewChatMainPanelUI::Scroll(int channel)
{
    return IsChannel(channel) ? (this->*c_Scrolls[channel]).Resolve(*this) : nullptr;
}
Engine::Transform* NewChatMainPanelUI::Select(int channel)
{
    return IsChannel(channel) ? (this->*c_Selects[channel]).Resolve(*this) : nullptr;
}

// These widgets are held as plain transforms, not buttons, so the click is taken through an event
// listener on their object. A missing widget is skipped.
void NewChatMainPanelUI::Bind(Ui::WidgetRef<Engine::Transform>& object, const char* site,
                              void (NewChatMainPanelUI::*action)())
{
    if (Engine::Transform* target = object.Resolve(*this))
        Ui::UIEventListener::Get(target->GetGameObject())->onClick.Add([this, site, action](Engine::GameObject*) {
            Guarded(site, [this, action] { (this->*action)(); });
        });
}

void NewChatMainPanelUI::OnInit()
{
    s_Instance = this;
    // One handler serves all tabs; OnTabButtonClick reads the channel from the clicked object's
    // own ChatTabButton.
    for (int channel = 0; channel < ChatChannel::c_Count; ++channel)
        if (ChatTabButton* tab = Tab(channel))
            Ui::UIEventListener::Get(tab->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
                Guarded("OnTabButtonClick", [this, go] { OnTabButtonClick(go); });
            });
    // Starts on the world channel by the same path as a click. This makes no rows, so it can run
    // before the row templates below are loaded.
    if (ChatTabButton* world = Tab(ChatChannel::c_World))
        OnTabButtonClick(&world->GetGameObject());
    Bind(EnterButton, "EnterButtonClick", &W::EnterButtonClick);
    Bind(outShowDrag, "OutShowChtGoClick", &W::OutShowChtGoClick);
    Bind(CloseButton, "CloseMe", &W::CloseMe);
    Bind(ChannelButton, "OnChannelButtonClick", &W::OnChannelButtonClick);

    // A template that fails to load is logged and left null. AddRow then returns null for that
    // kind of row and the rest of the window goes on working.
    const auto load = [](const char* path) {
        auto row = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
        if (!row)
            LogicSystem::LogicErrorLog("NewChatMainPanelUI: no row template \"{0}\"", std::string(path));
        return row;
    };
    m_ChatItem = load(c_ChatItemPath);
    m_MyChatItem = load(c_MyChatItemPath);
    m_ShowOutItem = load(c_ShowOutItemPath);
    m_ContactManItem = load(c_ContactManItemPath);
    if (Engine::Transform* contacts = ContactGo.Resolve(*this))
        contacts->GetGameObject().SetActive(false);
    // Closes against the starting m_HomeY; OnFrame corrects the height once the window has been
    // placed.
    CloseMe();
    SubscribeWhileShown(GfxTopics::GeChatAddMsg,
                        [this](std::int32_t type, std::uint64_t sid, std::uint64_t tid, const std::string& info,
                               const std::string& sname) { ChatCallBack(type, sid, tid, info, sname); });
}

void NewChatMainPanelUI::OnShow() { }

// An exact comparison, which holds because CloseMe sets the height from the same expression. Any
// other height counts as open, so change both together.
bool NewChatMainPanelUI::IsOpen() const { return GetTransform().LocalPosition().y != m_HomeY + c_ClosedY; }

void NewChatMainPanelUI::CloseMe()
{
    // Starts from the present position so that x and z are kept.
    Engine::Vector3 position = GetTransform().LocalPosition();
    position.y = m_HomeY + c_ClosedY;
    GetTransform().SetLocalPosition(position);
}

void NewChatMainPanelUI::OutShowChtGoClick()
{
    Engine::Vector3 position = GetTransform().LocalPosition();
    position.y = m_HomeY + c_OpenY;
    GetTransform().SetLocalPosition(position);
    // Read after the height is set: the world position then already holds the new height, and
    // writing it back changes x alone. Read earlier, it would put the old height back.
    Engine::Vector3 world = GetTransform().Position();
    world.x = 0.0f;
    GetTransform().SetPosition(world);
}

void NewChatMainPanelUI::OnTabButtonClick(Engine::GameObject* go)
{
    const ChatTabButton* tab = go ? go->GetComponent<ChatTabButton>() : nullptr;
    // An index above the private channel is dropped here, a negative one by SwitchChannel.
    if (!tab || tab->tableIndex > ChatChannel::c_Private)
        return;
    SwitchChannel(tab->tableIndex, false);
}

// All refusals come before the first change to the tabs, so a refused switch leaves the label, the
// marks and m_CurrentChannel on the old channel. keepPartner is true when the caller has just set
// the private partner, and false for a tab click, which takes the most recent one.
void NewChatMainPanelUI::SwitchChannel(int channel, bool keepPartner)
{
    if (!IsChannel(channel))
        return;
    if (channel == ChatChannel::c_Corps || channel == ChatChannel::c_Team) {
        // Both stay 0 when no role can be read, which then counts as having no corps and no team
        // and ends in the tip.
        std::uint64_t corps = 0;
        std::uint64_t leader = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            corps = role.Social().m_Corps.Guid;
            leader = role.Social().m_Group.CreatorGuid;
        });
        if (channel == ChatChannel::c_Corps && corps == 0) {
            PlayerNameClickInfoUI::Dialog(c_TipNoCorps, "");
            return;
        }
        if (channel == ChatChannel::c_Team && leader == 0) {
            PlayerNameClickInfoUI::Dialog(c_TipNoTeam, "");
            return;
        }
    }
    if (channel == ChatChannel::c_Private) {
        if (!keepPartner)
            ContactMan();
        // Checked after ContactMan, which may have found a partner. If it found none, a partner
        // chosen earlier still counts.
        if (ChatSystem::Instance().CurPrivateTarget() == 0) {
            PlayerNameClickInfoUI::Dialog(c_TipNoPartner, "");
            return;
        }
    }
    // The private channel shows the partner's name, escaped so that markup typed into a name
    // appears as text.
    if (Ui::UILabel* label = ChannelLabel.Resolve(*this))
        label->SetText(channel == ChatChannel::c_Private ? Ui::Markup::Escape(m_CurrTargetName)
                                                         : std::string(ChatChannel::Mark(channel)));
    // Every channel is reset first and the chosen one raised after the loop, so exactly one list
    // is on top whichever was before. showMe tells OnFrame whether to draw the tab's cooldown.
    for (int other = 0; other < ChatChannel::c_Count; ++other) {
        if (Ui::UIPanel* panel = Panel(other))
            panel->SetDepth(c_PanelDepth);
        if (Engine::Transform* mark = Select(other))
            mark->GetGameObject().SetActive(false);
        if (ChatTabButton* tab = Tab(other))
            tab->showMe = other == channel;
    }
    m_CurrentChannel = channel;
    if (Ui::UIPanel* panel = Panel(channel))
        panel->SetDepth(c_CurrentPanelDepth);
    if (Engine::Transform* mark = Select(channel))
        mark->GetGameObject().SetActive(true);
}

// Takes the first entry of the recent list, and only if it is among the friends, where the name
// comes from. With recents 12, 30 and 12 not a friend, the partner stays unchanged; 30 is not
// tried.
void NewChatMainPanelUI::ContactMan()
{
    std::optional<FriendInfo> partner;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (role.Social().m_RecentChatGuid.empty())
            return;
        if (const FriendInfo* info = role.Social().m_Friends.Find(role.Social().m_RecentChatGuid.front()))
            partner = *info;
    });
    if (!partner)
        return;
    ChatSystem::Instance().SetCurPrivateTarget(partner->Guid);
    m_CurrTargetName = partner->Nickname;
}

void NewChatMainPanelUI::PrivateChat(std::uint64_t pid, const std::string& target)
{
    // The target and its name are set before the switch, because SwitchChannel checks the one and
    // shows the other.
    ChatSystem::Instance().SetCurPrivateTarget(pid);
    m_CurrTargetName = target;
    SwitchChannel(ChatChannel::c_Private, true);
}

void NewChatMainPanelUI::OnContactManClick(const FriendInfo& info)
{
    PrivateChat(info.Guid, info.Nickname);
    if (Engine::Transform* contacts = ContactGo.Resolve(*this))
        contacts->GetGameObject().SetActive(false);
}

ChatNameItem* NewChatMainPanelUI::AddRow(const std::shared_ptr<Engine::ObjectTemplate>& row, const char* path,
                                         Ui::UITable* table)
{
    if (!row || !table)
        return nullptr;
    // A full list reuses its oldest row when that one is of the same kind:
    // a busy channel then makes no objects at all, only new texts.
    Engine::Transform& rows = table->GetTransform();
    if (rows.ChildCount() >= c_MaxRows) {
        Engine::Transform& oldest = *rows.GetChild(0);
        ChatNameItem* reused = oldest.GetGameObject().GetComponent<ChatNameItem>();
        // A list can mix own and other players' rows, which come from different templates, so the
        // row must stem from the one wanted now. If it does not, a new row is added, the list is
        // briefly one over c_MaxRows, and RefleshTable drops the oldest.
        if (reused && reused->MadeFrom == row.get()) {
            // Cleared of its former message before the caller fills it again.
            reused->Recycle();
            // Keeps the order by age, on which both this reuse and Trim rely; left at the front,
            // the newest message would be the next to go.
            oldest.SetAsLastSibling();
            return reused;
        }
    }
    Engine::GameObject* copy = Engine::Instantiate(*row, &rows);
    ChatNameItem* item = copy ? copy->GetComponent<ChatNameItem>() : nullptr;
    if (!item) {
        LogicSystem::LogicErrorLog("NewChatMainPanelUI: the row \"{0}\" carries no ChatNameItem", std::string(path));
        // Removed at once, so a failed copy does not count among the list's rows.
        if (copy)
            Engine::DestroyNow(copy);
        return nullptr;
    }
    // Remembered for the reuse test above; without it no row would ever match its template.
    item->MadeFrom = row.get();
    return item;
}

void NewChatMainPanelUI::MoveScroll(int channel, float dy)
{
    if (Ui::UIScrollView* scroll = Scroll(channel))
        scroll->MoveRelative(Engine::Vector3(0.0f, dy, 0.0f));
}

void NewChatMainPanelUI::EnterButtonClick()
{
    ChatTabButton* tab = Tab(m_CurrentChannel);
    Ui::UIInput* field = input.Resolve(*this);
    if (!tab || !field)
        return;
    const std::string text = field->Value();
    // During the cooldown the text stays in the field. The wait is not started here but in
    // ChatCallBack, when the own message comes back.
    if (text.empty() || tab->currTime > 0)
        return;
    // A longer text is refused and stays typed, so the player can shorten it.
    if (Utf8::Utf16Length(text) > c_MaxTextLength) {
        // Length is counted in UTF-16 units, so a character outside the basic plane, such as most
        // emoji, counts as two. A text of exactly c_MaxTextLength passes.
        PlayerNameClickInfoUI::Dialog(c_TipTooLong, "");
        return;
    }
    const ChatType type = ChatChannel::SendType(m_CurrentChannel);
    // A private message is listed right away, since ChatCallBack adds no list row for its echo.
    // The other channels wait for the echo instead.
    if (m_CurrentChannel == ChatChannel::c_Private)
        if (ChatNameItem* row = AddRow(m_MyChatItem, c_MyChatItemPath, Table(ChatChannel::c_Private)))
            row->setMe(m_CurrTargetName, text, 3);
    // The private target goes along on every channel; the type tells which kind of message it is.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSendChat, static_cast<std::int32_t>(type),
                                   ChatSystem::Instance().CurPrivateTarget(), text);
    RefleshTable();
    MoveScroll(m_CurrentChannel, c_SendScroll);
    // Cleared last, so each early return above leaves the typed text in place.
    field->SetValue("");
}

void NewChatMainPanelUI::ChatCallBack(std::int32_t type, std::uint64_t sid, std::uint64_t /*tid*/,
                                      const std::string& info, const std::string& sname)
{
    // A type that maps to no channel is dropped before any row is made.
    const int channel = ChatChannel::FromType(type);
    if (!IsChannel(channel))
        return;
    // Tells own messages from others by sender id. It stays 0 when no role can be read, so a
    // message with a non-zero sender is then listed as another player's.
    std::uint64_t own = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { own = role.m_Guid; });
    if (sid != own) {
        if (ChatNameItem* row = AddRow(m_ChatItem, c_ChatItemPath, Table(channel)))
            row->SetProperty(channel, sid, sname, info, false);
    } else {
        // The cooldown starts on the channel the message came back on, which need not be the tab
        // open by now.
        if (ChatTabButton* tab = Tab(channel))
            tab->SetCD();
        // The own private message was listed when it was sent: its echo only
        // starts the cooldown, so each message has one row.
        if (channel != ChatChannel::c_Private)
            if (ChatNameItem* row = AddRow(m_MyChatItem, c_MyChatItemPath, Table(channel)))
                row->setMe(sname, info, 0);
    }
    // Every accepted message gets a strip row, the echo of an own private one included: that
    // message ends with one row in the private list, made at sending, and one in the strip.
    if (ChatNameItem* strip = AddRow(m_ShowOutItem, c_ShowOutItemPath, StripTable())) {
        strip->SetProperty(channel, sid, sname, info, true);
        strip->WordShow = true;
    }
    RefleshTable();
    MoveScroll(m_CurrentChannel, c_ReceiveScroll);
    // The strip moves up by one step a message: three messages raise it by 60.
    if (Ui::UITable* strip = StripTable()) {
        Engine::Transform& rows = strip->GetTransform();
        rows.SetLocalPosition(rows.LocalPosition() + Engine::Vector3(0.0f, c_StripStep, 0.0f));
    }
}

void NewChatMainPanelUI::RefleshTable()
{
    // All lists are trimmed, not just the open one, as a message may have landed in any of them.
    // This comes before the channel check below, so the limit holds without a valid current
    // channel.
    for (int channel = 0; channel < ChatChannel::c_Count; ++channel)
        if (Ui::UITable* table = Table(channel))
            Trim(table->GetTransform(), c_MaxRows);
    Ui::UITable* strip = StripTable();
    if (strip)
        Trim(strip->GetTransform(), c_MaxRows);
    if (!IsChannel(m_CurrentChannel))
        return;
    // Laid out at the tables' next update: a frame that brings many
    // messages lays each table out once, not once a message.
    if (Ui::UITable* table = Table(m_CurrentChannel))
        table->SetRepositionNow(true);
    if (strip)
        strip->SetRepositionNow(true);
}

void NewChatMainPanelUI::OnChannelButtonClick()
{
    Engine::Transform* contacts = ContactGo.Resolve(*this);
    if (!contacts)
        return;
    // The button works as a toggle: a click with the list open just closes it.
    if (contacts->GetGameObject().ActiveSelf()) {
        contacts->GetGameObject().SetActive(false);
        return;
    }
    contacts->GetGameObject().SetActive(true);
    Ui::UITable* table = ContactTable();
    // Empties the last opening's rows, which would otherwise be listed again beside the new ones.
    if (table)
        DestroyRows(table->GetTransform());
    // Kept apart from partners, which holds friends only. With recents 4 and 9 and only 9 a
    // friend, one row appears; with neither a friend, the list stays open but empty; with no
    // recents at all, it closes again.
    bool anyRecent = false;
    // Copies, so the rows are made after the role's read has ended.
    std::vector<FriendInfo> partners;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        anyRecent = !role.Social().m_RecentChatGuid.empty();
        for (std::uint64_t guid : role.Social().m_RecentChatGuid)
            if (const FriendInfo* info = role.Social().m_Friends.Find(guid))
                partners.push_back(*info);
    });
    if (!anyRecent) {
        contacts->GetGameObject().SetActive(false);
        return;
    }
    if (!table || !m_ContactManItem)
        return;
    for (const FriendInfo& partner : partners) {
        Engine::GameObject* copy = Engine::Instantiate(*m_ContactManItem, &table->GetTransform());
        if (ContactManItem* item = copy ? copy->GetComponent<ContactManItem>() : nullptr)
            item->SetInfo(partner);
    }
    table->Reposition();
}

void NewChatMainPanelUI::OnFrame()
{
    // The window manager places a window after making it, at the middle of
    // its camera's view: the first frame takes that height as the one the
    // open and closed heights count from and moves the window back out of
    // view, unless it was opened or closed since.
    if (!m_Settled) {
        // Set before the test, so this runs on the first frame only, whatever the height turns out
        // to be.
        m_Settled = true;
        const float y = GetTransform().LocalPosition().y;
        // Either of these heights means CloseMe or OutShowChtGoClick placed the window last, and
        // the home height stays. Any other, say 40, becomes the new home, and CloseMe, which must
        // come after that, moves the window to 40 + c_ClosedY.
        if (y != m_HomeY + c_ClosedY && y != m_HomeY + c_OpenY) {
            m_HomeY = y;
            CloseMe();
        }
    }
    ChatTabButton* tab = Tab(m_CurrentChannel);
    if (!tab)
        return;
    // The cooldown is drawn for the current tab alone; below 1 it shows as free.
    if (tab->showMe) {
        if (tab->currTime < 1)
            tab->ShowFree();
        else
            tab->ShowCounting();
    }
    // Counts down to a regular layout of the open list and the strip. With 0.01 left, a frame of
    // 0.02 gives -0.01 and lays both out. This also reaches rows that came to a channel while
    // another was open, as SwitchChannel lays nothing out itself.
    m_Tt -= Engine::Time::DeltaTime();
    if (m_Tt >= 0.0f)
        return;
    if (Ui::UITable* table = Table(m_CurrentChannel))
        table->Reposition();
    if (Ui::UITable* strip = StripTable())
        strip->Reposition();
    // Starts again from the full interval, so time overshot by a long frame is dropped and does
    // not cause several layouts in a row.
    m_Tt = c_RelayoutSeconds;
}
