#pragma once
// The story commands that steer the scene camera.  The logic thread never
// touches the camera: each command sends one message to the camera
// controller on the root object "GfxGameRoot" and finishes.

#include <cstdint>
#include <string>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

// Sends the look-at message for the call's form: a point with three or
// more parameters, the first NPC of the unit id with one or two, the player
// self with none; nothing when there is no such character.
void SendCameraLookat(const char* message, int paramNum, float x, float y, float z, std::int32_t unitId);
// Sends the follow message with the view's graphics object id: the first
// NPC of the unit id with a parameter, the player self without.
void SendCameraFollow(const char* message, int paramNum, std::int32_t unitId);

// Look at a point (three or more parameters), at the first NPC of a unit
// id (one or two) or at the player self (none).  Derived names its message.
template <class Derived>
class CameraLookatCommandBase : public StoryCommandBase<Derived> {
protected:
    void Load(const ScriptableData::CallData& callData) override
    {
        m_ParamNum = callData.GetParamNum();
        if (m_ParamNum >= 3) {
            m_X.InitFromDsl(*callData.GetParam(0));
            m_Y.InitFromDsl(*callData.GetParam(1));
            m_Z.InitFromDsl(*callData.GetParam(2));
        } else if (m_ParamNum >= 1) {
            m_UnitId.InitFromDsl(*callData.GetParam(0));
        }
    }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        if (m_ParamNum >= 3) {
            m_X.Evaluate(iterator, args);
            m_Y.Evaluate(iterator, args);
            m_Z.Evaluate(iterator, args);
        } else if (m_ParamNum >= 1) {
            m_UnitId.Evaluate(iterator, args);
        }
    }
    void UpdateVariables(StoryInstance& instance) override
    {
        if (m_ParamNum >= 3) {
            m_X.Evaluate(instance);
            m_Y.Evaluate(instance);
            m_Z.Evaluate(instance);
        } else if (m_ParamNum >= 1) {
            m_UnitId.Evaluate(instance);
        }
    }
    bool ExecCommand(StoryInstance&, std::int64_t) override
    {
        SendCameraLookat(Derived::c_Message, m_ParamNum, m_X.Value(), m_Y.Value(), m_Z.Value(), m_UnitId.Value());
        return false;
    }

private:
    StoryValue<float> m_X;
    StoryValue<float> m_Y;
    StoryValue<float> m_Z;
    StoryValue<std::int32_t> m_UnitId;
    int m_ParamNum = 0;
};

// cameralookat(x, y, z) | cameralookat(unit id) | cameralookat()
class CameraLookatCommand final : public CameraLookatCommandBase<CameraLookatCommand> {
public:
    static constexpr const char* c_Message = "CameraLookat";
};

// cameralookatimmediately: as cameralookat, without travel.
class CameraLookatImmediatelyCommand final : public CameraLookatCommandBase<CameraLookatImmediatelyCommand> {
public:
    static constexpr const char* c_Message = "CameraLookatImmediately";
};

// Follow the view of the first NPC of a unit id (a parameter) or of the
// player self (none).
template <class Derived>
class CameraFollowCommandBase : public StoryCommandBase<Derived> {
protected:
    void Load(const ScriptableData::CallData& callData) override
    {
        m_ParamNum = callData.GetParamNum();
        if (m_ParamNum > 0)
            m_UnitId.InitFromDsl(*callData.GetParam(0));
    }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        if (m_ParamNum > 0)
            m_UnitId.Evaluate(iterator, args);
    }
    void UpdateVariables(StoryInstance& instance) override
    {
        if (m_ParamNum > 0)
            m_UnitId.Evaluate(instance);
    }
    bool ExecCommand(StoryInstance&, std::int64_t) override
    {
        SendCameraFollow(Derived::c_Message, m_ParamNum, m_UnitId.Value());
        return false;
    }

private:
    StoryValue<std::int32_t> m_UnitId;
    int m_ParamNum = 0;
};

// camerafollow(unit id) | camerafollow()
class CameraFollowCommand final : public CameraFollowCommandBase<CameraFollowCommand> {
public:
    static constexpr const char* c_Message = "CameraFollow";
};

// camerafollowimmediately: as camerafollow, without travel.
class CameraFollowImmediatelyCommand final : public CameraFollowCommandBase<CameraFollowImmediatelyCommand> {
public:
    static constexpr const char* c_Message = "CameraFollowImmediately";
};

// camerayaw(yaw in degrees, smoothing ms)
class CameraYawCommand final : public SimpleStoryCommandBase<CameraYawCommand, StoryValueParam<float, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<float, std::int32_t>& params,
                     std::int64_t delta) override;
};

// cameraheight(height, smoothing ms[, offset height]): the offset only
// with exactly three parameters.
class CameraHeightCommand final : public StoryCommandBase<CameraHeightCommand> {
protected:
    void Load(const ScriptableData::CallData& callData) override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;

private:
    StoryValue<float> m_Height;
    StoryValue<std::int32_t> m_SmoothLag;
    StoryValue<float> m_OffsetHeight;
};

// cameradistance(distance, smoothing ms)
class CameraDistanceCommand final
    : public SimpleStoryCommandBase<CameraDistanceCommand, StoryValueParam<float, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<float, std::int32_t>& params,
                     std::int64_t delta) override;
};

// cameraenable(camera object name, "true" | anything else)
class CameraEnableCommand final
    : public SimpleStoryCommandBase<CameraEnableCommand, StoryValueParam<std::string, std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::string, std::string>& params,
                     std::int64_t delta) override;
};
