#include "Platform/Ui/TweenTransform.h"

#include "Platform/Engine/Core/FieldReader.h"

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
    if (from)
        tween->SetFrom(from);
    else
        tween->SetStartToCurrentValue();
    tween->SetTo(to);
    if (!(duration > 0.0f)) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenTransform::SetFrom(Engine::Transform* from)
{
    if (from)
        m_From.Set(from);
    else
        m_From.Clear();
    m_HasStart = false;
}

void TweenTransform::SetTo(Engine::Transform* to)
{
    if (to)
        m_To.Set(to);
    else
        m_To.Clear();
}

TweenTransform::Pose TweenTransform::PoseOf(const Engine::Transform& transform)
{
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenTransform::Apply(const Pose& pose)
{
    Engine::Transform& own = GetTransform();
    own.SetPositionAndRotation(pose.Position, pose.Rotation);
    own.SetLocalScale(pose.Scale);
}

void TweenTransform::SetStartToCurrentValue()
{
    m_From.Clear();
    m_Start = PoseOf(GetTransform());
    m_HasStart = true;
}

void TweenTransform::SetEndToCurrentValue()
{
    m_To.Clear();
    m_End = PoseOf(GetTransform());
    m_HasEnd = true;
}

bool TweenTransform::StartPose(Pose& pose)
{
    if (Engine::Transform* from = m_From.Resolve(*this)) {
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
    if (Engine::Transform* to = m_To.Resolve(*this)) {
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
    if (!EndPose(end))
        return;
    Pose start;
    StartPose(start);
    Pose now;
    now.Position = Engine::Vector3::LerpUnclamped(start.Position, end.Position, amount);
    now.Rotation = Engine::Quaternion::SlerpUnclamped(start.Rotation, end.Rotation, amount);
    now.Scale = Engine::Vector3::LerpUnclamped(start.Scale, end.Scale, amount);
    Apply(now);
}

void TweenTransform::ReadFields(Engine::FieldReader& fields)
{
    UITweener::ReadFields(fields);
    m_From.Read(fields, "from");
    m_To.Read(fields, "to");
}

}
