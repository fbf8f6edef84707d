#pragma once
// The launch sequence: runs the launch sections one after another, one
// engine frame apart, and shows a progress that climbs one point per frame
// towards the shares of the sections reached.  When the chain has ended it
// raises GameLaunchedComplete and releases itself.
//
// A section that throws is logged with its name and recorded in Problems();
// the chain goes on with the next section unless the section is critical,
// in which case the launch stops and LaunchFailed is raised instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "frontend/ILaunchState.h"
#include "frontend/SingletonBehaviour.h"

class LaunchMng : public SingletonBehaviour<LaunchMng> {
public:
    static constexpr const char* c_ObjectName = "LaunchMng";
    static constexpr float loadRate = 1.5f;

    struct Problem {
        std::string Section;
        std::string Text;
    };

    static bool Launched() { return s_Launched; }
    // Forgets an earlier launch (tests).
    static void ResetLaunched() { s_Launched = false; }
    // The first section of the chain; StartLaunch unless replaced (tests).
    static void SetFirstSectionFactory(std::function<std::unique_ptr<ILaunchState>()> factory);
    // Problems of the last launch, kept after the manager is released.
    static const std::vector<Problem>& Problems() { return s_Problems; }
    // A section that went on after a problem reports it here.
    static void ReportProblem(const std::string& section, const std::string& text);
    static std::int32_t SectionsRun() { return s_SectionsRun; }
    static bool IsFailed() { return s_Failed; }

    MyAction<std::int32_t> LaunchedPercent;
    MyAction<> GameLaunchedComplete;
    MyAction<std::string> LaunchFailed;

    std::int32_t loadedPercent = 0;
    std::int32_t sectionPercent = 0;

    void Spawn(const std::string& libName) { (void)libName; }
    const ILaunchState* CurrentSection() const { return m_LaunchSection.get(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Routine LaunchRoutine();
    Engine::Routine SectionRoutine(bool& stop);
    void SectionFailed(const std::string& step, const std::exception* e);

    std::unique_ptr<ILaunchState> m_LaunchSection;
    static inline bool s_Launched = false;
    static inline bool s_Failed = false;
    static inline std::int32_t s_SectionsRun = 0;
    static inline std::vector<Problem> s_Problems;
};
