/*
 * Drives a tabbed window whose panels are filled by answers that arrive later on subscribed
 * topics. Opening the own corps or the list publishes a query to the logic side; the sync handlers
 * then throw the old rows away and build new ones from templates. Both handlers clear both row
 * maps, so corps rows and member rows do not stand side by side. Operation notices come in through
 * one switch, which shows tips, asks again or passes the result on as a graphics event. The
 * handlers are subscribed in the first shown frame, before the first query goes out.
 */
#include "frontend/corps/CorpsManager.h"

#include <functional>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/corps/CorpItem.h"
#include "frontend/corps/CorpsClaimerUI.h"
#include "frontend/corps/CorpsMember.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/corps/UIVerification.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

using CorpsWindowKit::NamedTip;
using CorpsWindowKit::Tip;

// The member limit of a corps level as label text. A level without a config row gives "?", so the
// label still reads, for example, "12/?".
std::string Capacity(int level)
{
    const CorpsLevelConfig* row = CorpsLevelConfigProvider::Instance().GetConfigById(level);
    return row ? std::to_string(row->m_Capacity) : std::string("?");
}

constexpr int c_CreatedTip = 1703;
constexpr int c_DissolvedTip = 1704;
constexpr int c_AgreedTip = 1707;
constexpr int c_RefusedTip = 1708;
constexpr int c_NoClaimerTip = 1710;
constexpr int c_InConfirmsTip = 1711;
constexpr int c_QuitTip = 1714;
// A result code that opResult compares with m_Result, not a dictionary id like the constants
// above.
constexpr int c_InConfirms = 107;

// Matched against a notice's m_Type in opResult, so the numbers must stay equal to those the
// notices carry.
enum LegionOperation : int {
    Create = 1,
    Dissolve = 2,
    Upgrade = 3,
    Contribute = 4,
    Kickout = 5,
    AgreeClaim = 6,
    RefuseClaim = 7,
    Quit = 8,
    Claim = 9,
    Appoint = 10,
};

}

// ---- the window ----

void CorpsManager::OnInit()
{
    // One handler serves the three tabs: each closure carries its own tab object, and OnTitleClick
    // tells them apart by the object's name. A tab the window lacks is skipped.
    for (const char* title : {titleCorpsList, titleMyCorps, titleCorpsContribution}) {
        Engine::Transform* tab = Child(GetGameObject(), title);
        auto* button = tab ? tab->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (button)
            button->onClick.Add([this, object = &tab->GetGameObject()] {
                Guarded("OnTitleClick", [this, object] { OnTitleClick(*object); });
            });
    }
    Engine::GameObject& root = GetGameObject();
    BindButton(root, "ViewAllCorps/PrePage", [this] { Guarded("OnClickPrePage", [this] { OnClickPrePage(); }); });
    BindButton(root, "ViewAllCorps/NextPage", [this] { Guarded("OnClickNextPage", [this] { OnClickNextPage(); }); });
    BindButton(root, "Close", [this] { Guarded("CloseCorpsUI", [this] { CloseCorpsUI(); }); });
    BindButton(root, "ViewMyCorpsEmpty/Create", [this] { Guarded("TypeCorpsName", [this] { TypeCorpsName(); }); });
    BindButton(root, "ViewMyCorps/BottomLeft/Disslove",
               [this] { Guarded("DissloveCorps", [this] { DissloveCorps(); }); });
    BindButton(root, "ViewMyCorps/BottomLeft/Quit", [this] { Guarded("QuitCorps", [this] { QuitCorps(); }); });
    BindButton(root, "ViewMyCorps/BottomLeft/Claimer",
               [this] { Guarded("ShowClaimerUI", [this] { ShowClaimerUI(); }); });
}

void CorpsManager::SubscribeAll()
{
    // A second call would register every handler twice. The flag prevents that until UnSubscribe
    // clears it.
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    Subscribe(GfxTopics::GeSyncAllCorps,
              [this](std::int32_t total, const std::vector<CorpsBrief>& list) { HandleSyncCorpsList(total, list); });
    Subscribe(GfxTopics::GeSyncMyCorpsInfo, [this](const CorpsInfo& info) { HandleSyncMyCorpsInfo(info); });
    Subscribe(GfxTopics::GeCorpsOpResult, [this](const CorpsOpResult& notice) { opResult(notice); });
    // The query lost with the link is never answered.
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
        // Failures of other requests arrive on the same topic, so the wait ends just for this
        // query, and just while it is pending.
        if (m_WaitingCorpsInfo && request == static_cast<std::int32_t>(JsonMessageID::QueryCorpsInfo))
            WaitForCorpsInfo(false);
    });
}

