#pragma once
// The thinning of a burst of damage numbers of one kind: a number that
// comes less than 0.04 s of game time after the last accepted one is
// dropped when it lies closer than 1.0 world units to a number already in
// the burst, or when five have joined the burst after its first; a later
// number starts a new burst.  So at most six numbers of a kind show per
// burst.  Main thread.

#include <vector>

#include "Platform/Engine/Math/Vector3.h"

class DamageBurst {
public:
    static constexpr float c_Window = 0.04f;
    static constexpr float c_Distance = 1.0f;
    static constexpr int c_MaxJoined = 5;

    // Whether the number at `position`, come at game time `now`, shows.
    bool Accept(float now, const Engine::Vector3& position);

private:
    std::vector<Engine::Vector3> m_Positions;
    float m_LastAccepted = 0.0f;
    bool m_Started = false;
};
