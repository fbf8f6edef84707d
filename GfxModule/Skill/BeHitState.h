#pragma once
// The graphic hit state of a struck character and the impact table of a
// damage trigger: which impacts one hit applies, by the target's state.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

enum class BeHitState : std::int32_t {
    kDefault = 0,
    kStand = 1,
    kStiffness = 2,
    kLauncher = 3,
    kKnockDown = 4,
};

// One impact that a hit applies.
class ImpactData {
public:
    int ImpactId = 0;
    // Milliseconds; -1 when the script gives none.
    int RemainTime = 0;
};

// The impacts for one hit state, applied in list order.
class StateImpact {
public:
    BeHitState m_State = BeHitState::kDefault;
    std::vector<ImpactData> m_Impacts;
};

// A damage trigger's table, read-only once loaded: clones of a trigger
// share the entries of their prototype.
using StateImpactTable = std::map<BeHitState, std::shared_ptr<const StateImpact>>;
