/*
 * Lists the skill system's tables, each with its file, its root label and the functions that work
 * on it. Four of them share one SkillConfigProvider and get their entries from SkillLogicTable,
 * which binds the type, the stream load and the manager getter of one table. The others have a
 * provider of their own and go through ProviderTableEntry.
 */
#include "Common/DataTable/Skill/SkillDataTables.h"

#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"
#include "Common/DataTable/Skill/SkillLevelupConfigProvider.h"
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"

namespace {

using Skills = SkillConfigProvider;

// The four logic tables of the skill provider: collected by type from a
// file, or each by its own load from a stream.  Each one's reset empties all
// four.
template <class Manager>
DataTableEntry SkillLogicTable(std::string file, std::string root, SkillConfigType type,
                               bool (Skills::*loadStream)(std::istream*), const Manager& (Skills::*manager)() const)
{
    // The lambdas capture by value because they outlive this call and its parameters. They ask for
    // Instance() when they run, so building an entry does not create the skill provider, and the
    // row count is the one at the time of asking.
    return {std::move(file),
            std::move(root),
            [type](const std::string& f, const std::string& r) { Skills::Instance().CollectData(type, f, r); },
            [manager] { return int((Skills::Instance().*manager)().GetDataCount()); },
            [loadStream](std::istream* stream) { (Skills::Instance().*loadStream)(stream); },
            {},
            [] { ResetProvider(Skills::Instance()); }};
}

}  // namespace

std::vector<DataTableEntry> SkillDataTables()
{
    // In the SkillLogicTable entries the type, the load and the getter must name the same table.
    // SCT_IMPACT with SoundLogicDataMgr would still compile, because the manager type is deduced,
    // but it would load impacts and count sounds.
    return {
        SkillLogicTable("Public/Skill/SkillData.txt", "SkillData", SkillConfigType::SCT_SKILL, &Skills::LoadSkillConfig,
                        &Skills::SkillLogicDataMgr),
        SkillLogicTable("Public/Skill/ImpactData.txt", "ImpactData", SkillConfigType::SCT_IMPACT,
                        &Skills::LoadImpactConfig, &Skills::ImpactLogicDataMgr),
        SkillLogicTable("Public/Skill/EffectData.txt", "EffectData", SkillConfigType::SCT_EFFECT,
                        &Skills::LoadEffectConfig, &Skills::EffectLogicDataMgr),
        SkillLogicTable("Public/Skill/SoundData.txt", "SoundData", SkillConfigType::SCT_SOUND, &Skills::LoadSoundConfig,
                        &Skills::SoundLogicDataMgr),
        ProviderTableEntry<SkillSlotLockProvider>("Public/Skill/SkillSlotLock.txt", "SkillSlotLock"),
        ProviderTableEntry<SkillLevelupConfigProvider>("Public/Skill/SkillLevelupConfig.txt", "SkillLevelupConfig"),
        ProviderTableEntry<SkillUnionProvider>("Public/Skill/SkillUnion.txt", "SkillUnion"),
        ProviderTableEntry<SkillDslConfigProvider>("Public/Skill/SkillDslConfig.txt", "SkillDslConfig"),
        ProviderTableEntry<BuffConfigProvider>("Public/Skill/BuffData.txt", "BuffData"),
    };
}
