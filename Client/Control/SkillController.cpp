/*
 * Turns skill presses into started skills on the logic thread. A press puts its category's head
 * node at the back of a waiting buffer; each tick takes the newest entry, asks whether the running
 * skill may be broken and the new one may start, then switches the current node and tells the
 * registered handlers. The skill trees are raw links between nodes, and the category table holds
 * their heads. Handlers coming from the main thread are registered through the logic queue and
 * wrapped so that their calls travel back there.
 */
#include "Client/Control/SkillController.h"

#include <algorithm>
#include <utility>

#include "Client/Control/ControlServices.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GfxLogicBridge/GfxSystem.h"

// Keeps past nodes oldest first, with one entry per category: an older node of the incoming
// category is taken out before the new one goes to the back. Null is stored like a node, as
// happens when the first skill starts with no current one, so readers must expect empty entries.
void SkillNodeQueue::add(SkillNode* node)
{
    // The newest entry goes first when the history is full, as the game always did.
    if (static_cast<int>(m_LastSkillNode.size()) >= maxSize)
        m_LastSkillNode.erase(m_LastSkillNode.begin() + (maxSize - 1));
    if (node != nullptr) {
        const auto same = std::find_if(m_LastSkillNode.begin(), m_LastSkillNode.end(), [node](const SkillNode* entry) {
            return entry != nullptr && entry->Category == node->Category;
        });
        if (same != m_LastSkillNode.end())
            m_LastSkillNode.erase(same);
    }
    m_LastSkillNode.push_back(node);
}

SkillController::SkillController() = default;
SkillController::~SkillController() = default;

std::vector<int>& SkillController::UnlockedSkills()
{
    static std::vector<int> s_UnlockedSkills;
    return s_UnlockedSkills;
}

// Each node is its own allocation owned by m_Nodes, so the raw pointers in links, buffer, history
// and category table stay valid when the vector grows.
SkillNode* SkillController::NewSkillNode()
{
    m_Nodes.push_back(std::make_unique<SkillNode>());
    return m_Nodes.back().get();
}

// Builds a lone head from the single record ss: the skill list is not consulted, and the links
// stay as the node's construction leaves them.
SkillNode* SkillController::InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo& ss)
{
    SkillNode* node = NewSkillNode();
    node->SkillId = ss.SkillId;
    node->Category = ss.Category;
    return node;
}

SkillNode* SkillController::GetHead(SkillCategory category) const
{
    for (const auto& [key, head] : m_SkillCategoryDict) {
        if (key == category)
            return head;
    }
    return nullptr;
}

// Hands back the head it replaces, so a caller can restore it with a second call. A category met
// for the first time is appended and gives null. Presses already waiting keep pointing at the old
// head.
SkillNode* SkillController::ChangeCategorySkill(SkillCategory category, SkillNode* new_head)
{
    for (auto& entry : m_SkillCategoryDict) {
        if (entry.first == category)
            return std::exchange(entry.second, new_head);
    }
    m_SkillCategoryDict.emplace_back(category, new_head);
    return nullptr;
}

void SkillController::Init() { }

void SkillController::StartAttack(const ScriptRuntime::Vector3& targetpos)
{
    LogSystem::Debug("-----start attack");
    m_IsHaveBreakSkillTask = false;
    SetFaceDir(targetpos);
    // A locked input only keeps the press out of the buffer; the attacking flag below is raised
    // either way.
    if (CanInput(SkillCategory::kAttack)) {
        if (SkillNode* node = AddAttackNode())
            node->TargetPos = targetpos;
    }
    m_IsAttacking = true;
}

// Attack presses already waiting in the buffer are left there and can still start.
void SkillController::StopAttack() { m_IsAttacking = false; }

