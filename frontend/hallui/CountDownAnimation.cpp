/*
 * Each enabling of the component adds three timed entries to one shared list; the frame update
 * counts them down and plays one effect copy for every entry that runs out. The update is the one
 * place that removes entries, while the play step reads just the object references and the
 * duration. Fields have to be read before the enabling, because the child paths are resolved
 * there.
 */
#include "frontend/hallui/CountDownAnimation.h"

#include <exception>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"

void CountDownAnimation::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("effectCount", m_EffectPath);
    fields.Read("posCount", m_PosPath);
    fields.Read("playTimeCount1", playTimeCount1);
    fields.Read("playTimeCount2", playTimeCount2);
    fields.Read("playTimeCount3", playTimeCount3);
    fields.Read("duration", duration);
}

void CountDownAnimation::ResolvePaths()
{
    Engine::Transform& own = GetGameObject().GetTransform();
    // A reference that already holds an object wins over its path, so a later enabling searches
    // again only for what is still empty.
    if (!effectCount.Get() && !m_EffectPath.empty())
        if (Engine::Transform* node = own.Find(m_EffectPath))
            effectCount = &node->GetGameObject();
    if (!posCount.Get() && !m_PosPath.empty())
        if (Engine::Transform* node = own.Find(m_PosPath))
            posCount = &node->GetGameObject();
}

void CountDownAnimation::OnEnable()
{
    ResolvePaths();
    const int frame = Engine::Time::FrameCount();
    for (float time : {playTimeCount1, playTimeCount2, playTimeCount3})
        m_Pending.push_back({time, frame});
}

void CountDownAnimation::OnUpdate()
{
    const int frame = Engine::Time::FrameCount();
    const float dt = Engine::Time::DeltaTime();
    std::size_t due = 0;
    for (Pending& pending : m_Pending) {
        // An entry made in this frame keeps its whole time, since the current delta covers time
        // before it existed.
        if (pending.StartFrame == frame)
            continue;
        pending.Left -= dt;
        if (pending.Left <= 0.0f)
            ++due;
    }
    if (due == 0)
        return;
    // The predicate repeats the loop's test, so exactly `due` entries leave. They leave before the
    // plays, so nothing a play triggers can meet a half-walked list.
    std::erase_if(m_Pending,
                  [frame](const Pending& pending) { return pending.StartFrame != frame && pending.Left <= 0.0f; });
    for (std::size_t i = 0; i < due; ++i)
        PlayEffectCount();
}

void CountDownAnimation::PlayEffectCount()
{
    // Caught per play, so one failing copy does not cancel the other plays due in the same frame.
    try {
        Engine::GameObject* effect = effectCount.Get();
        if (!effect)
            return;
        Engine::GameObject* copy = Engine::Instantiate(*effect);
        if (!copy)
            return;
        ++m_Played;
        copy->SetActive(true);
        if (Engine::GameObject* marker = posCount.Get())
            copy->GetTransform().SetPosition(marker->GetTransform().Position());
        Engine::Destroy(copy, duration);
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}
