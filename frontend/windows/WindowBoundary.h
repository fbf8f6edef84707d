#pragma once
// The catch around every hook and handler of a window.  An exception is
// written to the logic log with the window's text ("Exception {0}\n{1}" for
// the hooks, through LogicErrorLog; "[Error]:Exception:{0}\n{1}" for the
// handlers of subscriptions, through LogicLog), the message naming the
// window and the hook or topic.  A site that throws again within ten seconds
// is counted instead, and the count is written at the first throw after the
// ten seconds, so a hook that fails every frame writes one line, then one
// line every ten seconds.  Main thread.

#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>

class WindowBoundary {
public:
    static constexpr double c_ReportInterval = 10.0;
    static constexpr std::string_view c_HookFormat = "Exception {0}\n{1}";
    static constexpr std::string_view c_HandlerFormat = "[Error]:Exception:{0}\n{1}";

    enum class Kind { Hook, Handler };

    // Runs body; false when it threw (the exception is logged or counted).
    template <class Body>
    bool Run(std::string_view window, Kind kind, std::string_view site, Body&& body)
    {
        try {
            body();
            return true;
        } catch (const std::exception& e) {
            Caught(window, kind, site, &e);
        } catch (...) {
            Caught(window, kind, site, nullptr);
        }
        return false;
    }

    // Throws counted but not yet written, per site.
    int PendingCount(std::string_view site) const;
    // Writes the counts not yet written (the window is going away).
    void Flush(std::string_view window);

private:
    struct SiteState {
        double LastReport = 0.0;
        int Suppressed = 0;
        Kind SiteKind = Kind::Hook;
    };
    void Caught(std::string_view window, Kind kind, std::string_view site, const std::exception* e);

    std::unordered_map<std::string, SiteState> m_Sites;
};
