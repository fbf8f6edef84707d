/*
 * Gives the impacts their time from the server clock unless a held value replaces it.
 */
#include "ImpactSystem/ImpactClock.h"

#include "Common/Foundation/TimeUtility.h"

std::optional<std::int64_t> ImpactClock::s_Held;

std::int64_t ImpactClock::Now() { return s_Held ? *s_Held : TimeUtility::GetServerMilliseconds(); }

void ImpactClock::HoldForTest(std::optional<std::int64_t> ms) { s_Held = ms; }
