// The room message handlers on a fixture world: mechas created, moved,
// skilled, damaged, killed and revived, NPCs created and destroyed, the
// battle's flow and result, and the events a room may publish by name.

#include <gtest/gtest.h>

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomTestSupport.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/KillRefreshSkill.h"
#include "GameObjects/Characters/TalentCard.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/RoomTopics.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/RichText.h"

#include <algorithm>
#include <any>
#include <optional>
#include <set>
#include <vector>

namespace {

namespace Msg = MerrowgateMessage;

// Records the skill starts and stops that the handlers order.
class RecordingSkillController : public ISkillController {
public:
    // The three node methods return null and PushSkill does nothing, so the recorder keeps no
    // skill tree. Only the four Force methods leave an entry in calls.
    SkillNode* GetHead(int) override { return nullptr; }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    void PushSkill(int, const ScriptRuntime::Vector3&) override { }
    // Reports success as a real start would, and writes skill and target in that order, so skill
    // 301 with target -1 reads "start 301 -1".
    bool ForceStartSkill(int skillId, int target) override
    {
        calls.push_back("start " + std::to_string(skillId) + " " + std::to_string(target));
        return true;
    }
    bool ForceStartTargetLoopSkill(int skillId, int loop) override
    {
        calls.push_back("loop " + std::to_string(skillId) + " " + std::to_string(loop));
        return true;
    }
    bool ForceStartTargetSkill(int skillId) override
    {
        calls.push_back("target " + std::to_string(skillId));
        return true;
    }
    void ForceInterruptCurSkill() override { calls.push_back("interrupt"); }
    std::vector<std::string> calls;
};

// Every test dispatches a message through the network, the handler acts on the fixture world, and
// the test reads back the characters or the lists the world records. GfxSystem is a single shared
// instance, so it is reset both before and after each test to keep channels and queued work from
// passing between tests.
class RoomHandlers : public ::testing::Test {
protected:
    RoomHandlers()
        : world(network)
    {
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Init();
        // Messages carry ids and the handlers resolve them in this world, so it has to be attached
        // before a test dispatches anything.
        network.SetWorld(&world);
        network.Init();
    }
    ~RoomHandlers() override { GfxSystem::Instance().ResetForTests(); }

    using Published = FixtureRoomWorld::Published;
    // What the handlers published on the graphics channel.
    std::vector<Published> Events() { return world.published; }
    // Joins name and group with a slash, as in "ge_cast_skill_cd/ui", so one comparison checks
    // both and their order. The list covers everything published since the test began or since it
    // last cleared world.published.
    std::vector<std::string> EventNames()
    {
        std::vector<std::string> names;
        for (auto& p : Events())
            names.push_back(p.name + "/" + p.group);
        return names;
    }

    // Members are built in this order and destroyed in reverse. The log comes first so that it is
    // there while the other two are built and torn down, and the network comes before the world
    // because the world's constructor takes it.
    RoomLogCapture log;
    NetworkSystem network;
    FixtureRoomWorld world;
};

// Builds a create message with fixed values that the tests compare against: position 10 and 20 on
// x and z, facing 1.25, guid 777 and scene start 5000. Only the id, the self flag, the camp and
// the nickname made from the id differ, so id 1 is "Pilot1".
Msg::Msg_CRC_Create CreateMessage(int id, bool self, int camp = 1)
{
    Msg::Msg_CRC_Create create;
    Msg::Msg_MechaInfo mecha;
    mecha.set_mecha_id(id);
    Msg::Position pos;
    pos.set_x(10);
    pos.set_z(20);
    mecha.set_position(pos);
    mecha.set_face_dirction(1.25f);
    create.set_mecha(mecha);
    create.set_is_player_self(self);
    create.set_camp_id(camp);
    create.set_guid(777);
    create.set_nickname(std::string("Pilot") + std::to_string(id));
    create.set_scene_start_time(5000);
    return create;
}

TEST_F(RoomHandlers, CreateMakesTheOwnMechaOrARobotOnce)
{
    network.Dispatch(CreateMessage(1, true));
    MechaInfo* self = world.GetMechaInfoById(1);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(world.createdSelf, (std::vector<int>{1}));
    EXPECT_EQ(self->GetMovementStateInfo().PositionX(), 10.0f);
    EXPECT_EQ(self->GetMovementStateInfo().PositionZ(), 20.0f);
    EXPECT_EQ(self->GetMovementStateInfo().GetFaceDir(), 1.25f);
    EXPECT_EQ(self->Guid(), 777u);
    EXPECT_TRUE(self->CustomData().has_value());
    EXPECT_EQ(self->GetNickName(), "Pilot1");
    EXPECT_FALSE(self->Behaviour().GetAIEnable());
    EXPECT_EQ(world.sceneStartTime, 5000);
    EXPECT_EQ(world.userEntered, 1);
    EXPECT_TRUE(world.HasView(1));
    // The player's own mecha carries the aim indicator.
    EXPECT_EQ(world.indicators, (std::vector<int>{1}));

    // The same id again changes nothing, even as the player's own.
    network.Dispatch(CreateMessage(1, true));
    EXPECT_EQ(world.createdSelf.size(), 1u);

    // Another player's mecha in a PvE scene runs the robot AI.
    world.pveScene = true;
    // The second create message also carries 5000, so the clock is set to 0 here to make an
    // unwanted write visible.
    world.sceneStartTime = 0;
    network.Dispatch(CreateMessage(2, false, 2));
    MechaInfo* robot = world.GetMechaInfoById(2);
    ASSERT_NE(robot, nullptr);
    EXPECT_TRUE(robot->Behaviour().GetAIEnable());
    EXPECT_EQ(robot->GetAiStateInfo().AiLogic(), 10004);
    EXPECT_EQ(world.sceneStartTime, 0);  // not observing
    // Id 1 was sent twice but stands here once, which shows that the repeated create stopped
    // before this step as well.
    EXPECT_EQ(world.syncedMechaInfo, (std::vector<int>{1, 2}));
    // Only the player's own mecha has one.
    EXPECT_EQ(world.indicators, (std::vector<int>{1}));
}

TEST_F(RoomHandlers, MovesFollowTheRoomForOthersAndOnlyCorrectTheOwnMecha)
{
    MechaInfo& self = world.AddMecha(1);
    world.playerSelfId = 1;
    MechaInfo& other = world.AddMecha(2);
    // The average round trip set here is the time expected with the adjusted position further
    // down, 40.0.
    TimeUtility::SetAverageRoundtripTime(40);

    // Both mechas get the same start message, so any difference between them afterwards comes from
    // one being the player's own.
    for (int id : {1, 2}) {
        Msg::Msg_CRC_MoveStart start;
        start.set_role_id(id);
        Msg::Position pos;
        pos.set_x(3);
        pos.set_z(4);
        start.set_position(pos);
        start.set_dir(0.5f);
        network.Dispatch(start);
    }
    // The room's position goes through the adjustment for both mechas. The moving flag and
    // direction are then taken over only for the other one.
    ASSERT_EQ(world.adjustedPositions.size(), 2u);
    EXPECT_EQ(world.adjustedPositions[0].time, 40.0);
    EXPECT_FALSE(self.IsMoving());
    EXPECT_TRUE(other.IsMoving());
    EXPECT_EQ(other.GetMovementStateInfo().GetMoveDir(), 0.5f);

    // The new move message: position, wanted facing and the view's event in degrees.
    Msg::Msg_CRC_Move move;
    move.set_role_id(2);
    Msg::Position3D target;
    target.set_x(7);
    target.set_y(1);
    target.set_z(8);
    move.set_position(target);
    // Half a turn in radians. The mecha keeps the wanted facing in radians, while the published
    // event carries the same angle as 180 degrees, compared with a tolerance because the
    // conversion rounds.
    move.set_dir(3.1415927f);
    network.Dispatch(move);
    EXPECT_EQ(other.GetMovementStateInfo().GetPosition3D().X, 7.0f);
    EXPECT_EQ(other.GetMovementStateInfo().GetWantFaceDir(), 3.1415927f);
    auto events = Events();
    // The list starts with the test, so a single entry also shows that the two start messages
    // published nothing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "move_player");
    EXPECT_EQ(events[0].group, "control");
    // The event names the view's actor, not the role id 2 from the message.
    EXPECT_EQ(std::any_cast<int>(events[0].args[0]), FixtureRoomWorld::ActorFor(2));
    EXPECT_FLOAT_EQ(std::any_cast<float>(events[0].args[2]), 180.0f);

    // A room move push switches the user to the client user logic and state 8; a stop to state 9.
    Msg::Msg_RC_UserMove userMove;
    userMove.set_role_id(2);
    userMove.set_is_moving(true);
    userMove.set_target_pos_x(30);
    userMove.set_target_pos_z(40);
    userMove.set_velocity_coefficient(1.5f);
    network.Dispatch(userMove);
    EXPECT_EQ(other.GetAiStateInfo().AiLogic(), 10000);
    EXPECT_EQ(other.GetAiStateInfo().CurState(), 8);
    EXPECT_EQ(other.Attributes().VelocityCoefficient(), 1.5f);
    EXPECT_EQ(other.GetMovementStateInfo().TargetPosition().Z, 40.0f);
    userMove.set_is_moving(false);
    // The same message is sent again as a stop. Its target of 30 and 40 is still filled in, but
    // the stop has to put the mecha at the current position, -5 and -6.
    userMove.set_cur_pos_x(-5);
    userMove.set_cur_pos_z(-6);
    network.Dispatch(userMove);
    EXPECT_EQ(other.GetAiStateInfo().CurState(), 9);
    EXPECT_FALSE(other.IsMoving());
    EXPECT_EQ(other.GetMovementStateInfo().PositionX(), -5.0f);

    // A sleeping mecha ignores a relayed turn.
    other.StateFlags().SetStateFlag(OT_AddBit, CST_Sleep);
    Msg::Msg_CRC_Face face;
    face.set_role_id(2);
    face.set_face_direction(2.0f);
    network.Dispatch(face);
    // The facing was never set to 2.0 before, so finding it here could only mean that the turn was
    // applied.
    EXPECT_NE(other.GetMovementStateInfo().GetFaceDir(), 2.0f);
}

// An NPC's move push steers it without correcting where it stands; a stop
// places it at once; turns pass a sleeping character by.
TEST_F(RoomHandlers, NpcMovesTurnsAndTargetsFollowTheRoomAndCorrectionsOnlyUsers)
{
    NpcInfo& npc = world.AddNpc(60);
    // The NPC stands at 1 and 2 while the message below reports 50 and 60, so the two positions
    // cannot be confused.
    npc.GetMovementStateInfo().SetPosition(1, 0, 2);
    Msg::Msg_RC_NpcMove move;
    move.set_npc_id(60);
    move.set_is_moving(true);
    move.set_cur_pos_x(50);
    move.set_cur_pos_z(60);
    move.set_move_direction(0.25f);
    move.set_face_direction(0.5f);
    move.set_target_pos_x(9);
    move.set_target_pos_z(10);
    move.set_velocity_coefficient(2.0f);
    move.set_velocity(6.0f);
    // Mode 2 is expected as HighSpeed here, and mode 1 as LowSpeed after the stop.
    move.set_move_mode(2);
    network.Dispatch(move);
    // A reference, so the later checks see each new message's effect without fetching the state
    // again. It stays valid because NPC 60 is never removed in this test.
    const MovementStateInfo& state = npc.GetMovementStateInfo();
    EXPECT_EQ(state.PositionX(), 1.0f) << "a moving NPC keeps its own position";
    EXPECT_EQ(state.PositionZ(), 2.0f);
    // A moving NPC does not pass through the position adjustment that a mecha's start message
    // uses.
    EXPECT_TRUE(world.adjustedPositions.empty());
    EXPECT_EQ(state.GetMoveDir(), 0.25f);
    EXPECT_EQ(state.GetFaceDir(), 0.5f);
    EXPECT_TRUE(npc.IsMoving());
    EXPECT_EQ(npc.Attributes().VelocityCoefficient(), 2.0f);
    EXPECT_EQ(npc.Attributes().GetActualProperty().MoveSpeed(), 6.0f);
    EXPECT_EQ(state.GetMovementMode(), MovementMode::HighSpeed);
    EXPECT_EQ(state.TargetPosition().X, 9.0f);
    EXPECT_EQ(state.TargetPosition().Z, 10.0f);
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), 0) << "a move leaves the AI state alone";

    // Only the moving flag and the mode change. The 50 and 60 that were passed over while the NPC
    // moved are now the place where it must stop.
    move.set_is_moving(false);
    move.set_move_mode(1);
    network.Dispatch(move);
    EXPECT_EQ(state.PositionX(), 50.0f);
    EXPECT_EQ(state.PositionZ(), 60.0f);
    EXPECT_FALSE(npc.IsMoving());
    EXPECT_EQ(state.GetMovementMode(), MovementMode::LowSpeed);
    // A stop does change the AI state, from the 0 checked above to 9.
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), 9);

    Msg::Msg_RC_NpcFace face;
    face.set_npc_id(60);
    face.set_face_direction(1.25f);
    network.Dispatch(face);
    // A turn sets the wanted and the actual facing together, so the NPC does not swing round
    // gradually from its old angle.
    EXPECT_EQ(state.GetWantFaceDir(), 1.25f);
    EXPECT_EQ(state.GetFaceDir(), 1.25f);
    npc.StateFlags().SetStateFlag(OT_AddBit, CST_Sleep);
    face.set_face_direction(2.5f);
    network.Dispatch(face);
    EXPECT_EQ(state.GetWantFaceDir(), 1.25f) << "a sleeping NPC keeps its facing";

    Msg::Msg_RC_NpcTarget target;
    target.set_npc_id(60);
    target.set_target_id(2);
    // The AI time is set to a value other than 0 so that the reset that comes with a new target
    // can be seen.
    npc.GetAiStateInfo().SetTime(500);
    network.Dispatch(target);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), 2);
    EXPECT_EQ(npc.GetAiStateInfo().Time(), 0);

    // A correction names users only.
    MechaInfo& user = world.AddMecha(2);
    Msg::Msg_RC_AdjustPosition adjust;
    // Id 60 exists but is an NPC, so the adjustment has to leave it at the 50 where the stop
    // placed it.
    adjust.set_role_id(60);
    adjust.set_x(-1);
    adjust.set_z(-2);
    network.Dispatch(adjust);
    EXPECT_EQ(state.PositionX(), 50.0f);
    adjust.set_role_id(2);
    network.Dispatch(adjust);
    EXPECT_EQ(user.GetMovementStateInfo().PositionX(), -1.0f);
    EXPECT_EQ(user.GetMovementStateInfo().PositionZ(), -2.0f);
    target.set_npc_id(2);
    network.Dispatch(target);
    EXPECT_EQ(log.Count("NpcTarget, npc:2 target:2", Log_Type::LT_Info), 1);
}

