/*
 * Turns camera commands of the story scripts into messages to the camera root object. The look-at
 * and follow commands share two senders, which pick the target from the number of parameters and
 * send nothing when it cannot be found; the other commands send their values directly. Most
 * messages carry a float list, while follow sends an object id and enable sends a name with a
 * flag.
 */
#include "Client/Story/CameraCommands.h"

#include <any>
#include <memory>
#include <vector>

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StorySystem/StoryCommandManager.h"

namespace {

void SendToCamera(const char* message, std::any arg)
{
    GfxSystem::Instance().Objects().SendMessage(EntityManager::c_CameraRoot, message, std::move(arg));
}

// The receiver gets one std::any holding a std::vector<float>, which is why callers cast their
// integer smoothing times to float first.
void SendFloats(const char* message, std::vector<float> values) { SendToCamera(message, std::any(std::move(values))); }

// The first NPC added with the unit id; null for a character of another kind.
const NpcInfo* FindNpcByUnitId(std::int32_t unitId)
{
    return dynamic_cast<const NpcInfo*>(WorldSystem::Instance().Characters().GetCharacterByUnitId(unitId));
}

}  // namespace

void SendCameraLookat(const char* message, int paramNum, float x, float y, float z, std::int32_t unitId)
{
    // The message name becomes part of the log format, in front of the placeholders.
    const std::string name(message);
    if (paramNum >= 3) {
        SendFloats(message, {x, y, z});
        LogSystem::Info(name + ":{0} {1} {2}", x, y, z);
        return;
    }
    const CharacterInfo* target = nullptr;
    // Reached with fewer than three parameters, so x, y and z are not used from here on; the unit
    // id counts only with one or two.
    if (paramNum == 0)
        target = WorldSystem::Instance().Characters().GetPlayerSelf();
    else
        target = FindNpcByUnitId(unitId);
    if (target == nullptr)
        return;
    // The position is read once, so the camera gets a fixed point and does not move along with the
    // character. SendCameraFollow sends an object id instead.
    const MovementStateInfo& movement = target->GetMovementStateInfo();
    const float px = movement.PositionX();
    const float py = movement.PositionY();
    const float pz = movement.PositionZ();
    SendFloats(message, {px, py, pz});
    if (paramNum == 0)
        LogSystem::Info(name + ":playerself({0} {1} {2})", px, py, pz);
    else
        LogSystem::Info(name + ":{0}({1} {2} {3})", unitId, px, py, pz);
}

void SendCameraFollow(const char* message, int paramNum, std::int32_t unitId)
{
    EntityManager& views = EntityManager::Instance();
    const CharacterView* view = nullptr;
    if (paramNum > 0) {
        if (const NpcInfo* npc = FindNpcByUnitId(unitId))
            view = views.GetNpcViewById(npc->GetId());
    } else {
        view = views.GetUserViewById(WorldSystem::Instance().Characters().PlayerSelfId());
    }
    // Covers an NPC that was not found as well as a character that has no view at the moment.
    if (view == nullptr)
        return;
    const int actor = view->Actor();
    SendToCamera(message, std::any(actor));
    LogSystem::Info(std::string(message) + ":{0}", actor);
}

bool CameraYawCommand::ExecCommand(StoryInstance&, StoryValueParam<float, std::int32_t>& params, std::int64_t)
{
    SendFloats("CameraYaw", {params.Param1Value(), static_cast<float>(params.Param2Value())});
    return false;
}

void CameraHeightCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // With fewer than two parameters nothing is loaded, not even a lone height.
    if (num < 2)
        return;
    m_Height.InitFromDsl(*callData.GetParam(0));
    m_SmoothLag.InitFromDsl(*callData.GetParam(1));
    // A call with four parameters loads the first two and leaves the offset out, just like a call
    // with two.
    if (num == 3)
        m_OffsetHeight.InitFromDsl(*callData.GetParam(2));
}

void CameraHeightCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Height.Evaluate(iterator, args);
    m_SmoothLag.Evaluate(iterator, args);
    // Evaluated even when the script gave no offset, as is the case in UpdateVariables.
    m_OffsetHeight.Evaluate(iterator, args);
}

void CameraHeightCommand::UpdateVariables(StoryInstance& instance)
{
    m_Height.Evaluate(instance);
    m_SmoothLag.Evaluate(instance);
    m_OffsetHeight.Evaluate(instance);
}

bool CameraHeightCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // The message has three floats in this order whether or not an offset was loaded, so its
    // length does not tell the two forms apart.
    SendFloats("CameraHeight", {m_Height.Value(), static_cast<float>(m_SmoothLag.Value()), m_OffsetHeight.Value()});
    return false;
}

bool CameraDistanceCommand::ExecCommand(StoryInstance&, StoryValueParam<float, std::int32_t>& params, std::int64_t)
{
    SendFloats("CameraDistance", {params.Param1Value(), static_cast<float>(params.Param2Value())});
    return false;
}

bool CameraEnableCommand::ExecCommand(StoryInstance&, StoryValueParam<std::string, std::string>& params, std::int64_t)
{
    // A call that loaded nothing names no camera, which the camera ignores.
    std::any name = params.HaveValue() ? std::any(params.Param1Value()) : std::any();
    // The flag is true only for the exact text "true"; "True" or "1" disables the camera. Name and
    // flag travel in one array because a message takes a single argument.
    SendToCamera("CameraEnable", std::any(ObjectArray{std::move(name), params.Param2Value() == "true"}));
    return false;
}

// The texts are the command names that scripts use. A new camera command has to be added here to
// be known under a name.
void RegisterCameraCommands()
{
    RegisterStoryCommand<CameraLookatCommand>("cameralookat");
    RegisterStoryCommand<CameraFollowCommand>("camerafollow");
    RegisterStoryCommand<CameraLookatImmediatelyCommand>("cameralookatimmediately");
    RegisterStoryCommand<CameraFollowImmediatelyCommand>("camerafollowimmediately");
    RegisterStoryCommand<CameraYawCommand>("camerayaw");
    RegisterStoryCommand<CameraHeightCommand>("cameraheight");
    RegisterStoryCommand<CameraDistanceCommand>("cameradistance");
    RegisterStoryCommand<CameraEnableCommand>("cameraenable");
}
