// The sword-man controller: input windows and break sections from the
// owner's skill records, graphic starts and stops through the bridge's
// queue, what the room hears, and mirroring summons.

#include <gtest/gtest.h>

#include "Client/Control/SwordManSkillController.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "GameObjects/Characters/OperateType.h"
#include "Support/ControlFixture.h"

using namespace ControlTests;

namespace {

// This id comes first after the verb in room lines, as in "Skill 1 1001 False 1".
constexpr int c_Player = 1;

// Gives each test a living player with skill 1001 in category A, locked for half a second after a
// start, and 1002 in B without a lock. The player's view is the first one added, so its actor is
// 500.
class SwordManTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_World.PlayerId = c_Player;
        m_World.Add(m_Mecha);
        m_World.AddView(c_Player, true);
        // Starts are refused for a dead owner, so the mecha needs health before any skill is
        // pushed.
        m_Mecha.Vitals().SetHp(OT_Absolute, 100);
        GiveSkill(m_Mecha, 1001, SkillCategory::kSkillA, 0.5f);
        GiveSkill(m_Mecha, 1002, SkillCategory::kSkillB);
        m_Mecha.SetSkillController(&m_Controller);
        // Builds the skill nodes from the records present now. Skills given later have no node
        // until Init runs again.
        m_Controller.Init();
    }

    void Push(SkillCategory category) { m_Controller.PushSkill(category, ScriptRuntime::Vector3(2, 0, 3)); }
    // The id must belong to the mecha, since the lookup result is dereferenced; after RemoveSkill
    // this cannot be used for that id.
    SkillInfo& Skill(int id) { return *m_Mecha.GetSkillStateInfo().GetSkillInfoById(id); }

    MechaInfo m_Mecha{c_Player};
    // Declared after the mecha because it is built from the mecha's address, and it takes the
    // recorder from the base fixture, which already exists by then.
    SwordManSkillController m_Controller{&m_Mecha, m_World.Gfx};
};

TEST_F(SwordManTest, AFollowingSkillWaitsForTheInputWindowThenForABreakWindow)
{
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    // The -1 is the target actor, as the mecha has no target yet.
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 -1 1001 0.00 True False"}));
    EXPECT_TRUE(Skill(1001).IsSkillActivated);

    // Before the skill's next input time: refused.
    SetTimeMs(10200);
    // The start at 10000 set the next input time to 10500, so a push at 10200 is turned away
    // instead of being queued.
    Push(SkillCategory::kSkillB);
    EXPECT_TRUE(m_Controller.WaiteSkillBuffer().empty());
    EXPECT_TRUE(LogHas("skill can't input"));

    // After it, the running skill has no window yet: the input waits.
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    m_Controller.OnTick();
    // Section times count from the start of the skill: 800 to 900 means 10800 to 10900 on the
    // clock. The tick at 10700 therefore still waits, and the one at 10850 falls inside.
    m_Controller.AddBreakSection(1001, SkillController::MOVE_BREAK_TYPE, 800, 900, false, "");
    SetTimeMs(10700);
    m_Controller.OnTick();
    EXPECT_TRUE(TakeGfx().empty());
    EXPECT_EQ(m_Controller.WaiteSkillBuffer().size(), 1u);

    // Inside the window the old skill stops and the new one starts in one tick.
    SetTimeMs(10850);
    m_Controller.OnTick();
    // The stop must come before the start. Its False is the section's own interrupt flag, which
    // was passed as false.
    EXPECT_EQ(TakeGfx(),
              (std::vector<std::string>{"StopSkill 500 1001 False", "StartSkill 500 -1 1002 0.00 True False"}));
    EXPECT_TRUE(m_Controller.WaiteSkillBuffer().empty());
}

