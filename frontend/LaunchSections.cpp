/*
 * Carries the client through its launch as a chain of sections: a section does its work in the
 * coroutine ProcessSection, then NextSection creates its successor, until LoadHallScene ends the
 * chain. Waits inside the coroutines spread the work over frames. Sections hand data on through
 * singletons, so their order matters: InitNativeSDK reads the settings that LoadLocalConfig built
 * into ApplicationConfig, and InitSkillDSL takes its storage mode from InitData. A failed resource
 * update, configuration load or skill script goes to LaunchMng::ReportProblem, and the chain
 * carries on.
 */
#include "frontend/LaunchSections.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

#include "Client/ApplicationConfig.h"
#include "Client/GameControler.h"
#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Views/AiViewManager.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/ImpactViewManager.h"
#include "Client/Views/SceneLogicViewManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/INIParser.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Native/Analytics.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillScriptFiles.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "frontend/BundleHold.h"
#include "frontend/GameNativeSDK.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"
#include "frontend/resupdate/ResUpdateService.h"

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
    // Keeps the launch coroutines advancing while the window does not have the focus.
    Application::SetRunInBackground(true);
}

Engine::Routine StartLaunch::ProcessSection()
{
    co_await Engine::Wait::NextFrame{};
    // A published client brings its resources up to date before anything reads them.
    if (GlobalVariables::Instance().IsPublish()) {
        // The flag is shared so that this coroutine and the update can both hold it across the
        // wait. It starts false, so an update that finishes without setting it counts as failed.
        auto ok = std::make_shared<bool>(false);
        co_await ResUpdateService::Instance().RunUpdate(ok);
        if (!*ok)
            LaunchMng::ReportProblem("StartLaunch", "the resource update failed; the client goes on with the "
                                                    "resources it holds");
    }
}

void StartLaunch::EndSection() { Console::Log("EndSection...StartLaunch"); }

std::unique_ptr<ILaunchState> StartLaunch::NextSection() { return std::make_unique<LoadLocalConfig>(); }

// LoadLocalConfig

namespace {
// Parses the text as INI and builds the settings from it. Build returns how many values it
// refused; a refusal is reported together with the source but does not stop the launch.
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
    // Both conditions are needed: an editor without the loose file takes the bundle path below,
    // like a player. A loose file that exists but cannot be read is reported, and the bundle is
    // not tried in its place.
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
            // Without the bundle the section ends here: the settings keep
            // their zero values and the screen is left as it is.
            Console::LogError(request->Error());
            LaunchMng::ReportProblem("LoadLocalConfig", "no Config.ini: " + request->Error());
            co_return;
        }
        auto asset = request->Bundle()->LoadAsset<Engine::TextAsset>("Config.ini");
        if (asset)
            BuildConfig(asset->Text(), "conf.assetbundle");
        else
            LaunchMng::ReportProblem("LoadLocalConfig", "conf.assetbundle has no Config.ini");
        // Comes after BuildConfig, which has already parsed the text, because passing true drops
        // the loaded assets along with the bundle.
        request->Bundle()->Unload(true);
    }
    // The rate of 45 is the same as the target frame rate set in StartLaunch. Other platforms keep
    // the resolution they started with.
    if (Application::Platform() == RuntimePlatform::Android)
        Engine::Screen::SetResolution(1136, 640, true, 45);
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    co_await Engine::Wait::NextFrame{};
}

std::unique_ptr<ILaunchState> LoadLocalConfig::NextSection() { return std::make_unique<InitNativeSDK>(); }

// InitNativeSDK

Engine::Routine InitNativeSDK::ProcessSection()
{
    GameNativeSDK::Instance().GameNativeSDKInit();
    // The id comes from the settings, so this section has to follow LoadLocalConfig. When the
    // configuration could not be loaded or names no id, it is empty and analytics is not started.
    const std::string& appId = ApplicationConfig::Instance().AnalyticsAppId();
    if (!appId.empty())
        Native::Analytics::Start(appId, c_StoreChannel);
    co_await Engine::Wait::NextFrame{};
}

std::unique_ptr<ILaunchState> InitNativeSDK::NextSection() { return std::make_unique<InitData>(); }

// InitSkillDSL

