#include "Common/DataTable/Ai/AiDataTables.h"

#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"

std::vector<DataTableEntry> AiDataTables()
{
    using Path = const std::string&;
    // The files have "AI" in upper case, the labels "Ai".
    return {
        {"Public/AI/AIActionConfig.txt", "AiActionConfig", [](Path f, Path r) { AiActionConfigProvider::Instance().Load(f, r); },
         [] { return AiActionConfigProvider::Instance().GetCount(); }},
        {"Public/AI/AIConfig.txt", "AiConfig", [](Path f, Path r) { AiConfigProvider::Instance().Load(f, r); },
         [] { return AiConfigProvider::Instance().GetCount(); }},
        {"Public/AI/AISkillComboList.txt", "AiSkillComboList",
         [](Path f, Path r) { AiSkillComboListProvider::Instance().Load(f, r); },
         [] { return AiSkillComboListProvider::Instance().GetCount(); }},
        {"Public/AI/AiRobotConfig.txt", "AiRobotConfig", [](Path f, Path r) { AiRobotConfigProvider::Instance().Load(f, r); },
         [] { return AiRobotConfigProvider::Instance().GetCount(); }},
    };
}
