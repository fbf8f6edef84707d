#pragma once
// The record of a timer scene logic, in milliseconds.

#include <cstdint>

class TimeoutLogicInfo {
public:
    std::int64_t m_Timeout = 0;
    // From the row's second parameter; kept for the stories, not counted here.
    std::int64_t m_StartCountDown = 15000;
    std::int64_t m_CurTime = 0;
    // Starts fired, so the timer stays idle until a story restarts it.
    bool m_IsTriggered = true;
};
