#pragma once
// The receiver of "SetParticleScaler" that effects carry: the scene object
// commands send each effect they place the scale of its owner (an NPC's
// particle scale).  It keeps the value and takes a copy of it once, when it
// starts; it resizes nothing, so the effect keeps its authored size.
// Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class ParticleScaler final : public Engine::Component {
public:
    static constexpr const char* c_Message = "SetParticleScaler";

    void SetParticleScaler(float scale) { particleScale = scale; }
    void OnStart() override { m_StartScale = particleScale; }
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add(c_Message, &ParticleScaler::SetParticleScaler);
    }

    // The last scale sent.
    float Scale() const { return particleScale; }
    // The scale the effect started with.
    float StartScale() const { return m_StartScale; }

private:
    float particleScale = 1.0f;
    float m_StartScale = 1.0f;
};
