#pragma once
// The base of every skill controller: turns skill input, given by category,
// into skill nodes waiting in a buffer, and once per logic tick decides which
// waiting node starts, whether the running skill may be broken for it, and
// what the player's skill bar is told.  The concrete work (starting and
// stopping the graphic skill, cool-down and break rules, the input lock) is
// left to hooks that SwordManSkillController and EquipSkillController fill.
// Logic thread only, except the two Register...FromGfx entries, which the
// touch layer calls on the main thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/IGameLogicNotification.h"

enum class SkillCannotCastType : int {
    kUnknow = 0,
    kNotFindSkill = 1,
    kOwnerDead = 2,
    kCannotCtrol = 3,
    kInCD = 4,
    kCostNotEnough = 5,
    KEquipBroken = 6,
};

// Called after every start.  Registered from the main thread, it is called
// on the main thread (queued through the bridge).
using SkillStartHandler = MyAction<>;
// Told after a start of the player's own skill that a Q or E follow-up may
// be given now: the seconds the window stays open and the follow-ups, each
// with the category of its key (kSkillQ or kSkillE).
using SkillQECanInputHandler = MyAction<float, std::vector<SkillNode*>>;

struct SkillInputData {
    float castRange = 0;
    float targetChooseRange = 0;
};

// The history of the nodes that were current before the present one: at most
// one entry per category, at most maxSize entries.
class SkillNodeQueue {
public:
    static constexpr int maxSize = 4;
    // A null node is kept as an empty entry that matches no category.
    void add(SkillNode* node);
    const std::vector<SkillNode*>& Entries() const { return m_LastSkillNode; }

private:
    std::vector<SkillNode*> m_LastSkillNode;
};

class SkillController : public ISkillController {
public:
    static constexpr int SKILL_PRESS_UP = 0;
    static constexpr int MOVE_BREAK_TYPE = 1;

    SkillController();
    ~SkillController() override;
    SkillController(const SkillController&) = delete;
    SkillController& operator=(const SkillController&) = delete;

    // Skill ids whose nodes are unlocked when a concrete controller builds its
    // nodes; shared by all controllers (logic thread).
    static std::vector<int>& UnlockedSkills();

