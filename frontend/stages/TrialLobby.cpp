/*
 * Drives the window of mode cells from a fixed table. When the window is set up, the children of
 * the scroll view become the cell list and get their click handlers; each showing then works out
 * every cell's lock state from the role's level and the level-lock rows and hands it to that
 * cell's TrialUnit. A click reads the lock state back from the TrialUnit and either tips the
 * needed level or opens a window. The chosen mode travels to the introduction through a static
 * string, which is written before that window is shown. Cells are matched to table rows by object
 * name, not by position.
 */
#include "frontend/stages/TrialLobby.h"

#include <set>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

// Static, so the choice outlives any one lobby window and can be read through SelectedMode without
// an instance.
std::string TrialLobby::s_SelectedMode;

namespace {

constexpr const char* c_AllDay = "00:00-24:00";

// Rows are found by Name, so their order carries no meaning. A lock row of 0 gives level 0, and a
// text id of 0 makes the literal the name shown. Treasure is the one row that toggles its window.
constexpr TrialLobby::Unit c_Units[] = {
    {TrialLobby::NAME_TREASURE, 13, TrialLobby::c_TreasureName, "", c_AllDay, 3, "cangbaotu", true},
    {TrialLobby::NAME_DEFENSIVE, 27, 0, "防御战", c_AllDay, 6, "TrialIntro", false},
    {TrialLobby::NAME_SIEGE, 26, 0, "攻城战", c_AllDay, 7, "TrialIntro", false},
    {TrialLobby::NAME_GOLD, 0, 0, "", "", -1, "TrialIntro", false},
    {TrialLobby::NAME_TRIAL, 0, 0, "", "", -1, "TrialIntro", false},
    {TrialLobby::NAME_KILL, 0, 0, "", "", -1, "TrialIntro", false},
};
// Any other name: locked from level 0, no texts, no click.
constexpr TrialLobby::Unit c_OtherUnit = {"", 0, 0, "", "", -1, nullptr, false};

}

// ---- the lobby

std::span<const WidgetPath> TrialLobby::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TrialLobby::scrollView>("Scroll", WidgetNeed::Required, "scrollView"),
        Widget<&TrialLobby::grid>("Scroll", WidgetNeed::Optional, "grid"),
        Widget<&TrialLobby::coinNumUl>("Currency/Num", WidgetNeed::Optional, "coinNumUl"),
        Widget<&TrialLobby::btnCurrency>("Currency/Button", WidgetNeed::Optional, "btnCurrency"),
        Widget<&TrialLobby::btnStore>("Store", WidgetNeed::Optional, "btnStore"),
        Widget<&TrialLobby::btnClose>("Close", WidgetNeed::Optional, "btnClose"),
    };
    return s_Widgets;
}

// Drops only leading digits: "03Unit-Siege" gives "Unit-Siege", while a name of nothing but digits
// gives an empty view, which matches no row. The result points into the argument and must not
// outlive it.
std::string_view TrialLobby::StripDigits(std::string_view name)
{
    const std::size_t first = name.find_first_not_of("1234567890");
    return first == std::string_view::npos ? std::string_view() : name.substr(first);
}

const TrialLobby::Unit* TrialLobby::UnitOf(std::string_view objectName)
{
    const std::string_view name = StripDigits(objectName);
    for (const Unit& unit : c_Units)
        if (unit.Name == name)
            return &unit;
    return nullptr;
}

// Both a lock row of 0 and a missing row yield level 0. Only the missing row is logged.
int TrialLobby::UnlockLevel(int lockRow)
{
    if (lockRow == 0)
        return 0;
    if (const LevelLock* row = LevelLockProvider::Instance().GetDataById(lockRow))
        return row->m_Level;
    // The insert reports true only the first time a row is seen, so repeated refreshes don't
    // repeat the warning.
    if (m_MissingLockRows.insert(lockRow).second)
        LogSystem::Warn("TrialLobby: no level-lock row {0}; its mode is open at any level", lockRow);
    return 0;
}

