#pragma once
// The skill, impact, effect and sound-group tables of the skill system.

#include <cstdint>
#include <istream>
#include <string>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/Skill/EffectLogicData.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/DataTable/Skill/SoundLogicData.h"

// Which table of SkillConfigProvider.
enum class SkillConfigType : std::int32_t {
    SCT_SKILL = 0,
    SCT_IMPACT = 1,
    SCT_EFFECT = 2,
    SCT_SOUND = 3,
};

class SkillConfigProvider {
public:
    static SkillConfigProvider& Instance();

    // Loads the table file of that type; any other type value logs an Assert
    // line and loads nothing.  A repeated id raises DataTableError.
    bool CollectData(SkillConfigType type, const std::string& file, const std::string& rootLabel);
    bool LoadSkillConfig(std::istream* stream) { return skillLogicDataMgr.CollectDataFromDBC(stream); }
    bool LoadImpactConfig(std::istream* stream) { return impactLogicDataMgr.CollectDataFromDBC(stream); }
    bool LoadEffectConfig(std::istream* stream) { return effectLogicDataMgr.CollectDataFromDBC(stream); }
    bool LoadSoundConfig(std::istream* stream) { return soundLogicDataMgr.CollectDataFromDBC(stream); }

    // The row of id in the table of type, as that table's row class; none
    // for an absent id or another type value.
    const IData* ExtractData(SkillConfigType type, int id) const;

    const DataDictionaryMgr<SkillLogicData>& SkillLogicDataMgr() const { return skillLogicDataMgr; }
    const DataDictionaryMgr<ImpactLogicData>& ImpactLogicDataMgr() const { return impactLogicDataMgr; }
    const DataDictionaryMgr<EffectLogicData>& EffectLogicDataMgr() const { return effectLogicDataMgr; }
    const DataDictionaryMgr<SoundLogicData>& SoundLogicDataMgr() const { return soundLogicDataMgr; }

private:
    DataDictionaryMgr<SkillLogicData> skillLogicDataMgr;
    DataDictionaryMgr<ImpactLogicData> impactLogicDataMgr;
    DataDictionaryMgr<EffectLogicData> effectLogicDataMgr;
    DataDictionaryMgr<SoundLogicData> soundLogicDataMgr;
};
