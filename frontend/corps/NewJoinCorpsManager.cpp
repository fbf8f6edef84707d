/*
 * Runs the window for joining or founding a corps. The list is loaded in ranges: Request publishes
 * the range and keyword, AddCorpsInfo spreads each answer over pages of rows, and OnFrame asks for
 * the next range once the last loaded page is centred. Rows publish their own join requests, and
 * the results come back to the window, which marks the row. Founding a corps hides the window and
 * keeps a wait hint up until the new corps data arrives or its query fails. ClearPageList resets
 * all paging state and must come before the first request of any new list.
 */
#include "frontend/corps/NewJoinCorpsManager.h"

#include <algorithm>
#include <charconv>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/corps/CorpsNameRule.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Returns null when the path does not exist, so callers can treat parts of the row as optional.
Engine::GameObject* ChildAt(Engine::GameObject& row, const char* path)
{
    Engine::Transform* found = row.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

}

// Clearing the handlers first keeps a second Init from stacking them. The click reads corpsInfo
// when it happens, so it shows the notice of the latest SetInfo. The manager is kept as a plain
// pointer and must outlive the row's button.
void NewCorpsInfoListManager::Init(int i, const CorpsBrief& info, NewJoinCorpsManager* manager)
{
    SetInfo(i, info);
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>()) {
        button->onClick.Clear();
        button->onClick.Add([this, manager] {
            if (manager)
                manager->SetManifesto(Ui::Markup::Escape(corpsInfo.m_Notice));
        });
    }
}

void NewCorpsInfoListManager::SetInfo(int i, const CorpsBrief& info)
{
    corpsInfo = info;
    Engine::GameObject& row = GetGameObject();
    CorpsWindowKit::SetTextAt(row, "index", std::to_string(i));
    CorpsWindowKit::SetTextAt(row, "name", Ui::Markup::Escape(info.m_Name));
    CorpsWindowKit::SetTextAt(row, "level", std::to_string(info.m_Level));
    CorpsWindowKit::SetTextAt(row, "fight", std::to_string(info.m_FightScore));
    // The capacity comes from the level table: 12 members at a level with room for 30 read
    // "12/30", and a level without a table row reads "12/0".
    const CorpsLevelConfig* level = CorpsLevelConfigProvider::Instance().GetConfigById(info.m_Level);
    CorpsWindowKit::SetTextAt(row, "memebers",
                              std::to_string(info.m_MemberNum) + "/" + std::to_string(level ? level->m_Capacity : 0));
    Engine::GameObject* applied = ChildAt(row, "applied");
    Engine::GameObject* apply = ChildAt(row, "applyButton");
    if (!applied || !apply)
        return;
    SetStatus(info.m_IsApplied);
    // The old handler goes in either case, and only a corps not yet applied to gets a new one. The
    // guid is copied because the info reference may be gone by the time of the click.
    if (Ui::UIButton* button = apply->GetComponent<Ui::UIButton>()) {
        button->onClick.Clear();
        if (!info.m_IsApplied) {
            const std::uint64_t guid = info.m_Guid;
            button->onClick.Add([guid] { LogicSystem::PublishLogicEvent(LogicTopics::GeJoinCorps, guid); });
        }
    }
}

// Swaps the applied mark and the apply button so that exactly one of them is active. If either is
// missing, neither is changed.
void NewCorpsInfoListManager::SetStatus(bool isApply)
{
    Engine::GameObject& row = GetGameObject();
    Engine::GameObject* applied = ChildAt(row, "applied");
    Engine::GameObject* apply = ChildAt(row, "applyButton");
    if (!applied || !apply)
        return;
    applied->SetActive(isApply);
    apply->SetActive(!isApply);
}

std::span<const WidgetPath> NewJoinCorpsManager::WidgetPaths() const
{
    using W = NewJoinCorpsManager;
    using N = WidgetNeed;
    // pageGrid and centerOnChild share the path "List/Scroll/Pages", as they are two components of
    // the same object.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::closeButton>("Close", N::Required),
        Widget<&W::CorpsNameLabel>("Create/Name", N::Required),
        Widget<&W::CorpsNoticeLabel>("Create/Notice", N::Required),
        Widget<&W::CorpsNameHint1>("Create/NameHint", N::Optional),
        Widget<&W::iconToggles>("Create/Icons", N::Optional),
        Widget<&W::checkNameButton>("Create/Check", N::Required),
        Widget<&W::createButton>("Create/Confirm", N::Required),
        Widget<&W::searchButton>("List/Search", N::Optional),
        Widget<&W::restoreButton>("List/Restore", N::Optional),
        Widget<&W::searchLable>("List/SearchInput", N::Optional),
        Widget<&W::CorpsManifesto>("List/Manifesto", N::Optional),
        Widget<&W::pageNum>("List/PageNum", N::Optional),
        Widget<&W::scrollView>("List/Scroll", N::Optional),
        Widget<&W::pageGrid>("List/Scroll/Pages", N::Required),
        Widget<&W::centerOnChild>("List/Scroll/Pages", N::Optional),
    };
    return s_Widgets;
}

