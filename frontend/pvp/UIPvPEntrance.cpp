/*
 * Runs the window that leads to the four fight modes and shows the currency count. OnInit reads
 * each entry's unlock level and the opening hours, paints them into the cells and binds the
 * buttons. OnShow then compares the role's level with those levels and refreshes cells and coins.
 * The result is kept in m_IsUnlock, which decides in OnEntryClick whether a click opens a window
 * or only shows a tip. The c_Entries table, indexed by Entry, supplies the lock row, window name
 * and action bit.
 */
#include "frontend/pvp/UIPvPEntrance.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Pvp/GowConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/stages/TrialUnit.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// What sets one entry apart from another. Rows are found by position, so they must stand in the
// order of the Entry values; a swapped pair would open the wrong window at the wrong level.
struct EntryRow {
    int LockRow;
    const char* Window;
    // The action bit whose being done ends the unlock effect.
    int ActionBit;
    // Whether OnInit writes the opening hours into the entry's cell.
    bool ShowsTime;
};
// The three Mars rows share action bit 1, so doing that one action ends the unlock effect for all
// three; the arena entry has bit 2 to itself.
constexpr EntryRow c_Entries[UIPvPEntrance::EntryCount] = {
    {UIPvPEntrance::c_MarsUnlockLevelId, "Mars", 1, true},
    {UIPvPEntrance::c_3v3UnlockLevelId, "Mars3v3", 1, true},
    {UIPvPEntrance::c_5v5UnlockLevelId, "Mars5v5", 1, true},
    {UIPvPEntrance::c_ArenaUnlockLevelId, "PartnerPvp", 2, false},
};

}

std::span<const WidgetPath> UIPvPEntrance::WidgetPaths() const
{
    using W = UIPvPEntrance;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Only the coin label is required. The buttons are optional, which is why bind and Button's
    // callers test for null. The array is static because the returned span refers to it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::btnMars>("Entries/Mars", O, "btnMars"),
        Widget<&W::btn3v3>("Entries/Mars3v3", O, "btn3v3"),
        Widget<&W::btn5v5>("Entries/Mars5v5", O, "btn5v5"),
        Widget<&W::btnArena>("Entries/Arena", O, "btnArena"),
        Widget<&W::coinNumUl>("Coin/Num", R, "coinNumUl"),
        Widget<&W::btnStore>("Coin/Store", O),
        Widget<&W::btnCurrency>("Coin/Source", O),
        Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void UIPvPEntrance::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnSinglePvpClick", &UIPvPEntrance::OnSinglePvpClick);
    methods.Add("On3v3Click", &UIPvPEntrance::On3v3Click);
    methods.Add("On5v5Click", &UIPvPEntrance::On5v5Click);
    methods.Add("OnArenaButtonClick", &UIPvPEntrance::OnArenaButtonClick);
    methods.Add("ClickStore", &UIPvPEntrance::ClickStore);
    methods.Add("CurrencyButton", &UIPvPEntrance::CurrencyButton);
    methods.Add("OnCloseClick", &UIPvPEntrance::OnCloseClick);
}

Ui::UIButton* UIPvPEntrance::Button(Entry entry)
{
    switch (entry) {
    case Mars:
        return btnMars.Resolve(*this);
    case Mars3v3:
        return btn3v3.Resolve(*this);
    case Mars5v5:
        return btn5v5.Resolve(*this);
    case Arena:
        return btnArena.Resolve(*this);
    // Covers EntryCount and any other value outside the four entries.
    default:
        return nullptr;
    }
}

TrialUnit* UIPvPEntrance::Cell(Entry entry)
{
    Ui::UIButton* button = Button(entry);
    // The cell component sits on the same object as the button, so an entry without a button has
    // no cell either.
    return button ? button->GetGameObject().GetComponent<TrialUnit>() : nullptr;
}

std::string UIPvPEntrance::OpenTimeText()
{
    const auto& rows = GowConfigProvider::Instance().GowTimeConfigMgr().GetData();
    // The hours are taken from the second row, so the table needs at least two rows and that one
    // must not be null; otherwise the all-day text is used.
    if (rows.size() < 2 || !rows[1])
        return c_AllDay;
    const GowTimeConfig& row = *rows[1];
    // Only the minutes are padded to two digits: 9, 0, 21 and 30 give "9:00-21:30".
    return StringFormat("{0}:{1:d2}-{2}:{3:d2}", row.m_StartHour, row.m_StartMinute, row.m_EndHour, row.m_EndMinute);
}

