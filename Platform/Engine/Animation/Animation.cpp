/*
 * Plays named clips by moving a time and a weight for each one, and sends the clips' events as
 * messages. Play, CrossFade and Blend enable a state and put it on m_Playing; the queue keeps
 * starts that wait until nothing plays. Advance, called once per update, steps the listed states,
 * moves their fades, drops the stopped ones, starts what is queued and sends the collected events
 * last. m_Playing and m_Queue hold plain pointers into m_States, so a state must leave both before
 * it is destroyed.
 */
#include "Platform/Engine/Animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

// A looping clip much shorter than a frame would otherwise send its events
// without end.
constexpr int kMaxPassesPerStep = 64;
// Fades end on the frame their length is reached, despite float steps.
constexpr float kFadeTolerance = 1e-5f;

}

Animation::Animation(const Animation& other)
    : Component(other)
    , m_DefaultClip(other.m_DefaultClip)
    , m_Wrap(other.m_Wrap)
    , m_PlayAutomatically(other.m_PlayAutomatically)
{
    // Room for every state to play, and for the clips a copy adds as it
    // first plays them (a character's copy adds a few): neither list grows
    // on those first plays.
    const std::size_t room = std::max(other.m_States.size(), c_CopyRoom);
    m_States.reserve(room);
    m_Playing.reserve(room);
    for (const auto& state : other.m_States) {
        auto copy = std::make_unique<AnimationState>(*state);
        // Resets m_Listed and gives the state its order here, both of which ListPlaying below
        // relies on to put it on this copy's list. Queued starts are not copied, as they point at
        // the source's states.
        Own(*copy);
        m_States.push_back(std::move(copy));
        if (m_States.back()->m_Enabled)
            ListPlaying(*m_States.back());
    }
    for (auto& spare : m_SpareStates) {
        spare = std::make_unique<AnimationState>(std::string(), nullptr);
        spare->m_Name.reserve(c_SpareNameRoom);
    }
    m_SpareCount = c_SpareStates;
}

std::unique_ptr<AnimationState> Animation::NewState(std::string_view name, std::shared_ptr<AnimationClip> clip)
{
    if (m_SpareCount == 0)
        return std::make_unique<AnimationState>(std::string(name), std::move(clip));
    // Spares are taken from the end of the array; once the count reaches 0, new states are
    // allocated.
    std::unique_ptr<AnimationState> state = std::move(m_SpareStates[--m_SpareCount]);
    state->Renew(name, std::move(clip));
    return state;
}

void Animation::Own(AnimationState& state)
{
    state.m_Owner = this;
    // Orders rise as states are appended, which keeps m_States sorted by m_Order. A state that
    // replaces another takes over its order instead.
    state.m_Order = m_NextOrder++;
    state.m_Listed = false;
}

void Animation::ListPlaying(AnimationState& state)
{
    if (state.m_Listed)
        return;
    state.m_Listed = true;
    // A state is listed once at most: room for all of them lasts until a
    // clip is added (and the room at least doubles, as clips come one by one).
    if (m_Playing.size() == m_Playing.capacity())
        m_Playing.reserve(std::max(m_States.size(), 2 * m_Playing.capacity()));
    // Inserts by order, not by start time: with orders 0 and 3 playing, a state of order 1 goes
    // between them.
    auto at = std::upper_bound(m_Playing.begin(), m_Playing.end(), state.m_Order,
                               [](std::uint64_t order, const AnimationState* s) { return order < s->m_Order; });
    m_Playing.insert(at, &state);
}

void Animation::Unlist(const AnimationState& state)
{
    // Leaves m_Listed set, because both callers destroy the state right after.
    if (state.m_Listed)
        std::erase(m_Playing, &state);
}

bool Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name)
{
    if (!clip) {
        Console::LogError("Animation '" + Name() + "': AddClip with no clip" +
                          (name.empty() ? "" : " for '" + std::string(name) + "'"));
        return false;
    }
    if (name.empty())
        name = clip->Name();
    // The state takes a copy of the name's text before any state goes; the
    // name is read from the state after.
    auto state = NewState(name, clip);
    state->m_Wrap = clip->Wrap();
    const std::string& added = state->Name();
    for (auto& existing : m_States) {
        if (existing->Name() == added) {
            // The old state's queued starts and list entry go while it still exists; the
            // assignment below destroys it and would leave both pointing at freed memory. The new
            // state takes over its slot and order, so the clip count and the playing order stay
            // the same.
            DropQueued(added);
            Unlist(*existing);
            state->m_Owner = this;
            state->m_Order = existing->m_Order;
            existing = std::move(state);
            ++m_StatesVersion;
            return true;
        }
    }
    Own(*state);
    m_States.push_back(std::move(state));
    return true;
}

