// What the graphics side's reports do on the logic side: who applies a hit
// and relays it, story messages by scene, summons, mirrors and the routing
// of input reports to the skill controllers.

#include <gtest/gtest.h>

#include <map>

#include "Client/Control/SwordManSkillController.h"
#include "GameObjects/Characters/OperateType.h"
#include "Support/ControlFixture.h"

using namespace ControlTests;

namespace {

// Ids 1, 40001 and 3 stand on this client's side in every case table: the player, the weapon it
// owns and the AI carrying its role guid. Ids 2, 40002 and 4 are their counterparts for another
// client, and 30000 is an NPC.
constexpr int c_Player = 1;
constexpr std::uint64_t c_Role = 777;

// Puts one character of each kind into the fake world, with ownership and AI guids already set. A
// test then only has to pick a scene and report by id, and it reads the effect back from the lists
// in m_World or from the members themselves, which the world hands out by id.
class NotificationTest : public ControlFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before this class writes its own player id, role guid and
        // characters into m_World.
        ControlFixture::SetUp();
        m_World.PlayerId = c_Player;
        m_World.RoleGuid = c_Role;
        for (CharacterInfo* c : std::initializer_list<CharacterInfo*>{&m_Player, &m_Weapon, &m_Other, &m_OtherWeapon,
                                                                      &m_Npc, &m_OurAi, &m_TheirAi}) {
            m_World.Add(*c);
            c->Vitals().SetHp(OT_Absolute, 100);
        }
        // The owner id is what turns a weapon's report into its robot's report. A hit sent by
        // 40001 is treated like one sent by player 1, while 40002 belongs to robot 2 and its hits
        // are left to another client.
        m_Weapon.SetOwnerId(c_Player);
        m_OtherWeapon.SetOwnerId(2);
        // An AI character is driven by the client whose role guid it carries. 777 equals RoleGuid,
        // so this client answers for id 3; 888 does not, so id 4 is somebody else's.
        m_OurAi.SetIsAI(true, c_Role);
        m_TheirAi.SetIsAI(true, 888);
    }
    GameLogicNotification& Notification() { return GameLogicNotification::Instance(); }

    MechaInfo m_Player{c_Player};
    EquipmentInfo m_Weapon{40001};
    MechaInfo m_Other{2};
    EquipmentInfo m_OtherWeapon{40002};
    NpcInfo m_Npc{30000};
    MechaInfo m_OurAi{3};
    MechaInfo m_TheirAi{4};
};

