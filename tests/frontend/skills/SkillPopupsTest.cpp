// The skill info pop-up and the level-up window: their templates, the card
// each kind of skill gets, the button bars, the upgrade request, and the
// level-up's reveal with its refused close.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "SkillFixture.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace SkillPopups {

using Skills::SkillRecord;

// Holds the set-up both pop-ups share. Every test starts with the two windows loaded, bound and
// hidden, so a test that needs one on screen shows it itself. The two pointers are plain observers
// and own nothing.
class SkillPopupsTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        UseRows(c_SkillRows);
        m_Info = Window<SkillInfoManager>(SkillInfoManager::c_WindowName);
        m_LevelUp = Window<NewSkillLevelUpManager>(NewSkillLevelUpManager::c_WindowName);
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use both pointers without checking them again.
        ASSERT_NE(m_Info, nullptr);
        ASSERT_NE(m_LevelUp, nullptr);
    }
    // Loaded, shown once so that its widgets bind, hidden again.
    template <class W>
    W* Window(const char* name)
    {
        // A window that cannot be loaded, or that lacks the component W, gives null here, and the
        // assertions in SetUp report it.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        W* window = object ? object->GetComponent<W>() : nullptr;
        Windows().ShowWindowByName(name);
        RunFrames(1);
        Windows().HideWindowByName(name);
        RunFrames(1);
        return window;
    }
    // Sets id, level and category only; every other field keeps the default of SkillRecord.
    static SkillRecord Skill(int id, int level, SkillCategory category)
    {
        SkillRecord skill;
        skill.SkillId = id;
        skill.SkillLevel = level;
        skill.Category = category;
        return skill;
    }
    std::vector<const RecordedEvent*> UpgradeRequests() { return Recorder().Of(LogicTopics::GeUpgradeSkill); }

    SkillInfoManager* m_Info = nullptr;
    NewSkillLevelUpManager* m_LevelUp = nullptr;
};

