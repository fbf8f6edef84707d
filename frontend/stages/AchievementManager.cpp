/*
 * Fills the achievement window from the config table and the role's records. OnShow fills the
 * summary and then the detail list, where InitDetailGrid keeps one row per achievement, broad for
 * the open one and narrow for the others. Row clicks publish topics that come back to DetailOpen
 * and DetailClose and rebuild the list; a reward claim goes to the logic side and returns through
 * UpdateUI. detailItemList and m_DetailBroad run in parallel, entry for entry, and must change
 * together. Without a role the detail list stays as it is.
 */
#include "frontend/stages/AchievementManager.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// The states of a record. In a broad row each one shows a different part: the award icons in
// progress, the claim button when the reward is ready, the obtained mark when all is done.
constexpr int c_InProgress = 1;
constexpr int c_RewardReady = 2;
constexpr int c_AllDone = 3;
const Engine::Color c_StarLit = Engine::Color::White();
const Engine::Color c_StarGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A row leaves the list at once and goes at the end of the frame: the click
// that rebuilt the list may be running on it.
void Retire(Engine::GameObject* row)
{
    // RowAt and the rebuilds pass whatever a stored reference gives, which is null once the object
    // is gone.
    if (!row)
        return;
    row->SetActive(false);
    Engine::Destroy(row);
}

void ReadRef(Engine::FieldReader& fields, const char* name, auto& ref) { ref.Read(fields, name); }

// The narrow row skips its writes when this holds, so a record field newly shown there has to be
// compared here too, or the row would go stale.
bool SameRecord(const AchievementInfo& a, const AchievementInfo& b)
{
    return a.id == b.id && a.state == b.state && a.step == b.step && a.progress == b.progress;
}

// The progress text of a kind, and its share for a bar.
std::string ProgressOf(const RoleInfo& role, int type, float& share)
{
    int finished = 0;
    int total = 0;
    std::string text = role.Progress().GetAchievementProgress(type, finished, total);
    // Cast before dividing, as integers would give 0 for every unfinished kind: 3 of 12 is 0.25. A
    // total of 0 gives a share of 0 and no division by zero.
    share = total > 0 ? static_cast<float>(finished) / static_cast<float>(total) : 0.0f;
    return text;
}

}

AchievementInfo AchievementRecordOf(const RoleInfo& role, int id)
{
    auto it = role.Progress().m_AchievementInfo.find(id);
    if (it != role.Progress().m_AchievementInfo.end())
        return it->second;
    AchievementInfo open;
    open.id = id;
    open.state = c_InProgress;
    open.step = 0;
    return open;
}

std::string AchievementDescription(const AchievementConfig* config, const AchievementInfo* info)
{
    if (!config || !info)
        return std::string();
    const std::vector<int>& conditions = config->m_StepConditionList;
    // Has to come before the clamp below: on an empty list size() - 1 would wrap round to a huge
    // index.
    if (conditions.empty())
        return StringFormat(config->m_Description, 0);
    // Clamps the step into the list. With conditions 10, 20, 30 a finished record at step 3 takes
    // index 2 and shows 30; a step of -1 takes index 0. The negative case is raised to 0 before
    // the cast, which would otherwise make it a huge number.
    const std::size_t step = std::min(static_cast<std::size_t>(std::max(info->step, 0)), conditions.size() - 1);
    return StringFormat(config->m_Description, conditions[step]);
}

// ---- the rows

AchievementItemManager::AchievementItemManager()
{
    title.SetPath("Title");
    progress.SetPath("Progress");
}

void AchievementItemManager::ReadFields(Engine::FieldReader& fields)
{
    ReadRef(fields, "title", title);
    ReadRef(fields, "progress", progress);
}

// The kind is stored inside the read, so without a role neither the kind nor the label changes.
// The share is computed but has no bar to go to here.
void AchievementItemManager::Init(int kind)
{
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        type = kind;
        float share = 0.0f;
        if (Ui::UILabel* label = progress.Resolve(*this))
            label->SetText(ProgressOf(role, kind, share));
    });
}

SnorrowDetailItemManager::SnorrowDetailItemManager()
{
    title.SetPath("Title");
    description.SetPath("Description");
    icon.SetPath("Icon");
    obtained.SetPath("Obtained");
}

