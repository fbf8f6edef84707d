/*
 * Blends its object between two poses. Each step, OnTweenUpdate asks EndPose and StartPose for the
 * ends, interpolates by the amount it is given and writes the result through Apply. Either end
 * comes from a live transform if there is one, else from a stored pose guarded by its m_Has flag.
 * The SetStart and SetEnd methods fill the stored poses and drop the matching transform, which
 * would otherwise win over them.
 */
#include "Platform/Ui/TweenTransform.h"

namespace Ui {

TweenTransform* TweenTransform::Begin(Engine::GameObject& object, float duration, Engine::Transform* to)
{
    return Begin(object, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(Engine::GameObject& object, float duration, Engine::Transform* from,
                                      Engine::Transform* to)
{
    TweenTransform* tween = UITweener::Begin<TweenTransform>(object, duration);
    if (!tween)
        return nullptr;
    // Taken now, before the zero-duration sample below can move the object.
    if (from)
        tween->SetFrom(from);
    else
        tween->SetStartToCurrentValue();
    tween->SetTo(to);
    // Written as a negation so that a NaN duration also ends at once, on the end pose.
    if (!(duration > 0.0f)) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenTransform::SetFrom(Engine::Transform* from)
{
    m_From = from;
    // Forgets the stored start, so a null or later destroyed source makes StartPose take the
    // object's pose at the next step.
    m_HasStart = false;
}

Engine::Transform* TweenTransform::Live(const Engine::ObjectRef<Engine::Transform>& reference)
{
    Engine::Transform* transform = reference.Get();
    return transform && !transform->IsDestroyed() ? transform : nullptr;
}

TweenTransform::Pose TweenTransform::PoseOf(const Engine::Transform& transform)
{
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenTransform::Apply(const Pose& pose)
{
    Engine::Transform& own = GetTransform();
    // Position and rotation are in world space but scale is local, matching what PoseOf reads.
    own.SetPositionAndRotation(pose.Position, pose.Rotation);
    own.SetLocalScale(pose.Scale);
}

void TweenTransform::SetStartToCurrentValue()
{
    m_From = nullptr;
    m_Start = PoseOf(GetTransform());
    m_HasStart = true;
}

void TweenTransform::SetEndToCurrentValue()
{
    m_To = nullptr;
    m_End = PoseOf(GetTransform());
    m_HasEnd = true;
}

bool TweenTransform::StartPose(Pose& pose)
{
    if (Engine::Transform* from = From()) {
        pose = PoseOf(*from);
        return true;
    }
    if (!m_HasStart) {
        m_Start = PoseOf(GetTransform());
        m_HasStart = true;
    }
    pose = m_Start;
    return true;
}

bool TweenTransform::EndPose(Pose& pose)
{
    if (Engine::Transform* to = To()) {
        pose = PoseOf(*to);
        return true;
    }
    if (!m_HasEnd)
        return false;
    pose = m_End;
    return true;
}

void TweenTransform::SetCurrentValueToStart()
{
    Pose pose;
    if (StartPose(pose))
        Apply(pose);
}

void TweenTransform::SetCurrentValueToEnd()
{
    Pose pose;
    if (EndPose(pose))
        Apply(pose);
}

void TweenTransform::OnTweenUpdate(float amount, bool isFinished)
{
    (void)isFinished;
    Pose end;
    // The end is checked first: StartPose may store the current pose as the start, which should
    // not happen while there is nowhere to go.
    if (!EndPose(end))
        return;
    Pose start;
    StartPose(start);
    Pose now;
    // Unclamped, so an amount outside 0 to 1 overshoots: from x 0 to 10, an amount of 1.1 gives
    // 11.
    now.Position = Engine::Vector3::LerpUnclamped(start.Position, end.Position, amount);
    now.Rotation = Engine::Quaternion::SlerpUnclamped(start.Rotation, end.Rotation, amount);
    now.Scale = Engine::Vector3::LerpUnclamped(start.Scale, end.Scale, amount);
    Apply(now);
}

}
