/*
 * Checks the state records that NPC and user AI keep between updates: their defaults, the current
 * state, the command queue and the plain values. The queue holds raw pointers to commands that the
 * tests own, and the record gives each one back through Recycle, either on Reset or when it is
 * destroyed. Commands that note their id in a shared list make that order visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameObjects/Ai/AiStateInfo.h"

namespace {

// Records the order in which commands go back to their pool.
class RecordingCommand final : public IAiCommand {
public:
    // Holds a reference to the list, which must therefore outlive the command.
    RecordingCommand(int id, std::vector<int>& recycled)
        : m_Id(id)
        , m_Recycled(recycled)
    { }
    bool Execute(std::int64_t) override { return true; }
    // Only notes the id and frees nothing, so the tests can keep their commands on the stack.
    void Recycle() override { m_Recycled.push_back(m_Id); }

private:
    int m_Id;
    std::vector<int>& m_Recycled;
};

// A payload type of the test's own, to show that AiDatas stores and finds data by its type.
struct PatrolData {
    int Step = 0;
};

TEST(AiStateInfoTest, NewRecordDefaults)
{
    NpcAiStateInfo npc;
    EXPECT_EQ(npc.CurState(), 0);
    EXPECT_EQ(npc.AiLogic(), 0);
    EXPECT_EQ(npc.Time(), 0);
    EXPECT_EQ(npc.PatrolTime(), 0);
    EXPECT_TRUE(npc.CommandQueue().empty());
    // The eight parameter slots exist from the start, each without a value, so a test can assign
    // by index without growing the list.
    ASSERT_EQ(npc.AiParam().size(), 8u);
    for (const auto& param : npc.AiParam())
        EXPECT_FALSE(param.has_value());
    EXPECT_EQ(npc.Target(), 0);
    EXPECT_EQ(npc.HateTarget(), 0);
    EXPECT_FALSE(npc.IsExternalTarget());
    EXPECT_EQ(npc.LastChangeTargetTime(), 0);
    EXPECT_EQ(npc.HomePos(), ScriptRuntime::Vector3());
    EXPECT_EQ(npc.PatrolPos(), ScriptRuntime::Vector3());

    const UserAiStateInfo user;
    EXPECT_EQ(user.Target(), 0);
    EXPECT_EQ(user.AttackRange(), 0);
    EXPECT_FALSE(user.IsAttacked());
    EXPECT_EQ(user.SceneId(), 0);
    EXPECT_EQ(user.MapData(), nullptr);
    EXPECT_FALSE(user.IsTargetPosChanged());
    EXPECT_FALSE(user.FindingTarget());
    EXPECT_EQ(user.TargetPos(), ScriptRuntime::Vector3());
}

TEST(AiStateInfoTest, ChangeToStateReplacesTheTop)
{
    UserAiStateInfo record;
    // The second call must replace 3 rather than stack on it. State 0 after the reset is also what
    // a new record reports.
    record.ChangeToState(3);
    EXPECT_EQ(record.CurState(), 3);
    record.ChangeToState(1);
    EXPECT_EQ(record.CurState(), 1);
    // One entry only: a reset leaves nothing beneath it.
    record.Reset();
    EXPECT_EQ(record.CurState(), 0);
}

TEST(AiStateInfoTest, ResetRecyclesQueuedCommandsInQueueOrderAndKeepsTheSetUp)
{
    std::vector<int> recycled;
    // Declared before the record and so destroyed after it, as the queue refers to them by raw
    // pointer.
    RecordingCommand first(1, recycled), second(2, recycled), third(3, recycled);
    NpcAiStateInfo record;
    // Everything set from here to the target has to survive Reset; the state and the queue, filled
    // after it, must not.
    record.SetAiLogic(4);
    record.AiParam()[2] = "home";
    record.AiDatas().AddData(PatrolData{5});
    record.SetTime(70);
    record.SetPatrolTime(80);
    record.SetHomePos(ScriptRuntime::Vector3(1, 0, 2));
    record.SetTarget(9);
    record.ChangeToState(2);
    record.CommandQueue().push_back(&first);
    record.CommandQueue().push_back(nullptr);  // a hole is skipped
    record.CommandQueue().push_back(&second);
    record.CommandQueue().push_back(&third);

    record.Reset();
    EXPECT_EQ(recycled, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(record.CommandQueue().empty());
    EXPECT_EQ(record.CurState(), 0);
    EXPECT_EQ(record.AiLogic(), 4);
    // Compared as an optional, so an emptied slot would fail just as a changed text would.
    EXPECT_EQ(record.AiParam()[2], std::optional<std::string>("home"));
    // A missing entry gives a null pointer, so this stops the test before the next line reads
    // through it.
    ASSERT_NE(record.AiDatas().GetData<PatrolData>(), nullptr);
    EXPECT_EQ(record.AiDatas().GetData<PatrolData>()->Step, 5);
    EXPECT_EQ(record.Time(), 70);
    EXPECT_EQ(record.PatrolTime(), 80);
    EXPECT_EQ(record.HomePos(), ScriptRuntime::Vector3(1, 0, 2));
    EXPECT_EQ(record.Target(), 9);

    // The first reset emptied the queue, so a second one finds nothing to hand back.
    record.Reset();
    EXPECT_EQ(recycled.size(), 3u);  // nothing recycled twice
}

TEST(AiStateInfoTest, ARecordGoingAwayHandsItsCommandsBack)
{
    std::vector<int> recycled;
    RecordingCommand first(1, recycled), second(2, recycled);
    {
        // The inner scope destroys the record while the commands and the list are still alive,
        // which its destructor needs in order to recycle them.
        auto record = std::make_unique<UserAiStateInfo>();
        record->CommandQueue().push_back(&first);
        record->CommandQueue().push_back(&second);
    }
    EXPECT_EQ(recycled, (std::vector<int>{1, 2}));
}

TEST(AiStateInfoTest, TargetsAndPositionsReadBack)
{
    NpcAiStateInfo npc;
    npc.SetTarget(12);
    EXPECT_EQ(npc.Target(), 12);
    // Setting a target does not mark it as external.
    EXPECT_FALSE(npc.IsExternalTarget());
    npc.SetHateTarget(13);
    // Larger than a 32-bit integer can hold, so a narrowed time would not read back equal.
    npc.SetLastChangeTargetTime(1234567890123);
    npc.SetPatrolPos(ScriptRuntime::Vector3(3, 0, 4));
    EXPECT_EQ(npc.HateTarget(), 13);
    EXPECT_EQ(npc.LastChangeTargetTime(), 1234567890123);
    EXPECT_EQ(npc.PatrolPos(), ScriptRuntime::Vector3(3, 0, 4));

    UserAiStateInfo user;
    // A negative target is stored as it is.
    user.SetTarget(-1);
    user.SetTargetPos(ScriptRuntime::Vector3(5, 0, 6));
    user.SetIsTargetPosChanged(true);
    user.SetAttackRange(2.5f);
    user.SetSceneId(1001);
    EXPECT_EQ(user.Target(), -1);
    EXPECT_EQ(user.TargetPos(), ScriptRuntime::Vector3(5, 0, 6));
    EXPECT_TRUE(user.IsTargetPosChanged());
    EXPECT_FLOAT_EQ(user.AttackRange(), 2.5f);
    EXPECT_EQ(user.SceneId(), 1001);
}

}

namespace {

TEST(AiStateInfoTest, NpcsMadeTogetherDrawDifferentSequences)
{
    // Both records exist at once and draw in turn. One differing number among the four is enough
    // to pass; equal lists would mean that both generators started from the same seed.
    NpcAiStateInfo a;
    NpcAiStateInfo b;
    std::vector<unsigned> first, second;
    for (int i = 0; i < 4; ++i) {
        first.push_back(a.RandInfo()());
        second.push_back(b.RandInfo()());
    }
    EXPECT_NE(first, second);
}

}
