// The weapon panel: its template, the positions filled from the world's
// battle copy, presses, holds and all-fire as start and break requests, the
// reload countdown, the refill bar, the jump cool-down and the lock caption.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/MechaBattleFixture.h"
#include "frontend/mecha/SkillWindow.h"

namespace FrontendTests {
namespace {

// Opens the weapon panel on a prepared battle snapshot, drives it by direct calls or through the
// camera pad, and reads the outcome from the requests collected in m_Logic or from the panel's own
// widgets. Requests pile up in m_Logic.Posted until a test clears it, so a count covers all
// presses since the last clear. Time moves only through Frames, whose default step is 0.02 s, so
// 50 frames make a second. Open stores the snapshot before it opens the window, because the
// positions are filled from it.
class MechaSkillWindowTest : public MechaBattleFixture {
protected:
    // Weapons at UI slots 1, 2 and 4 (equipment slots 11, 12, 14).
    SkillWindow& Open(int skills = 0, int reloadType = 0)
    {
        MechaBattleSnapshot battle;
        battle.HasOwnMecha = true;
        // Each weapon holds 10 bullets and reloads in 2.5 s; the countdown and bar tests derive
        // their numbers from these two values. UI slot 3 is left out on purpose to give a hidden
        // position, and 3999 is an icon id the template has no child for.
        battle.Weapons = {{1, 11, 10, 2.5f, false, reloadType, 3001},
                          {2, 12, 10, 2.5f, true, reloadType, 3002},
                          {4, 14, 10, 2.5f, false, reloadType, 3999}};
        battle.SkillCount = skills;
        MechaBattleState::Instance().Take(battle);
        SkillWindow& window = Controller().getUI<SkillWindow>();
        window.Open();
        return window;
    }
};

TEST_F(MechaSkillWindowTest, TheTemplateHoldsEveryPathThePanelLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<SkillWindow>("Window/SkillWindow"), std::vector<std::string>{});
    SkillWindow& window = Open();
    EXPECT_EQ(window.MissingRequiredCount(), 0);
    // The loop covers the position without a weapon too: it is hidden but must still exist with
    // all its children.
    for (int i = 0; i < SkillWindow::Max_Solt; ++i) {
        Engine::Transform& slot = window.Position(i)->GetGameObject().GetTransform();
        for (const char* child : {"Text", "Bullet", "BG", "Gray", "Icon", "IconGray"})
            EXPECT_NE(slot.Find(child), nullptr) << i << " " << child;
    }
}

TEST_F(MechaSkillWindowTest, PositionsFollowTheUiSlotsAndTheJumpTheSkills)
{
    SkillWindow& window = Open(0);
    EXPECT_TRUE(window.Position(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.Position(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.Position(2)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.Position(3)->GetGameObject().ActiveSelf());
    // Positions count from 0 and UI slots from 1, so UI slot 4 is Position(3). Its solt holds the
    // equipment slot, 14, which is also the key getUIBySlot searches by; 13 belongs to no weapon
    // and gives null.
    EXPECT_EQ(window.Position(3)->solt, 14);
    EXPECT_EQ(window.getUIBySlot(12), window.Position(1));
    EXPECT_EQ(window.getUIBySlot(13), nullptr);
    ASSERT_NE(window.Position(0)->IconShown(), nullptr);
    EXPECT_EQ(window.Position(0)->IconShown()->Name(), "3001");
    // An icon id without a child leaves the position without an icon.
    EXPECT_EQ(window.Position(3)->IconShown(), nullptr);
    EXPECT_FALSE(window.hasSkill());
    // The skill count comes from the snapshot, so the panel is closed and opened again on a new
    // one.
    window.Close();
    Open(2);
    EXPECT_TRUE(window.hasSkill());
}

TEST_F(MechaSkillWindowTest, PressesAndAllFireBecomeStartAndBreakRequests)
{
    SkillWindow& window = Open();
    window.OnSoltPressDown(0);
    window.OnSoltPressUp(0);
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 1);
    EXPECT_EQ(Presses(SkillPress::Action::Break, true), 1);
    // The hidden third position sends nothing.
    window.OnSoltPressDown(2);
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 1);
    // From here the counts start at zero again. No frame runs between the presses and the counts,
    // so no hold repeat can add to the three requests, one for each shown position.
    m_Logic.Posted.clear();
    window.OnAllFirePressDown();
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 3);
    window.touchInfoStop();
    EXPECT_EQ(Presses(SkillPress::Action::Break, true), 3);
}

