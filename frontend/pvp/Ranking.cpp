/*
 * Runs the ranking window with its two tables, the Mars list and the arena list. The first frame
 * asks for the Mars list; the answer fills the rows and records which player each row stands for.
 * A click on a row asks for that player's details, puts up the waiting hint, and the answer opens
 * the property window. The static s_CurrTable says which table is current and steers the tabs, the
 * row clicks and the pinned row, so it has to change together with the views.
 */
#include "frontend/pvp/Ranking.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/ShowRolePropertyManager.h"
#include "frontend/pvp/UIPartnerSlot.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

// Shared by every Ranking window and kept when one is destroyed. As it starts on the Mars table, a
// first GodWar call returns at once unless OpenType has reset it.
int Ranking::s_CurrTable = Ranking::c_TableMars;

namespace {

template <class T>
T* ChildComponent(Engine::GameObject& root, std::string_view path)
{
    // Null when the path finds nothing or the object lacks the component, so the setters below
    // leave an incomplete row as it is.
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

void SetChildText(Engine::GameObject& root, std::string_view path, std::string text)
{
    if (auto* label = ChildComponent<Ui::UILabel>(root, path))
        label->SetText(std::move(text));
}

void SetChildSprite(Engine::GameObject& root, std::string_view path, std::string sprite)
{
    if (auto* picture = ChildComponent<Ui::UISprite>(root, path))
        picture->SetSpriteName(std::move(sprite));
}

}

RankingCell::RankingCell()
{
    for (int i = 0; i < c_PartnerCount; ++i) {
        // The index is part of the child's name: slot 0 looks for "portrait0" and
        // "portraitFrame0", slot 1 for "portrait1" and "portraitFrame1".
        portrait[static_cast<std::size_t>(i)].SetPath("portrait" + std::to_string(i));
        portraitFrame[static_cast<std::size_t>(i)].SetPath("portraitFrame" + std::to_string(i));
    }
}

Ui::UISprite* RankingCell::Portrait(int i)
{
    // Any index outside 0 to c_PartnerCount - 1 gives null instead of reading past the array.
    return i >= 0 && i < c_PartnerCount ? portrait[static_cast<std::size_t>(i)].Resolve(*this) : nullptr;
}

Ui::UISprite* RankingCell::PortraitFrame(int i)
{
    return i >= 0 && i < c_PartnerCount ? portraitFrame[static_cast<std::size_t>(i)].Resolve(*this) : nullptr;
}

void RankingCell::SetPartnerPortraitActive()
{
    // Only switches the portraits off; the frames are left as they are.
    for (int i = 0; i < c_PartnerCount; ++i)
        if (Ui::UISprite* sprite = Portrait(i))
            sprite->GetGameObject().SetActive(false);
}

void RankingCell::SetPartnerIcon(Ui::UISprite* frame, Ui::UISprite* icon, const ArenaPartner* partner)
{
    // No partner leaves both pictures unchanged. Otherwise the frame follows the partner's level
    // and the icon its NPC entry, and either one is skipped alone when its data or sprite is
    // missing.
    if (!partner)
        return;
    const PartnerLevelUpConfig* level = PartnerLevelUpConfigProvider::Instance().GetDataById(partner->CurAdditionLevel);
    if (level && frame)
        frame->SetSpriteName(level->PartnerRankColor);
    const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(partner->LinkId);
    if (npc && icon)
        icon->SetSpriteName(npc->m_Portrait);
}

bool RankingCell::GetPartnerInfoById(int id, ArenaPartner& out) { return UIPartnerSlot::GetPartnerInfoById(id, out); }

std::string RankingCell::PlayerName() const
{
    // An empty result can mean a missing label as well as an empty text.
    Engine::Transform* found = GetGameObject().GetTransform().Find("playerName");
    auto* label = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    return label ? label->PrintedText() : std::string();
}

std::span<const WidgetPath> Ranking::WidgetPaths() const
{
    using W = Ranking;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static because the returned span only points at the table; a local array would be gone when
    // the caller reads it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::godView>("ScrollView2", R, "godView"),
        Widget<&W::godGrid>("ScrollView2/Grid", R, "godGrid"),
        Widget<&W::masterView>("ScrollView", R, "masterView"),
        Widget<&W::masterGrid>("ScrollView/Grid", R, "masterGrid"),
        Widget<&W::upItem>("UpItem", O, "upItem"),
        Widget<&W::downItem>("DownItem", O, "downItem"),
        Widget<&W::btnGod>("Tabs/GodWar", O, "btnGod"),
        Widget<&W::btnMaster>("Tabs/Masters", O, "btnMaster"),
        Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void Ranking::DeclareMethods(Engine::MethodTable& methods)
{
    // The same three handlers that OnInit binds to the buttons, here reachable by name.
    methods.Add("GodWar", &Ranking::GodWar);
    methods.Add("Masters", &Ranking::Masters);
    methods.Add("ClosePanel", &Ranking::ClosePanel);
}

void Ranking::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("cellHeight", cellHeight);
    fields.Read("showItemNum", showItemNum);
    fields.Read("viewHeight", viewHeight);
}

void Ranking::OnInit()
{
    Subscribe(GfxTopics::QueryRankResult, [this] { Masters(); });
    Subscribe(GfxTopics::GeSyncGowstarList, [this](const std::vector<GowDataForMsg>& list) { SyncMars(list); });
    Subscribe(GfxTopics::GeRequestUserInfoResult,
              [this](std::int32_t result, std::shared_ptr<const MechaInfo> mecha, CharacterProperty property) {
                  HandleRequestUserInfo(result, mecha, property);
              });
    // The click closure keeps site as a bare pointer, so callers must pass string literals or
    // other text that outlives the button. A missing widget or button is passed over.
    const auto bind = [this](Engine::Component* target, const char* site, void (Ranking::*click)()) {
        auto* button = target ? target->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (button)
            button->onClick.Add([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
    };
    bind(btnGod.Resolve(*this), "GodWar", &Ranking::GodWar);
    bind(btnMaster.Resolve(*this), "Masters", &Ranking::Masters);
    bind(btnClose.Resolve(*this), "ClosePanel", &Ranking::ClosePanel);
}

void Ranking::OnHide()
{
    // At or above zero a details request is open; -1 means none. The test keeps hiding from taking
    // down a hint this window did not put up.
    if (m_DetailsAskedAt >= 0.0f)
        WaitHint(false);
}

// The waiting hint stays up while the details are asked, and comes down on
// their answer, their time-out and the window's hiding.
void Ranking::WaitHint(bool shown)
{
    m_DetailsAskedAt = shown ? Engine::Time::GameTime() : -1.0f;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, shown);
}

void Ranking::OnFrame()
{
    // The details may never come (a lost link, a silent lobby).
    if (m_DetailsAskedAt >= 0.0f && Engine::Time::GameTime() - m_DetailsAskedAt >= c_DetailsTimeout) {
        LogSystem::Warn("Ranking: no player details after {0} s", c_DetailsTimeout);
        // Also closes the request, so an answer that comes after the time-out is dropped by
        // HandleRequestUserInfo.
        WaitHint(false);
    }
    if (!m_Opened) {
        // Done at the first frame and not repeated when the window is shown again.
        m_Opened = true;
        Park(upItem, outPos);
        Park(downItem, outPos);
        InitPanel();
    }
    if (s_CurrTable != c_TableMars)
        PinOwnRow();
}

void Ranking::OpenType(int type)
{
    // Takes the current table away first, because GodWar and Masters return early when their table
    // is already current; this way the views and tabs are set in full. With any other type it
    // stays at c_Switching, where row clicks and tab painting do nothing until a tab is chosen.
    s_CurrTable = c_Switching;
    if (type == c_OpenArena)
        Masters();
    else if (type == c_OpenMars)
        GodWar();
}

void Ranking::GodWar()
{
    if (s_CurrTable == c_TableMars)
        return;
    s_CurrTable = c_TableMars;
    SetViewActive(godView, true);
    SetViewActive(masterView, false);
    // The Mars table has no pinned row: OnFrame stops calling PinOwnRow there, so both pinned
    // items must be moved away here.
    curPosition = -1;
    Park(upItem, outPos);
    Park(downItem, outPos);
    RefrenshTabelIcon();
}

void Ranking::Masters()
{
    if (s_CurrTable == c_TableArena)
        return;
    SetViewActive(godView, false);
    SetViewActive(masterView, true);
    s_CurrTable = c_TableArena;
    // Looked up once per switch; rows added to itemList later do not move it.
    curPosition = SeacherMyPosition();
    RefrenshTabelIcon();
}

void Ranking::ClosePanel()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void Ranking::ResetScrollView()
{
    // Works on "ScrollView" only, which is the arena list; the Mars list scrolls in "ScrollView2".
    if (Engine::Transform* found = GetGameObject().GetTransform().Find("ScrollView"))
        if (auto* view = found->GetGameObject().GetComponent<Ui::UIScrollView>())
            view->ResetPosition();
}

void Ranking::GridSort()
{
    if (Ui::UIGrid* grid = masterGrid.Resolve(*this))
        grid->Reposition();
}

void Ranking::GridSortGod()
{
    if (Ui::UIGrid* grid = godGrid.Resolve(*this))
        grid->Reposition();
}

void Ranking::AddPointItem()
{
    Ui::UIGrid* grid = masterGrid.Resolve(*this);
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RankingCellTemplate, true);
    if (!grid || !original)
        return;
    // The row is only made and listed here, and its place in itemList is the index
    // SeacherMyPosition returns. Laying the rows out is left to GridSort.
    if (Engine::GameObject* row = Engine::Instantiate(*original, &grid->GetGameObject().GetTransform()))
        itemList.emplace_back(row);
}

void Ranking::ClearItem()
{
    // Covers the arena rows only; the Mars rows in golist are trimmed by SyncMars.
    for (auto& row : itemList)
        if (Engine::GameObject* object = row.Get())
            Engine::DestroyNow(object);
    itemList.clear();
    Park(upItem, outPos);
    Park(downItem, outPos);
}

void Ranking::InitPanel()
{
    ClearItem();
    // Only sends the request. The list comes in through the GeSyncGowstarList subscription, so the
    // grid is filled whenever that answer arrives.
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetGowstarList, 0, c_FirstListCount);
}