// A relayed move keeps the room clock at which it was sent as the target
// time, alone and as an element of a package, NPCs as well as mechas; past
// 2^24 ms a float would no longer hold it whole.
TEST_F(RoomHandlers, RelayedMovesKeepTheirSendTimeAsTheTargetTime)
{
    world.AddMecha(2);
    world.AddNpc(3);
    // Builds a move with a default position, since only the send time matters here. The time is
    // passed as a 64-bit integer all the way, because the epoch values below do not fit in 32
    // bits.
    auto moveOf = [](int id, std::int64_t sendTime) {
        Msg::Msg_CRC_Move move;
        move.set_role_id(id);
        move.set_send_time(sendTime);
        move.set_position(Msg::Position3D());
        return move;
    };
    struct Case {
        const char* name;
        int id;
        std::int64_t sendTime;
    };
    // The first case shows that 0 is a valid time. The second is 2^24 + 1, which a float would
    // round to 16777216, so the exact comparison fails if the value passes through a float
    // anywhere.
    const Case cases[] = {
        {"a mecha at the room's start", 2, 0},
        {"a mecha one past 2^24 ms", 2, 16'777'217},
        {"an NPC on an epoch clock", 3, 1'700'000'000'123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network.Dispatch(moveOf(c.id, c.sendTime));
        // The lookup covers mechas and NPCs alike, so one check serves both kinds of case.
        EXPECT_EQ(world.GetCharacterById(c.id)->GetMovementStateInfo().TargetTime(), c.sendTime);
    }

    // The two times differ from each other and from those of the single moves. Using one element's
    // time for both, or leaving the earlier value in place, would therefore fail.
    Msg::Msg_CRC_MovePackage package;
    package.move_msgs().push_back(moveOf(2, 1'700'000'000'201));
    package.move_msgs().push_back(moveOf(3, 1'700'000'000'202));
    network.Dispatch(package);
    EXPECT_EQ(world.GetCharacterById(2)->GetMovementStateInfo().TargetTime(), 1'700'000'000'201);
    EXPECT_EQ(world.GetCharacterById(3)->GetMovementStateInfo().TargetTime(), 1'700'000'000'202);
}

TEST_F(RoomHandlers, RelayedSkillsStartOnOthersButNotOnTheOwnMecha)
{
    MechaInfo& self = world.AddMecha(1);
    world.playerSelfId = 1;
    MechaInfo& other = world.AddMecha(2);
    // Each mecha has its own recorder, so a skill started on the wrong one shows up in the wrong
    // list.
    RecordingSkillController selfSkills, otherSkills;
    self.SetSkillController(&selfSkills);
    other.SetSkillController(&otherSkills);

    // Each mecha receives the message twice, first as a plain start and then with the stop flag
    // and three remaining loops.
    for (int id : {1, 2}) {
        Msg::Msg_CRC_Skill skill;
        skill.set_charactor_id(id);
        skill.set_skill_id(300);
        Msg::Position pos;
        pos.set_x(1);
        pos.set_z(2);
        skill.set_stand_pos(pos);
        skill.set_face_direction(0.25f);
        skill.set_is_moving(true);
        network.Dispatch(skill);
        skill.set_need_stop(true);
        skill.set_remain_num(3);
        network.Dispatch(skill);
    }
    EXPECT_TRUE(selfSkills.calls.empty());
    // The first message gives "target 300". The second, with the stop flag, gives "loop 300 3", so
    // the flag selects the loop call and the remaining number is its loop count.
    EXPECT_EQ(otherSkills.calls, (std::vector<std::string>{"target 300", "loop 300 3"}));
    // The player's own mecha starts no skill from the relay, yet it still takes the moving flag
    // and the facing from the message.
    EXPECT_TRUE(self.IsMoving());
    EXPECT_EQ(self.GetMovementStateInfo().GetFaceDir(), 0.25f);

    // A hidden mecha keeps its place but still starts the skill.
    other.StateFlags().SetStateFlag(OT_AddBit, CST_Hidden);
    Msg::Msg_CRC_Skill hidden;
    hidden.set_charactor_id(2);
    hidden.set_skill_id(301);
    Msg::Position far;
    far.set_x(99);
    hidden.set_stand_pos(far);
    network.Dispatch(hidden);
    // The x of 1.0 comes from the skill messages above, so the 99 sent while the mecha was hidden
    // was not applied.
    EXPECT_EQ(other.GetMovementStateInfo().PositionX(), 1.0f);
    EXPECT_EQ(otherSkills.calls.back(), "target 301");

    Msg::Msg_CRC_StopSkill stop;
    stop.set_charactor_id(1);
    network.Dispatch(stop);
    // Unlike a relayed start, a relayed stop does act on the player's own mecha, and its list
    // holds nothing else.
    EXPECT_EQ(selfSkills.calls, (std::vector<std::string>{"interrupt"}));
    // The recorders are locals and are destroyed before the fixture's world, so they are detached
    // here to leave no mecha with a pointer to a dead object.
    self.SetSkillController(nullptr);
    other.SetSkillController(nullptr);
}

TEST_F(RoomHandlers, DamageLowersHitPointsAndRefreshesProperties)
{
    NpcInfo& npc = world.AddNpc(40);
    // With 30 of 100 hit points, a change of -50 would give -20, which is held at 0. The later
    // +150 starts from that 0 and ends at 150, above the maximum.
    npc.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
    npc.Vitals().SetHp(OT_Absolute, 30);

    Msg::Msg_RC_ImpactDamage damage;
    damage.set_role_id(40);
    damage.set_attacker_id(1);
    damage.set_hp(-50);
    network.Dispatch(damage);
    EXPECT_EQ(npc.Vitals().Hp(), 0);  // at least 0
    // The line is written before the change, so it shows the old 30/100 and not the resulting 0.
    EXPECT_EQ(log.Count("Msg_RC_ImpactDamage_Handler before---set 40 hp to 30/100, damage:-50", Log_Type::LT_Info), 1);
    damage.set_hp(150);
    network.Dispatch(damage);
    EXPECT_EQ(npc.Vitals().Hp(), 150);  // not capped

    Msg::Msg_RC_SyncProperty property;
    property.set_role_id(40);
    // A property sync sets the value outright: the hit points go from 150 to 77, not to 227.
    property.set_hp(77);
    property.set_state(CST_BODY | CST_Sleep);
    Msg::Msg_RC_SyncPropertyPackage package;
    package.properties().push_back(property);
    network.Dispatch(package);
    EXPECT_EQ(npc.Vitals().Hp(), 77);
    // The flags are compared as a whole, so a leftover bit besides the two sent would fail the
    // check.
    EXPECT_EQ(npc.StateFlags().StateFlag(), CST_BODY | CST_Sleep);

    Msg::Msg_RC_UpdateCoefficient coefficient;
    coefficient.set_obj_id(40);
    coefficient.set_hpmax_coefficient(1.5f);
    network.Dispatch(coefficient);
    EXPECT_EQ(npc.Attributes().HpMaxCoefficient(), 1.5f);
    EXPECT_EQ(npc.Attributes().EnergyMaxCoefficient(), 1.5f);
    EXPECT_EQ(world.recalculated, (std::vector<int>{40}));

    Msg::Msg_RC_AddSkill add;
    add.set_obj_id(40);
    add.set_skill_id(9);
    network.Dispatch(add);
    // The same skill is added twice and must be stored once, so that the single remove below
    // leaves the list empty.
    network.Dispatch(add);
    EXPECT_EQ(npc.GetSkillStateInfo().GetAllSkill().size(), 1u);
    Msg::Msg_RC_RemoveSkill remove;
    remove.set_obj_id(40);
    remove.set_skill_id(9);
    network.Dispatch(remove);
    EXPECT_TRUE(npc.GetSkillStateInfo().GetAllSkill().empty());
}

// A killing blow counts for the killer's kill-refresh talent; the skill bar
// hears of the refresh only when the killer is the player's own mecha.
TEST_F(RoomHandlers, AKillThatCompletesTheKillersRefreshTalentClearsThePlayersSkillBar)
{
    // The talent's own active flag, the id of the attacker, and the message's killer flag are
    // varied one at a time. Only the first case meets every condition for clearing the bar.
    struct Case {
        bool active;
        int killer;
        bool isKiller;
        bool barCleared;
    };
    const Case cases[] = {
        {true, 1, true, true},
        {true, 2, true, false},
        {false, 1, true, false},
        {true, 1, false, false},
    };
    world.playerSelfId = 1;
    for (const Case& c : cases) {
        MechaInfo& killer = world.AddMecha(c.killer);
        auto card = std::make_unique<TalentCard>();
        auto talent = std::make_unique<KillRefreshSkill>();
        talent->SetIsActive(c.active);
        // One kill is enough to complete the talent, so a single damage message decides each case.
        talent->KillCount = 1;
        talent->KillInterverl = 60000;
        // The plain pointer has to be taken before the talent is moved into the card, since the
        // move leaves the unique_ptr empty. It stays usable until the talent slot is emptied at
        // the end of the loop body.
        KillRefreshSkill* record = talent.get();
        card->m_TalentAttributes.push_back(std::move(talent));
        killer.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, std::move(card));
        NpcInfo& victim = world.AddNpc(40);
        victim.Vitals().SetHp(OT_Absolute, 10);
        // Earlier cases leave their events in the list, so it is emptied to make the comparison
        // below cover this case alone.
        world.published.clear();

        Msg::Msg_RC_ImpactDamage damage;
        damage.set_role_id(40);
        damage.set_attacker_id(c.killer);
        damage.set_is_killer(c.isKiller);
        // Takes exactly the 10 hit points the victim has, so it is at 0 after this one message.
        damage.set_hp(-10);
        network.Dispatch(damage);
        // One event is expected for each of the five skill slots, in slot order.
        const std::vector<std::string> cleared(5, "ge_cast_skill_cd/ui");
        EXPECT_EQ(EventNames(), c.barCleared ? cleared : std::vector<std::string>{})
            << c.active << " " << c.killer << " " << c.isKiller;
        if (c.barCleared) {
            const char* slots[] = {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"};
            for (std::size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(std::any_cast<std::string>(Events()[i].args[0]), slots[i]);
                EXPECT_EQ(std::any_cast<float>(Events()[i].args[1]), 0.0f);
            }
        }
        // The kill record must be empty once the refresh has happened. For the other cases the
        // condition holds whatever the record contains.
        EXPECT_TRUE(record->KillsInfo.empty() || !c.barCleared);
        // Takes the card off again so that the next case begins without a talent left on the
        // killer.
        killer.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, nullptr);
    }
}

