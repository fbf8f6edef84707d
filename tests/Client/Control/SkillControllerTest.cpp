// The base controller's decisions: queueing input, the tick's choice among
// waiting nodes, the history, the chain walk and what the skill bar hears.

#include <gtest/gtest.h>

#include <climits>

#include "Support/ControlFixture.h"

using namespace ControlTests;

namespace {

// The base rules with hooks a test can steer.
class ProbeController final : public SkillController {
public:
    using SkillController::PushSkill;
    // Decides whether the skill bar is told anything; for other characters the same decisions are
    // made without events.
    bool PlayerSelf = false;
    // How many calls of StartSkill still fail. This refusal comes after the checks have passed and
    // leaves the node waiting, unlike MayStart, which empties the buffer.
    int RefuseStarts = 0;
    bool MayStart = true;
    // Handed out only while MayStart is false. The skill bar hears it as a number, "reason2" with
    // this default.
    SkillCannotCastType Reason = SkillCannotCastType::kOwnerDead;
    bool CanBreak = true;
    std::vector<int> Started;

    bool IsPlayerSelf() const override { return PlayerSelf; }
    bool IsSkillCanBreak(SkillNode*, SkillNode*) override { return CanBreak; }
    using SkillController::IsSkillCanBreak;
    bool IsSkillCanStart(SkillNode*, SkillCannotCastType& reason) override
    {
        // The reason is written on both paths, so a caller never reads a value left from an
        // earlier question.
        reason = MayStart ? SkillCannotCastType::kUnknow : Reason;
        return MayStart;
    }
    bool StartSkill(SkillNode* node) override
    {
        if (RefuseStarts > 0) {
            --RefuseStarts;
            return false;
        }
        // Only accepted starts are listed, so Started shows the order in which skills really
        // began.
        Started.push_back(node->SkillId);
        return true;
    }

    // Builds a node without links and installs it as the head of its category. The returned
    // pointer is the controller's own node, so a test can lock it or link others to it.
    SkillNode* AddHead(int skillId, SkillCategory category)
    {
        SkillInfo info(skillId, 1);
        info.Category = category;
        SkillNode* node = InitCategorySkillNode({}, info);
        ChangeCategorySkill(category, node);
        return node;
    }
    // Builds the node but does not install it. It can be reached only once the test links it to a
    // head or swaps it in.
    SkillNode* MakeNode(int skillId, SkillCategory category)
    {
        SkillInfo info(skillId, 1);
        info.Category = category;
        return InitCategorySkillNode({}, info);
    }
};

class SkillControllerTest : public ControlFixture { };

SkillNode Node(int skillId, SkillCategory category)
{
    SkillNode node;
    node.SkillId = skillId;
    node.Category = category;
    return node;
}

std::vector<int> Ids(const std::vector<SkillNode*>& nodes)
{
    std::vector<int> ids;
    // A null entry becomes 0, so it keeps its place in the comparison instead of vanishing.
    for (const SkillNode* node : nodes)
        ids.push_back(node != nullptr ? node->SkillId : 0);
    return ids;
}

TEST_F(SkillControllerTest, PushingACategoryWithoutAUsableHeadQueuesNothing)
{
    struct Case {
        SkillCategory category;
        bool locked;
        bool playerSelf;
        std::vector<std::string> events;
    };
    // Each controller has a head only in kSkillA. For the player a missing kSkillB raises the
    // failure event, while missing kSkillQ and kSkillE stay silent. The locked row does have a
    // head and fails just like the missing one.
    const std::vector<Case> cases = {
        {SkillCategory::kSkillB, false, true, {"ui:ge_skill_false"}},
        {SkillCategory::kSkillQ, false, true, {}},
        {SkillCategory::kSkillE, false, true, {}},
        {SkillCategory::kSkillB, false, false, {}},
        // A locked head is never queued.
        {SkillCategory::kSkillA, true, true, {"ui:ge_skill_false"}},
    };
    for (const Case& c : cases) {
        ProbeController controller;
        controller.PlayerSelf = c.playerSelf;
        controller.AddHead(11, SkillCategory::kSkillA)->IsLocked = c.locked;
        controller.PushSkill(c.category, ScriptRuntime::Vector3(1, 2, 3));
        EXPECT_TRUE(controller.WaiteSkillBuffer().empty()) << ToString(c.category);
        EXPECT_EQ(TakeEvents(), c.events) << ToString(c.category) << " locked=" << c.locked;
    }
    EXPECT_TRUE(LogHas("----not find skill kSkillB"));
}

TEST_F(SkillControllerTest, TheNewerOfTwoPushesStartsAndTheOlderIsDropped)
{
    ProbeController controller;
    SkillNode* a = controller.AddHead(11, SkillCategory::kSkillA);
    controller.AddHead(12, SkillCategory::kSkillB);
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3(1, 0, 1));
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3(4, 0, 5));
    controller.PushSkill(SkillCategory::kSkillB, ScriptRuntime::Vector3());
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3(7, 0, 8));
    // Pushes are not merged: three presses of A leave three entries, but all of them point to the
    // same node. That is why the last position replaces the earlier ones.
    EXPECT_EQ(Ids(controller.WaiteSkillBuffer()), (std::vector<int>{11, 11, 12, 11}));
    // The queued node carries the position of the last push: the real touch point.
    EXPECT_FLOAT_EQ(a->TargetPos.X, 7);
    controller.OnTick();
    EXPECT_EQ(controller.Started, (std::vector<int>{11}));
    EXPECT_EQ(controller.CurSkillNode(), a);
    // Starting the newest entry clears all the older ones, the B press included; none is left to
    // start on a later tick.
    EXPECT_TRUE(controller.WaiteSkillBuffer().empty());
}