void SkillController::AddBreakSection(int, int, int, int, bool, const std::string&) { }
bool SkillController::ForceStartSkill(int, int) { return true; }
bool SkillController::ForceStartTargetLoopSkill(int, int) { return true; }
bool SkillController::ForceStartTargetSkill(int) { return true; }
void SkillController::ForceInterruptCurSkill() { }
void SkillController::RemoveBreakSectionByType(int, int) { }
bool SkillController::StopSkill(SkillNode*, int) { return false; }
bool SkillController::IsPlayerSelf() const { return false; }
// There is one slot, so a later registration replaces the earlier handler, and an empty handler
// switches the report off.
void SkillController::RegisterSkillQECanInputHandler(SkillQECanInputHandler handler)
{
    m_SkillQECanInputHandler = std::move(handler);
}

void SkillController::RegisterSkillStartHandler(SkillStartHandler handler) { m_SkillStartHandler = std::move(handler); }

void SkillController::PostSkillStart(SkillNode*) { }
const SkillInputData* SkillController::GetSkillInputData(SkillCategory) const { return nullptr; }
void SkillController::CancelBreakSkillTask() { m_IsHaveBreakSkillTask = false; }
void SkillController::SetFaceDir(const ScriptRuntime::Vector3&) { }

void SkillController::HideSkillTip(SkillCategory)
{
    if (IsPlayerSelf() && m_ControlMode == SkillControlMode::kTouch)
        GfxSystem::PublishGfxEvent(GfxTopics::HideSkillTip);
}

// Queues first and checks afterwards: AddNextBasicSkill has already put the node at the back of
// the buffer when the cooldown is tested, so a refusal has to take it out again. The target
// position is written into the tree's own node, so two waiting presses of one head share the
// latest position.
void SkillController::PushSkill(SkillCategory category, const ScriptRuntime::Vector3& targetpos)
{
    m_IsHaveBreakSkillTask = false;
    if (!CanInput(category)) {
        LogSystem::Debug("skill can't input");
        return;
    }
    SkillNode* node = AddNextBasicSkill(category);
    if (IsSkillInCD(node)) {
        HideSkillTip(category);
        LogSystem::Debug("-----skill is in cd");
        if (IsPlayerSelf()) {
            if (m_ControlMode == SkillControlMode::kTouch)
                GfxSystem::PublishGfxEvent(GfxTopics::GeSkillFalse);
            else
                GfxSystem::PublishGfxEvent(GfxTopics::GeSkillCannotCast, SkillCannotCastType::kInCD);
        }
        if (!m_WaiteSkillBuffer.empty())
            m_WaiteSkillBuffer.pop_back();
    } else if (node != nullptr) {
        node->TargetPos = targetpos;
    } else {
        HideSkillTip(category);
        LogSystem::Debug("----not find skill {0}", category);
        // A missing or locked Q or E stays silent; for other categories the player's screen is
        // told that the press failed.
        if (category != SkillCategory::kSkillQ && category != SkillCategory::kSkillE && IsPlayerSelf())
            GfxSystem::PublishGfxEvent(GfxTopics::GeSkillFalse);
    }
}

void SkillController::BreakSkill(SkillCategory category) { BreakCurSkill(SKILL_PRESS_UP, category); }

// Finds the chain step that the press count reaches and returns that step's own links, Q before E.
// Unlike QEFollowUps it neither falls back to the category heads nor leaves out locked nodes.
std::vector<SkillNode*> SkillController::QuerySkillQE(SkillCategory category, int times) const
{
    std::vector<SkillNode*> result;
    if (const SkillNode* node = QuerySkillNode(category, times)) {
        if (node->SkillQ != nullptr)
            result.push_back(node->SkillQ);
        if (node->SkillE != nullptr)
            result.push_back(node->SkillE);
    }
    return result;
}

float SkillController::GetLockInputTime(SkillNode*, SkillCategory) const { return 0; }
bool SkillController::IsSkillActive(SkillNode* node) { return node != nullptr; }
bool SkillController::IsSkillCanBreak(SkillNode*, SkillNode*) { return m_CurSkillNode == nullptr; }