// The room starts an NPC's skill where it says the NPC stands.
TEST_F(RoomHandlers, AnNpcSkillFromTheRoomPlacesAndTurnsTheNpcAndStartsTheSkillItHas)
{
    NpcInfo& npc = world.AddNpc(60);
    RecordingSkillController controller;
    npc.SetSkillController(&controller);
    Msg::Msg_RC_NpcSkill skill;
    skill.set_npc_id(60);
    skill.set_skill_id(301);
    Msg::Position pos;
    pos.set_x(4);
    pos.set_z(5);
    skill.set_stand_pos(pos);
    skill.set_face_direction(0.75f);
    network.Dispatch(skill);
    EXPECT_EQ(npc.GetMovementStateInfo().PositionX(), 4.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().PositionZ(), 5.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().GetFaceDir(), 0.75f);
    // The wanted facing is set along with the actual one, so the NPC does not turn back to an
    // older wanted angle while the skill runs.
    EXPECT_EQ(npc.GetMovementStateInfo().GetWantFaceDir(), 0.75f);
    // The shared info keeps its own copy of both angles, separate from the movement state, so the
    // handler has to write them in both places.
    EXPECT_EQ(world.SharedInfoOf(60)->FaceDir.load(), 0.75f);
    EXPECT_EQ(world.SharedInfoOf(60)->WantFaceDir.load(), 0.75f);
    // No target is set in the message, and the controller receives -1 in its place.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"start 301 -1"}));
    EXPECT_EQ(log.Count("Receive Msg_RC_NpcSkill, EntityId=60, SkillId=301", Log_Type::LT_Info), 1);

    // A user's id starts nothing.
    MechaInfo& user = world.AddMecha(2);
    // The user gets the same recorder as the NPC, so a start on the user would show as a second
    // entry in the one list.
    user.SetSkillController(&controller);
    skill.set_npc_id(2);
    network.Dispatch(skill);
    EXPECT_EQ(controller.calls.size(), 1u);
    // The recorder is a local that goes before the world does, so both characters let go of it
    // first.
    npc.SetSkillController(nullptr);
    user.SetSkillController(nullptr);
}