TEST_F(SkillControllerTest, AStartTheControllerRefusesWaitsForTheNextTickWithoutEvents)
{
    ProbeController controller;
    controller.PlayerSelf = true;
    controller.AddHead(11, SkillCategory::kSkillA);
    controller.RefuseStarts = 1;
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
    controller.OnTick();
    EXPECT_TRUE(controller.Started.empty());
    // The refusal comes from StartSkill itself, so the press is kept and the bar hears nothing
    // yet. The enable event follows with the second tick, when the start succeeds.
    EXPECT_EQ(controller.WaiteSkillBuffer().size(), 1u);
    EXPECT_TRUE(TakeEvents().empty());
    controller.OnTick();
    EXPECT_EQ(controller.Started, (std::vector<int>{11}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ui:ge_set_skill_enable 0 true"}));
}

TEST_F(SkillControllerTest, ANodeThatMayNotBreakTheRunningOneWaitsInTheBuffer)
{
    ProbeController controller;
    controller.AddHead(11, SkillCategory::kSkillA);
    controller.AddHead(12, SkillCategory::kSkillB);
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
    controller.OnTick();
    // Breaking is forbidden only after 11 has started, so that B meets a running skill it may not
    // interrupt.
    controller.CanBreak = false;
    controller.PushSkill(SkillCategory::kSkillB, ScriptRuntime::Vector3());
    controller.OnTick();
    // A second tick shows that the waiting press neither expires nor starts. It goes through in
    // the first tick after breaking is allowed.
    controller.OnTick();
    EXPECT_EQ(controller.Started, (std::vector<int>{11}));
    EXPECT_EQ(Ids(controller.WaiteSkillBuffer()), (std::vector<int>{12}));
    controller.CanBreak = true;
    controller.OnTick();
    EXPECT_EQ(controller.Started, (std::vector<int>{11, 12}));
}

TEST_F(SkillControllerTest, ARefusedStartTellsTheSkillBarAndEmptiesTheBuffer)
{
    for (bool playerSelf : {true, false}) {
        ProbeController controller;
        controller.PlayerSelf = playerSelf;
        controller.MayStart = false;
        controller.AddHead(11, SkillCategory::kSkillA);
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        // Two presses wait, yet the expected events name one refusal: the whole buffer is dropped
        // at once instead of failing entry by entry.
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        controller.OnTick();
        EXPECT_TRUE(controller.WaiteSkillBuffer().empty());
        const std::vector<std::string> expected =
            playerSelf ? std::vector<std::string>{"ui:ge_skill_cannot_cast reason2", "ui:ge_skill_false"}
                       : std::vector<std::string>{};
        EXPECT_EQ(TakeEvents(), expected);
    }
    EXPECT_TRUE(LogHas("skill can't start"));
}

TEST_F(SkillControllerTest, AStartOfAChainNodeChangesTheIconAndAPressWaitingBehindItGoesOn)
{
    ProbeController controller;
    controller.PlayerSelf = true;
    SkillNode* head = controller.AddHead(21, SkillCategory::kSkillC);
    SkillNode* second = controller.MakeNode(22, SkillCategory::kSkillC);
    // The chain is linked by hand, 21 to 22. When 21 starts, the bar is told to swap its icon to
    // the skill the next press would bring.
    head->NextSkillNode = second;
    controller.PushSkill(SkillCategory::kSkillC, ScriptRuntime::Vector3(1, 0, 1));
    // The later press wins the start, and the earlier one becomes the press waiting behind it.
    // Pushing that one again overwrites the 6,0,9 of the shared head with zeros.
    controller.PushSkill(SkillCategory::kSkillC, ScriptRuntime::Vector3(6, 0, 9));
    controller.OnTick();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"ui:ge_set_skill_enable 2 true", "ui:ge_skill_change_icon kSkillC 21 22"}));
    // The older press was pushed again, with a zero target: the category's head waits once more.
    EXPECT_EQ(Ids(controller.WaiteSkillBuffer()), (std::vector<int>{21}));
    EXPECT_FLOAT_EQ(head->TargetPos.X, 0);
    EXPECT_FLOAT_EQ(head->TargetPos.Z, 0);
}

