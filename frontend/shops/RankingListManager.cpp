/*
 * Runs the rank list window and its tabs and rows. Choosing a tab or finishing a drag publishes a
 * request for a range of ranks; the answering topic only signals that data has arrived, and
 * RefreshBoard then reads the entries from the role. Only an answer for the current tab is used,
 * and that tab's RankButton holds the paging state and the player's own texts. Rows find the
 * window through Instance() and send it their clicks and presses. A details request stays open
 * until it is answered, times out or the window hides.
 */
#include "frontend/shops/RankingListManager.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IShowRoleProperty.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Set in OnInit, so Instance() gives null before then and its callers check for that.
Engine::ObjectRef<RankingListManager> s_Instance;

// An unknown hero gives an empty text instead of dropping it, so a row still has the four texts
// UpdateItem asks for.
std::string HeroName(int heroId)
{
    const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    return hero ? hero->m_Name : std::string();
}

}

// ---- a tab

void RankButton::Init()
{
    // Puts paging back to the start: the next choice of this tab requests the first page, and its
    // answer clears the old rows. The drag wait and the saved texts are kept.
    start = 1;
    end = 1;
    isInit = false;
}

void RankButton::ReadFields(Engine::FieldReader& fields)
{
    // The enum is read through an int and cast back without a range check;
    // SendRequestByTypeAndIndex drops values outside 1 to 3.
    int board = static_cast<int>(rankListType);
    if (fields.Read("rankListType", board))
        rankListType = static_cast<RankListType>(board);
    fields.Read("tableIndex", tableIndex);
    fields.Read("dragCD", dragCD);
}

void RankButton::OnUpdate()
{
    if (canDrag)
        return;
    // Time adds up only while dragging is barred. With dragCD at 5, the first frame whose sum is
    // above 5 s allows a drag again; a sum of exactly 5 does not.
    timer += Engine::Time::DeltaTime();
    if (timer > dragCD) {
        canDrag = true;
        timer = 0.0f;
    }
}

// ---- a row or a bar

void RankItem::Bind()
{
    // Collects the child widgets once, on first need. Each method that uses them calls this,
    // because addRankItem fills a row right after creating it and cannot count on OnStart having
    // run.
    if (m_Bound)
        return;
    m_Bound = true;
    const auto buttons = GetGameObject().GetComponentsInChildren<Ui::UIButton>(true);
    if (!buttons.empty())
        m_LookInfo = buttons.front();
    for (Ui::UILabel* label : GetGameObject().GetComponentsInChildren<Ui::UILabel>(true))
        m_Labels.emplace_back(label);
    // A sprite on the "flag" object itself is left out, so m_Flags[0] is the first sprite below
    // it, the medal for rank 1.
    if (Engine::Transform* flag = GetTransform().Find("flag"))
        for (Ui::UISprite* sprite : flag->GetGameObject().GetComponentsInChildren<Ui::UISprite>(true))
            if (&sprite->GetGameObject() != &flag->GetGameObject())
                m_Flags.emplace_back(sprite);
}

std::vector<Ui::UILabel*> RankItem::Labels()
{
    Bind();
    std::vector<Ui::UILabel*> labels;
    // Entries can be null when a label is gone; they are kept so that positions still match
    // m_Labels.
    for (const auto& label : m_Labels)
        labels.push_back(label.Get());
    return labels;
}

std::vector<Ui::UISprite*> RankItem::Flags()
{
    Bind();
    std::vector<Ui::UISprite*> flags;
    for (const auto& flag : m_Flags)
        flags.push_back(flag.Get());
    return flags;
}

void RankItem::OnStart()
{
    Bind();
    if (RankingListManager* window = RankingListManager::Instance()) {
        topMyselfGo = window->TopMyself();
        bottomMyselfGo = window->BottomMyself();
    }
    // The click handler holds a checked reference instead of a bare pointer, since ClearTable can
    // destroy the row.
    Engine::ObjectRef<RankItem> self(this);
    if (Ui::UIButton* look = m_LookInfo.Get())
        look->onClick.Add([self] {
            RankItem* row = self.Get();
            RankingListManager* window = RankingListManager::Instance();
            if (row && window)
                window->OnLookInfoClick(*row);
        });
    // While a row is held the refresh hint shows.
    Ui::UIEventListener* listener = GetGameObject().GetComponent<Ui::UIEventListener>();
    if (!listener)
        listener = GetGameObject().AddComponent<Ui::UIEventListener>();
    listener->onPress.Add([](Engine::GameObject*, bool pressed) {
        if (RankingListManager* window = RankingListManager::Instance())
            window->SetPressed(pressed);
    });
}