// Which client applies a hit and tells the room, by scene and by who hits whom.
TEST_F(NotificationTest, HitAuthorityAcrossSceneKinds)
{
    // Dropped expects neither an impact nor a message, Local expects the impact alone, and Relayed
    // expects the impact and one room message. There is no outcome in which a hit is relayed
    // without being applied here.
    enum Outcome { Dropped, Local, Relayed };
    struct Case {
        Scene scene;
        int sender;
        int target;
        Outcome outcome;
        // Whether the hit-target hint reaches the UI. It is true just for hits by the player or
        // its own weapon, whatever the scene. An NPC hit on the player, or a hit by this client's
        // AI, is applied without it.
        bool hint;
        // Rows that leave this out run with the fixture's role. The last row sets 0 to take the
        // role away.
        std::uint64_t role = c_Role;
    };
    // Two neighbouring rows show the AI rule. In Pvp, 3 hitting 2 is relayed because the guid of 3
    // matches RoleGuid, while 4 hitting 2 is dropped because 888 does not. In Field the same id 4
    // is relayed when its target is the player, since the victim's client then decides.
    const std::vector<Case> cases = {
        // Scenes the client alone decides: every hit applied here, nothing sent.
        {Scene::Pve, 30000, c_Player, Local, false},
        {Scene::Pve, c_Player, 30000, Local, true},
        {Scene::Pve, 40001, 30000, Local, true},
        {Scene::Pve, 2, 30000, Local, false},
        {Scene::PureClient, 30000, c_Player, Local, false},
        {Scene::Corps, c_Player, 30000, Local, true},
        // Shared scenes: the attacker's client for its own hits ...
        {Scene::Pvp, c_Player, 2, Relayed, true},
        {Scene::Pvp, 40001, 2, Relayed, true},
        {Scene::MultiPve, c_Player, 30000, Relayed, true},
        {Scene::Field, 40001, 30000, Relayed, true},
        // ... the victim's client for NPC and AI hits on the player ...
        {Scene::Pvp, 30000, c_Player, Relayed, false},
        {Scene::Field, 4, c_Player, Relayed, false},
        {Scene::CorpsBattle, 30000, c_Player, Relayed, false},
        // ... the driving client for its AI characters; other hits belong to others.
        {Scene::Pvp, 3, 2, Relayed, false},
        {Scene::Pvp, 4, 2, Dropped, false},
        {Scene::Pvp, 2, c_Player, Dropped, false},
        {Scene::Pvp, 2, 30000, Dropped, false},
        {Scene::Pvp, 40002, c_Player, Dropped, false},
        {Scene::Field, 30000, 2, Dropped, false},
        {Scene::CorpsBattle, 2, 30000, Dropped, false},
        // Without a role no sender's guid makes this client the authority.
        {Scene::Pvp, 2, 30000, Dropped, false, 0},
    };
    for (const Case& c : cases) {
        m_World.CurScene = c.scene;
        m_World.RoleGuid = c.role;
        // Both lists are emptied for each row because the checks compare them whole; an entry left
        // by the row before would count as output of this one.
        m_World.Impacts.clear();
        m_World.Room.clear();
        // Impact id 9 and the values 1001 and 300 turn up in both records. Position and 0.5 appear
        // only in the applied impact, and the closing 77 only in the room message.
        Notification().OnGfxHitTarget(c.sender, 9, c.target, 5, 1001, 300, 1, 2, 3, 0.5f, 77);
        const std::string what = StringFormat("{0} {1}->{2}", SceneName(c.scene), c.sender, c.target);
        // The expected lists are derived from the outcome. For Pvp 3->2, Relayed gives "Impact 3 9
        // 2 1001 300 (1,2,3) 0.5" here and "SendImpact 3 9 2 1001 300 0 77" below. A Local row
        // fills the first and leaves the second empty.
        const std::vector<std::string> applied =
            c.outcome == Dropped
                ? std::vector<std::string>{}
                : std::vector<std::string>{StringFormat("Impact {0} 9 {1} 1001 300 (1,2,3) 0.5", c.sender, c.target)};
        const std::vector<std::string> relayed =
            c.outcome == Relayed
                ? std::vector<std::string>{StringFormat("SendImpact {0} 9 {1} 1001 300 0 77", c.sender, c.target)}
                : std::vector<std::string>{};
        EXPECT_EQ(m_World.Impacts, applied) << what;
        EXPECT_EQ(m_World.Room, relayed) << what;
        // Taking the events also drains them, so this must run for rows that expect none;
        // otherwise a hint would be carried into the next comparison.
        EXPECT_EQ(TakeEvents(), c.hint ? std::vector<std::string>{"ui:ge_on_hint_target"} : std::vector<std::string>{})
            << what;
    }
}

// The fake records the attempt before its answer matters, so a refused hit still leaves one entry
// in Impacts. What the refusal must prevent is the room message, or other clients would show a hit
// that did not count here.
TEST_F(NotificationTest, AHitTheImpactSystemRefusesIsNotRelayed)
{
    m_World.CurScene = Scene::Pvp;
    m_World.ImpactApplies = false;
    Notification().OnGfxHitTarget(c_Player, 9, 2, 1, 1001, 300, 0, 0, 0, 0, 1);
    EXPECT_EQ(m_World.Impacts.size(), 1u);
    EXPECT_TRUE(m_World.Room.empty());
    // The same hit is repeated with the impact accepted, which shows that the refusal alone held
    // the relay back. The log line spells out owner=-1 although the sender is the player.
    m_World.ImpactApplies = true;
    Notification().OnGfxHitTarget(c_Player, 9, 2, 1, 1001, 300, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LogHas("Send Msg_RC_SendImpactToEntity, sender=1, target=2,impactId=9, owner=-1, PlayerSelfId=1"));
    // A hit whose sender or target is gone does nothing.
    m_World.Impacts.clear();
    // Impacts are accepted again and the scene is one where the player's hits count, so the failed
    // lookup of 99, first as sender and then as target, is what stops these two reports.
    Notification().OnGfxHitTarget(99, 9, 2, 1, 1001, 300, 0, 0, 0, 0, 1);
    Notification().OnGfxHitTarget(c_Player, 9, 99, 1, 1001, 300, 0, 0, 0, 0, 1);
    EXPECT_TRUE(m_World.Impacts.empty());
}

