#pragma once
// The story dialog tables: the configuration table "Client/Dialog/
// StoryDlgConfig.txt" lists the dialogs, and each dialog's steps are read
// from "Client/Dialog/" + its StoryName + ".txt".  The manager reloads both
// at every scene entry, answers look-ups by dialog id and keeps the
// listeners other windows register for a dialog's start and end.  Main
// thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/Interfaces/IStoryDialogs.h"

// A callable bound to a target and a method (or to a free function), equal
// to another of the same target and method, so that a listener registered
// twice is kept once.
template <class... Args>
class StoryDelegate {
public:
    StoryDelegate() = default;

    template <auto Method, class T>
    static StoryDelegate Bind(T& target)
    {
        StoryDelegate d;
        d.m_Target = &target;
        d.m_Call = [](void* t, Args... args) { (static_cast<T*>(t)->*Method)(args...); };
        return d;
    }
    template <void (*Function)(Args...)>
    static StoryDelegate Bind()
    {
        StoryDelegate d;
        d.m_Call = [](void*, Args... args) { Function(args...); };
        return d;
    }

    explicit operator bool() const { return m_Call != nullptr; }
    void operator()(Args... args) const { m_Call(m_Target, args...); }
    bool operator==(const StoryDelegate&) const = default;

private:
    void* m_Target = nullptr;
    void (*m_Call)(void*, Args...) = nullptr;
};

using StoryEndDelegate = StoryDelegate<std::int32_t>;
using StoryStartDelegate = StoryDelegate<>;

// Who the dialogs speak to: the nickname that replaces "player" in the
// speakers and words, and the hero id whose portrait replaces "player" in
// the portrait names.
struct StoryDlgPlayer {
    std::string Nickname;
    int HeroId = 0;
};

class StoryDlgManager {
public:
    static constexpr const char* c_ConfigTable = "Client/Dialog/StoryDlgConfig.txt";
    static constexpr const char* c_DialogFolder = "Client/Dialog/";

    static StoryDlgManager& Instance();

    // Reloads the tables for the lobby's current role (the texts of the
    // previous load are kept when no role is in play).
    void Init();
    // Reloads the tables for that player (none: keep the previous texts).
    void Init(const std::optional<StoryDlgPlayer>& player);

    // The steps of the dialog whose StoryName is name (trimmed); none when
    // the table cannot be loaded or the name is refused.  rowForLog names
    // the configuration row in the log lines.
    std::optional<std::vector<StoryDlgItem>> BuildStoryItems(std::string_view name,
                                                             std::string_view rowForLog = {}) const;

    bool ExistStory(std::int32_t id) const { return m_StoryInfos.contains(id); }
    const StoryDlgInfo* GetStoryInfoByID(std::int32_t id) const;
    std::size_t StoryCount() const { return m_StoryInfos.size(); }

    void AddStoryEndListener(StoryEndDelegate listener);
    void AddStoryStartListener(StoryStartDelegate listener);
    void ClearListener();
    // Calls every listener in the order of registration; a listener that
    // throws skips the rest and passes on to the caller.
    void FireStoryStartMsg() const;
    void FireStoryEndMsg(std::int32_t id) const;
    std::size_t StoryEndListenerCount() const { return m_StoryEndListeners.size(); }
    std::size_t StoryStartListenerCount() const { return m_StoryStartListeners.size(); }

    const std::string& HeroStr() const { return herostr; }
    const std::string& HeroName() const { return heroname; }

    // A fresh manager (texts, dialogs and listeners), between tests.
    void Reset();

    // Why an item table name is refused (a path separator, "..", a drive,
    // a root), or empty when it is a plain file name.
    static std::string_view RefusedNameReason(std::string_view trimmedName);
    // The name with leading and trailing white space removed.
    static std::string_view Trim(std::string_view name);

private:
    StoryDlgManager() = default;

    std::string herostr;
    std::string heroname;
    std::map<std::int32_t, StoryDlgInfo> m_StoryInfos;
    std::vector<StoryEndDelegate> m_StoryEndListeners;
    std::vector<StoryStartDelegate> m_StoryStartListeners;
};