TEST_F(SwordManTest, ASkillThatEndedNeedsNoWindow)
{
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    TakeGfx();
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    m_Controller.OnTick();
    // No break section was added, so time alone does not let the waiting skill in, even though its
    // input was accepted.
    EXPECT_TRUE(TakeGfx().empty());
    // The graphics side reports the end of the script.
    GameLogicNotification::Instance().OnGfxStopSkill(c_Player, 1001);
    // The notification was called directly, so no RunLogic is needed before the tick sees that
    // 1001 has ended.
    m_Controller.OnTick();
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 -1 1002 0.00 True False"}));
}

TEST_F(SwordManTest, AWindowWithAMessageMessagesTheRunningSkillAndTheWaitingOneStarts)
{
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    TakeGfx();
    // Covers 10000 to 12000, so the tick at 10600 is inside. With a message set, the running skill
    // is sent "go_on" and no StopSkill is issued.
    m_Controller.AddBreakSection(1001, SkillController::MOVE_BREAK_TYPE, 0, 2000, false, "go_on");
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    m_Controller.OnTick();
    EXPECT_EQ(TakeGfx(),
              (std::vector<std::string>{"SendMessage 500 1001 go_on", "StartSkill 500 -1 1002 0.00 True False"}));
}

TEST_F(SwordManTest, AnInterruptingWindowClearsTheSkillsControlOfTheCharacter)
{
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    TakeGfx();
    // Refers to the record that the view points at, so the checks below see what the controller
    // changes during the tick.
    SharedGameObjectInfo& record = *m_World.Views[c_Player].ObjectInfo;
    // These flags are set by hand because no real graphics run here; they stand for a skill that
    // has taken over movement, rotation and animation.
    record.IsSkillGfxMoveControl = true;
    record.IsSkillGfxRotateControl = true;
    record.IsSkillGfxAnimation = true;
    m_Mecha.GetMovementStateInfo().SetIsSkillMoving(true);
    // The fifth argument, true, makes this window interrupting. It reaches the graphics as the
    // True in StopSkill and brings the clearing checked below.
    m_Controller.AddBreakSection(1001, SkillController::MOVE_BREAK_TYPE, 0, 2000, true, "");
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    m_Controller.OnTick();
    EXPECT_EQ(TakeGfx(),
              (std::vector<std::string>{"StopSkill 500 1001 True", "StartSkill 500 -1 1002 0.00 True False"}));
    EXPECT_FALSE(record.IsSkillGfxMoveControl);
    EXPECT_FALSE(record.IsSkillGfxRotateControl);
    EXPECT_FALSE(record.IsSkillGfxAnimation);
    EXPECT_FALSE(m_Mecha.GetMovementStateInfo().IsSkillMoving());
    EXPECT_FALSE(Skill(1001).IsSkillActivated);
}

TEST_F(SwordManTest, ReleasingTheButtonDropsWaitingInputAndLeavesTheRunningSkill)
{
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    TakeGfx();
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    // Takes the category as a number, not a skill id. The waiting 1002 is dropped although it
    // never started.
    m_Controller.BreakSkill(static_cast<int>(SkillCategory::kSkillB));
    EXPECT_TRUE(m_Controller.WaiteSkillBuffer().empty());
    // The tick shows that the input is really gone: nothing starts, and the running 1001 gets no
    // stop.
    m_Controller.OnTick();
    EXPECT_TRUE(TakeGfx().empty());
    EXPECT_TRUE(Skill(1001).IsSkillActivated);
}

