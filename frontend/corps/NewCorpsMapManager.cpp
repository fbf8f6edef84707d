/*
 * Runs the corps map: buttons bound once at init open other windows by name, and each showing
 * redraws the levels and locks and then looks for an unfinished guide step. The levels shown come
 * from the role's corps record, while the locks come from the config row of the corps level. Other
 * code can redraw the map through the static RefreshLoaded, which finds the window by name. One
 * table in SetLock drives the four lockable buildings, so they all follow the same rule.
 */
#include "frontend/corps/NewCorpsMapManager.h"

#include <string>

#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The guide steps of the corps map, both ends included; Guide tries them in ascending order.
constexpr int c_FirstGuide = 61;
constexpr int c_LastGuide = 67;

}

std::span<const WidgetPath> NewCorpsMapManager::WidgetPaths() const
{
    using W = NewCorpsMapManager;
    using N = WidgetNeed;
    // One building object serves several fields: "Buildings/Magic" gives the button, the sprite
    // and the collider. Only the button is required; the code that uses the optional parts tests
    // each of them for null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::returnButton>("Return", N::Required),
        Widget<&W::baseButton>("Buildings/Base", N::Required),
        Widget<&W::magicButton>("Buildings/Magic", N::Required),
        Widget<&W::altarButton>("Buildings/Altar", N::Required),
        Widget<&W::trainingButton>("Buildings/Training", N::Required),
        Widget<&W::storeButton>("Buildings/Store", N::Required),
        Widget<&W::tavernButton>("Buildings/Tavern", N::Required),
        Widget<&W::CorpsFightButton>("Buildings/CorpsFight", N::Required),
        Widget<&W::magicSprit>("Buildings/Magic", N::Optional),
        Widget<&W::altarSprit>("Buildings/Altar", N::Optional),
        Widget<&W::trainingSprit>("Buildings/Training", N::Optional),
        Widget<&W::storeSprit>("Buildings/Store", N::Optional),
        Widget<&W::magicLock>("Buildings/Magic/Lock", N::Optional),
        Widget<&W::altarLock>("Buildings/Altar/Lock", N::Optional),
        Widget<&W::trainingLock>("Buildings/Training/Lock", N::Optional),
        Widget<&W::storeLock>("Buildings/Store/Lock", N::Optional),
        Widget<&W::magicCollider>("Buildings/Magic", N::Optional),
        Widget<&W::altarCollider>("Buildings/Altar", N::Optional),
        Widget<&W::trainingCollider>("Buildings/Training", N::Optional),
        Widget<&W::storeCollider>("Buildings/Store", N::Optional),
        Widget<&W::baseLevel>("Buildings/Base/Level", N::Optional),
        Widget<&W::magicLevel>("Buildings/Magic/Level", N::Optional),
        Widget<&W::altarLevel>("Buildings/Altar/Level", N::Optional),
        Widget<&W::trainingLevel>("Buildings/Training/Level", N::Optional),
        Widget<&W::storeLevel>("Buildings/Store/Level", N::Optional),
    };
    return s_Widgets;
}

void NewCorpsMapManager::OnInit()
{
    UIManager& windows = UIManager::Instance();
    // The inner handler copies the site and the action, because it runs long after this call has
    // returned. The widget reference is used only here, to find the button.
    auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, auto action) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, action); });
    };
    // The captured reference names the UIManager singleton and not a local object, so it stays
    // valid after OnInit returns.
    bind(returnButton, "Return", [&windows] { windows.HideWindowByName(c_WindowName); });
    bind(baseButton, "Base", [&windows] { windows.ShowWindowByName("NewCorpsBaseUI"); });
    bind(magicButton, "Magic", [&windows] { windows.ShowWindowByName("NewCorpsMagicUI"); });
    bind(altarButton, "Altar", [&windows] { windows.ShowWindowByName("NewCorpsAltarUI"); });
    bind(trainingButton, "Training", [&windows] { windows.ShowWindowByName("NewCorpsTrainingUI"); });
    bind(storeButton, "Store", [this] { OpenStore(); });
    bind(tavernButton, "Tavern", [&windows] { windows.ShowWindowByName("Tavern"); });
    bind(CorpsFightButton, "CorpsFight", [&windows] { windows.ShowWindowByName("CorpsFight"); });
}

// The guide is tried even when Refresh returns early for want of a corps record.
void NewCorpsMapManager::OnShow()
{
    Refresh();
    Guide();
}

// The mall is shown first and looked up afterwards, then told which tab to open. If the lookup
// finds nothing, the tab is not chosen.
void NewCorpsMapManager::OpenStore()
{
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName("Mall");
    if (Engine::GameObject* mall = windows.GetWindowGoByName("Mall"))
        Environment::Instance().MallPanel->InitPanel(*mall, c_MallType);
}

