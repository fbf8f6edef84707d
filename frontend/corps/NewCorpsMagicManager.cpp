/*
 * Fills the magic research window from two config tables and from bridge events, and opens and
 * closes the detail panel of each research item. Static texts are written once at init; later
 * events bring progress strings, power totals and learn results, and each goes to its own handler.
 * The total power is kept in the manager, because the book counts are computed from it and from
 * the corps' magic level. The toggles share one static list of detail panels, which lets a single
 * toggle close the panels of the others.
 */
#include "frontend/corps/NewCorpsMagicManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

// The toggle created last. The window's background uses it only to reach AllUnSelected, which
// works on the shared list, so it does not matter which toggle this is.
Engine::ObjectRef<NewCorpsMagicToggle> NewCorpsMagicToggle::s_Instance;
// Detail panels of the enabled toggles, open or closed, so users of the list must test ActiveSelf
// themselves. The entries are object references that may have gone null.
std::vector<Engine::ObjectRef<Engine::GameObject>> NewCorpsMagicToggle::s_DetailList;

namespace {

// Child names under "Books". The order must match the cost array in refreshLearnCount, since both
// are indexed by the same book number from 0 to 2.
const char* const c_BookNames[NewCorpsMagicManager::c_Books] = {"Low", "Middle", "High"};

// Accepts the text only when the whole of it is one number: "12" passes, while "12a", " 12", an
// empty text and a number too large for int fail.
bool ParseCount(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// Does nothing when the path or its progress bar is missing, so a slot may lack either of its two
// bars.
void SetBar(Engine::GameObject& slot, const char* path, float value)
{
    Engine::Transform* found = slot.GetTransform().Find(path);
    if (Ui::UIProgressBar* bar = found ? found->GetGameObject().GetComponent<Ui::UIProgressBar>() : nullptr)
        bar->SetValue(value);
}

}

void NewCorpsMagicToggle::OnCreate() { s_Instance = this; }

Engine::GameObject* NewCorpsMagicToggle::Detail() const
{
    Engine::Transform* found = GetGameObject().GetTransform().Find("Detail");
    return found ? &found->GetGameObject() : nullptr;
}

// Stays true during the closing animation, because the panel is deactivated only when that run
// ends.
bool NewCorpsMagicToggle::DetailShown() const
{
    Engine::GameObject* detail = Detail();
    return detail && detail->ActiveSelf();
}

// A tap on an item whose panel is open changes nothing; the panel closes through another item or
// the background. A tap during the closing run is ignored too.
void NewCorpsMagicToggle::OnStart()
{
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] {
            if (!DetailShown())
                SetSelected();
        });
}

// An item starts closed each time it is enabled. The tween is rewound first, so that the next
// opening grows from the start even if the last one was cut short.
void NewCorpsMagicToggle::OnEnable()
{
    Engine::GameObject* detail = Detail();
    if (!detail)
        return;
    if (Ui::TweenScale* tween = detail->GetComponent<Ui::TweenScale>())
        tween->ResetToBeginning();
    detail->SetActive(false);
    s_DetailList.emplace_back(detail);
}

void NewCorpsMagicToggle::OnDisable()
{
    Engine::GameObject* detail = Detail();
    if (!detail)
        return;
    // Hidden at once, without the closing animation.
    detail->SetActive(false);
    // Removes this toggle's entry and, in the same pass, entries whose object is gone. Without
    // this, each further enabling would add the same panel again.
    std::erase_if(s_DetailList, [detail](const Engine::ObjectRef<Engine::GameObject>& shown) {
        return !shown.Get() || shown.Get() == detail;
    });
}

// With a scale tween the panel shrinks first and is deactivated at the end of the run; without one
// it is deactivated immediately.
void NewCorpsMagicToggle::Close(Engine::GameObject& detail)
{
    Ui::TweenScale* tween = detail.GetComponent<Ui::TweenScale>();
    if (!tween) {
        detail.SetActive(false);
        return;
    }
    // Hidden once the closing run ends.
    Engine::ObjectRef<Engine::GameObject> target(&detail);
    tween->OnFinished().Add(
        [target, tween] {
            // The direction is tested because SetSelected may reopen the panel before the closing
            // run ends. The tween then finishes forward, and hiding the panel would undo the
            // opening. The object is tested first, since the tween belongs to it.
            if (Engine::GameObject* object = target.Get(); object && tween->Direction() == Ui::TweenDirection::Reverse)
                object->SetActive(false);
        },
        true);
    tween->PlayReverse();
}

void NewCorpsMagicToggle::AllUnSelected()
{
    for (const Engine::ObjectRef<Engine::GameObject>& shown : s_DetailList)
        if (Engine::GameObject* detail = shown.Get(); detail && detail->ActiveSelf())
            Close(*detail);
}

// Closes the others before opening its own. If its own panel is still active it is put into
// reverse as well, and PlayForward below turns it round.
void NewCorpsMagicToggle::SetSelected()
{
    AllUnSelected();
    Engine::GameObject* detail = Detail();
    if (!detail)
        return;
    detail->SetActive(true);
    if (Ui::TweenScale* tween = detail->GetComponent<Ui::TweenScale>())
        tween->PlayForward();
}