// What the room hears of starts and stops, by scene and by whose character casts.
TEST_F(SwordManTest, TheRoomHearsThePlayersStartsAndTheStopsOfThePlayerAndWhatItOwns)
{
    struct Case {
        Scene scene;
        const char* caster;
        std::vector<std::string> room;
    };
    // Only Pvp, MultiPve and Field send anything here. The player's own cast reports start and
    // stop, an NPC owned by the player reports only the stop, and an NPC of another owner reports
    // nothing.
    const std::vector<Case> cases = {
        {Scene::Pve, "player", {}},
        {Scene::PureClient, "player", {}},
        {Scene::CorpsBattle, "player", {}},
        {Scene::Pvp, "player", {"Skill 1 1001 False 1", "MoveControlStop 1 1001 True", "StopSkill 1 1001 0"}},
        {Scene::MultiPve, "player", {"Skill 1 1001 False 1", "MoveControlStop 1 1001 True", "StopSkill 1 1001 0"}},
        {Scene::Field, "player", {"Skill 1 1001 False 1", "MoveControlStop 1 1001 True", "StopSkill 1 1001 0"}},
        {Scene::Pvp, "owned", {"MoveControlStop 7 1001 True", "StopSkill 7 1001 0"}},
        {Scene::Pvp, "other", {}},
        {Scene::Pve, "owned", {}},
    };
    for (const Case& c : cases) {
        m_World.Room.clear();
        m_World.CurScene = c.scene;
        const std::string caster = c.caster;
        const int id = caster == "player" ? c_Player : 7;
        NpcInfo npc(7);
        // Owner 5 is not the player, which is what separates the "other" rows from the "owned"
        // ones.
        npc.SetOwnerId(caster == "owned" ? c_Player : 5);
        // The cast gives both branches a common type, so the reference binds to the mecha or the
        // NPC itself and no copy is made.
        CharacterInfo& character = caster == "player" ? static_cast<CharacterInfo&>(m_Mecha) : npc;
        if (caster != "player") {
            m_World.Add(npc);
            m_World.AddView(7);
            npc.Vitals().SetHp(OT_Absolute, 100);
            GiveSkill(npc, 1001, SkillCategory::kSkillA);
            GiveSkill(npc, 1002, SkillCategory::kSkillB);
        }
        // A fresh controller for each row, so no node, waiting input or current skill carries over
        // from the row before.
        SwordManSkillController controller(&character, m_World.Gfx);
        controller.Init();
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        controller.OnTick();
        controller.AddBreakSection(1001, SkillController::MOVE_BREAK_TYPE, 0, 100000, true, "");
        SetTimeMs(20000);
        controller.ForceInterruptCurSkill();
        // The clock goes back for the next row, whose start is again expected at 10000.
        SetTimeMs(10000);
        // The mecha's record is shared by the player rows. Its start left 10500 as the next input
        // time, which would refuse the next push at 10000.
        Skill(1001).nextInputTime = 0;
        EXPECT_EQ(m_World.Room, c.room) << SceneName(c.scene) << " " << c.caster << " " << id;
        // The NPC lives only for this pass of the loop, so its address must leave the map before
        // the scope ends.
        m_World.Characters.erase(7);
        m_World.Views.erase(7);
        // Throws away the graphic calls of this row, which are not compared here.
        TakeGfx();
    }
}

TEST_F(SwordManTest, StartRefusalsNameTheReason)
{
    m_Controller.OnTick();
    struct Case {
        const char* what;
        int skillId;
        bool dead;
        std::vector<std::string> events;
    };
    // Reason 1 goes with a skill whose record is gone while its node remains, and reason 2 with an
    // owner at zero health. Both also send ge_skill_false.
    const std::vector<Case> cases = {
        {"a node of a skill the owner lost", 1001, false, {"ui:ge_skill_cannot_cast reason1", "ui:ge_skill_false"}},
        {"a dead owner", 1002, true, {"ui:ge_skill_cannot_cast reason2", "ui:ge_skill_false"}},
    };
    for (const Case& c : cases) {
        // Done after Init, so the controller still has a node for 1001 but the owner no longer has
        // the skill behind it.
        if (c.skillId == 1001)
            m_Mecha.GetSkillStateInfo().RemoveSkill(1001);
        m_Mecha.Vitals().SetHp(OT_Absolute, c.dead ? 0 : 100);
        m_Controller.PushSkill(c.skillId == 1001 ? SkillCategory::kSkillA : SkillCategory::kSkillB,
                               ScriptRuntime::Vector3());
        m_Controller.OnTick();
        EXPECT_EQ(TakeEvents(), c.events) << c.what;
        // A refused input must not stay queued, or each later tick could try it again.
        EXPECT_TRUE(m_Controller.WaiteSkillBuffer().empty()) << c.what;
    }
    EXPECT_TRUE(TakeGfx().empty());
}

