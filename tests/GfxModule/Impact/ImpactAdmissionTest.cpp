// Whether a new hit reaction may start beside the ones running on the
// character, and what the running ones do about it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Support/ImpactFixture.h"

using namespace ImpactTests;

namespace {

constexpr int kSender = 1;
constexpr int kTarget = 2;

// The logic ids of the rows are 0 for default, 1 for stiffness, 2 for hit-fly, 3 for knock-down
// and 4 for grab. Each logic has two impacts, so that the same impact and another one of the same
// kind can be sent. The default ones last 5000 ms and so do not run out during the admission
// checks.
class ImpactAdmissionTest : public ImpactFixture {
protected:
    void SetUp() override
    {
        ImpactFixture::SetUp();
        LoadImpacts({
            {{"Id", "101"}, {"GfxLogicId", "0"}, {"ImpactTime", "5000"}},
            {{"Id", "102"}, {"GfxLogicId", "0"}, {"ImpactTime", "5000"}},
            {{"Id", "201"}, {"GfxLogicId", "1"}},
            {{"Id", "202"}, {"GfxLogicId", "1"}},
            {{"Id", "301"}, {"GfxLogicId", "2"}},
            {{"Id", "302"}, {"GfxLogicId", "2"}},
            {{"Id", "401"}, {"GfxLogicId", "3"}},
            {{"Id", "402"}, {"GfxLogicId", "3"}},
            {{"Id", "501"}, {"GfxLogicId", "4"}},
            {{"Id", "502"}, {"GfxLogicId", "4"}},
        });
        AddCharacter(kSender, {0, 0, -2});
        AddCharacter(kTarget);
    }
    // A forced logic id of -1 leaves the choice to the impact's row; 0 or above replaces it, so
    // 101 with 1 is sent as a stiffness.
    void Send(int impactId, int forceLogicId = -1)
    {
        Impacts().SendImpactToCharacter(kSender, kTarget, impactId, 0, 0, -2, 0, forceLogicId);
    }
    // The list can hold empty places and ended records until the next tick clears them, so both
    // are skipped here. The order kept is front to back.
    std::vector<int> Running()
    {
        std::vector<int> ids;
        for (const auto& record : Impacts().ImpactLogicInfos())
            if (record && record->IsActive)
                ids.push_back(record->ImpactId);
        return ids;
    }
};

// The running records of the target are asked from back to front, and each answer overwrites the
// one before, so the front-most decides. A record that yields is stopped at once, even if a later
// answer refuses the newcomer: with 501 in front and 101 behind, a forced 101 ends the old 101, is
// then refused by the grab, and 501 alone is left.
TEST_F(ImpactAdmissionTest, TheRunningReactionsAnswerANewImpactAndTheFrontMostAnswerDecides)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;  // impact id, forced logic id
        int impact;
        int force;
        std::vector<int> running;  // active records after the new impact, front to back
        std::vector<std::string> reports;
    };
    // A report reads "target impact", with 1000 added to the target's id. It names the impact that
    // is over for the target, be it a running one that was stopped or the new one that was
    // refused: "1002 301" in the second row is the refused hit-fly.
    const std::vector<Case> cases = {
        {"a first impact starts at once", {}, 201, -1, {201}, {}},
        {"a grab refuses a hit-fly", {{501, -1}}, 301, -1, {501}, {"1002 301"}},
        {"a grab refuses a stiffness", {{501, -1}}, 201, -1, {501}, {"1002 201"}},
        {"a grab refuses its own impact again", {{501, -1}}, 501, -1, {501}, {"1002 501"}},
        {"a default impact starts beside a grab", {{501, -1}}, 101, -1, {501, 101}, {}},
        {"a hit-fly stops a stiffness and starts", {{201, -1}}, 301, -1, {301}, {"1002 201"}},
        {"the same stiffness again takes over without a report", {{201, -1}}, 201, -1, {201}, {}},
        {"another stiffness stops the first", {{201, -1}}, 202, -1, {202}, {"1002 201"}},
        {"a default impact starts beside a stiffness", {{201, -1}}, 101, -1, {201, 101}, {}},
        {"the stiffness's own impact as default logic is refused", {{201, -1}}, 201, 0, {201}, {"1002 201"}},
        {"a knock-down refuses a stiffness", {{401, -1}}, 201, -1, {401}, {"1002 201"}},
        {"the same knock-down again takes over without a report", {{401, -1}}, 401, -1, {401}, {}},
        {"a hit-fly stops a knock-down", {{401, -1}}, 301, -1, {301}, {"1002 401"}},
        {"a knock-down is refused by a hit-fly", {{301, -1}}, 401, -1, {301}, {"1002 401"}},
        {"a grab stops a hit-fly", {{301, -1}}, 501, -1, {501}, {"1002 301"}},
        {"the same default again replaces it", {{101, -1}}, 101, -1, {101}, {}},
        {"a default yields to a stiffness of its own impact", {{101, -1}}, 101, 1, {101}, {}},
        // Back to front: the default (back) yields, then the grab (front) refuses.
        {"a refusing front record decides over a yielding back one",
         {{501, -1}, {101, -1}},
         101,
         1,
         {501},
         {"1002 101"}},
        // Back to front: the grab (back) refuses, then the default (front) yields.
        {"a yielding front record decides over a refusing back one", {{101, -1}, {501, -1}}, 101, 1, {501, 101}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Impacts().Clear();
        Impacts().Init();
        for (const auto& [impact, force] : c.before)
            Send(impact, force);
        // Reports caused by the preparing impacts are fetched and dropped here, so the comparison
        // below sees those of the new impact alone.
        StopReports();
        m_Notification.Calls.clear();
        Send(c.impact, c.force);
        EXPECT_EQ(Running(), c.running);
        EXPECT_EQ(StopReports(), c.reports);
        m_Notification.Calls.clear();
    }
}