TEST_F(SkillPopupsTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // Comparing with an empty vector, rather than asking whether the result is empty, makes gtest
    // print the offending entries when a template falls out of step.
    EXPECT_EQ(CheckWindowTemplate<SkillInfoManager>("UI/SkillPanel/SkillInfoUI"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<NewSkillLevelUpManager>("UI/SkillPanel/NewSkillLevelUpUI"),
              std::vector<std::string>{});
}

TEST_F(SkillPopupsTest, EachKindOfSkillFillsTheCardItsOwnWay)
{
    // One skill and the card expected for it. Exactly one of the two icon holders is shown in each
    // row, and Icon is what that holder has to read.
    struct Case {
        SkillRecord Skill;
        const char* Type;
        const char* Level;
        bool RageShown, NormalShown;
        const char* Icon;  // the painted holder's sprite
    };
    // The order of the rows matters. The two unlisted kinds inherit "rage shown, normal hidden"
    // from the kEx row before them; right after the kSkillA row they would have to expect the
    // opposite.
    const Case cases[] = {
        {Skill(1004, 7, SkillCategory::kSkillA), "Normal", "7级", false, true, "1004"},
        {Skill(1099, 3, SkillCategory::kEx), "Rage", "3级", true, false, "1099"},
        // Never listed: the holders keep the last showing's visibility, no type.
        {Skill(1098, 2, SkillCategory::kBeCool), "", "2级", true, false, ""},
        {Skill(1097, 1, SkillCategory::kCombat2Idle), "", "1级", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill.SkillId);
        Ui::UISprite* rage = m_Info->skillRageIcon.Resolve(*m_Info);
        Ui::UISprite* normal = m_Info->skillIcon.Resolve(*m_Info);
        // Both names are blanked so that an icon left by the previous row cannot pass for a fresh
        // one. Without this the row of 1098 would read "1099" instead of "".
        rage->SetSpriteName("");
        normal->SetSpriteName("");
        m_Info->InitSkillInfo(c.Skill);
        EXPECT_EQ(m_Info->type.Resolve(*m_Info)->Text(), c.Type);
        EXPECT_EQ(m_Info->level.Resolve(*m_Info)->Text(), c.Level);
        EXPECT_EQ(rage->GetGameObject().ActiveSelf(), c.RageShown);
        EXPECT_EQ(normal->GetGameObject().ActiveSelf(), c.NormalShown);
        EXPECT_EQ((c.RageShown ? rage : normal)->SpriteName(), c.Icon);
    }
}

// The name is the skill row's, escaped; a skill without a row keeps the
// caption the last showing left.
TEST_F(SkillPopupsTest, TheNameLabelShowsTheSkillRowsName)
{
    // The "[b]" makes an unescaped name differ from the expected text. This table has a row for
    // 1004 and none for 1099.
    std::istringstream rows("Id\tLogicDataFile\tDescription\n1004\tSkill/1004.dsl\tFlare [b]shot\n");
    SkillConfigProvider::Instance().LoadSkillConfig(&rows);
    Ui::UILabel* name = m_Info->name.Resolve(*m_Info);
    ASSERT_NE(name, nullptr);
    m_Info->InitSkillInfo(Skill(1004, 1, SkillCategory::kSkillA));
    EXPECT_EQ(name->Text(), Ui::Markup::Escape("Flare [b]shot"));
    m_Info->InitSkillInfo(Skill(1099, 1, SkillCategory::kSkillB));
    EXPECT_EQ(name->Text(), Ui::Markup::Escape("Flare [b]shot"));
}

TEST_F(SkillPopupsTest, TheButtonBarFollowsWhetherTheSkillCanBeUpgraded)
{
    // Going false, true, false checks the change in both directions; one pass could be satisfied
    // by the state the template starts in.
    for (bool canUpgrade : {false, true, false}) {
        m_Info->SetCanUpgrade(canUpgrade);
        EXPECT_EQ(m_Info->oneButton.Resolve(*m_Info)->GetGameObject().ActiveSelf(), !canUpgrade);
        EXPECT_EQ(m_Info->twoButton.Resolve(*m_Info)->GetGameObject().ActiveSelf(), canUpgrade);
    }
}

TEST_F(SkillPopupsTest, TheLevelUpButtonSendsOneUpgradeOfPresetZeroWithoutGoldAndTheCloseButtonHides)
{
    // The request takes its skill id from this call. The bar has to be switched as well, because
    // the LevelUp button tapped below lies under twoButton, which is inactive for a skill that
    // cannot be upgraded.
    m_Info->InitSkillInfo(Skill(1004, 1, SkillCategory::kSkillA));
    m_Info->SetCanUpgrade(true);
    Windows().ShowWindowByName(SkillInfoManager::c_WindowName);
    RunFrames(3);
    UiDriver driver;
    driver.Click("UIRoot/SkillInfoUI(Clone)/twoButton/LevelUp");
    ASSERT_TRUE(RunPlan(driver));
    const auto requests = UpgradeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The arguments are the preset, the skill id and whether gold is used.
    EXPECT_EQ(requests[0]->Arg<int>(0), 0);
    EXPECT_EQ(requests[0]->Arg<int>(1), 1004);
    EXPECT_EQ(requests[0]->Arg<bool>(2), false);
    // The level-up window is not shown by the request; its "before" card is filled.
    EXPECT_FALSE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));
    // The card can be read although its window is hidden, because SetUp has already loaded and
    // bound that window. Its "1级" is the level given to InitSkillInfo above.
    SkillLevelUpInfoManager* before = m_LevelUp->oldSkillInfo.Resolve(*m_LevelUp);
    EXPECT_FALSE(before->GetGameObject().ActiveSelf());
    EXPECT_EQ(before->GetGameObject().GetTransform().Find("level")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
              "1级");

    // This Close button belongs to the two-button bar, so the tap depends on the
    // SetCanUpgrade(true) above.
    UiDriver close;
    close.Click("UIRoot/SkillInfoUI(Clone)/twoButton/Close");
    ASSERT_TRUE(RunPlan(close));
    EXPECT_FALSE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));
}