void NewJoinCorpsManager::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("maxLine", maxLine);
    fields.Read("perRequestInfo", perRequestInfo);
    // Both need at least 1: maxLine is a divisor in AddCorpsInfo, and a perRequestInfo of 0 would
    // make OnFrame ask for the same range again.
    maxLine = std::max(1, maxLine);
    perRequestInfo = std::max(1, perRequestInfo);
}

void NewJoinCorpsManager::OnInit()
{
    // Wires a button if the layout has it, and runs its action through Guarded under the given
    // site name.
    auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, auto action) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, action); });
    };
    bind(closeButton, "Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); });
    bind(searchButton, "Search", [this] { OnSearch(); });
    bind(restoreButton, "Restore", [this] { OnRestore(); });
    bind(checkNameButton, "CheckName", [this] { OnCheckNameClick(); });
    bind(createButton, "CreateCorps", [this] { CreateCorps(); });
    SetManifesto(std::string());
    InitIcons();
    Subscribe(GfxTopics::GeCreateCorpsResult, [this](std::int32_t result, std::int32_t bound, std::int32_t diamonds) {
        HandleCreateCorps(result, bound, diamonds);
    });
    Subscribe(GfxTopics::GeCheckCorpsName, [this](std::int32_t result) { HandleCheckNameResult(result); });
    Subscribe(GfxTopics::GeSyncAllCorps,
              [this](std::int32_t total, const std::vector<CorpsBrief>& batch) { AddCorpsInfo(total, batch); });
    Subscribe(GfxTopics::GeJoinCorpsResult,
              [this](std::int32_t result, std::uint64_t guid) { HandleJoinCorps(result, guid); });
    // The window is closed while the query runs: its answer or its loss ends the wait.
    Subscribe(GfxTopics::GeSyncMyCorpsInfo, [this](const CorpsInfo&) {
        if (m_WaitingCorpsInfo)
            WaitForCorpsInfo(false);
    });
    // The failure topic covers all lobby requests, so the id is compared; a different failed
    // request leaves the wait on.
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
        if (m_WaitingCorpsInfo && request == static_cast<std::int32_t>(JsonMessageID::QueryCorpsInfo))
            WaitForCorpsInfo(false);
    });
    // The name hint stays hidden until the first check result arrives.
    if (Ui::UILabel* hint = CorpsNameHint1.Resolve(*this))
        hint->GetGameObject().SetActive(false);
}

void NewJoinCorpsManager::InitIcons()
{
    Engine::Transform* icons = iconToggles.Resolve(*this);
    if (!icons)
        return;
    // Counts only children that carry a toggle. With a toggle, a plain object and another toggle,
    // the two toggles become 1 and 2. The number is the object's name, the key of the icon table
    // and the icon sent on creation.
    int position = 0;
    for (int child = 0; child < icons->ChildCount(); ++child) {
        Engine::GameObject& object = icons->GetChild(child)->GetGameObject();
        Ui::UIToggle* toggle = object.GetComponent<Ui::UIToggle>();
        if (!toggle)
            continue;
        const int number = ++position;
        object.SetName(std::to_string(number));
        if (Ui::UISprite* sprite = object.GetComponent<Ui::UISprite>()) {
            const CorpsIconConfig* row = CorpsIconConfigProvider::Instance().GetDataById(number);
            sprite->SetSpriteName(row ? row->ImageName : std::string("null"));
        }
        // The change event also comes when a toggle goes off; only the one that is on may set
        // selectedIcon.
        toggle->onChange.Add([this, toggle, number] {
            if (toggle->Value())
                selectedIcon = number;
        });
    }
}

void NewJoinCorpsManager::OnShow()
{
    // Clearing comes first because it puts from and to back to the start of the list, and Request
    // sends them as they stand.
    ClearPageList();
    m_Keyword.clear();
    Request();
}

// The answer comes back through GeSyncAllCorps to AddCorpsInfo. The keyword is part of each
// request, so later pages of a search stay within it.
void NewJoinCorpsManager::Request()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestAllCorps, from, to, m_Keyword);
}