// A 0.01 s frame, then 0.03 s frames: the first repeat comes 0.07 s in (0.02
// late) and each later wait is lengthened by that excess: 0.09 s apart.
TEST_F(MechaSkillWindowTest, AHoldRepeatsWithEachWaitLengthenedByTheExcess)
{
    SkillWindow& window = Open();
    Frames(1, 0.03f);
    window.OnSoltPressDown(0);
    Frames(1, 0.01f);
    Frames(33, 0.03f);  // 1 s: repeats at 0.07, 0.16, ..., 0.97
    window.OnSoltPressUp(0);
    // One request for the press and eleven repeats: from 0.07 to 0.97 s in steps of 0.09 s there
    // are ten gaps, hence eleven repeats.
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 12);
    // During a reload only the press goes out.
    m_Logic.Posted.clear();
    // The reload lasts 2.5 s and the hold only 25 frames, 0.5 s, so it is reloading throughout.
    // Without the reload the same hold would add several repeats to the count.
    window.Reload(11);
    window.OnSoltPressDown(0);
    Frames(25);
    window.OnSoltPressUp(0);
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 1);
}

// A hold without a press: no start request at once, the repeats while held,
// and no break request when the hold ends.
TEST_F(MechaSkillWindowTest, AHoldWithoutAPressRepeatsOnlyWhileHeldAndSendsNoBreak)
{
    SkillWindow& window = Open();
    Frames(1, 0.03f);
    EquipSoltUI* slot = window.Position(0);
    slot->Hold();
    EXPECT_TRUE(slot->isHold);
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 0) << "a hold alone asks for nothing";
    Frames(1, 0.01f);
    Frames(33, 0.03f);
    slot->UnHold();
    EXPECT_FALSE(slot->isHold);
    // The same frames as in the test before give the same eleven repeats, without the twelfth
    // request that came from the press.
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 11);
    EXPECT_EQ(Presses(SkillPress::Action::Break, true), 0);
    Frames(25);
    EXPECT_EQ(Presses(SkillPress::Action::Push, true), 11) << "no repeat after the hold";
}

// The camera pad's touch: within 65 units of the all-fire area's origin it
// fires all; farther out the first shown position under it fires.
TEST_F(MechaSkillWindowTest, TheCameraPadTouchFiresAllNearTheAllFireAreaElseThePositionUnderIt)
{
    // The canvas has to exist before the window: the panel binds the camera pad when it is built.
    AddJoystickCanvas();
    SkillWindow& window = Open();
    Frames(1);
    Ui::TouchPad* pad = Ui::VirtualJoystick::FindTouchPad("camCtrl");
    ASSERT_NE(pad, nullptr);
    const Engine::Camera* camera = UIController::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    // Gives null for an unknown path, which lets the test stop at its own ASSERT instead of
    // crashing in here.
    auto rectOf = [&](const char* path) {
        Engine::Transform* found = window.TransUIContainer()->Find(path);
        return found ? found->GetGameObject().GetComponent<Ui::RectTransform>() : nullptr;
    };
    // The screen point over a local point of a rectangle: the screen maps
    // onto the canvas plane linearly, so three points give the map to invert.
    auto screen = [&](Ui::RectTransform* rect, float x, float y) {
        Engine::Vector2 o, ex, ey;
        EXPECT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {0.0f, 0.0f}, camera, o));
        Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {100.0f, 0.0f}, camera, ex);
        Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {0.0f, 100.0f}, camera, ey);
        // Dividing by the 100 pixel distance gives local units per pixel: (ax, ay) for a step
        // right on the screen, (bx, by) for a step up.
        const float ax = (ex.x - o.x) / 100.0f, ay = (ex.y - o.y) / 100.0f;
        const float bx = (ey.x - o.x) / 100.0f, by = (ey.y - o.y) / 100.0f;
        // Solves the two linear equations by Cramer's rule. With half a unit per pixel, no
        // rotation and o at (-320, -180), the local point (0, -65) has det 0.25, dx 320 and dy
        // 115, which gives the screen point (640, 230). A det of zero, a rectangle seen edge-on,
        // would have no solution.
        const float det = ax * by - bx * ay;
        const float dx = x - o.x, dy = y - o.y;
        return Engine::Vector2((dx * by - bx * dy) / det, (ax * dy - dx * ay) / det);
    };
    Ui::RectTransform* area = rectOf("fireBtn/AREA");
    ASSERT_NE(area, nullptr);
    Ui::RectTransform* second = window.Position(1)->GetGameObject().GetComponent<Ui::RectTransform>();
    Ui::RectTransform* third = window.Position(2)->GetGameObject().GetComponent<Ui::RectTransform>();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    struct Case {
        const char* Name;
        Engine::Vector2 Point;
        int Pushes;
    };
    // The expected pushes tell the three outcomes apart: 3 for all-fire, 1 for a single position,
    // 0 where the touch is beyond the radius and over no shown position.
    const Case cases[] = {
        {"the all-fire origin", screen(area, 0.0f, 0.0f), 3},
        // (64.99: the screen round trip is not exact to the last bit)
        {"65 units out", screen(area, 0.0f, -64.99f), 3},
        {"65.1 units out", screen(area, 0.0f, -65.1f), 0},
        {"the second position", screen(second, 0.0f, 0.0f), 1},
        {"the hidden third position", screen(third, 0.0f, 0.0f), 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so both counts belong to one touch. The release comes before the
        // next case, which therefore starts with nothing held.
        m_Logic.Posted.clear();
        pad->OnTouchStart().Invoke(c.Point);
        EXPECT_EQ(Presses(SkillPress::Action::Push, true), c.Pushes) << c.Name;
        pad->OnTouchUp().Invoke();
        EXPECT_EQ(Presses(SkillPress::Action::Break, true), 3) << c.Name << ": the touch's end releases all";
    }
}

