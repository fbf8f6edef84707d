#pragma once
// The renderer of a particle system, on the particle system's object: the
// materials its particles draw with and their sorting (the base's).
// Nothing is drawn.

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer { };

}