void CorpsManager::WaitForCorpsInfo(bool waiting)
{
    // The flag and the published hint change together here. OnHide and the failure handler look at
    // the flag to know whether a hint of this window is still up.
    m_WaitingCorpsInfo = waiting;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, waiting);
}

void CorpsManager::OnShow()
{
    // The first showing, and the first after "ge_ui_unsubscribe", hear again
    // and start on the own corps.
    // In the first frame shown: a window loaded hidden passes through a
    // showing that no player saw.
    if (!m_Subscribed)
        m_StartOnFrame = true;
}

void CorpsManager::OnHide()
{
    // Shown and hidden again before a frame ran, the window drops its pending start and neither
    // subscribes nor asks.
    m_StartOnFrame = false;
    // A closed window keeps no hint up for its query.
    if (m_WaitingCorpsInfo)
        WaitForCorpsInfo(false);
}

void CorpsManager::OnFrame()
{
    if (!m_StartOnFrame)
        return;
    m_StartOnFrame = false;
    // Subscribing comes first, so that the handlers are in place when the answer to ShowMyCorps'
    // query arrives.
    SubscribeAll();
    ShowMyCorps();
}

void CorpsManager::OnUnsubscribe() { UnSubscribe(); }

void CorpsManager::UnSubscribe()
{
    DropSubscriptions();
    // With the flag cleared, the next OnShow sets up the start again; left set, the window would
    // stay without its handlers.
    m_Subscribed = false;
}

void CorpsManager::ShowView(const char* view)
{
    // Shows the one view named and hides the other four. The comparison is by text, since
    // comparing the char pointers would depend on where the literals are stored.
    for (const char* name : {viewCorpsList, viewMyCorpsEmpty, viewMyCorps, viewCorpsContribution, viewClaimer})
        SetActive(GetGameObject(), name, std::string_view(name) == view);
}

// A press on the tab that is already open is ignored, so repeated presses send no further queries.
void CorpsManager::OnTitleClick(Engine::GameObject& clicked)
{
    const std::string& name = clicked.Name();
    if (name == titleCorpsList) {
        if (currentPanel != ALLCORPS)
            ShowCorpsList();
    } else if (name == titleMyCorps) {
        if (currentPanel != MYCORPS)
            ShowMyCorps();
    } else if (name == titleCorpsContribution) {
        if (currentPanel != CONTRIBUTION)
            ShowCorpsContribution();
    }
}

void CorpsManager::ShowCorpsList()
{
    // The page number is kept when the tab is left, so coming back asks again for the page last
    // looked at.
    SyncCorpsList();
    ShowView(viewCorpsList);
    currentPanel = ALLCORPS;
}

void CorpsManager::ShowCorpsContribution()
{
    ShowView(viewCorpsContribution);
    currentPanel = CONTRIBUTION;
}

void CorpsManager::ShowMyCorps()
{
    // The hint goes up before the query is published. Were the answer handled during the publish,
    // a hint raised afterwards would stay with nothing left to take it down.
    WaitForCorpsInfo(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsInfo);
    ShowView(viewMyCorps);
    currentPanel = MYCORPS;
}

void CorpsManager::ShowClaimerUI()
{
    // The applicants come from the info kept by HandleSyncMyCorpsInfo; no query is made here. With
    // no info yet, or no applicants in it, the tip appears and the current view stays.
    if (!m_corpsInfo || m_corpsInfo->Confirms.empty()) {
        Tip(Dict::Get(c_NoClaimerTip));
        return;
    }
    ShowView(viewClaimer);
    // A value of its own, so the contribution tab still answers: counted as
    // the contribution view, a press on that tab would do nothing.
    currentPanel = CLAIMER;
}

void CorpsManager::OnClickPrePage()
{
    if (corpsPageNumber <= 0)
        return;
    --corpsPageNumber;
    SyncCorpsList();
}