void RankItem::OnUpdate()
{
    // Set only by addRankItem, on the player's own row, so other rows and the bars themselves do
    // nothing here.
    if (!isMe)
        return;
    // The bars' own positions mark the visible range. With the top bar at y 300 and the bottom bar
    // at -300, a row at 350 shows only the top bar, one at -350 only the bottom bar, and one at 0
    // neither.
    const float y = GetTransform().Position().y;
    if (Engine::GameObject* top = topMyselfGo.Get())
        top->SetActive(y > top->GetTransform().Position().y);
    if (Engine::GameObject* bottom = bottomMyselfGo.Get())
        bottom->SetActive(y < bottom->GetTransform().Position().y);
}

void RankItem::UpdateItem(const std::vector<std::string>& texts, RankListType rowType, int rank, std::uint64_t rowId,
                          const std::string& name)
{
    Bind();
    nickname = name;
    // Any other number of texts leaves the labels as they were, while the type, name and medal are
    // still updated.
    if (texts.size() == 4)
        UpdateStrs(texts);
    type = rowType;
    // An id of 0 means none was given and keeps the earlier one.
    if (rowId != 0)
        id = rowId;
    // All medals go off first, so a row that is updated again cannot keep the medal of its former
    // rank.
    for (const auto& flag : m_Flags)
        if (Ui::UISprite* sprite = flag.Get())
            sprite->GetGameObject().SetActive(false);
    // Rank 2 turns on m_Flags[1]. This must come after UpdateStrs, which writes the rank number
    // into the first label that is blanked here.
    if (rank >= 1 && rank <= 3) {
        // The medal replaces the rank number.
        if (static_cast<std::size_t>(rank) <= m_Flags.size())
            if (Ui::UISprite* medal = m_Flags[static_cast<std::size_t>(rank - 1)].Get())
                medal->GetGameObject().SetActive(true);
        if (!m_Labels.empty())
            if (Ui::UILabel* label = m_Labels.front().Get())
                label->SetText(std::string());
    }
}

void RankItem::UpdateStrs(const std::vector<std::string>& texts)
{
    Bind();
    // Stops at the shorter of the two lists; labels beyond the texts keep their content.
    for (std::size_t i = 0; i < texts.size() && i < m_Labels.size(); ++i)
        if (Ui::UILabel* label = m_Labels[i].Get())
            label->SetText(texts[i]);
}

// ---- the window

RankingListManager* RankingListManager::Instance() { return s_Instance.Get(); }