TEST_F(SkillPopupsTest, MovePositionHidesThePopUpTwoSecondsLaterAndAHideCancelsIt)
{
    Windows().ShowWindowByName(SkillInfoManager::c_WindowName);
    RunFrames(1);
    m_Info->MovePosition();
    // 120 frames of 1.9/120 s add up to 1.9 s, just short of the two seconds. The ten frames of
    // 0.02 s that follow bring the total to 2.1 s.
    RunFrames(120, 1.9f / 120);
    EXPECT_TRUE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));
    RunFrames(10, 0.02f);
    EXPECT_FALSE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));

    // A routine of an earlier showing does not hide the next one.
    Windows().ShowWindowByName(SkillInfoManager::c_WindowName);
    RunFrames(1);
    m_Info->MovePosition();
    // No frame runs between this hide and the next show, so the hide itself has to cancel the
    // routine. The 150 frames after it last 3 s, well past the moment the old routine would have
    // fired.
    Windows().HideWindowByName(SkillInfoManager::c_WindowName);
    Windows().ShowWindowByName(SkillInfoManager::c_WindowName);
    RunFrames(150, 0.02f);
    EXPECT_TRUE(Windows().IsWindowVisible(SkillInfoManager::c_WindowName));
}

TEST_F(SkillPopupsTest, CloseIsRefusedUntilTheAfterCardIsRevealedOneSecondLater)
{
    // UpLevelSuc shows the window by itself; the test makes no show call of its own.
    m_LevelUp->UpLevelSuc(Skill(1004, 2, SkillCategory::kSkillA));
    RunFrames(1);
    ASSERT_TRUE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));
    SkillLevelUpInfoManager* before = m_LevelUp->oldSkillInfo.Resolve(*m_LevelUp);
    SkillLevelUpInfoManager* after = m_LevelUp->newSkillInfo.Resolve(*m_LevelUp);
    EXPECT_TRUE(before->GetGameObject().ActiveSelf());
    EXPECT_FALSE(after->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_LevelUp->Jiantou.Resolve(*m_LevelUp)->GetGameObject().ActiveSelf());

    // A click anywhere sends "CloseMe"; within the first second it is ignored.
    RunFrames(45, 0.02f);
    // The 45 frames above make 0.9 s. The frame before them and the frames of this tap must fit
    // into the remaining 0.1 s, so a longer wait here would let the close through.
    UiDriver driver;
    driver.Click("UIRoot/NewSkillLevelUpUI(Clone)");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));
    EXPECT_FALSE(m_LevelUp->CanClose());

    // Another 0.2 s takes the total past one second, and the same tap that was ignored above now
    // closes the window.
    RunFrames(10, 0.02f);
    EXPECT_TRUE(m_LevelUp->CanClose());
    EXPECT_TRUE(after->GetGameObject().ActiveSelf());
    EXPECT_EQ(after->GetGameObject().GetTransform().Find("level")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
              "2级");
    UiDriver again;
    again.Click("UIRoot/NewSkillLevelUpUI(Clone)");
    ASSERT_TRUE(RunPlan(again));
    EXPECT_FALSE(Windows().IsWindowVisible(NewSkillLevelUpManager::c_WindowName));

    // The next showing starts from the reset state.
    Windows().ShowWindowByName(NewSkillLevelUpManager::c_WindowName);
    RunFrames(1);
    EXPECT_FALSE(m_LevelUp->CanClose());
    EXPECT_FALSE(after->GetGameObject().ActiveSelf());
}

TEST_F(SkillPopupsTest, TheLastShownQualityEffectIsTheOneShownAgain)
{
    Engine::Transform* effects = m_LevelUp->qualitys.Resolve(*m_LevelUp);
    ASSERT_NE(effects, nullptr);
    // The fixed child indices below rely on this count.
    ASSERT_EQ(effects->ChildCount(), 3);
    effects->GetChild(0)->GetGameObject().SetActive(true);
    effects->GetChild(2)->GetGameObject().SetActive(true);
    // Hides all the effects and remembers the last one it found active. Children 0 and 2 were on,
    // so 2 is remembered and showSkillEffect brings back 2 alone.
    m_LevelUp->EffectsContro();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(effects->GetChild(i)->GetGameObject().ActiveSelf()) << i;
    m_LevelUp->showSkillEffect();
    EXPECT_FALSE(effects->GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effects->GetChild(2)->GetGameObject().ActiveSelf());
}

}
}