// The number after each expected story message is the count of arguments passed along. MakeArgs(1,
// "two") holds two, so "dialogover:12" arrives as "dialogover:12 2".
TEST_F(NotificationTest, StoryMessagesGoToTheStoriesOrAsDialogEndsToTheRoom)
{
    struct Case {
        Scene scene;
        const char* msg;
        std::vector<std::string> stories;
        std::vector<std::string> room;
    };
    // In the scenes the client decides alone, the text reaches the stories unparsed. In shared
    // scenes only the "dialogover:" prefix has an effect: the number behind it is sent as the
    // closed dialog, negative values included, and "talk:12" goes nowhere.
    const std::vector<Case> cases = {
        {Scene::Pve, "dialogover:12", {"dialogover:12 2"}, {}}, {Scene::PureClient, "anything", {"anything 2"}, {}},
        {Scene::Corps, "dialogover:3", {"dialogover:3 2"}, {}}, {Scene::Pvp, "dialogover:12", {}, {"DlgClosed 12"}},
        {Scene::Field, "dialogover:-4", {}, {"DlgClosed -4"}},  {Scene::Pvp, "talk:12", {}, {}},
    };
    for (const Case& c : cases) {
        m_World.CurScene = c.scene;
        m_World.Stories.clear();
        m_World.Room.clear();
        Notification().OnGfxSendStoryMessage(c.msg, MakeArgs(1, "two"));
        EXPECT_EQ(m_World.Stories, c.stories) << c.msg;
        EXPECT_EQ(m_World.Room, c.room) << c.msg;
    }
    // A dialog id that is no number fails the operation and sends nothing.
    m_World.CurScene = Scene::Pvp;
    m_World.Room.clear();
    // These are an empty number, a number with a trailing letter, and 99999999999, which exceeds
    // the 32-bit limit of 2147483647. Each must be rejected whole: reading "12x" as 12 would close
    // a dialog nobody named.
    for (const char* bad : {"dialogover:", "dialogover:12x", "dialogover:99999999999"})
        EXPECT_THROW(Notification().OnGfxSendStoryMessage(bad, {}), FormatException) << bad;
    EXPECT_TRUE(m_World.Room.empty());
}

TEST_F(NotificationTest, CrossFadeTimesAndLifeTimesChangeOnlyWhatTheyName)
{
    SkillStateInfo& skills = m_Npc.GetSkillStateInfo();
    // The starting values are read rather than assumed, so the test holds whatever defaults the
    // skill state has.
    const float stand = skills.CrossToStandTime();
    const float run = skills.CrossToRunTime();
    // State names are matched with their case, so "Stand" is as unknown as "walk". Either one must
    // leave both times as they were instead of falling back to one of them.
    Notification().OnGfxSetCrossFadeTime(30000, "Stand", 2.0f);
    Notification().OnGfxSetCrossFadeTime(30000, "walk", 2.0f);
    EXPECT_FLOAT_EQ(skills.CrossToStandTime(), stand);
    EXPECT_FLOAT_EQ(skills.CrossToRunTime(), run);
    Notification().OnGfxSetCrossFadeTime(30000, "stand", 0.7f);
    Notification().OnGfxSetCrossFadeTime(30000, "run", 0.9f);
    EXPECT_FLOAT_EQ(skills.CrossToStandTime(), 0.7f);
    EXPECT_FLOAT_EQ(skills.CrossToRunTime(), 0.9f);

    // The clock is read before the call, so the end time cannot be earlier than before + 5000. The
    // upper bound leaves a second for the time that passes between the two readings.
    const std::int64_t before = TimeUtility::GetServerMilliseconds();
    Notification().OnGfxSetObjLifeTime(30000, 5000);
    EXPECT_GE(m_Npc.LifeEndTimeForTest(), before + 5000);
    EXPECT_LT(m_Npc.LifeEndTimeForTest(), before + 6000);
    // A player is not an NPC and 12345 is nobody. Nothing is asserted after these calls; they have
    // to return without a crash or an exception.
    Notification().OnGfxSetObjLifeTime(c_Player, 5000);
    Notification().OnGfxSetObjLifeTime(12345, 5000);
}