bool SkillController::IsSkillCanBreak(SkillNode* node, int, bool& isinterrupt, std::string& skillmessage)
{
    // Both outputs are reset before the answer, so a caller reusing its variables does not read
    // values from an earlier query.
    isinterrupt = false;
    skillmessage.clear();
    return node == nullptr;
}

bool SkillController::IsSkillCanStart(SkillNode*, SkillCannotCastType& reason)
{
    reason = SkillCannotCastType::kUnknow;
    return true;
}

bool SkillController::IsCategorySkillInCD(SkillCategory category) { return IsSkillInCD(GetHead(category)); }
bool SkillController::IsSkillInCD(SkillNode*) { return false; }
bool SkillController::StartSkill(SkillNode*) { return true; }
bool SkillController::BreakCurSkill(int, SkillCategory) { return true; }
bool SkillController::ForceStartLoopSkill(int, int, int) { return true; }
bool SkillController::StopSkill(SkillNode*, SkillNode*) { return true; }
void SkillController::UpdateInputTime() { }
float SkillController::GetQEInputTime(SkillNode*) const { return 0; }

// Gives copies of the Q and E skills that may follow a skill of categories A to D, and an empty
// list for anything else. The range test relies on the enum keeping those four in one run.
std::vector<SkillNode> SkillController::QEFollowUps(const SkillNode* node) const
{
    std::vector<SkillNode> result;
    if (node == nullptr || node->Category < SkillCategory::kSkillA || node->Category > SkillCategory::kSkillD)
        return result;
    for (const auto& [key, link] :
         {std::pair{SkillCategory::kSkillQ, node->SkillQ}, std::pair{SkillCategory::kSkillE, node->SkillE}}) {
        // The skill's own link wins over the general head. A node with SkillQ set and SkillE null
        // offers its own Q and the head of kSkillE; a locked link is skipped without trying the
        // head instead.
        const SkillNode* followUp = link != nullptr ? link : GetHead(key);
        if (followUp == nullptr || followUp->IsLocked)
            continue;
        SkillNode copy = *followUp;
        // The copy takes the category it is offered under, since a linked node may carry another
        // one, and loses its links so that nobody walks from it into the live tree.
        copy.Category = key;
        copy.SkillQ = copy.SkillE = copy.NextSkillNode = nullptr;
        result.push_back(copy);
    }
    return result;
}

