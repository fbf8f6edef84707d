/*
 * Looks a character up by unit id and switches its AI on or off, or gives it another AI logic with
 * new parameter texts. A unit id that finds nobody is passed over without a log line, while
 * unusable parameters are logged. Both commands do all their work in one call and return false on
 * every path.
 */
#include "Client/Story/AiSwitchCommands.h"

#include <memory>
#include <optional>

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StorySystem/StoryCommandManager.h"
#include "StorySystem/StoryValueHelper.h"

namespace {

// The slot text of one list element: a text as it is, null as no text, a
// number as its decimal text; nullopt (logged) for what has no text.
bool ToAiParam(const StoryObject& element, std::int32_t unitId, std::optional<std::string>& out)
{
    if (element.IsNull()) {
        out.reset();
        return true;
    }
    out = StoryValueHelper::TryCastToString(element);
    if (out)
        return true;
    // False tells the caller to leave the slot alone, unlike true with an empty result, which
    // empties the slot.
    LogSystem::Error("setai: unit {0}: an AI parameter of kind {1} is no text, the slot keeps its text", unitId,
                     element.KindName());
    return false;
}

}  // namespace

bool EnableAiCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string>& params, std::int64_t)
{
    // The comparison is exact, so "False" and "0" both switch the AI on.
    if (CharacterInfo* npc = WorldSystem::Instance().Characters().GetCharacterByUnitId(params.Param1Value()))
        npc->Behaviour().SetAIEnable(params.Param2Value() != "false");
    return false;
}

bool SetAiCommand::ExecCommand(StoryInstance&, SetAiParams& params, std::int64_t)
{
    const std::int32_t unitId = params.Param1Value();
    NpcInfo* npc = WorldSystem::Instance().NpcManager().GetNpcInfoByUnitId(unitId);
    if (npc == nullptr)
        return false;
    NpcAiStateInfo& ai = npc->GetAiStateInfo();
    // The reset has to come first, or it could undo the logic and the texts written below.
    ai.Reset();
    ai.SetAiLogic(params.Param2Value());
    const StoryObject& texts = params.Param3Value();
    // Without parameter texts the new logic still stands.
    if (texts.IsNull())
        return false;
    if (!texts.IsList() || !texts.AsList()) {
        LogSystem::Error("setai: unit {0}: the AI parameters are a {1}, not a list of texts", unitId, texts.KindName());
        return false;
    }
    const ObjectList& list = *texts.AsList();
    // Both limits are needed: a list of two fills slots 0 and 1 and leaves the others as the reset
    // left them, and entries beyond the last slot are ignored.
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(AiStateInfo::c_MaxAiParamNum); ++i) {
        std::optional<std::string> text;
        if (ToAiParam(list[i], unitId, text))
            ai.AiParam()[i] = std::move(text);
    }
    return false;
}

void RegisterAiSwitchCommands()
{
    RegisterStoryCommand<EnableAiCommand>("enableai");
    RegisterStoryCommand<SetAiCommand>("setai");
}
