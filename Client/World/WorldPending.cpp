// Operations of the world still to be built; each throws until it is.
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"

namespace {
[[noreturn]] void NotBuiltYet(const char* what)
{
    throw ClientException(std::string("not built yet: WorldSystem::") + what);
}
}  // namespace

void WorldSystem::UserManager_OnDamage(std::int32_t, std::int32_t, bool, bool, std::int32_t, std::int32_t)
{
    NotBuiltYet("UserManager_OnDamage");
}
void WorldSystem::UserManager_GainMoney(std::int32_t, std::int32_t) { NotBuiltYet("UserManager_GainMoney"); }
void WorldSystem::DestroyNpc(NpcInfo&) { NotBuiltYet("DestroyNpc"); }
void WorldSystem::PlayNpcDeadEffect(NpcInfo&) { NotBuiltYet("PlayNpcDeadEffect"); }
void WorldSystem::CalcKillIncome(NpcInfo&) { NotBuiltYet("CalcKillIncome"); }
void WorldSystem::DropNpc(DropOutType, const std::string&, const std::string&, std::int32_t, NpcInfo&)
{
    NotBuiltYet("DropNpc");
}
void WorldSystem::DropNpc(DropOutType, std::int32_t, const std::string&, const std::string&, std::int32_t)
{
    NotBuiltYet("DropNpc");
}
void WorldSystem::RelivePlayer() { NotBuiltYet("RelivePlayer"); }
void WorldSystem::AddCityUser(std::uint64_t, std::int32_t, const std::string&, float, float, float, const std::string&,
                              std::int32_t)
{
    NotBuiltYet("AddCityUser");
}
void WorldSystem::UpdateCityUser(std::uint64_t, float, float, float, const std::string&, std::int32_t)
{
    NotBuiltYet("UpdateCityUser");
}
void WorldSystem::RemoveCityUser(std::uint64_t) { NotBuiltYet("RemoveCityUser"); }
void WorldSystem::TickCityUsers() { NotBuiltYet("TickCityUsers"); }
void WorldSystem::StartMissionFindPath(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                       std::int32_t, bool, std::int32_t)
{
    NotBuiltYet("StartMissionFindPath");
}
void WorldSystem::MissionPathFindingTick() { NotBuiltYet("MissionPathFindingTick"); }
void WorldSystem::PlayerSelfMoveToNpc(std::int32_t) { NotBuiltYet("PlayerSelfMoveToNpc"); }
void WorldSystem::PlayerSelfMove(const ScriptRuntime::Vector3&) { NotBuiltYet("PlayerSelfMove"); }
void WorldSystem::CalculatePathEnding(std::vector<ScriptRuntime::Vector3>&) { NotBuiltYet("CalculatePathEnding"); }
ScriptRuntime::Vector3 WorldSystem::CaclEndPos(const ScriptRuntime::Vector3&, const ScriptRuntime::Vector3&,
                                               float) const
{
    NotBuiltYet("CaclEndPos");
}
std::int32_t WorldSystem::GetUnitIdByLinkId(std::int32_t) const { NotBuiltYet("GetUnitIdByLinkId"); }
ScriptRuntime::Vector3 WorldSystem::GetNpcPosition(std::int32_t) const { NotBuiltYet("GetNpcPosition"); }
void WorldSystem::MissionPathfindingArrived(std::int32_t) { NotBuiltYet("MissionPathfindingArrived"); }
void WorldSystem::MissionDlgOver(std::int32_t) { NotBuiltYet("MissionDlgOver"); }
void WorldSystem::NotifyMoveMeetObstacle(bool) { NotBuiltYet("NotifyMoveMeetObstacle"); }
void WorldSystem::TickMoveMeetObstacle() { NotBuiltYet("TickMoveMeetObstacle"); }
void WorldSystem::GuideMoved() { NotBuiltYet("GuideMoved"); }
void WorldSystem::GuideAttacked() { NotBuiltYet("GuideAttacked"); }
void WorldSystem::ResetDsl() { NotBuiltYet("ResetDsl"); }
void WorldSystem::ExecScript(const std::string&) { NotBuiltYet("ExecScript"); }
void WorldSystem::ExecCommand(const std::string&) { NotBuiltYet("ExecCommand"); }
void WorldSystem::SetStoryState(std::int32_t) { NotBuiltYet("SetStoryState"); }
void WorldSystem::SwitchDebug() { NotBuiltYet("SwitchDebug"); }
void WorldSystem::ShowObstacle(bool) { NotBuiltYet("ShowObstacle"); }