void CorpsManager::OnClickNextPage()
{
    // Past the last page the total gives there is nothing to ask for.
    if (m_TotalCorps && (corpsPageNumber + 1) * corpsCountPerPage >= *m_TotalCorps)
        return;
    // With a total of 13, page 0 (6 >= 13) and page 1 (12 >= 13) may advance, and page 2 (18 >=
    // 13) may not. With a total of 12, page 1 is already the last. Before the first list there is
    // no total, and so no upper limit.
    ++corpsPageNumber;
    SyncCorpsList();
}

void CorpsManager::SyncCorpsList()
{
    // Positions count from 1: page 0 asks for 1 up to 7 and page 2 for 13 up to 19, the end left
    // out.
    const int first = corpsPageNumber * corpsCountPerPage + 1;
    // The lobby's end position is not included (the join window's batches
    // of five end at 6): an end of first + 5 would leave every page's sixth
    // corps out of the list for good.
    const int end = first + corpsCountPerPage;
    // The number shown in a row is counted here, not read from the answer. AddCorpsRow goes on
    // from this value, so page 1 numbers its rows 7 to 12.
    currentCorpsSeq = first;
    SetActive(GetGameObject(), "ViewAllCorps/Num", false);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestAllCorps, first, end, std::string());
}

void CorpsManager::CloseCorpsUI()
{
    ClearItem();
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Shows the confirmation dialog and sets it up for one operation. The dialog object is looked up
// after the window is shown, and the member is handed over before InitOpenType, so that the chosen
// mode starts with its member in place. A null member leaves the one in the dialog untouched.
void CorpsManager::OpenVerification(int openType, const CorpsMemberInfo* member)
{
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName(UIVerification::c_WindowName);
    Engine::GameObject* object = windows.GetWindowGoByName(UIVerification::c_WindowName);
    auto* dialog = object ? object->GetComponent<UIVerification>() : nullptr;
    if (!dialog)
        return;
    if (member)
        dialog->setCorpsMemberInfo(*member);
    dialog->InitOpenType(static_cast<UIVerification::OpenType>(openType));
}

void CorpsManager::TypeCorpsName() { OpenVerification(static_cast<int>(UIVerification::OpenType::AddCorps), nullptr); }

void CorpsManager::DissloveCorps()
{
    OpenVerification(static_cast<int>(UIVerification::OpenType::DissloveCorps), nullptr);
}

void CorpsManager::QuitCorps() { OpenVerification(static_cast<int>(UIVerification::OpenType::QuitCorps), nullptr); }

// Lays the rows of a grid out again; the callers use it once they have finished adding or removing
// rows.
void CorpsManager::Reposition(const char* gridPath)
{
    if (Engine::Transform* grid = Child(GetGameObject(), gridPath))
        if (auto* layout = grid->GetGameObject().GetComponent<Ui::UIGrid>())
            layout->Reposition();
}

// Empties both the corps list and the member list. A reference that no longer yields an object is
// passed over, and its entry leaves with the clear all the same.
void CorpsManager::ClearItem()
{
    for (auto& [id, row] : corpsDic)
        if (Engine::GameObject* object = row.Get())
            Engine::DestroyNow(object);
    corpsDic.clear();
    for (auto& [id, entry] : myCorpsMem)
        if (Engine::GameObject* object = entry.first.Get())
            Engine::DestroyNow(object);
    myCorpsMem.clear();
}

// The map is keyed by the row object's instance id, not by the corps guid, so each row's CorpItem
// is asked in turn. Once ClearItem has run, for instance for the own corps' answer, no name is
// found.
std::optional<std::string> CorpsManager::getCorpsName(std::uint64_t guid) const
{
    for (const auto& [id, row] : corpsDic)
        if (Engine::GameObject* object = row.Get())
            if (auto* item = object->GetComponent<CorpItem>(); item && item->CorpID() == guid)
                return item->CorpsName();
    return std::nullopt;
}

void CorpsManager::HandleSyncCorpsList(std::int32_t total, const std::vector<CorpsBrief>& list)
{
    // Kept as the limit for OnClickNextPage.
    m_TotalCorps = total;
    ClearItem();
    SetActive(GetGameObject(), "ViewAllCorps/Title", true);
    for (const CorpsBrief& brief : list)
        AddCorpsRow(brief);
    Reposition("ViewAllCorps/ScrollView/Grid");
}

void CorpsManager::AddCorpsRow(const CorpsBrief& brief)
{
    Engine::Transform* grid = Child(GetGameObject(), "ViewAllCorps/ScrollView/Grid");
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(CorpItem::c_TemplatePath, true);
    // Checked before a row is made, so a missing grid or template leaves nothing behind.
    if (!grid || !original)
        return;
    Engine::GameObject* row = Engine::Instantiate(*original, grid);
    auto* item = row ? row->GetComponent<CorpItem>() : nullptr;
    // A row without CorpItem is destroyed at once: it is not yet in corpsDic, so ClearItem would
    // not find it later.
    if (!item) {
        if (row)
            Engine::DestroyNow(row);
        return;
    }
    item->setCorpID(brief.m_Guid);
    // The item keeps the name as it came, which getCorpsName hands out; just the label text below
    // is escaped.
    item->setCorpsName(brief.m_Name);
    corpsDic[row->InstanceId()] = row;
    SetText(*row, "number", std::to_string(currentCorpsSeq++));
    SetText(*row, "name", Ui::Markup::Escape(brief.m_Name));
    SetText(*row, "lv", "Lv." + std::to_string(brief.m_Level));
    SetText(*row, "chief", Ui::Markup::Escape(brief.m_ChiefName));
    SetText(*row, "chapacy", std::to_string(brief.m_MemberNum) + "/" + Capacity(brief.m_Level));
    SetText(*row, "zhanli", std::to_string(brief.m_FightScore));
}

// Takes the answer to ShowMyCorps' query. The wait, the tip state and the labels are settled in
// any case; member rows, controls and the kept info need the window to be visible.
void CorpsManager::HandleSyncMyCorpsInfo(const CorpsInfo& info)
{
    WaitForCorpsInfo(false);
    ClearItem();
    std::uint64_t self = 0;
    std::uint64_t applied = 0;
    // Copies the two values out of the role, so that nothing refers to it after the callback.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        self = role.m_Guid;
        applied = role.Social().m_AppliedCorpsId;
    });
    // The corps tip is on when applicants wait for this corps or the player has an application of
    // his own open: no applicants but an applied id of 42 still gives true.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSystemNewTipStateChange, SystemNewTipType::Corps,
                                              !info.Confirms.empty() || applied != 0);
    Engine::GameObject& root = GetGameObject();
    SetText(root, "ViewMyCorps/TopLeft/CorpsNameValue", Ui::Markup::Escape(info.Name));
    SetText(root, "ViewMyCorps/TopLeft/CorpsLevelValue", std::to_string(info.Level));
    SetText(root, "ViewMyCorps/TopLeft/CorpsMemberValue",
            std::to_string(info.Members.Size()) + "/" + Capacity(info.Level));
    SetText(root, "ViewMyCorps/TopLeft/CorpsFightScoreValue", std::to_string(info.Score));
    if (UIManager::Instance().IsWindowVisible(c_WindowName)) {
        // A pass of its own before the rows are made: AddMemberRow reads myTitle to decide on the
        // kick-out control, so the player's title must be known before the first row.
        for (const auto& [guid, member] : info.Members)
            if (member.Guid == self)
                myTitle = member.Title;
        for (const auto& [guid, member] : info.Members)
            AddMemberRow(member);
        const bool leader = myTitle == LegionTitle::Leader;
        SetActive(root, "ViewMyCorps/BottomLeft/Claimer", leader);
        SetActive(root, "ViewMyCorps/BottomLeft/Disslove", leader);
        SetActive(root, "ViewMyCorps/BottomLeft/Notice", leader);
        SetActive(root, "ViewMyCorps/BottomLeft/Mail", true);
        // A leader is offered dissolving, the others quitting, so one of the two controls shows at
        // a time.
        SetActive(root, "ViewMyCorps/BottomLeft/Quit", !leader);
        SetActive(root, "ViewMyCorps/TopLeft", true);
        SetText(root, "ViewMyCorps/BottomLeft/Claimer/ClaimerCount", std::to_string(info.Confirms.size()));
        // The copy that ShowClaimerUI reads. An answer arriving while the window is hidden does
        // not replace it.
        m_corpsInfo = info;
    }
    Reposition("ViewMyCorps/ScrollView/Grid");
}