// A controller that records what the notifications ask of it.
class RecordingController final : public ISkillController {
public:
    // One line for each recorded call, in order of arrival, so a single comparison covers which
    // calls came, with what arguments and in what sequence. Calls that only query or build nodes
    // leave no line.
    std::vector<std::string> Calls;
    bool ThrowOnBreak = false;
    // A category missing from Heads answers nullptr, which callers read as having no such skill.
    // That is how a test decides whether the robot owns an attack skill.
    SkillNode* GetHead(int category) override
    {
        const auto found = Heads.find(category);
        return found == Heads.end() ? nullptr : found->second;
    }
    // Holds plain pointers to nodes the test owns; they must live as long as the notifications may
    // ask for a head.
    std::map<int, SkillNode*> Heads;
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    void Init() override { Calls.push_back("Init"); }
    void SetSkillControlMode(SkillControlMode mode) override { Calls.push_back("Mode " + ToString(mode)); }
    void StartAttack(const ScriptRuntime::Vector3& p) override
    {
        Calls.push_back(StringFormat("StartAttack {0} {1} {2}", p.X, p.Y, p.Z));
    }
    void StopAttack() override { Calls.push_back("StopAttack"); }
    void PushSkill(int category, const ScriptRuntime::Vector3& p) override
    {
        // The number is cast back to the enum so that the line reads "PushSkill kSkillB" and does
        // not depend on the category's numeric value.
        Calls.push_back(StringFormat("PushSkill {0} {1} {2} {3}", static_cast<SkillCategory>(category), p.X, p.Y, p.Z));
    }
    void BreakSkill(int category) override
    {
        // The throw comes before the call is recorded, so a refused break leaves no line in Calls.
        if (ThrowOnBreak)
            throw InvalidOperationException("break refused");
        Calls.push_back(StringFormat("BreakSkill {0}", static_cast<SkillCategory>(category)));
    }
    void AddBreakSection(int skillId, int type, int start, int end, bool interrupt, const std::string& msg) override
    {
        Calls.push_back(
            StringFormat("AddBreakSection {0} {1} {2} {3} {4} {5}", skillId, type, start, end, interrupt, msg));
    }
    bool ForceStartSkill(int skillId, int target) override
    {
        Calls.push_back(StringFormat("ForceStartSkill {0} {1}", skillId, target));
        return true;
    }
    void RemoveBreakSectionByType(int skillId, int type) override
    {
        Calls.push_back(StringFormat("RemoveBreakSection {0} {1}", skillId, type));
    }
};

