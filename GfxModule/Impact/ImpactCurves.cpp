/*
 * Turns the number lists of an impact row into timed sections and looks values up by time. Both
 * constructors run a clock that starts at the first number and moves on by each duration, so
 * sections lie end to end in list order. The lookups scan that order and take the first section
 * that holds the time.
 */
#include "GfxModule/Impact/ImpactCurves.h"

#include "Common/Foundation/Converter.h"

CurveInfo::CurveInfo(std::string_view data)
{
    const std::vector<float> numbers = Converter::ConvertNumericList<float>(data);
    if (numbers.size() < 3)
        return;
    // Whole pairs only: "0 0.2 0.5 0.3 2" gives (5 - 1) / 2 = 2 sections, 0 to 0.2 at speed 0.5
    // and 0.2 to 0.5 at speed 2; a sixth number would be dropped.
    const std::size_t count = (numbers.size() - 1) / 2;
    float time = numbers[0];
    for (std::size_t i = 0; i < count; ++i) {
        Section section;
        section.StartTime = time;
        section.EndTime = time + numbers[1 + 2 * i];
        section.Speed = numbers[2 + 2 * i];
        time = section.EndTime;
        m_Sections.push_back(section);
    }
}

float CurveInfo::GetSpeedByTime(float time) const
{
    for (const Section& section : m_Sections)
        if (section.StartTime <= time && time < section.EndTime)
            return section.Speed;
    return 1.0f;
}

CurveMoveInfo::CurveMoveInfo(std::string_view data)
{
    const std::vector<float> numbers = Converter::ConvertNumericList<float>(data);
    if (numbers.size() < 8)
        return;
    const std::size_t count = (numbers.size() - 1) / 7;
    float time = numbers[0];
    for (std::size_t i = 0; i < count; ++i) {
        const float* group = &numbers[1 + 7 * i];
        Section section;
        section.StartTime = time;
        section.EndTime = time + group[0];
        section.XSpeed = group[1];
        section.YSpeed = group[2];
        section.ZSpeed = group[3];
        section.XAcce = group[4];
        section.YAcce = group[5];
        section.ZAcce = group[6];
        time = section.EndTime;
        m_Sections.push_back(section);
    }
}

Engine::Vector3 CurveMoveInfo::GetSpeedByTime(float time, float gravity) const
{
    for (const Section& section : m_Sections) {
        if (section.StartTime <= time && time < section.EndTime) {
            const float u = time - section.StartTime;
            return {section.XSpeed + section.XAcce * u, section.YSpeed + (section.YAcce + gravity) * u,
                    section.ZSpeed + section.ZAcce * u};
        }
    }
    if (time < GetStartTime())
        return {0.0f, time * gravity, 0.0f};
    // The fall starts anew at the end and carries over none of the last section's velocity: 0.5 s
    // past it, gravity -10 gives -5. Without sections the end is 0, so this is plain time *
    // gravity.
    if (time > GetEndTime())
        return {0.0f, (time - GetEndTime()) * gravity, 0.0f};
    return {};
}

float CurveMoveInfo::GetStartTime() const { return m_Sections.empty() ? 0.0f : m_Sections.front().StartTime; }

float CurveMoveInfo::GetEndTime() const { return m_Sections.empty() ? 0.0f : m_Sections.back().EndTime; }
