/*
 * Gathers time in the info, moves it into the record in steps of more than 100 ms, and when the
 * record's sum reaches its time-out sends one "areadetect:" message with the ids of the matching
 * objects in the polygon. The record's m_IsTriggered keeps later passes silent.
 */
#include "SceneLogic/SceneLogic_AreaDetect.h"

#include "GameObjects/Scene/AreaDetectLogicInfo.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SpatialSystem/ISpatialSystem.h"

void SceneLogic_AreaDetect::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    if (!Accumulate(info, deltaTime) || info.Time() <= 100)
        return;
    AreaDetectLogicInfo* record = AcquireRecord<AreaDetectLogicInfo>(
        info, "SceneLogic_AreaDetect", false, [](AreaDetectLogicInfo& r, const SceneLogicConfig& row) {
            r.m_Area = SceneLogicParams::ParsePolygon(SceneLogicParams::Param(row, 0));
            r.m_TriggerType = static_cast<AreaDetectLogicInfo::TiggerTypeEnum>(
                SceneLogicParams::ParseInt(SceneLogicParams::Param(row, 1)));
            r.m_Timeout = SceneLogicParams::ParseInt64(SceneLogicParams::Param(row, 2));
        });
    if (record == nullptr)
        return;
    // With a time-out of 250 and ticks of 50, passes come at 150 and 300 gathered ms, so the
    // report goes out at 300. Zeroing the info's time keeps the same span from being added twice.
    record->m_CurTime += info.Time();
    info.SetTime(0);
    if (record->m_IsTriggered || record->m_CurTime < record->m_Timeout)
        return;
    // Set before the send, so that a handler which clears the flag to arm the record again is not
    // overwritten afterwards.
    record->m_IsTriggered = true;
    using Type = AreaDetectLogicInfo::TiggerTypeEnum;
    const Type type = record->m_TriggerType;
    if (type != Type::Npc && type != Type::User && type != Type::All)
        return;
    ObjectArray ids;
    if (ISpatialSystem* spatial = info.SpatialSystem()) {
        spatial->VisitObjectInPolygon(record->m_Area, ISpatialSystem::ObjectVisitor([&](float, ISpaceObject* obj) {
                                          if (obj == nullptr)
                                              return;
                                          const SpatialObjType kind = obj->GetObjType();
                                          if (type == Type::All ||
                                              (type == Type::Npc && kind == SpatialObjType::kNPC) ||
                                              (type == Type::User && kind == SpatialObjType::kUser))
                                              ids.emplace_back(static_cast<int>(obj->GetID()));
                                      }));
    }
    // Sent even when nothing matched or there is no spatial system; the list is then empty.
    SceneLogicSendStoryMessage(&info, MessageId("areadetect:", info), ids);
}
