/*
 * Builds a skill's sections and handlers from its parsed statement, then drives one run over them.
 * Init fills a template and Clone makes the copy that Start puts into section 0. Each Tick serves
 * message handlers first, then the current section, then section changes, and last checks whether
 * the run is over. Both ways of ending go through EndRun, which alone sets m_IsFinished; from then
 * on Tick does nothing until Reset or Renew clears it.
 */
#include "SkillSystem/SkillInstance.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/StatementData.h"

namespace {

// Null for a null node or another syntax kind; the kind check is what makes the static_cast valid.
const ScriptableData::FunctionData* AsFunction(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr || node->GetSyntaxKind() != ScriptableData::SyntaxKind::Function)
        return nullptr;
    return static_cast<const ScriptableData::FunctionData*>(node);
}

// A missing handler stays missing in the copy; a present one is copied with its own cloned
// triggers.
std::unique_ptr<SkillMessageHandler> CloneHandler(const std::unique_ptr<SkillMessageHandler>& handler)
{
    return handler ? std::make_unique<SkillMessageHandler>(*handler) : nullptr;
}

}  // namespace

bool SkillInstance::Init(const ScriptableData::StatementData& config)
{
    const ScriptableData::FunctionData* skill = config.First();
    if (skill->GetId() != "skill") {
        LogSystem::Error("SkillInstance::Init, isn't skill DSL");
        return false;
    }
    // "skill(12)" gives id 12. Without a parameter the id stays as it was, 0 on a new instance;
    // text that is not an integer throws instead of returning false.
    if (const ScriptableData::CallData* call = skill->GetCall(); call != nullptr && call->GetParamNum() > 0) {
        const std::string_view idText = call->GetParamId(0);
        const std::optional<int> id = Converter::TryParseInt(idText);
        if (!id)
            throw FormatException(StringFormat("skill id '{0}' is not a 32-bit integer", idText));
        m_SkillId = *id;
    }
    for (const ScriptableData::ISyntaxComponent* part : skill->Statements()) {
        const std::string_view id = part->GetId();
        const ScriptableData::FunctionData* function = AsFunction(part);
        if (id == "section") {
            if (function == nullptr) {
                LogSystem::Error("Skill {0} DSL, section must be a function !", m_SkillId);
                continue;
            }
            SkillSection section;
            section.Load(*function, m_SkillId);
            // The position here is the index SetGoToSection uses. Skipped sections take no index:
            // of three sections with a malformed second one, the third gets index 1.
            m_Sections.push_back(std::move(section));
        } else if (id == "onmessage") {
            if (function == nullptr) {
                LogSystem::Error("Skill {0} DSL, onmessage must be a function !", m_SkillId);
                continue;
            }
            SkillMessageHandler handler;
            handler.Load(*function);
            m_MessageHandlers.push_back(std::move(handler));
        } else if (id == "onstop" || id == "oninterrupt") {
            const bool isStop = id == "onstop";
            if (function == nullptr) {
                LogSystem::Error(isStop ? "Skill {0} DSL, onstop must be a function !"
                                        : "Skill {0} DSL, oninterrupt must be a function !",
                                 m_SkillId);
                continue;
            }
            // A repeated block replaces the earlier one, while repeated "onmessage" blocks are all
            // kept.
            auto handler = std::make_unique<SkillMessageHandler>();
            handler->Load(*function);
            (isStop ? m_StopSection : m_InterruptSection) = std::move(handler);
        } else {
            LogSystem::Error("SkillInstance::Init, unknown part {0}", id);
        }
    }
    LogSystem::Debug("SkillInstance.Init section num:{0} {1} skill {2}", m_Sections.size(), true, m_SkillId);
    return true;
}

std::unique_ptr<SkillInstance> SkillInstance::Clone() const
{
    // Only loaded data and the equip flag are carried over. Target, queue, custom data, scales and
    // run flags keep their defaults.
    auto copy = std::make_unique<SkillInstance>();
    copy->m_SkillId = m_SkillId;
    copy->m_IsEquipSkill = m_IsEquipSkill;
    copy->m_Sections.reserve(m_Sections.size());
    for (const SkillSection& section : m_Sections)
        copy->m_Sections.emplace_back(section);
    copy->m_MessageHandlers.reserve(m_MessageHandlers.size());
    for (const SkillMessageHandler& handler : m_MessageHandlers)
        copy->m_MessageHandlers.emplace_back(handler);
    copy->m_StopSection = CloneHandler(m_StopSection);
    copy->m_InterruptSection = CloneHandler(m_InterruptSection);
    // Start is still needed: section 0 is not prepared yet and counts as finished, so a tick now
    // would pass over it to section 1.
    copy->m_CurSection = 0;
    return copy;
}