TEST_F(SwordManTest, APushedSkillInCoolDownIsTakenBackAndTheBarHearsIt)
{
    struct Case {
        SkillControlMode mode;
        std::vector<std::string> events;
    };
    // A joystick user is told the reason, while a touch user gets the tip hidden and the skill
    // marked false with no reason event.
    const std::vector<Case> cases = {
        {SkillControlMode::kJoystick, {"ui:ge_skill_cannot_cast reason4"}},
        {SkillControlMode::kTouch, {"ui:hide_skill_tip", "ui:ge_skill_false"}},
    };
    m_Mecha.Vitals().SetHp(OT_Absolute, 100);
    // In seconds: the clock is at 10, so five seconds of cool-down are left.
    Skill(1002).SetCDEndTime(15);
    for (const Case& c : cases) {
        m_Controller.SetSkillControlMode(c.mode);
        Push(SkillCategory::kSkillB);
        EXPECT_TRUE(m_Controller.WaiteSkillBuffer().empty());
        EXPECT_EQ(TakeEvents(), c.events) << ToString(c.mode);
    }
    EXPECT_TRUE(m_Controller.IsSkillInCD2(1002));
    EXPECT_FALSE(m_Controller.IsSkillInCD2(1001));
    // An id the owner does not have counts as not cooling down, and so does a category without a
    // skill, such as E below.
    EXPECT_FALSE(m_Controller.IsSkillInCD2(4242));
    EXPECT_TRUE(m_Controller.IsCategorySkillInCD(SkillCategory::kSkillB));
    EXPECT_FALSE(m_Controller.IsCategorySkillInCD(SkillCategory::kSkillE));
    SetTimeMs(15000);
    // At exactly 15 seconds the cool-down is over, so the end time itself is no longer part of it.
    EXPECT_FALSE(m_Controller.IsSkillInCD2(1002));
}

TEST_F(SwordManTest, ForcedStartsStartWithoutInputAndLogWhatStopsThem)
{
    m_Mecha.GetMovementStateInfo().SetWantFaceDir(1.5f);
    m_Mecha.SetIsMoving(true);
    // With nothing started yet the log says that the skill does not exist. The same failure after
    // 1002 has started names 1002 instead.
    EXPECT_FALSE(m_Controller.ForceStartSkill(4242, 9));
    EXPECT_TRUE(LogHas("----------ForceStartSkillError: 1 set cur skill 4242 failed! it's not exist"));
    EXPECT_TRUE(m_Controller.ForceStartSkill(1002, 9));
    EXPECT_FALSE(m_Controller.ForceStartSkill(4242, 9));
    EXPECT_TRUE(LogHas("----------ForceStartSkillError: 1 set cur skill 4242 failed! it's 1002"));
    // The wanted direction 1.5 and the moving flag come from the mecha. Target 9 is passed on as
    // given, although no such character is registered.
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 9 1002 1.50 True True"}));
    // A forced start bypasses the input nodes, so no node becomes current even though 1002 was
    // started.
    EXPECT_EQ(m_Controller.CurSkillNode(), nullptr);
    EXPECT_TRUE(m_World.Room.empty());
}

