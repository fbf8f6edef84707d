#pragma once
// The view switch of the artifact window ("GodEquipUI"): its god-equipment
// view and its rune-upgrade view, each behind a tab.  Whoever opens the rune
// view for a rune sets selectRuneId first, then calls SelectUI(RuneUpgrade)
// and shows the window.  Main thread.
//
// Template fields: "runeManager", "godEquipToggle", "runeUpgradeToggle"
// (paths under the component's object; each may be missing) and
// "selectRuneId".

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/RuneUpgradeManager.h"

enum class GodEquipUIType : int { GodEquip = 0, RuneUpgrade = 1 };

class GodEquipManager : public Engine::Component {
public:
    // RuneUpgrade hands selectRuneId to the rune view and turns its tab on;
    // GodEquip turns the god-equipment tab on.  Any other value does nothing.
    void SelectUI(GodEquipUIType type);

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<RuneUpgradeManager> runeManager;
    Ui::WidgetRef<Ui::UIToggle> godEquipToggle;
    Ui::WidgetRef<Ui::UIToggle> runeUpgradeToggle;
    int selectRuneId = 0;
};