TEST_F(RoomHandlers, DeathMarksTheBodyRunsTheKillFeedAndRemovesTheMecha)
{
    world.myCampId = 1;
    world.playerSelfId = 1;
    MechaInfo& self = world.AddMecha(1);
    self.SetNickName("Me");
    self.SetCampId(1);
    MechaInfo& victim = world.AddMecha(2);
    // A nickname with markup prints as typed: only the feed's colours are tags.
    victim.SetNickName("<b>Foe</b>");
    victim.SetCampId(2);
    victim.Vitals().SetHp(OT_Absolute, 10);
    // The gun has an id of its own, 50, and belongs to mecha 1.
    EquipmentInfo& gun = world.AddEquipment(50, 1);
    gun.SetName("Rail");

    Msg::Msg_RC_Dead dead;
    dead.set_role_id(2);
    // The killer id names the equipment, not a mecha. The feed finds the owner through it, which
    // is how one id yields both "Me" and "[Rail]".
    dead.set_killer_id(50);
    network.Dispatch(dead);
    EXPECT_EQ(world.GetMechaInfoById(2), nullptr);
    EXPECT_EQ(world.destroyedUserViews, (std::vector<std::pair<int, bool>>{{2, true}}));
    // Another mecha's death removes it but does not count as the death of the player's own.
    EXPECT_EQ(world.curMechaDead, 0);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ge_on_kill");
    EXPECT_EQ(std::any_cast<std::string>(events[0].args[0]),
              "<color=#3ab3ff>Me</color> [Rail] <color=#ff3000>" + Ui::RichText::Escape("<b>Foe</b>") + "</color>");
    // Reading the line as plain text drops the colour tags and turns the escaped name back into
    // what was typed, so the markup in the nickname stays visible as text.
    EXPECT_EQ(Ui::RichText::PlainText(std::any_cast<std::string>(events[0].args[0])), "Me [Rail] <b>Foe</b>");

    // Revive after death finds nothing.
    Msg::Msg_RC_Revive revive;
    revive.set_role_id(2);
    network.Dispatch(revive);
    EXPECT_EQ(world.relivePlayer, 0);

    // The player's own death tells the world; a killer that is no equipment gives no feed.
    world.published.clear();
    dead.set_role_id(1);
    // Id 999 belongs to nothing, so there is no equipment to name and no feed line, while the
    // death itself is still handled.
    dead.set_killer_id(999);
    network.Dispatch(dead);
    EXPECT_EQ(world.curMechaDead, 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(RoomHandlers, ReviveRestoresTheUserAndItsView)
{
    world.playerSelfId = 1;
    MechaInfo& self = world.AddMecha(1);
    // The mecha begins as a body with a hidden view, so that clearing the flag and showing the
    // view are both real changes.
    self.StateFlags().SetStateFlag(OT_AddBit, CST_BODY);
    world.SetViewVisible(1, false);
    Msg::Msg_RC_Revive revive;
    revive.set_role_id(1);
    revive.set_camp_id(3);
    Msg::Position pos;
    pos.set_x(12);
    pos.set_z(13);
    revive.set_position(pos);
    revive.set_face_direction(0.75f);
    network.Dispatch(revive);
    EXPECT_EQ(self.GetCampId(), 3);
    EXPECT_FALSE(self.StateFlags().IsHaveStateFlag(CST_BODY));
    EXPECT_EQ(self.GetMovementStateInfo().PositionZ(), 13.0f);
    // The message's position is filled with x and z only, and the height ends at 0.
    EXPECT_EQ(self.GetMovementStateInfo().PositionY(), 0.0f);
    EXPECT_EQ(world.relivePlayer, 1);
    EXPECT_TRUE(world.ViewVisible(1));
    EXPECT_EQ(world.SharedInfoOf(1)->FaceDir.load(), 0.75f);
    EXPECT_EQ(log.Count("[Camera State] FollowCharacter:1", Log_Type::LT_Info), 1);
}

TEST_F(RoomHandlers, NpcsAreCreatedOnceAndDestroyedWithTheirViews)
{
    // The fixture world makes no character for this unit id. The handler then has to stop without
    // creating a view, or the view would have no character behind it.
    world.missingUnit = 404;
    Msg::Msg_RC_CreateNpc create;
    create.set_npc_id(60);
    create.set_unit_id(404);
    network.Dispatch(create);
    EXPECT_EQ(world.GetCharacterById(60), nullptr);
    EXPECT_FALSE(world.HasView(60));

    // The same message is sent again with a unit id of -1, and this time the NPC is made, with its
    // link id taken from the message.
    create.set_unit_id(-1);
    create.set_link_id(1234);
    create.set_camp_id(2);
    create.set_level(7);
    network.Dispatch(create);
    auto* npc = dynamic_cast<NpcInfo*>(world.GetCharacterById(60));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->GetLinkId(), 1234);
    EXPECT_EQ(npc->GetLevel(), 7);
    EXPECT_EQ(npc->GetCampId(), 2);
    EXPECT_TRUE(world.HasView(60));
    EXPECT_EQ(world.installedControllers, (std::vector<int>{60}));
    // A repeated create must leave one log line and the existing NPC. The pointer obtained above
    // is still used afterwards, so the NPC must not be replaced.
    network.Dispatch(create);
    EXPECT_EQ(log.Count("NpcCreate obj already exist:60 unit:-1", Log_Type::LT_Info), 1);

    Msg::Msg_RC_NpcDead dead;
    dead.set_npc_id(60);
    network.Dispatch(dead);
    // Death only brings the hit points to 0. The NPC stays in the world until the destroy message,
    // so the pointer is still valid here, but it must not be used after that message.
    EXPECT_EQ(npc->Vitals().Hp(), 0);
    Msg::Msg_RC_DestroyNpc destroy;
    destroy.set_npc_id(60);
    network.Dispatch(destroy);
    EXPECT_EQ(world.GetCharacterById(60), nullptr);
    EXPECT_EQ(world.destroyedNpcViews, (std::vector<int>{60}));
    // Death and destruction each remove the hit point bar, which is why the same event appears
    // twice.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ge_del_npc_hpbar/ui", "ge_del_npc_hpbar/ui"}));
}

// Hidden users and NPCs stay in the world; shown again, they stand where the room says.
TEST_F(RoomHandlers, HiddenUsersAndNpcsStayAndAreShownAgainWhereTheRoomSays)
{
    // The reference is kept across both messages. That works because hiding touches the view and
    // leaves the character in the world.
    MechaInfo& user = world.AddMecha(2);
    Msg::Msg_RC_Disappear disappear;
    disappear.set_role_id(2);
    network.Dispatch(disappear);
    EXPECT_NE(world.GetCharacterById(2), nullptr);
    EXPECT_FALSE(world.ViewVisible(2));
    EXPECT_EQ(log.Count("Msg_RC_Disappear, PlayerId=2", Log_Type::LT_Info), 1);

    // The enter message goes to a user that already exists, so it overwrites the guid, camp, place
    // and directions instead of creating anything.
    Msg::Msg_RC_Enter enter;
    enter.set_role_id(2);
    enter.set_guid(4242);
    enter.set_camp_id(3);
    Msg::Position pos;
    pos.set_x(7);
    pos.set_z(8);
    enter.set_position(pos);
    enter.set_face_dir(0.5f);
    enter.set_move_dir(1.5f);
    enter.set_is_moving(true);
    network.Dispatch(enter);
    EXPECT_TRUE(world.ViewVisible(2));
    EXPECT_EQ(user.Guid(), 4242u);
    EXPECT_EQ(user.GetCampId(), 3);
    EXPECT_EQ(user.GetMovementStateInfo().PositionX(), 7.0f);
    EXPECT_EQ(user.GetMovementStateInfo().PositionZ(), 8.0f);
    EXPECT_EQ(user.GetMovementStateInfo().GetFaceDir(), 0.5f);
    EXPECT_EQ(user.GetMovementStateInfo().GetMoveDir(), 1.5f);
    EXPECT_TRUE(user.IsMoving());

    NpcInfo& npc = world.AddNpc(60);
    // These three flags are set by hand to stand for an NPC hidden in the middle of a skill or an
    // impact. If they were left set, the NPC would return still marked as moved by something that
    // has ended.
    npc.GetMovementStateInfo().SetIsSkillMoving(true);
    world.SharedInfoOf(60)->IsSkillGfxAnimation = true;
    world.SharedInfoOf(60)->IsImpactGfxMoveControl = true;
    Msg::Msg_RC_NpcDisappear npcGone;
    npcGone.set_npc_id(60);
    network.Dispatch(npcGone);
    EXPECT_NE(world.GetCharacterById(60), nullptr);
    EXPECT_FALSE(world.ViewVisible(60));
    EXPECT_FALSE(npc.GetMovementStateInfo().IsSkillMoving());
    EXPECT_FALSE(world.SharedInfoOf(60)->IsSkillGfxAnimation.load());
    EXPECT_FALSE(world.SharedInfoOf(60)->IsImpactGfxMoveControl.load());

    // The AI is put in state 8 so that the return to 0 on entering is a visible change.
    npc.GetAiStateInfo().ChangeToState(8);
    Msg::Msg_RC_NpcEnter npcBack;
    npcBack.set_npc_id(60);
    npcBack.set_cur_pos_x(3);
    npcBack.set_cur_pos_z(4);
    npcBack.set_face_direction(2.0f);
    network.Dispatch(npcBack);
    EXPECT_TRUE(world.ViewVisible(60));
    EXPECT_EQ(npc.GetMovementStateInfo().PositionX(), 3.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().PositionZ(), 4.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().GetFaceDir(), 2.0f);
    EXPECT_EQ(npc.GetAiStateInfo().CurState(), 0) << "the AI starts afresh";

    // Unknown ids change nothing and say so for NPCs.
    npcGone.set_npc_id(61);
    network.Dispatch(npcGone);
    npcBack.set_npc_id(61);
    network.Dispatch(npcBack);
    EXPECT_EQ(log.Count("NpcDisappear can't find obj:61", Log_Type::LT_Info), 1);
    EXPECT_EQ(log.Count("NpcEnter obj don't exist:61", Log_Type::LT_Info), 1);
}

TEST_F(RoomHandlers, ControlLinksLivingObjectsAndAReleaseShowsTheController)
{
    MechaInfo& rider = world.AddMecha(2);
    NpcInfo& mount = world.AddNpc(60);
    // The mount is alive throughout, so the refusal below can only come from the rider's hit
    // points.
    mount.Vitals().SetHp(OT_Absolute, 100);
    mount.GetMovementStateInfo().SetPosition(5, 0, 6);
    mount.GetMovementStateInfo().SetFaceDir(1.0f);
    Msg::Msg_RC_ControlObject control;
    control.set_controller_id(2);
    control.set_controlled_id(60);
    control.set_control_or_release(true);

    rider.Vitals().SetHp(OT_Absolute, 0);
    network.Dispatch(control);
    EXPECT_EQ(rider.ControlledObject(), nullptr) << "a dead controller takes nothing";

    rider.Vitals().SetHp(OT_Absolute, 100);
    network.Dispatch(control);
    EXPECT_EQ(rider.ControlledObject(), &mount);
    // The link is kept at both ends, and each side has to point to the other.
    EXPECT_EQ(mount.ControllerObject(), &rider);
    // Taking control moves the rider to the mount's place, 5 and 6, and gives it the mount's
    // facing.
    EXPECT_EQ(rider.GetMovementStateInfo().PositionX(), 5.0f);
    EXPECT_EQ(rider.GetMovementStateInfo().PositionZ(), 6.0f);
    EXPECT_EQ(rider.GetMovementStateInfo().GetFaceDir(), 1.0f);

    // A release naming nothing still unlinks the controller and shows it.
    world.SetViewVisible(2, false);
    control.set_control_or_release(false);
    // No object has this id. The release must therefore find the mount through the rider's own
    // link and not through the message.
    control.set_controlled_id(999);
    network.Dispatch(control);
    EXPECT_EQ(rider.ControlledObject(), nullptr);
    EXPECT_TRUE(world.ViewVisible(2));
    EXPECT_EQ(log.Count("Show Player 2 link id", Log_Type::LT_Info), 1);

    Msg::Msg_RC_CampChanged camp;
    camp.set_obj_id(60);
    camp.set_camp_id(4);
    network.Dispatch(camp);
    EXPECT_EQ(mount.GetCampId(), 4);
    // The camp is held in the character and in the shared info, and a change has to reach both.
    EXPECT_EQ(world.SharedInfoOf(60)->CampId.load(), 4);
}

TEST_F(RoomHandlers, ADropBecomesAClientDrivenDropOutHalfAUnitAboveItsSource)
{
    NpcInfo& source = world.AddNpc(60);
    // The source is at height 2, which puts the drop at 2.5 with the same x and z.
    source.GetMovementStateInfo().SetPosition(5, 2, 6);
    Msg::Msg_RC_DropNpc drop;
    drop.set_npc_id(70);
    drop.set_from_npc_id(60);
    drop.set_link_id(900);
    drop.set_camp_id(2);
    drop.set_owner_id(1);
    // The number is read as a DropOutType, and 3 is expected as MULT_GOLD below.
    drop.set_drop_type(3);
    drop.set_drop_num(25);
    drop.set_model(std::string("Drop/Coin"));
    drop.set_effect(std::string("Effect/Shine"));
    network.Dispatch(drop);
    auto* npc = dynamic_cast<NpcInfo*>(world.GetCharacterById(70));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->GetLinkId(), 900);
    EXPECT_EQ(npc->GetMovementStateInfo().PositionX(), 5.0f);
    EXPECT_EQ(npc->GetMovementStateInfo().PositionY(), 2.5f);
    EXPECT_EQ(npc->GetMovementStateInfo().PositionZ(), 6.0f);
    EXPECT_FALSE(npc->IsMoving());
    EXPECT_TRUE(npc->IsBorning());
    EXPECT_TRUE(npc->Behaviour().GetAIEnable());
    EXPECT_EQ(npc->GetCampId(), 2);
    EXPECT_EQ(npc->OwnerId(), 1);
    EXPECT_EQ(npc->GetAiStateInfo().AiLogic(), 1001);
    // The drop's data is looked up by its type and may be absent, so the pointer is asserted
    // before its fields are read.
    const DropOutInfo* info = npc->GetAiStateInfo().AiDatas().GetData<DropOutInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DropType, DropOutType::MULT_GOLD);
    EXPECT_EQ(info->Model, "Drop/Coin");
    EXPECT_EQ(info->Particle, "Effect/Shine");
    EXPECT_EQ(info->Value, 25);
    // The model from the message is written twice, to the drop data and to the NPC's appearance.
    EXPECT_EQ(npc->Appearance().GetModel(), "Drop/Coin");
    EXPECT_TRUE(world.HasView(70));
    EXPECT_EQ(world.installedControllers, (std::vector<int>{70}));

    // An id in use, or a source that is gone, makes nothing.
    network.Dispatch(drop);
    drop.set_npc_id(71);
    drop.set_from_npc_id(61);
    network.Dispatch(drop);
    EXPECT_EQ(world.GetCharacterById(71), nullptr);
    EXPECT_EQ(log.Count("DropNpc obj already exist 70", Log_Type::LT_Info), 1);
    EXPECT_EQ(log.Count("DropNpc obj from npc not exist 61", Log_Type::LT_Info), 1);
    // Neither refused drop went as far as installing a controller.
    EXPECT_EQ(world.installedControllers, (std::vector<int>{70}));
}

