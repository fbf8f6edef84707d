#pragma once
// What the logic facade and the root object call of the graphic skill
// system (GfxSkillSystem).  Main thread.

class IGfxSkillSystem {
public:
    virtual ~IGfxSkillSystem() = default;
    virtual void Init() = 0;
    // Once per frame, after the bridge's tick.
    virtual void Tick() = 0;
    virtual void ClearSkillInstancePool() = 0;

    static IGfxSkillSystem& Null();
};

class NullGfxSkillSystem : public IGfxSkillSystem {
public:
    void Init() override { }
    void Tick() override { }
    void ClearSkillInstancePool() override { }
};

inline IGfxSkillSystem& IGfxSkillSystem::Null()
{
    static NullGfxSkillSystem s_Null;
    return s_Null;
}