TEST_F(NotificationTest, InputReportsReachTheCharactersController)
{
    RecordingController controller;
    // The character keeps a bare pointer to this local controller. It has to be taken off again
    // before the test returns, because m_Player outlives the function's locals.
    m_Player.SetSkillController(&controller);
    RecordingController weapon;
    m_Weapon.SetSkillController(&weapon);
    // Equipment presses name a slot, not a weapon id. Slot 2 leads to this weapon once the player
    // carries it, and slot 3 further down finds nothing.
    m_Weapon.SetSlot(2);

    GameLogicNotification& n = Notification();
    constexpr auto Push = SkillPress::Action::Push;
    constexpr auto Break = SkillPress::Action::Break;
    n.OnGfxSkillPress(SkillPress::Skill(Push, c_Player, SkillCategory::kSkillB, {4, 5, 6}));
    n.OnGfxSkillPress(SkillPress::Skill(Break, c_Player, SkillCategory::kSkillB));
    // A robot without weapons attacks through its own controller.
    n.OnGfxStartAttack(c_Player, 1, 0, 2);
    n.OnGfxStopAttack(c_Player);
    // The weapon is handed over only after the attack reports. Had the robot carried it earlier,
    // the common attack would have gone to the weapon's controller and "StartAttack 1 0 2" would
    // be missing from the player's list.
    m_Player.SetEquipmentInfo({&m_Weapon});
    n.OnGfxSkillBreakSection(c_Player, 1001, 1, 100, 200, true, "go");
    n.OnGfxRemoveSkillBreakSection(c_Player, 1001, 1);
    n.OnGfxChangeSkillControlMode(c_Player, SkillControlMode::kTouch);
    // A press on an equipment slot carries no category or touch point. It reaches the weapon's own
    // controller as kSkillA with a zero position, and the player's controller hears nothing of it.
    n.OnGfxSkillPress(SkillPress::Equipment(Push, c_Player, 2));
    n.OnGfxSkillPress(SkillPress::Equipment(Break, c_Player, 2));
    // Unknown ids and empty slots do nothing.
    for (int id : {99, 30000}) {
        // Id 99 is not in the world at all. 30000 is there, but this test gives it no controller,
        // so both kinds of gap are covered.
        n.OnGfxSkillPress(SkillPress::Skill(Push, id, SkillCategory::kSkillA));
        n.OnGfxStopAttack(id);
    }
    n.OnGfxSkillPress(SkillPress::Equipment(Push, c_Player, 3));
    n.OnGfxSkillPress(SkillPress::Equipment(Push, 99, 2));
    EXPECT_EQ(controller.Calls,
              (std::vector<std::string>{"PushSkill kSkillB 4 5 6", "BreakSkill kSkillB", "StartAttack 1 0 2",
                                        "StopAttack", "AddBreakSection 1001 1 100 200 True go",
                                        "RemoveBreakSection 1001 1", "Mode kTouch"}));
    EXPECT_EQ(weapon.Calls, (std::vector<std::string>{"PushSkill kSkillA 0 0 0", "BreakSkill kSkillA"}));

    // An exception thrown inside a controller is caught on the way and written to the log; the
    // caller of the skill press does not see it. A malformed dialog id, by contrast, is thrown
    // back at the caller.
    controller.ThrowOnBreak = true;
    n.OnGfxSkillPress(SkillPress::Skill(Break, c_Player, SkillCategory::kSkillB));
    EXPECT_TRUE(LogHas("[Error]:Exception:break refused"));
    m_Player.SetSkillController(nullptr);
    m_Weapon.SetSkillController(nullptr);
}

// A robot's common attack, held and let go, fires and stops every weapon it
// carries when it has no attack skill of its own; with one, its controller
// attacks as any character's does.
TEST_F(NotificationTest, ARobotsCommonAttackFiresItsWeaponsUnlessItHasAnAttackSkill)
{
    RecordingController controller;
    m_Player.SetSkillController(&controller);
    RecordingController weapon;
    m_Weapon.SetSkillController(&weapon);
    m_Weapon.SetSlot(1);
    EquipmentInfo empty{40003};
    // Besides the working weapon, the list holds one without a controller and a null entry. The
    // loop over the equipment has to step over both and still reach the rest.
    m_Player.SetEquipmentInfo({&m_Weapon, &empty, nullptr});

    GameLogicNotification& n = Notification();
    n.OnGfxStartAttack(c_Player, 1, 0, 2);
    // Holding the button repeats the report, and each report pushes the weapon's skill again.
    // Letting go breaks it once, which gives two pushes and one break.
    n.OnGfxStartAttack(c_Player, 1, 0, 2);
    n.OnGfxStopAttack(c_Player);
    EXPECT_EQ(weapon.Calls,
              (std::vector<std::string>{"PushSkill kSkillA 0 0 0", "PushSkill kSkillA 0 0 0", "BreakSkill kSkillA"}));
    EXPECT_TRUE(controller.Calls.empty());

    SkillNode attack;
    attack.Category = SkillCategory::kAttack;
    // A head in kAttack is all that changes between the two halves. With it the robot's own
    // controller takes both reports and the weapons stay silent.
    controller.Heads[static_cast<int>(SkillCategory::kAttack)] = &attack;
    weapon.Calls.clear();
    n.OnGfxStartAttack(c_Player, 1, 0, 2);
    n.OnGfxStopAttack(c_Player);
    EXPECT_EQ(controller.Calls, (std::vector<std::string>{"StartAttack 1 0 2", "StopAttack"}));
    EXPECT_TRUE(weapon.Calls.empty());
    // The equipment list still points at the local weapon and the controllers are locals too, so
    // all of them are detached before they go out of scope.
    m_Player.SetEquipmentInfo({});
    m_Player.SetSkillController(nullptr);
    m_Weapon.SetSkillController(nullptr);
}