// Leaves out the shown record and m_Bound. The click handler captures the object it was bound for,
// so a copy has to start unbound and bind its own on its first Init.
SnorrowDetailItemManager::SnorrowDetailItemManager(const SnorrowDetailItemManager& other)
    : Engine::Component(other)
    , title(other.title)
    , description(other.description)
    , icon(other.icon)
    , obtained(other.obtained)
{ }

void SnorrowDetailItemManager::ReadFields(Engine::FieldReader& fields)
{
    ReadRef(fields, "title", title);
    ReadRef(fields, "description", description);
    ReadRef(fields, "icon", icon);
    ReadRef(fields, "obtained", obtained);
}

void SnorrowDetailItemManager::Init(const AchievementConfig& row, const AchievementInfo& record)
{
    // A reused row that already shows this achievement in this state has
    // nothing to write (a rebuild keeps most rows as they were).
    if (m_Bound && config == &row && SameRecord(info, record))
        return;
    // Kept as a pointer, so the config row has to outlive this item; the shortcut above compares
    // that address as well.
    config = &row;
    info = record;
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(row.m_Name);
    if (Ui::UILabel* label = description.Resolve(*this))
        label->SetText(GetAchievementDescription());
    SetShown(obtained.Resolve(*this), record.state == c_AllDone);
    // The handler is added once, however often the row is reused; a second one would publish every
    // click twice. It reads config at the time of the click, so a reused row opens the achievement
    // it shows now.
    if (!m_Bound) {
        m_Bound = true;
        Ui::UIEventListener::Get(GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            if (config)
                GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::AchievementDetailOpen, *config);
        });
    }
}

// Default paths for each part; icons and stars are numbered from 0, as in "Awards/Award0" and
// "Stars/Star0".
BroadDetailItemManager::BroadDetailItemManager()
{
    title.SetPath("Title");
    description.SetPath("Description");
    icon.SetPath("Icon");
    awardContainer.SetPath("Awards");
    getAwardButton.SetPath("GetAward");
    obtained.SetPath("Obtained");
    for (int i = 0; i < c_AwardIconCount; ++i)
        awardIcons[static_cast<std::size_t>(i)].SetPath("Awards/Award" + std::to_string(i));
    for (int i = 0; i < c_StarCount; ++i)
        stars[static_cast<std::size_t>(i)].SetPath("Stars/Star" + std::to_string(i));
}

// As with the narrow row, the record and m_Bound are left out so that a copy binds its own clicks.
BroadDetailItemManager::BroadDetailItemManager(const BroadDetailItemManager& other)
    : Engine::Component(other)
    , title(other.title)
    , description(other.description)
    , icon(other.icon)
    , awardIcons(other.awardIcons)
    , awardContainer(other.awardContainer)
    , getAwardButton(other.getAwardButton)
    , obtained(other.obtained)
    , stars(other.stars)
{ }

// The award icons and the stars are not read as fields; they keep the numbered paths from the
// constructor.
void BroadDetailItemManager::ReadFields(Engine::FieldReader& fields)
{
    ReadRef(fields, "title", title);
    ReadRef(fields, "description", description);
    ReadRef(fields, "icon", icon);
    ReadRef(fields, "awardContainer", awardContainer);
    ReadRef(fields, "getAwardButton", getAwardButton);
    ReadRef(fields, "obtained", obtained);
}