bool Animation::RemoveClip(std::string_view name)
{
    // Has to come before the erase, since DropQueued reads the name through the queued state
    // pointers.
    DropQueued(name);
    ++m_StatesVersion;
    return std::erase_if(m_States, [&](const auto& state) {
               if (state->Name() != name)
                   return false;
               Unlist(*state);
               return true;
           }) > 0;
}

AnimationState* Animation::GetState(std::string_view name) const
{
    // At most one state can match, because AddClip replaces a state whose name is in use.
    for (const auto& state : m_States)
        if (state->Name() == name)
            return state.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::States() const
{
    std::vector<AnimationState*> states;
    states.reserve(m_States.size());
    for (const auto& state : m_States)
        states.push_back(state.get());
    return states;
}

AnimationState* Animation::Require(std::string_view name, const char* operation) const
{
    AnimationState* state = GetState(name);
    if (!state)
        Console::LogWarning("Animation '" + Name() + "': " + operation + ": no clip named '" + std::string(name) + "'");
    return state;
}

WrapMode Animation::EffectiveWrap(const AnimationState& state) const
{
    // The first mode that is not Default wins, asked in the order state, clip, component. If all
    // three are Default the clip plays once.
    if (state.m_Wrap != WrapMode::Default)
        return state.m_Wrap;
    if (state.m_Clip && state.m_Clip->Wrap() != WrapMode::Default)
        return state.m_Clip->Wrap();
    return m_Wrap == WrapMode::Default ? WrapMode::Once : m_Wrap;
}

void Animation::StopState(AnimationState& state)
{
    // The state stays on m_Playing, since Advance calls this while it loops over that list and
    // erasing here would break the loop.
    state.m_Enabled = false;
    state.m_Time = 0.0f;
    state.m_Weight = 0.0f;
    state.m_Fading = false;
    state.m_StopWhenFaded = false;
}

void Animation::StartState(AnimationState& state)
{
    if (!state.m_Enabled)
        state.m_Enabled = true;
    // A state stopped and restarted between two steps is still listed; ListPlaying then returns
    // without adding it twice.
    ListPlaying(state);
}

void Animation::StopOthers(const AnimationState& keep, AnimationPlayMode mode)
{
    for (auto& state : m_States)
        if (state.get() != &keep && (mode == AnimationPlayMode::StopAll || state->m_Layer == keep.m_Layer))
            StopState(*state);
}

void Animation::StartFade(AnimationState& state, float target, float length, bool stopWhenFaded)
{
    state.m_Fading = true;
    state.m_StopWhenFaded = stopWhenFaded;
    // Starts from the present weight, so a fade that cuts into another does not jump: a state
    // caught at 0.4 goes on from 0.4.
    state.m_FadeFrom = state.m_Weight;
    state.m_FadeTarget = target;
    state.m_FadeLength = length;
    state.m_FadeElapsed = 0.0f;
}

bool Animation::Play(std::string_view name, AnimationPlayMode mode)
{
    AnimationState* state = Require(name, "Play");
    if (!state)
        return false;
    StopOthers(*state, mode);
    StartState(*state);
    state->SetWeight(1.0f);
    return true;
}

bool Animation::Play()
{
    if (!m_DefaultClip) {
        Console::LogWarning("Animation '" + Name() + "': Play without a default clip");
        return false;
    }
    // Matched by clip, not by name, so a default clip that was added under another name plays
    // under that name.
    for (const auto& state : m_States)
        if (state->m_Clip == m_DefaultClip)
            return Play(state->Name());
    AddClip(m_DefaultClip);
    return Play(m_DefaultClip->Name());
}

void Animation::Stop()
{
    // Without this, the next step would find nothing playing and start a waiting clip.
    m_Queue.clear();
    for (auto& state : m_States)
        StopState(*state);
}

void Animation::Stop(std::string_view name)
{
    DropQueued(name);
    if (AnimationState* state = GetState(name))
        StopState(*state);
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = GetState(name))
        state->m_Time = 0.0f;
}

