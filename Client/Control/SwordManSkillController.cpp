/*
 * Starts, stops and interrupts the skills of one character and copies this to its summons. Init
 * builds the category nodes from the owner's skill records, and later calls turn a node into its
 * record by skill id. Normal and forced starts both set the owner's current skill and then meet in
 * StartCurrentSkill, which stamps the start time, queues the graphic start and mirrors it. A stop
 * goes through the break sections of the skill first, while a forced interrupt skips them. The
 * current skill in the owner's SkillStateInfo is the state these paths share, so it must be set
 * before StartCurrentSkill runs.
 */
#include "Client/Control/SwordManSkillController.h"

#include <algorithm>
#include <utility>

#include "Client/Control/ControlServices.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

namespace {
float NowSeconds() { return static_cast<float>(TimeUtility::GetLocalMilliseconds()) / 1000.0f; }

// The flags a skill that holds the character's movement leaves set until it ends.
void ClearSkillControl(CharacterInfo& owner, SharedGameObjectInfo* info)
{
    // The movement flag belongs to the owner and is cleared even when there is no shared view
    // object to reset.
    owner.GetMovementStateInfo().SetIsSkillMoving(false);
    if (info == nullptr)
        return;
    info->IsSkillGfxMoveControl = false;
    info->IsSkillGfxRotateControl = false;
    info->IsSkillGfxAnimation = false;
}
}

SwordManSkillController::SwordManSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem)
    : SwordManSkillController(entity, std::make_shared<GfxSkillSystemOperations>(gfxskillsystem))
{ }

// A null entity gets the id -1 here, but Init and the skill methods use m_Owner unchecked, so a
// controller that is to be used needs an owner that outlives it.
SwordManSkillController::SwordManSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill)
    : m_GfxSkillSystem(std::move(gfxskill))
    , m_PlayerSelfId(entity != nullptr ? entity->GetId() : -1)
    , m_Owner(entity)
{ }

void SwordManSkillController::Init()
{
    LogSystem::Debug("-----------------init skill of {0}", m_Owner->GetId());
    InitSkills(m_Owner->GetSkillStateInfo().GetAllSkill());
}

void SwordManSkillController::InitSkills(const std::vector<std::unique_ptr<SkillInfo>>& skills)
{
    // Drops the category heads but not the nodes, which the base class owns for its whole life, so
    // node pointers held elsewhere stay valid after a second call.
    m_SkillCategoryDict.clear();
    for (const auto& skill : skills) {
        // A skill already reachable from a head is a follow-up and must not become a head itself.
        // If skill 11 hangs in the chain of head 10, the loop passes over 11 when it comes to it.
        if (skill == nullptr || skill->Category == SkillCategory::kNone || IsCategoryContain(skill->SkillId))
            continue;
        // The qualified call runs the base version directly, so an override of ChangeCategorySkill
        // in a derived class is not triggered while the nodes are being built.
        SkillController::ChangeCategorySkill(skill->Category, InitCategorySkillNode(skills, *skill));
    }
    // Runs after the loop above because the ids are looked up among the finished nodes; an id this
    // owner has no node for is skipped.
    for (int unlocked : UnlockedSkills()) {
        if (SkillNode* node = GetSkillNodeById(unlocked))
            node->IsLocked = false;
    }
    for (const auto& [category, head] : m_SkillCategoryDict) {
        std::string line = ToString(category);
        // A chain that loops back is walked once.
        int steps = 0;
        // The limit of 64 steps is what ends the walk on a looping chain: 10 -> 11 -> 10 logs 64
        // ids and stops.
        for (const SkillNode* node = head; node != nullptr && steps < 64; node = node->NextSkillNode, ++steps)
            line += std::to_string(node->SkillId) + " ";
        LogSystem::Debug("{0}", line);
    }
}

bool SwordManSkillController::IsCategoryContain(int skillid) const
{
    // Searches the whole chain below each head, not just the heads, which is what InitSkills needs
    // to recognise follow-ups.
    return std::any_of(m_SkillCategoryDict.begin(), m_SkillCategoryDict.end(), [skillid](const auto& entry) {
        return FindSkillNodeInChildren(entry.second, skillid) != nullptr;
    });
}