namespace {

// Deeper than any script folder is laid out; a folder link loop stops here.
constexpr int c_MaxScriptFolderDepth = 16;

// Common path for failures: counts, logs and reports one. CollectScriptFiles also uses it for
// folders and unreadable names, which never enter Order, so ScriptsLoaded plus ScriptsFailed can
// be larger than the size of Order.
void ScriptFailed(const std::string& name, const std::string& why, SkillScriptLoadResult& result)
{
    ++result.ScriptsFailed;
    LogSystem::Error("InitSkillDSL: skill script {0} is skipped: {1}", name, why);
    LaunchMng::ReportProblem("InitSkillDSL", StringFormat("skill script {0}: {1}", name, why));
}

// Compares the raw characters of the names, without locale or number rules, so the order does not
// depend on the machine's settings: "B.dsl" comes before "a.dsl", and "10.dsl" before "2.dsl".
bool SortedByName(const std::filesystem::path& a, const std::filesystem::path& b)
{
    return a.filename().native() < b.filename().native();
}

// Appends the folder's own scripts, then calls itself for each sub-folder, so one list grows in
// load order. A folder holding b.dsl, a.dsl and x/c.dsl gives a.dsl, b.dsl, x/c.dsl. A folder that
// cannot be read costs only its own branch; its siblings are still collected.
void CollectScriptFiles(const std::filesystem::path& folder, int depth, std::vector<std::string>& files,
                        SkillScriptLoadResult& result)
{
    // The starting folder has depth 0, so folders down to depth 16 are read and one at depth 17 is
    // refused, counting as a single failure.
    if (depth > c_MaxScriptFolderDepth) {
        ScriptFailed(Utf8::Sanitize(folder.native()),
                     StringFormat("folders nested deeper than {0} levels are not read", c_MaxScriptFolderDepth),
                     result);
        return;
    }
    // The error_code forms report a failure instead of throwing, which keeps a missing or locked
    // folder from ending the launch coroutine.
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        ScriptFailed(Utf8::Sanitize(folder.native()), "the folder cannot be listed: " + code.message(), result);
        return;
    }
    std::vector<std::filesystem::path> ownFiles;
    std::vector<std::filesystem::path> subFolders;
    // If increment fails it turns the iterator into the end iterator, so the loop stops by itself.
    // The check after the loop tells that case from a normal end, and the files found before the
    // failure are still loaded.
    for (; it != std::filesystem::directory_iterator(); it.increment(code)) {
        const std::filesystem::path& path = it->path();
        std::error_code typeCode;
        // Tested before the extension, so a folder whose name ends like a script is entered, not
        // loaded as a file. If the type cannot be determined, the result is false and the entry is
        // treated as a file.
        if (it->is_directory(typeCode)) {
            subFolders.push_back(path);
            continue;
        }
        if (!path.native().ends_with(c_SkillScriptExtension))
            continue;
        if (!Utf8::IsValid(path.native())) {
            ScriptFailed(Utf8::Sanitize(path.native()), "the file name is not UTF-8 text", result);
            continue;
        }
        ownFiles.push_back(path);
    }
    if (code)
        ScriptFailed(Utf8::Sanitize(folder.native()), "the folder listing stopped: " + code.message(), result);
    // The directory iterator gives entries in no specified order; sorting makes the load order
    // repeatable.
    std::sort(ownFiles.begin(), ownFiles.end(), SortedByName);
    std::sort(subFolders.begin(), subFolders.end(), SortedByName);
    for (const std::filesystem::path& file : ownFiles)
        files.push_back(file.native());
    for (const std::filesystem::path& sub : subFolders)
        CollectScriptFiles(sub, depth + 1, files, result);
}

}  // namespace

std::vector<std::string> InitSkillDSL::GetFiles(const std::string& folder, Result& result)
{
    std::vector<std::string> files;
    CollectScriptFiles(folder, 0, files, result);
    return files;
}

void InitSkillDSL::LoadScriptFile(const std::string& path, Result& result)
{
    // Recorded before the load, so Order also holds scripts that go on to fail.
    result.Order.push_back(path);
    std::string error;
    if (SkillConfigManager::Instance().LoadSkill(path, &error))
        ++result.ScriptsLoaded;
    else
        ScriptFailed(path, error, result);
}

void InitSkillDSL::LoadScriptText(const std::string& name, std::string_view text, Result& result)
{
    result.Order.push_back(name);
    // Parsing may throw as well as return false. Catching here turns both into one failed script,
    // so the remaining scripts still load.
    try {
        if (SkillConfigManager::Instance().LoadSkillText(text, name))
            ++result.ScriptsLoaded;
        else
            ScriptFailed(name, "the script does not parse", result);
    } catch (const std::exception& e) {
        ScriptFailed(name, ExceptionMessage(e), result);
    }
}

