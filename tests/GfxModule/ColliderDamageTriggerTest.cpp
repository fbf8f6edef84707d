/*
 * Plays skills whose script text holds a colliderdamage trigger and checks who is struck, when and
 * how often. A test usually starts the script on the hero, lets a tick pass so that the volume
 * exists, then moves characters in and out of it by setting their positions. Run counts ticks of
 * 20 ms, so the waits between moves decide which repeat, strike interval or lifetime is met.
 * Damage is read back from Hits() and script messages from Journal(). Hits gather over a test, so
 * later counts include earlier ones unless m_Notification.Calls is cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ImpactTriggersFixture.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

using namespace DamageTests;

namespace {

// A box of 2 x 2 x 2 one unit in front of the caster, kept on the caster,
// for `span` ms, with impact 101 (500 ms) on every hit.
std::string BoxSkill(bool alwaysEnter, int interval, bool clearWhenFinish = false, int span = 1500)
{
    // The header holds start, life, whether to free the victims at the end, always-enter and
    // repeat interval, in that order; an interval of 0 means no repeats. With the caster at the
    // origin and unturned, size 2 and offset 1 make the box span z 0 to 2 and x -1 to 1. The
    // oncollide handler writes to the journal, so contacts can be counted apart from damage.
    return "skill(501) { section(3000) { colliderdamage(0, " + std::to_string(span) + ", " +
           (clearWhenFinish ? "true" : "false") + ", " + (alwaysEnter ? "true" : "false") + ", " +
           std::to_string(interval) +
           ", 0) { sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 0, 0), true, false);"
           " stateimpact(\"kDefault\", 101, 500); }; };"
           " onmessage(\"oncollide\") { record(0, \"oncollide\"); }; };";
}

// The enemy waits at z 20, far outside a box that ends at z 2, so a hit needs a move made by the
// test. Ids appear in the hit records with 1000 added: the hero is 1001, the enemy 1002.
class ColliderDamageTest : public DamageFixture {
protected:
    void SetUp() override
    {
        DamageFixture::SetUp();
        m_Hero = Character("Hero", 1, kBlue, {0.0f, 0.0f, 0.0f});
        // The caster's own controller touches its volumes too.
        m_Hero->SetLayer(8);
        m_Enemy = Character("Enemy", 2, kRed, {0.0f, 0.0f, 20.0f});
    }
    int HitsOn(int logicId)
    {
        int count = 0;
        for (const std::string& hit : Hits())
            count += Fields(hit)[3] == std::to_string(logicId) ? 1 : 0;
        return count;
    }
    Engine::GameObject* m_Hero = nullptr;
    Engine::GameObject* m_Enemy = nullptr;
};

// The moves take 1 + 1 + 35 + 20 + 2 = 59 ticks, or 1180 ms, so the volume with its life of 1500
// ms outlasts them and its end can't be the cause of a missing hit.
TEST_F(ColliderDamageTest, AVolumeHitsOnEntryRepeatsWhileInsideAndAgainOnReEntry)
{
    Start(BoxSkill(true, 300), 501, m_Hero);
    Run(1);
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(1);
    std::vector<std::string> hits = Hits();
    ASSERT_EQ(hits.size(), 1u);
    // Fields 1 to 9 are compared: begin + 10 is an exclusive end, which leaves out the facing in
    // field 10. Field 11 is the hit-count id used further down.
    const std::vector<std::string> first = Fields(hits[0]);
    // Caster, impact, target, hit count, skill, duration; then the caster's position and facing.
    EXPECT_EQ(std::vector<std::string>(first.begin() + 1, first.begin() + 10),
              (std::vector<std::string>{"1001", "101", "1002", "1", "501", "500", "0", "0", "0"}));

    // Inside for 700 ms more: the repeats at 300 and 600 ms after entry.
    Run(35);
    hits = Hits();
    EXPECT_EQ(hits.size(), 3u);
    // A strike keeps its hit-count id for 200 ms, so the repeats are new strikes.
    std::set<std::string> ids;
    for (const std::string& hit : hits)
        ids.insert(Fields(hit)[11]);
    EXPECT_EQ(ids.size(), 3u);

    // Leaving stops the repeats; coming back is a new hit.
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    // These 400 ms outside take in the 900 ms mark after entry, where the next repeat would fall
    // if leaving did not stop them.
    Run(20);
    EXPECT_EQ(Hits().size(), 3u);
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(2);
    EXPECT_EQ(Hits().size(), 4u);
    EXPECT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "oncollide");
}

// The first hit draws the id. The second character is struck a tick later and shares it; the late
// one moves in 13 ticks, or 260 ms, after the second and gets a new one. The x offsets keep the
// three bodies off one spot.
TEST_F(ColliderDamageTest, HitsLessThanTheStrikeIntervalApartShareTheirHitCountId)
{
    Engine::GameObject* second = Character("Second", 3, kRed, {0.0f, 0.0f, 20.0f});
    Engine::GameObject* late = Character("Late", 4, kRed, {0.0f, 0.0f, 20.0f});
    Start(BoxSkill(false, 0), 501, m_Hero);
    Run(1);
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(1);
    second->GetTransform().SetPosition({0.5f, 0.0f, 1.0f});
    Run(13);
    late->GetTransform().SetPosition({-0.5f, 0.0f, 1.0f});
    Run(3);
    const std::vector<std::string> hits = Hits();
    ASSERT_EQ(hits.size(), 3u);
    // 20 ms apart: one strike; the third comes more than 200 ms after the id was drawn.
    EXPECT_EQ(Fields(hits[0])[11], Fields(hits[1])[11]);
    EXPECT_NE(Fields(hits[1])[11], Fields(hits[2])[11]);
}

// With interval 0 the 20 ticks inside give one hit in either case, so just the second entry tells
// the flag apart. The closing 80 ticks are 1600 ms, longer than the box's life of 1500 ms.
TEST_F(ColliderDamageTest, WithoutAlwaysEnterAReEnteringEnemyIsNotHitAgain)
{
    struct Case {
        bool alwaysEnter;
        int hitsAfterReEntry;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.alwaysEnter);
        m_Notification.Calls.clear();
        m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        Start(BoxSkill(c.alwaysEnter, 0), 501, m_Hero);
        Run(1);
        m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        Run(20);
        EXPECT_EQ(Hits().size(), 1u);
        m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        Run(3);
        m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        Run(3);
        EXPECT_EQ(static_cast<int>(Hits().size()), c.hitsAfterReEntry);
        // The volume of this run goes before the next.
        Run(80);
    }
}

// The oncollide message waits for the first enemy hit; from then on a friend's contact raises it
// too. The friend already inside at that moment adds nothing: the count is 1, from the enemy, and
// becomes 2 when the friend leaves and enters again.
TEST_F(ColliderDamageTest, FriendsAreNotHitButStillHearTheContactOnceAnEnemyWasHit)
{
    Engine::GameObject* friendly = Character("Friend", 3, kBlue, {0.0f, 0.0f, 20.0f});
    Start(BoxSkill(false, 0), 501, m_Hero);
    Run(1);
    friendly->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(2);
    EXPECT_TRUE(Hits().empty());
    EXPECT_TRUE(Journal().empty());
    m_Enemy->GetTransform().SetPosition({0.5f, 0.0f, 1.0f});
    Run(2);
    EXPECT_EQ(Hits().size(), 1u);
    const std::size_t heard = Journal().size();
    EXPECT_EQ(heard, 1u);
    friendly->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    Run(2);
    friendly->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(2);
    EXPECT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Journal().size(), heard + 1);
}

// The triggers of one skill run share the pool of victims. The strikes live from 0 to 200 ms and
// from 400 to 600 ms, and the enemy stands in both boxes. Left in the pool, it is passed over by
// the second strike, giving 1 hit; freed, it is struck afresh, giving 2. The 40 ticks, 800 ms,
// cover both.
TEST_F(ColliderDamageTest, TheVictimsStayInThePoolUnlessTheTriggerFreesThemAtItsEnd)
{
    // Two strikes of 200 ms one after the other.
    auto twoStrikes = [](bool clear) {
        const std::string flag = clear ? "true" : "false";
        // Starts right after the life argument, so both triggers can share this text and differ in
        // their start time alone.
        const std::string strike =
            ", " + flag +
            ", false, 0, 0) { sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 0, 0), true, false);"
            " stateimpact(\"kDefault\", 101, 500); };";
        return "skill(502) { section(1000) { colliderdamage(0, 200" + strike + " colliderdamage(400, 200" + strike +
               " }; };";
    };
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        m_Notification.Calls.clear();
        m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        Start(twoStrikes(clear), 502, m_Hero);
        Run(40);
        EXPECT_EQ(Hits().size(), clear ? 2u : 1u);
    }
}

TEST_F(ColliderDamageTest, TheBoxIsInvisibleUnlessShownAndGoesAtTheEndOfItsLife)
{
    Start(BoxSkill(false, 0, false, 200), 501, m_Hero);
    Run(1);
    std::vector<ColliderScript*> boxes = Engine::FindObjectsOfType<ColliderScript>();
    ASSERT_EQ(boxes.size(), 1u);
    // The object goes away with the volume, so this reference must not be used after the next Run.
    Engine::GameObject& box = boxes[0]->GetGameObject();
    EXPECT_EQ(box.Layer(), 20);
    EXPECT_EQ(box.GetComponent<Engine::MeshRenderer>(), nullptr);
    EXPECT_TRUE(box.GetComponent<Engine::BoxCollider>()->IsTrigger());
    // Kept on the caster: it follows the caster's moves.
    EXPECT_EQ(box.GetTransform().Parent(), &m_Hero->GetTransform());
    EXPECT_NEAR(box.GetTransform().Position().z, 1.0f, 1e-4f);
    Run(15);
    EXPECT_TRUE(Engine::FindObjectsOfType<ColliderScript>().empty());
}

// Start and life are taken when the statement has a body and all six header values. With five
// values the body is still read, so the collider type is known while both times stay 0. Without a
// body there is no collider info, and the times stay 0 as well.
TEST_F(ColliderDamageTest, LoadingReadsTheHeaderOnlyWhenComplete)
{
    struct Case {
        const char* statement;
        std::int64_t start;
        std::int64_t remain;
        bool hasInfo;
        ColliderType type;
    };
    const Case cases[] = {
        {"colliderdamage(10, 300, true, true, 100, 3) { sceneboxcollider(); };", 10, 300, true,
         ColliderType::kSceneBoxCollider},
        {"colliderdamage(10, 300, true, true, 100) { bonecollider(\"a\", \"b\", true); };", 0, 0, true,
         ColliderType::kBoneCollider},
        {"colliderdamage(10, 300, true, true, 100, 3) { scenecollider(\"only\"); };", 10, 300, true,
         ColliderType::kSceneCollider},
        {"colliderdamage(10, 300, true, true, 100, 3);", 0, 0, false, ColliderType::kSceneCollider},
    };
    int id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // Each text gets its own skill id, 601 to 604, so the instance made below belongs to the
        // row just loaded.
        ++id;
        const std::string text = "skill(" + std::to_string(id) + ") { section(1000) { " + c.statement + " }; };";
        ASSERT_TRUE(m_Store.LoadSkillText(text));
        auto instance = m_Store.NewSkillInstance(id);
        ASSERT_NE(instance, nullptr);
        ASSERT_NE(instance->Section(0), nullptr);
        const auto* triger = dynamic_cast<const ColliderDamageTriger*>(instance->Section(0)->LoadedTriger(0));
        ASSERT_NE(triger, nullptr);
        EXPECT_EQ(triger->GetStartTime(), c.start);
        EXPECT_EQ(triger->RemainTime(), c.remain);
        ASSERT_EQ(triger->ColliderInfo() != nullptr, c.hasInfo);
        if (c.hasInfo) {
            EXPECT_EQ(triger->ColliderInfo()->Type(), c.type);
        }
    }
}

// The weapon is 3 in front of the hero and the sphere's radius is 1, so the volume reaches from z
// 2 to 4 and holds the enemy at 3.5 from the start. The script names the prefab by its path under
// Resources, without the extension.
TEST_F(ColliderDamageTest, ATemplateVolumeOnABoneHitsAndAMissingTemplateIsLogged)
{
    BridgeTests::WriteText(m_Root / "Resources/Prefabs/HitSphere.prefab",
                           R"({"name":"HitSphere","components":[)"
                           R"({"type":"SphereCollider","fields":{"radius":1,"isTrigger":true}},)"
                           R"({"type":"Rigidbody","fields":{"useGravity":false,"isKinematic":true}},)"
                           R"({"type":"ColliderScript"}]})");
    Engine::GameObject* weapon = Engine::CreateGameObject("Weapon");
    weapon->GetTransform().SetParent(&m_Hero->GetTransform(), false);
    weapon->GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 3.5f});
    Start("skill(510) { section(1000) { colliderdamage(0, 300, false, false, 0, 0) {"
          " bonecollider(\"Prefabs/HitSphere\", \"Weapon\", true); stateimpact(\"kDefault\", 111, 0); }; }; };",
          510, m_Hero);
    Run(3);
    const std::vector<std::string> hits = Hits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(Fields(hits[0])[2], "111");

    // Emptied so that the error found below can come from the second skill alone. The final count
    // of 1 is still the first skill's hit.
    Engine::Console::Clear();
    Start("skill(511) { section(1000) { colliderdamage(0, 300, false, false, 0, 0) {"
          " scenecollider(\"Prefabs/Nothing\", vector3(0, 0, 1)); stateimpact(\"kDefault\", 111, 0); }; }; };",
          511, m_Hero);
    Run(3);
    EXPECT_TRUE(
        Engine::Console::Contains(Engine::ConsoleLevel::Error, "------create collider failed! Prefabs/Nothing"));
    EXPECT_EQ(Hits().size(), 1u);
}

// The rock is in the enemy's camp but on layer 16, so it is the layer that spares it. Its message
// comes although nothing has been hit yet, unlike oncollide.
TEST_F(ColliderDamageTest, LayerMessagesComeFromEveryContactAndTheTerrainIsNeverDamaged)
{
    Engine::GameObject* rock = Character("Rock", 4, kRed, {0.0f, 0.0f, 20.0f});
    rock->SetLayer(16);
    Start("skill(520) { section(1000) { colliderdamage(0, 500, false, false, 0, 0) {"
          " sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 0, 0), true, false);"
          " stateimpact(\"kDefault\", 101, 0); oncollidelayer(\"Terrains\", \"hitwall\");"
          " oncollidelayer(\"Monster\", \"hitmonster\"); oncollidelayer(\"Nowhere\", \"never\"); }; };"
          " onmessage(\"hitwall\") { record(0, \"wall\"); }; onmessage(\"hitmonster\") { record(0, \"monster\"); }; };",
          520, m_Hero);
    const auto* triger = dynamic_cast<const ColliderDamageTriger*>(m_Skill->Section(0)->LoadedTriger(0));
    ASSERT_NE(triger, nullptr);
    // A layer name without a layer is filed under -1, so its message can be read back there.
    EXPECT_EQ(triger->ColliderInfo()->GetCollideLayerMessage(-1), "never");
    EXPECT_EQ(triger->ColliderInfo()->GetCollideLayerMessage(16), "hitwall");
    Run(1);
    rock->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Run(2);
    EXPECT_TRUE(Hits().empty());
    m_Enemy->GetTransform().SetPosition({0.5f, 0.0f, 1.0f});
    Run(2);
    EXPECT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"wall", "monster"}));
}

// The three pairs of attachenemy are impact and duration: 401 for 100 ms when caught, 402 for 200
// ms when dropped, 403 for 300 ms at the end.
TEST_F(ColliderDamageTest, CarriedEnemiesFollowTheVolumeAndGetTheirImpacts)
{
    Engine::GameObject* neck = Engine::CreateGameObject("Neck");
    neck->GetTransform().SetParent(&m_Enemy->GetTransform(), false);
    neck->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Engine::GameObject* loose = Character("Loose", 3, kRed, {0.0f, 0.0f, 20.0f});
    // The controller has to be gone before the first contact, hence DestroyNow. The sphere
    // collider then gives the volume something to touch.
    Engine::DestroyNow(loose->GetComponent<Engine::CharacterController>());
    loose->AddComponent<Engine::SphereCollider>();
    Engine::GameObject* looseNeck = Engine::CreateGameObject("Neck");
    looseNeck->GetTransform().SetParent(&loose->GetTransform(), false);
    // The section ends before the volume's life: the final impact finds it.
    Start("skill(530) { section(200) { colliderdamage(0, 300, false, false, 0, 0) {"
          " sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 0, 0), true, false);"
          " attachenemy(\"Neck\", vector3(0, 90, 0), 401, 100, 402, 200, 403, 300); }; }; };",
          530, m_Hero);
    Run(1);
    m_Enemy->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    loose->GetTransform().SetPosition({0.5f, 0.0f, 1.0f});
    Run(2);
    // Carried: under skill move control, turned by the volume's rotation and the given angles.
    EXPECT_TRUE(Info(m_Enemy)->IsSkillGfxMoveControl.load());
    EXPECT_NEAR(m_Enemy->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    // The caster moves: the carried enemy moves along.
    m_Hero->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Run(1);
    // The wide tolerance leaves room for how the body hangs by its neck; an enemy left behind at x
    // 0 would still miss by 5.
    EXPECT_NEAR(m_Enemy->GetTransform().Position().x, 5.0f, 1.5f);
    Run(20);
    std::vector<std::string> impacts;
    for (const std::string& hit : Hits())
        impacts.push_back(Fields(hit)[3] + ":" + Fields(hit)[2] + "/" + Fields(hit)[6]);
    // The enemy without a controller is dropped with its fall impact; the other gets its final impact.
    std::sort(impacts.begin(), impacts.end());
    EXPECT_EQ(impacts, (std::vector<std::string>{"1002:401/100", "1002:403/300", "1003:401/100", "1003:402/200"}));
    EXPECT_FALSE(Info(m_Enemy)->IsSkillGfxMoveControl.load());
}
}