int Ranking::SeacherMyPosition() const
{
    std::string nickname;
    // The name is copied inside the callback, so the role is not used after ReadRole returns.
    // Without a role there is no own row and the result is -1.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { nickname = role.m_Nickname; }))
        return -1;
    int found = -1;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        Engine::GameObject* row = itemList[i].Get();
        const RankingCell* cell = row ? row->GetComponent<RankingCell>() : nullptr;
        // Counts from 0 and does not stop at the first hit: if rows 0 and 2 both carry the name,
        // the result is 2.
        if (cell && cell->PlayerName() == nickname)
            found = static_cast<int>(i);
    }
    return found;
}

void Ranking::RefrenshTabelIcon()
{
    // While the table is c_Switching neither tab is current, so both keep their last look.
    if (s_CurrTable != c_TableMars && s_CurrTable != c_TableArena)
        return;
    const auto paint = [](Ui::UISprite* tab, bool current) {
        if (!tab)
            return;
        const char* sprite = current ? c_TabOn : c_TabOff;
        tab->SetSpriteName(sprite);
        // The button holds a normal sprite of its own; both are set so that the picture and the
        // button agree.
        if (auto* button = tab->GetGameObject().GetComponent<Ui::UIButton>())
            button->SetNormalSprite(sprite);
    };
    paint(btnGod.Resolve(*this), s_CurrTable == c_TableMars);
    paint(btnMaster.Resolve(*this), s_CurrTable == c_TableArena);
}

