// Operations of the world still to be built; each throws until it is.
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"

namespace {
// Gives each listed WorldSystem operation a body that throws a ClientException naming the
// operation, so callers link and a call fails loudly instead of returning an invented value. The
// bodies share this one helper and keep no state; no argument is read and no world object is
// touched before the throw. Because the helper is [[noreturn]], bodies with a result type need no
// return statement. When an operation gets its real body in another source file, its line here has
// to go, or the linker meets two definitions.
[[noreturn]] void NotBuiltYet(const char* what)
{
    // The first literal is made a std::string because two char pointers cannot be added with +.
    // For HeroId the text reads "not built yet: WorldSystem::HeroId"; the name is typed by hand at
    // each call, so a renamed operation needs its literal changed too.
    throw ClientException(std::string("not built yet: WorldSystem::") + what);
}
}  // namespace

// The caller gets no pointer at all, not even null, so a null test after this call is not reached.
CharacterInfo* WorldSystem::GetCharacterByUnitId(std::int32_t) const { NotBuiltYet("GetCharacterByUnitId"); }
std::int32_t WorldSystem::HeroId() const { NotBuiltYet("HeroId"); }
std::int32_t WorldSystem::GetLivingUserCount() const { NotBuiltYet("GetLivingUserCount"); }
// Both overloads of this count pass the same name, so the message alone does not tell which was
// called; the call stack does.
std::int32_t WorldSystem::GetBattleNpcCount() const { NotBuiltYet("GetBattleNpcCount"); }
std::int32_t WorldSystem::GetBattleNpcCount(const CharacterInfo&, CharacterRelation) const
{
    NotBuiltYet("GetBattleNpcCount");
}
// The float reference is left untouched: the throw comes before any write, so the caller's
// variable keeps its old value.
NpcInfo* WorldSystem::GetNearestNpc(const CharacterInfo&, CharacterRelation, float&) const
{
    NotBuiltYet("GetNearestNpc");
}
MechaInfo* WorldSystem::CreateUser(std::int32_t, std::int32_t) { NotBuiltYet("CreateUser"); }
MechaInfo* WorldSystem::CreatePlayerSelf(std::int32_t, std::int32_t) { NotBuiltYet("CreatePlayerSelf"); }
void WorldSystem::AddFightingScoreCB(MechaInfo&) { NotBuiltYet("AddFightingScoreCB"); }
// A tick has no result to signal failure with, so the exception leaves through whoever drives the
// tick unless something on the way catches it.
void WorldSystem::TickUsers() { NotBuiltYet("TickUsers"); }
void WorldSystem::UpdateUserTalent(CharacterInfo&) { NotBuiltYet("UpdateUserTalent"); }
void WorldSystem::SyncGfxUsersInfo() { NotBuiltYet("SyncGfxUsersInfo"); }
void WorldSystem::SyncGfxMechaInfo(std::int32_t) { NotBuiltYet("SyncGfxMechaInfo"); }
std::int32_t WorldSystem::CreateNpcEntity(std::int32_t) { NotBuiltYet("CreateNpcEntity"); }
std::int32_t WorldSystem::CreateNpcEntity(std::int32_t, float) { NotBuiltYet("CreateNpcEntity"); }
std::int32_t WorldSystem::CreateNpcEntityWithPos(std::int32_t, float, float, float, float)
{
    NotBuiltYet("CreateNpcEntityWithPos");
}
std::int32_t WorldSystem::CreateNpcAndAddAttr(std::int32_t, std::int32_t, std::int32_t)
{
    NotBuiltYet("CreateNpcAndAddAttr");
}
NpcInfo* WorldSystem::CreateNpc(std::int32_t, std::int32_t) { NotBuiltYet("CreateNpc"); }
NpcInfo* WorldSystem::CreateNpcByLinkId(std::int32_t, std::int32_t) { NotBuiltYet("CreateNpcByLinkId"); }
std::int32_t WorldSystem::CreateNpcBornEffectEntity(std::int32_t, const std::string&)
{
    NotBuiltYet("CreateNpcBornEffectEntity");
}
void WorldSystem::CustomNpcByUnitId(NpcInfo&, std::int32_t) { NotBuiltYet("CustomNpcByUnitId"); }
void WorldSystem::RefixNpcAttr(NpcInfo&) { NotBuiltYet("RefixNpcAttr"); }
void WorldSystem::SyncGfxNpcInfo(std::int32_t) { NotBuiltYet("SyncGfxNpcInfo"); }
void WorldSystem::ChangePlayerMoveMode(std::int32_t) { NotBuiltYet("ChangePlayerMoveMode"); }
void WorldSystem::ChangeNpcMoveMode(std::int32_t, std::int32_t) { NotBuiltYet("ChangeNpcMoveMode"); }
void WorldSystem::SwitchCombatState(std::int32_t, std::int32_t) { NotBuiltYet("SwitchCombatState"); }
void WorldSystem::SetBlockedShader(std::uint32_t, float, float, std::uint32_t, float, float)
{
    NotBuiltYet("SetBlockedShader");
}
void WorldSystem::HighlightPrompt(std::int32_t, const ObjectArray&) { NotBuiltYet("HighlightPrompt"); }
void WorldSystem::GetPlayerInfoForCache(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&)
{
    NotBuiltYet("GetPlayerInfoForCache");
}
void WorldSystem::RefixSkills(MechaInfo&) { NotBuiltYet("RefixSkills"); }
// The list is taken by value, so it is copied or moved before the body runs; a caller that moved
// its list in has lost the contents when the exception arrives.
void WorldSystem::SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo>, std::int32_t)
{
    NotBuiltYet("SetMechas");
}
void WorldSystem::SelectMecha(std::int32_t) { NotBuiltYet("SelectMecha"); }
void WorldSystem::SetCurMechaDead() { NotBuiltYet("SetCurMechaDead"); }
void WorldSystem::BattleStart() { NotBuiltYet("BattleStart"); }
// No half-made mecha is left behind by a failed call: the message is not read and nothing is
// allocated for the mecha.
MechaInfo* WorldSystem::CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t)
{
    NotBuiltYet("CreateMechaSelf");
}
MechaInfo* WorldSystem::CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t, bool)
{
    NotBuiltYet("CreateBattleRobotInfo");
}
MechaInfo* WorldSystem::CreateMecha(std::int32_t, std::int32_t, std::int32_t) { NotBuiltYet("CreateMecha"); }
void WorldSystem::CreateCurRobot(std::int32_t, bool) { NotBuiltYet("CreateCurRobot"); }
MechaInfo* WorldSystem::CreateCurRobotInfo(std::int32_t, bool) { NotBuiltYet("CreateCurRobotInfo"); }
void WorldSystem::TickEquipment(MechaInfo&) { NotBuiltYet("TickEquipment"); }
// A null equipment pointer gives the same exception as a real one, because the pointer is not
// looked at.
std::int32_t WorldSystem::GetEquipActorID(const EquipmentInfo*) const { NotBuiltYet("GetEquipActorID"); }
void WorldSystem::CreateTowers() { NotBuiltYet("CreateTowers"); }
void WorldSystem::ClearAllTowers() { NotBuiltYet("ClearAllTowers"); }
void WorldSystem::SetTowerCampId(std::int32_t, std::int32_t, std::int32_t) { NotBuiltYet("SetTowerCampId"); }
void WorldSystem::ChangeHero(std::int32_t) { NotBuiltYet("ChangeHero"); }
void WorldSystem::ChangeHero() { NotBuiltYet("ChangeHero"); }
void WorldSystem::ChangeHeroFromGfx() { NotBuiltYet("ChangeHeroFromGfx"); }
void WorldSystem::DestroyCharacterById(std::int32_t) { NotBuiltYet("DestroyCharacterById"); }
void WorldSystem::DestroyHero() { NotBuiltYet("DestroyHero"); }
void WorldSystem::SwitchUnitId2ActorId(std::int32_t) { NotBuiltYet("SwitchUnitId2ActorId"); }
// Takes the same six parameter types as UserManager_OnDamage; the prefix in the literal is what
// tells the two apart in the message.
void WorldSystem::NpcManager_OnDamage(std::int32_t, std::int32_t, bool, bool, std::int32_t, std::int32_t)
{
    NotBuiltYet("NpcManager_OnDamage");
}
void WorldSystem::UserManager_OnDamage(std::int32_t, std::int32_t, bool, bool, std::int32_t, std::int32_t)
{
    NotBuiltYet("UserManager_OnDamage");
}
void WorldSystem::UserManager_GainMoney(std::int32_t, std::int32_t) { NotBuiltYet("UserManager_GainMoney"); }
// The NPC passed in still exists after the exception, so a caller that catches it must not treat
// the NPC as gone.
void WorldSystem::DestroyNpc(NpcInfo&) { NotBuiltYet("DestroyNpc"); }
void WorldSystem::PlayNpcDeadEffect(NpcInfo&) { NotBuiltYet("PlayNpcDeadEffect"); }
void WorldSystem::CalcKillIncome(NpcInfo&) { NotBuiltYet("CalcKillIncome"); }
void WorldSystem::DropNpc(DropOutType, const std::string&, const std::string&, std::int32_t, NpcInfo&)
{
    NotBuiltYet("DropNpc");
}
// This overload gets no NpcInfo, yet throws the same text as the one above.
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
// The spelling in the literal follows the method's own name, so a search for the text of the
// message finds this definition.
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
// The script text is not parsed and does not appear in the message, so the exception cannot tell
// which script was asked for.
void WorldSystem::ExecScript(const std::string&) { NotBuiltYet("ExecScript"); }
void WorldSystem::ExecCommand(const std::string&) { NotBuiltYet("ExecCommand"); }
void WorldSystem::SetStoryState(std::int32_t) { NotBuiltYet("SetStoryState"); }
void WorldSystem::SwitchDebug() { NotBuiltYet("SwitchDebug"); }
// True and false end alike: the flag is ignored.
void WorldSystem::ShowObstacle(bool) { NotBuiltYet("ShowObstacle"); }
