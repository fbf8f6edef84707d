#include "Common/DataTable/Action/ActionDataTables.h"

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Action/SoundConfigProvider.h"

std::vector<DataTableEntry> ActionDataTables()
{
    using Path = const std::string&;
    return {
        {"Public/ActionConfig.txt", "ActionConfig", [](Path f, Path r) { ActionConfigProvider::Instance().Load(f, r); },
         [] { return ActionConfigProvider::Instance().GetCount(); }},
        // The same file as the skill sound groups, under its own label.
        {"Public/Skill/SoundData.txt", "SoundConfig", [](Path f, Path r) { SoundConfigProvider::Instance().Load(f, r); },
         [] { return SoundConfigProvider::Instance().GetCount(); }},
        {"Client/HitSoundConfig.txt", "HitSoundConfig", [](Path f, Path r) { HitSoundConfigProvider::Instance().Load(f, r); },
         [] { return HitSoundConfigProvider::Instance().GetCount(); }},
        {"Client/CameraConfig.txt", "CameraConfig", [](Path f, Path r) { CameraConfigProvider::Instance().Load(f, r); },
         [] { return CameraConfigProvider::Instance().GetCount(); }},
    };
}
