#pragma once
// What start-up and the logic facade call of the graphic hit reactions
// (GfxImpactSystem).  Main thread.

class IGfxImpactSystem {
public:
    virtual ~IGfxImpactSystem() = default;
    // Builds the impact logic cache from the loaded impact tables.
    virtual void Init() = 0;
    // Once per frame, after the graphic skill system's tick.
    virtual void Tick() = 0;

    static IGfxImpactSystem& Null();
};

class NullGfxImpactSystem : public IGfxImpactSystem {
public:
    void Init() override { }
    void Tick() override { }
};

inline IGfxImpactSystem& IGfxImpactSystem::Null()
{
    static NullGfxImpactSystem s_Null;
    return s_Null;
}