void NewCorpsMagicToggle::UnSelected()
{
    if (Engine::GameObject* detail = Detail())
        Close(*detail);
}

// Hides the panel immediately, whereas UnSelected plays the closing animation.
void NewCorpsMagicToggle::SetDisable()
{
    if (Engine::GameObject* detail = Detail())
        detail->SetActive(false);
}

std::span<const WidgetPath> NewCorpsMagicManager::WidgetPaths() const
{
    using W = NewCorpsMagicManager;
    using N = WidgetNeed;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::returnButton>("Return", N::Required),
        Widget<&W::background>("Background", N::Optional),
        Widget<&W::todayResearchPowerLabel>("Power/Today", N::Optional),
        Widget<&W::researchPowerLabel>("Power/Total", N::Optional),
        Widget<&W::EnergyTexture>("Power/Energy", N::Optional),
        Widget<&W::rewardEnergy>("Rewards", N::Required),
        Widget<&W::books>("Books", N::Required),
    };
    return s_Widgets;
}

// Collects the children anew on each call, in child order. Callers take position 0 as research id
// 1, so the order of the children under "Rewards" matters. The result is empty when the root is
// missing.
std::vector<Engine::GameObject*> NewCorpsMagicManager::RewardSlots()
{
    std::vector<Engine::GameObject*> slots;
    Engine::Transform* root = rewardEnergy.Resolve(*this);
    if (!root)
        return slots;
    for (int child = 0; child < root->ChildCount(); ++child)
        slots.push_back(&root->GetChild(child)->GetGameObject());
    return slots;
}

// Takes the book from 0, unlike OnLearnClick, which takes it from 1. Returns null for a book out
// of range or a missing child.
Engine::GameObject* NewCorpsMagicManager::LearnButton(int book)
{
    if (book < 0 || book >= c_Books)
        return nullptr;
    Engine::Transform* root = books.Resolve(*this);
    Engine::Transform* found = root ? root->Find(std::string(c_BookNames[book]) + "/Learn") : nullptr;
    return found ? &found->GetGameObject() : nullptr;
}

void NewCorpsMagicManager::OnInit()
{
    if (Ui::UIButton* button = returnButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Return", [this] { OnReturn(); }); });
    if (Ui::UIButton* button = background.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("Background", [] {
                if (NewCorpsMagicToggle* toggle = NewCorpsMagicToggle::Instance())
                    toggle->AllUnSelected();
            });
        });
    for (int book = 0; book < c_Books; ++book) {
        Engine::GameObject* learn = LearnButton(book);
        // The book is captured by value, so each button keeps its own number. The event carries it
        // from 1: "Low" sends 1, "Middle" 2 and "High" 3.
        if (Ui::UIButton* button = learn ? learn->GetComponent<Ui::UIButton>() : nullptr)
            button->onClick.Add([this, book] { Guarded("OnLearnClick", [this, book] { OnLearnClick(book + 1); }); });
    }
    InitUI();
    SubscribeAll();
}

void NewCorpsMagicManager::OnShow() { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestMagicPower); }

void NewCorpsMagicManager::SubscribeAll()
{
    SubscribeWhileShown(GfxTopics::GeMagicReserachPowerResult,
                        [this](std::int32_t today, std::int32_t daily, std::int32_t total, std::int32_t totalLimit) {
                            HandleRequestmagicInfo(today, daily, total, totalLimit);
                        });
    SubscribeWhileShown(GfxTopics::GeUpdateMagicReserachProcess,
                        [this](std::int32_t type, const std::string& process) { UpdateProcess(type, process); });
    SubscribeWhileShown(GfxTopics::GeMagicReserachRewardResult,
                        [this](const CorpsMagicLearnResult& result) { HandleLearnResult(result); });
}

void NewCorpsMagicManager::OnReturn() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Writes the texts that come from the table alone. It walks the ids from 1 to the row count; an id
// without a row leaves its slot untouched, and rows beyond the last slot are skipped.
void NewCorpsMagicManager::InitUI()
{
    const std::vector<Engine::GameObject*> slots = RewardSlots();
    const CorpsMagicResearchConfigProvider& table = CorpsMagicResearchConfigProvider::Instance();
    for (int id = 1; id <= table.Count(); ++id) {
        const CorpsMagicResearchConfig* row = table.GetConfigById(id);
        const std::size_t slot = static_cast<std::size_t>(id - 1);
        if (!row || slot >= slots.size())
            continue;
        CorpsWindowKit::SetTextAt(*slots[slot], "Energy", "+" + std::to_string(row->m_ResearchPower));
        CorpsWindowKit::SetTextAt(*slots[slot], "Detail/Description", row->m_Desc);
        CorpsWindowKit::SetTextAt(*slots[slot], "Detail/Award", Dict::Format(c_AwardText, row->m_ResearchPower));
    }
}