// Starts at most one skill per tick. A running skill that cannot be broken, or a StartSkill that
// fails, leaves the buffer as it is, so the press is tried again next tick; a refusal from
// IsSkillCanStart empties it.
void SkillController::OnTick()
{
    // A release stays pending until StopSkill accepts it, so a skill that will not stop yet is
    // asked again on the next tick.
    if (m_CurSkillNode != nullptr && m_CurSkillNode->IsAlreadyPressUp && StopSkill(m_CurSkillNode, SKILL_PRESS_UP))
        m_CurSkillNode->IsAlreadyPressUp = false;
    UpdateInputTime();
    if (m_WaiteSkillBuffer.empty())
        return;
    SkillNode* candidate = m_WaiteSkillBuffer.back();
    if (candidate == nullptr) {
        // The search cannot miss, because the back entry is known to be null; one empty entry goes
        // per tick.
        m_WaiteSkillBuffer.erase(std::find(m_WaiteSkillBuffer.begin(), m_WaiteSkillBuffer.end(), nullptr));
        return;
    }
    // A Q or E follow-up pushed right after its parent starts with the parent
    // and waits for its own turn.
    SkillNode* heldBack = nullptr;
    // With [A, Q] waiting and Q linked from A, A becomes the candidate and Q is held back, to be
    // put in the buffer again once A has started. A lone Q, or one whose predecessor links
    // elsewhere, is tried directly.
    if ((candidate->Category == SkillCategory::kSkillQ || candidate->Category == SkillCategory::kSkillE) &&
        m_WaiteSkillBuffer.size() >= 2) {
        SkillNode* before = m_WaiteSkillBuffer[m_WaiteSkillBuffer.size() - 2];
        const SkillNode* link = nullptr;
        if (before != nullptr)
            link = candidate->Category == SkillCategory::kSkillE ? before->SkillE : before->SkillQ;
        // Ids are compared rather than pointers, so a category head and a linked node that are
        // separate objects for the same skill still match.
        if (link != nullptr && link->SkillId == candidate->SkillId) {
            heldBack = candidate;
            candidate = before;
        }
    }
    if (m_CurSkillNode != nullptr && !IsSkillCanBreak(m_CurSkillNode, candidate))
        return;
    SkillCannotCastType reason = SkillCannotCastType::kUnknow;
    if (IsSkillCanStart(candidate, reason)) {
        if (m_CurSkillNode != nullptr && StopSkill(m_CurSkillNode, candidate))
            m_CurSkillNode->IsAlreadyPressUp = false;
        if (!StartSkill(candidate))
            return;
        OnSkillStart(candidate);
        // Must follow OnSkillStart, which empties the buffer and would drop the follow-up with the
        // older presses.
        if (heldBack != nullptr)
            m_WaiteSkillBuffer.push_back(heldBack);
        PostSkillStart(candidate);
        return;
    }
    LogSystem::Debug("skill can't start");
    if (IsPlayerSelf()) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSkillCannotCast, reason);
        GfxSystem::PublishGfxEvent(GfxTopics::GeSkillFalse);
        HideSkillTip(candidate->Category);
    }
    // One refusal discards the older presses too, so they do not start later in its place.
    m_WaiteSkillBuffer.clear();
}

void SkillController::OnSkillStart(SkillNode* node)
{
    HideSkillTip(SkillCategory::kNone);
    // The outgoing node enters the history before m_CurSkillNode is overwritten; in the other
    // order the history would record the new skill.
    m_LastSkillNode.add(m_CurSkillNode);
    m_CurSkillNode = node;
    node->StartTime = static_cast<float>(TimeUtility::GetLocalMilliseconds()) / 1000.0f;
    node->IsCDChecked = false;
    node->IsInputTimeChecked = false;
    if (IsPlayerSelf()) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSetSkillEnable, static_cast<int>(node->Category) - 2, true);
        if (node->NextSkillNode != nullptr)
            GfxSystem::PublishGfxEvent(GfxTopics::GeSkillChangeIcon, node->Category, node->SkillId,
                                       node->NextSkillNode->SkillId);
    }
    // The presses that waited behind the started node, in a list kept with
    // the waiting one (swapped, so both keep their room).
    std::vector<SkillNode*>& older = m_OlderWaiteSkills;
    older.clear();
    // The back entry is discarded and the swap moves the rest into older. With [A, B, C] waiting,
    // C goes, older holds [A, B], and the buffer is left empty.
    if (!m_WaiteSkillBuffer.empty()) {
        m_WaiteSkillBuffer.pop_back();
        older.swap(m_WaiteSkillBuffer);
    }
    m_WaiteSkillBuffer.clear();
    // A press of the same category that waited behind the started node goes
    // on to the next step of the chain.
    const bool pressedAgain = node->NextSkillNode != nullptr && !older.empty() && older.back() != nullptr &&
                              older.back()->Category == node->Category;
    older.clear();
    // The repeat is pushed after m_CurSkillNode has changed, so the input lock is that of the
    // skill just begun. Lock or cooldown can still refuse it, and it carries a zero target
    // position.
    if (pressedAgain)
        PushSkill(node->Category, ScriptRuntime::Vector3(0, 0, 0));
    if (m_SkillStartHandler)
        m_SkillStartHandler();
    if (m_SkillQECanInputHandler) {
        const float window = GetQEInputTime(node);
        // The copies live in a member because the handler receives pointers to them. The next
        // start that reports overwrites the list, so a handler that needs them longer must copy
        // them, as the wrapper for the main thread does.
        m_QEReport = QEFollowUps(node);
        if (!m_QEReport.empty() && window > 0) {
            std::vector<SkillNode*> followUps;
            for (SkillNode& followUp : m_QEReport)
                followUps.push_back(&followUp);
            m_SkillQECanInputHandler(window, std::move(followUps));
        }
    }
}