std::string Ranking::RankBadge(int rank)
{
    // Ranks 1, 2 and 3 give "NODA", "NODB" and "NODC", since 'A' + 2 - 1 is 'B'; rank 4 gives
    // "4ETH".
    if (rank >= 1 && rank <= 3)
        return std::string("NOD") + static_cast<char>('A' + rank - 1);
    return std::to_string(rank) + "ETH";
}

// Fits the rows to the list and reuses what is there. With 3 rows and 5 entries, three rows are
// refilled and two are made; with 5 rows and 3 entries, the last two are removed. A row's index in
// golist is its rank minus one.
void Ranking::SyncMars(const std::vector<GowDataForMsg>& list)
{
    Ui::UIGrid* grid = godGrid.Resolve(*this);
    if (!grid) {
        LogSystem::Warn("Ranking: no Mars grid at ScrollView2/Grid; the top list is not shown");
        return;
    }
    std::shared_ptr<Engine::ObjectTemplate> original;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int order = static_cast<int>(i);
        if (i < golist.size()) {
            if (Engine::GameObject* row = golist[i].Get())
                SetMarsCellInfo(*row, list[i], order);
            continue;
        }
        // Loaded at the first row that has to be made, so a list that fits the existing rows does
        // not touch the template.
        if (!original)
            original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_MarsCellTemplate, true);
        if (!original) {
            LogSystem::Warn("Ranking: no row template {0}; {1} entries of the top list are not shown",
                            c_MarsCellTemplate, list.size() - i);
            break;
        }
        Engine::GameObject* row = Engine::Instantiate(*original, &grid->GetGameObject().GetTransform());
        // Stopping here leaves golist shorter than the list but without gaps, so the next list
        // tries the remaining rows again.
        if (!row)
            break;
        golist.emplace_back(row);
        // The handler holds a reference that reads as null once the row is destroyed, where a raw
        // pointer would dangle.
        Engine::ObjectRef<Engine::GameObject> clicked(row);
        Ui::UIEventListener::Get(*row)->onClick.Set([this, clicked](Engine::GameObject*) {
            Guarded("ClickItemHandler", [&] {
                if (Engine::GameObject* live = clicked.Get())
                    ClickItemHandler(*live);
            });
        });
        SetMarsCellInfo(*row, list[i], order);
    }
    while (golist.size() > list.size()) {
        if (Engine::GameObject* object = golist.back().Get()) {
            // Erased before the row is destroyed: godDic is keyed by address, and a leftover key
            // could match a later object at the same address.
            godDic.erase(object);
            Engine::DestroyNow(object);
        }
        golist.pop_back();
    }
    grid->Reposition();
}