// The last cell takes only its own width, not a full grid step, so the strip is count steps less
// the gap. With a view of 1000, 4 cells, a step of 200 and a first width of 180, the strip is 800
// - 20 = 780 and the offset is 500 - 390 - 25 = 85.
float TrialLobby::CentreOffset(float viewWidth, int count, float cellWidth, float firstWidth)
{
    return viewWidth * 0.5f - (static_cast<float>(count) * cellWidth - (cellWidth - firstWidth)) * 0.5f - 25.0f;
}

std::string TrialLobby::GetOpenTime(int sceneId)
{
    (void)sceneId;
    return c_AllDay;
}

void TrialLobby::OnInit()
{
    Subscribe(GfxTopics::GeMatchStateChange, [this](MatchingType kind, bool show) { OnMatchStateChange(kind, show); });
    // Cells are kept in child order, which matters later because Refresh measures the first one
    // for centring.
    buttons.clear();
    if (Ui::UIScrollView* view = scrollView.Resolve(*this)) {
        Engine::Transform* holder = &view->GetGameObject().GetTransform();
        for (int i = 0; i < c_CellCount && i < holder->ChildCount(); ++i) {
            Engine::GameObject& cell = holder->GetChild(i)->GetGameObject();
            buttons.emplace_back(&cell);
            Ui::UIEventListener::Get(cell)->onClick.Add(
                [this](Engine::GameObject* go) { Guarded("OnButtonClick", [this, go] { OnButtonClick(go); }); });
        }
        if (static_cast<int>(buttons.size()) < c_CellCount)
            LogicSystem::LogicErrorLog("TrialLobby: {0} cells found of {1}", static_cast<int>(buttons.size()),
                                       c_CellCount);
    }
    // An optional button that did not resolve is passed over, so the window works without it.
    const auto bind = [this](Ui::UIButton* button, const char* site, void (TrialLobby::*click)()) {
        if (button)
            button->onClick.Add([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
    };
    bind(btnClose.Resolve(*this), "OnClickCloseButton", &TrialLobby::OnClickCloseButton);
    bind(btnStore.Resolve(*this), "ClickStore", &TrialLobby::ClickStore);
    bind(btnCurrency.Resolve(*this), "CurrencyButton", &TrialLobby::CurrencyButton);
}

void TrialLobby::OnShow() { Refresh(); }

// Runs on each showing, so level, unlock effects and coin count are as fresh as the last time the
// window opened.
void TrialLobby::Refresh()
{
    OnMatchStateChange(MatchingType::PVP, false);
    // Stays empty if the role can't be read; every cell then counts as locked, even one with
    // unlock level 0.
    std::optional<int> level;
    std::uint64_t done = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        level = role.m_Level;
        for (int bit = 0; bit < 64; ++bit)
            if (role.Progress().IsDoneAction(bit))
                done |= std::uint64_t(1) << bit;
    });
    for (const auto& ref : buttons) {
        Engine::GameObject* cell = ref.Get();
        if (!cell)
            continue;
        const Unit* found = UnitOf(cell->Name());
        const Unit& unit = found ? *found : c_OtherUnit;
        const int lv = UnlockLevel(unit.LockRow);
        const bool open = level && *level >= lv;
        // The mask keeps the shift within 0 to 63. An action bit of -1 becomes 63, so rows with -1
        // test bit 63.
        const unsigned bit = static_cast<unsigned>(unit.ActionBit) & 63u;
        if (open && ((done >> bit) & 1u) == 0)
            PlayUnLock(cell);
        if (auto* trialUnit = cell->GetComponent<TrialUnit>())
            trialUnit->UpdateData(unit.NameText ? Dict::Get(unit.NameText) : std::string(unit.NameLiteral), open,
                                  std::string(unit.OpenTime), lv);
    }
    if (Ui::UIGrid* layout = grid.Resolve(*this))
        layout->Reposition();
    if (Ui::UIScrollView* view = scrollView.Resolve(*this)) {
        const int count = static_cast<int>(buttons.size());
        // One to four cells are centred and scrolling is switched off; five or more keep the
        // normal scroll view.
        const bool centred = count >= 1 && count <= 4;
        view->SetEnabled(!centred);
        auto* panel = view->GetGameObject().GetComponent<Ui::UIPanel>();
        Ui::UIGrid* layout = grid.Resolve(*this);
        if (centred && panel && panel->HasClipping() && layout && buttons.front().Get()) {
            const auto* sprite = buttons.front().Get()->GetComponent<Ui::UISprite>();
            const float d = CentreOffset(panel->ViewWidth(), count, layout->CellWidth(),
                                         sprite ? static_cast<float>(sprite->Width()) : 0.0f);
            // The clip region moves by -d while the panel itself moves by d, so the visible area
            // stays where it was and only the cells shift. Changing one without the other would
            // cut off part of the strip.
            panel->SetClipOffset(Engine::Vector2(-d, panel->ClipOffset().y));
            Engine::Transform& t = view->GetGameObject().GetTransform();
            const Engine::Vector3 p = t.LocalPosition();
            t.SetLocalPosition(Engine::Vector3(d, p.y, p.z));
        }
    }
    SetCoin();
    if (!UIBeginnerGuideManager::Instance().IsGuideFinished(c_GuideId))
        UIBeginnerGuideManager::Instance().TriggerNewbieGuide(UINewbieGuideTriggerType::T_PVE, &GetGameObject());
}