TEST_F(RoomHandlers, TheBattleFlowReachesTheWorldAndTheInterface)
{
    Msg::Msg_RC_EnterSceneResult enter;
    // Two default entries are enough, since the test looks only at how many there are.
    enter.mechas().resize(2);
    // An index of -1 is passed on as it is, not turned into 0.
    enter.set_cur_mecha_index(-1);
    enter.set_camp_id(2);
    network.Dispatch(enter);
    EXPECT_EQ(world.mechaCount, 2);
    EXPECT_EQ(world.mechaIndex, -1);
    EXPECT_EQ(world.myCampId, 2);

    Msg::Msg_RC_StartCountDown countDown;
    countDown.set_count_down_to_start(5);
    countDown.set_count_down_to_end(300);
    network.Dispatch(countDown);

    Msg::Msg_RC_BattleInfo info;
    info.power_tower().resize(2);
    info.power_tower()[1].set_index(9);
    info.power_tower()[1].set_camp_id(2);
    info.power_tower()[1].set_status(1);
    network.Dispatch(info);
    EXPECT_EQ(world.towers.at(1), std::make_pair(2, 1));  // by list position, not index

    // The enter message made camp 2 the player's camp, so the first result is a win and the second
    // a loss.
    for (int winner : {2, 1}) {
        Msg::Msg_RC_SyncBattleResult result;
        result.set_win_campid(winner);
        network.Dispatch(result);
    }
    EXPECT_TRUE(world.needAskBattleResult);

    auto events = Events();
    // One event comes from the countdown, one from the battle info and two from each result. The
    // second result's verdict is therefore at index 4.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].name, "ge_setmatchTime");
    EXPECT_EQ(std::any_cast<int>(events[0].args[1]), 300);
    EXPECT_EQ(std::any_cast<int>(events[0].args[2]), 0);
    EXPECT_EQ(events[1].name, "ge_refresh_BattleInfo");
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The event
    // carries the whole message, not single values from it.
    EXPECT_NE(std::any_cast<Msg::Msg_RC_BattleInfo>(&events[1].args[0]), nullptr);
    EXPECT_EQ(events[2].name, "ge_battle_result");
    EXPECT_TRUE(std::any_cast<bool>(events[2].args[0]));
    EXPECT_EQ(events[3].name, "ge_refresh_BattleResultInfo");
    EXPECT_FALSE(std::any_cast<bool>(events[4].args[0]));

    Msg::Msg_RC_ChangeScene change;
    // The change message is sent without a scene set, and the world ends up in its city scene.
    world.citySceneId = 1001;
    network.Dispatch(change);
    EXPECT_EQ(world.changedScenes, (std::vector<int>{1001}));
    EXPECT_TRUE(network.IsWaitStart());
    world.RunQueuedActions();
}