// The type is the research id from 1, and the process text begins with "current/maximum". A type
// without a slot, or a text that does not parse to two numbers of 0 or more, leaves the slot as it
// was.
void NewCorpsMagicManager::UpdateProcess(std::int32_t type, const std::string& process)
{
    const std::vector<Engine::GameObject*> slots = RewardSlots();
    if (type < 1 || type > static_cast<std::int32_t>(slots.size()))
        return;
    const std::size_t slash = process.find('/');
    if (slash == std::string::npos)
        return;
    const std::string_view text(process);
    const std::size_t next = text.find('/', slash + 1);
    const std::string_view first = text.substr(0, slash);
    // The second number ends at a further slash, if there is one. In "3/10/5" the slashes are at 1
    // and 4, so 4 - 1 - 1 = 2 characters are taken, giving "10". Without a further slash the rest
    // of the text is taken.
    const std::string_view second = text.substr(slash + 1, next == std::string_view::npos ? next : next - slash - 1);
    int current = 0;
    int maximum = 0;
    if (!ParseCount(first, current) || !ParseCount(second, maximum) || current < 0 || maximum < 0)
        return;
    Engine::GameObject& slot = *slots[static_cast<std::size_t>(type - 1)];
    const float value = CorpsWindowKit::Ratio(current, maximum);
    SetBar(slot, "ProgressBar", value);
    SetBar(slot, "Detail/ProgressBar", value);
    // The labels show the text as received, including whatever follows a second slash.
    CorpsWindowKit::SetTextAt(slot, "ProgressBar/Label", process);
    CorpsWindowKit::SetTextAt(slot, "Detail/ProgressBar/Label", process);
}

void NewCorpsMagicManager::HandleRequestmagicInfo(std::int32_t today, std::int32_t dailyLimit, std::int32_t total,
                                                  std::int32_t totalLimit)
{
    CorpsWindowKit::SetText(todayResearchPowerLabel.Resolve(*this),
                            std::to_string(today) + "/" + std::to_string(dailyLimit));
    CorpsWindowKit::SetText(researchPowerLabel.Resolve(*this),
                            std::to_string(total) + "/" + std::to_string(totalLimit));
    // The gauge shows today's power over the daily limit: over the total
    // limit it would stay near empty on a day whose limit is reached.
    if (Ui::UITexture* gauge = EnergyTexture.Resolve(*this))
        gauge->SetFillAmount(CorpsWindowKit::Ratio(today, dailyLimit));
    // Stored before the refresh, which divides this total by the book costs.
    m_myMagicPower = total;
    refreshLearnCount();
}

// Needs the total power that HandleRequestmagicInfo stored. Without a corps, or without a row for
// its magic level, the counts and buttons stay as they were.
void NewCorpsMagicManager::refreshLearnCount()
{
    const std::optional<CorpsInfo> corps = CorpsWindowKit::RoleCorps();
    if (!corps)
        return;
    const CorpsMagicConfig* row = CorpsMagicConfigProvider::Instance().GetConfigById(corps->MagicLevel);
    if (!row) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}",
                              "no magic row for level " + std::to_string(corps->MagicLevel), std::string());
        return;
    }
    const int costs[c_Books] = {row->m_LowMagicBookCost, row->m_MiddleMagicBookCost, row->m_HighMagicBookCost};
    Engine::Transform* root = books.Resolve(*this);
    for (int book = 0; book < c_Books; ++book) {
        const int cost = costs[book];
        // Whole books only: a power of 250 at a cost of 100 gives 2. A negative power counts as 0,
        // and the test on the cost also prevents a division by zero.
        const int count = cost > 0 ? std::max(0, m_myMagicPower) / cost : 0;
        if (!root)
            continue;
        Engine::Transform* slot = root->Find(c_BookNames[book]);
        if (!slot)
            continue;
        CorpsWindowKit::SetTextAt(slot->GetGameObject(), "Count", std::to_string(count));
        CorpsWindowKit::SetTextAt(slot->GetGameObject(), "Cost", std::to_string(cost));
        // A book that costs nothing is not on offer.
        if (Engine::GameObject* learn = LearnButton(book)) {
            if (Ui::UIButton* button = learn->GetComponent<Ui::UIButton>())
                button->SetIsEnabled(cost > 0);
        }
    }
}

void NewCorpsMagicManager::OnLearnClick(std::int32_t index)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetMagicResearchReward, index);
}

// A result other than 0 is shown as an error tip and ends the handling. On success the power is
// requested again, as it is on each showing, so that the totals and book counts can follow.
void NewCorpsMagicManager::HandleLearnResult(const CorpsMagicLearnResult& result)
{
    if (result.result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result.result);
        return;
    }
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* object = windows.TryGetWindowGameObject(UIGetNewItems::c_WindowName);
    // The item is handed over before the window is shown. If the window or its component cannot be
    // found, the window is still asked to show, without the new item.
    if (UIGetNewItems* items = object ? object->GetComponent<UIGetNewItems>() : nullptr)
        items->SetNewItems(result.itemid, result.itemnum, 0, 0, 0, 0);
    windows.ShowWindowByName(UIGetNewItems::c_WindowName);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestMagicPower);
}