TEST_F(NotificationTest, SkillStateReportsChangeTheCharactersSkillRecords)
{
    SkillInfo& skill = GiveSkill(m_Player, 1001, SkillCategory::kSkillA);
    // The lock-input and forbid-next reports name only a character. They act on its current skill,
    // so 1001 has to be made current for the record checked below to be the one that changes.
    m_Player.GetSkillStateInfo().SetCurSkillInfo(1001);
    skill.SetSkillStart(1);
    Notification().OnGfxAddLockInputTime(c_Player, SkillCategory::kSkillC, 0.25f);
    Notification().OnGfxForbidNextSkill(c_Player);
    EXPECT_FLOAT_EQ(skill.CategoryLockinputTime().at(static_cast<int>(SkillCategory::kSkillC)), 0.25f);
    EXPECT_TRUE(skill.IsForbidNextSkill);
    // The stop report names a skill. 4242 is not running, so 1001 has to stay active; only the
    // report with its own id ends it.
    Notification().OnGfxStopSkill(c_Player, 4242);
    EXPECT_TRUE(skill.IsSkillActivated);
    Notification().OnGfxStopSkill(c_Player, 1001);
    EXPECT_FALSE(skill.IsSkillActivated);
    Notification().OnGfxStopImpact(c_Player, 9);
    Notification().OnGfxStopImpact(99, 9);
    EXPECT_EQ(m_World.Impacts, (std::vector<std::string>{"GfxStopImpact 1 9"}));
}

TEST_F(NotificationTest, MovementReportsMarkTheCharacterAndTellTheRoomOfOwnMoves)
{
    struct Case {
        Scene scene;
        int id;
        std::vector<std::string> room;
    };
    // The moving mark and the room message are separate results. Robot 2 in Pvp is marked but not
    // announced, because only the player and its weapon are this client's to report, and in Pve
    // nobody is told.
    const std::vector<Case> cases = {
        {Scene::Pve, c_Player, {}},
        {Scene::Pvp, c_Player, {"MoveControlStart 1 1001 True"}},
        {Scene::Field, 40001, {"MoveControlStart 40001 1001 True"}},
        {Scene::Pvp, 2, {}},
    };
    for (const Case& c : cases) {
        m_World.CurScene = c.scene;
        m_World.Room.clear();
        CharacterInfo& character = *m_World.GetCharacterById(c.id);
        // The player appears in two rows. Without this reset the mark left by the first would let
        // the second pass even if the report did nothing.
        character.GetMovementStateInfo().SetIsSkillMoving(false);
        Notification().OnGfxControlMoveStart(c.id, 1001, true);
        EXPECT_TRUE(character.GetMovementStateInfo().IsSkillMoving()) << c.id;
        EXPECT_EQ(m_World.Room, c.room) << SceneName(c.scene) << " " << c.id;
    }
    Notification().OnGfxMoveMeetObstacle(c_Player);
    Notification().OnGfxMoveMeetObstacle(99);
    EXPECT_TRUE(m_Player.GetMovementStateInfo().IsMoveMeetObstacle());
    // Two reports were made but one call is expected: the unknown id 99 must not notify the world.
    EXPECT_EQ(m_World.WorldCalls, (std::vector<std::string>{"NotifyMoveMeetObstacle False"}));
}