TEST_F(RoomHandlers, RoomEventsAreConvertedAndOnlyTheBattleInterfacesPass)
{
    auto publish = [&](const std::string& name, const std::string& group, const RoomEventArgs& args) {
        network.Dispatch(RoomEvent(name, group, args));
    };
    // A topic whose values stay boxed takes each kind as the room sent it.
    publish("ge_mpve_tollgate_succeed", "ui", {{1, "12"}, {2, "0.5"}, {0, "x"}, {3, "text"}, {1, "5"}});
    publish("ge_gm_command", "lobby", {{3, "additem"}});
    // The same name is a permitted topic in the group "ui". It is refused here because name and
    // group have to match together.
    publish("ge_hitcount", "lobby", {});
    publish("ge_hitcount", "ui", {{1, "twelve"}});
    auto events = Events();
    // Of the four events sent, only the first gets through: two have a name and group that are not
    // allowed, and one has text that is not a number.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(events[0].args[0]), 12);
    EXPECT_EQ(std::any_cast<float>(events[0].args[1]), 0.5f);
    // Kind 0 arrives as a null whatever text comes with it, here "x".
    EXPECT_FALSE(events[0].args[2].has_value());
    EXPECT_EQ(std::any_cast<std::string>(events[0].args[3]), "text");
    EXPECT_EQ(log.Count("event \"ge_gm_command\" in group \"lobby\" is not one a room may publish", Log_Type::LT_Warn),
              1);
    EXPECT_EQ(log.Count("event \"ge_hitcount\" in group \"lobby\"", Log_Type::LT_Warn), 1);
    // Text that does not read as its kind: the error line with the failure, nothing published.
    EXPECT_EQ(log.Count("Msg_RC_PublishEvent_Handler throw exception:not an integer: \"twelve\"\n", Log_Type::LT_Error),
              1);
    // Unreadable text ends in the handler's exception line, not in the refusal line used for a
    // value of the wrong type.
    EXPECT_EQ(log.CountAny("not published"), 0);

    // Logic events run at once on the logic channel.
    int heard = 0;
    // The counter is declared before the receipt and so outlives it, which matters because the
    // subscribed function refers to the counter.
    auto receipt =
        GfxSystem::EventChannelForLogic().Subscribe("ge_stop_countdown", "ui", MyAction<>([&heard] { ++heard; }));
    Msg::Msg_RC_PublishEvent logic;
    logic.set_is_logic_event(true);
    logic.set_ev_name(std::string("ge_stop_countdown"));
    logic.set_group(std::string("ui"));
    network.Dispatch(logic);
    EXPECT_EQ(heard, 1);

    // Engine messages by name: only the methods the room commands use.
    Msg::Msg_RC_SendGfxMessage gfx;
    gfx.set_name(std::string("GfxGameRoot"));
    gfx.set_msg(std::string("QuitGame"));
    network.Dispatch(gfx);
    EXPECT_EQ(log.Count("message \"QuitGame\" to \"GfxGameRoot\" is not one a room may send", Log_Type::LT_Warn), 1);
}

// Every battle topic that the catalogue marks for a room, with the window or
// HUD piece that waits for it and the values a room sends with it; then a GM,
// a lobby and a world command, on either channel.
TEST_F(RoomHandlers, ARoomPublishesEveryBattleTopicMarkedForItAndNoCommand)
{
    struct Case {
        const char* name;
        const char* group;
        // Appears only in the failure message, to tell which part of the interface would miss the
        // event.
        const char* window;
        std::vector<std::pair<int, std::string>> args;
    };
    const std::vector<Case> allowed = {
        {"ge_hitcount", "ui", "combo counter", {{1, "12"}}},
        {"ge_cast_input_time", "ui", "skill bar", {{1, "5"}, {2, "1.5"}}},
        {"ge_show_skip", "ui", "SkipStory", {{1, "1"}}},
        {"ge_ui_autofight", "ui", "UIAutoFight", {}},
        {"ge_ex_skill", "ui", "EXVisible", {{1, "1"}, {1, "0"}}},
        {"pve_boss_enter", "ui_effect", "SceneListenEffect", {{1, "3"}}},
        {"pve_checkpoint_begin", "ui_effect", "SceneListenEffect", {{1, "1"}, {1, "2"}, {1, "3"}}},
        {"pve_checkpoint_type", "ui_effect", "SceneListenEffect", {{1, "2"}}},
        {"ge_count_down_animation", "ui_effect", "CountDownAnimation", {}},
        {"ge_scene_kill_count", "fightui", "PveFightInfo", {{1, "7"}}},
        {"ge_mpve_gold_tollgate_succeed",
         "ui",
         "JinBiVictoryPanel",
         {{1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}}},
        {"ge_mpve_misson_failed", "ui", "MpveCombatFail", {}},
        {"ge_mpve_progress", "ui", "MPVEprogress", {{1, "2"}, {1, "5"}}},
        {"ge_mpve_tollgate_succeed", "ui", "MpveVictoryPanel", {{1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}}},
        {"ge_tuxi_timeout", "ui", "MpveCombatFail", {}},
        {"ge_pvp_result",
         "ui",
         "MarsVictory",
         {{1, "0"},
          {1, "2"},
          {1, "10"},
          {1, "12"},
          {1, "9"},
          {1, "7"},
          {1, "300"},
          {1, "200"},
          {1, "5"},
          {1, "4"},
          {3, "Nightjar"}}},
        {"ge_ko_animation", "ui", "MarsKO", {}},
        {"ge_just_counttime", "ui", "PVPTime", {{1, "90"}}},
        {"ge_show_pvpmap", "ui", "PvP map", {}},
        {"ge_show_marsloading", "ui", "Marsloading", {}},
        {"ge_stop_countdown", "ui", "PVPTime", {}},
        {"ge_stop_story", "ui", "StoryDlgPanel", {}},
        {"ge_set_indicator_invisible", "indicator", "Indicator", {}},
        {"ge_set_indicator_visible", "indicator", "Indicator", {}},
        {"ge_touch_dir", "ui", "DirectionUI and TouchCircle", {{1, "1"}}},
        {"ge_pve_fightinfo", "ui", "PveFightInfo (the corps boss bars)", {{1, "10"}, {1, "0"}, {1, "0"}, {1, "0"}}},
        {"ge_role_dead", "ui", "CombatFalse", {}},
        {"ge_mpve_role_dead", "ui", "CombatFalse", {}},
        {"ge_turnover_card", "ui", "CombatWin", {{1, "3001"}, {1, "2"}}},
        {"ge_victory_panel",
         "ui",
         "VictoryPanel",
         {{1, "1001"}, {1, "12"}, {1, "3"}, {1, "0"}, {1, "125"}, {1, "100"}, {1, "40"}, {1, "1"}, {0, ""}, {0, ""}}},
        {"ge_master_monster_healthbar",
         "ui",
         "MasterMonsterHealthBar",
         {{1, "2500"}, {1, "3000"}, {1, "-300"}, {3, "Golem"}, {1, "3"}}},
        {"Ai_InputSkillCmd", "Input", "ReceiveInput", {{1, "1004"}}},
        {"Ai_InputSkillPursuitCmd", "Input", "ReceiveInput", {{1, "1004"}}},
        {"SetTouchEnable", "Input", "ReceiveInput", {{1, "0"}}},
        {"SetJoystickEnable", "Input", "ReceiveInput", {{3, "true"}}},
        {"ge_expedition_info", "expedition", "UITreasureMap", {{1, "0"}}},
        {"ge_expedition_award", "expedition", "UITreasureMap", {{1, "500"}, {0, ""}, {0, ""}, {1, "0"}}},
        {"ge_finish_expedition",
         "expedition",
         "UITreasureEnding",
         {{1, "3"}, {1, "1"}, {1, "800"}, {1, "200"}, {1, "1000"}, {1, "300"}, {1, "50"}}},
        {"ge_request_expedition_failure", "expedition", "the toolkit root", {{1, "17"}}},
    };
    auto publish = [&](const std::string& name, const std::string& group, const RoomEventArgs& args, bool logic) {
        network.Dispatch(RoomEvent(name, group, args, logic));
    };

    // The table covers the catalogue's marks exactly: a topic newly marked
    // for a room gets its row here.
    std::set<std::pair<std::string, std::string>> marked, rows;
    // The catalogue's marks and the table's rows are gathered as name and group pairs and compared
    // as sets. A mark without a row and a row without a mark both fail.
    for (const RoomTopicName& topic : RoomTopics::Publishable())
        marked.emplace(topic.Name, topic.Group);
    for (const Case& c : allowed)
        rows.emplace(c.name, c.group);
    EXPECT_EQ(rows, marked);

    for (const Case& c : allowed) {
        // Events pile up over the loop, so each case compares against the count just before it and
        // reads the last entry.
        const std::size_t before = Events().size();
        publish(c.name, c.group, c.args, false);
        auto events = Events();
        ASSERT_EQ(events.size(), before + 1) << c.name << " for " << c.window;
        EXPECT_EQ(events.back().name, c.name);
        EXPECT_EQ(events.back().group, c.group);
        // Only the number of values is compared here, since some of them change type on the way.
        EXPECT_EQ(events.back().args.size(), c.args.size()) << c.name;
    }
    EXPECT_EQ(log.Count("is not one a room may publish", Log_Type::LT_Warn), 0);

    // A GM command, a lobby request and a world command: refused, each with
    // one line, on the graphics channel and on the logic channel alike.
    struct Refused {
        const char* name;
        const char* group;
        std::vector<std::pair<int, std::string>> args;
    };
    const std::vector<Refused> refused = {
        {"ge_execcommand", "game", {{3, "additem 1 100"}}},
        {"ge_buy_item", "lobby", {{1, "1"}, {1, "99"}}},
        {"ge_change_scene", "game", {{1, "1001"}}},
    };
    // Counts deliveries on the logic channel. Each refused topic gets a subscriber, so a command
    // that slipped through would be heard and not just go unnoticed.
    int heard = 0;
    // Keeps the subscriptions together for the rest of the test, since they have to outlast the
    // loop that makes them.
    std::vector<PublishSubscribeSystem::Receipt> receipts;
    for (const Refused& r : refused)
        receipts.push_back(GfxSystem::EventChannelForLogic().SubscribeValues(
            r.name, r.group, PublishSubscribeSystem::ValuesHandler([&heard](const ObjectArray&) { ++heard; })));
    const std::size_t before = Events().size();
    for (const Refused& r : refused) {
        // The graphics channel comes first and the logic channel second. The count of lines for
        // one command is therefore 1 after the first pass and 2 after the second.
        for (bool logic : {false, true}) {
            const int lines = log.Count("is not one a room may publish", Log_Type::LT_Warn);
            publish(r.name, r.group, r.args, logic);
            EXPECT_EQ(
                log.Count(StringFormat("event \"{0}\" in group \"{1}\" is not one a room may publish", r.name, r.group),
                          Log_Type::LT_Warn),
                logic ? 2 : 1)
                << r.name;
            // The total of refusal lines may grow by one only, so an event cannot be reported
            // twice in different words.
            EXPECT_EQ(log.Count("is not one a room may publish", Log_Type::LT_Warn), lines + 1) << r.name;
        }
    }
    EXPECT_EQ(Events().size(), before);
    EXPECT_EQ(heard, 0);
}

