#pragma once
// The keyword registry of story commands.  Its construction registers the
// built-in commands and, right after them, the built-in values with the
// value registry.  The first registration of a keyword wins; later ones are
// ignored.  Filled before stories load, read-only afterwards (no lock).

#include <memory>
#include <string>

#include "StorySystem/IStoryCommand.h"
#include "StorySystem/StoryKeywordMap.h"

class StoryCommandManager {
public:
    static StoryCommandManager& Instance();

    void RegisterCommandFactory(const std::string& type, std::unique_ptr<IStoryCommandFactory> factory);
    // The loaded command for one statement, or null (logged) when its
    // keyword is not registered.
    StoryCommandPtr CreateCommand(const ScriptableData::ISyntaxComponent& commandConfig) const;
    bool HasCommandFactory(const std::string& type) const { return m_StoryCommandFactories.count(type) != 0; }

    StoryCommandManager(const StoryCommandManager&) = delete;
    StoryCommandManager& operator=(const StoryCommandManager&) = delete;

private:
    StoryCommandManager();
    void RegisterBuiltInCommands();
    static void RegisterBuiltInValues();

    StoryKeywordMap<std::unique_ptr<IStoryCommandFactory>> m_StoryCommandFactories;
};