TEST_F(NotificationTest, ASummonInASingePlayerStageIsMadeAtOnceAndStartsItsSkill)
{
    m_World.AddView(c_Player, true);
    m_Player.SetCampId(3);
    // Copied before the summon is made, to be compared later with the owner's actor id stored in
    // the summon's record.
    const int ownerActor = m_World.Views[c_Player].Actor;
    // Nine comma-separated parts are passed in, and the recorded AddNpc call shows the first,
    // second and eighth of them: a|b|h. The 4 becomes the sign for skills, and the closing 40
    // comes back as the second value of the StartSkill call.
    Notification().OnGfxSummonNpc(c_Player, 1001, 9001, "Npc/Wolf", 5001, 60000, false, 1, 0, 2, "a,b,c,d,e,f,g,h,i", 4,
                                  true, 40);
    // An assertion that ends the test, because the next line dereferences the front of this list.
    ASSERT_EQ(m_Player.GetSkillStateInfo().GetSummonObject().size(), 1u);
    NpcInfo& summon = *m_Player.GetSkillStateInfo().GetSummonObject().front();
    // The order matters: the character is added to the world first, and its view is created from
    // that id afterwards.
    EXPECT_EQ(m_World.WorldCalls,
              (std::vector<std::string>{"AddNpc 30000 link=9001 camp=3 ai=60000 params=a|b|h", "CreateNpcView 30000"}));
    EXPECT_EQ(summon.Appearance().GetModel(), "Npc/Wolf");
    EXPECT_FALSE(summon.FollowSummonerDead());
    EXPECT_EQ(summon.SummonOwnerId(), c_Player);
    EXPECT_EQ(summon.SignForSkill(), 4);
    EXPECT_FLOAT_EQ(summon.GetMovementStateInfo().GetPosition3D().Z, 2);
    // The record is what the graphics side can read of the summon, so its fields are atomics. It
    // must repeat the owner's actor, the skill, the sign and both flags, since the main thread
    // does not look into NpcInfo.
    SharedGameObjectInfo& record = *m_World.Views[summon.GetId()].ObjectInfo;
    EXPECT_EQ(record.SummonOwnerActorId.load(), ownerActor);
    EXPECT_EQ(record.SummonOwnerSkillId.load(), 1001);
    EXPECT_EQ(record.SignForSkill.load(), 4);
    EXPECT_TRUE(record.IsSimulate.load());
    EXPECT_TRUE(record.IsSummonWithAI.load());
    // The link runs both ways: the owner's record lists the actor id of the summon, and the
    // summon's record names the owner's actor.
    EXPECT_EQ(m_World.Views[c_Player].ObjectInfo->Summons.Snapshot(), (std::vector<int>{record.m_ActorId.load()}));
    EXPECT_EQ(summon.SkillController(), Notification().SummonController(summon.GetId()));
    EXPECT_EQ(TakeGfx(), (std::vector<std::string>{
                             StringFormat("StartSkill {0} 40 5001 0.00 False False", record.m_ActorId.load())}));
    EXPECT_TRUE(m_World.Room.empty());
}

TEST_F(NotificationTest, ASummonWithAnAiInASharedPveSceneIsAskedOfTheRoomByItsOwnersClient)
{
    struct Case {
        Scene scene;
        int owner;
        int ailogic;
        bool asksRoom;
        bool madeHere;
    };
    // Three things must hold before the room is asked: a shared PvE scene, a summoner of this
    // client and an AI id other than 0. With 40002 nothing happens here at all, whereas AI 0 or a
    // Pvp scene makes the summon locally without a message.
    const std::vector<Case> cases = {
        {Scene::MultiPve, 40001, 60000, true, false},  {Scene::Field, 40001, 60000, true, false},
        {Scene::MultiPve, 40002, 60000, false, false}, {Scene::MultiPve, 40001, 0, false, true},
        {Scene::Pvp, 40001, 60000, false, true},
    };
    for (const Case& c : cases) {
        m_World.CurScene = c.scene;
        m_World.Room.clear();
        m_World.WorldCalls.clear();
        Notification().OnGfxSummonNpc(c.owner, 1001, 9001, "Npc/Wolf", 5001, c.ailogic, true, 1, 0, 2, "", 0, false,
                                      -1);
        // npc=-1 goes out because no id has been chosen yet; the room picks one and sends it back.
        const std::vector<std::string> room =
            c.asksRoom ? std::vector<std::string>{"SummonNpc npc=-1 owner=-1 summoner=40001 link=9001 model=Npc/Wolf "
                                                  "skill=5001 ai=60000"}
                       : std::vector<std::string>{};
        EXPECT_EQ(m_World.Room, room) << SceneName(c.scene) << " " << c.owner << " " << c.ailogic;
        EXPECT_EQ(!m_World.WorldCalls.empty(), c.madeHere) << SceneName(c.scene) << " " << c.owner;
    }
    // The room's answer makes the summon with the id it chose; a missing owner makes none.
    NpcInfo* made = GameLogicNotification::SummonNpc(31234, 40001, 1001, 9001, "", 5001, 60000, true, 0, 0, 0, "", 0,
                                                     false, true, -1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetId(), 31234);
    EXPECT_EQ(GameLogicNotification::SummonNpc(-1, 99, 1001, 9001, "", 5001, 0, true, 0, 0, 0, "", 0, false, true, -1),
              nullptr);
}

