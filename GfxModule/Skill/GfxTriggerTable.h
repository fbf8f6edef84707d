#pragma once
// The trigger keywords of the skill scripts, in registration order, each
// with the factory of its class.  GfxSkillSystem::Init registers them all.

#include <memory>
#include <string_view>
#include <vector>

#include "SkillSystem/SkillTrigerManager.h"

struct GfxTriggerRow {
    std::string_view Keyword;
    std::unique_ptr<ISkillTrigerFactory> (*MakeFactory)();
};

// Every row, in the order they are registered.
const std::vector<GfxTriggerRow>& GfxTriggerTable();
// Registers every row with the manager; a keyword registered already keeps
// its first factory.
void RegisterGfxTriggers(SkillTrigerManager& manager);
