/*
 * Writes a camp, hit points, energy or rage straight into a character as a story script orders.
 * The three vitals commands share SetAbsolute and differ only in the setter they hand it, while
 * the camp command also updates the view. A character that is not found is passed over silently,
 * and each command returns false after one call.
 */
#include "Client/Story/AttributeCommands.h"

#include <memory>

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StorySystem/StoryCommandManager.h"

namespace {

// Applies the value absolutely to the character with the object id, if any.
template <void (CharacterVitals::*Set)(Operate_Type, int)>
void SetAbsolute(const AttributeParams& params)
{
    // The setter is a template argument, so a further vitals command needs only another member
    // function with the same signature. OT_Absolute makes the value replace the old one.
    if (CharacterInfo* obj = WorldSystem::Instance().Characters().GetCharacterById(params.Param1Value()))
        (obj->Vitals().*Set)(OT_Absolute, params.Param2Value());
}

}  // namespace

bool SetCampCommand::ExecCommand(StoryInstance&, AttributeParams& params, std::int64_t)
{
    // The script names the NPC by unit id, but the view below is found by the object id, so the
    // NPC has to be resolved first.
    NpcInfo* npc = WorldSystem::Instance().NpcManager().GetNpcInfoByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    const std::int32_t camp = params.Param2Value();
    npc->SetCampId(camp);
    // Views copy the camp only when they are made: the graphics side sees it now.
    if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(npc->GetId()))
        if (view->ObjectInfo())
            view->ObjectInfo()->CampId = camp;
    return false;
}

bool SetHpCommand::ExecCommand(StoryInstance&, AttributeParams& params, std::int64_t)
{
    SetAbsolute<&CharacterVitals::SetHp>(params);
    return false;
}

bool SetEnergyCommand::ExecCommand(StoryInstance&, AttributeParams& params, std::int64_t)
{
    SetAbsolute<&CharacterVitals::SetEnergy>(params);
    return false;
}

bool SetRageCommand::ExecCommand(StoryInstance&, AttributeParams& params, std::int64_t)
{
    SetAbsolute<&CharacterVitals::SetRage>(params);
    return false;
}

void RegisterAttributeCommands()
{
    RegisterStoryCommand<SetCampCommand>("setcamp");
    RegisterStoryCommand<SetHpCommand>("sethp");
    RegisterStoryCommand<SetEnergyCommand>("setenergy");
    RegisterStoryCommand<SetRageCommand>("setrage");
}