// The three causes are tried one at a time. The target is brought back to life before the unknown
// impact 999 is sent, as its death would otherwise explain the empty list. The unregistered
// character 77 also leaves a "null obj" line in the console.
TEST_F(ImpactAdmissionTest, ADeadOrUnregisteredTargetOrAnUnknownImpactStartsNothing)
{
    Info(kTarget)->IsDead = true;
    Send(201);
    EXPECT_TRUE(Impacts().ImpactLogicInfos().empty());

    Info(kTarget)->IsDead = false;
    Send(999);
    EXPECT_TRUE(Impacts().ImpactLogicInfos().empty());

    Impacts().SendImpactToCharacter(kSender, 77, 201, 0, 0, 0, 0, -1);
    EXPECT_TRUE(Impacts().ImpactLogicInfos().empty());
    EXPECT_TRUE(StopReports().empty());
    bool nullObj = false;
    for (const auto& line : Engine::Console::Lines())
        nullObj = nullObj || line.Text == "null obj";
    EXPECT_TRUE(nullObj);
}

// A stop has to match both the actor and the impact; 999 on the right actor and 501 on a wrong one
// change nothing. The actor is given by its plain id, 2, while the report carries 1002.
TEST_F(ImpactAdmissionTest, AStopEndsOneReactionByActorIdAndAStopAllEndsEvery)
{
    Send(501);
    Send(101);
    ASSERT_NE(Impacts().GetImpactInfoById(kTarget, 501), nullptr);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget + 1, 501), nullptr);

    Impacts().StopGfxImpact(kTarget, 999);
    Impacts().StopGfxImpact(kTarget + 50, 501);
    EXPECT_EQ(Running(), (std::vector<int>{501, 101}));

    Impacts().StopGfxImpact(kTarget, 501);
    EXPECT_EQ(Running(), (std::vector<int>{101}));
    EXPECT_EQ(StopReports(), (std::vector<std::string>{"1002 501"}));
    EXPECT_EQ(Flags(kTarget) & 16, 0);

    Send(201);
    // The records stop being active at once but stay in the list; the tick that follows takes them
    // out. Code that walks the list in between has to check IsActive.
    Impacts().StopAllGfxImpact(kTarget);
    EXPECT_TRUE(Running().empty());
    Step();
    EXPECT_TRUE(Impacts().ImpactLogicInfos().empty());
}