bool SwordManSkillController::IsPlayerSelf() const
{
    return m_Owner->IsUser() && m_Owner->GetId() == ControlServices::Get().PlayerSelfId();
}

bool SwordManSkillController::CanInput(SkillCategory) const
{
    // The running skill alone decides, through its own start window; the category is ignored. With
    // no current skill, input is accepted.
    const SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    return current == nullptr || current->IsSuitStartTime(TimeUtility::GetLocalSeconds());
}

void SwordManSkillController::PushSkill(SkillCategory category, const ScriptRuntime::Vector3& targetpos)
{
    // Cleared before the input check, so a press that is then refused still cancels the pending
    // break task.
    m_IsHaveBreakSkillTask = false;
    if (!CanInput(category)) {
        LogSystem::Debug("skill can't input");
        return;
    }
    // The rest is the base rule; its own input check would always accept.
    SkillController::PushSkill(category, targetpos);
}

SkillInfo* SwordManSkillController::GetSkillInfoByNode(SkillNode* node) const
{
    // Null for a null node as well as for an unknown id. The query methods below rely on this and
    // accept a null node without a check of their own.
    if (node == nullptr)
        return nullptr;
    return m_Owner->GetSkillStateInfo().GetSkillInfoById(node->SkillId);
}

float SwordManSkillController::GetQEInputTime(SkillNode* node) const
{
    const SkillInfo* skill = GetSkillInfoByNode(node);
    return skill != nullptr && skill->ConfigData != nullptr ? skill->ConfigData->NextInputTime : 0.0f;
}

bool SwordManSkillController::IsSkillInCD(SkillNode* node)
{
    if (node == nullptr)
        return false;
    const float now = NowSeconds();
    // Cool-down is read from the record of the category's head, not from the node asked about. A
    // follow-up whose head carries the same category is reported as ready, so a chain 10 -> 11 can
    // go on to 11 while 10 is cooling down. A category without a head is never in cool-down.
    SkillNode* head = GetHead(node->Category);
    const SkillInfo* headSkill = GetSkillInfoByNode(head);
    if (node != head) {
        if (head != nullptr && head->Category == node->Category)
            return false;
        if (headSkill != nullptr && headSkill->IsInInputTime(now))
            return false;
    }
    return headSkill != nullptr && headSkill->IsInCd(now);
}

bool SwordManSkillController::IsSkillInCD2(int skillid)
{
    SkillNode* node = GetSkillNodeById(skillid);
    return node != nullptr && IsSkillInCD(node);
}

// Reports the first reason that applies: a dead owner with an unknown skill gives kNotFindSkill,
// not kOwnerDead. On success the reason stays kUnknow. Cool-down is not looked at here;
// IsSkillInCD answers that.
bool SwordManSkillController::IsSkillCanStart(SkillNode* node, SkillCannotCastType& reason)
{
    reason = SkillCannotCastType::kUnknow;
    if (GetSkillInfoByNode(node) == nullptr) {
        reason = SkillCannotCastType::kNotFindSkill;
        return false;
    }
    if (m_Owner->Vitals().IsDead()) {
        reason = SkillCannotCastType::kOwnerDead;
        return false;
    }
    return true;
}

bool SwordManSkillController::IsSkillActive(SkillNode* node)
{
    const SkillInfo* skill = GetSkillInfoByNode(node);
    return skill != nullptr && skill->IsSkillActivated;
}

bool SwordManSkillController::IsSkillCanBreak(SkillNode* node, SkillNode*)
{
    bool isinterrupt = false;
    std::string skillmessage;
    return IsSkillCanBreak(node, MOVE_BREAK_TYPE, isinterrupt, skillmessage);
}

bool SwordManSkillController::IsSkillCanBreak(SkillNode* node, int breaktype, bool& isinterrupt,
                                              std::string& skillmessage)
{
    // Both results are reset first, so a caller never sees values from an earlier query, even when
    // the node has no record and counts as breakable.
    isinterrupt = false;
    skillmessage.clear();
    const SkillInfo* skill = GetSkillInfoByNode(node);
    if (skill == nullptr)
        return true;
    return skill->CanBreak(breaktype, TimeUtility::GetLocalMilliseconds(), isinterrupt, skillmessage);
}

