/*
 * Looks, each time more than 100 ms have gathered, for living NPCs outside the record's polygon,
 * sets their hit points to 0 and sends one message for each. No triggered flag is consulted, so
 * the check goes on for as long as the info is neither paused nor finished.
 */
#include "SceneLogic/SceneLogic_NpcInArea.h"

#include "GameObjects/Scene/NpcInAreaLogicInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SpatialSystem/ISpatialSystem.h"

void SceneLogic_NpcInArea::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    if (!Accumulate(info, deltaTime) || info.Time() <= 100)
        return;
    NpcInAreaLogicInfo* record = AcquireRecord<NpcInAreaLogicInfo>(
        info, "SceneLogic_NpcInArea", false, [](NpcInAreaLogicInfo& r, const SceneLogicConfig& row) {
            r.m_Area = SceneLogicParams::ParsePolygon(SceneLogicParams::Param(row, 0));
        });
    if (record == nullptr)
        return;
    // Reset before the spatial check, so without a spatial system the next try waits for another
    // full interval.
    info.SetTime(0);
    ISpatialSystem* spatial = info.SpatialSystem();
    if (spatial == nullptr)
        return;
    spatial->VisitObjectOutPolygon(record->m_Area, ISpatialSystem::ObjectVisitor([&](float, ISpaceObject* obj) {
                                       if (obj == nullptr || obj->GetObjType() != SpatialObjType::kNPC)
                                           return;
                                       const std::any real = obj->RealObject();
                                       // The pointer form of any_cast gives null instead of
                                       // throwing when the held type is not exactly
                                       // CharacterInfo*. The result points into real, which must
                                       // outlive it.
                                       CharacterInfo* const* character = std::any_cast<CharacterInfo*>(&real);
                                       auto* npc = character ? dynamic_cast<NpcInfo*>(*character) : nullptr;
                                       // Skipping the dead keeps a body outside the polygon from
                                       // being reported on each pass.
                                       if (npc == nullptr || npc->Vitals().IsDead())
                                           return;
                                       npc->Vitals().SetHp(OT_Absolute, 0);
                                       SceneLogicSendStoryMessage(&info, "npcleavearea", MakeArgs(npc->GetId()));
                                   }));
}
