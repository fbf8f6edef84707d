/*
 * Lists the AI tables, each entry tying a provider type to its file and its label; AllDataTables
 * joins this list to those of the other families.
 */
#include "Common/DataTable/Ai/AiDataTables.h"

#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"

// Each call builds a new list, so a caller may move the entries out.
std::vector<DataTableEntry> AiDataTables()
{
    // The files have "AI" in upper case, the labels (and asset names) "Ai".
    return {
        ProviderTableEntry<AiActionConfigProvider>("Public/AI/AIActionConfig.txt", "AiActionConfig"),
        ProviderTableEntry<AiConfigProvider>("Public/AI/AIConfig.txt", "AiConfig"),
        ProviderTableEntry<AiSkillComboListProvider>("Public/AI/AISkillComboList.txt", "AiSkillComboList"),
        ProviderTableEntry<AiRobotConfigProvider>("Public/AI/AiRobotConfig.txt", "AiRobotConfig"),
    };
}