void NewJoinCorpsManager::OnSearch()
{
    ClearPageList();
    const Ui::UIInput* input = searchLable.Resolve(*this);
    // An untouched input still holding the placeholder counts as no keyword, as does a missing
    // input.
    m_Keyword = input && input->Value() != c_SearchPlaceholder ? input->Value() : std::string();
    Request();
}

// Returns from a search to the full list, emptying both the input and the stored keyword.
void NewJoinCorpsManager::OnRestore()
{
    ClearPageList();
    if (Ui::UIInput* input = searchLable.Resolve(*this))
        input->SetValue(std::string());
    m_Keyword.clear();
    Request();
}

void NewJoinCorpsManager::SetManifesto(const std::string& content)
{
    CorpsWindowKit::SetText(CorpsManifesto.Resolve(*this), content);
}

// Gives what the player sees in the input: the default text while nothing has been typed. The
// result can therefore be a placeholder, which CreateCorps tests for.
std::string NewJoinCorpsManager::Shown(const Ui::UIInput* input)
{
    if (!input)
        return std::string();
    return input->Value().empty() ? input->DefaultText() : input->Value();
}

bool NewJoinCorpsManager::VerifyCorpsName(const std::string& name) { return CorpsNameRule::VerifyCorpsName(name); }

void NewJoinCorpsManager::CreateCorps()
{
    const std::string name = Shown(CorpsNameLabel.Resolve(*this));
    const Ui::UIInput* noticeInput = CorpsNoticeLabel.Resolve(*this);
    const std::string notice = noticeInput ? noticeInput->Value() : std::string();
    if (!VerifyCorpsName(name))
        return;
    // A name of spaces alone finds no first character and gets the empty-name tip, just like the
    // untouched placeholder.
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos || name == c_NamePlaceholder) {
        CorpsWindowKit::Tip(Dict::Get(c_EmptyNameTip));
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateCorps, name, notice, static_cast<std::int32_t>(selectedIcon));
}

void NewJoinCorpsManager::OnCheckNameClick()
{
    const std::string name = Shown(CorpsNameLabel.Resolve(*this));
    if (VerifyCorpsName(name))
        LogicSystem::PublishLogicEvent(LogicTopics::GeCheckCorpsName, name);
}

// A nonzero result shows its error tip and leaves the window open for another try.
void NewJoinCorpsManager::HandleCreateCorps(std::int32_t result, std::int32_t boundDiamonds, std::int32_t diamonds)
{
    (void)boundDiamonds;
    (void)diamonds;
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    UIManager::Instance().HideWindowByName(c_WindowName);
    // The wait is set before the query goes out, so even an immediate answer finds the flag set
    // and can end it.
    WaitForCorpsInfo(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsInfo);
}

// Keeps the flag and the visible hint in step; change the wait only through here.
void NewJoinCorpsManager::WaitForCorpsInfo(bool waiting)
{
    m_WaitingCorpsInfo = waiting;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, waiting);
}

// A result of 0 means the name is free; any other value shows the taken text.
void NewJoinCorpsManager::HandleCheckNameResult(std::int32_t result)
{
    Ui::UILabel* hint = CorpsNameHint1.Resolve(*this);
    if (!hint)
        return;
    hint->GetGameObject().SetActive(true);
    if (result != 0) {
        hint->SetText(Dict::Format(c_NameTakenText));
        hint->SetColor(Engine::Color(255, 0, 0, 1));
    } else {
        hint->SetText(Dict::Format(c_NameFreeText));
        hint->SetColor(Engine::Color(0, 255, 0, 1));
    }
}

// Returns the list to its state before any answer. With a perRequestInfo of 20, from and to become
// 1 and 21, and the next request moves them to 21 and 41.
void NewJoinCorpsManager::ClearPageList()
{
    index = 1;
    pageIndex = 1;
    newPageMark = 0;
    from = 1;
    to = perRequestInfo + 1;
    newPage = nullptr;
    newPageGrid = nullptr;
    newRequestLock = false;
    if (Ui::UIScrollView* view = scrollView.Resolve(*this))
        view->ResetPosition();
    for (const Engine::ObjectRef<Engine::GameObject>& page : pageList)
        if (Engine::GameObject* object = page.Get())
            Engine::DestroyNow(object);
    // corpsList holds plain pointers to components on the pages just destroyed, so it must be
    // emptied along with them.
    pageList.clear();
    corpsList.clear();
    m_ShownPage = nullptr;
    // No page count is negative, so -1 makes OnFrame write the page label again.
    m_ShownAmount = -1;
}