bool SwordManSkillController::StopSkill(SkillNode* node, SkillNode*) { return StopSkill(node, MOVE_BREAK_TYPE); }

bool SwordManSkillController::StopSkill(SkillNode* node, int breaktype)
{
    // True means there is nothing left to stop, which also covers a null node or one without a
    // record. False means the skill goes on.
    if (!IsSkillActive(node))
        return true;
    bool isinterrupt = false;
    std::string skillmessage;
    if (!IsSkillCanBreak(node, breaktype, isinterrupt, skillmessage))
        return false;
    IControlServices& services = ControlServices::Get();
    ControlView view;
    if (!services.GetCharacterView(m_Owner->GetId(), view))
        return true;
    // Tested before the interrupt branch, so a break section with both a message and the interrupt
    // flag just sends the message; the skill stays active and no control flag is touched.
    if (!skillmessage.empty()) {
        // The skill goes on and reacts to the message in its script.
        GfxSkillCommands::QueueSendMessage(m_GfxSkillSystem, view.Actor, node->SkillId, skillmessage);
        return false;
    }
    // The graphic stop below is queued, so an interrupt resets the logic state here at once.
    // Without the interrupt flag the activated mark is left alone and the room is not told from
    // here.
    if (isinterrupt) {
        ClearSkillControl(*m_Owner, view.ObjectInfo);
        if (SkillInfo* skill = GetSkillInfoByNode(node))
            skill->IsSkillActivated = false;
        if (services.IsSynchronisedScene() && services.IsPlayerOrOwnedByPlayer(*m_Owner)) {
            services.SyncGfxMoveControlStop(m_Owner, node->SkillId, true);
            services.SyncPlayerStopSkill(m_Owner, node->SkillId, 0);
        }
    }
    GfxSkillCommands::QueueStopSkill(m_GfxSkillSystem, view.Actor, node->SkillId, isinterrupt);
    SimulateStopSkill(m_Owner);
    return true;
}

// Drops the waiting presses but leaves the running skill alone; the result is false whatever the
// arguments are.
bool SwordManSkillController::BreakCurSkill(int, SkillCategory)
{
    m_WaiteSkillBuffer.clear();
    return false;
}

bool SwordManSkillController::MakeSkillCost(SkillNode* node) const { return GetSkillInfoByNode(node) != nullptr; }

bool SwordManSkillController::StartSkill(SkillNode* node)
{
    IControlServices& services = ControlServices::Get();
    SkillStateInfo& skills = m_Owner->GetSkillStateInfo();
    if (services.IsSynchronisedScene()) {
        // The node is read without a check in a synchronised scene, so the caller must pass a real
        // one. The room is told just for the player's own character, not for others that run
        // through this controller.
        skills.SetCurSkillInfo(node->SkillId);
        if (m_Owner->GetId() == services.PlayerSelfId())
            services.SyncPlayerSkill(m_Owner, node->SkillId, false, 1);
    } else {
        if (!MakeSkillCost(node))
            return false;
        skills.SetCurSkillInfo(node->SkillId);
    }
    m_Owner->ResetCross2StandRunTime();
    // The current skill is read back to find out whether the id was known. This has to come before
    // StartCurrentSkill, which uses the record unchecked.
    if (skills.GetCurSkillInfo() == nullptr) {
        LogSystem::Error("----------SkillError: {0} set cur skill {1} failed! it's not exist", m_Owner->GetId(),
                         node->SkillId);
        return false;
    }
    StartCurrentSkill(node->SkillId, -1, m_Owner->IsMoving());
    return true;
}

// Needs a current skill to be set; both callers test for it first. An owner without a view skips
// the graphic start, but its start time is still set and its summons still copy the skill.
void SwordManSkillController::StartCurrentSkill(int skillid, int targetActorId, bool isMoving)
{
    SkillStateInfo& skills = m_Owner->GetSkillStateInfo();
    SkillInfo* current = skills.GetCurSkillInfo();
    current->SetSkillStart(TimeUtility::GetLocalSeconds());
    ControlView view;
    if (ControlServices::Get().GetCharacterView(m_Owner->GetId(), view)) {
        // StartSkill checks that a current skill exists, not that its id matches, so the record is
        // looked up by id and the current one serves as the fallback.
        const SkillInfo* skill = skills.GetSkillInfoById(skillid);
        const bool isPlayer = view.ObjectInfo != nullptr && view.ObjectInfo->IsPlayer.load();
        GfxSkillCommands::QueueStartSkill(m_GfxSkillSystem, view.Actor, targetActorId, skill ? *skill : *current,
                                          m_Owner->GetMovementStateInfo().GetWantFaceDir(), isPlayer, isMoving);
    }
    SimulateStartSkill(m_Owner, skillid, this);
}

