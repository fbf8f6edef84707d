#pragma once
// The PvP entrance, the window "PvPEntrance": the four entries (the ranked
// 1v1, 3v3 and 5v5 battles and the arena), each locked below the level of
// its level-lock row, the ranked entries with their open hours, the count
// of the PvP currency (item 200007), its item-source button and the honour
// store.  A click on an open entry shows its window; on a locked one a tip
// names the level.  The open state is taken at each show; a click uses the
// state of the last show.  Each entry button carries the trial lobby's entry
// cell (`TrialUnit`), which shows its lock, time and unlock effect.  Main
// thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class TrialUnit;

class UIPvPEntrance : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PvPEntrance";
    static constexpr int c_MarsUnlockLevelId = 18;
    static constexpr int c_3v3UnlockLevelId = 21;
    static constexpr int c_5v5UnlockLevelId = 22;
    static constexpr int c_ArenaUnlockLevelId = 17;
    static constexpr int c_CurrencyId = 200007;
    static constexpr int c_LockedTipId = 1200;
    static constexpr int c_GuideId = 50;
    static constexpr const char* c_AllDay = "00:00-24:00";

    enum Entry { Mars = 0, Mars3v3 = 1, Mars5v5 = 2, Arena = 3, EntryCount = 4 };

    UIPvPEntrance()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIPvPEntrance(const UIPvPEntrance& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnSinglePvpClick() { OnEntryClick(Mars); }
    void On3v3Click() { OnEntryClick(Mars3v3); }
    void On5v5Click() { OnEntryClick(Mars5v5); }
    void OnArenaButtonClick() { OnEntryClick(Arena); }
    void ClickStore();
    void CurrencyButton();
    void OnCloseClick();

    // The ranked battles' open hours from the second row of the time table.
    static std::string OpenTimeText();

    int UnlockLevel(Entry entry) const { return m_UnlockLevel[entry]; }
    bool IsUnlocked(Entry entry) const { return m_IsUnlock[entry]; }
    const std::string& TimeText() const { return m_TimeText; }

    Ui::WidgetRef<Ui::UIButton> btnMars;
    Ui::WidgetRef<Ui::UIButton> btn3v3;
    Ui::WidgetRef<Ui::UIButton> btn5v5;
    Ui::WidgetRef<Ui::UIButton> btnArena;
    Ui::WidgetRef<Ui::UILabel> coinNumUl;
    Ui::WidgetRef<Ui::UIButton> btnStore;
    Ui::WidgetRef<Ui::UIButton> btnCurrency;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void OnEntryClick(Entry entry);
    Ui::UIButton* Button(Entry entry);
    TrialUnit* Cell(Entry entry);
    void RefreshEntries();
    void RefreshCoins();

    std::array<int, EntryCount> m_UnlockLevel{};
    std::array<bool, EntryCount> m_IsUnlock{};
    std::string m_TimeText = c_AllDay;
};