const SkillSection* SkillInstance::Section(int index) const
{
    return index < 0 || index >= SectionCount() ? nullptr : &m_Sections[std::size_t(index)];
}

const SkillMessageHandler* SkillInstance::MessageHandler(int index) const
{
    return index < 0 || index >= MessageHandlerCount() ? nullptr : &m_MessageHandlers[std::size_t(index)];
}

// Index -1 remains when there are no sections, because ChangeToSection(0) then does nothing. Tick
// sees that as a finished last section (0 == -1 + 1) and ends the run. m_IsFinished is not cleared
// here, so a finished copy needs Reset first.
void SkillInstance::Start(Engine::GameObject*)
{
    m_CurTime = 0;
    m_CurSection = -1;
    ChangeToSection(0);
}

// An index out of range leaves the current section as it is. The section being left is not reset
// here; callers do that first.
void SkillInstance::ChangeToSection(int index)
{
    if (index < 0 || index >= SectionCount())
        return;
    m_CurSection = index;
    m_Sections[std::size_t(index)].Prepare();
}

// An index out of range counts as done, which also keeps Tick from indexing with -1.
bool SkillInstance::IsSectionDone(int index) const
{
    return index < 0 || index >= SectionCount() || m_Sections[std::size_t(index)].IsFinished();
}

void SkillInstance::ResetSection(int index)
{
    if (index >= 0 && index < SectionCount())
        m_Sections[std::size_t(index)].Reset();
}

void SkillInstance::Tick(Engine::GameObject* sender, std::int64_t deltaTime)
{
    if (m_IsFinished)
        return;
    m_OrigDelta = deltaTime;
    // Truncated toward zero: 33333 at scale 0.5 gives 16666. A scale set by a trigger applies from
    // the next tick.
    const auto delta = static_cast<std::int64_t>(static_cast<float>(deltaTime) * m_TimeScale);
    m_CurTime += delta;

    TickMessageHandlers(sender, delta);
    if (m_IsFinished)
        return;  // a trigger ended the run
    // The last section may already be done while message handlers keep the run going; it is not
    // ticked again then.
    if (!IsSectionDone(m_CurSection))
        m_Sections[std::size_t(m_CurSection)].Tick(sender, *this, delta);
    if (m_IsFinished)
        return;
    // On the last section the change does nothing, but the reset has marked the section finished,
    // so the run can end below.
    if (m_IsStopCurSection) {
        m_IsStopCurSection = false;
        ResetSection(m_CurSection);
        ChangeToSection(m_CurSection + 1);
    }
    // Comes after the stop request, so the jump wins when both are set. An index past the end
    // leaves the current section reset and therefore done: a jump to 9 from section 1 of 4 goes on
    // to section 2 below.
    if (m_GoToSectionId >= 0) {
        ResetSection(m_CurSection);
        ChangeToSection(m_GoToSectionId);
        m_GoToSectionId = -1;
    }
    // A newly prepared section is not done, so this cannot skip one entered above. It starts at
    // time 0 in the next tick; time by which the old section overran is not carried over.
    const bool isLast = SectionCount() == m_CurSection + 1;
    if (IsSectionDone(m_CurSection) && !isLast) {
        ResetSection(m_CurSection);
        ChangeToSection(m_CurSection + 1);
    }
    // A running handler keeps the skill alive after its last section; messages still waiting in
    // the queue do not.
    bool handlerRunning = false;
    for (const SkillMessageHandler& handler : m_MessageHandlers)
        handlerRunning = handlerRunning || handler.IsTriggered();
    if (!handlerRunning && IsSectionDone(m_CurSection) && SectionCount() == m_CurSection + 1)
        OnSkillStop(sender, delta);
}