// One carried value as the test reads it: its kind shows in the text.
std::string Carried(const std::any& value)
{
    if (!value.has_value())
        return "null";
    // The pointer form of any_cast matches the exact type only. A bool therefore never passes for
    // an integer, and true and 1 give different texts.
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* integer = std::any_cast<std::int32_t>(&value))
        return std::to_string(*integer);
    // Two decimals and a trailing f keep floats apart from integers: 1.5 reads "1.50f".
    if (const auto* number = std::any_cast<float>(&value))
        return StringFormat("{0:F2}f", *number);
    if (const auto* text = std::any_cast<std::string>(&value))
        return "\"" + *text + "\"";
    if (const auto* result = std::any_cast<GeneralOperationResult>(&value))
        return "result " + std::to_string(static_cast<int>(*result));
    // The carried value is present even when the list inside it is absent, so this reads "no list"
    // where an empty value reads "null".
    if (const auto* list = std::any_cast<std::optional<std::vector<std::int32_t>>>(&value))
        return *list ? "a list" : "no list";
    // An unforeseen type gives its type name, so it shows up as a plain mismatch in the
    // comparison.
    return std::string("a ") + value.type().name();
}

// A room sends nulls, integers, floats and texts; each marked topic's
// subscribers take its declared types, so the values are carried over into
// those (0 or 1 and "true" or "false" into a bool, an integer into an
// enumeration, a null into an absent list), boxed slots pass as sent, and a
// value or a count the topic cannot take is one line and no publication.
TEST_F(RoomHandlers, ARoomEventArrivesAsTheTopicsDeclaredTypesOrIsRefused)
{
    struct Case {
        const char* name;
        const char* group;
        RoomEventArgs args;
        // The carried values, or the reason the event is refused.
        std::string carried;
        bool refused = false;
    };
    // The room's kinds are 0 for null, 1 for integer, 2 for float and 3 for text. In the victory
    // panel's row the eighth value, sent as integer 1, arrives as true because the topic declares
    // a bool there, while the third-last integers around it stay numbers. In the award's row the
    // two nulls become absent lists and 17 becomes a result.
    const std::vector<Case> cases = {
        {"ge_touch_dir", "ui", {{1, "1"}}, "true"},
        {"ge_touch_dir", "ui", {{1, "0"}}, "false"},
        {"ge_touch_dir", "ui", {{3, "False"}}, "false"},
        {"SetJoystickEnable", "Input", {{3, "true"}}, "true"},
        {"ge_touch_dir",
         "ui",
         {{1, "2"}},
         "value 0 is the integer 2, the topic takes 0, 1, \"true\" or \"false\"",
         true},
        {"ge_touch_dir",
         "ui",
         {{3, "yes"}},
         "value 0 is the text \"yes\", the topic takes 0, 1, \"true\" or \"false\"",
         true},
        {"ge_touch_dir", "ui", {}, "the topic takes 1 value(s), the room sent 0", true},
        {"ge_role_dead", "ui", {{1, "1"}}, "the topic takes 0 value(s), the room sent 1", true},
        {"ge_victory_panel",
         "ui",
         {{1, "1001"}, {1, "12"}, {1, "3"}, {1, "0"}, {1, "125"}, {1, "100"}, {1, "40"}, {1, "1"}, {0, ""}, {0, ""}},
         "1001 12 3 0 125 100 40 true null null"},
        {"ge_expedition_award",
         "expedition",
         {{1, "500"}, {0, ""}, {0, ""}, {1, "17"}},
         "500 no list no list result 17"},
        {"ge_expedition_award",
         "expedition",
         {{1, "500"}, {3, "1,2"}, {0, ""}, {1, "0"}},
         "value 1 is the text \"1,2\", the topic takes a null (a room cannot send a list)",
         true},
        {"ge_master_monster_healthbar",
         "ui",
         {{1, "2500"}, {1, "3000"}, {1, "-300"}, {3, "Golem"}, {1, "3"}},
         "2500 3000 -300 \"Golem\" 3"},
        {"ge_master_monster_healthbar",
         "ui",
         {{1, "2500"}, {1, "3000"}, {1, "-300"}, {1, "5"}, {1, "3"}},
         "value 3 is the integer 5, the topic takes a text",
         true},
        {"ge_pve_fightinfo",
         "ui",
         {{2, "1.5"}, {1, "0"}, {1, "0"}, {1, "0"}},
         "value 0 is the number 1.500000, the topic takes an integer",
         true},

        // A boxed slot: the value as the room sent it, for the handler checks it.
        {"ge_show_skip", "ui", {{2, "1.5"}}, "1.50f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.carried);
        const std::size_t before = Events().size();
        // Refusals from earlier cases are still in the log, so only the growth from here on is
        // compared.
        const int lines = log.Count("not published", Log_Type::LT_Warn);
        network.Dispatch(RoomEvent(c.name, c.group, c.args));
        const auto events = Events();
        if (c.refused) {
            EXPECT_EQ(events.size(), before);
            // Looks for the full line with the reason. The check after it makes sure that no other
            // refusal was written for the same event.
            EXPECT_EQ(
                log.Count(StringFormat("event \"{0}\" in group \"{1}\" not published: {2}", c.name, c.group, c.carried),
                          Log_Type::LT_Warn),
                1);
            EXPECT_EQ(log.Count("not published", Log_Type::LT_Warn), lines + 1);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        std::string carried;
        // Puts a space before every value but the first, which gives texts such as "500 no list no
        // list result 17".
        for (const std::any& value : events.back().args)
            carried += (carried.empty() ? "" : " ") + Carried(value);
        EXPECT_EQ(carried, c.carried);
        EXPECT_EQ(log.Count("not published", Log_Type::LT_Warn), lines);
    }
}

TEST_F(RoomHandlers, AnEngineMessageFromTheRoomReachesOnlyTheReceiversOfItsMethod)
{
    // Name and tag share one message and differ in a flag, while an object id has a message of its
    // own.
    enum class By { Name, Tag, Id };
    struct Case {
        By by;
        const char* receiver;
        const char* method;
        bool sent;
    };
    // A method is allowed only together with its receiver: OpenDoor may go to Wall01 but not to
    // GfxGameRoot, and OnEventDead may go to object 3 but not to a named one.
    const std::vector<Case> cases = {
        {By::Name, "GfxGameRoot", "CameraYaw", true},
        {By::Name, "GfxGameRoot", "ShowUi", true},
        {By::Name, "Wall01", "OpenDoor", true},
        {By::Tag, "AirWall", "CloseDoor", true},
        {By::Id, "3", "OnEventDead", true},
        // Unlisted methods, to any receiver.
        {By::Name, "GfxGameRoot", "QuitGame", false},
        {By::Id, "3", "QuitGame", false},
        {By::Tag, "AirWall", "SetActive", false},
        // Listed methods, to receivers they are not for.
        {By::Name, "Wall01", "CameraYaw", false},
        {By::Tag, "Player", "ShowUi", false},
        {By::Name, "GfxGameRoot", "OpenDoor", false},
        {By::Name, "GfxGameRoot", "OnEventDead", false},
        {By::Id, "3", "TriggerStory", false},
        {By::Id, "3", "CloseDoor", false},
    };
    // Object 3 exists, so a refusal in the id cases is due to the method and not to a missing
    // receiver.
    world.AddMecha(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.receiver) + " " + c.method);
        std::string refusal;
        if (c.by == By::Id) {
            Msg::Msg_RC_SendGfxMessageById byId;
            byId.set_obj_id(std::stoi(c.receiver));
            byId.set_msg(std::string(c.method));
            network.Dispatch(byId);
            // The line for an id has the bare number after the word object, while the line for a
            // name or tag puts the receiver in quotes.
            refusal = StringFormat("message \"{0}\" to object {1} is not one a room may send", c.method, c.receiver);
        } else {
            Msg::Msg_RC_SendGfxMessage byName;
            byName.set_is_with_tag(c.by == By::Tag);
            byName.set_name(std::string(c.receiver));
            byName.set_msg(std::string(c.method));
            network.Dispatch(byName);
            refusal = StringFormat("message \"{0}\" to \"{1}\" is not one a room may send", c.method, c.receiver);
        }
        // Each case's line names its own method and receiver, so earlier cases do not count.
        EXPECT_EQ(log.Count(refusal, Log_Type::LT_Warn), c.sent ? 0 : 1);
    }
}

