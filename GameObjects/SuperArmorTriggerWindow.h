#pragma once
// The window after a super-armour trigger in which a shield takes the
// trigger's size: up to one second, and only once.

#include <cstdint>

struct SuperArmorTriggerWindow {
    static constexpr std::int64_t c_WindowMs = 1000;

    static bool IsOpen(bool isImpactDamageSeted, std::int64_t lastTriggerTime, std::int64_t now)
    {
        if (isImpactDamageSeted || now < lastTriggerTime)
            return false;
        return now <= lastTriggerTime + c_WindowMs;
    }
};