std::span<const WidgetPath> RankingListManager::WidgetPaths() const
{
    using W = RankingListManager;
    constexpr auto O = WidgetNeed::Optional;
    // Static, because the returned span points into it. Every widget is optional, so each use has
    // to cope with null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::scroll0>("Lists/Scroll0", O),      Widget<&W::scroll1>("Lists/Scroll1", O),
        Widget<&W::scroll2>("Lists/Scroll2", O),      Widget<&W::table0>("Lists/Scroll0/Table", O),
        Widget<&W::table1>("Lists/Scroll1/Table", O), Widget<&W::table2>("Lists/Scroll2/Table", O),
        Widget<&W::button0>("Tabs/Tab0", O),          Widget<&W::button1>("Tabs/Tab1", O),
        Widget<&W::button2>("Tabs/Tab2", O),          Widget<&W::bottomMyself>("BottomMyself", O),
        Widget<&W::topMyself>("TopMyself", O),        Widget<&W::shuaxin>("Shuaxin", O),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

Ui::UIScrollView* RankingListManager::Scroll(std::size_t i)
{
    Ui::WidgetRef<Ui::UIScrollView>* refs[] = {&scroll0, &scroll1, &scroll2};
    return i < c_Boards ? refs[i]->Resolve(*this) : nullptr;
}

// Takes a signed index because a tab's tableIndex starts at -1, which gives null here, as does any
// index past the last board.
Ui::UITable* RankingListManager::Table(int i)
{
    Ui::WidgetRef<Ui::UITable>* refs[] = {&table0, &table1, &table2};
    return i >= 0 && static_cast<std::size_t>(i) < c_Boards ? refs[i]->Resolve(*this) : nullptr;
}

RankButton* RankingListManager::Button(std::size_t i)
{
    Ui::WidgetRef<RankButton>* refs[] = {&button0, &button1, &button2};
    return i < c_Boards ? refs[i]->Resolve(*this) : nullptr;
}

Engine::GameObject* RankingListManager::Bar(Ui::WidgetRef<RankItem>& bar)
{
    RankItem* item = bar.Resolve(*this);
    return item ? &item->GetGameObject() : nullptr;
}

void RankingListManager::OnInit()
{
    s_Instance = this;
    for (std::size_t i = 0; i < c_Boards; ++i)
        if (Ui::UIScrollView* scroll = Scroll(i))
            scroll->OnDragFinished().Add([this] { Guarded("onDragFinished", [this] { onDragFinished(); }); });
    // The numbers sent with the three rank topics are ignored; the topic alone tells which board
    // to reload.
    Subscribe(GfxTopics::QueryFightscoreRankResult,
              [this](std::int32_t, std::int32_t) { RefreshBoard(RankListType::FightScoreRank); });
    Subscribe(GfxTopics::QueryLevelRankResult,
              [this](std::int32_t, std::int32_t) { RefreshBoard(RankListType::LevelRank); });
    Subscribe(GfxTopics::QueryCorpsRankResult,
              [this](std::int32_t, std::int32_t) { RefreshBoard(RankListType::CorpsRank); });
    Subscribe(GfxTopics::GeRequestUserInfoResult,
              [this](std::int32_t result, std::shared_ptr<const MechaInfo> mecha, CharacterProperty property) {
                  HandleRequestUserInfo(result, mecha, property);
              });
    for (std::size_t i = 0; i < c_Boards; ++i) {
        RankButton* tab = Button(i);
        Ui::UIButton* button = tab ? tab->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        // A tab without a button is skipped and the others still get their handlers.
        if (!button)
            continue;
        Engine::ObjectRef<Engine::GameObject> target(&tab->GetGameObject());
        button->onClick.Add([this, target] {
            Guarded("OnToggleChange", [&] {
                if (Engine::GameObject* live = target.Get())
                    OnToggleChange(*live);
            });
        });
    }
    if (Ui::UIButton* close = closeButton.Resolve(*this))
        close->onClick.Add([this] { Guarded("Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
    // Comes after the subscriptions, so that the answer to this first request finds its handler
    // however soon it arrives.
    if (RankButton* first = Button(0))
        OnToggleChange(first->GetGameObject());
}

void RankingListManager::OnHide()
{
    // Every tab forgets its pages, so rows from before the hide are replaced by the next first
    // page instead of being added to.
    InitAll();
    // Closing the open request also makes HandleRequestUserInfo ignore an answer that comes after
    // the hide. With no request open, nothing is published.
    if (m_DetailsAskedAt >= 0.0f)
        WaitHint(false);
    SetPressed(false);
}

void RankingListManager::OnFrame()
{
    // The details answer may never come (a lost link, a silent lobby).
    if (m_DetailsAskedAt >= 0.0f && Engine::Time::GameTime() - m_DetailsAskedAt >= c_DetailsTimeout) {
        LogSystem::Warn("RankingListManager: no player details after {0} s", c_DetailsTimeout);
        // Also resets the request time, so the warning is logged once per request. A request made
        // at 42 s ends on the first frame at 52 s or later.
        WaitHint(false);
    }
}

void RankingListManager::WaitHint(bool shown)
{
    // The time doubles as the flag for an open request: any negative value means none. A new
    // request restarts the wait.
    m_DetailsAskedAt = shown ? Engine::Time::GameTime() : -1.0f;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, shown);
}

void RankingListManager::SetPressed(bool pressed)
{
    if (Ui::UISprite* hint = shuaxin.Resolve(*this))
        hint->GetGameObject().SetActive(pressed);
}

void RankingListManager::SendRequestByTypeAndIndex(RankListType type, int start, int end)
{
    // Values outside the three boards are dropped without a message.
    const int board = static_cast<int>(type);
    if (board < 1 || board > 3)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRankList, type, start, end);
}

void RankingListManager::OnToggleChange(Engine::GameObject& button)
{
    RankButton* tab = button.GetComponent<RankButton>();
    if (!tab)
        return;
    // Set before the request goes out, since RefreshBoard drops answers for any tab but the
    // current one.
    currRankButton = tab;
    // The rows of a loaded tab are still in its own table; only the shared bars have to be filled
    // again, from the texts this tab saved.
    if (tab->isInit) {
        UpdateTopBottomItem(tab->strs);
        return;
    }
    SendRequestByTypeAndIndex(tab->rankListType, 1, c_FirstPage);
}

void RankingListManager::InitAll()
{
    for (std::size_t i = 0; i < c_Boards; ++i)
        if (RankButton* tab = Button(i))
            tab->Init();
}

void RankingListManager::onDragFinished()
{
    RankButton* tab = currRankButton.Get();
    // Nothing is sent while the last drag's wait is running; RankButton::OnUpdate ends it.
    if (!tab || !tab->canDrag)
        return;
    // The request starts where the loaded rows end: with end at 11 it asks for 11 to 31.
    SendRequestByTypeAndIndex(tab->rankListType, tab->end, tab->end + c_NextPage);
    tab->canDrag = false;
    Engine::Console::Log("拖动到底了");
}

void RankingListManager::RefreshBoard(RankListType board)
{
    // The callback copies all that is needed out of the role, and the widgets are touched only
    // after ReadRole has returned.
    std::vector<Entry> list;
    std::uint64_t ownGuid = 0;
    bool inCorps = false;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            ownGuid = role.m_Guid;
            inCorps = role.Social().m_Corps.Guid != 0;
            // Names are other players' text: escaped before any label.
            switch (board) {
            case RankListType::FightScoreRank:
                // The texts stand in the order of the row's labels. The name is stored twice:
                // escaped for display, and unescaped at the end because OnLookInfoClick sends it
                // back in the details request.
                for (const FightScoreRankInfo& e : role.Social().m_FightScoreRankInfo)
                    list.push_back({{std::to_string(e.m_Rank), Ui::Markup::Escape(e.m_NickName), HeroName(e.m_HeroId),
                                     std::to_string(e.m_FightScore)},
                                    e.m_Rank,
                                    e.m_UserGuid,
                                    e.m_NickName});
                break;
            case RankListType::LevelRank:
                for (const LevelRankInfo& e : role.Social().m_LevelRankInfo)
                    list.push_back({{std::to_string(e.m_Rank), Ui::Markup::Escape(e.m_NickName), HeroName(e.m_HeroId),
                                     std::to_string(e.m_Level)},
                                    e.m_Rank,
                                    e.m_UserGuid,
                                    e.m_NickName});
                break;
            case RankListType::CorpsRank:
                // Level and score fill the last two places here, which keeps the count at four.
                // The id is that of the corps, not of a player.
                for (const CorpsRankInfo& e : role.Social().m_CorpsRankInfo)
                    list.push_back({{std::to_string(e.m_Rank), Ui::Markup::Escape(e.m_CorpsName),
                                     std::to_string(e.m_Level), std::to_string(e.m_FightScore)},
                                    e.m_Rank,
                                    e.m_CorpsGuid,
                                    e.m_CorpsName});
                break;
            }
        }))
        return;
    // The player's own entry comes first; the fighting-score board takes an
    // answer only with a row after it, the other boards with the own entry.
    const std::size_t least = board == RankListType::FightScoreRank ? 2 : 1;
    if (list.size() < least)
        return;
    RankButton* tab = currRankButton.Get();
    // The tab may have changed since the request. The dropped answer leaves that tab's isInit as
    // it was, so a tab not yet loaded asks again when next chosen.
    if (!tab || tab->rankListType != board)
        return;
    Ui::UITable* table = Table(tab->tableIndex);
    // The first answer after a reset replaces the table's rows; later pages are added below them.
    if (!tab->isInit) {
        ClearTable(table);
        tab->isInit = true;
    }
    addRankItem(table, list, board, ownGuid, inCorps);
    // The own entry makes no row and is not counted. A first answer of 11 entries moves end from 1
    // to 11.
    tab->end += static_cast<int>(list.size()) - 1;
}

