#pragma once
// Story commands on the player's own mecha, the implicit subject, so they
// take no object id.  Moves and pursuits hand the mecha's AI a state and
// its data, as the object commands do.

#include <cstdint>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "StorySystem/SimpleStoryCommandBase.h"

namespace Merrowgate::Story::Commands {

class PlayerselfFaceCommand final : public SimpleStoryCommandBase<PlayerselfFaceCommand, StoryValueParam<float>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<float>& params, std::int64_t) override;
};

class PlayerselfMoveCommand final
    : public SimpleStoryCommandBase<PlayerselfMoveCommand, StoryValueParam<ScriptRuntime::Vector3>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<ScriptRuntime::Vector3>& params, std::int64_t) override;
};

class PlayerselfMoveWithWaypointsCommand final
    : public SimpleStoryCommandBase<PlayerselfMoveWithWaypointsCommand, StoryValueParam<ObjectListPtr>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<ObjectListPtr>& params, std::int64_t) override;
};

class PlayerselfPursuitCommand final
    : public SimpleStoryCommandBase<PlayerselfPursuitCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t) override;
};

class PlayerselfStopCommand final : public SimpleStoryCommandBase<PlayerselfStopCommand, StoryValueParam<>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<>& params, std::int64_t) override;
};

class PlayerselfListenCommand final
    : public SimpleStoryCommandBase<PlayerselfListenCommand, StoryValueParam<std::string, std::string>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::string, std::string>& params, std::int64_t) override;
};

// playerselfchange(heroId): the player self becomes a new mecha of the hero.
class PlayerselfChangeCommand final
    : public SimpleStoryCommandBase<PlayerselfChangeCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t) override;
};

// playerselfsetvisible(visible): shows or hides the player self's scene
// object; the logic mecha is untouched.
class PlayerselfSetPosition final : public SimpleStoryCommandBase<PlayerselfSetPosition, StoryValueParam<bool>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<bool>& params, std::int64_t) override;
};

}  // namespace Merrowgate::Story::Commands