SkillNode* SkillController::AddAttackNode() { return AddNextBasicSkill(SkillCategory::kAttack); }

bool SkillController::CanInput(SkillCategory next_category) const
{
    // Input opens at the very moment the lock time is reached. The current node may be null here,
    // so GetLockInputTime has to accept that.
    return TimeUtility::GetLocalSeconds() >= GetLockInputTime(m_CurSkillNode, next_category);
}

// Pushes the tree's head node itself, so the same pointer can stand in the buffer several times. A
// missing or locked head queues nothing and gives null.
SkillNode* SkillController::AddNextBasicSkill(SkillCategory category)
{
    SkillNode* head = GetHead(category);
    if (head == nullptr || head->IsLocked)
        return nullptr;
    m_WaiteSkillBuffer.push_back(head);
    return head;
}

SkillNode* SkillController::QuerySkillNode(SkillCategory category, int times) const
{
    SkillNode* head = GetHead(category);
    if (head == nullptr || times <= 1)
        return head;
    // The walk goes back to the head where the chain ends (or round a chain
    // that loops on itself), so the step count is taken round the loop
    // instead of walked: the skill bar may ask for any count.
    std::vector<SkillNode*> chain;
    // Stays 0 when the chain simply ends, which makes the count wrap to the head; a chain that
    // links back into itself sets it to the index where the loop begins.
    std::size_t loopStart = 0;
    for (SkillNode* node = head; node != nullptr; node = node->NextSkillNode) {
        const auto seen = std::find(chain.begin(), chain.end(), node);
        if (seen != chain.end()) {
            loopStart = static_cast<std::size_t>(seen - chain.begin());
            break;
        }
        chain.push_back(node);
    }
    const auto steps = static_cast<std::size_t>(times - 1);
    if (steps < chain.size())
        return chain[steps];
    // For A, B, C with C linking back to B, loopStart is 1. Five presses make 4 steps: 1 + (4 - 1)
    // % (3 - 1) = 2, which is C. If C ended the chain, 0 + 4 % 3 = 1 would give B.
    return chain[loopStart + (steps - loopStart) % (chain.size() - loopStart)];
}

// Searches the trees in the order their categories were added and returns the first match, locked
// nodes included.
SkillNode* SkillController::GetSkillNodeById(int skillid) const
{
    for (const auto& entry : m_SkillCategoryDict) {
        if (SkillNode* found = FindSkillNodeInChildren(entry.second, skillid))
            return found;
    }
    return nullptr;
}

namespace {
// Links are set by whoever builds a tree (a buff may hand in any node): a
// node met again is not searched twice, so a tree that loops back ends.
SkillNode* FindInTree(SkillNode* node, int target_id, std::vector<const SkillNode*>& seen)
{
    if (node == nullptr || std::find(seen.begin(), seen.end(), node) != seen.end())
        return nullptr;
    seen.push_back(node);
    if (node->SkillId == target_id)
        return node;
    // The chain is searched to its end, with the links of its later steps, before this node's own
    // Q and E; that order decides which node wins when an id occurs twice.
    if (SkillNode* found = FindInTree(node->NextSkillNode, target_id, seen))
        return found;
    if (SkillNode* found = FindInTree(node->SkillQ, target_id, seen))
        return found;
    return FindInTree(node->SkillE, target_id, seen);
}
}

