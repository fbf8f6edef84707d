#pragma once
// The trial lobby ("Trial"): six entry cells for the PvE modes of the trial
// hall (the treasure map, the gold trial, the trial, the defence battle,
// the siege and the kill mode), each with its name, open time and unlock
// level; an open cell plays its unlock effect on every showing until the
// role's guide flag records that unlock.  An open treasure cell toggles the
// treasure map ("cangbaotu"), the other open cells show the trial
// introduction ("TrialIntro"); a locked one tips its unlock level (1200).
// It also shows the count of the trial currency, over every bag entry.
// Main thread.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/stages/TrialUnit.h"
#include "frontend/windows/WindowBase.h"

enum class MatchingType : int;

class TrialLobby : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Trial";
    static constexpr const char* NAME_GOLD = "Unit-Gold";
    static constexpr const char* NAME_TRIAL = "Unit-Trial";
    static constexpr const char* NAME_TREASURE = "Unit-Treasure";
    static constexpr const char* NAME_DEFENSIVE = "Unit-Defensive";
    static constexpr const char* NAME_SIEGE = "Unit-Siege";
    static constexpr const char* NAME_KILL = "Unit-Kill";
    static constexpr int c_CellCount = 6;
    static constexpr int c_LockedTip = 1200;
    static constexpr int c_TreasureName = 881;
    static constexpr int c_GuideId = 42;
    // The mall's tab of experience goods.
    static constexpr std::int32_t c_MallExperience = 3;

    // One row of the unit table.
    struct Unit {
        std::string_view Name;
        int LockRow;   // 0: open at any level
        int NameText;  // 0: the literal below
        std::string_view NameLiteral;
        std::string_view OpenTime;
        int ActionBit;
        const char* Opens;  // null: nothing
        bool Toggles;
    };
    // The unit of a cell object's name (leading digits dropped); null for none.
    static const Unit* UnitOf(std::string_view objectName);
    static std::string_view StripDigits(std::string_view name);

    TrialLobby()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TrialLobby(const TrialLobby& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Refresh();
    void OnMatchStateChange(MatchingType kind, bool show);
    void OnButtonClick(Engine::GameObject* cell);
    void SetCoin();
    int GetItemNum(int itemId) const;
    static std::string GetOpenTime(int sceneId);
    void PlayUnLock(Engine::GameObject* cell);
    void OpenWindow(const std::string& unitName);
    void SendScreeTipCenter(int id, const std::string& text);
    void ClickStore();
    void CurrencyButton();
    void OnClickCloseButton();
    void UnSubscribe() { DropSubscriptions(); }

    // The unlock level of a level-lock row; 0, logged once per row by this
    // window, without it.
    int UnlockLevel(int lockRow);
    // The offset of a strip of count cells centred in a view.
    static float CentreOffset(float viewWidth, int count, float cellWidth, float firstWidth);

    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Buttons() const { return buttons; }
    // The mode of the last open cell clicked ("" before any): the trial
    // introduction shows that mode's panel.
    static const std::string& SelectedMode() { return s_SelectedMode; }

    int currencyId = 200001;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIScrollView> scrollView;
    Ui::WidgetRef<Ui::UILabel> coinNumUl;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UIButton> btnStore;
    Ui::WidgetRef<Ui::UIButton> btnCurrency;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> buttons;
    // The level-lock rows found missing, each logged once.
    std::set<int> m_MissingLockRows;
    static std::string s_SelectedMode;

public:
    // No mode selected, as at start-up.
    static void ResetForTests() { s_SelectedMode.clear(); }
};
