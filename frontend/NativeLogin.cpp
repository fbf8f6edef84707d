/*
 * Runs one launch section whose static answer state is shared with the host's callback.
 * StartSection clears the flag and may ask the host, the callback sets it, and ProcessSection
 * polls it once a frame until it is set or the time is up.
 */
#include "frontend/NativeLogin.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/GameNativeSDK.h"
#include "frontend/LaunchSections.h"

void NativeLogin::NativeLoginCallback(const std::string& playerId)
{
    s_Logined = true;
    s_NativePlayerId = playerId;
}

void NativeLogin::Reset()
{
    s_Logined = false;
    s_NativePlayerId.clear();
}

void NativeLogin::StartSection()
{
    using Engine::RuntimePlatform;
    Engine::Console::Log("StartSection...NativeLogin");
    // Cleared before the request, so an answer that arrives during the call is not wiped out; an
    // earlier player id is kept.
    s_Logined = false;
    waitTime = 0.0f;
    RuntimePlatform platform = Engine::Application::Platform();
    if (platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::Android) {
        try {
            GameNativeSDK::GameNativeSDKVerifyGameCenter();
        } catch (const std::exception& e) {
            LogSystem::Error("{0}", ExceptionMessage(e));
        }
    } else {
        // No request is made on other platforms, so ProcessSection finds the flag set and does not
        // wait a frame.
        s_Logined = true;
    }
}

Engine::Routine NativeLogin::ProcessSection()
{
    Engine::Console::Log("ProcessSection...NativeLogin");
    while (!s_Logined && waitTime < c_MaxWaitSeconds) {
        waitTime += Engine::Time::DeltaTime();
        co_await Engine::Wait::EndOfFrame{};
    }
    Engine::Console::Log(s_NativePlayerId);
}

void NativeLogin::EndSection() { Engine::Console::Log("EndSection...NativeLogin"); }

std::unique_ptr<ILaunchState> NativeLogin::NextSection() { return std::make_unique<InitModule>(); }
