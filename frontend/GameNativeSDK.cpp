/*
 * The sign-in is a round trip by name: the request gives the host an object name and a method
 * name, and the answer arrives through the method table and goes on to NativeLogin unchanged.
 */
#include "frontend/GameNativeSDK.h"

#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Native/HostActivity.h"
#include "frontend/NativeLogin.h"

void GameNativeSDK::DeclareMethods(Engine::MethodTable& methods)
{
    // This string must equal the one GameNativeSDKVerifyGameCenter sends, or the host's answer
    // finds no method.
    methods.Add("OnReceiveGameCenterLoginMsg", &GameNativeSDK::OnReceiveGameCenterLoginMsg);
}

void GameNativeSDK::GameNativeSDKVerifyGameCenter()
{
    using Engine::Application;
    if (Application::Platform() != Engine::RuntimePlatform::Android || Application::IsEditor())
        return;
    Native::HostActivity::CallMethod("VerifyGameCenter", {c_ObjectName, "OnReceiveGameCenterLoginMsg"});
}

void GameNativeSDK::OnReceiveGameCenterLoginMsg(const std::string& msg)
{
    Engine::Console::Log("OnReceiveGameCenterLoginMsg: " + msg);
    NativeLogin::NativeLoginCallback(msg);
}
