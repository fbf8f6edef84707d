#pragma once
// One skill-script variant: the script of a skill for an evolution level and
// the skill-union and soul flags.

#include <string>

#include "Common/DataTable/IData.h"

class SkillDslConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_SkillId = 0;
    int m_EffectBySkillEvolution = 0;
    bool m_EffectByXSoul = false;
    bool m_EffectBySkillUnion = false;
    std::string m_DslDataFile;
};