bool SwordManSkillController::IsMovingForGfxStart() const { return m_Owner->IsMoving(); }

// Skips the input window, cool-down, death and break checks of a normal start, and sends nothing
// to the room.
bool SwordManSkillController::ForceStart(int skillid, int targetId)
{
    SkillStateInfo& skills = m_Owner->GetSkillStateInfo();
    skills.SetCurSkillInfo(skillid);
    const SkillInfo* current = skills.GetCurSkillInfo();
    if (current == nullptr) {
        LogSystem::Error("----------ForceStartSkillError: {0} set cur skill {1} failed! it's not exist",
                         m_Owner->GetId(), skillid);
        return false;
    }
    // A current skill may exist and still be another one: if 20 was asked for and 10 is current,
    // nothing is started and the result is false.
    if (current->SkillId != skillid) {
        LogSystem::Debug("----------ForceStartSkillError: {0} set cur skill {1} failed! it's {2}", m_Owner->GetId(),
                         skillid, current->SkillId);
        return false;
    }
    StartCurrentSkill(skillid, targetId, IsMovingForGfxStart());
    return true;
}

bool SwordManSkillController::ForceStartSkill(int skillid, int targetId) { return ForceStart(skillid, targetId); }

bool SwordManSkillController::ForceStartLoopSkill(int skillid, int loopTime, int targetID)
{
    // Marked before the start because the graphic start is handed this record. Loop time adds up:
    // calls with 2 and then 3 add 5 in total, unless something resets it in between.
    if (SkillInfo* skill = m_Owner->GetSkillStateInfo().GetSkillInfoById(skillid)) {
        skill->inLoopSkill = true;
        skill->curLoopTime += loopTime;
    }
    return ForceStart(skillid, targetID);
}

bool SwordManSkillController::ForceStartTargetSkill(int skillid)
{
    // Without a target the id is -1 and the skill is started all the same.
    return ForceStartSkill(skillid, GetTargetActorID());
}

bool SwordManSkillController::ForceStartTargetLoopSkill(int skillid, int loopTime)
{
    return ForceStartLoopSkill(skillid, loopTime, GetTargetActorID());
}

void SwordManSkillController::ForceInterruptCurSkill()
{
    // The loop is ended before the view is looked up, so a looping skill stops repeating even when
    // the owner has no view and the method returns early.
    SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    if (current != nullptr)
        current->StopLoopSKill();
    IControlServices& services = ControlServices::Get();
    ControlView view;
    if (!services.GetCharacterView(m_Owner->GetId(), view))
        return;
    // Done before the test for a current skill, so control flags left over from an earlier skill
    // are released as well.
    ClearSkillControl(*m_Owner, view.ObjectInfo);
    if (current == nullptr)
        return;
    if (current->IsSkillActivated) {
        if (services.IsSynchronisedScene() && services.IsPlayerOrOwnedByPlayer(*m_Owner)) {
            services.SyncGfxMoveControlStop(m_Owner, current->SkillId, true);
            services.SyncPlayerStopSkill(m_Owner, current->SkillId, 0);
        }
        current->IsInterrupted = true;
        // Keeps the latest press so that it can follow the interrupted skill: waiting nodes a, b,
        // c become c alone, or none if c has no skill record.
        if (!m_WaiteSkillBuffer.empty()) {
            SkillNode* last = m_WaiteSkillBuffer.back();
            m_WaiteSkillBuffer.clear();
            if (GetSkillInfoByNode(last) != nullptr)
                m_WaiteSkillBuffer.push_back(last);
        }
    }
    // Must come after the block above, which depends on the old value. The graphic stop and the
    // mirroring below happen even if the skill was no longer active.
    current->IsSkillActivated = false;
    LogSystem::Debug("skill force interrupted {0}", current->SkillId);
    GfxSkillCommands::QueueStopSkill(m_GfxSkillSystem, view.Actor, current->SkillId, true);
    SimulateStopSkill(m_Owner);
}