TEST_F(SwordManTest, TheTargetOfATargetStartIsTheTargetsActor)
{
    NpcInfo enemy(40);
    m_World.Add(enemy);
    m_Mecha.SetTargetId(40);
    // The target character exists but has no view, hence no actor to aim at.
    EXPECT_EQ(m_Controller.GetTargetActorID(), -1);
    const int actor = m_World.AddView(40).Actor;
    EXPECT_EQ(m_Controller.GetTargetActorID(), actor);
    // The 3 becomes the loop count on the skill record, and the target's actor 501 takes the place
    // of -1 in the start.
    EXPECT_TRUE(m_Controller.ForceStartTargetLoopSkill(1001, 3));
    EXPECT_TRUE(Skill(1001).inLoopSkill);
    EXPECT_EQ(Skill(1001).curLoopTime, 3);
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 501 1001 0.00 True False"}));
    m_Mecha.SetTargetId(-1);
    // Without a target the start still succeeds and aims at -1. The list below has no StopSkill,
    // so this start does not stop 1001 first.
    EXPECT_TRUE(m_Controller.ForceStartTargetSkill(1002));
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 -1 1002 0.00 True False"}));
}

TEST_F(SwordManTest, AForcedInterruptStopsTheSkillAndKeepsOnlyTheLastWaitingInput)
{
    // The default Pve scene sends no stops to the room, so the room lines below need a scene that
    // does.
    m_World.CurScene = Scene::Pvp;
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    // Loop state is written by hand to show that the interrupt leaves the loop as well as the
    // skill.
    Skill(1001).inLoopSkill = true;
    Skill(1001).curLoopTime = 4;
    SetTimeMs(10600);
    Push(SkillCategory::kSkillB);
    // Two inputs now wait, first 1002 and then 1001. The interrupt keeps the newest, even though
    // it names the skill being stopped.
    Push(SkillCategory::kSkillA);
    TakeGfx();
    // Removes the "Skill" line of the start, so the comparison below holds the stop lines alone.
    m_World.Room.clear();
    m_Controller.ForceInterruptCurSkill();
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StopSkill 500 1001 True"}));
    EXPECT_EQ(m_World.Room, (std::vector<std::string>{"MoveControlStop 1 1001 True", "StopSkill 1 1001 0"}));
    EXPECT_TRUE(Skill(1001).IsInterrupted);
    EXPECT_FALSE(Skill(1001).IsSkillActivated);
    EXPECT_FALSE(Skill(1001).inLoopSkill);
    // An assertion rather than an expectation, because calling back on an empty buffer is
    // undefined.
    ASSERT_EQ(m_Controller.WaiteSkillBuffer().size(), 1u);
    EXPECT_EQ(m_Controller.WaiteSkillBuffer().back()->SkillId, 1001);
    EXPECT_TRUE(LogHas("skill force interrupted 1001"));
}

TEST_F(SwordManTest, NodesAreBuiltOnePerCategoryFromTheOwnersSkills)
{
    MechaInfo hero(3);
    GiveSkill(hero, 2001, SkillCategory::kSkillA);
    // Same category as 2001: the later record takes over as head of A, so 2001 is left without a
    // node.
    GiveSkill(hero, 2002, SkillCategory::kSkillA);
    GiveSkill(hero, 2003, SkillCategory::kNone);
    GiveSkill(hero, 2004, SkillCategory::kSkillC);
    // An id that already heads a tree gets no second node; 2001 lost its place above and does.
    GiveSkill(hero, 2002, SkillCategory::kSkillD);
    GiveSkill(hero, 2001, SkillCategory::kSkillE);
    SwordManSkillController controller(&hero, m_World.Gfx);
    // Only the skill records are needed here; this hero has neither a view nor an entry in the
    // world.
    controller.Init();
    ASSERT_NE(controller.GetHead(SkillCategory::kSkillA), nullptr);
    EXPECT_EQ(controller.GetHead(SkillCategory::kSkillA)->SkillId, 2002);
    EXPECT_EQ(controller.GetHead(SkillCategory::kSkillC)->SkillId, 2004);
    // A skill in kNone is owned but gets no node, so it cannot be started by pushing a category.
    EXPECT_EQ(controller.GetHead(SkillCategory::kNone), nullptr);
    EXPECT_EQ(controller.GetHead(SkillCategory::kSkillD), nullptr);
    EXPECT_EQ(controller.GetHead(SkillCategory::kSkillE)->SkillId, 2001);
    EXPECT_TRUE(LogHas("-----------------init skill of 3"));
    // Each entry in the log is the category name followed directly by the id of its head.
    EXPECT_TRUE(LogHas("kSkillA2002 "));
}

