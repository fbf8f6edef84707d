/*
 * Flips both tabs of the artifact window together, so each switch leaves one toggle set on and the
 * other off.
 */
#include "frontend/bag/GodEquipManager.h"

#include "Platform/Engine/Core/FieldReader.h"

namespace {

void Turn(Ui::UIToggle* toggle, bool on)
{
    if (toggle)
        toggle->SetValue(on);
}

}

void GodEquipManager::ReadFields(Engine::FieldReader& fields)
{
    runeManager.Read(fields, "runeManager");
    godEquipToggle.Read(fields, "godEquipToggle");
    runeUpgradeToggle.Read(fields, "runeUpgradeToggle");
    fields.Read("selectRuneId", selectRuneId);
}

void GodEquipManager::SelectUI(GodEquipUIType type)
{
    switch (type) {
    case GodEquipUIType::RuneUpgrade:
        // The rune is handed over before the tab turns on, so whatever the toggle sets off already
        // finds the new selectedId.
        if (RuneUpgradeManager* runes = runeManager.Resolve(*this))
            runes->selectedId = selectRuneId;
        Turn(godEquipToggle.Resolve(*this), false);
        Turn(runeUpgradeToggle.Resolve(*this), true);
        return;
    case GodEquipUIType::GodEquip:
        Turn(godEquipToggle.Resolve(*this), true);
        Turn(runeUpgradeToggle.Resolve(*this), false);
        return;
    }
}