// Triggers at most once per showing, at the first unfinished step. The trigger value is the same
// for each step and the step number is not passed on; with 61 and 62 finished, the loop stops at
// 63.
void NewCorpsMapManager::Guide()
{
    UIBeginnerGuideManager& guide = UIBeginnerGuideManager::Instance();
    for (int step = c_FirstGuide; step <= c_LastGuide; ++step) {
        if (!guide.IsGuideFinished(step)) {
            guide.TriggerNewbieGuide(static_cast<UINewbieGuideTriggerType>(c_GuideTrigger), &GetGameObject());
            return;
        }
    }
}

// Does nothing when the window is not found or does not carry this component, so a caller need not
// check whether the map is there.
void NewCorpsMapManager::RefreshLoaded()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* map = windows.GetWindowGoByName(c_WindowName);
    if (NewCorpsMapManager* manager = map ? map->GetComponent<NewCorpsMapManager>() : nullptr)
        manager->Refresh();
}

// Without a corps record the stored copy becomes empty, while the labels and locks keep what they
// last showed.
void NewCorpsMapManager::Refresh()
{
    m_CorpsInfo = CorpsWindowKit::RoleCorps();
    if (!m_CorpsInfo)
        return;
    const CorpsInfo& corps = *m_CorpsInfo;
    CorpsWindowKit::SetText(baseLevel.Resolve(*this), std::to_string(corps.Level));
    CorpsWindowKit::SetText(magicLevel.Resolve(*this), std::to_string(corps.MagicLevel));
    CorpsWindowKit::SetText(altarLevel.Resolve(*this), std::to_string(corps.AltarLevel));
    CorpsWindowKit::SetText(trainingLevel.Resolve(*this), std::to_string(corps.TrainLevel));
    CorpsWindowKit::SetText(storeLevel.Resolve(*this), std::to_string(corps.ShopLevel));
    // The locks depend on the corps level, so they are redrawn together with the labels.
    SetLock();
}

int NewCorpsMapManager::OpeningLevel(int CorpsLevelConfig::*building)
{
    // The lowest such level, not the last one scanned: when two rows both
    // give level 1, naming the higher would tell a player a later corps
    // level than the one that already opens the building.
    const CorpsLevelConfigProvider& table = CorpsLevelConfigProvider::Instance();
    // The ids are expected to run without gaps, since the first missing one ends the scan. With
    // building levels 0, 0, 1, 1 in rows 1 to 4 the result is 3.
    for (int id = 1;; ++id) {
        const CorpsLevelConfig* row = table.GetConfigById(id);
        if (!row)
            return 0;
        if (row->*building >= 1)
            return id;
    }
}

// Reads the corps record itself instead of the stored copy, so it can be called without Refresh. A
// missing corps or a missing row for its level leaves the locks unchanged.
void NewCorpsMapManager::SetLock()
{
    const std::optional<CorpsInfo> corps = CorpsWindowKit::RoleCorps();
    if (!corps)
        return;
    const CorpsLevelConfig* row = CorpsLevelConfigProvider::Instance().GetConfigById(corps->Level);
    if (!row)
        return;
    // Ties a column of the level table to the widgets it controls. The pointer to member lets the
    // same column serve the lock test here and the search in OpeningLevel.
    struct Building {
        int CorpsLevelConfig::*Level;
        Ui::WidgetRef<Ui::UISprite>* Sprite;
        Ui::WidgetRef<Ui::UILabel>* Lock;
        Ui::WidgetRef<Engine::BoxCollider>* Collider;
    };
    // A further lockable building needs one row here. The base, the tavern and the corps fight are
    // not listed, so they are never locked by this method.
    const Building buildings[] = {
        {&CorpsLevelConfig::m_MagicLevel, &magicSprit, &magicLock, &magicCollider},
        {&CorpsLevelConfig::m_AltarLevel, &altarSprit, &altarLock, &altarCollider},
        {&CorpsLevelConfig::m_TrainLevel, &trainingSprit, &trainingLock, &trainingCollider},
        {&CorpsLevelConfig::m_ShopLevel, &storeSprit, &storeLock, &storeCollider},
    };
    for (const Building& building : buildings) {
        // Decided by the table row of the corps level, not by the building level in the corps
        // record. For a corps at level 2 whose row 2 gives the altar 0, the altar is locked; if
        // row 4 is the first to give it 1, the label names 4.
        const bool open = row->*building.Level >= 1;
        if (Ui::UISprite* sprite = building.Sprite->Resolve(*this))
            sprite->SetColor(open ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5F, 0.5F, 0.5F, 1));
        if (Ui::UILabel* lock = building.Lock->Resolve(*this)) {
            // The table is scanned only for a locked building; an open one just has its label
            // hidden.
            if (!open)
                lock->SetText(Dict::Format(c_LockText, OpeningLevel(building.Level)));
            lock->GetGameObject().SetActive(!open);
        }
        // The collider is what takes the tap, so a locked building's button cannot be clicked. It
        // is set in both directions, so a later refresh can unlock the building.
        if (Engine::BoxCollider* collider = building.Collider->Resolve(*this))
            collider->SetEnabled(open);
    }
}
