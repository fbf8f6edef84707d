#include "Client/Views/Control/PlayerControl.h"

#include "Common/Foundation/ClientException.h"

PlayerControl& PlayerControl::Instance()
{
    static PlayerControl s_Instance;
    return s_Instance;
}

void PlayerControl::Reset()
{
    SetEnableMoveInput(true);
    SetEnableRotateInput(true);
    SetEnableSkillInput(true);
}

void PlayerControl::Tick() { throw ClientException("not built yet: PlayerControl::Tick"); }

void PlayerControl::onInputTick(const ScriptRuntime::Vector2&, const ScriptRuntime::Vector3&, float, float, int, bool)
{
    throw ClientException("not built yet: PlayerControl::onInputTick");
}

void PlayerControl::ApplyInputReport(ScriptRuntime::Vector2, ScriptRuntime::Vector3, float, float, int, bool)
{
    throw ClientException("not built yet: PlayerControl::ApplyInputReport");
}

void PlayerControl::ResetForTests() { throw ClientException("not built yet: PlayerControl::ResetForTests"); }
