#include "Common/DataTable/Skill/SkillDataTables.h"

#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"
#include "Common/DataTable/Skill/SkillLevelupConfigProvider.h"
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"

std::vector<DataTableEntry> SkillDataTables()
{
    using Path = const std::string&;
    return {
        {"Public/Skill/SkillData.txt", "SkillData", [](Path f, Path r) { SkillConfigProvider::Instance().CollectData(SkillConfigType::SCT_SKILL, f, r); },
         [] { return SkillConfigProvider::Instance().SkillLogicDataMgr().GetDataCount(); }},
        {"Public/Skill/ImpactData.txt", "ImpactData",
         [](Path f, Path r) { SkillConfigProvider::Instance().CollectData(SkillConfigType::SCT_IMPACT, f, r); },
         [] { return SkillConfigProvider::Instance().ImpactLogicDataMgr().GetDataCount(); }},
        {"Public/Skill/EffectData.txt", "EffectData",
         [](Path f, Path r) { SkillConfigProvider::Instance().CollectData(SkillConfigType::SCT_EFFECT, f, r); },
         [] { return SkillConfigProvider::Instance().EffectLogicDataMgr().GetDataCount(); }},
        {"Public/Skill/SoundData.txt", "SoundData", [](Path f, Path r) { SkillConfigProvider::Instance().CollectData(SkillConfigType::SCT_SOUND, f, r); },
         [] { return SkillConfigProvider::Instance().SoundLogicDataMgr().GetDataCount(); }},
        {"Public/Skill/SkillSlotLock.txt", "SkillSlotLock", [](Path f, Path r) { SkillSlotLockProvider::Instance().Load(f, r); },
         [] { return SkillSlotLockProvider::Instance().GetCount(); }},
        {"Public/Skill/SkillLevelupConfig.txt", "SkillLevelupConfig",
         [](Path f, Path r) { SkillLevelupConfigProvider::Instance().Load(f, r); },
         [] { return SkillLevelupConfigProvider::Instance().GetCount(); }},
        {"Public/Skill/SkillUnion.txt", "SkillUnion", [](Path f, Path r) { SkillUnionProvider::Instance().Load(f, r); },
         [] { return SkillUnionProvider::Instance().GetCount(); }},
        {"Public/Skill/SkillDslConfig.txt", "SkillDslConfig", [](Path f, Path r) { SkillDslConfigProvider::Instance().Load(f, r); },
         [] { return SkillDslConfigProvider::Instance().GetCount(); }},
        {"Public/Skill/BuffData.txt", "BuffData", [](Path f, Path r) { BuffConfigProvider::Instance().Load(f, r); },
         [] { return BuffConfigProvider::Instance().GetCount(); }},
    };
}