TEST_F(SkillControllerTest, AQOrEFollowUpStartsWithItsParentAndWaitsForItsTurn)
{
    struct Case {
        SkillCategory follow;
        bool linked;
        std::vector<int> started;
        std::vector<int> waiting;
    };
    // With the link, the parent starts although the follow-up was pressed later, and the follow-up
    // stays in the buffer. Without it the usual rule applies: the newer 32 starts and the older 31
    // is dropped.
    const std::vector<Case> cases = {
        {SkillCategory::kSkillQ, true, {31}, {32}},
        {SkillCategory::kSkillE, true, {31}, {32}},
        // A follow-up that its parent does not link starts at once.
        {SkillCategory::kSkillQ, false, {32}, {}},
    };
    for (const Case& c : cases) {
        ProbeController controller;
        SkillNode* parent = controller.AddHead(31, SkillCategory::kSkillA);
        SkillNode* follow = controller.AddHead(32, c.follow);
        // The conditional picks one of the parent's two link fields and the assignment writes into
        // it.
        if (c.linked)
            (c.follow == SkillCategory::kSkillQ ? parent->SkillQ : parent->SkillE) = follow;
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        controller.PushSkill(c.follow, ScriptRuntime::Vector3());
        controller.OnTick();
        EXPECT_EQ(controller.Started, c.started) << ToString(c.follow);
        EXPECT_EQ(Ids(controller.WaiteSkillBuffer()), c.waiting) << ToString(c.follow);
    }
}

TEST_F(SkillControllerTest, TheHistoryKeepsOneEntryPerCategoryAndDropsTheNewestWhenFull)
{
    SkillNodeQueue history;
    SkillNode a = Node(1, SkillCategory::kSkillA);
    SkillNode b = Node(2, SkillCategory::kSkillB);
    SkillNode c = Node(3, SkillCategory::kSkillC);
    SkillNode d = Node(4, SkillCategory::kSkillD);
    SkillNode e = Node(5, SkillCategory::kSkillE);
    SkillNode a2 = Node(6, SkillCategory::kSkillA);
    history.add(nullptr);
    history.add(&a);
    history.add(&b);
    history.add(&a2);
    // The null entry takes a place and shows as 0. Node 6 has the same category as node 1, so 1 is
    // removed and 6 goes to the end.
    EXPECT_EQ(Ids(history.Entries()), (std::vector<int>{0, 2, 6}));
    history.add(&c);
    history.add(&d);
    // Adding 3 filled the fourth and last place. Adding 4 then throws out 3, the newest, and the
    // older entries stay; 5 replaces 4 in the same way.
    EXPECT_EQ(Ids(history.Entries()), (std::vector<int>{0, 2, 6, 4}));
    history.add(&e);
    EXPECT_EQ(Ids(history.Entries()), (std::vector<int>{0, 2, 6, 5}));
}

TEST_F(SkillControllerTest, TheChainWalkWrapsToTheHead)
{
    ProbeController controller;
    SkillNode* head = controller.AddHead(41, SkillCategory::kSkillD);
    SkillNode* second = controller.MakeNode(42, SkillCategory::kSkillD);
    head->NextSkillNode = second;
    struct Case {
        int times;
        SkillNode* expected;
    };
    for (const Case& c :
         std::vector<Case>{{0, head}, {1, head}, {2, second}, {3, head}, {4, second}, {INT_MAX, head}}) {
        EXPECT_EQ(controller.QuerySkillNode(SkillCategory::kSkillD, c.times), c.expected) << c.times;
    }
    EXPECT_EQ(controller.QuerySkillNode(SkillCategory::kSkillA, 2), nullptr);
    // A chain that loops back onto its second node goes round that loop.
    SkillNode* third = controller.MakeNode(43, SkillCategory::kSkillD);
    second->NextSkillNode = third;
    third->NextSkillNode = second;
    // The chain is now 41, 42, 43 and back to 42. Count 4 is therefore 42 and count 5 is 43; the
    // head is not visited again.
    EXPECT_EQ(controller.QuerySkillNode(SkillCategory::kSkillD, 4), second);
    EXPECT_EQ(controller.QuerySkillNode(SkillCategory::kSkillD, 5), third);
}