void RankingListManager::ClearTable(Ui::UITable* table)
{
    if (!table || !table->GetGameObject().ActiveInHierarchy())
        return;
    // Collected before any is destroyed, because destroying a child changes the list being walked.
    // DestroyNow takes the old rows out before addRankItem adds and lays out the new ones.
    std::vector<Engine::GameObject*> rows;
    for (Engine::Transform* child : table->GetTransform().Children())
        rows.push_back(&child->GetGameObject());
    for (Engine::GameObject* row : rows)
        Engine::DestroyNow(row);
}

void RankingListManager::addRankItem(Ui::UITable* table, const std::vector<Entry>& list, RankListType type,
                                     std::uint64_t ownGuid, bool inCorps)
{
    if (!table || !table->GetGameObject().ActiveInHierarchy() || list.empty())
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowTemplate, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        if (i == 0) {
            // The player's own entry fills the bars; an id of 0 leaves them.
            if (entry.Id != 0)
                UpdateTopBottomItem(entry.Texts);
            continue;
        }
        // Checked only after the own entry, so the bars are filled even without a template. The
        // break still leads to the Reposition below.
        if (!original) {
            LogSystem::Error("RankingListManager: the row template {0} is missing", std::string(c_RowTemplate));
            break;
        }
        Engine::GameObject* row = Engine::Instantiate(*original, &table->GetTransform());
        RankItem* item = row ? row->GetComponent<RankItem>() : nullptr;
        // A row without a RankItem gets no data, but the remaining entries are still added.
        if (!item)
            continue;
        item->UpdateItem(entry.Texts, type, entry.Rank, entry.Id, entry.Name);
        // On the corps board ids are corps ids, so the row is compared with the first entry, and
        // only if the player is in a corps. On the other boards it is compared with the player's
        // own id.
        item->isMe = type == RankListType::CorpsRank ? inCorps && entry.Id == list.front().Id : entry.Id == ownGuid;
    }
    table->Reposition();
}

