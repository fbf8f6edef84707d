/*
 * Watches a polygon for users and sends one message, either when all of them are inside or as soon
 * as one is, depending on the row's trigger type. In both modes the spatial search yields objects,
 * UserOf narrows them to mechas, and HasNoPartnerOrPartnerInArea decides whether a mecha counts.
 * Until the condition holds, the check is repeated each time more than 100 ms have gathered; after
 * that m_IsTriggered ends the pass early.
 */
#include "SceneLogic/SceneLogic_UserEnterArea.h"

#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Scene/UserEnterAreaLogicInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "SceneLogic/SceneLogicParams.h"
#include "SpatialSystem/ISpatialSystem.h"

namespace {
void Fill(UserEnterAreaLogicInfo& record, const SceneLogicConfig& row)
{
    record.m_Area = SceneLogicParams::ParsePolygon(SceneLogicParams::Param(row, 0));
    // 1 asks for all users; every other integer means any user, and text that is no integer
    // throws.
    record.m_TriggerType = SceneLogicParams::ParseInt(SceneLogicParams::Param(row, 1)) == 1
                               ? UserEnterAreaLogicInfo::TiggerTypeEnum::All
                               : UserEnterAreaLogicInfo::TiggerTypeEnum::Any;
}

// Gives null unless the object is a user whose real object, held as a CharacterInfo*, is a
// MechaInfo. The std::any has to be a named local, since character points into it.
MechaInfo* UserOf(ISpaceObject* obj)
{
    if (obj == nullptr || obj->GetObjType() != SpatialObjType::kUser)
        return nullptr;
    const std::any real = obj->RealObject();
    CharacterInfo* const* character = std::any_cast<CharacterInfo*>(&real);
    return character ? dynamic_cast<MechaInfo*>(*character) : nullptr;
}
}

// Lets a user count only when its partner is in the area too. No scene, an id that finds nobody, a
// character that is no NPC and an NPC of another type all mean there is no partner, and the answer
// is true. dynamic_cast turns a null partner into null, so one test covers these cases.
bool SceneLogic_UserEnterArea::HasNoPartnerOrPartnerInArea(const MechaInfo& mecha,
                                                           const std::vector<ScriptRuntime::Vector3>& area)
{
    SceneContextInfo* scene = mecha.SceneContext();
    CharacterInfo* partner = scene ? SceneCharacters::GetCharacterInfoById(*scene, mecha.PartnerId()) : nullptr;
    const auto* npc = dynamic_cast<const NpcInfo*>(partner);
    if (npc == nullptr || npc->NpcType() != NpcInfo::c_TypePartner)
        return true;
    // Only a result of 1 counts as inside.
    return Geometry::PointInPolygon(npc->GetMovementStateInfo().GetPosition3D(), area, 0,
                                    static_cast<int>(area.size())) == 1;
}

void SceneLogic_UserEnterArea::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    if (!Accumulate(info, deltaTime) || info.Time() <= 100)
        return;
    UserEnterAreaLogicInfo* record =
        AcquireRecord<UserEnterAreaLogicInfo>(info, "SceneLogic_UserEnterArea", false, &Fill);
    if (record == nullptr)
        return;
    info.SetTime(0);
    if (record->m_IsTriggered)
        return;
    ISpatialSystem* spatial = info.SpatialSystem();
    const std::vector<ScriptRuntime::Vector3>& area = record->m_Area;
    if (record->m_TriggerType == UserEnterAreaLogicInfo::TiggerTypeEnum::All) {
        int count = 0;
        if (spatial != nullptr) {
            spatial->VisitObjectInPolygon(area, ISpatialSystem::ObjectVisitor([&](float, ISpaceObject* obj) {
                                              const MechaInfo* user = UserOf(obj);
                                              if (user != nullptr && HasNoPartnerOrPartnerInArea(*user, area))
                                                  ++count;
                                          }));
        }
        MechaManager* users = info.UserManager();
        const int userCount = users ? users->Mechas().Count() : 0;
        // The count is compared with all mechas of the manager: with three of them and two inside,
        // 2 == 3 fails and the next pass tries again. A user whose partner is still outside holds
        // the message back in the same way.
        if (count == userCount) {
            record->m_IsTriggered = true;
            SceneLogicSendStoryMessage(&info, MessageId("alluserenterarea:", info), MakeArgs(count));
        }
        return;
    }
    int foundId = 0;
    if (spatial != nullptr) {
        // Returning true goes on with the search; false ends it at the first user that qualifies.
        spatial->VisitObjectInPolygon(area, ISpatialSystem::ObjectPredicate([&](float, ISpaceObject* obj) {
                                          const MechaInfo* user = UserOf(obj);
                                          if (user == nullptr || !HasNoPartnerOrPartnerInArea(*user, area))
                                              return true;
                                          foundId = user->GetId();
                                          return false;
                                      }));
    }
    // 0 stands for nobody found, so only ids from 1 upwards can be reported.
    if (foundId >= 1) {
        // Set before the send, so a handler that clears the flag during the message keeps its
        // effect.
        record->m_IsTriggered = true;
        SceneLogicSendStoryMessage(&info, MessageId("anyuserenterarea:", info), MakeArgs(foundId));
    }
}