TEST_F(SwordManTest, MirroringSummonsCopyStartsAndStopsButNotTheExSkill)
{
    GiveSkill(m_Mecha, 1010, SkillCategory::kEx);
    // The Ex skill was added after the base SetUp, so the nodes must be rebuilt to include it.
    m_Controller.Init();
    NpcInfo mirror(30);
    NpcInfo plain(31);
    for (NpcInfo* npc : {&mirror, &plain}) {
        m_World.Add(*npc);
        m_World.AddView(npc->GetId());
        // Both summons own 1001 and 1010, so a missing start cannot be explained by a missing
        // skill.
        GiveSkill(*npc, 1001, SkillCategory::kSkillA);
        GiveSkill(*npc, 1010, SkillCategory::kEx);
        m_Mecha.GetSkillStateInfo().AddSummonObject(npc);
    }
    // The one difference between the two summons: 30 mirrors the owner, while 31 stays silent.
    mirror.SetIsSimulateMove(true);
    SwordManSkillController mirrorController(&mirror, m_World.Gfx);
    SwordManSkillController plainController(&plain, m_World.Gfx);
    // Neither summon's controller is initialised, so copied starts have to work from skill records
    // and not from input nodes.
    mirror.SetSkillController(&mirrorController);
    plain.SetSkillController(&plainController);

    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    // Actor 501 is the mirror. Its copy carries False for the reload flag where the owner's start
    // has True, and the plain summon's 502 does not appear.
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 -1 1001 0.00 True False",
                                                   "StartSkill 501 -1 1001 0.00 False False"}));
    m_Controller.ForceInterruptCurSkill();
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StopSkill 500 1001 True", "StopSkill 501 1001 True"}));
    // The mirror has 1010 too, so its silence comes from the Ex category being left out of
    // mirroring.
    EXPECT_TRUE(m_Controller.ForceStartSkill(1010, -1));
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{"StartSkill 500 -1 1010 0.00 True False"}));
}

TEST_F(SwordManTest, WithoutAViewStartsChangeTheLogicOnly)
{
    // Removes the player's actor, so there is nothing to address a graphic call to.
    m_World.Views.clear();
    Push(SkillCategory::kSkillA);
    m_Controller.OnTick();
    EXPECT_TRUE(Skill(1001).IsSkillActivated);
    // Stopping must also cope with the missing view: it completes and queues no graphic call.
    m_Controller.ForceInterruptCurSkill();
    EXPECT_TRUE(TakeGfx().empty());
}

}

// The Q/E input window: a start of a directional skill tells the registered
// handler which follow-ups the Q and E keys may give and for how long.
class SwordManQEWindowTest : public SwordManTest {
protected:
    void SetUp() override
    {
        SwordManTest::SetUp();
        // In seconds, like the input lock; it shows up as 0.80 at the head of each report.
        m_Window.NextInputTime = 0.8f;
        m_Controller.RegisterSkillQECanInputHandler(
            SkillQECanInputHandler([this](float remainTime, std::vector<SkillNode*> nodes) {
                // A report is the remaining time followed by category:id for each offered node, so
                // "0.80 6:1003" offers skill 1003 in category 6, the Q skill.
                std::string line = StringFormat("{0:F2}", remainTime);
                for (const SkillNode* node : nodes)
                    line += StringFormat(" {0}:{1}", static_cast<int>(node->Category), node->SkillId);
                m_Reports.push_back(line);
            }));
    }
    // The skills of the mecha besides 1001 (A, with the window) and 1002 (B, without).
    void Give(const std::vector<std::pair<int, SkillCategory>>& skills)
    {
        for (const auto& [id, category] : skills)
            GiveSkill(m_Mecha, id, category);
        // The record keeps a pointer to m_Window, so a later change to that member would also
        // reach 1001.
        Skill(1001).ConfigData = &m_Window;
        // Rebuilds the nodes from the skills owned now. This also drops nodes of skills removed
        // after an earlier case.
        m_Controller.Init();
    }
    void Start(SkillCategory category)
    {
        Push(category);
        m_Controller.OnTick();
        TakeGfx();
    }
    // The graphics side ends the skill a while later.
    void Finish(int skillId)
    {
        // Moves well past the half-second lock of 1001, so the next start is not refused, and the
        // reported end means it needs no break window either.
        m_Now += 5000;
        SetTimeMs(m_Now);
        GameLogicNotification::Instance().OnGfxStopSkill(c_Player, skillId);
    }

