#pragma once
// The sections of the launch chain, in order, with their shares:
// StartLaunch 5, LoadLocalConfig 3, InitNativeSDK 10, InitData 30,
// InitSkillDSL 20, InitServerInfo 10, NativeLogin 15, InitModule 10,
// LoadHallScene 20.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ILaunchState.h"
#include "frontend/TableLoadSchedule.h"

// Where a bundle built into the application lives on the current platform.
std::string BuiltinBundleLocation(const std::string& bundleName);

class StartLaunch : public ILaunchState {
public:
    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 5; }
    std::string Name() const override { return "StartLaunch"; }
};

// Reads "Config.ini" into ApplicationConfig from the text asset of the
// built-in "conf.assetbundle"; inside the editor, from the loose file under
// the data root when there is one.
class LoadLocalConfig : public ILaunchState {
public:
    void StartSection() override { }
    Engine::Routine ProcessSection() override;
    void EndSection() override { }
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 3; }
    std::string Name() const override { return "LoadLocalConfig"; }
};

class InitNativeSDK : public ILaunchState {
public:
    // The store channel the analytics SDK is started with.
    static constexpr const char* c_StoreChannel = "headless";
    void StartSection() override { }
    Engine::Routine ProcessSection() override;
    void EndSection() override { }
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 10; }
    std::string Name() const override { return "InitNativeSDK"; }
};

// Loads every skill script into the skill script store.  Outside the
// editor the scripts are the text assets of the built-in
// "skill.assetbundle", one parsed per frame, and the bundle is unloaded
// after the last; inside the editor they are the ".dsl" files under the
// data root's "Public/SkillDsl", files before sub-folders, all in one
// frame.  A script that cannot be read or parsed, or whose skill id is
// malformed, is logged with its file, reported and skipped; a bundle that
// cannot be fetched loads nothing.  The launch goes on either way.
struct SkillScriptLoadResult {
    TableStorageMode Mode = TableStorageMode::Development;
    std::int32_t ScriptsLoaded = 0;
    std::int32_t ScriptsFailed = 0;
    // Templates in the store when the section ended.
    std::int32_t SkillsLoaded = 0;
    // Trigger statements left out because no trigger is registered for
    // their keyword (the graphic skill system registers them).
    std::int64_t UnregisteredTrigers = 0;
    // Script files, or asset names of the bundle, in load order.
    std::vector<std::string> Order;
    // Packaged mode: why the bundle could not be fetched; empty when it was.
    std::string BundleError;
};

class InitSkillDSL : public ILaunchState {
public:
    using Result = SkillScriptLoadResult;
    static const Result& LastResult() { return s_LastResult; }

    // The ".dsl" files of a folder in load order: its own files by name,
    // then each sub-folder's, by name, depth first.  A name that is not
    // UTF-8 text, or a folder that cannot be listed, is logged, counted as
    // failed and left out.
    static std::vector<std::string> GetFiles(const std::string& folder, Result& result);
    // Loads one script file or one script text, counting it in `result`.
    static void LoadScriptFile(const std::string& path, Result& result);
    static void LoadScriptText(const std::string& name, std::string_view text, Result& result);

    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 20; }
    std::string Name() const override { return "InitSkillDSL"; }

private:
    static void Finish(Result& result, std::int64_t unregisteredBefore);

    static inline Result s_LastResult;
};

class InitServerInfo : public ILaunchState {
public:
    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 10; }
    std::string Name() const override { return "InitServerInfo"; }
};

// Initialises the logic modules, one per frame, in order: the entity
// manager, the world, the graphic impact system, the client's story and GM
// commands, player control, the network clients (GameControler.InitLogic),
// the AI, scene-logic and impact view managers.
class InitModule : public ILaunchState {
public:
    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 10; }
    std::string Name() const override { return "InitModule"; }
    bool IsCritical() const override { return true; }
};

class LoadHallScene : public ILaunchState {
public:
    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override { return nullptr; }
    std::int32_t SectionPercent() const override { return 20; }
    std::string Name() const override { return "LoadHallScene"; }
};
