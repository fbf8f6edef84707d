/*
 * Drives the launch as nested coroutines: OnStart picks the first section and starts
 * LaunchRoutine, which awaits SectionRoutine until the chain is empty or a critical section fails.
 * SectionRoutine replaces m_LaunchSection and raises sectionPercent, the target that OnUpdate
 * follows on its own, frame by frame. Failures pass through SectionFailed into the static problem
 * list, which outlives the manager.
 */
#include "frontend/LaunchMng.h"

#include <algorithm>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/LaunchSections.h"

namespace {
// A function-local static is built on first use, so the factory can be set even during static
// initialisation elsewhere.
std::function<std::unique_ptr<ILaunchState>()>& FirstSectionFactory()
{
    static std::function<std::unique_ptr<ILaunchState>()> s_Factory;
    return s_Factory;
}
}

void LaunchMng::SetFirstSectionFactory(std::function<std::unique_ptr<ILaunchState>()> factory)
{
    FirstSectionFactory() = std::move(factory);
}

void LaunchMng::ReportProblem(const std::string& section, const std::string& text)
{
    s_Problems.push_back({section, text});
    // Through the log hook into the logic log, where the launch's problems are read later.
    LogSystem::Warn("LaunchMng problem in {0}: {1}", section, text);
}

void LaunchMng::OnStart()
{
    // Tested before the resets, so a refused start leaves the finished launch's problems and
    // counters intact.
    if (s_Launched) {
        Engine::Console::LogError("Game Has Launched!! Please use \"LaunchMng.Instance\" correctly.");
        return;
    }
    loadedPercent = 0;
    sectionPercent = 0;
    s_Problems.clear();
    s_SectionsRun = 0;
    s_Failed = false;
    // A factory that returns null gives an empty chain, which LaunchRoutine completes as a
    // success.
    m_LaunchSection = FirstSectionFactory() ? FirstSectionFactory()() : std::make_unique<StartLaunch>();
    Engine::KeepAcrossSceneLoads(GetGameObject());
    StartRoutine(LaunchRoutine());
}

void LaunchMng::OnUpdate()
{
    if (loadedPercent >= sectionPercent)
        return;
    ++loadedPercent;
    // At loadRate 1.5, 33 points report 49 (49.5 truncated) and 67 points reach the cap of 100.
    if (LaunchedPercent)
        LaunchedPercent(std::min<std::int32_t>(100, std::int32_t(float(loadedPercent) * loadRate)));
}

// Needs m_LaunchSection still set, for its name; a null e gives a generic message and the current
// stack.
void LaunchMng::SectionFailed(const std::string& step, const std::exception* e)
{
    std::string name = m_LaunchSection->Name();
    std::string message = e ? ExceptionMessage(*e) : std::string("unknown exception");
    std::string stack = e ? ExceptionStackTrace(*e) : CurrentStackTrace();
    LogSystem::Error("LaunchMng section {0} failed in {1}:{2}\n{3}", name, step, message, stack);
    Engine::Console::LogError(StringFormat("LaunchMng section {0} failed in {1}: {2}", name, step, message));
    ReportProblem(name, step + ": " + message);
}

Engine::Routine LaunchMng::SectionRoutine(bool& stop)
{
    ILaunchState& section = *m_LaunchSection;
    bool failed = false;
    ++s_SectionsRun;
    try {
        section.StartSection();
    } catch (const std::exception& e) {
        SectionFailed("StartSection", &e);
        failed = true;
    }
    // C++ forbids co_await inside a catch handler, so the outcome travels in the failed flag.
    co_await Engine::Wait::EndOfFrame{};
    if (!failed) {
        try {
            co_await section.ProcessSection();
        } catch (const std::exception& e) {
            SectionFailed("ProcessSection", &e);
            failed = true;
        }
    }
    if (!failed) {
        try {
            section.EndSection();
        } catch (const std::exception& e) {
            SectionFailed("EndSection", &e);
            failed = true;
        }
    }
    co_await Engine::Wait::EndOfFrame{};
    // The section stays in m_LaunchSection here because LaunchRoutine still reads its name.
    if (failed && section.IsCritical()) {
        stop = true;
        co_return;
    }
    // Asked even after a non-critical failure, so NextSection must work on a section that never
    // finished.
    std::unique_ptr<ILaunchState> next = section.NextSection();
    // This destroys the old section; the section reference must not be used below.
    m_LaunchSection = std::move(next);
    if (m_LaunchSection)
        sectionPercent += m_LaunchSection->SectionPercent();
    co_await Engine::Wait::EndOfFrame{};
}

Engine::Routine LaunchMng::LaunchRoutine()
{
    LogicSystem::BeginLoading();
    bool stop = false;
    while (m_LaunchSection && !stop)
        co_await SectionRoutine(stop);
    co_await Engine::Wait::EndOfFrame{};
    if (stop) {
        s_Failed = true;
        // Copied before the reset destroys the section, as LaunchFailed still needs it.
        std::string name = m_LaunchSection->Name();
        m_LaunchSection.reset();
        LaunchFailed.InvokeIfAny(name);
        Release();
        co_return;
    }
    LogicSystem::EndLoading();
    // Set before the event, so its listeners already see Launched() as true.
    s_Launched = true;
    GameLaunchedComplete.InvokeIfAny();
    Release();
}
