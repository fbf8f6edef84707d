/*
 * Searches a circle each time at least 2000 ms have gathered and sets its centre as the revive
 * point of the users' mechas found there. The spatial system supplies the objects and the mecha
 * manager resolves their ids. No triggered flag is consulted, so a user who stays in the circle is
 * set again at each pass.
 */
#include "SceneLogic/SceneLogic_RevivePoint.h"

#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Scene/RevivePointLogicInfo.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SpatialSystem/ISpatialSystem.h"

void SceneLogic_RevivePoint::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    // The first pass waits as well, because the first-run flag is not consulted here.
    if (!Accumulate(info, deltaTime) || info.Time() < 2000)
        return;
    RevivePointLogicInfo* record = AcquireRecord<RevivePointLogicInfo>(
        info, "SceneLogic_RevivePoint", false, [](RevivePointLogicInfo& r, const SceneLogicConfig& row) {
            // The centre is read as "x y z" with single spaces, not as a list; commas make
            // ParsePoint throw.
            r.m_Center = SceneLogicParams::ParsePoint(SceneLogicParams::Param(row, 0));
            r.m_RadiusOfTrigger = SceneLogicParams::ParseFloat(SceneLogicParams::Param(row, 1));
        });
    if (record == nullptr)
        return;
    // Reset before the null checks, so a missing spatial system or manager is tried again only
    // after another 2000 ms.
    info.SetTime(0);
    ISpatialSystem* spatial = info.SpatialSystem();
    MechaManager* users = info.UserManager();
    if (spatial == nullptr || users == nullptr)
        return;
    // Visited where they are found, in the order of the search, with no list made of them.
    spatial->VisitObjectInCircle(record->m_Center, record->m_RadiusOfTrigger,
                                 ISpatialSystem::ObjectVisitor([record, users](float, ISpaceObject* obj) {
                                     if (obj == nullptr || obj->GetObjType() != SpatialObjType::kUser)
                                         return;
                                     // A user whose mecha has left the manager is skipped.
                                     if (MechaInfo* mecha = users->GetMechaInfo(static_cast<int>(obj->GetID())))
                                         mecha->SetRevivePoint(record->m_Center);
                                 }));
}