// MoveMode 2 makes an impact take over a source instead of using its own. Alone, 601 finds none
// and gets zeros, not the 5, 6, 7 and 1.5 it was sent with. Sent again beside the grab, it takes
// the grab's 3, 4, 5 and 0.5 and ignores the nines. Impact 501 is still known here, so LoadImpacts
// adds to the rows of SetUp.
TEST_F(ImpactAdmissionTest, AnInheritingImpactTakesTheSourceOfTheFrontMostMovingReaction)
{
    LoadImpacts({{{"Id", "601"}, {"GfxLogicId", "0"}, {"MoveMode", "2"}, {"ImpactTime", "5000"}}});
    Impacts().SendImpactToCharacter(kSender, kTarget, 601, 5, 6, 7, 1.5f, -1);
    const ImpactLogicInfo* alone = Impacts().GetImpactInfoById(kTarget, 601);
    ASSERT_NE(alone, nullptr);
    EXPECT_FLOAT_EQ(alone->ImpactSrcPos.x, 0.0f);
    EXPECT_FLOAT_EQ(alone->ImpactSrcDir, 0.0f);

    Impacts().SendImpactToCharacter(kSender, kTarget, 501, 3, 4, 5, 0.5f, -1);
    Impacts().SendImpactToCharacter(kSender, kTarget, 601, 9, 9, 9, 2.0f, -1);
    const ImpactLogicInfo* inherited = Impacts().GetImpactInfoById(kTarget, 601);
    ASSERT_NE(inherited, nullptr);
    EXPECT_FLOAT_EQ(inherited->ImpactSrcPos.x, 3.0f);
    EXPECT_FLOAT_EQ(inherited->ImpactSrcPos.z, 5.0f);
    EXPECT_FLOAT_EQ(inherited->ImpactSrcDir, 0.5f);
}

// 999 ms would show a conversion through whole seconds: it would become 0 or 1000. The two default
// impacts have different ids and so run side by side. A step is 20 ms.
TEST_F(ImpactAdmissionTest, DurationsKeepTheirMilliseconds)
{
    LoadImpacts({{{"Id", "701"}, {"GfxLogicId", "0"}, {"ImpactTime", "999"}},
                 {{"Id", "702"}, {"GfxLogicId", "0"}, {"ImpactTime", "1500"}}});
    Step();
    Send(701);
    Send(702);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget, 701)->Duration, 999);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget, 702)->Duration, 1500);
    // 0.98 s after the start: both run; 1.1 s: the 999 ms one has ended; 1.52 s: both.
    for (int i = 0; i < 49; ++i)
        Step();
    EXPECT_EQ(Running(), (std::vector<int>{701, 702}));
    for (int i = 0; i < 6; ++i)
        Step();
    EXPECT_EQ(Running(), (std::vector<int>{702}));
    for (int i = 0; i < 21; ++i)
        Step();
    EXPECT_TRUE(Running().empty());
    // A default reaction ends without a report.
    EXPECT_TRUE(StopReports().empty());
}

// Three ways for a record to lose its ground: logic 7 has no handler, character 3 is switched off
// and character 4 is destroyed. The record without a logic is still listed at first and leaves an
// info line in the log.
TEST_F(ImpactAdmissionTest, ReactionsOfDeactivatedDestroyedOrLogiclessTargetsAreReleased)
{
    LoadImpacts({{{"Id", "801"}, {"GfxLogicId", "7"}}});
    AddCharacter(3);
    AddCharacter(4);
    Send(801);
    Impacts().SendImpactToCharacter(kSender, 3, 401, 0, 0, 0, 0, -1);
    Impacts().SendImpactToCharacter(kSender, 4, 401, 0, 0, 0, 0, -1);
    ASSERT_EQ(Impacts().ImpactLogicInfos().size(), 3u);
    EXPECT_FALSE(LogLines(Log_Type::LT_Info).empty());

    Gfx().Objects().GetGameObject(3)->SetActive(false);
    Engine::Destroy(Gfx().Objects().GetGameObject(4));
    Step();
    Step();
    EXPECT_TRUE(Impacts().ImpactLogicInfos().empty());
    // A full pool shows that the records went back for reuse and were not just dropped from the
    // list.
    EXPECT_EQ(Impacts().FreeImpactLogicCount(), GfxImpactSystem::ImpactLogicPoolSize);
    // The deactivated character is released without a stop: no report, its knock-down bit stays.
    EXPECT_TRUE(StopReports().empty());
    EXPECT_EQ(Flags(3), 4);
}

