#pragma once
// Named profiler sections.  Sections nest; each thread has its own stack of
// open sections, and every close is checked against the innermost open one.
// Times are wall-clock and never change behaviour; counts and totals can be
// read back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ProfilerStats {
    std::string Name;
    std::uint64_t Count = 0;
    double TotalSeconds = 0.0;
    double MaxSeconds = 0.0;
    // Deepest nesting level at which the section was opened (1 = outermost).
    int MaxDepth = 0;
};

class Profiler {
public:
    static void BeginSection(std::string_view name);
    // Closes the innermost section.  A name that is not the innermost one is
    // an error: when it is open further out, the sections inside it are
    // closed with it; otherwise nothing is closed.
    static void EndSection(std::string_view name = {});
    // Open sections of the calling thread.
    static int OpenDepth();
    static std::optional<ProfilerStats> Find(std::string_view name);
    static std::vector<ProfilerStats> Stats();
    static void Reset();

    // Called by the frame loop: closes, with an error, any section the
    // frame left open on the calling thread.
    static void CloseLeftOpen(std::string_view where);
};

// Opens a section for the lifetime of the object; closes it also when the
// scope is left by an exception.  A name given as a string literal is not
// copied (it lives as long as the program); any other name is.
class ProfilerSection {
public:
    template <std::size_t N>
    explicit ProfilerSection(const char (&name)[N])
        : m_Name(name)
    {
        Profiler::BeginSection(m_Name);
    }
    explicit ProfilerSection(std::string_view name)
        : m_Owned(name)
        , m_Name(m_Owned)
    {
        Profiler::BeginSection(m_Name);
    }
    ~ProfilerSection() { Profiler::EndSection(m_Name); }
    ProfilerSection(const ProfilerSection&) = delete;
    ProfilerSection& operator=(const ProfilerSection&) = delete;

private:
    std::string m_Owned;
    std::string_view m_Name;
};

}