TEST_F(MechaSkillWindowTest, AReloadCountsDownInWholeSeconds)
{
    SkillWindow& window = Open();
    window.Reload(11);
    EquipSoltUI* slot = window.Position(0);
    EXPECT_EQ(slot->ReloadText()->GetText(), "3");
    EXPECT_TRUE(slot->ReloadText()->GetGameObject().ActiveSelf());
    // The text is the remaining time rounded up. After 24 frames 2.02 s are left, still "3"; after
    // 26 it is 1.98 s, "2"; after 76 it is 0.98 s, "1"; after 126 the 2.5 s are over. The frame
    // counts keep clear of the exact second, where rounding of the summed steps could decide.
    Frames(24, 0.02f);
    EXPECT_EQ(slot->ReloadText()->GetText(), "3");
    Frames(2, 0.02f);
    EXPECT_EQ(slot->ReloadText()->GetText(), "2");
    Frames(50, 0.02f);
    EXPECT_EQ(slot->ReloadText()->GetText(), "1");
    Frames(50, 0.02f);
    EXPECT_FALSE(slot->isReLoad);
    EXPECT_FALSE(slot->ReloadText()->GetGameObject().ActiveSelf());
    EXPECT_EQ(slot->IconShown()->ActiveSelf(), true);
}

TEST_F(MechaSkillWindowTest, TheBarFillsSmoothlyOrBulletByBullet)
{
    // Type 0 moves the bar with every fraction of a bullet, from 4 to 4.4 of 10. Type 1 waits for
    // a whole bullet, which takes 0.25 s, so after 0.1 s its bar still stands at 0.4.
    for (int type : {0, 1}) {
        SkillWindow& window = Open(0, type);
        window.SetEquipBullet(11, 4);
        Frames(1);
        EquipSoltUI* slot = window.Position(0);
        EXPECT_FLOAT_EQ(slot->BulletBar()->FillAmount(), 0.4f) << type;
        window.StartAddBullet(11);
        // 10 bullets per 2.5 s: 0.1 s later 0.4 bullets more.
        Frames(5);
        const float fill = slot->BulletBar()->FillAmount();
        if (type == 0)
            EXPECT_NEAR(fill, 0.44f, 0.01f);
        else
            EXPECT_FLOAT_EQ(fill, 0.4f);
        // The six missing bullets need 1.5 s, so these 2 s more are enough to fill up and end the
        // refill.
        Frames(100);
        EXPECT_FALSE(slot->StartAddBullet) << type;
        window.Close();
    }
}

TEST_F(MechaSkillWindowTest, TheJumpCoolsDownFromFifteenAndIgnoresPresses)
{
    SkillWindow& window = Open(1);
    window.OnRobotSkill();
    EXPECT_EQ(Presses(SkillPress::Action::Push, false), 1);
    Ui::Text* cd = window.TransUIContainer()->Find("Jump/text")->GetGameObject().GetComponent<Ui::Text>();
    EXPECT_EQ(cd->GetText(), "15");
    // Unlike the weapon countdown, this one rounds down: a single frame leaves 14.98 s and shows
    // "14".
    Frames(1);
    EXPECT_EQ(cd->GetText(), "14");
    window.OnRobotSkill();
    EXPECT_EQ(Presses(SkillPress::Action::Push, false), 1);
    // With the frame above this makes 14.22 s, so 0.78 s are left: the text reads "0" through the
    // whole last second while the jump still cools down. The 50 frames after it pass the 15 s.
    Frames(14 * 50 + 10);
    EXPECT_EQ(cd->GetText(), "0");
    Frames(50);
    EXPECT_FALSE(window.jumpInCD());
    EXPECT_FALSE(cd->GetGameObject().ActiveSelf());
}

TEST_F(MechaSkillWindowTest, TheLockCaptionFollowsTheLock)
{
    SkillWindow& window = Open();
    Ui::Text* tab = window.TransUIContainer()->Find("Tab/text")->GetGameObject().GetComponent<Ui::Text>();
    window.ChangeLock(true);
    // The caption is the reverse of the state: a held lock reads "UnLock".
    EXPECT_EQ(tab->GetText(), "UnLock");
    window.ChangeLock(false);
    EXPECT_EQ(tab->GetText(), "Lock");
}

}
}
