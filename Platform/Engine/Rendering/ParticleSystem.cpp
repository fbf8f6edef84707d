/*
 * Runs a playback clock without particles. Play, Stop and Pause set the flags on one system or on
 * all that ForEach collects, and OnUpdate passes the frame's time to Advance, which moves m_Time
 * and wraps it or ends playback. A paused system still counts as playing: m_Paused is set only
 * while m_Playing is, and both are cleared together.
 */
#include "Platform/Engine/Rendering/ParticleSystem.h"

#include <cmath>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    // The list's room is kept for the next call (one made meanwhile finds
    // none and makes its own).
    thread_local std::vector<ParticleSystem*> t_Kept;
    std::vector<ParticleSystem*> systems;
    systems.swap(t_Kept);
    GetGameObject().GetComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems)
        action(*system);
    // Emptied before it is kept, so no pointer to a system outlives the call; clear leaves the
    // capacity in place.
    systems.clear();
    t_Kept.swap(systems);
}

void ParticleSystem::SetDuration(float seconds)
{
    // The negated comparison also refuses NaN, which fails every ordering test; zero is accepted.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Console::LogError("ParticleSystem '" + Name() + "': duration must be a finite, non-negative number");
        return;
    }
    m_Duration = seconds;
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& system) {
        // Resuming keeps m_Time and does not raise the play count, so this test has to come before
        // the one for m_Playing, which is also true here.
        if (system.m_Paused) {
            system.m_Paused = false;
            return;
        }
        if (system.m_Playing)
            return;
        system.m_Playing = true;
        system.m_Time = 0.0f;
        ++system.m_PlayCount;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.m_Playing = false;
        system.m_Paused = false;
        system.m_Time = 0.0f;
        // Counted even for a system that was not playing.
        if (behavior == ParticleStopBehavior::StopEmittingAndClear)
            ++system.m_ClearCount;
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& system) { ++system.m_ClearCount; });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.m_Playing)
            system.m_Paused = true;
    });
}

void ParticleSystem::Advance(float seconds)
{
    if (!m_Playing || m_Paused || !(seconds > 0.0f))
        return;
    m_Time += seconds * m_PlaybackSpeed;
    if (m_Time < m_Duration)
        return;
    // fmod keeps the overshoot: with a duration of 5, a time of 5.2 wraps to 0.2, and 12 to 2. A
    // zero duration would make it NaN, so such a system stops on its first step even when looping.
    if (m_Loop && m_Duration > 0.0f) {
        m_Time = std::fmod(m_Time, m_Duration);
    } else {
        m_Playing = false;
        m_Time = 0.0f;
    }
}

void ParticleSystem::OnEnable()
{
    // Starts this system alone, so a child with m_PlayOnAwake off is not started through its
    // parent.
    if (m_PlayOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
}

// Qualified because the member function Time() hides the engine's Time class here.
void ParticleSystem::OnUpdate() { Advance(Engine::Time::DeltaTime()); }

void ParticleSystem::ReadFields(FieldReader& fields)
{
    // Read into a local first, so that a negative value is reported and the old duration stays.
    float duration = m_Duration;
    if (fields.Read("duration", duration)) {
        if (duration >= 0.0f)
            m_Duration = duration;
        else
            fields.Fail("field duration should not be negative");
    }
    fields.Read("loop", m_Loop);
    fields.Read("playOnAwake", m_PlayOnAwake);
    fields.Read("playbackSpeed", m_PlaybackSpeed);
}

}