// Completes the result and logs the summary; each way out of ProcessSection calls it, including
// the one without a bundle. The trigger manager keeps a running total, so the share of this run is
// a difference: 12 before and 15 after gives 3. SkillsLoaded is the size of the whole store, not
// the number of scripts loaded here.
void InitSkillDSL::Finish(Result& result, std::int64_t unregisteredBefore)
{
    result.SkillsLoaded = SkillConfigManager::Instance().SkillCount();
    result.UnregisteredTrigers = SkillTrigerManager::Instance().UnknownTrigerCount() - unregisteredBefore;
    LogSystem::Info("InitSkillDSL: {0} skills loaded from {1} scripts ({2} failed) from {3}; {4} trigger statements "
                    "without a registered trigger left out",
                    result.SkillsLoaded, result.ScriptsLoaded, result.ScriptsFailed,
                    result.Mode == TableStorageMode::Packaged ? c_SkillBundleName : "loose files",
                    result.UnregisteredTrigers);
}

void InitSkillDSL::StartSection() { Console::Log("StartSection...InitSkillDSL"); }

Engine::Routine InitSkillDSL::ProcessSection()
{
    // The result is static and outlives the section object. It is cleared first so that a repeated
    // run does not add to old counts, and it is incomplete until Finish has run.
    s_LastResult = {};
    s_LastResult.Mode = InitData::CurrentMode();
    // Must be read before the first script is loaded, or that script's unknown triggers would be
    // missing from the difference.
    const std::int64_t unregisteredBefore = SkillTrigerManager::Instance().UnknownTrigerCount();
    if (s_LastResult.Mode == TableStorageMode::Development) {
        for (const std::string& file : GetFiles(HomePath::GetAbsolutePath(c_SkillScriptFolder), s_LastResult)) {
            Console::Log(file);
            LoadScriptFile(file, s_LastResult);
        }
        Finish(s_LastResult, unregisteredBefore);
        co_await Engine::Wait::NextFrame{};
        co_return;
    }

    const std::string location = BuiltinBundleLocation(c_SkillBundleName);
    Console::Log(location);
    auto request = Engine::AssetBundleRequest::LoadFromAddressAsync(location);
    co_await request;
    if (!request->Bundle()) {
        // An empty BundleError means that the bundle was fetched, so a failure without a message
        // gets a text of its own.
        std::string error = request->Error().empty() ? std::string("no bundle") : request->Error();
        // The error console gets an empty line; the reason goes to the launch's problems.
        Console::LogError("");
        s_LastResult.BundleError = error;
        LaunchMng::ReportProblem(
            "InitSkillDSL", StringFormat("no skill scripts: {0} could not be loaded: {1}", c_SkillBundleName, error));
        Finish(s_LastResult, unregisteredBefore);
        co_return;
    }
    BundleHold bundle(request->Bundle());
    // Every text asset first, then one parse per frame.
    std::vector<std::pair<std::string, std::shared_ptr<Engine::TextAsset>>> scripts;
    for (const std::string& name : bundle.Get()->AssetNames()) {
        std::string error;
        auto asset = bundle.Get()->LoadAsset<Engine::TextAsset>(name, &error);
        // An asset that is null without an error text is passed over: it is neither counted as
        // failed nor listed in Order.
        if (asset) {
            scripts.emplace_back(name, std::move(asset));
        } else if (!error.empty()) {
            s_LastResult.Order.push_back(name);
            ScriptFailed(name, error, s_LastResult);
        }
    }
    for (const auto& [name, asset] : scripts) {
        LoadScriptText(name, ScriptableData::ScriptableDataFile::DecodeText(asset->Bytes()), s_LastResult);
        co_await Engine::Wait::EndOfFrame{};
    }
    // Drops the references to the text assets before the bundle they came from is released.
    scripts.clear();
    bundle.Release();
    Finish(s_LastResult, unregisteredBefore);
    co_await Engine::Wait::NextFrame{};
}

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

// The table order is the initialisation order, read left to right and then down. The lambdas
// capture nothing, so they convert to plain function pointers, and Env().StoryCommands is looked
// up only when its entry runs, not when the table is built.
constexpr void (*c_ModuleInits[])() = {
    [] { EntityManager::Instance().Init(); },     [] { WorldSystem::Instance().Init(); },
    [] { GfxImpactSystem::Instance().Init(); },   [] { Env().StoryCommands->Init(); },
    [] { PlayerControl::Instance().Init(); },     [] { GameControler::InitLogic(); },
    [] { AiViewManager::Instance().Init(); },     [] { SceneLogicViewManager::Instance().Init(); },
    [] { ImpactViewManager::Instance().Init(); },
};
}

Engine::Routine InitModule::ProcessSection()
{
    for (auto init : c_ModuleInits) {
        init();
        // Yielding after each module keeps the start-up cost of several modules from landing in
        // one frame.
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
