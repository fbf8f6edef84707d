/*
 * Holds the parts of gesture records and recognizers that do not depend on the record type; the
 * template in the header calls them at each physics step. A record's SetState raises its event,
 * which the template hooks to its own OnStateChanged, so reaching Ended runs Preprocess and then
 * raises the gesture. CanBegin gates the start of a gesture, while Acquire and Release keep each
 * finger's list of holders in step with the records.
 */
#include "frontend/input/touch/Gesture.h"

#include <algorithm>
#include <string>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "frontend/input/touch/InputProvider.h"
#include "frontend/input/touch/MouseInputProvider.h"

// The one clock behind record start times, ElapsedTime and Young, kept out of line so that the
// template header needs no engine time include.
float GestureNow() { return Engine::Time::GameTime(); }

// --- Gesture --------------------------------------------------------------

float Gesture::ElapsedTime() const { return GestureNow() - m_StartTime; }

void Gesture::SetState(GestureRecognitionState state)
{
    // A recognizer that answers InProgress step after step ends here each time, so listeners hear
    // only real transitions.
    if (state == m_State)
        return;
    // Both states are stored before the listeners run, because they read State() to tell whether
    // the gesture has Ended.
    m_PrevState = m_State;
    m_State = state;
    m_OnStateChanged.InvokeIfAny(this);
}

std::string_view Gesture::Name() const
{
    // The view points into the recognizer's own string, so it must not outlive the recognizer or a
    // change of its name.
    return m_Recognizer ? std::string_view(m_Recognizer->EventMessageName()) : std::string_view();
}

// --- GestureRecognizer -----------------------------------------------------

void GestureRecognizer::Acquire(TouchManager::Finger& finger)
{
    auto& holders = finger.GestureRecognizers();
    if (std::find(holders.begin(), holders.end(), this) == holders.end())
        holders.push_back(this);
}

// Holders are not counted: one call removes the recognizer, however many of its records hold the
// finger.
void GestureRecognizer::Release(TouchManager::Finger& finger) { std::erase(finger.GestureRecognizers(), this); }

bool GestureRecognizer::Young(const TouchManager::IFingerList& touches)
{
    const TouchManager::Finger* oldest = touches.GetOldest();
    if (!oldest)
        return false;
    // The comparison is strict, so a finger down for exactly 0.25 s is no longer young.
    return GestureNow() - oldest->StarTime() < YoungSeconds;
}

float GestureRecognizer::ToPixels(float distance) const
{
    return TouchManager::Convert(distance, m_DistanceUnit, DistanceUnit::Pixels);
}

float GestureRecognizer::ToSqrPixels(float distance) const
{
    // Converts before squaring, since the unit factor must be squared too: at 10 pixels per unit,
    // a distance of 2 gives 400, not 40.
    const float pixels = ToPixels(distance);
    return pixels * pixels;
}

void GestureRecognizer::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("requiredFingerCount", m_RequiredFingerCount);
    std::int32_t unit = static_cast<std::int32_t>(m_DistanceUnit);
    // A stored value such as -1 or 3 is ignored and the current unit stays.
    if (fields.Read("DistanceUnit", unit) && unit >= 0 && unit <= 2)
        m_DistanceUnit = static_cast<DistanceUnit>(unit);
    fields.Read("MaxSimultaneousGestures", m_MaxSimultaneousGestures);
    std::int32_t mode = static_cast<std::int32_t>(m_ResetMode);
    if (fields.Read("ResetMode", mode) && mode >= 0 && mode <= 2)
        m_ResetMode = static_cast<GestureResetMode>(mode);
    fields.Read("EventMessageName", m_EventMessageName);
    fields.Read("IsExclusive", m_IsExclusive);
}

void GestureRecognizer::OnCreate()
{
    if (m_EventMessageName.empty())
        m_EventMessageName.assign(GetDefaultEventMessageName());
    // Default must be resolved here, because UpdateGesture resets finished records only for
    // NextFrame and EndOfTouchSequence; one left on Default would stay Ended or Failed.
    if (m_ResetMode == GestureResetMode::Default)
        m_ResetMode = GetDefaultResetMode();
}

void GestureRecognizer::OnEnable()
{
    if (TouchManager::Instance())
        TouchManager::Register(this);
}

void GestureRecognizer::OnDisable()
{
    if (TouchManager::Instance())
        TouchManager::Unregister(this);
}

void GestureRecognizer::LogException(const std::exception& e)
{
    LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
}

// --- The base's shared steps -----------------------------------------------

namespace GestureBase {

bool CheckManager(GestureRecognizer& recognizer)
{
    if (TouchManager::Instance())
        return true;
    Engine::Console::Log("touch instance not found in current scene");
    recognizer.SetEnabled(false);
    return false;
}

bool CanBegin(const GestureRecognizer& recognizer, const TouchManager::IFingerList& touches)
{
    const int required = recognizer.RequiredFingerCount();
    // The count must match exactly: with two fingers required, a third one blocks the start.
    if (touches.Count() != required)
        return false;
    TouchManager* manager = TouchManager::Instance();
    if (!manager)
        return false;
    const InputProvider* provider = manager->GetInputProvider();
    if (provider && provider->GetGameObject().Name() == MouseInputProvider::ObjectName &&
        !Engine::Input::GetMouseButton(0))
        return false;
    // The list passed in may be a subset chosen by a GetTouches override, so an exclusive
    // recognizer also checks the count of all current touches.
    if (recognizer.IsExclusive() && TouchManager::Touches().Count() != required)
        return false;
    if (TouchManager::CurTouchState() != TouchType::Regognizer)
        return false;
    // A touch that went down on a window (a toolkit widget or a UI-layer
    // element) starts no gesture.
    for (const TouchManager::Finger* finger : touches)
        if (finger->StartedOverUi())
            return false;
    return true;
}

void Preprocess(Gesture& gesture)
{
    const std::string_view name = gesture.Name();
    if (name == "OnSingleTap" || name == "OnDoubleTap") {
        const std::int32_t id = gesture.GetTouchObjID();
        // A miss returns -1 and leaves SelectedID as it was.
        if (id >= 0)
            gesture.SetSelectedID(id);
    } else if (name == "OnLongPress") {
        if (TouchManager* manager = TouchManager::Instance())
            manager->GestureRecognizerSwitch(false);
    }
}

void LogImpossibleState() { Engine::Console::LogError("UpdateGesture Failing"); }

// The template's flag limits this to once per recognizer; otherwise an empty pool could log at
// every step.
void LogPoolEmpty(const GestureRecognizer& recognizer)
{
    Engine::Console::LogWarning("Gesture recognizer " + recognizer.EventMessageName() +
                                ": no free gesture record; no gesture begins");
}

void LogPoolCut(const GestureRecognizer& recognizer, int asked)
{
    Engine::Console::LogWarning("Gesture recognizer " + recognizer.EventMessageName() + ": " + std::to_string(asked) +
                                " simultaneous gestures asked, " +
                                std::to_string(GestureRecognizer::MaxPooledGestures) + " kept");
}

}