// Unlike the narrow row this one has no shortcut for an unchanged record: OnGetAwardClick hides
// the button without touching info, so a rebuild with the same record still has to set the button
// again.
void BroadDetailItemManager::Init(const AchievementConfig& row, const AchievementInfo& record)
{
    int heroId = 0;
    // The hero decides which reward items are listed, so without a role the row is left as it was.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        return;
    config = &row;
    info = record;
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(row.m_Name);
    if (Ui::UILabel* label = description.Resolve(*this))
        label->SetText(GetAchievementDescription());
    SetShown(obtained.Resolve(*this), record.state == c_AllDone);
    SetShown(awardContainer.Resolve(*this), record.state == c_InProgress);
    const int steps = static_cast<int>(row.m_StepConditionList.size());
    for (int s = 0; s < c_StarCount; ++s) {
        Ui::UIWidget* star = stars[static_cast<std::size_t>(s)].Resolve(*this);
        if (!star)
            continue;
        // One star for each step: with 3 steps stars 0 to 2 show and the rest are hidden. Set both
        // ways, because a reused row may have shown another number.
        star->GetGameObject().SetActive(s < steps);
        star->SetColor(s <= record.step ? c_StarLit : c_StarGrey);
    }
    // All icons are hidden first, so a reused row does not keep those of an earlier step with more
    // items.
    for (auto& ref : awardIcons)
        SetShown(ref.Resolve(*this), false);
    // The step indexes the drop list, so it is checked at both ends. A record past its last step,
    // such as step 3 with 3 drops, shows no items.
    if (record.step >= 0 && static_cast<std::size_t>(record.step) < row.m_StepDropIdList.size())
        if (const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(
                row.m_StepDropIdList[static_cast<std::size_t>(record.step)]))
            if (const std::vector<int>* items = drop->GetRewardItemByHeroId(heroId)) {
                std::size_t next = 0;
                for (int item : *items) {
                    // Items beyond the number of icons are not shown.
                    if (next >= awardIcons.size())
                        break;
                    Engine::Transform* cell = awardIcons[next++].Resolve(*this);
                    if (!cell)
                        continue;
                    cell->GetGameObject().SetActive(true);
                    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &cell->GetGameObject(), item,
                                                             -1);
                }
            }
    Engine::Transform* button = getAwardButton.Resolve(*this);
    SetShown(button, record.state == c_RewardReady);
    // Bound once, as the row is written again on each rebuild. A click on the row itself closes
    // the detail, and a click on the button asks for the reward.
    if (!m_Bound) {
        m_Bound = true;
        if (button)
            Ui::UIEventListener::Get(button->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
                OnGetAwardClick();
            });
        Ui::UIEventListener::Get(GetGameObject())->onClick.Add([](Engine::GameObject*) {
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::AchievementDetailClose);
        });
    }
}

void BroadDetailItemManager::OnGetAwardClick()
{
    if (!config)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeAchievementReward, config->m_Id);
    // Hidden at once, so a second click cannot send the same claim again before the row is next
    // written.
    SetShown(getAwardButton.Resolve(*this), false);
}

// ---- the window

std::span<const WidgetPath> AchievementManager::WidgetPaths() const
{
    // Static, because the returned span points into it. Only the two tables are required; the
    // bars, labels and toggles are tested before use.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&AchievementManager::summaryTable>("Summary/Table", WidgetNeed::Required, "summaryTable"),
        Widget<&AchievementManager::detailTable>("Detail/Scroll/Table", WidgetNeed::Required, "detailTable"),
        Widget<&AchievementManager::summaryBar>("Summary/Bar", WidgetNeed::Optional, "summaryBar"),
        Widget<&AchievementManager::summaryProgress>("Summary/Progress", WidgetNeed::Optional, "summaryProgress"),
        Widget<&AchievementManager::detailBar>("Detail/Bar", WidgetNeed::Optional, "detailBar"),
        Widget<&AchievementManager::detailProgress>("Detail/Progress", WidgetNeed::Optional, "detailProgress"),
        Widget<&AchievementManager::summaryToggle>("Tabs/Summary", WidgetNeed::Optional, "summaryToggle"),
        Widget<&AchievementManager::detailToggle>("Tabs/Detail", WidgetNeed::Optional, "detailToggle"),
    };
    return s_Widgets;
}

void AchievementManager::OnInit() { AddCorpsSubscribe(); }

void AchievementManager::OnShow()
{
    InitSummary();
    // An id set before the window is shown opens that achievement; without one, -1 leads to the
    // summary tab.
    const int open = specifyItemId >= 1 ? specifyItemId : -1;
    // Used up here, so the next showing starts on the summary again unless a new id is set.
    specifyItemId = -1;
    InitDetail(open);
}

