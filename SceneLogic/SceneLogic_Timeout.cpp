/*
 * Adds the info's time to the record about once a second and sends one "timeout:" message when the
 * sum reaches the time-out. The first run passes without waiting, which creates the record at
 * once.
 */
#include "SceneLogic/SceneLogic_Timeout.h"

#include "GameObjects/Scene/TimeoutLogicInfo.h"
#include "SceneLogic/SceneLogicParams.h"

void SceneLogic_Timeout::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    if (!Accumulate(info, deltaTime) || (info.Time() <= 1000 && !info.IsFirstRun()))
        return;
    TimeoutLogicInfo* record = AcquireRecord<TimeoutLogicInfo>(
        info, "SceneLogic_Timeout", true, [](TimeoutLogicInfo& r, const SceneLogicConfig& row) {
            r.m_Timeout = SceneLogicParams::ParseInt64(SceneLogicParams::Param(row, 0));
            if (SceneLogicParams::HasParam(row, 1))
                r.m_StartCountDown = SceneLogicParams::ParseInt64(SceneLogicParams::Param(row, 1));
        });
    if (record == nullptr)
        return;
    // With a time-out of 3000, ticks of 100 and a sum starting at 0, the first pass adds 100 and
    // later ones 1100 each: 1200, 2300, then 3400, which reports.
    record->m_CurTime += info.Time();
    info.SetTime(0);
    if (record->m_IsTriggered || record->m_CurTime < record->m_Timeout)
        return;
    record->m_IsTriggered = true;
    // The argument is the configured time-out, not the time really gathered.
    SceneLogicSendStoryMessage(&info, MessageId("timeout:", info), MakeArgs(record->m_Timeout));
}
