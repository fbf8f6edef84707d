/*
 * Checks how a control system holds controllers by id, steps them from last to first on each tick,
 * and gives ended or replaced ones back to their pool. The test controller writes its name to a
 * shared trace at each step, so the order of steps can be compared as a list. Controllers are
 * taken from a pool and then initialised, and the pool's count and next object show what was
 * recycled. Id calculation and a controller without a pool are checked apart from the system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Control/AbstractController.h"
#include "GameObjects/Control/ControlSystem.h"
#include "GameObjects/Control/ControllerIdCalculator.h"

namespace {

// Counts its steps, ends after a set number of them, and can be made to throw.
class TestController : public AbstractController<TestController> {
public:
    // Resets every member this class declares, because a pooled object still holds the values of
    // its last use. The end mark is not touched here; Recycle clears it.
    void Init(int id, int stepsToEnd, std::vector<std::string>* trace, std::string name)
    {
        m_Id = id;
        m_StepsToEnd = stepsToEnd;
        m_Steps = 0;
        m_Trace = trace;
        m_Name = std::move(name);
        m_Throw = false;
        m_OnAdjust = nullptr;
    }
    void Adjust() override
    {
        // The name is recorded before the hook and the throw, so a failing step still shows in the
        // trace.
        if (m_Trace)
            m_Trace->push_back(m_Name);
        if (m_OnAdjust)
            m_OnAdjust();
        if (m_Throw)
            throw InvalidOperationException("step of " + m_Name + " failed");
        // A throw above skips this line, so a failed step is not counted. With stepsToEnd at 1 the
        // first completed step ends the controller.
        if (++m_Steps >= m_StepsToEnd)
            m_IsTerminated = true;
    }

    int m_Steps = 0;
    bool m_Throw = false;
    std::function<void()> m_OnAdjust;

private:
    int m_StepsToEnd = 1;
    // Not owned; null turns recording off.
    std::vector<std::string>* m_Trace = nullptr;
    std::string m_Name;
};

class ControlSystemTest : public ::testing::Test {
protected:
    // The default of 100 steps keeps a controller from ending during a test that does not ask for
    // it.
    std::shared_ptr<TestController> Make(int id, const std::string& name, int stepsToEnd = 100)
    {
        std::shared_ptr<TestController> ctrl = m_Pool.Alloc();
        ctrl->Init(id, stepsToEnd, &m_Trace, name);
        return ctrl;
    }

    ObjectPool<TestController> m_Pool;
    ControlSystem m_System;
    std::vector<std::string> m_Trace;
};

TEST(ControllerIdCalculatorTest, TypeInTheTopByteCharacterBelow)
{
    // The type counts in units of 16777216, so FaceDir with id 5 is 2 * 16777216 + 5 = 33554437.
    static_assert(ControllerIdCalculator::Calc(ControllerType::FaceDir, 5) == 33554437);
    static_assert(ControllerIdCalculator::Calc(ControllerType::Position, 5) == 5);
    static_assert(ControllerIdCalculator::Calc(ControllerType::MoveDir, 0) == 16777216);
    static_assert(ControllerIdCalculator::Calc(ControllerType::MaxNum, 7) == 3 * 16777216 + 7);
    // An id past the low three bytes spills into the type instead of overflowing.
    static_assert(ControllerIdCalculator::Calc(ControllerType::FaceDir, 16777216) ==
                  ControllerIdCalculator::Calc(ControllerType::MaxNum, 0));
}

TEST_F(ControlSystemTest, SameIdReplacesInPlaceAndRecyclesTheOld)
{
    auto first = Make(1, "first");
    auto old = Make(2, "old");
    auto last = Make(3, "last");
    m_System.AddController(first);
    m_System.AddController(old);
    m_System.AddController(last);
    // Allocated before anything is recycled, so it is a different object from the one it replaces.
    auto replacement = Make(2, "new");
    m_System.AddController(replacement);

    EXPECT_EQ(m_System.Count(), 3);
    int index = -1;
    EXPECT_EQ(m_System.GetController(2, index), replacement.get());
    EXPECT_EQ(index, 1);
    ASSERT_EQ(m_Pool.Count(), 1);
    EXPECT_EQ(m_Pool.Alloc(), old);

    m_System.Tick();
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"last", "new", "first"}));
}

TEST_F(ControlSystemTest, AddingThePresentControllerAgainKeepsItOutOfThePool)
{
    auto ctrl = Make(4, "ctrl");
    m_System.AddController(ctrl);
    // Treating this as a replacement would recycle a controller the system still holds, and the
    // pool could then hand it out a second time.
    m_System.AddController(ctrl);
    m_System.AddController(nullptr);
    EXPECT_EQ(m_System.Count(), 1);
    EXPECT_EQ(m_Pool.Count(), 0);
}

TEST_F(ControlSystemTest, AbsentIdGivesMinusOne)
{
    m_System.AddController(Make(1, "a"));
    // Starts at 7 so that the -1 below must have been written by the call.
    int index = 7;
    EXPECT_EQ(m_System.GetController(9, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(ControlSystemTest, ControllerEndingInItsFirstStepLeavesInTheSameTick)
{
    auto stays = Make(1, "stays");
    auto ends = Make(2, "ends", 1);
    m_System.AddController(stays);
    m_System.AddController(ends);

    m_System.Tick();
    EXPECT_EQ(m_System.Count(), 1);
    int index = -1;
    EXPECT_EQ(m_System.GetController(2, index), nullptr);
    ASSERT_EQ(m_Pool.Count(), 1);
    EXPECT_FALSE(ends->IsTerminated());  // ready for reuse
    EXPECT_EQ(m_Pool.Alloc(), ends);
    // The walk goes from last to first, so removing index 1 leaves index 0 in place and still to
    // be stepped.
    EXPECT_EQ(stays->m_Steps, 1);
}

TEST_F(ControlSystemTest, ThrowingControllerEndsTheWalkAndTheRestRunNextTick)
{
    LogCapture log;
    auto first = Make(1, "first");
    auto failing = Make(2, "failing");
    auto last = Make(3, "last");
    m_System.AddController(first);
    m_System.AddController(failing);
    m_System.AddController(last);
    failing->m_Throw = true;

    m_System.Tick();
    // The walk had done index 2 and failed at index 1, so index 0 was not reached.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"last", "failing"}));
    const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check; whatever follows the line break is left open.
    EXPECT_EQ(errors[0].rfind("[Error]:ControlSystem Exception:step of failing failed\n", 0), 0u) << errors[0];
    EXPECT_EQ(m_System.Count(), 3);

    failing->m_Throw = false;
    m_Trace.clear();
    m_System.Tick();
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"last", "failing", "first"}));
    // One step after two ticks, because the first tick stopped before reaching it.
    EXPECT_EQ(first->m_Steps, 1);
}

TEST_F(ControlSystemTest, ControllerReplacedDuringItsOwnStepIsRecycledOnce)
{
    auto below = Make(1, "below");
    auto self = Make(2, "self", 1);
    m_System.AddController(below);
    m_System.AddController(self);
    auto successor = Make(2, "successor");
    // The hook runs inside Adjust, so self is replaced and recycled first and then still marks
    // itself as ended. The system must not apply that end to the successor at the same index.
    self->m_OnAdjust = [&] { m_System.AddController(successor); };

    m_System.Tick();
    // The successor takes a place the walk is already at, so it gets no step in this tick.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"self", "below"}));
    int index = -1;
    EXPECT_EQ(m_System.GetController(2, index), successor.get());
    EXPECT_EQ(index, 1);
    // A second entry for the same object would let the pool give it to two users.
    EXPECT_EQ(m_Pool.Count(), 1);
    EXPECT_EQ(m_Pool.Alloc(), self);
}

TEST_F(ControlSystemTest, ResetRecyclesLastToFirst)
{
    auto a = Make(1, "a");
    auto b = Make(2, "b");
    auto c = Make(3, "c");
    m_System.AddController(a);
    m_System.AddController(b);
    m_System.AddController(c);

    m_System.Reset();
    EXPECT_EQ(m_System.Count(), 0);
    ASSERT_EQ(m_Pool.Count(), 3);
    // Each Alloc takes one object out, so the three calls together read back the order in which
    // Reset recycled them.
    EXPECT_EQ(m_Pool.Alloc(), c);
    EXPECT_EQ(m_Pool.Alloc(), b);
    EXPECT_EQ(m_Pool.Alloc(), a);
}

TEST(AbstractControllerTest, ControllerWithoutAPoolOnlyClearsItsEnd)
{
    auto ctrl = std::make_shared<TestController>();
    ctrl->Init(1, 1, nullptr, "loose");
    ctrl->Adjust();
    ASSERT_TRUE(ctrl->IsTerminated());
    EXPECT_EQ(ctrl->Downcast(), nullptr);
    ctrl->Recycle();
    EXPECT_FALSE(ctrl->IsTerminated());
}

}  // namespace
