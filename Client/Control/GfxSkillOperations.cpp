#include "Client/Control/GfxSkillOperations.h"

#include <utility>

#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace {
// The values of a skill record that a start carries: the logic side goes on
// changing (or freeing) the original while the start waits in the queue.
// The main thread makes its own record from them when the start runs, on
// its stack, so a queued start holds no record of its own.
struct SkillInfoValues {
    explicit SkillInfoValues(const SkillInfo& info)
        : SkillId(info.SkillId)
        , SkillLevel(info.SkillLevel)
        , Category(info.Category)
        , StartTime(info.StartTime)
        , CastTime(info.CastTime)
        , IsSkillActivated(info.IsSkillActivated)
        , AttackType(info.attackType)
        , InLoopSkill(info.inLoopSkill)
        , LoopIndex(info.loopIndex)
        , CurLoopTime(info.curLoopTime)
    { }
    void CopyTo(SkillInfo& copy) const
    {
        copy.Category = Category;
        copy.StartTime = StartTime;
        copy.CastTime = CastTime;
        copy.IsSkillActivated = IsSkillActivated;
        copy.attackType = AttackType;
        copy.inLoopSkill = InLoopSkill;
        copy.loopIndex = LoopIndex;
        copy.curLoopTime = CurLoopTime;
    }

    int SkillId;
    int SkillLevel;
    SkillCategory Category;
    float StartTime;
    float CastTime;
    bool IsSkillActivated;
    int AttackType;
    bool InLoopSkill;
    int LoopIndex;
    int CurLoopTime;
};
}

void GfxSkillCommands::QueueStartSkill(std::shared_ptr<IGfxSkillOperations> target, int actorId, int targetId,
                                       const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill, bool isMoving)
{
    if (target == nullptr)
        return;
    GfxSystem::QueueGfxCall([target = std::move(target), values = SkillInfoValues(skillinfo), actorId, targetId,
                             facedir, isNeedReloadSkill, isMoving] {
        SkillInfo info(values.SkillId, values.SkillLevel);
        values.CopyTo(info);
        target->StartSkill(actorId, targetId, info, facedir, isNeedReloadSkill, isMoving);
    });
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
