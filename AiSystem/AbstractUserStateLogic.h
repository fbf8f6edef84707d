#pragma once
// The state machine under every user logic (mechas driven by the AI): a
// handler per state, the start-up step and the user AI events.  A subclass
// registers its handlers in OnInitStateHandlers; MakeLogic builds it and
// runs that registration.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "AiSystem/IAiStateLogic.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

using UserMoveDelegation = MyAction<MechaInfo*>;
using UserChangeTargetDelegation = MyAction<MechaInfo*, int>;
using UserFaceDelegation = MyAction<MechaInfo*>;
using UserStartAttackDelegation = MyAction<MechaInfo*, float, float, float>;
using UserSkillDelegation = MyAction<MechaInfo*, int, int>;
using UserStopSkillDelegation = MyAction<MechaInfo*>;
using UserSendStoryMessageDelegation = MyAction<MechaInfo*, std::string, ObjectArray>;

class AbstractUserStateLogic : public IUserStateLogic {
public:
    template <class T>
    static std::unique_ptr<T> MakeLogic()
    {
        auto logic = std::make_unique<T>();
        // Through the base: the subclass may keep its override protected.
        static_cast<AbstractUserStateLogic&>(*logic).OnInitStateHandlers();
        return logic;
    }

    void Execute(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) final;
    void OnCombatStageChanged(MechaInfo& mecha, int stage) override;

    void ChangeToState(MechaInfo& mecha, int state) const;
    bool HasStateHandler(int state) const { return AiStateId::IsValid(state) && !m_Handlers[state].IsEmpty(); }

    // The AI events; subscribers run inside the raise, on the logic thread.
    static inline UserMoveDelegation OnUserMove;
    static inline UserChangeTargetDelegation OnUserChangeTarget;
    static inline UserFaceDelegation OnUserFace;
    static inline UserStartAttackDelegation OnUserStartAttack;
    static inline UserSkillDelegation OnUserSkill;
    static inline UserStopSkillDelegation OnUserStopSkill;
    static inline UserSendStoryMessageDelegation OnUserSendStoryMessage;

    static void NotifyChangeTarget(MechaInfo& mecha, int targetId) { OnUserChangeTarget.InvokeIfAny(&mecha, targetId); }
    static void NotifyUserSkill(MechaInfo& mecha, int skillIndex, int category)
    {
        OnUserSkill.InvokeIfAny(&mecha, skillIndex, category);
    }
    static void NotifyUserStartAttack(MechaInfo& mecha, float x, float y, float z)
    {
        OnUserStartAttack.InvokeIfAny(&mecha, x, y, z);
    }
    static void UserSendStoryMessage(MechaInfo& mecha, const std::string& msgId, const ObjectArray& args)
    {
        OnUserSendStoryMessage.InvokeIfAny(&mecha, msgId, args);
    }
    // The views follow a user's own movement state; these raise nothing.
    static void NotifyUserMove(MechaInfo&) { }
    static void NotifyUserFace(MechaInfo&) { }

protected:
    AbstractUserStateLogic() = default;

    virtual void OnInitStateHandlers() = 0;
    // The start-up step of a user that has no state yet: home is where it
    // stands, the state clock at zero, not moving.
    virtual void OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime);
    // A state outside 1 to 13 is ignored; an empty handler removes the entry.
    void SetStateHandler(int state, UserAiStateHandler handler);
    // The move and pursue orders that stories and the world start go to the
    // shared handlers.
    void SetCommandStateHandlers();

private:
    std::array<UserAiStateHandler, AiStateId::Last + 1> m_Handlers;
};
