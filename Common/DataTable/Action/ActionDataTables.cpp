#include "Common/DataTable/Action/ActionDataTables.h"

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Action/SoundConfigProvider.h"

std::vector<DataTableEntry> ActionDataTables()
{
    return {
        ProviderTableEntry<ActionConfigProvider>("Public/ActionConfig.txt", "ActionConfig"),
        // Loose, the same file as the skill sound groups under its own label;
        // the table bundle holds it as an asset of its own.
        ProviderTableEntry<SoundConfigProvider>("Public/Skill/SoundData.txt", "SoundConfig"),
        ProviderTableEntry<HitSoundConfigProvider>("Client/HitSoundConfig.txt", "HitSoundConfig"),
        ProviderTableEntry<CameraConfigProvider>("Client/CameraConfig.txt", "CameraConfig"),
    };
}