// The limit counts the effect records in use across impacts, not per impact: 901 takes five, so
// 902 gets one of its two. With six out and four free the pool holds ten, and the limit is met
// well before it runs dry.
TEST_F(ImpactAdmissionTest, NewEffectsStopOnceSixEffectRecordsAreOut)
{
    LoadImpacts({{{"Id", "901"},
                  {"GfxLogicId", "0"},
                  {"ImpactTime", "5000"},
                  {"Effect0", "1"},
                  {"Effect1", "1"},
                  {"Effect2", "1"},
                  {"Effect3", "1"},
                  {"Effect4", "1"}},
                 {{"Id", "902"}, {"GfxLogicId", "0"}, {"ImpactTime", "5000"}, {"Effect0", "1"}, {"Effect1", "1"}}},
                {{{"Id", "1"}, {"Prefab", "Prefabs/Box"}, {"PlayTime", "1000"}}});
    Send(901);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget, 901)->EffectList.size(), 5u);
    // Five out: one more group, then no further.
    Send(902);
    EXPECT_EQ(Impacts().GetImpactInfoById(kTarget, 902)->EffectList.size(), 1u);
    EXPECT_EQ(Impacts().FreeEffectInfoCount(), 4);
    // Effect records come back when the tick releases the stopped impacts, so the step is needed
    // before counting.
    Impacts().StopAllGfxImpact(kTarget);
    Step();
    EXPECT_EQ(Impacts().FreeEffectInfoCount(), GfxImpactSystem::EffectInfoPoolSize);
}