void UIPvPEntrance::OnInit()
{
    for (int i = 0; i < EntryCount; ++i) {
        const int id = c_Entries[i].LockRow;
        // A missing row is not fatal: the entry's level keeps its initial value and the log names
        // the entry.
        if (const LevelLock* row = LevelLockProvider::Instance().GetDataById(id))
            m_UnlockLevel[i] = row->m_Level;
        else
            LogSystem::Warn("UIPvPEntrance: no level-lock row {0}; the {1} entry is open at any level", id,
                            c_Entries[i].Window);
    }
    m_TimeText = OpenTimeText();
    for (int i = 0; i < EntryCount; ++i) {
        // Runs after the levels and the time text are known, since both are written into the cells
        // here and not again on show.
        if (TrialUnit* cell = Cell(static_cast<Entry>(i))) {
            cell->SetLblLock(m_UnlockLevel[i]);
            if (c_Entries[i].ShowsTime)
                cell->SetLblTime(m_TimeText);
        }
    }
    // The lambda keeps the site pointer, not a copy of the text, so callers must pass something
    // that outlives the button, such as the literals below. These match the names registered in
    // DeclareMethods.
    const auto bind = [this](Ui::UIButton* button, const char* site, void (UIPvPEntrance::*click)()) {
        if (button)
            button->onClick.Add([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
    };
    bind(btnMars.Resolve(*this), "OnSinglePvpClick", &UIPvPEntrance::OnSinglePvpClick);
    bind(btn3v3.Resolve(*this), "On3v3Click", &UIPvPEntrance::On3v3Click);
    bind(btn5v5.Resolve(*this), "On5v5Click", &UIPvPEntrance::On5v5Click);
    bind(btnArena.Resolve(*this), "OnArenaButtonClick", &UIPvPEntrance::OnArenaButtonClick);
    bind(btnStore.Resolve(*this), "ClickStore", &UIPvPEntrance::ClickStore);
    bind(btnCurrency.Resolve(*this), "CurrencyButton", &UIPvPEntrance::CurrencyButton);
    bind(btnClose.Resolve(*this), "OnCloseClick", &UIPvPEntrance::OnCloseClick);
}

void UIPvPEntrance::OnShow()
{
    RefreshEntries();
    RefreshCoins();
    // The guide is triggered on each show until it counts as finished, and only after the entries
    // and coins have been refreshed.
    if (!UIBeginnerGuideManager::Instance().IsGuideFinished(c_GuideId))
        UIBeginnerGuideManager::Instance().TriggerNewbieGuide(UINewbieGuideTriggerType::T_PVP, &GetGameObject());
}

void UIPvPEntrance::RefreshEntries()
{
    std::array<bool, EntryCount> open{};
    std::array<bool, EntryCount> done{};
    // The role is only read inside the callback and the answers are copied to local arrays; the
    // cells are touched after it returns.
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (int i = 0; i < EntryCount; ++i) {
            // The level itself already opens the entry: with an unlock level of 20, a role at 19
            // is refused and one at 20 gets in.
            open[i] = role.m_Level >= m_UnlockLevel[i];
            done[i] = role.Progress().IsDoneAction(c_Entries[i].ActionBit);
        }
    });
    // Without a role, m_IsUnlock and the cells keep their last state.
    if (!hasRole)
        return;
    for (int i = 0; i < EntryCount; ++i) {
        m_IsUnlock[i] = open[i];
        // The effect plays for an entry that is open but whose action has not been done, so it
        // comes back on each show until that bit is set.
        if (open[i] && !done[i])
            if (TrialUnit* cell = Cell(static_cast<Entry>(i)))
                cell->PlayUnLock();
    }
    // A second pass over all entries, after the effects have been started, so that UpdateOpen is
    // the last call each cell gets.
    for (int i = 0; i < EntryCount; ++i)
        if (TrialUnit* cell = Cell(static_cast<Entry>(i)))
            cell->UpdateOpen(m_IsUnlock[i]);
}

void UIPvPEntrance::RefreshCoins()
{
    // The optional separates having no role from having no coins: a count of 0 is written as "0",
    // while a missing role leaves the label alone.
    std::optional<int> coins;
    // Every bag entry of the item counts, whatever its random property.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { coins = role.Bag().GetItemNumByItemId(c_CurrencyId); });
    if (!coins)
        return;
    if (Ui::UILabel* label = coinNumUl.Resolve(*this))
        label->SetText(std::to_string(*coins));
}

void UIPvPEntrance::OnEntryClick(Entry entry)
{
    // The entry indexes two arrays below, so anything outside 0 to EntryCount - 1 is turned away
    // first.
    if (entry < 0 || entry >= EntryCount)
        return;
    if (m_IsUnlock[entry]) {
        UIManager::Instance().ShowWindowByName(c_Entries[entry].Window);
        return;
    }
    // A locked entry answers with a tip that names the level it needs, the same number OnInit put
    // on the cell.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              Dict::Format(c_LockedTipId, m_UnlockLevel[entry]),
                                              UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
}

void UIPvPEntrance::ClickStore()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    UIManager::Instance().ShowWindowByName("Mall");
    // The mall is shown before its object is looked up, and InitPanel runs only if there is one to
    // hand over.
    if (Engine::GameObject* mall = UIManager::Instance().GetWindowGoByName("Mall"))
        Environment::Instance().MallPanel->InitPanel(*mall, IMallPanel::c_Honor);
}

void UIPvPEntrance::CurrencyButton()
{
    // Sends the same item id that RefreshCoins counts, so the source shown belongs to the currency
    // on display.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, c_CurrencyId);
}

void UIPvPEntrance::OnCloseClick()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
}