SkillNode* SkillController::FindSkillNodeInChildren(SkillNode* head, int target_id)
{
    if (head == nullptr)
        return nullptr;
    // The list of nodes met is kept by this thread from one search to the next.
    thread_local std::vector<const SkillNode*> t_Seen;
    std::vector<const SkillNode*> seen;
    // Swapping takes the kept list's storage for this search and the swap below returns it, so
    // repeated searches can reuse its capacity.
    seen.swap(t_Seen);
    seen.clear();
    SkillNode* found = FindInTree(head, target_id, seen);
    seen.clear();
    t_Seen.swap(seen);
    return found;
}

namespace {
// Logic thread: the controller of a character, when it is one of ours.
SkillController* ControllerOf(int objId)
{
    CharacterInfo* character = ControlServices::Get().GetCharacterById(objId);
    // Null covers both an unknown id and a character whose controller is of another class or
    // missing.
    return character != nullptr ? dynamic_cast<SkillController*>(character->SkillController()) : nullptr;
}

// Posts a registration onto the logic thread; refused with a warning when no logic thread listens.
template <class H>
void PostRegistration(int objId, H handler, void (SkillController::*registration)(H), const char* what)
{
    GfxSystem& gfx = GfxSystem::Instance();
    if (gfx.LogicInvoker() == nullptr) {
        LogSystem::Warn("{0}: no logic queue, handler for {1} dropped", what, objId);
        return;
    }
    // The controller is looked up when the action runs, not when it is posted, because the
    // character may be gone by then. The text in what is captured as a bare pointer and must
    // outlive the queue; the callers pass literals.
    gfx.QueueLogicActionWithDelegation(MyAction<int, H>([registration, what](int id, H h) {
                                           SkillController* controller = ControllerOf(id);
                                           if (controller == nullptr) {
                                               LogSystem::Warn("{0}: {1} has no skill controller", what, id);
                                               return;
                                           }
                                           (controller->*registration)(std::move(h));
                                       }),
                                       MakeArgs(objId, std::move(handler)));
}
}

void SkillController::RegisterSkillStartHandlerFromGfx(int objId, SkillStartHandler handler)
{
    // The handler belongs to the main thread: each call goes back there.
    SkillStartHandler onMain([handler = std::move(handler)] { GfxSystem::QueueGfxAction(handler); });
    PostRegistration(objId, std::move(onMain), &SkillController::RegisterSkillStartHandler,
                     "RegisterSkillStartHandler");
}

void SkillController::RegisterSkillQECanInputHandlerFromGfx(int objId, SkillQECanInputHandler handler)
{
    // The nodes are the logic thread's: the main thread is handed copies,
    // without their links, that live as long as the call.
    SkillQECanInputHandler onMain([handler = std::move(handler)](float remainTime, std::vector<SkillNode*> nodes) {
        // Copying happens on the logic thread, during the controller's call, while the nodes can
        // still be read there. Shared ownership lets the queued action keep the copies after this
        // call returns.
        auto copies = std::make_shared<std::vector<SkillNode>>();
        copies->reserve(nodes.size());
        for (const SkillNode* node : nodes) {
            if (node == nullptr)
                continue;
            SkillNode copy = *node;
            copy.SkillQ = copy.SkillE = copy.NextSkillNode = nullptr;
            copies->push_back(copy);
        }
        GfxSystem::QueueGfxAction(MyAction<>([handler, remainTime, copies] {
            // Pointers are taken only now, from a vector that no longer grows. They end with the
            // queued action, so the handler must not keep them.
            std::vector<SkillNode*> pointers;
            for (SkillNode& copy : *copies)
                pointers.push_back(&copy);
            handler(remainTime, std::move(pointers));
        }));
    });
    PostRegistration(objId, std::move(onMain), &SkillController::RegisterSkillQECanInputHandler,
                     "RegisterSkillQECanInputHandler");
}