// The handlers are tied to the window being shown, so a hidden window does not rebuild its rows;
// OnShow fills them afresh.
void AchievementManager::AddCorpsSubscribe()
{
    SubscribeWhileShown(GfxTopics::GeGetAchievementAward,
                        [this](std::int32_t result, std::int32_t id) { UpdateUI(result, id); });
    SubscribeWhileShown(GfxTopics::AchievementDetailOpen,
                        [this](const AchievementConfig& config) { DetailOpen(config); });
    SubscribeWhileShown(GfxTopics::AchievementDetailClose, [this] { DetailClose(); });
}

void AchievementManager::InitSummary()
{
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        float share = 0.0f;
        const std::string text = ProgressOf(role, 0, share);
        if (Ui::UILabel* label = summaryProgress.Resolve(*this))
            label->SetText(text);
        if (Ui::UIProgressBar* bar = summaryBar.Resolve(*this))
            bar->SetValue(share);
    });
    InitSummaryTable();
}

void AchievementManager::InitSummaryTable()
{
    Ui::UITable* table = summaryTable.Resolve(*this);
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_SummaryItem, true);
    // Tested before the old rows are retired, so a missing table or template leaves the summary as
    // it was.
    if (!table || !original)
        return;
    for (auto& row : summaryItemList)
        Retire(row.Get());
    summaryItemList.clear();
    Engine::GameObject* row = Engine::Instantiate(*original, &table->GetGameObject().GetTransform());
    if (!row)
        return;
    ++m_RowsMade;
    if (auto* item = row->GetComponent<AchievementItemManager>())
        item->Init(1);
    summaryItemList.emplace_back(row);
    table->Reposition();
}

void AchievementManager::InitDetail(int id)
{
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        float share = 0.0f;
        const std::string text = ProgressOf(role, 1, share);
        if (Ui::UILabel* label = detailProgress.Resolve(*this))
            label->SetText(text);
        if (Ui::UIProgressBar* bar = detailBar.Resolve(*this))
            bar->SetValue(share);
        // Runs inside the read because it needs the role's records for every row.
        InitDetailGrid(role, id);
    });
}

// Gives the row for a position, reusing the one there when it exists and has the wanted shape.
// Opening another achievement therefore replaces just two rows, the one that was open and the one
// that opens.
Engine::GameObject* AchievementManager::RowAt(std::size_t position, bool broad, Engine::Transform& table)
{
    if (position < detailItemList.size()) {
        Engine::GameObject* existing = detailItemList[position].Get();
        if (existing && m_DetailBroad[position] == broad)
            return existing;
        Retire(existing);
    }
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(
        broad ? c_BroadDetailItem : c_SnorrowDetailItem, true);
    // The new row may be null; it is stored all the same, so that positions in both lists still
    // match the order of the achievements. The next rebuild finds the null and tries again.
    Engine::GameObject* row = original ? Engine::Instantiate(*original, &table) : nullptr;
    if (row)
        ++m_RowsMade;
    if (position < detailItemList.size()) {
        detailItemList[position] = row;
        m_DetailBroad[position] = broad;
    } else {
        detailItemList.emplace_back(row);
        m_DetailBroad.push_back(broad);
    }
    if (row)
        row->GetTransform().SetSiblingIndex(static_cast<int>(position));
    return row;
}