void NewJoinCorpsManager::AddCorpsInfo(std::int32_t total, const std::vector<CorpsBrief>& batch)
{
    Ui::UIGrid* pages = pageGrid.Resolve(*this);
    if (!pages)
        return;
    const int corps = std::max(0, total);
    // Rounds up: 25 corps at 10 lines give (25 + 9) / 10 = 3 pages. An empty list still counts as
    // 1 page, and a negative total is taken as 0.
    pageAmount = std::max(1, (corps + maxLine - 1) / maxLine);
    auto pageOriginal = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_PageTemplate, true);
    auto rowOriginal = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowTemplate, true);
    if (!pageOriginal || !rowOriginal) {
        LogSystem::Error("NewJoinCorpsManager: the templates {0} or {1} are missing", std::string(c_PageTemplate),
                         std::string(c_RowTemplate));
        return;
    }
    for (const CorpsBrief& brief : batch) {
        // The open page carries over between batches. At 10 lines, a first batch of 15 fills page
        // 1 and half of page 2; the next batch goes on with the sixth line of page 2.
        if (newPageMark >= maxLine || !newPage) {
            Engine::GameObject* page = Engine::Instantiate(*pageOriginal, &pages->GetTransform());
            if (!page)
                return;
            // The page number is stored as the object's name, which OnFrame reads for the page
            // label.
            page->SetName(std::to_string(pageIndex));
            Engine::Transform* inner = page->GetTransform().Find("Grid");
            newPage = page;
            newPageGrid = inner ? inner->GetGameObject().GetComponent<Ui::UIGrid>() : nullptr;
            newPageMark = 0;
            ++pageIndex;
            pageList.emplace_back(page);
        }
        Ui::UIGrid* rows = newPageGrid.Get();
        if (!rows)
            return;
        Engine::GameObject* row = Engine::Instantiate(*rowOriginal, &rows->GetTransform());
        if (NewCorpsInfoListManager* item = row ? row->GetComponent<NewCorpsInfoListManager>() : nullptr) {
            // The running index goes on across pages and batches, so rows are numbered through the
            // whole list.
            item->Init(index, brief, this);
            corpsList.push_back(item);
        }
        ++newPageMark;
        ++index;
        rows->Reposition();
    }
    pages->Reposition();
    Ui::UICenterOnChild* center = centerOnChild.Resolve(*this);
    // Centres on the first page only while nothing is centred, so a later batch does not pull the
    // player back to the start.
    if (center && !center->CenteredObject() && !pageList.empty())
        center->CenterOn(&pageList.front()->GetTransform());
    // The batch is in place, so OnFrame may ask for the next range again.
    newRequestLock = true;
}

void NewJoinCorpsManager::OnFrame()
{
    Ui::UICenterOnChild* center = centerOnChild.Resolve(*this);
    const Engine::GameObject* centred = center ? center->CenteredObject() : nullptr;
    // The label is rewritten only when the centred page or the page count has changed, not each
    // frame.
    if (centred != m_ShownPage || pageAmount != m_ShownAmount) {
        m_ShownPage = centred;
        m_ShownAmount = pageAmount;
        CorpsWindowKit::SetText(pageNum.Resolve(*this),
                                (centred ? centred->Name() : std::string("1")) + "/" + std::to_string(pageAmount));
    }
    // Asks for more only when pages are still missing and the player has reached the last loaded
    // one. With 45 corps at 10 lines there are 5 pages; after 20 rows, centring page 2 triggers
    // the next request.
    if (static_cast<int>(pageList.size()) < pageAmount && !pageList.empty() && newRequestLock && centred &&
        centred == pageList.back().Get()) {
        // Closed until AddCorpsInfo has placed the answer; otherwise each frame spent on the last
        // page would send another request.
        newRequestLock = false;
        from += perRequestInfo;
        to += perRequestInfo;
        // A search goes on with its keyword.
        Request();
    }
}

void NewJoinCorpsManager::HandleJoinCorps(std::int32_t result, std::uint64_t guid)
{
    // The penalty result has its own tip and must be tested before the general error branch, which
    // would take it too.
    if (result == c_InPenaltyTime) {
        CorpsWindowKit::Tip(Dict::Get(c_PenaltyTip));
        return;
    }
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // The list may have been cleared or searched anew since the request. If the corps is no longer
    // listed, there is no row to mark.
    auto found = std::ranges::find_if(corpsList,
                                      [guid](const NewCorpsInfoListManager* row) { return row->Info().m_Guid == guid; });
    if (found != corpsList.end())
        (*found)->SetStatus(true);
}
