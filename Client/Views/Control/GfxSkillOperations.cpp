/*
 * Refuses skill graphics requests: each of the six methods throws ClientException with its own
 * qualified name, and no argument is read. The direct operations and the Queue variants behave
 * alike, so a caller meets the exception at the call itself.
 */
#include "Client/Views/Control/GfxSkillOperations.h"

#include "Common/Foundation/ClientException.h"

void GfxSkillSystemOperations::StartSkill(int, int, const SkillInfo&, float, bool, bool)
{
    throw ClientException("not built yet: GfxSkillSystemOperations::StartSkill");
}

void GfxSkillSystemOperations::StopSkill(int, int, bool)
{
    throw ClientException("not built yet: GfxSkillSystemOperations::StopSkill");
}

void GfxSkillSystemOperations::SendMessage(int, int, const std::string&)
{
    throw ClientException("not built yet: GfxSkillSystemOperations::SendMessage");
}

// The throw happens on the calling thread before anything is queued; the operations pointer,
// passed by value, is released as the stack unwinds.
void GfxSkillCommands::QueueStartSkill(std::shared_ptr<IGfxSkillOperations>, int, int, const SkillInfo&, float, bool,
                                       bool)
{
    throw ClientException("not built yet: GfxSkillCommands::QueueStartSkill");
}

void GfxSkillCommands::QueueStopSkill(std::shared_ptr<IGfxSkillOperations>, int, int, bool)
{
    throw ClientException("not built yet: GfxSkillCommands::QueueStopSkill");
}

void GfxSkillCommands::QueueSendMessage(std::shared_ptr<IGfxSkillOperations>, int, int, const std::string&)
{
    throw ClientException("not built yet: GfxSkillCommands::QueueSendMessage");
}
