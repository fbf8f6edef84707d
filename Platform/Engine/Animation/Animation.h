#pragma once
// The legacy animation component: named clips, each with a state, played by
// name.  Playing a clip stops the others of its layer (or all of them);
// a cross-fade fades the clip's weight up to 1 and the others' down to 0
// over a length, stopping each once it reaches 0; a queued fade or play
// waits until nothing plays (or starts at once).  States advance on the
// scaled frame clock while the component is enabled; a clip that plays
// once stops at its end and rewinds.  Events of a playing clip are sent as
// messages to the object when its time passes theirs (at most 64 passes of a
// looping clip per frame).  No pose is computed: nothing is drawn.
//
// Template fields: "clip" (resource path of the default clip), "clips"
// (resource paths), "playAutomatically" (bool), "wrapMode" (number).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/Component.h"

namespace Engine {

// The numbers are the engine's own.
enum class AnimationPlayMode : std::uint8_t { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode : std::uint8_t { CompleteOthers = 0, PlayNow = 2 };

class Animation final : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    // Adds the clip under the name (its own name when empty); a name in use
    // gets the new clip and a fresh state.  False, with an error line, for
    // a null clip.
    bool AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name = {});
    bool RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_States.size()); }
    // Null for a name the component has no clip for.
    AnimationState* GetState(std::string_view name) const;
    std::vector<AnimationState*> States() const;
    // Moves on whenever a state is removed or replaced: a state taken while
    // the version had a value is still this component's state of its name
    // while the version has that value (and the component lives).
    std::uint64_t StatesVersion() const { return m_StatesVersion; }

    // The default clip, played by Play() and automatically when enabled.
    const std::shared_ptr<AnimationClip>& Clip() const { return m_DefaultClip; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { m_DefaultClip = std::move(clip); }
    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    // For states whose own wrap mode and clip's are Default; Default here
    // plays once.
    WrapMode Wrap() const { return m_Wrap; }
    void SetWrap(WrapMode mode) { m_Wrap = mode; }

    // Starts the clip at full weight without a fade.  A clip already playing
    // is not rewound.  False, with a warning line, for an unknown name.
    bool Play(std::string_view name, AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    bool Play();
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // A fade length of 0 or less plays at once.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f,
                   AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    // Fades the clip's weight to the target, leaving the others alone.
    bool Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // The state that will play; null, with a warning line, for an unknown
    // name.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    // Queued starts still waiting.
    std::size_t QueuedCount() const { return m_Queue.size(); }

    // Steps every playing state by `seconds` of game time; the frame does
    // this with the scaled frame delta.
    void Advance(float seconds);

    void OnEnable() override;
    void OnUpdate() override;
    void ReadFields(FieldReader& fields) override;

private:
    friend class AnimationState;

    // A queued start holds its state, not a copy of its name: a state whose
    // clip is removed or replaced takes its queued starts out of the queue
    // first (DropQueued), so every state in the queue is one of this
    // animation's.
    struct QueuedStart {
        AnimationState* State = nullptr;
        float FadeLength = 0.0f;
        AnimationPlayMode Mode = AnimationPlayMode::StopSameLayer;
    };
    struct PendingEvent {
        std::string Function;
        std::any Parameter;
    };

    AnimationState* Require(std::string_view name, const char* operation) const;
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void StopState(AnimationState& state);
    void StartState(AnimationState& state);
    void StopOthers(const AnimationState& keep, AnimationPlayMode mode);
    void StartFade(AnimationState& state, float target, float length, bool stopWhenFaded);
    void StepState(AnimationState& state, float seconds, std::vector<PendingEvent>& events);
    void StartQueued();
    // Takes the state as one of this component's, after the others.
    void Own(AnimationState& state);
    // A fresh state of the clip under the name: a spare one while there is
    // one, else a new one.
    std::unique_ptr<AnimationState> NewState(std::string_view name, std::shared_ptr<AnimationClip> clip);
    // Puts a state that starts playing on the list of playing states.
    void ListPlaying(AnimationState& state);
    void Unlist(const AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_States;
    // Every playing state, in the order of m_States, so that a frame visits
    // only those: a state that stops stays on the list until the next
    // Advance drops it.
    std::vector<AnimationState*> m_Playing;
    std::uint64_t m_NextOrder = 0;
    std::uint64_t m_StatesVersion = 0;
    std::shared_ptr<AnimationClip> m_DefaultClip;
    std::deque<QueuedStart> m_Queue;
    // Takes the queued starts of the name out of the queue.
    void DropQueued(std::string_view name);
    // Room a copied animation makes for the states its character adds.
    static constexpr std::size_t c_CopyRoom = 16;
    // States a copied animation makes as it is made, with room for a name,
    // for the clips its character adds as it first plays them (a character
    // of the battle adds up to four, named like "Monster/Spitter/CombatRun"):
    // a clip's first play then allocates nothing.  They belong to no one
    // until AddClip takes one, so the order of the states is that of the
    // clips' adding, as without them.
    static constexpr std::size_t c_SpareStates = 4;
    static constexpr std::size_t c_SpareNameRoom = 31;
    std::array<std::unique_ptr<AnimationState>, c_SpareStates> m_SpareStates;
    std::size_t m_SpareCount = 0;
    WrapMode m_Wrap = WrapMode::Default;
    bool m_PlayAutomatically = true;
};

}
