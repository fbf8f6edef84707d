#pragma once
// The story commands that switch the AI of an NPC named by its unit id (the
// first NPC added with it): on or off, or to another AI logic.

#include <cstdint>
#include <string>

#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

// enableai(unit id, enable): only the exact text "false" switches it off.
class EnableAiCommand final
    : public SimpleStoryCommandBase<EnableAiCommand, StoryValueParam<std::int32_t, std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t, std::string>& params,
                     std::int64_t delta) override;
};

// setai(unit id, AI logic id, parameter texts): resets the AI state, sets
// the logic and writes the texts into the first eight parameter slots.
using SetAiParams = StoryValueParam<std::int32_t, std::int32_t, StoryObject>;
class SetAiCommand final : public SimpleStoryCommandBase<SetAiCommand, SetAiParams> {
protected:
    bool ExecCommand(StoryInstance& instance, SetAiParams& params, std::int64_t delta) override;
};