bool Animation::IsPlaying() const
{
    // The flag is tested because a stopped state remains on the list until the next step.
    return std::any_of(m_Playing.begin(), m_Playing.end(),
                       [](const AnimationState* state) { return state->m_Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    AnimationState* state = GetState(name);
    return state && state->m_Enabled;
}

bool Animation::CrossFade(std::string_view name, float fadeLength, AnimationPlayMode mode)
{
    // Written as a negation so that a NaN length also plays at once.
    if (!(fadeLength > 0.0f))
        return Play(name, mode);
    AnimationState* target = Require(name, "CrossFade");
    if (!target)
        return false;
    for (auto& state : m_States) {
        if (state.get() == target || !state->m_Enabled)
            continue;
        // These states stop when they reach 0. A target that was stopped has weight 0 from
        // StopState and so fades in from nothing.
        if (mode == AnimationPlayMode::StopAll || state->m_Layer == target->m_Layer)
            StartFade(*state, 0.0f, fadeLength, true);
    }
    StartState(*target);
    StartFade(*target, 1.0f, fadeLength, false);
    return true;
}

bool Animation::Blend(std::string_view name, float targetWeight, float fadeLength)
{
    AnimationState* state = Require(name, "Blend");
    if (!state)
        return false;
    StartState(*state);
    // The state is not stopped at the end of the fade, so a blend to 0 leaves it playing without
    // weight, and IsPlaying stays true.
    if (fadeLength > 0.0f)
        StartFade(*state, targetWeight, fadeLength, false);
    else
        state->SetWeight(targetWeight);
    return true;
}

void Animation::DropQueued(std::string_view name)
{
    std::erase_if(m_Queue, [&](const QueuedStart& q) { return q.State->Name() == name; });
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           AnimationPlayMode mode)
{
    AnimationState* state = Require(name, "CrossFadeQueued");
    if (!state)
        return nullptr;
    if (queue == QueueMode::PlayNow) {
        CrossFade(name, fadeLength, mode);
        return state;
    }
    m_Queue.push_back({state, fadeLength, mode});
    // Tried at once, so that a start queued while nothing plays does not wait for the next step.
    StartQueued();
    return state;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, AnimationPlayMode mode)
{
    return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::StartQueued()
{
    while (!m_Queue.empty() && !IsPlaying()) {
        // Copied because pop_front destroys the entry. The start enables its state, so IsPlaying
        // turns true and the loop ends with the remaining starts still waiting.
        const QueuedStart next = m_Queue.front();
        m_Queue.pop_front();
        CrossFade(next.State->Name(), next.FadeLength, next.Mode);
    }
}

void Animation::StepState(AnimationState& state, float seconds, std::vector<PendingEvent>& events)
{
    float length = state.Length();
    float from = state.m_Time;
    // The time is not folded back into the clip's length: a looping clip of length 2 stands at 5
    // in its third pass. The pass arithmetic below depends on this.
    float to = from + seconds * state.m_Speed;
    state.m_Time = to;
    WrapMode wrap = EffectiveWrap(state);
    const std::vector<AnimationEvent>* clipEvents = state.m_Clip ? &state.m_Clip->Events() : nullptr;

    // Events are gathered only when time moves forward, so a state with a negative speed sends
    // none.
    if (clipEvents && !clipEvents->empty() && to > from && length > 0.0f) {
        auto sendIn = [&](float start, float end, bool includeEnd) {
            for (const AnimationEvent& event : *clipEvents) {
                float at = event.Time;
                // The start counts and the end normally does not: an event exactly at the step's
                // end is left to the next step, which begins there, and so is not sent twice.
                if (at >= start && (at < end || (includeEnd && at == end)))
                    events.push_back({event.Function, event.Parameter});
            }
        };
        if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
            // Ping-pong passes alternate direction; events are met in the
            // order the local time reaches them.
            float firstPass = std::floor(from / length);
            float lastPass = std::min(std::floor(to / length), firstPass + kMaxPassesPerStep);
            for (float pass = firstPass; pass <= lastPass; ++pass) {
                float start = std::max(from, pass * length);
                float end = std::min(to, (pass + 1.0f) * length);
                bool backwards = wrap == WrapMode::PingPong && std::fmod(pass, 2.0f) != 0.0f;
                for (std::size_t i = 0; i < clipEvents->size(); ++i) {
                    const AnimationEvent& event = (*clipEvents)[backwards ? clipEvents->size() - 1 - i : i];
                    // Puts the event on the unfolded time line. With length 2 and an event at 0.5,
                    // ping-pong pass 0 meets it at 0.5 and pass 1, running backwards, at 2 + 1.5 =
                    // 3.5.
                    float at = pass * length + (backwards ? length - event.Time : event.Time);
                    // An event on the last instant of a pass belongs to that pass, since the next
                    // pass places the same event elsewhere.
                    bool atPassEnd = at == end && end == (pass + 1.0f) * length;
                    if (at >= start && (at < end || atPassEnd))
                        events.push_back({event.Function, event.Parameter});
                }
            }
        } else {
            sendIn(from, std::min(to, length), to >= length);
        }
    }

    // Comes after the events are gathered, because StopState sets the time back to 0. Running
    // backwards, the end is 0, so a Once state started at 0 with a negative speed stops on its
    // first step.
    if (wrap == WrapMode::Once && ((state.m_Speed >= 0.0f && to >= length) || (state.m_Speed < 0.0f && to <= 0.0f)))
        StopState(state);
}

void Animation::Advance(float seconds)
{
    // The negated test also turns away NaN, which would otherwise spread into the states' times.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return;
    // Nothing playing and nothing waiting: the steps below would do nothing.
    if (m_Playing.empty() && m_Queue.empty())
        return;
    // Events are held back until the lists have settled, because a receiver may play, stop or
    // remove clips on this same component.
    std::vector<PendingEvent> events;
    // A step only ever stops the state it steps: the list stays as it is
    // through the loop.
    for (AnimationState* playing : m_Playing) {
        AnimationState& state = *playing;
        if (!state.m_Enabled)
            continue;
        StepState(state, seconds, events);
        if (!state.m_Enabled || !state.m_Fading)
            continue;
        state.m_FadeElapsed += seconds;
        if (state.m_FadeElapsed + kFadeTolerance >= state.m_FadeLength) {
            state.m_Weight = state.m_FadeTarget;
            state.m_Fading = false;
            if (state.m_StopWhenFaded && state.m_FadeTarget <= 0.0f)
                StopState(state);
        } else {
            // Linear in elapsed time: from 0.4 to 1 over 0.3 seconds, the weight after 0.15
            // seconds is 0.7.
            float t = state.m_FadeElapsed / state.m_FadeLength;
            state.m_Weight = state.m_FadeFrom + (state.m_FadeTarget - state.m_FadeFrom) * t;
        }
    }
    std::erase_if(m_Playing, [](AnimationState* state) {
        if (state->m_Enabled)
            return false;
        state->m_Listed = false;
        return true;
    });
    // Follows the steps, so that a clip which has just ended lets the next one start in the same
    // frame; the new clip's time first moves on the next step.
    if (!m_Queue.empty())
        StartQueued();

    ObjectRef<Animation> self(this);
    for (const PendingEvent& event : events) {
        // Tested before each message, since an earlier one may have destroyed this component or
        // deactivated its object. The reference is asked first because GetGameObject needs a live
        // component.
        if (!self || !GetGameObject().ActiveInHierarchy())
            break;
        GetGameObject().SendMessage(event.Function, event.Parameter);
    }
}

void Animation::OnEnable()
{
    // A state already playing, such as one carried over by a copy, is left to go on.
    if (m_PlayAutomatically && m_DefaultClip && !IsPlaying())
        Play();
}

void Animation::OnUpdate() { Advance(Time::DeltaTime()); }

void Animation::ReadFields(FieldReader& fields)
{
    auto load = [&](const std::string& path) -> std::shared_ptr<AnimationClip> {
        auto clip = fields.LoadAsset<AnimationClip>(path);
        if (!clip)
            Console::LogWarning(fields.Context() + ": no animation clip at '" + path + "'");
        return clip;
    };
    std::vector<std::string> clips;
    if (fields.Read("clips", clips))
        for (const std::string& path : clips)
            if (auto clip = load(path))
                AddClip(clip);
    std::string defaultClip;
    if (fields.Read("clip", defaultClip) && !defaultClip.empty()) {
        if (auto clip = load(defaultClip)) {
            // The clips list is read first, so a default clip that is also in it does not replace
            // the state already made under its name.
            if (!GetState(clip->Name()))
                AddClip(clip);
            m_DefaultClip = clip;
        }
    }
    fields.Read("playAutomatically", m_PlayAutomatically);
    // Starts from the present mode, which stays in force when the field is absent or holds a
    // number outside the accepted five.
    int wrap = static_cast<int>(m_Wrap);
    if (fields.Read("wrapMode", wrap)) {
        if (wrap == 0 || wrap == 1 || wrap == 2 || wrap == 4 || wrap == 8)
            m_Wrap = static_cast<WrapMode>(wrap);
        else
            fields.Fail("field wrapMode should be 0, 1, 2, 4 or 8, got " + std::to_string(wrap));
    }
}

}
