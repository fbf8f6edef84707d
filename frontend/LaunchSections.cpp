#include "frontend/LaunchSections.h"

#include <memory>
#include <sstream>

#include "Client/ApplicationConfig.h"
#include "Client/GameControler.h"
#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/IEntityViews.h"
#include "Client/Interfaces/IGfxImpactSystem.h"
#include "Client/Interfaces/IPlayerControl.h"
#include "Client/Interfaces/IWorld.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/INIParser.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Native/Analytics.h"
#include "frontend/GameNativeSDK.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"

using Engine::Application;
using Engine::Console;
using Engine::RuntimePlatform;

std::string BuiltinBundleLocation(const std::string& bundleName)
{
    switch (Application::Platform()) {
    case RuntimePlatform::Android:
        return "jar:file://" + Application::DataPath() + "!/assets/data/" + bundleName;
    case RuntimePlatform::IPhonePlayer:
        return "file://" + Application::DataPath() + "/Raw/data/" + bundleName;
    case RuntimePlatform::WindowsPlayer:
        return "file://" + Application::StreamingAssetsPath() + "/data/" + bundleName;
    default:
        return "file://" + Application::DataPath() + "/StreamingAssets/data/" + bundleName;
    }
}

// StartLaunch

void StartLaunch::StartSection()
{
    Console::Log("StartSection...StartLaunch");
    Application::SetTargetFrameRate(45);
    Application::SetRunInBackground(true);
}

Engine::Routine StartLaunch::ProcessSection() { co_await Engine::Wait::NextFrame{}; }

void StartLaunch::EndSection() { Console::Log("EndSection...StartLaunch"); }

std::unique_ptr<ILaunchState> StartLaunch::NextSection() { return std::make_unique<LoadLocalConfig>(); }

// LoadLocalConfig

namespace {
void BuildConfig(const std::string& text, const std::string& source)
{
    std::istringstream stream(text);
    INIParser ini(stream);
    int refused = ApplicationConfig::Instance().Build(ini);
    if (refused > 0)
        LaunchMng::ReportProblem("LoadLocalConfig", StringFormat("{0} bad value(s) in {1}", refused, source));
}
}

Engine::Routine LoadLocalConfig::ProcessSection()
{
    // Inside the editor the loose file under the data root stands for the
    // bundle the build would make from it.
    std::string loose = HomePath::GetAbsolutePath("Config.ini");
    if (Application::IsEditor() && FileReaderProxy::Exists(loose)) {
        auto bytes = FileReaderProxy::ReadFileAsArray(loose);
        if (bytes)
            BuildConfig(std::string(bytes->begin(), bytes->end()), loose);
        else
            LaunchMng::ReportProblem("LoadLocalConfig", "cannot read " + loose);
    } else {
        auto request = Engine::AssetBundleRequest::LoadFromAddressAsync(BuiltinBundleLocation("conf.assetbundle"));
        co_await request;
        if (!request->Bundle()) {
            Console::LogError(request->Error());
            LaunchMng::ReportProblem("LoadLocalConfig", "no Config.ini: " + request->Error());
        } else {
            auto asset = request->Bundle()->LoadAsset<Engine::TextAsset>("Config.ini");
            if (asset)
                BuildConfig(asset->Text(), "conf.assetbundle");
            else
                LaunchMng::ReportProblem("LoadLocalConfig", "conf.assetbundle has no Config.ini");
            request->Bundle()->Unload(true);
        }
    }
    if (Application::Platform() == RuntimePlatform::Android)
        Engine::Screen::SetResolution(1136, 640, true);
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    co_await Engine::Wait::NextFrame{};
}

std::unique_ptr<ILaunchState> LoadLocalConfig::NextSection() { return std::make_unique<InitNativeSDK>(); }

// InitNativeSDK

Engine::Routine InitNativeSDK::ProcessSection()
{
    GameNativeSDK::Instance().GameNativeSDKInit();
    const std::string& appId = ApplicationConfig::Instance().AnalyticsAppId();
    if (!appId.empty())
        Native::Analytics::Start(appId, c_StoreChannel);
    co_await Engine::Wait::NextFrame{};
}

std::unique_ptr<ILaunchState> InitNativeSDK::NextSection() { return std::make_unique<InitData>(); }

// InitSkillDSL

void InitSkillDSL::StartSection() { Console::Log("StartSection...InitSkillDSL"); }

Engine::Routine InitSkillDSL::ProcessSection() { co_await Engine::Wait::NextFrame{}; }

void InitSkillDSL::EndSection() { Console::Log("EndSection...InitSkillDSL"); }

std::unique_ptr<ILaunchState> InitSkillDSL::NextSection() { return std::make_unique<InitServerInfo>(); }

// InitServerInfo

void InitServerInfo::StartSection() { Console::Log("StartSection...InitServerInfo"); }

Engine::Routine InitServerInfo::ProcessSection()
{
    Console::Log("ProcessSection...InitServerInfo");
    co_await Engine::Wait::NextFrame{};
}

void InitServerInfo::EndSection() { Console::Log("EndSection...InitServerInfo"); }

std::unique_ptr<ILaunchState> InitServerInfo::NextSection() { return std::make_unique<NativeLogin>(); }

// InitModule

void InitModule::StartSection() { Console::Log("StartSection...InitModule"); }

namespace {
Environment& Env() { return Environment::Instance(); }

constexpr void (*c_ModuleInits[])() = {
    [] { Env().EntityViews->CreateEntityManager(); },
    [] { Env().World->Init(); },
    [] { Env().GfxImpactSystem->Init(); },
    [] { Env().StoryCommands->Init(); },
    [] { Env().PlayerControl->Init(); },
    [] { GameControler::InitLogic(); },
    [] { Env().EntityViews->InitAiViews(); },
    [] { Env().EntityViews->InitSceneLogicViews(); },
    [] { Env().EntityViews->InitImpactViews(); },
};
}

Engine::Routine InitModule::ProcessSection()
{
    for (auto init : c_ModuleInits) {
        init();
        co_await Engine::Wait::EndOfFrame{};
    }
}

void InitModule::EndSection() { Console::Log("EndSection...InitModule"); }

std::unique_ptr<ILaunchState> InitModule::NextSection() { return std::make_unique<LoadHallScene>(); }

// LoadHallScene

void LoadHallScene::StartSection() { Console::Log("StartSection...LoadHallScene"); }

Engine::Routine LoadHallScene::ProcessSection()
{
    Console::Log("ProcessSection...LoadHallScene");
    co_await Engine::Wait::NextFrame{};
}

void LoadHallScene::EndSection() { Console::Log("EndSection...LoadHallScene"); }