void SkillInstance::TickMessageHandlers(Engine::GameObject* sender, std::int64_t delta)
{
    // At most one message is taken per tick, in order of arrival, so a message waiting for a busy
    // handler holds back those behind it.
    if (!m_MessageQueue.empty()) {
        const std::string& msgId = m_MessageQueue.front();
        bool started = false;
        bool matched = false;
        for (SkillMessageHandler& handler : m_MessageHandlers) {
            if (handler.MsgId() != msgId)
                continue;
            matched = true;
            if (handler.IsTriggered())
                continue;  // busy: the message waits for it
            handler.Prepare();
            handler.SetTriggered(true);
            started = true;
        }
        // With two handlers for one id, one busy and one idle, the idle one starts and the message
        // is used up; the busy one does not get it later. A message without a handler is dropped,
        // or it would block the queue.
        if (started || !matched)
            m_MessageQueue.pop_front();
    }
    // Includes handlers started just above. If a trigger ends the run, EndRun resets the running
    // handlers, so the rest of this loop skips them.
    for (SkillMessageHandler& handler : m_MessageHandlers)
        if (handler.IsTriggered())
            handler.Tick(sender, *this, delta);
}

// A message sent by a trigger during a tick is looked at in the next tick at the earliest.
void SkillInstance::SendMessage(const std::string& msgId) { m_MessageQueue.push_back(msgId); }

void SkillInstance::OnSkillStop(Engine::GameObject* sender, std::int64_t delta)
{
    EndRun(m_StopSection.get(), sender, delta);
}

void SkillInstance::OnInterrupt(Engine::GameObject* sender, std::int64_t delta)
{
    // Checked here as well as in EndRun, so that a run already finished or ending is not marked as
    // interrupted.
    if (m_IsFinished || m_IsEnding)
        return;
    m_IsInterrupted = true;
    EndRun(m_InterruptSection.get(), sender, delta);
}

void SkillInstance::EndRun(SkillMessageHandler* handler, Engine::GameObject* sender, std::int64_t delta)
{
    // A handler trigger that ends the run again must not run a handler twice.
    if (m_IsFinished || m_IsEnding)
        return;
    // Set before the handler is ticked, because its triggers receive this instance and can call
    // back into OnSkillStop or OnInterrupt.
    m_IsEnding = true;
    if (handler != nullptr) {
        handler->Prepare();
        // The only tick the handler gets: triggers still pending after it do not execute in this
        // run.
        handler->Tick(sender, *this, delta);
    }
    ResetSection(m_CurSection);
    for (SkillMessageHandler& running : m_MessageHandlers)
        if (running.IsTriggered())
            running.Reset();
    m_IsEnding = false;
    m_IsFinished = true;
}

void SkillInstance::Renew(const SkillInstance& prototype)
{
    // Comes first because it sets m_CurSection to -1, which is then set to 0 as in Clone. The
    // lines below cover what Reset leaves alone.
    Reset();
    m_IsEquipSkill = prototype.m_IsEquipSkill;
    m_IsControlMove = false;
    m_IsMoving = false;
    m_IsEnding = false;
    m_CurSection = 0;
    m_CurTime = 0;
    m_OrigDelta = 0;
    m_EffectScale = 1.0f;
    m_MoveScale = 1.0f;
    for (SkillSection& section : m_Sections)
        section.Renew();
    // A message handler still running (a run cut short by a failure) stops;
    // the end handlers' pending triggers are reset at their next prepare,
    // as a copy the pool hands out again has them.
    for (SkillMessageHandler& handler : m_MessageHandlers) {
        handler.Reset();
        handler.Renew();
    }
    if (m_StopSection)
        m_StopSection->Renew();
    if (m_InterruptSection)
        m_InterruptSection->Renew();
}

void SkillInstance::ResetTarget()
{
    m_Context = Engine::ObjectRef<Engine::GameObject>();
    m_TargetID = -1;
}

// Leaves message handlers, clocks, the effect and move scales and the moving flags untouched;
// Renew sets those too.
void SkillInstance::Reset()
{
    m_IsInterrupted = false;
    m_IsFinished = false;
    m_IsCurveMoveEnable = true;
    m_IsRotateEnable = true;
    m_IsDamageEnable = true;
    m_IsStopCurSection = false;
    m_TimeScale = 1.0f;
    m_CurSection = -1;
    m_GoToSectionId = -1;
    ResetTarget();
    for (SkillSection& section : m_Sections)
        section.Reset();
    // Clearing an empty bag still allocates; a recycled copy often has none.
    if (m_CustomDatas.Count() > 0)
        m_CustomDatas.Clear();
    m_MessageQueue.clear();
}
