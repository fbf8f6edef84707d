/*
 * Maps the engine's touch list to fixed finger slots once a frame and answers slot queries from
 * that map. The manager and the component's own update both ask for the refresh, and the first one
 * in a frame does the work.
 */
#include "frontend/input/touch/TouchInputProvider.h"

#include <cstddef>
#include <exception>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Time.h"

namespace {

// Its phase is Began, which looks like a live touch, so a caller of GetTouch needs HasValidTouch
// to tell the two apart.
Engine::Touch MakeNullTouch()
{
    Engine::Touch touch;
    touch.Phase = Engine::TouchPhase::Began;
    touch.TapCount = 0;
    return touch;
}

}

const Engine::Touch TouchInputProvider::nullTouch = MakeNullTouch();

void TouchInputProvider::OnUpdate()
{
    try {
        RefreshForFrame();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void TouchInputProvider::RefreshForFrame()
{
    const int frame = Engine::Time::FrameCount();
    if (m_MappedFrame == frame)
        return;
    // Stamped before the work, so an exception in the mapping is not repeated in the same frame.
    m_MappedFrame = frame;
    UpdateFingerTouchMap();
}

void TouchInputProvider::UpdateFingerTouchMap()
{
    // The map holds places in this frame's list, so old entries are wiped first. Touches with ids
    // 3 and 0, in that order, give slot 3 the place 0 and slot 0 the place 1.
    finger2touchMap.fill(-1);
    const auto& touches = Engine::Input::Touches();
    for (std::size_t j = 0; j < touches.size(); ++j) {
        const int id = touches[j].FingerId;
        // Negative ids are no finger a device reports; they get no slot either.
        if (id >= 0 && id < maxTouches)
            finger2touchMap[static_cast<std::size_t>(id)] = static_cast<int>(j);
    }
}

bool TouchInputProvider::HasValidTouch(int fingerIndex) const
{
    if (fingerIndex < 0 || fingerIndex >= maxTouches)
        return false;
    const int touch = finger2touchMap[static_cast<std::size_t>(fingerIndex)];
    // The count is asked again because the list may have become shorter since the map was made.
    return touch >= 0 && touch < Engine::Input::TouchCount();
}

const Engine::Touch& TouchInputProvider::GetTouch(int fingerIndex) const
{
    if (!HasValidTouch(fingerIndex))
        return nullTouch;
    return Engine::Input::Touches()[static_cast<std::size_t>(finger2touchMap[static_cast<std::size_t>(fingerIndex)])];
}

void TouchInputProvider::GetInputState(int fingerIndex, bool& down, Engine::Vector2& position)
{
    // Set first, so that each early return below reports a finger that is up.
    down = false;
    position = Engine::Vector2();
    if (!HasValidTouch(fingerIndex))
        return;
    const Engine::Touch& touch = GetTouch(fingerIndex);
    if (touch.Phase == Engine::TouchPhase::Ended || touch.Phase == Engine::TouchPhase::Canceled)
        return;
    down = true;
    position = touch.Position;
}
