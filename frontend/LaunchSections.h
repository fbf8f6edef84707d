#pragma once
// The sections of the launch chain, in order, with their shares:
// StartLaunch 5, LoadLocalConfig 3, InitNativeSDK 10, InitData 30,
// InitSkillDSL 20, InitServerInfo 10, NativeLogin 15, InitModule 10,
// LoadHallScene 20.

#include <string>

#include "frontend/ILaunchState.h"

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

// Skill scripts come with the skill runtime; until then there is nothing to load.
class InitSkillDSL : public ILaunchState {
public:
    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 20; }
    std::string Name() const override { return "InitSkillDSL"; }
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