// A record that is reset leaves the room of its effect list to the next
// record that keeps an effect, with nothing in it: whichever room a record
// gets, it holds its own effects alone, in the order added.
TEST_F(ImpactAdmissionTest, AResetRecordLeavesItsEffectRoomEmptyToTheNextRecord)
{
    // No impact rows are needed: the records are filled directly, and AddEffectDataByinfo looks up
    // the effect rows by id.
    LoadImpacts({}, {{{"Id", "1"}, {"Prefab", "Prefabs/Box"}, {"PlayTime", "1000"}},
                     {{"Id", "2"}, {"Prefab", "Prefabs/Gun"}, {"PlayTime", "500"}}});
    ObjectPool<EffectInfo> effects;
    effects.Init(8);
    std::vector<std::shared_ptr<ImpactLogicInfo>> records;
    for (int i = 0; i < 4; ++i)
        records.push_back(std::make_shared<ImpactLogicInfo>());
    auto paths = [](const ImpactLogicInfo& record) {
        std::vector<std::string> found;
        for (const auto& effect : record.EffectList)
            found.push_back(effect->Path);
        return found;
    };
    // The count belongs to the class and not to one record, so the steps state their expectation
    // relative to this reading.
    const std::size_t spares = ImpactLogicInfo::SpareEffectRoomCount();
    // Within this test the name means a table row and hides the fixture's Step().
    struct Step {
        int Record;
        int EffectId;  // 0: the record is reset
        std::size_t Spares;
        std::vector<std::string> Paths;  // the record's after the step
    };
    // Spares is the number of rooms waiting. Records 0 and 1 each make a room; the reset of 0
    // frees one, which record 2 takes, so the count goes 1, then 0. After the resets of 1 and 2
    // there are two, taken by 3 and then 0. Record 1 finds none left and makes a third room, so
    // the last three resets end at 3.
    const Step steps[] = {
        {0, 1, 0, {"Prefabs/Box"}},
        {0, 2, 0, {"Prefabs/Box", "Prefabs/Gun"}},
        {1, 2, 0, {"Prefabs/Gun"}},
        {0, 0, 1, {}},
        {2, 1, 0, {"Prefabs/Box"}},
        {1, 0, 1, {}},
        {2, 0, 2, {}},
        {3, 2, 1, {"Prefabs/Gun"}},
        {0, 1, 0, {"Prefabs/Box"}},
        {1, 1, 0, {"Prefabs/Box"}},
        {1, 2, 0, {"Prefabs/Box", "Prefabs/Gun"}},
        {0, 0, 1, {}},
        {3, 0, 2, {}},
        {1, 0, 3, {}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        ImpactLogicInfo& record = *records[static_cast<std::size_t>(step.Record)];
        if (step.EffectId == 0)
            record.Reset();
        else
            record.AddEffectDataByinfo(step.EffectId, effects.Alloc());
        EXPECT_EQ(paths(record), step.Paths) << "step " << i;
        EXPECT_EQ(ImpactLogicInfo::SpareEffectRoomCount(), spares + step.Spares) << "step " << i;
    }
    // Every effect record came back; a reset record keeps no room while spare.
    EXPECT_EQ(effects.Count(), 8);
    // The list has to be given away whole: clearing a vector empties it but keeps its capacity,
    // and this check would then fail.
    for (const auto& record : records)
        EXPECT_EQ(record->EffectList.capacity(), 0u);
}

// A record's logic parameters: none until a logic keeps some, gone with a
// reset, made again by the next logic that keeps some.
TEST_F(ImpactAdmissionTest, ARecordsLogicParametersLastFromTheirKeepingToItsReset)
{
    struct Speed {
        float Value = 0.0f;
    };
    ImpactLogicInfo record;
    EXPECT_EQ(record.CustomData<Speed>(), nullptr);
    // Clearing a record that has kept nothing yet must work too, as no container exists at this
    // point.
    record.ClearCustomDatas();
    record.CustomDatas().AddData(Speed{2.0f});
    ASSERT_NE(record.CustomData<Speed>(), nullptr);
    EXPECT_EQ(record.CustomData<Speed>()->Value, 2.0f);
    // Parameters are looked up by type, so a stored Speed does not answer for an int.
    EXPECT_EQ(record.CustomData<int>(), nullptr);
    record.Reset();
    EXPECT_EQ(record.CustomData<Speed>(), nullptr);
    record.CustomDatas().AddData(Speed{3.0f});
    EXPECT_EQ(record.CustomData<Speed>()->Value, 3.0f);
    record.ClearCustomDatas();
    EXPECT_EQ(record.CustomData<Speed>(), nullptr);
}

// Effect 42 has no row. The effect record taken for it must return to the pool at once, or each
// such impact would use up one more of the pool for as long as it runs.
TEST_F(ImpactAdmissionTest, AnEffectWithoutARowGivesItsRecordBack)
{
    LoadImpacts({{{"Id", "903"}, {"GfxLogicId", "0"}, {"ImpactTime", "5000"}, {"Effect0", "42"}}});
    Send(903);
    EXPECT_TRUE(Impacts().GetImpactInfoById(kTarget, 903)->EffectList.empty());
    EXPECT_EQ(Impacts().FreeEffectInfoCount(), GfxImpactSystem::EffectInfoPoolSize);
}

}

