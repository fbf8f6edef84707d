#include "Common/DataTable/Character/CharacterDataTables.h"

#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"

std::vector<DataTableEntry> CharacterDataTables()
{
    using Path = const std::string&;
    return {
        {"Public/NpcConfig.txt", "NpcConfig", [](Path f, Path r) { NpcConfigProvider::Instance().LoadNpcConfig(f, r); },
         [] { return NpcConfigProvider::Instance().NpcConfigMgr().GetDataCount(); }},
        {"Public/NpcLevelupConfig.txt", "NpcLevelupConfig",
         [](Path f, Path r) { NpcConfigProvider::Instance().LoadNpcLevelupConfig(f, r); },
         [] { return NpcConfigProvider::Instance().NpcLevelupConfigMgr().GetDataCount(); }},
        {"Public/PlayerConfig.txt", "PlayerConfig", [](Path f, Path r) { PlayerConfigProvider::Instance().LoadPlayerConfig(f, r); },
         [] { return PlayerConfigProvider::Instance().PlayerConfigMgr().GetDataCount(); }},
        {"Public/PlayerLevelupConfig.txt", "PlayerLevelupConfig",
         [](Path f, Path r) { PlayerConfigProvider::Instance().LoadPlayerLevelupConfig(f, r); },
         [] { return PlayerConfigProvider::Instance().PlayerLevelupConfigMgr().GetDataCount(); }},
        {"Public/PlayerLevelupExpConfig.txt", "PlayerLevelupExpConfig",
         [](Path f, Path r) { PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(f, r); },
         [] { return PlayerConfigProvider::Instance().PlayerLevelupExpConfigMgr().GetDataCount(); }},
        {"Public/AttributeScoreConfig.txt", "AttributeScoreConfig",
         [](Path f, Path r) { AttributeScoreConfigProvider::Instance().Load(f, r); },
         [] { return AttributeScoreConfigProvider::Instance().GetCount(); }},
        {"Public/Activity/GrowingConfig.txt", "GrowingConfig", [](Path f, Path r) { GrowingConfigProvider::Instacne().Load(f, r); },
         [] { return GrowingConfigProvider::Instacne().GetCount(); }},
        {"Public/PLBPlayerConfig.txt", "PLBPlayerConfig", [](Path f, Path r) { PLBPlayerConfigProvider::Instance().Load(f, r); },
         [] { return PLBPlayerConfigProvider::Instance().GetCount(); }},
    };
}