void CorpsManager::AddMemberRow(const CorpsMemberInfo& member)
{
    Engine::Transform* grid = Child(GetGameObject(), "ViewMyCorps/ScrollView/Grid");
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(CorpsMember::c_TemplatePath, true);
    if (!grid || !original)
        return;
    Engine::GameObject* row = Engine::Instantiate(*original, grid);
    if (!row)
        return;
    // The row gets its own copy of the member, which its kick-out press passes on to the dialog.
    if (auto* item = row->GetComponent<CorpsMember>())
        item->setCorpsMemberInfo(member);
    // The member is stored beside the row because the key is the instance id; opResult finds a
    // kicked member's row by the Guid in it.
    myCorpsMem[row->InstanceId()] = {row, member};
    SetText(*row, "name", Ui::Markup::Escape(member.Nickname));
    SetText(*row, "lv", "Lv." + std::to_string(member.Level));
    SetPortrait(*row, member.HeroId);
    SetText(*row, "zhanli", std::to_string(member.FightScore));
    // The control stays just where a leader looks at someone else's row. It is hidden on a
    // leader's row, and on every row for a viewer who is not the leader.
    if (member.Title == LegionTitle::Leader || myTitle != LegionTitle::Leader)
        SetActive(*row, "kickout", false);
}

// Asks the applicant list inside the claimer view. Without the view, the list or the applicant the
// name is empty, and the tip is still shown.
std::string CorpsManager::ClaimerName(std::uint64_t guid)
{
    Engine::Transform* view = Child(GetGameObject(), viewClaimer);
    auto* list = view ? view->GetGameObject().GetComponent<CorpsClaimerUI>() : nullptr;
    std::optional<std::string> name = list ? list->getClaimerName(guid) : std::nullopt;
    return name.value_or(std::string());
}

