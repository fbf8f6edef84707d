/*
 * Gives the bag windows one call for opening a dialog, which it publishes as an event on the
 * graphics channel, and one for turning an operation result into text. Neither keeps any state,
 * and Show returns no answer: the pressed button comes back only through the callback.
 */
#include "frontend/bag/BagDialogs.h"

#include <utility>

#include "Client/Lobby/RoleRecords.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace BagDialogs {

void Show(const std::string& message, const std::string& first, std::any second, std::any third,
          MyAction<std::int32_t> callback)
{
    // The argument order is the event's layout, so it must match what subscribers expect. Captions
    // left out travel as empty std::any values, not as empty strings.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, first, std::move(second),
                                              std::move(third), std::move(callback), false);
}

std::string ResultName(GeneralOperationResult result)
{
    using R = GeneralOperationResult;
    switch (result) {
    case R::LC_Succeed:
        return "LC_Succeed";
    case R::LC_Failure_CostError:
        return "LC_Failure_CostError";
    case R::LC_Failure_Position:
        return "LC_Failure_Position";
    case R::LC_Failure_NotUnLock:
        return "LC_Failure_NotUnLock";
    case R::LC_Failure_LevelError:
        return "LC_Failure_LevelError";
    case R::LC_Failure_Overflow:
        return "LC_Failure_Overflow";
    case R::LC_Failure_Time:
        return "LC_Failure_Time";
    case R::LC_Failure_VigorError:
        return "LC_Failure_VigorError";
    case R::LC_Failure_Unknown:
        return "LC_Failure_Unknown";
    case R::LC_Failure_InCd:
        return "LC_Failure_InCd";
    // The "Failuer" spelling follows the enumerator, so the shown text can be searched for in the
    // code.
    case R::LC_Failuer_Busy:
        return "LC_Failuer_Busy";
    case R::LC_Failuer_NotFindItem:
        return "LC_Failuer_NotFindItem";
    case R::LC_Failuer_Bag_SpaceNotEnough:
        return "LC_Failuer_Bag_SpaceNotEnough";
    // A value with no case above is shown as its number, so a code such as 999 would read "999"
    // and not vanish.
    default:
        return std::to_string(static_cast<int>(result));
    }
}

}
