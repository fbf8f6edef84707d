/*
 * Joins the table lists of the families into one and resets every table in it. Both functions work
 * from the same list of family functions, so a new family has to be added there, or neither the
 * joined list nor the reset covers it.
 */
#include "Common/DataTable/DataTableEntry.h"

#include "Common/DataTable/Action/ActionDataTables.h"
#include "Common/DataTable/Activity/ActivityDataTables.h"
#include "Common/DataTable/Ai/AiDataTables.h"
#include "Common/DataTable/Character/CharacterDataTables.h"
#include "Common/DataTable/Corps/CorpsDataTables.h"
#include "Common/DataTable/Item/ItemDataTables.h"
#include "Common/DataTable/Partner/PartnerDataTables.h"
#include "Common/DataTable/Pvp/PvpDataTables.h"
#include "Common/DataTable/Recharge/RechargeDataTables.h"
#include "Common/DataTable/Scene/SceneDataTables.h"
#include "Common/DataTable/Shop/ShopDataTables.h"
#include "Common/DataTable/Skill/SkillDataTables.h"
#include "Common/DataTable/Text/TextDataTables.h"
#include "Common/DataTable/Ui/UiDataTables.h"

// Families in no particular order: the start-up's loader keeps its own
// launch order; this list is for tools and tests that want every table.
std::vector<DataTableEntry> AllDataTables()
{
    std::vector<DataTableEntry> all;
    // The names decay to function pointers in one initializer list, which needs the same signature
    // for each family function.
    for (auto family : {TextDataTables, SkillDataTables, ActionDataTables, SceneDataTables, AiDataTables,
                        CharacterDataTables, PartnerDataTables, CorpsDataTables, PvpDataTables, ItemDataTables,
                        ActivityDataTables, ShopDataTables, RechargeDataTables, UiDataTables}) {
        auto entries = family();
        // entries is a local copy that ends with this pass, so its elements are moved, not copied.
        all.insert(all.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    }
    return all;
}

void ResetAllDataTables()
{
    // The list is rebuilt just to reach each m_Reset; the temporary lives until the loop ends.
    for (const DataTableEntry& entry : AllDataTables())
        entry.m_Reset();
}