// The reactions of other characters leave the list from the front, the
// middle or the back, each in one of the ways a record goes; every remaining
// character's reaction is still the one a new impact on it meets.
TEST_F(ImpactAdmissionTest, EachCharactersReactionIsFoundAfterOthersLeftTheList)
{
    // Replaced leaves an empty place in the list until the next tick. Stopped has the tick release
    // the record at once. Refused puts a grab in the stiffness's place and then sends a hit-fly
    // that the grab turns away, so a failed admission also comes before the lookups.
    enum class Leaves { Replaced, Stopped, Refused };
    struct Case {
        const char* what;
        int leaving;  // the character whose reaction goes
        Leaves how;
    };
    // 40 characters, so that the list is longer than the blocks its ids are
    // scanned in (the 17th is the first past a block).
    const std::vector<Case> cases = {
        {"the front one replaced by a hit-fly", 2, Leaves::Replaced},
        {"one in the middle replaced by a hit-fly", 20, Leaves::Replaced},
        {"the back one replaced by a hit-fly", 41, Leaves::Replaced},
        {"the front one stopped and released by the tick", 2, Leaves::Stopped},
        {"the last of a block stopped and released by the tick", 17, Leaves::Stopped},
        {"the first past a block stopped and released by the tick", 18, Leaves::Stopped},
        {"the back one stopped and released by the tick", 41, Leaves::Stopped},
        {"one in the middle replaced after a refused impact", 25, Leaves::Refused},
    };
    // Ids run from 2 to 41 and are sent their first reaction in that order, so a character's place
    // in the list, counted from 0, is its id minus 2. Character 17 is thus the 16th and ends a
    // block, and 18 is the 17th and begins the next.
    std::vector<int> characters;
    for (int id = 2; id <= 41; ++id) {
        if (id != kTarget)
            AddCharacter(id, {static_cast<float>(id), 0, 0});
        characters.push_back(id);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Impacts().Clear();
        Impacts().Init();
        for (int id : characters)
            Impacts().SendImpactToCharacter(kSender, id, 201, 0, 0, -2, 0, -1);
        switch (c.how) {
        case Leaves::Replaced:
            Impacts().SendImpactToCharacter(kSender, c.leaving, 301, 0, 0, -2, 0, -1);
            break;
        case Leaves::Stopped:
            Impacts().StopGfxImpact(c.leaving, 201);
            Step();
            break;
        case Leaves::Refused:
            Impacts().SendImpactToCharacter(kSender, c.leaving, 501, 0, 0, -2, 0, -1);
            Impacts().SendImpactToCharacter(kSender, c.leaving, 301, 0, 0, -2, 0, -1);
            break;
        }
        StopReports();
        m_Notification.Calls.clear();
        // Another stiffness on each character that still has its first
        // stops that one; the same stiffness again takes over silently.
        // In an order that finds the first reactions all over the list.
        std::vector<std::string> expected;
        // A stride of 7 has no common factor with 40, so each character is visited exactly once:
        // places 0, 7, 14, 21, 28, 35, 2 and so on. A different number of characters must keep
        // this true for 7 here and for 11 below.
        for (std::size_t k = 0; k < characters.size(); ++k) {
            const int id = characters[(k * 7) % characters.size()];
            if (id == c.leaving)
                continue;
            Impacts().SendImpactToCharacter(kSender, id, 202, 0, 0, -2, 0, -1);
            // The repeat replaces the record just made, without a report, so one report per
            // character is expected, naming the old 201.
            Impacts().SendImpactToCharacter(kSender, id, 202, 0, 0, -2, 0, -1);
            expected.push_back(std::to_string(id + 1000) + " 201");
        }
        EXPECT_EQ(StopReports(), expected);
        std::vector<int> reactions;
        for (std::size_t k = 0; k < characters.size(); ++k) {
            const int id = characters[(k * 7) % characters.size()];
            if (id == c.leaving)
                continue;
            const ImpactLogicInfo* record = Impacts().GetImpactInfoById(id, 202);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(Impacts().GetImpactInfoById(id, 201), nullptr);
            reactions.push_back(record->TargetInstanceId());
        }
        std::vector<int> listed;
        for (const auto& record : Impacts().ImpactLogicInfos())
            if (record && record->IsActive && record->ImpactId == 202)
                listed.push_back(record->TargetInstanceId());
        // New records are added at the back, so the list order equals the order of sending,
        // whatever gaps the replaced ones left further forward.
        EXPECT_EQ(listed, reactions);

        // The tick closes the holes the replaced reactions left, in order,
        // and every character's reaction is still the one it meets.
        Step();
        bool holes = false;
        std::vector<int> closed;
        for (const auto& record : Impacts().ImpactLogicInfos()) {
            holes = holes || !record;
            if (record && record->IsActive && record->ImpactId == 202)
                closed.push_back(record->TargetInstanceId());
        }
        EXPECT_FALSE(holes);
        // Closing the gaps may shift records but not reorder them, since admission depends on
        // which one is nearer the front.
        EXPECT_EQ(closed, listed);
        StopReports();
        m_Notification.Calls.clear();
        expected.clear();
        for (std::size_t k = 0; k < characters.size(); ++k) {
            const int id = characters[(k * 11) % characters.size()];
            if (id == c.leaving)
                continue;
            // Going back to 201 has to find the 202 at its new place after the shift. A lookup
            // still pointing at the old place would miss it, and the report for that character
            // would be absent or name another impact.
            Impacts().SendImpactToCharacter(kSender, id, 201, 0, 0, -2, 0, -1);
            expected.push_back(std::to_string(id + 1000) + " 202");
        }
        EXPECT_EQ(StopReports(), expected);
        m_Notification.Calls.clear();
    }
}