TEST_F(SkillControllerTest, SearchByIdIsDepthFirstAndEndsOnATreeThatLoops)
{
    ProbeController controller;
    SkillNode* head = controller.AddHead(51, SkillCategory::kSkillA);
    SkillNode* next = controller.MakeNode(52, SkillCategory::kSkillA);
    SkillNode* q = controller.MakeNode(53, SkillCategory::kSkillQ);
    SkillNode* deep = controller.MakeNode(54, SkillCategory::kSkillE);
    head->NextSkillNode = next;
    head->SkillQ = q;
    next->SkillE = deep;
    // Two loops are built on purpose: the chain leads back to its head, and q links to itself. The
    // search for the absent id 99 ends only if nodes already visited are skipped.
    next->NextSkillNode = head;
    q->SkillQ = q;
    EXPECT_EQ(controller.GetSkillNodeById(54), deep);
    EXPECT_EQ(controller.GetSkillNodeById(53), q);
    EXPECT_EQ(controller.GetSkillNodeById(99), nullptr);
    // The count selects a node of the chain as in QuerySkillNode, and that node's own Q and E
    // links are returned. The first has 53, the second 54.
    EXPECT_EQ(Ids(controller.QuerySkillQE(SkillCategory::kSkillA, 1)), (std::vector<int>{53}));
    EXPECT_EQ(Ids(controller.QuerySkillQE(SkillCategory::kSkillA, 2)), (std::vector<int>{54}));
}

TEST_F(SkillControllerTest, ASwappedHeadComesBackAndTheCategoryKeepsItsPlace)
{
    ProbeController controller;
    SkillNode* a = controller.AddHead(61, SkillCategory::kSkillA);
    SkillNode* b = controller.AddHead(62, SkillCategory::kSkillB);
    SkillNode* buff = controller.MakeNode(63, SkillCategory::kSkillB);
    // The swap returns the node it replaced, and the caller needs that pointer to put the old head
    // back later.
    EXPECT_EQ(controller.ChangeCategorySkill(static_cast<int>(SkillCategory::kSkillA), buff), a);
    EXPECT_EQ(controller.GetHead(static_cast<int>(SkillCategory::kSkillA)), buff);
    EXPECT_EQ(controller.ChangeCategorySkill(static_cast<int>(SkillCategory::kSkillA), a), buff);
    // kSkillC had no head, so there is nothing to return. Asking for the cooldown of a category
    // without a head answers false.
    EXPECT_EQ(controller.ChangeCategorySkill(static_cast<int>(SkillCategory::kSkillC), b), nullptr);
    EXPECT_FALSE(controller.IsCategorySkillInCD(SkillCategory::kSkillE));
}

TEST_F(SkillControllerTest, TheSkillBarsFeedbackFollowsTheControlMode)
{
    struct Case {
        SkillControlMode mode;
        std::vector<std::string> events;
    };
    // Touch mode adds one event, hiding the skill tip, and it comes before the enable event. The 0
    // in that event is the number of kSkillA.
    const std::vector<Case> cases = {
        {SkillControlMode::kTouch, {"ui:hide_skill_tip", "ui:ge_set_skill_enable 0 true"}},
        {SkillControlMode::kJoystick, {"ui:ge_set_skill_enable 0 true"}},
    };
    for (const Case& c : cases) {
        ProbeController controller;
        controller.PlayerSelf = true;
        controller.SetSkillControlMode(c.mode);
        controller.AddHead(11, SkillCategory::kSkillA);
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        controller.OnTick();
        EXPECT_EQ(TakeEvents(), c.events) << ToString(c.mode);
    }
}

TEST_F(SkillControllerTest, AttackInputQueuesTheAttackNodeAndMarksAttacking)
{
    ProbeController controller;
    SkillNode* attack = controller.AddHead(71, SkillCategory::kAttack);
    controller.StartAttack(ScriptRuntime::Vector3(3, 0, 4));
    // The attacking mark is set by the input itself; no tick has run and the node is still
    // waiting.
    EXPECT_TRUE(controller.IsAttacking());
    EXPECT_EQ(Ids(controller.WaiteSkillBuffer()), (std::vector<int>{71}));
    EXPECT_FLOAT_EQ(attack->TargetPos.Z, 4);
    // Letting go clears the mark, and again no tick is needed for it.
    controller.StopAttack();
    EXPECT_FALSE(controller.IsAttacking());
}

}
