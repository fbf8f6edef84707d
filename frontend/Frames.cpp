#include "frontend/Frames.h"

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"

void Frames::ReadFields(Engine::FieldReader& fields)
{
    m_Target.Read(fields, "m_Target");
    fields.Read("m_UpdateInterval", m_UpdateInterval);
}

void Frames::OnStart()
{
    if (!m_Target.Resolve(*this)) {
        if (m_Target.IsSet())
            Engine::Console::LogError("Frames '" + Name() + "': m_Target names no Text; switched off");
        SetEnabled(false);
        return;
    }
    m_TimeLeft = m_UpdateInterval;
}

void Frames::OnUpdate()
{
    float delta = Engine::Time::DeltaTime();
    // A frame without game time (paused, or a zero host delta) has no rate;
    // counting it would put an infinity or a NaN into the average.
    if (delta <= 0.0f)
        return;
    m_TimeLeft -= delta;
    m_Accum += Engine::Time::TimeScale() / delta;
    m_Frames += 1.0f;
    if (m_TimeLeft > 0.0f)
        return;
    if (Ui::Text* target = m_Target.Resolve(*this)) {
        target->SetText(StringFormat("{0}", m_Accum / m_Frames));
    } else {
        SetEnabled(false);
        return;
    }
    m_TimeLeft = m_UpdateInterval;
    m_Accum = 0.0f;
    m_Frames = 0.0f;
}