void RankingListManager::UpdateTopBottomItem(const std::vector<std::string>& texts)
{
    for (Ui::WidgetRef<RankItem>* bar : {&topMyself, &bottomMyself}) {
        RankItem* item = bar->Resolve(*this);
        if (!item)
            continue;
        // The bar is on only while its texts are set. It ends hidden, and the own row's OnUpdate
        // decides when it shows.
        item->GetGameObject().SetActive(true);
        item->UpdateStrs(texts);
        item->GetGameObject().SetActive(false);
    }
    // Kept for OnToggleChange, which refills the bars from here when the player returns to this
    // tab.
    if (RankButton* tab = currRankButton.Get())
        tab->strs = texts;
}

void RankingListManager::OnLookInfoClick(RankItem& row)
{
    // Opens the request before it is published, so that an immediate answer is not taken for one
    // nobody waits for.
    WaitHint(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestUserInfo, row.id, row.nickname);
}

void RankingListManager::HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& mecha,
                                               const CharacterProperty& property)
{
    // Only an answer this window waits for is its to show.
    if (m_DetailsAskedAt < 0.0f)
        return;
    // Done before the result is looked at, so the hint comes down on failure as well as on
    // success.
    WaitHint(false);
    // Only the offline result gets a tip; any other non-zero result ends the wait with no message.
    if (result == static_cast<std::int32_t>(GeneralOperationResult::LC_Failuer_Offline)) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke,
                                                  StrDictionaryProvider::Instance().GetDictString(6000),
                                                  UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
        return;
    }
    if (result != 0)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject(c_PropertyWindow);
    // The window is filled before it is shown, and only if both it and the mecha data exist.
    if (window && mecha)
        Environment::Instance().ShowRoleProperty->InitUI(*window, *mecha, property);
    windows.ShowWindowByName(c_PropertyWindow);
}
