/*
 * Renders one skill input as a line of text, testing for an equipment slot first, because such a
 * press leaves Category at kNone and is told apart by its slot number.
 */
#include "GfxLogicBridge/SkillPress.h"

#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/IGameLogicNotification.h"

void AppendFormatted(std::string& out, const SkillPress& press, std::string_view)
{
    const char* kind = press.IsPush() ? "push" : "break";
    if (press.IsEquipment())
        out += StringFormat("{0} {1} slot {2}", kind, press.ObjectId, press.EquipSlot);
    else if (press.IsPush())
        out += StringFormat("{0} {1} {2} at {3} {4} {5}", kind, press.ObjectId, press.Category, press.Target.X,
                            press.Target.Y, press.Target.Z);
    else
        out += StringFormat("{0} {1} {2}", kind, press.ObjectId, press.Category);
}