TEST_F(NotificationTest, AMirrorCopiesItsOwnersSkillsAndDestroyingSummonsEmptiesTheList)
{
    m_World.AddView(c_Player, true);
    GiveSkill(m_Player, 1001, SkillCategory::kSkillA);
    GiveSkill(m_Player, 1002, SkillCategory::kSkillB);
    m_Player.Appearance().SetCombat2IdleSkill(1009);
    m_Player.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 6.5f);
    // The summon is made with skill 5001, the sign 7 and the simulate flag set. The sign decides
    // below which release reports it answers.
    NpcInfo* mirror =
        GameLogicNotification::SummonNpc(-1, c_Player, 1001, 9001, "", 5001, 0, true, 0, 0, 0, "", 7, true, false, -1);
    ASSERT_NE(mirror, nullptr);
    Notification().OnGfxSimulateMove(mirror->GetId());
    EXPECT_TRUE(mirror->IsSimulateMove());
    EXPECT_FLOAT_EQ(mirror->Attributes().GetActualProperty().MoveSpeed(), 6.5f);
    std::vector<int> ids;
    for (const auto& skill : mirror->GetSkillStateInfo().GetAllSkill())
        ids.push_back(skill->SkillId);
    // The order is the summon's own skill first, then the owner's combat-to-idle skill, then the
    // owner's skills as they were given.
    EXPECT_EQ(ids, (std::vector<int>{5001, 1009, 1001, 1002}));
    // The rebuilt controller mirrors the owner's next start.
    SwordManSkillController owner(&m_Player, m_World.Gfx);
    owner.Init();
    m_Player.SetSkillController(&owner);
    EXPECT_TRUE(owner.ForceStartSkill(1002, -1));
    // One start by the owner yields two graphic calls, its own and the one its mirror repeats.
    EXPECT_EQ(TakeGfx().size(), 2u);

    // Only summons whose sign matches react. The mirror carries 7, so this report starts one skill
    // and the next, with 8, starts none.
    Notification().OnGfxSonsReleaseSkill(c_Player, 7, 1001, 55);
    Notification().OnGfxSonsReleaseSkill(c_Player, 8, 1002, 55);
    EXPECT_EQ(TakeGfx().size(), 1u);

    // The id is saved now because the mirror is destroyed below and its pointer must not be read
    // afterwards.
    const int mirrorId = mirror->GetId();
    m_World.WorldCalls.clear();
    Notification().OnGfxDestroySummonObject(c_Player);
    EXPECT_TRUE(m_Player.GetSkillStateInfo().GetSummonObject().empty());
    // The view goes before the character it shows. The controller kept under this id has to go as
    // well, which the next check covers.
    EXPECT_EQ(m_World.WorldCalls, (std::vector<std::string>{StringFormat("DestroyNpcView {0}", mirrorId),
                                                            StringFormat("DestroyCharacter {0}", mirrorId)}));
    EXPECT_EQ(Notification().SummonController(mirrorId), nullptr);
    m_Player.SetSkillController(nullptr);
}

}
