#pragma once
// The toolkit's clip player: runs one clip of an animation component
// forward or back, optionally activating the object first and deactivating
// it when the run ends, and calls back when the run ends.  The clip plays
// on the animation component (the game clock); the player, a component on
// the same object, only starts the run and watches for its end, so it
// costs nothing once the run is over.
//
// A run ends when the clip reaches its end in the run's direction (the end
// forward, the start in reverse) or stops.  At the end the player first
// deactivates the object when its disable condition names that direction,
// then runs its finished callbacks (which may start the next run).
// Cancel forgets a run: no deactivation and no callbacks.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/UITweener.h"

namespace Ui {

enum class ClipEnableCondition : std::uint8_t { DoNothing = 0, EnableThenPlay = 1 };
// The numbers follow TweenDirection: the direction after which to disable.
enum class ClipDisableCondition : std::int8_t { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

class UIClipPlayer : public Engine::Component {
public:
    // Starts the clip (the animation's default clip for an empty name) in
    // the direction (Toggle: the other way from this object's last run)
    // and returns the object's player.  A forward run starts from the
    // clip's start unless the clip is already under way, a reverse run from
    // its end likewise.  Null, with a warning line, for an unknown clip;
    // null when the object is not active in the scene and may not be (or
    // cannot be) activated.
    static UIClipPlayer* Play(Engine::Animation& animation, std::string_view clipName, TweenDirection direction,
                              ClipEnableCondition enable = ClipEnableCondition::DoNothing,
                              ClipDisableCondition disable = ClipDisableCondition::DoNotDisable);
    UIClipPlayer() = default;
    // A copy has no run of its own.
    UIClipPlayer(const UIClipPlayer& other)
        : Engine::Component(other)
    { }

    static UIClipPlayer* Play(Engine::Animation& animation, TweenDirection direction = TweenDirection::Forward)
    {
        return Play(animation, {}, direction);
    }

    CallbackList& OnFinished() { return m_OnFinished; }
    // A run is under way.
    bool IsPlaying() const { return m_Running; }
    const std::string& ClipName() const { return m_ClipName; }
    TweenDirection Direction() const { return m_Forward ? TweenDirection::Forward : TweenDirection::Reverse; }
    void Cancel();

    void OnLateUpdate() override;

private:
    void Finish();

    Engine::ObjectRef<Engine::Animation> m_Animation;
    std::string m_ClipName;
    bool m_Forward = true;
    bool m_Running = false;
    ClipDisableCondition m_Disable = ClipDisableCondition::DoNotDisable;
    CallbackList m_OnFinished;
};

}