void Ranking::SetMarsCellInfo(Engine::GameObject& row, const GowDataForMsg& data, int order)
{
    // Overwrites the entry of a reused row, so a click goes to the player now shown there and not
    // to the one before.
    godDic[&row] = GroupMemberInfo{data.m_Guid, data.m_Heroid, data.m_Nick, data.m_Level, data.m_FightingScore};
    const int rank = order + 1;
    SetChildSprite(row, "Label4/Sprite", "no" + std::to_string(rank));
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(data.m_Heroid))
        SetChildSprite(row, "Head", hero->m_PortraitForCell);
    SetChildText(row, "Label0", "Lv." + std::to_string(data.m_Level));
    SetChildText(row, "Label1", std::to_string(data.m_FightingScore));
    SetChildText(row, "Label2", std::to_string(data.m_GowElo));
    // Escaped so that markup characters in a nickname show as text. godDic keeps the raw nickname,
    // which the details request sends.
    SetChildText(row, "Label3", Ui::Markup::Escape(data.m_Nick));
    SetChildText(row, "Label4", RankBadge(rank));
}

void Ranking::ClickItemHandler(Engine::GameObject& row)
{
    // Each table has its own map from row to player; while the table is c_Switching there is none
    // and the click is ignored.
    const std::map<const Engine::GameObject*, GroupMemberInfo>* rows =
        s_CurrTable == c_TableMars ? &godDic : s_CurrTable == c_TableArena ? &masterDic : nullptr;
    if (!rows)
        return;
    auto found = rows->find(&row);
    if (found == rows->end())
        return;
    // Stays 0 without a role, and then only rows with a zero Guid are refused. With a role, a
    // click on the player's own row asks for nothing either.
    std::uint64_t own = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { own = role.m_Guid; });
    if (found->second.Guid == 0 || found->second.Guid == own)
        return;
    // Must come before the request: an answer delivered during the publish would otherwise find no
    // open request and be dropped.
    WaitHint(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestUserInfo, found->second.Guid, found->second.Nick);
}

