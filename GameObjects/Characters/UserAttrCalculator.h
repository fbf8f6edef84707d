#pragma once
// The attribute pipeline of a mecha: base, impacts, talents, corps, then the
// room's coefficients on the hit-point and energy maxima.

class MechaInfo;

class UserAttrCalculator {
public:
    static void Calc(MechaInfo& mecha);
};