    // ---- ISkillController (the int category forms take the typed ones) ----
    SkillNode* GetHead(int category) final { return GetHead(static_cast<SkillCategory>(category)); }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>& skills, const SkillInfo& ss) final;
    SkillNode* ChangeCategorySkill(int category, SkillNode* new_head) final
    {
        return ChangeCategorySkill(static_cast<SkillCategory>(category), new_head);
    }
    void SetSkillControlMode(SkillControlMode mode) final { m_ControlMode = mode; }
    void PushSkill(int category, const ScriptRuntime::Vector3& targetpos) final
    {
        PushSkill(static_cast<SkillCategory>(category), targetpos);
    }
    void BreakSkill(int category) final { BreakSkill(static_cast<SkillCategory>(category)); }

    void Init() override;
    void OnTick() override;
    void StartAttack(const ScriptRuntime::Vector3& targetpos) override;
    void StopAttack() override;
    void AddBreakSection(int skillid, int breaktpye, int starttime, int endtime, bool isinterrupt,
                         const std::string& skillmessage) override;
    bool ForceStartSkill(int skillid, int targetId) override;
    bool ForceStartTargetLoopSkill(int skillid, int loopTime) override;
    bool ForceStartTargetSkill(int skillid) override;
    void ForceInterruptCurSkill() override;
    void RemoveBreakSectionByType(int skillid, int breaktype) override;

    // ---- The controller's own operations ----
    SkillNode* GetHead(SkillCategory category) const;
    virtual SkillNode* ChangeCategorySkill(SkillCategory category, SkillNode* new_head);
    virtual void PushSkill(SkillCategory category, const ScriptRuntime::Vector3& targetpos);
    virtual void BreakSkill(SkillCategory category);
    virtual bool StopSkill(SkillNode* node, int breaktype);
    virtual bool IsPlayerSelf() const;
    virtual void RegisterSkillQECanInputHandler(SkillQECanInputHandler handler);
    virtual void RegisterSkillStartHandler(SkillStartHandler handler);
    virtual void PostSkillStart(SkillNode* node);
    virtual const SkillInputData* GetSkillInputData(SkillCategory category) const;
    virtual void CancelBreakSkillTask();
    virtual void SetFaceDir(const ScriptRuntime::Vector3& targetpos);
    virtual void HideSkillTip(SkillCategory category);
    virtual std::vector<SkillNode*> QuerySkillQE(SkillCategory category, int times) const;
    virtual float GetLockInputTime(SkillNode* node, SkillCategory category) const;
    virtual bool IsSkillActive(SkillNode* node);
    virtual bool IsSkillCanBreak(SkillNode* node, SkillNode* nextnode);
    virtual bool IsSkillCanBreak(SkillNode* node, int breaktype, bool& isinterrupt, std::string& skillmessage);
    virtual bool IsSkillCanStart(SkillNode* node, SkillCannotCastType& reason);
    virtual bool IsCategorySkillInCD(SkillCategory category);
    virtual bool IsSkillInCD(SkillNode* node);
    virtual bool StartSkill(SkillNode* node);
    virtual bool BreakCurSkill(int breaktype, SkillCategory category);
    virtual bool ForceStartLoopSkill(int skillid, int loopTime, int targetId);
    virtual bool StopSkill(SkillNode* node, SkillNode* nextnode);
    virtual void OnSkillStart(SkillNode* node);
    virtual void UpdateInputTime();
    // The Q and E follow-ups of a started node: its own links, or else the
    // heads of the Q and E categories; only a directional skill (A to D) has
    // them.  Copies without links, each under the category of its key.
    std::vector<SkillNode> QEFollowUps(const SkillNode* node) const;
    // How long after the start of the node a follow-up may be given (seconds).
    virtual float GetQEInputTime(SkillNode* node) const;

    SkillNode* AddAttackNode();
    bool CanInput(SkillCategory next_category) const;
    SkillNode* AddCategorySkillNode(SkillCategory category) { return AddNextBasicSkill(category); }
    SkillNode* AddNextBasicSkill(SkillCategory category);
    SkillNode* QuerySkillNode(SkillCategory category, int times) const;
    SkillNode* GetSkillNodeById(int skillid) const;
    static SkillNode* FindSkillNodeInChildren(SkillNode* head, int target_id);

    // Main thread (the touch layer): registers the handler on the skill
    // controller of the character with that logic id.  The registration
    // crosses to the logic thread through the bridge's logic queue, and each
    // later call of the handler crosses back through the graphic queue.
    static void RegisterSkillStartHandlerFromGfx(int objId, SkillStartHandler handler);
    static void RegisterSkillQECanInputHandlerFromGfx(int objId, SkillQECanInputHandler handler);

    // Read back by tests and the skill bar.
    const std::vector<SkillNode*>& WaiteSkillBuffer() const { return m_WaiteSkillBuffer; }
    SkillNode* CurSkillNode() const { return m_CurSkillNode; }
    const SkillNodeQueue& LastSkillNode() const { return m_LastSkillNode; }
    SkillControlMode ControlMode() const { return m_ControlMode; }
    bool IsAttacking() const { return m_IsAttacking; }
    bool HasSkillStartHandler() const { return !m_SkillStartHandler.IsEmpty(); }
    bool HasSkillQECanInputHandler() const { return !m_SkillQECanInputHandler.IsEmpty(); }

protected:
    // A node that the controller owns for its whole life, so that pointers
    // held by the buffer, the history or a skill-swapping buff stay valid.
    SkillNode* NewSkillNode();

    // The head of each category, in the order the categories were first given one.
    std::vector<std::pair<SkillCategory, SkillNode*>> m_SkillCategoryDict;
    bool m_IsAttacking = false;
    std::vector<SkillNode*> m_WaiteSkillBuffer;
    // OnSkillStart's list of the presses that waited, empty between starts.
    std::vector<SkillNode*> m_OlderWaiteSkills;
    SkillNodeQueue m_LastSkillNode;
    SkillNode* m_CurSkillNode = nullptr;
    SkillStartHandler m_SkillStartHandler;
    SkillQECanInputHandler m_SkillQECanInputHandler;
    // The follow-ups of the last report; its handler is given pointers into it.
    std::vector<SkillNode> m_QEReport;
    bool m_IsHaveBreakSkillTask = false;
    SkillControlMode m_ControlMode = SkillControlMode::kJoystick;

private:
    std::vector<std::unique_ptr<SkillNode>> m_Nodes;
};