    std::int64_t m_Now = 10000;
    SkillLogicData m_Window;
    std::vector<std::string> m_Reports;
};

TEST_F(SwordManQEWindowTest, ADirectionalStartOpensTheWindowForTheHeldQAndESkills)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<int, SkillCategory>> Skills;
        std::vector<std::string> Reports;
    };
    // In the last row E is given before Q but Q is reported first, so the order does not follow
    // the order in which skills were added.
    const std::vector<Case> cases = {
        {"no Q or E skill: no window", {}, {}},
        {"a Q skill", {{1003, SkillCategory::kSkillQ}}, {"0.80 6:1003"}},
        {"an E skill", {{1004, SkillCategory::kSkillE}}, {"0.80 7:1004"}},
        {"both, Q first", {{1004, SkillCategory::kSkillE}, {1003, SkillCategory::kSkillQ}}, {"0.80 6:1003 7:1004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Give(c.Skills);
        m_Reports.clear();
        Start(SkillCategory::kSkillA);
        EXPECT_EQ(m_Reports, c.Reports);
        // The running skill must end before the next row, or that row's push would wait for a
        // break window and report nothing.
        Finish(1001);
        for (const auto& [id, category] : c.Skills)
            m_Mecha.GetSkillStateInfo().RemoveSkill(id);
    }
}

TEST_F(SwordManQEWindowTest, AFollowUpItselfASkillWithoutAWindowAndALockedFollowUpOpenNone)
{
    Give({{1003, SkillCategory::kSkillQ}});
    // A Q skill opens no window of its own.
    Skill(1003).ConfigData = &m_Window;
    Start(SkillCategory::kSkillQ);
    Finish(1003);
    // A directional skill without an input window opens none.
    Start(SkillCategory::kSkillB);
    Finish(1002);
    // A locked follow-up is not offered.
    m_Controller.GetHead(SkillCategory::kSkillQ)->IsLocked = true;
    Start(SkillCategory::kSkillA);
    Finish(1001);
    // Checked once for the three starts above, since m_Reports has not been cleared in between.
    EXPECT_EQ(m_Reports, std::vector<std::string>{});

    // Unlocked it is, and inside the window the Q key's push queues it.
    m_Controller.GetHead(SkillCategory::kSkillQ)->IsLocked = false;
    Start(SkillCategory::kSkillA);
    EXPECT_EQ(m_Reports, std::vector<std::string>{"0.80 6:1003"});
    // The three finishes moved m_Now to 25000, so this is 25600: after the lock ends at 25500 and
    // before the window closes at 25800.
    SetTimeMs(m_Now + 600);  // past the lock of 1001, inside its window
    Push(SkillCategory::kSkillQ);
    // No tick follows the push, so the accepted skill is still waiting and can be inspected.
    ASSERT_EQ(m_Controller.WaiteSkillBuffer().size(), 1u);
    EXPECT_EQ(m_Controller.WaiteSkillBuffer().front()->SkillId, 1003);
}
