/*
 * Turns exceptions into log lines while keeping one throttle record per site name. Caught finds or
 * creates the record, then either writes at once or only counts. Flush writes out the counts that
 * are left, and PendingCount reads them. Records are keyed by site alone, so windows that pass the
 * same site to one boundary share a count.
 */
#include "frontend/windows/WindowBoundary.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Time.h"

int WindowBoundary::PendingCount(std::string_view site) const
{
    auto it = m_Sites.find(std::string(site));
    return it == m_Sites.end() ? 0 : it->second.Suppressed;
}

void WindowBoundary::Flush(std::string_view window)
{
    for (auto& [site, state] : m_Sites) {
        if (state.Suppressed == 0)
            continue;
        const std::string line =
            StringFormat("{0} {1}: {2} more exception(s) since the last report", window, site, state.Suppressed);
        // LastReport stays as it was, so a throw soon after a flush is still counted.
        state.Suppressed = 0;
        if (state.SiteKind == Kind::Hook)
            LogicSystem::LogicErrorLog("{0}", line);
        else
            LogicSystem::LogicLog("{0}", line);
    }
}

void WindowBoundary::Caught(std::string_view window, Kind kind, std::string_view site, const std::exception* e)
{
    const double now = Engine::Time::RealtimeAsDouble();
    auto [it, first] = m_Sites.try_emplace(std::string(site));
    SiteState& state = it->second;
    state.SiteKind = kind;
    // A new record has LastReport 0, so without the test of first, a throw while the clock is
    // below ten would be counted, not written. Throws at 3, 5 and 14 seconds are written, counted,
    // then written with "1 more".
    if (!first && now - state.LastReport < c_ReportInterval) {
        ++state.Suppressed;
        return;
    }
    std::string message = std::string(window) + " " + std::string(site) + ": ";
    message += e ? ExceptionMessage(*e) : std::string("unknown exception");
    if (state.Suppressed > 0)
        message += StringFormat(" (and {0} more since the last report)", state.Suppressed);
    const std::string stack = e ? ExceptionStackTrace(*e) : CurrentStackTrace();
    state.LastReport = now;
    state.Suppressed = 0;
    if (kind == Kind::Hook)
        LogicSystem::LogicErrorLog(c_HookFormat, message, stack);
    else
        LogicSystem::LogicLog(c_HandlerFormat, message, stack);
}