// openId has three ranges: below 0 selects the summary tab, 0 selects the detail tab with nothing
// open as long as no achievement has id 0, and an achievement's id opens its broad row.
void AchievementManager::InitDetailGrid(const RoleInfo& role, int openId)
{
    Ui::UITable* table = detailTable.Resolve(*this);
    if (!table || !ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_BroadDetailItem, true))
        return;
    Ui::UIToggle* summaryTab = summaryToggle.Resolve(*this);
    Ui::UIToggle* detailTab = detailToggle.Resolve(*this);
    // The tabs are switched only when both exist, so they cannot end up both on or both off
    // through this step.
    if (summaryTab && detailTab) {
        summaryTab->SetValue(openId < 0);
        detailTab->SetValue(openId >= 0);
    }
    // Without reuse both lists are emptied, and RowAt then makes every row anew.
    if (!m_ReuseRows) {
        for (auto& row : detailItemList)
            Retire(row.Get());
        detailItemList.clear();
        m_DetailBroad.clear();
    }
    Engine::Transform& parent = table->GetGameObject().GetTransform();
    std::size_t position = 0;
    // Every row of the table in id order. (Counting ids up to the number of
    // rows would leave out every achievement whose id lies past a gap.)
    std::vector<const AchievementConfig*> configs = AchievementConfigProvider::Instance().ConfigList();
    // Null entries go before the sort, whose comparison reads m_Id through the pointer.
    std::erase(configs, nullptr);
    std::stable_sort(configs.begin(), configs.end(),
                     [](const AchievementConfig* a, const AchievementConfig* b) { return a->m_Id < b->m_Id; });
    for (const AchievementConfig* config : configs) {
        const bool broad = config->m_Id == openId;
        // The position advances even when no row could be made, so the later rows keep their
        // places.
        Engine::GameObject* row = RowAt(position++, broad, parent);
        if (!row)
            continue;
        const AchievementInfo record = AchievementRecordOf(role, config->m_Id);
        if (broad) {
            if (auto* item = row->GetComponent<BroadDetailItemManager>()) {
                item->Init(*config, record);
            }
        } else if (auto* item = row->GetComponent<SnorrowDetailItemManager>()) {
            item->Init(*config, record);
        }
    }
    // Rows past the list's new end go.
    for (std::size_t i = position; i < detailItemList.size(); ++i)
        Retire(detailItemList[i].Get());
    // RowAt has grown the list to at least position entries, so this only cuts off the tail
    // retired above: 12 rows with 10 achievements become 10. m_DetailBroad is cut to the same
    // length.
    detailItemList.resize(std::min(position, detailItemList.size()));
    m_DetailBroad.resize(detailItemList.size());
    table->Reposition();
}

void AchievementManager::DetailOpen(const AchievementConfig& config)
{
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { InitDetailGrid(role, config.m_Id); });
}

// Passes 0 and not -1, which would jump back to the summary tab when a row is merely closed.
void AchievementManager::DetailClose()
{
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { InitDetailGrid(role, 0); });
}

// Handles the answer to a reward claim. Any result but 0 is shown as an error tip and leaves the
// window's rows alone.
void AchievementManager::UpdateUI(std::int32_t result, int id)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    InitSummary();
    // Passing the id keeps the claimed achievement open, now written from its current record.
    InitDetail(id);
    if (UISystemTip* tip = UISystemTip::Instance())
        tip->CheckAchievement(0);
    const AchievementConfig* config = AchievementConfigProvider::Instance().GetConfigById(id);
    std::vector<int> items;
    std::vector<int> counts;
    bool found = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const AchievementInfo record = AchievementRecordOf(role, id);
        // Takes the reward of the step before the record's current one: at step 1 that is index 0,
        // the first drop. Step 0 has no step before it, and an index past the list has no drop;
        // both end without the window of new items.
        if (!config || record.step <= 0 || static_cast<std::size_t>(record.step - 1) >= config->m_StepDropIdList.size())
            return;
        const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(
            config->m_StepDropIdList[static_cast<std::size_t>(record.step - 1)]);
        if (!drop)
            return;
        // Items and counts are copied out, because the window that shows them is filled after the
        // read has ended.
        if (const std::vector<int>* list = drop->GetRewardItemByHeroId(role.m_HeroId))
            items = *list;
        counts = drop->m_ItemCountList;
        found = true;
    });
    if (!found)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* object = windows.TryGetWindowGameObject(UIGetNewItems::c_WindowName);
    // The items are set before the window is shown. If its object or component is missing they are
    // skipped, and the window is still asked to show.
    if (auto* gained = object ? object->GetComponent<UIGetNewItems>() : nullptr)
        gained->SetNewItems(items, counts, 0, 0, 0, 0);
    windows.ShowWindowByName(UIGetNewItems::c_WindowName);
}

// Rows that could not be made or are gone are left out, so an index here need not match the
// position in detailItemList.
std::vector<Engine::GameObject*> AchievementManager::DetailRows() const
{
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : detailItemList)
        if (Engine::GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}

std::vector<Engine::GameObject*> AchievementManager::SummaryRows() const
{
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : summaryItemList)
        if (Engine::GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}