// Acts on the outcome of a corps operation. A result of 0 means success; other results change
// nothing here, except for Claim, which answers to c_InConfirms alone.
void CorpsManager::opResult(const CorpsOpResult& notice)
{
    switch (notice.m_Type) {
    case Create:
        if (notice.m_Result == 0) {
            Tip(Dict::Get(c_CreatedTip));
            ShowMyCorps();
        }
        break;
    case Dissolve:
        if (notice.m_Result == 0) {
            Tip(Dict::Get(c_DissolvedTip));
            // The rows go at once, without waiting for the answer to the query that ShowMyCorps
            // sends next.
            ClearItem();
            ShowMyCorps();
        }
        break;
    case Upgrade:
        // Upgrade, Contribute and Appoint leave this window as it is and just pass their success
        // on as an event.
        if (notice.m_Result == 0)
            GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsUpgradeResult);
        break;
    case Contribute:
        if (notice.m_Result == 0)
            GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsContributeResult);
        break;
    case Kickout:
        if (notice.m_Result == 0) {
            // The member's row goes, and its entry with it.
            for (auto it = myCorpsMem.begin(); it != myCorpsMem.end();) {
                if (it->second.second.Guid != notice.m_Targetid) {
                    ++it;
                    continue;
                }
                if (Engine::GameObject* object = it->second.first.Get())
                    Engine::DestroyNow(object);
                // Erasing makes the old iterator invalid, so the loop goes on from the one erase
                // returns and advances by hand in the other branch.
                it = myCorpsMem.erase(it);
            }
            Reposition("ViewMyCorps/ScrollView/Grid");
        }
        break;
    case AgreeClaim:
    case RefuseClaim:
        if (notice.m_Result == 0) {
            // The name first: the list lets the applicant go with the delete.
            NamedTip(notice.m_Type == AgreeClaim ? c_AgreedTip : c_RefusedTip, ClaimerName(notice.m_Targetid));
            GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsClaimerDelete, notice.m_Targetid);
        }
        break;
    case Quit:
        if (notice.m_Result == 0) {
            // Asks for the own corps again, since the info shown is that of the corps just left.
            ShowMyCorps();
            Tip(Dict::Get(c_QuitTip));
        }
        break;
    case Claim:
        if (notice.m_Result == c_InConfirms)
            Tip(Dict::Get(c_InConfirmsTip));
        break;
    case Appoint:
        if (notice.m_Result == 0)
            GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsAppointResult);
        break;
    default:
        break;
    }
}

