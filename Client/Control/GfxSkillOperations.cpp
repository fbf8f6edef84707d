#include "Client/Control/GfxSkillOperations.h"

#include <utility>

#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace {
// The main thread's own copy of a skill record: the logic side goes on
// changing (or freeing) the original while the start waits in the queue.
std::shared_ptr<const SkillInfo> Snapshot(const SkillInfo& info)
{
    auto copy = std::make_shared<SkillInfo>(info.SkillId, info.SkillLevel);
    copy->Category = info.Category;
    copy->StartTime = info.StartTime;
    copy->CastTime = info.CastTime;
    copy->IsSkillActivated = info.IsSkillActivated;
    copy->attackType = info.attackType;
    copy->inLoopSkill = info.inLoopSkill;
    copy->loopIndex = info.loopIndex;
    copy->curLoopTime = info.curLoopTime;
    return copy;
}
}

void GfxSkillCommands::QueueStartSkill(std::shared_ptr<IGfxSkillOperations> target, int actorId, int targetId,
                                       const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill, bool isMoving)
{
    if (target == nullptr)
        return;
    GfxSystem::QueueGfxCall(
        [target = std::move(target), info = Snapshot(skillinfo), actorId, targetId, facedir, isNeedReloadSkill,
         isMoving] { target->StartSkill(actorId, targetId, *info, facedir, isNeedReloadSkill, isMoving); });
}

void GfxSkillCommands::QueueStopSkill(std::shared_ptr<IGfxSkillOperations> target, int actorId, int skillId,
                                      bool isinterrupt)
{
    if (target == nullptr)
        return;
    GfxSystem::QueueGfxCall([target = std::move(target), actorId, skillId, isinterrupt] {
        target->StopSkill(actorId, skillId, isinterrupt);
    });
}

void GfxSkillCommands::QueueSendMessage(std::shared_ptr<IGfxSkillOperations> target, int actorId, int skillId,
                                        const std::string& msgId)
{
    if (target == nullptr)
        return;
    GfxSystem::QueueGfxCall(
        [target = std::move(target), actorId, skillId, msgId] { target->SendMessage(actorId, skillId, msgId); });
}