void TrialLobby::OnMatchStateChange(MatchingType kind, bool show)
{
    (void)kind;
    (void)show;
    for (const auto& ref : buttons)
        if (Engine::GameObject* cell = ref.Get())
            if (auto* marker = cell->GetComponent<MatchStateChange>())
                marker->SetState(false);
}

// The lock state comes from the cell's TrialUnit, which Refresh feeds, and is not worked out again
// here. An unlocked cell without a table row, or whose row opens nothing, ignores the click.
void TrialLobby::OnButtonClick(Engine::GameObject* cell)
{
    if (!cell)
        return;
    auto* unit = cell->GetComponent<TrialUnit>();
    if (!unit)
        return;
    if (!unit->HasOpen()) {
        SendScreeTipCenter(c_LockedTip, std::to_string(unit->OpenLv()));
        return;
    }
    const Unit* found = UnitOf(cell->Name());
    if (!found || !found->Opens)
        return;
    // Only a toggling row uses its Opens name as the target, so a second click can hide that
    // window. For the others Opens merely has to be non-null, as OpenWindow names its window
    // itself.
    if (found->Toggles)
        UIManager::Instance().ToggleWindowVisible(found->Opens);
    else
        OpenWindow(std::string(found->Name));
}

void TrialLobby::OpenWindow(const std::string& unitName)
{
    // Must be set before the window is shown, or the introduction could pick up the previous mode
    // while showing.
    s_SelectedMode = unitName;
    UIManager::Instance().ShowWindowByName("TrialIntro");
}

void TrialLobby::PlayUnLock(Engine::GameObject* cell)
{
    if (auto* unit = cell ? cell->GetComponent<TrialUnit>() : nullptr)
        unit->PlayUnLock();
}

void TrialLobby::SendScreeTipCenter(int id, const std::string& text)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Format(id, text),
                                                       UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

void TrialLobby::SetCoin()
{
    if (Ui::UILabel* label = coinNumUl.Resolve(*this))
        label->SetText(std::to_string(GetItemNum(currencyId)));
}

// The diamond id reads m_Gold and the gold id reads m_Money; any other id is counted in the bag.
// The result is 0 when no role can be read.
int TrialLobby::GetItemNum(int itemId) const
{
    int count = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (itemId == ItemConfigProvider::GetDiamondId())
            count = role.m_Gold;
        else if (itemId == ItemConfigProvider::GetGoldId())
            count = role.m_Money;
        else
            // Every bag entry of the item counts.
            count = role.Bag().GetItemNumByItemId(itemId);
    });
    return count;
}

// The mall has to be shown before its object is looked up, since the panel is initialised on that
// object; without one the tab choice is skipped.
void TrialLobby::ClickStore()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    UIManager::Instance().ShowWindowByName("Mall");
    if (Engine::GameObject* mall = UIManager::Instance().GetWindowGoByName("Mall"))
        Environment::Instance().MallPanel->InitPanel(*mall, c_MallExperience);
}

void TrialLobby::CurrencyButton()
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, currencyId);
}

void TrialLobby::OnClickCloseButton() { UIManager::Instance().HideWindowByName(c_WindowName); }
