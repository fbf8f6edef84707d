/*
 * Tests a corps name locally in two forms, one silent and one that also publishes a tip on
 * refusal.
 */
#include "frontend/corps/CorpsNameRule.h"

#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "ScriptableData/Utility.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace CorpsNameRule {

bool Passes(std::string_view name)
{
    // Text that is not UTF-8 could never reach the lobby.
    if (!Utf8::IsValid(name))
        return false;
    // Counted in UTF-16 units, not bytes: a Chinese character counts one, though it takes three
    // bytes, and an emoji outside the basic plane counts two, enough for the minimum.
    const std::size_t units = Utf8::Utf16Length(name);
    if (units < c_MinUnits || units > c_MaxUnits)
        return false;
    return !ScriptableData::Utility::needQuote(name);
}

bool VerifyCorpsName(std::string_view name)
{
    if (Passes(name))
        return true;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(c_RefusedTip),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
    return false;
}

}