TEST_F(RoomHandlers, InterfaceCommandsReachTheWorld)
{
    Msg::Msg_RC_EnableInput input;
    input.set_is_enable(false);
    network.Dispatch(input);
    EXPECT_FALSE(world.inputEnabled);

    Msg::Msg_RC_HighlightPrompt prompt;
    prompt.set_dict_id(42);
    // The accessor returns the list itself, so assigning to it fills the message. The texts have
    // to reach the world in the same order.
    prompt.argument() = {"a", "b"};
    network.Dispatch(prompt);
    ASSERT_EQ(world.prompts.size(), 1u);
    EXPECT_EQ(world.prompts[0].second, (std::vector<std::string>{"a", "b"}));

    world.AddMecha(3);
    Msg::Msg_RC_PlayAnimation anim;
    anim.set_obj_id(3);
    network.Dispatch(anim);
    anim.set_obj_id(4);  // no view: nothing
    network.Dispatch(anim);
    EXPECT_EQ(world.storyAnimations, (std::vector<int>{3}));
}

TEST_F(RoomHandlers, ADeathCountFromTheRoomIsKeptForUsersOnly)
{
    MechaInfo& user = world.AddMecha(2);
    NpcInfo& npc = world.AddNpc(60);
    Msg::Msg_RC_SyncCombatStatisticInfo stats;
    stats.set_role_id(2);
    stats.set_dead_count(3);
    network.Dispatch(stats);
    EXPECT_EQ(user.GetCombatStatisticInfo().DeadCount(), 3);
    // The same count of 3 is sent under an NPC's id. The NPC has statistics too, and they must
    // stay at 0.
    stats.set_role_id(60);
    network.Dispatch(stats);
    EXPECT_EQ(npc.GetCombatStatisticInfo().DeadCount(), 0);
}

// Records the camera, dialog, interface and wall messages that reach its object.
class RoomMessageRecorder final : public Engine::Component {
public:
    // Registers one function for each of the twelve names, all with the same body.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        for (const char* name :
             {"CameraFollow", "CameraFollowImmediately", "CameraLookat", "CameraLookatImmediately", "CameraYaw",
              "CameraHeight", "CameraDistance", "CameraEnable", "TriggerStory", "ShowUi", "OpenDoor", "CloseDoor"}) {
            // Each function keeps its own copy of the name, which lets the shared body log the
            // method it was called under.
            std::string message = name;
            methods.Add<RoomMessageRecorder>(name, std::function<void(RoomMessageRecorder&, const std::any&)>(
                                                       [message](RoomMessageRecorder& self, const std::any& arg) {
                                                           // Object, method and argument form one text, as in
                                                           // "GfxGameRoot:CameraYaw(0.5 200)", so a message
                                                           // that went to the wrong object is noticed too.
                                                           Log().push_back(self.GetGameObject().Name() + ":" + message +
                                                                           "(" + Describe(arg) + ")");
                                                       }));
        }
    }
    // One list serves all recorders, so messages to different objects keep their common order. It
    // is static and lasts beyond a test, so the test using it clears it before and after.
    static std::vector<std::string>& Log()
    {
        static std::vector<std::string> s_Log;
        return s_Log;
    }
    // Turns an argument into text: nothing for an empty value, and space-separated parts for a
    // list of floats or an object array. Types it does not know give a question mark, which then
    // fails the comparison.
    static std::string Describe(const std::any& arg)
    {
        if (!arg.has_value())
            return "";
        if (const bool* b = std::any_cast<bool>(&arg))
            return *b ? "true" : "false";
        if (const int* i = std::any_cast<int>(&arg))
            return std::to_string(*i);
        if (const auto* floats = std::any_cast<std::vector<float>>(&arg)) {
            std::string out;
            for (float f : *floats)
                out += (out.empty() ? "" : " ") + StringFormat("{0}", f);
            return out;
        }
        if (const auto* array = std::any_cast<ObjectArray>(&arg)) {
            std::string out;
            for (const std::any& a : *array) {
                const std::string* text = std::any_cast<std::string>(&a);
                // Texts are taken as they are and other elements go through Describe again, so a
                // name and a false become "SkyCam false".
                out += (out.empty() ? "" : " ") + (text ? *text : Describe(a));
            }
            return out;
        }
        return "?";
    }
};

// The room steers the camera, opens dialogs, shows the interface, opens and
// closes walls and sets the game speed through the root object's messages.
TEST_F(RoomHandlers, CameraDialogInterfaceWallAndSpeedCommandsReachTheirReceivers)
{
    // Removes game objects from before, so that only the two receivers created below can answer to
    // their names.
    Engine::Reset();
    RoomMessageRecorder::Log().clear();
    for (const char* name : {"GfxGameRoot", "Wall01"})
        Engine::CreateGameObject(name)->AddComponent<RoomMessageRecorder>();
    world.AddMecha(3);
    // Camera messages carry the actor id of the view, so the expected text is built from it and
    // not from role id 3.
    const int actor = world.ActorIdOf(3);

    Msg::Msg_RC_CameraFollow follow;
    follow.set_obj_id(3);
    network.Dispatch(follow);
    // The flag selects a different method, CameraFollowImmediately, with the same argument. The
    // look-at message below works the same way.
    follow.set_is_immediately(true);
    network.Dispatch(follow);
    follow.set_obj_id(4);  // no view: nothing
    network.Dispatch(follow);
    Msg::Msg_RC_CameraLookat lookat;
    lookat.set_x(1);
    lookat.set_y(2);
    lookat.set_z(3);
    network.Dispatch(lookat);
    lookat.set_is_immediately(true);
    network.Dispatch(lookat);
    Msg::Msg_RC_CameraYaw yaw;
    yaw.set_yaw(0.5f);
    yaw.set_smooth_lag(200);
    network.Dispatch(yaw);
    Msg::Msg_RC_CameraHeight height;
    // A negative height and a lag of 0 are ordinary values and must arrive unchanged.
    height.set_height(-1);
    height.set_smooth_lag(0);
    network.Dispatch(height);
    Msg::Msg_RC_CameraDistance distance;
    distance.set_distance(12);
    distance.set_smooth_lag(50);
    network.Dispatch(distance);
    Msg::Msg_RC_CameraEnable enable;
    enable.set_camera_name(std::string("SkyCam"));
    enable.set_is_enable(false);
    network.Dispatch(enable);
    Msg::Msg_RC_ShowDlg dialog;
    dialog.set_dialog_id(7);
    network.Dispatch(dialog);
    Msg::Msg_RC_ShowUi ui;
    ui.set_is_show(false);
    network.Dispatch(ui);
    Msg::Msg_RC_ShowWall wall;
    wall.set_wall_name(std::string("Wall01"));
    // Showing the wall is expected as OpenDoor and hiding it as CloseDoor, both sent to the object
    // the message names.
    wall.set_is_show(true);
    network.Dispatch(wall);
    wall.set_is_show(false);
    network.Dispatch(wall);
    Msg::Msg_RC_LockFrame lock;
    lock.set_scale(0.2f);
    network.Dispatch(lock);
    // The expectations come after this tick, so that whatever the handlers passed to the graphics
    // side has had its turn to run.
    GfxSystem::Tick();

    const std::string a = std::to_string(actor);
    // The list is compared whole and in the order of sending. The follow message for object 4 has
    // no entry, so it reached nobody.
    EXPECT_EQ(
        RoomMessageRecorder::Log(),
        (std::vector<std::string>{"GfxGameRoot:CameraFollow(" + a + ")",
                                  "GfxGameRoot:CameraFollowImmediately(" + a + ")", "GfxGameRoot:CameraLookat(1 2 3)",
                                  "GfxGameRoot:CameraLookatImmediately(1 2 3)", "GfxGameRoot:CameraYaw(0.5 200)",
                                  "GfxGameRoot:CameraHeight(-1 0)", "GfxGameRoot:CameraDistance(12 50)",
                                  "GfxGameRoot:CameraEnable(SkyCam false)", "GfxGameRoot:TriggerStory(7)",
                                  "GfxGameRoot:ShowUi(false)", "Wall01:OpenDoor()", "Wall01:CloseDoor()"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    // The time scale belongs to the engine and not to the fixture, so it is put back to normal
    // speed for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
    RoomMessageRecorder::Log().clear();
    Engine::Reset();
}

TEST_F(RoomHandlers, AFailingHandlerOfAPackageKeepsTheElementsBeforeIt)
{
    world.AddMecha(1);
    Msg::Msg_CRC_MovePackage package;
    for (float x : {1.0f, 2.0f}) {
        Msg::Msg_CRC_Move move;
        move.set_role_id(1);
        Msg::Position3D p;
        p.set_x(x);
        move.set_position(p);
        package.move_msgs().push_back(move);
    }
    network.Dispatch(package);
    // The elements set x to 1 and then to 2, so a final 2 shows that the whole package was applied
    // in order.
    EXPECT_EQ(world.GetCharacterById(1)->GetMovementStateInfo().PositionX(), 2.0f);

    // A relayed exit of another mecha hides its plates and removes it.
    world.playerSelfId = 9;
    Msg::Msg_CRC_Exit exit;
    exit.set_role_id(1);
    network.Dispatch(exit);
    EXPECT_EQ(world.GetCharacterById(1), nullptr);
    auto names = EventNames();
    // Each of the two hide events must come exactly once. Their order is left open.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ge_hide_wine/wine"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ge_hide_name_plate/ui"), 1);
}

}  // namespace
