/*
 * Keeps the owner and the skill graphics operations given at construction, and answers every other
 * call defined here with a ClientException. Both constructors end in the same initialisation, so a
 * controller can be built and handed around without error. The exception text names the method
 * that was reached, which shows the path the caller took.
 */
#include "Client/Views/Control/SwordManSkillController.h"

#include "Common/Foundation/ClientException.h"

// Wraps the graphics system in a GfxSkillSystemOperations and delegates, so the fields are set in
// one place only. The wrapper is owned by the controller's shared pointer.
SwordManSkillController::SwordManSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem)
    : SwordManSkillController(entity, std::make_shared<GfxSkillSystemOperations>(gfxskillsystem))
{ }

// Accepts any IGfxSkillOperations, which lets a caller supply its own implementation. The pointer
// is moved in, so the caller shares the object only if it kept a copy. The player id starts at 0.
SwordManSkillController::SwordManSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill)
    : m_GfxSkillSystem(std::move(gfxskill))
    , m_PlayerSelfId(0)
    , m_Owner(entity)
{ }

// Construction alone succeeds; the exception first appears when Init is called.
void SwordManSkillController::Init() { throw ClientException("not built yet: SwordManSkillController::Init"); }

// Carries the same exception text as the overload taking two SkillNode pointers, so the message
// alone does not tell which one was called.
bool SwordManSkillController::StopSkill(SkillNode*, int)
{
    throw ClientException("not built yet: SwordManSkillController::StopSkill");
}

// The throw leaves before any value is returned, so a caller cannot take the outcome for a false.
// The same holds for the other bool queries here.
bool SwordManSkillController::IsPlayerSelf() const
{
    throw ClientException("not built yet: SwordManSkillController::IsPlayerSelf");
}

void SwordManSkillController::RemoveBreakSectionByType(int, int)
{
    throw ClientException("not built yet: SwordManSkillController::RemoveBreakSectionByType");
}

void SwordManSkillController::PushSkill(SkillCategory, const ScriptRuntime::Vector3&)
{
    throw ClientException("not built yet: SwordManSkillController::PushSkill");
}

void SwordManSkillController::AddBreakSection(int, int, int, int, bool, const std::string&)
{
    throw ClientException("not built yet: SwordManSkillController::AddBreakSection");
}

bool SwordManSkillController::IsSkillActive(SkillNode*)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillActive");
}

// Both IsSkillCanBreak overloads report the same name; only the call stack tells them apart.
bool SwordManSkillController::IsSkillCanBreak(SkillNode*, SkillNode*)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillCanBreak");
}

// The bool and string references are left unwritten, so after the exception the caller's variables
// hold what they held before.
bool SwordManSkillController::IsSkillCanBreak(SkillNode*, int, bool&, std::string&)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillCanBreak");
}

// The cast type reference is likewise unchanged when the exception arrives, and must not be read
// as a reason for refusal.
bool SwordManSkillController::IsSkillCanStart(SkillNode*, SkillCannotCastType&)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillCanStart");
}

bool SwordManSkillController::IsSkillInCD(SkillNode*)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillInCD");
}

bool SwordManSkillController::StartSkill(SkillNode*)
{
    throw ClientException("not built yet: SwordManSkillController::StartSkill");
}

bool SwordManSkillController::ForceStartSkill(int, int)
{
    throw ClientException("not built yet: SwordManSkillController::ForceStartSkill");
}

bool SwordManSkillController::BreakCurSkill(int, SkillCategory)
{
    throw ClientException("not built yet: SwordManSkillController::BreakCurSkill");
}

void SwordManSkillController::ForceInterruptCurSkill()
{
    throw ClientException("not built yet: SwordManSkillController::ForceInterruptCurSkill");
}

bool SwordManSkillController::ForceStartLoopSkill(int, int, int)
{
    throw ClientException("not built yet: SwordManSkillController::ForceStartLoopSkill");
}

bool SwordManSkillController::ForceStartTargetLoopSkill(int, int)
{
    throw ClientException("not built yet: SwordManSkillController::ForceStartTargetLoopSkill");
}

bool SwordManSkillController::ForceStartTargetSkill(int)
{
    throw ClientException("not built yet: SwordManSkillController::ForceStartTargetSkill");
}

bool SwordManSkillController::StopSkill(SkillNode*, SkillNode*)
{
    throw ClientException("not built yet: SwordManSkillController::StopSkill");
}

// The elements are unique pointers behind a const reference, so they cannot be moved out: the
// caller's vector keeps ownership of each SkillInfo.
void SwordManSkillController::InitSkills(const std::vector<std::unique_ptr<SkillInfo>>&)
{
    throw ClientException("not built yet: SwordManSkillController::InitSkills");
}

bool SwordManSkillController::IsCategoryContain(int) const
{
    throw ClientException("not built yet: SwordManSkillController::IsCategoryContain");
}

int SwordManSkillController::GetTargetActorID() const
{
    throw ClientException("not built yet: SwordManSkillController::GetTargetActorID");
}

bool SwordManSkillController::MakeSkillCost(SkillNode*) const
{
    throw ClientException("not built yet: SwordManSkillController::MakeSkillCost");
}

// Neither the character nor the source controller is touched before the throw.
void SwordManSkillController::SimulateStartSkill(CharacterInfo*, int, const SkillController*)
{
    throw ClientException("not built yet: SwordManSkillController::SimulateStartSkill");
}

void SwordManSkillController::SimulateStopSkill(CharacterInfo*)
{
    throw ClientException("not built yet: SwordManSkillController::SimulateStopSkill");
}

bool SwordManSkillController::IsSkillInCD2(int)
{
    throw ClientException("not built yet: SwordManSkillController::IsSkillInCD2");
}

// No null comes back from here, so a null check at the call site does not cover this case; the
// exception has to be handled.
SkillInfo* SwordManSkillController::GetSkillInfoByNode(SkillNode*) const
{
    throw ClientException("not built yet: SwordManSkillController::GetSkillInfoByNode");
}

bool SwordManSkillController::CanInput(SkillCategory) const
{
    throw ClientException("not built yet: SwordManSkillController::CanInput");
}

void SwordManSkillController::StartCurrentSkill(int, int, bool)
{
    throw ClientException("not built yet: SwordManSkillController::StartCurrentSkill");
}

bool SwordManSkillController::IsMovingForGfxStart() const
{
    throw ClientException("not built yet: SwordManSkillController::IsMovingForGfxStart");
}

bool SwordManSkillController::ForceStart(int, int)
{
    throw ClientException("not built yet: SwordManSkillController::ForceStart");
}
