#pragma once
// What the root object's debug reset calls of the skill script cache
// (SkillConfigManager).

class ISkillConfig {
public:
    virtual ~ISkillConfig() = default;
    virtual void Clear() = 0;

    static ISkillConfig& Null();
};

class NullSkillConfig : public ISkillConfig {
public:
    void Clear() override { }
};

inline ISkillConfig& ISkillConfig::Null()
{
    static NullSkillConfig s_Null;
    return s_Null;
}
