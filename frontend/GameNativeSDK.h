#pragma once
// The client's side of the conversation with the host activity: asks it for
// the platform sign-in and receives the answer as the engine message
// "OnReceiveGameCenterLoginMsg" on the object "GameNativeSDK".

#include <string>

#include "frontend/SingletonBehaviour.h"

class GameNativeSDK : public SingletonBehaviour<GameNativeSDK> {
public:
    static constexpr const char* c_ObjectName = "GameNativeSDK";

    static void DeclareMethods(Engine::MethodTable& methods);

    void GameNativeSDKInit() { }
    // Asks the host for the sign-in; only on Android, never in the editor.
    // A failing host call raises to the caller.
    static void GameNativeSDKVerifyGameCenter();
    void OnReceiveGameCenterLoginMsg(const std::string& msg);

    static std::string GameNativeSDKGetDeviceUUID() { return {}; }
    static std::string GameNativeSDKGetDeviceType() { return "pc"; }
    static std::string GameNativeSDKGetDeviceOSVersion() { return "editor"; }
    static std::string GameNativeSDKGetDeviceLanguage() { return "han"; }
    static std::string GameNativeSDKGetDeviceName() { return "headless-device"; }
};
