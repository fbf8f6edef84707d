/*
 * Sends the graphics side's reports about game objects to the logic side and checks what they
 * leave behind: a queued notification with logic ids, a console line for an object without a
 * record, and fields written on the shared record. The fixture registers two objects and leaves a
 * third one unregistered, and one table of calls serves both the known and the unknown case.
 * Notifications go through the logic queue, so a test calls InstallLogic first and RunLogic before
 * it reads the recorded calls. Record fields and console lines are written during the call itself
 * and need neither.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

using Obj = Engine::GameObject*;

// One report with both of its expected outcomes. The same row is run with a registered object,
// where queued applies, and with an unregistered one, where notFound applies.
struct NotifyCase {
    const char* member;
    // The second object is the target of reports that have one; the other rows leave it unnamed
    // and ignore it.
    std::function<void(Obj obj, Obj other)> call;
    // The notification queued for a registered object (logic id 77, the other 88); empty for none.
    std::string queued;
    // The line written for an object without a record; empty for none.
    std::string notFound;
};

class NotifyTest : public BridgeFixture {
protected:
    // The registry ids 1 and 2 differ from the logic ids 77 and 88 on purpose of the check: a
    // notification that carried the registry id would not match the expected text.
    void SetUp() override
    {
        BridgeFixture::SetUp();
        m_Known = Engine::CreateGameObject("Mecha");
        m_Other = Engine::CreateGameObject("Target");
        // A live engine object that is never remembered, so a lookup fails for want of a record
        // and not because of a null pointer.
        m_Unknown = Engine::CreateGameObject("Ghost");
        m_KnownInfo = std::make_shared<SharedGameObjectInfo>();
        m_KnownInfo->m_LogicObjectId = 77;
        auto otherInfo = std::make_shared<SharedGameObjectInfo>();
        otherInfo->m_LogicObjectId = 88;
        Gfx().Objects().RememberGameObject(1, m_Known, m_KnownInfo);
        Gfx().Objects().RememberGameObject(2, m_Other, otherInfo);
    }
    Obj m_Known = nullptr;
    Obj m_Other = nullptr;
    Obj m_Unknown = nullptr;
    std::shared_ptr<SharedGameObjectInfo> m_KnownInfo;
};

// Built on the first call and shared by reference afterwards. The lambdas capture nothing, so the
// table may outlive the fixture of the test that first asked for it. Most rows put the first
// object's id into the text, but StopImpact names the target: with Mecha and Target it queues
// "OnGfxStopImpact 88 5". HitTarget carries both, 77 for the attacker and 88 for the target.
const std::vector<NotifyCase>& Cases()
{
    static const std::vector<NotifyCase> cases = {
        {"AnimationStart", [](Obj o, Obj) { LogicSystem::NotifyGfxAnimationStart(o, true); }, "",
         "NotifyGfxAnimationStart:Ghost, can't find object !"},
        {"AnimationFinish", [](Obj o, Obj) { LogicSystem::NotifyGfxAnimationFinish(o, false); }, "",
         "NotifyGfxAnimationFinish:Ghost, can't find object !"},
        {"MoveSync", [](Obj o, Obj) { LogicSystem::NotifyGfxMoveSync(o, false); }, "", ""},
        {"MoveControlStart", [](Obj o, Obj) { LogicSystem::NotifyGfxMoveControlStart(o, 12, true); },
         "OnGfxControlMoveStart 77 12 True", "NotifyGfxMoveControlStart:Ghost, can't find object !"},
        {"MoveControlFinish", [](Obj o, Obj) { LogicSystem::NotifyGfxMoveControlFinish(o, 12, true); }, "",
         "NotifyGfxMoveControlFinish:Ghost, can't find object !"},
        {"UpdatePosition3", [](Obj o, Obj) { LogicSystem::NotifyGfxUpdatePosition(o, 1.5f, 2, 3); }, "",
         "NotifyGfxUpdatePosition:Ghost 1.5 2 3, can't find object !"},
        {"UpdatePosition6", [](Obj o, Obj) { LogicSystem::NotifyGfxUpdatePosition(o, 1, 2, 3, 4, 5, 6); }, "",
         "NotifyGfxUpdatePosition:Ghost 1 2 3 4 5 6, can't find object !"},
        {"ChangedWantDir", [](Obj o, Obj) { LogicSystem::NotifyGfxChangedWantDir(o, 0.5f); }, "",
         "NotifyGfxUpdatePosition:Ghost 0.5, can't find object !"},
        {"UpdatePositionAndDir", [](Obj o, Obj) { LogicSystem::NotifyGfxUpdatePositionAndDir(o, 1, 2, 3, 4, 5, 6); },
         "", "NotifyGfxUpdatePositionAndDir:Ghost 1 2 3 4 5 6, can't find object !"},
        {"HitTarget", [](Obj o, Obj t) { LogicSystem::NotifyGfxHitTarget(o, 5, t, 1, 300, 40, 1, 2, 3, 0.5f, 99); },
         "OnGfxHitTarget 77 5 88 1 300 40 1 2 3 0.5 99", "NotifyGfxHitTarget:Ghost 5 Target 1, can't find object !"},
        {"StopImpact", [](Obj o, Obj t) { LogicSystem::NotifyGfxStopImpact(o, 5, t); }, "OnGfxStopImpact 88 5", ""},
        {"StartSkill", [](Obj o, Obj) { LogicSystem::NotifyGfxStartSkill(o, SkillCategory::kSkillA, 1, 2, 3); },
         "OnGfxSkillPress push 77 kSkillA at 1 2 3", "NotifyGfxStartSkill:Ghost kSkillA, can't find object !"},
        {"BreakSkill", [](Obj o, Obj) { LogicSystem::NotifyGfxBreakSkill(o, SkillCategory::kRoll); },
         "OnGfxSkillPress break 77 kRoll", "NotifyGfxBreakSkill:Ghost kRoll, can't find object !"},
        {"StopSkill", [](Obj o, Obj) { LogicSystem::NotifyGfxStopSkill(o, 301); }, "OnGfxStopSkill 77 301",
         "NotifyGfxStopSkill:Ghost 301, can't find object !"},
        {"StartAttack", [](Obj o, Obj) { LogicSystem::NotifyGfxStartAttack(o, 1, 2, 3); }, "OnGfxStartAttack 77 1 2 3",
         ""},
        {"StopAttack", [](Obj o, Obj) { LogicSystem::NotifyGfxStopAttack(o); }, "OnGfxStopAttack 77", ""},
        {"SkillBreakSection",
         [](Obj o, Obj) { LogicSystem::NotifyGfxSkillBreakSection(o, 301, 2, 100, 200, true, "msg"); },
         "OnGfxSkillBreakSection 77 301 2 100 200 True msg", ""},
        {"RemoveSkillBreakSection", [](Obj o, Obj) { LogicSystem::NotifyGfxRemoveSkillBreakSection(o, 301, 2); },
         "OnGfxRemoveSkillBreakSection 77 301 2", ""},
        {"SetCrossFadeTime", [](Obj o, Obj) { LogicSystem::NotifyGfxSetCrossFadeTime(o, "run", 0.25f); },
         "OnGfxSetCrossFadeTime 77 run 0.25", ""},
        {"AddLockInputTime", [](Obj o, Obj) { LogicSystem::NotifyGfxAddLockInputTime(o, SkillCategory::kEx, 0.5f); },
         "OnGfxAddLockInputTime 77 kEx 0.5", ""},
        {"SummonNpc",
         [](Obj o, Obj) { LogicSystem::NotifyGfxSummonNpc(o, 1, 2, "m", 3, 4, true, 5, 6, 7, "ai", 8, false, 9); },
         "OnGfxSummonNpc 77 1 2 m 3 4 True 5 6 7 ai 8 False 9", ""},
        {"DestroyObj", [](Obj o, Obj) { LogicSystem::NotifyGfxDestroyObj(o); }, "OnGfxDestroyObj 77", ""},
        {"DestroySummonObject", [](Obj o, Obj) { LogicSystem::NotifyGfxDestroySummonObject(o); },
         "OnGfxDestroySummonObject 77", ""},
        {"SetObjLifeTime", [](Obj o, Obj) { LogicSystem::NotifyGfxSetObjLifeTime(o, 5000); },
         "OnGfxSetObjLifeTime 77 5000", ""},
        {"SimulateMove", [](Obj o, Obj) { LogicSystem::NotifyGfxSimulateMove(o); }, "OnGfxSimulateMove 77", ""},
        {"ChangeSkillControlMode",
         [](Obj o, Obj) { LogicSystem::NotifyGfxChangeSkillControlMode(o, SkillControlMode::kTouch); },
         "OnGfxChangeSkillControlMode 77 kTouch", ""},
        {"SonsReleaseSkill", [](Obj o, Obj) { LogicSystem::NotifyGfxSonsReleaseSkill(o, 1, 2, -1); },
         "OnGfxSonsReleaseSkill 77 1 2 -1", ""},
        {"StartEquipSkill", [](Obj o, Obj) { RobotLogicSystem::NotifyGfxStartEquipSkill(o, 3); },
         "OnGfxSkillPress push 77 slot 3", "NotifyGfxStartSkill:Ghost 3, can't find object !"},
        {"BreakEquipSkill", [](Obj o, Obj) { RobotLogicSystem::NotifyGfxBreakEquipSkill(o, 3); },
         "OnGfxSkillPress break 77 slot 3", "NotifyGfxBreakEquipSkill:Ghost 3, can't find object !"},
    };
    return cases;
}

TEST_F(NotifyTest, EachReportQueuesItsNotificationWithTheLogicId)
{
    InstallLogic();
    for (const NotifyCase& c : Cases()) {
        SCOPED_TRACE(c.member);
        // Cleared for each row, because the comparison below is with the whole list; a second
        // notification from the same report would fail it too.
        m_Notification.Calls.clear();
        c.call(m_Known, m_Other);
        RunLogic();
        if (c.queued.empty())
            EXPECT_TRUE(m_Notification.Calls.empty());
        else
            EXPECT_EQ(m_Notification.Calls, (std::vector<std::string>{c.queued}));
    }
    m_Notification.Calls.clear();
    // These two take no game object, so they have no unknown-object case and stay out of the
    // table.
    LogicSystem::NotifyGfxForbidNextSkill(55);
    LogicSystem::SendStoryMessage("dialogover:3", MakeArgs(1, 2));
    RunLogic();
    EXPECT_EQ(m_Notification.Calls,
              (std::vector<std::string>{"OnGfxForbidNextSkill 55", "OnGfxSendStoryMessage dialogover:3 2"}));
    // Covers the whole run: no report about a registered object may have written a not-found line.
    EXPECT_TRUE(Console().empty());
}

TEST_F(NotifyTest, AnUnknownObjectWritesItsNotFoundLineAndQueuesNothing)
{
    // With the interface installed, an empty call list can only come from the missing record.
    InstallLogic();
    for (const NotifyCase& c : Cases()) {
        SCOPED_TRACE(c.member);
        ConsoleRecorder::Lines().clear();
        // The target is still a registered object here, so a known target does not make up for an
        // unknown first object, not even for StopImpact, whose text names only the target.
        c.call(m_Unknown, m_Other);
        RunLogic();
        EXPECT_TRUE(m_Notification.Calls.empty());
        if (c.notFound.empty())
            EXPECT_TRUE(Console().empty());
        else
            EXPECT_EQ(Console(), (std::vector<std::string>{c.notFound}));
    }
}

TEST_F(NotifyTest, WithoutAnInterfaceRecordsAreWrittenAndNothingIsQueued)
{
    // Sets only the queue and no notification interface, unlike InstallLogic. The local effects of
    // a report must still happen while nothing reaches the queue.
    GfxSystem::SetLogicInvoker(&m_Logic);
    int checked = 0;
    // The hit check is asked of the target's record, not the attacker's, and is handed the impact
    // id, here 6. It runs inside the NotifyGfxHitTarget call, since no frame or logic step comes
    // before the result is read.
    auto targetInfo = Gfx().Objects().GetSharedGameObjectInfo(2);
    targetInfo->HandleEventCheckHitCanRelease =
        EventCheckHitCanRelease([&checked](Engine::GameObject*, int impact) { checked = impact; });
    LogicSystem::NotifyGfxHitTarget(m_Known, 6, m_Other, 1, 1, 1, 0, 0, 0, 0, 0);
    LogicSystem::NotifyGfxMoveControlStart(m_Known, 1, true);
    LogicSystem::NotifyGfxForbidNextSkill(1);
    EXPECT_EQ(checked, 6);
    EXPECT_TRUE(m_KnownInfo->IsSkillGfxMoveControl);
    // Read without RunLogic, so a zero means nothing was queued and not that the queue was
    // drained.
    EXPECT_EQ(m_Logic.CurActionNum(), 0);
}

TEST_F(NotifyTest, ReportsWriteTheRecordFields)
{
    // The last argument picks the pair of flags: true writes the skill flags, false the impact
    // flags. Start sets move and rotate control together, and finish clears both again.
    LogicSystem::NotifyGfxMoveControlStart(m_Known, 1, true);
    LogicSystem::NotifyGfxMoveControlFinish(m_Known, 1, true);
    EXPECT_FALSE(m_KnownInfo->IsSkillGfxMoveControl);
    EXPECT_FALSE(m_KnownInfo->IsSkillGfxRotateControl);
    LogicSystem::NotifyGfxMoveControlStart(m_Known, 1, false);
    EXPECT_TRUE(m_KnownInfo->IsImpactGfxMoveControl);
    EXPECT_TRUE(m_KnownInfo->IsImpactGfxRotateControl);

    // The arguments are a position followed by three angles. The second, 2, ends up in Y, and the
    // fifth, 0.75, in both FaceDir and WantFaceDir, each with its own changed-by-graphics flag.
    LogicSystem::NotifyGfxUpdatePositionAndDir(m_Known, 1, 2, 3, 0, 0.75f, 0);
    EXPECT_EQ(m_KnownInfo->Y.load(), 2.0f);
    EXPECT_EQ(m_KnownInfo->FaceDir.load(), 0.75f);
    EXPECT_EQ(m_KnownInfo->WantFaceDir.load(), 0.75f);
    EXPECT_TRUE(m_KnownInfo->DataChangedByGfx);
    EXPECT_TRUE(m_KnownInfo->WantDirChangedByGfx);

    LogicSystem::NotifyGfxAnimationStart(m_Known, false);
    EXPECT_TRUE(m_KnownInfo->IsGfxAnimation());
    // The field has the opposite sense of the argument: passing false leaves notSycnMove true.
    LogicSystem::NotifyGfxMoveSync(m_Known, false);
    EXPECT_TRUE(m_KnownInfo->notSycnMove);

    // An exact comparison, so pi as a float has to convert to 180 without a rounding remainder.
    EXPECT_EQ(LogicSystem::RadianToDegree(3.14159265358979f), 180.0f);
}

TEST_F(NotifyTest, StopImpactNeedsBothObjectsPresent)
{
    InstallLogic();
    // The notification would carry only the target's id, 88, yet a destroyed first object is
    // enough to drop the report.
    Engine::DestroyNow(m_Known);
    LogicSystem::NotifyGfxStopImpact(m_Known, 5, m_Other);
    RunLogic();
    EXPECT_TRUE(m_Notification.Calls.empty());
}

TEST_F(NotifyTest, AReportWithoutAReceiverIsLoggedOnceUntilAReceiverIsSeenAgain)
{
    // Counts the warnings that contain the text for one report. It searches inside the line, so a
    // prefix added by the log does not matter.
    const auto lines = [this](const char* report) {
        const std::string text = std::string("GameLogicNotification: no receiver is registered for ") + report;
        int count = 0;
        for (const std::string& line : LogLines(Log_Type::LT_Warn))
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    };
    InstallLogic();
    // Queued while the receiver is set and delivered by the RunLogic further down, when the
    // receiver has already been removed. The queued action therefore does not look the receiver up
    // again.
    LogicSystem::NotifyGfxStopSkill(m_Known, 301);
    GfxSystem::SetGameLogicNotification(nullptr);
    LogicSystem::NotifyGfxStopSkill(m_Known, 302);
    // The same report with another skill id writes no second line: the once-only rule goes by the
    // report's name, not its values. That is why the other two reports below still get a line
    // each.
    LogicSystem::NotifyGfxStopSkill(m_Known, 303);
    RobotLogicSystem::NotifyGfxStartEquipSkill(m_Known, 3);
    LogicSystem::SendStoryMessage("dialogover:3");
    RunLogic();
    EXPECT_EQ(m_Notification.Calls, std::vector<std::string>{"OnGfxStopSkill 77 301"});
    EXPECT_EQ(lines("OnGfxStopSkill"), 1);
    EXPECT_EQ(lines("OnGfxSkillPress"), 1);
    EXPECT_EQ(lines("OnGfxSendStoryMessage"), 1);

    // A receiver seen again, then gone again: the report is written again.
    GfxSystem::SetGameLogicNotification(&m_Notification);
    // This report finds a receiver, so the next one without a receiver counts as a new loss and
    // takes the count from 1 to 2. The warning is written during the call, so no RunLogic is
    // needed before counting.
    LogicSystem::NotifyGfxStopSkill(m_Known, 304);
    GfxSystem::SetGameLogicNotification(nullptr);
    LogicSystem::NotifyGfxStopSkill(m_Known, 305);
    EXPECT_EQ(lines("OnGfxStopSkill"), 2);
}

}