void SwordManSkillController::AddBreakSection(int skillid, int breaktpye, int starttime, int endtime, bool isinterrupt,
                                              const std::string& skillmessage)
{
    if (SkillInfo* skill = m_Owner->GetSkillStateInfo().GetSkillInfoById(skillid))
        skill->AddBreakSection(breaktpye, starttime, endtime, isinterrupt, skillmessage);
}

void SwordManSkillController::RemoveBreakSectionByType(int skillid, int breaktype)
{
    if (SkillInfo* skill = m_Owner->GetSkillStateInfo().GetSkillInfoById(skillid))
        skill->RemoveBreakSectionByType(breaktype);
}

// Translates the target's logic id into the actor id of its view, which is what the graphic start
// takes. Gives -1 both for no target and for a target without a view.
int SwordManSkillController::GetTargetActorID() const
{
    const int targetId = m_Owner->TargetId();
    if (targetId == -1)
        return -1;
    ControlView view;
    if (!ControlServices::Get().GetCharacterView(targetId, view))
        return -1;
    return view.Actor;
}

namespace {
// A summon listed among its own summons (directly or further down) must not
// mirror itself for ever.
constexpr int c_MaxMirrorDepth = 8;
// Counts the mirror calls now nested on this thread, starts and stops together. With the limit of
// 8, a summon that lists itself is started by eight nested calls, and the ninth returns at once.
thread_local int t_MirrorDepth = 0;

// Raises the depth for as long as it lives. The destructor lowers it on each way out of the scope,
// and copying is barred because a copy would lower the count twice.
struct MirrorScope {
    MirrorScope() { ++t_MirrorDepth; }
    ~MirrorScope() { --t_MirrorDepth; }
    MirrorScope(const MirrorScope&) = delete;
    MirrorScope& operator=(const MirrorScope&) = delete;
    static bool TooDeep() { return t_MirrorDepth >= c_MaxMirrorDepth; }
};

// The owner's summons that copy its skills, collected first: a forced start
// on one of them must not walk the list it might change.
std::vector<int> MirroringSummons(CharacterInfo& owner)
{
    std::vector<int> ids;
    for (const NpcInfo* npc : owner.GetSkillStateInfo().GetSummonObject()) {
        if (npc != nullptr && npc->IsSimulateMove())
            ids.push_back(npc->GetId());
    }
    return ids;
}
}

void SwordManSkillController::SimulateStartSkill(CharacterInfo* owner, int skillid,
                                                 const SkillController* ownerController)
{
    // Skills of category kEx are not copied by summons. The category comes from the owner's node,
    // so without a controller or a node for the id the skill is mirrored.
    if (ownerController != nullptr) {
        const SkillNode* node = ownerController->GetSkillNodeById(skillid);
        if (node != nullptr && node->Category == SkillCategory::kEx)
            return;
    }
    if (MirrorScope::TooDeep())
        return;
    const MirrorScope scope;
    // Ids are resolved one by one just before use, since starting one summon may change which
    // others exist; one that is gone or has no controller is passed over.
    for (int id : MirroringSummons(*owner)) {
        CharacterInfo* summon = ControlServices::Get().GetCharacterById(id);
        if (summon != nullptr && summon->SkillController() != nullptr)
            summon->SkillController()->ForceStartSkill(skillid, -1);
    }
}

// Carries no skill id: each mirroring summon has its own current skill interrupted, whichever it
// is, and breaks it without asking its break sections.
void SwordManSkillController::SimulateStopSkill(CharacterInfo* owner)
{
    if (MirrorScope::TooDeep())
        return;
    const MirrorScope scope;
    for (int id : MirroringSummons(*owner)) {
        CharacterInfo* summon = ControlServices::Get().GetCharacterById(id);
        if (summon != nullptr && summon->SkillController() != nullptr)
            summon->SkillController()->ForceInterruptCurSkill();
    }
}