void Ranking::HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& mecha,
                                    const CharacterProperty& property)
{
    // Answers to nobody's question here, such as one after the time-out or after hiding, must not
    // open a window.
    if (m_DetailsAskedAt < 0.0f)
        return;
    // Taken down before the result is looked at, so that every return below leaves no hint behind.
    WaitHint(false);
    if (result == static_cast<std::int32_t>(GeneralOperationResult::LC_Failuer_Offline)) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke,
                                                  StrDictionaryProvider::Instance().GetDictString(c_OfflineText),
                                                  UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
        return;
    }
    // A result of 0 without character data counts as a refusal too, since the view below is filled
    // from it.
    if (result != 0 || !mecha) {
        LogSystem::Warn("Ranking: the player's details were refused with code {0}", result);
        return;
    }
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject(c_PropertyWindow);
    auto* view = window ? window->GetComponent<ShowRolePropertyManager>() : nullptr;
    if (!view) {
        LogSystem::Warn("Ranking: no window {0} to show the player's details", c_PropertyWindow);
        return;
    }
    // Filled before it is shown, so the window does not appear with the previous player. property
    // is the subscription callback's own copy and ends with that callback.
    view->InitUI(mecha.get(), &property);
    windows.ShowWindowByName(c_PropertyWindow);
}

void Ranking::Park(Ui::WidgetRef<Engine::Transform>& item, const Engine::Vector3& position)
{
    // The pinned items are moved out to outPos and back, not switched off; a missing optional item
    // is ignored.
    if (Engine::Transform* object = item.Resolve(*this))
        object->SetLocalPosition(position);
}

void Ranking::SetViewActive(Ui::WidgetRef<Ui::UIScrollView>& view, bool active)
{
    if (Ui::UIScrollView* scroll = view.Resolve(*this))
        scroll->GetGameObject().SetActive(active);
}

// Keeps the player's row in sight by comparing the list's scroll position with the range in which
// row p is visible. With h = 100, v = 0, k = 5 and p = 10, y above 1008 places upItem, y up to 600
// places downItem, and between them both are parked because the row itself can be seen.
void Ranking::PinOwnRow()
{
    Ui::UIScrollView* view = masterView.Resolve(*this);
    if (!view)
        return;
    const double y = view->GetGameObject().GetTransform().LocalPosition().y;
    const double p = curPosition;
    const double h = cellHeight;
    const double v = viewHeight;
    const double k = showItemNum;
    if (y > p * h + v + 8.0) {
        // One item is placed and the other parked in the same step, so both are not shown
        // together.
        Park(upItem, upPos);
        Park(downItem, outPos);
        return;
    }
    Park(upItem, outPos);
    // The bound is the scroll position at which row p becomes the last of the k rows in view: 0 +
    // 100 * (10 - 5 + 1) = 600 in the example above.
    Park(downItem, y > v + h * (p - k + 1.0) ? outPos : downPos);
}
