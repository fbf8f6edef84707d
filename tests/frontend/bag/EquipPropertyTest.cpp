// The equipment property panel: its template, what each kind of item shows
// and which button group it gets, the property text, and what each button
// publishes or opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

constexpr const char* c_PanelPath = "UIRoot/EquipProperty(Clone)";

// Drives one live panel. Tests feed it through SetEquipProperty and read its labels and button
// groups back through the panel's own widget references, so a check follows the same lookup path
// as the panel's code.
class EquipPropertyTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        // Pairs the window name with its template path. It has to come before the lookup by name
        // just below.
        UseRows("660\tEquipProperty\tUI/Bag/EquipProperty\t\t\t\t\t\t\t\t0\t1\t3\n");
        Engine::GameObject* object = Windows().TryGetWindowGameObject(EquipPropertyManage::c_WindowName);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use m_Panel
        // without a null check of their own.
        ASSERT_NE(object, nullptr);
        m_Panel = object->GetComponent<EquipPropertyManage>();
        ASSERT_NE(m_Panel, nullptr);
        // Its first activation binds its widgets; it shows without a record.
        Windows().ShowWindowByName(EquipPropertyManage::c_WindowName);
        RunFrames(1);
    }
    // Each record carries the same guid, 880001, whatever the item id. The button tests look for
    // that number in the published events to show that the record's own entry was sent.
    static Bag::EquipmentInfo Record(int itemId, int pos)
    {
        Bag::EquipmentInfo record;
        record.SetEquipmentInfo(itemId, 3, 7, std::make_shared<ItemDataInfo>(itemId, 880001, 1), pos,
                                Bag::EquipmentInfo::c_SlotView);
        return record;
    }
    // As the callers do: the record, then the window shown (again).
    void Show(const Bag::EquipmentInfo& record, EquipPropertyType type, bool dressed)
    {
        // Hidden first so that the show below counts as a new showing even when the window is
        // already up, as it is after SetUp.
        Windows().HideWindowByName(EquipPropertyManage::c_WindowName);
        m_Panel->SetEquipProperty(record, type, dressed);
        Windows().ShowWindowByName(EquipPropertyManage::c_WindowName);
        // A group shown for the first time sizes its buttons' colliders in its first frames.
        RunFrames(3);
    }
    // Expects the reference to resolve, since the result is dereferenced at once. The template
    // test below is the one that reports a missing path by name.
    std::string Text(Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(*m_Panel)->Text(); }
    bool Shown(Ui::WidgetRef<Ui::UISprite>& group) { return group.Resolve(*m_Panel)->GetGameObject().ActiveSelf(); }
    // The path is relative to the panel's root. The result speaks only for the click itself, so
    // callers check separately what the button did.
    bool Click(const std::string& path)
    {
        UiDriver driver;
        driver.Click(std::string(c_PanelPath) + "/" + path);
        return RunPlan(driver);
    }

    EquipPropertyManage* m_Panel = nullptr;
};

TEST_F(EquipPropertyTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    // Compared with an empty list instead of testing for emptiness, so a failure prints the
    // entries that were returned.
    EXPECT_EQ(CheckWindowTemplate<EquipPropertyManage>("UI/Bag/EquipProperty"), std::vector<std::string>{});
}

TEST_F(EquipPropertyTest, EachKindShowsItsTitlesAndOnlyItsButtonGroup)
{
    struct Case {
        EquipPropertyType Type;
        int Pos;
        const char* BaseTitle;
        const char* StarTitle;
        // The text expected after the showing. "kept" means that the panel must leave this label
        // alone.
        const char* StarProperty;
        // Index into the groups array in the loop below: 0 armour, 1 weapon, 2 clothes, 3 wing.
        int Group;
    };
    // 3004's description is the sample table's.
    const std::string description = ItemConfigProvider::Instance().GetDataById(3004)->m_Description;
    // Clothes and wings use the star section for the item's description, while armour and weapons
    // leave its text as it was. Two rows point into description, so that string must outlive the
    // table.
    const Case cases[] = {
        {EquipPropertyType::Armor, 2, "基础属性", "星力属性", "kept", 0},
        {EquipPropertyType::Weapon, 0, "基础属性", "星力属性", "kept", 1},
        {EquipPropertyType::Clothes, -1, "时装属性", "描述", description.c_str(), 2},
        {EquipPropertyType::Wing, -1, "背饰属性", "描述", description.c_str(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Set again in each pass. The Clothes pass leaves the description in this label, and
        // without the reset the Wing pass would succeed on that leftover even if the panel wrote
        // nothing.
        m_Panel->starProperty.Resolve(*m_Panel)->SetText("kept");
        const Bag::EquipmentInfo record = Record(3004, c.Pos);
        // The same item, 3004, is shown as all four kinds, so the titles and the group can only
        // follow from the type argument, not from the item.
        Show(record, c.Type, false);
        EXPECT_EQ(Text(m_Panel->name), "Flak Cannon");
        // Every item's property values are 0: an empty block and a fight value of 0.
        EXPECT_EQ(Text(m_Panel->fightValue), "战力值 : 0");
        EXPECT_EQ(Text(m_Panel->baseProperty), "");
        EXPECT_EQ(Text(m_Panel->baseTitle), c.BaseTitle);
        EXPECT_EQ(Text(m_Panel->starTitle), c.StarTitle);
        EXPECT_EQ(Text(m_Panel->starProperty), c.StarProperty);
        Ui::WidgetRef<Ui::UISprite>* groups[] = {&m_Panel->armorToggle, &m_Panel->weaponToggle, &m_Panel->clothesToggle,
                                                 &m_Panel->wingToggle};
        // All four groups are checked in each pass, so a group left on by the previous kind fails
        // too.
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(Shown(*groups[g]), g == c.Group) << g;
        const auto* icon = m_Panel->icon.Resolve(*m_Panel)->GetGameObject().GetTransform().Find("Icon");
        EXPECT_NE(icon->GetGameObject().GetComponent<Ui::UITexture>()->MainTexture(), nullptr);
    }
}

TEST_F(EquipPropertyTest, WithoutARecordTheLabelsStayButTheGroupsFollowTheKind)
{
    // A marker text: if the showing wrote the name label without a record, it would be gone.
    m_Panel->name.Resolve(*m_Panel)->SetText("untouched");
    // Switched on by hand so that the later check proves the showing turned it off, not that it
    // was off from the start.
    m_Panel->wingToggle.Resolve(*m_Panel)->GetGameObject().SetActive(true);
    // A fresh panel has no record; a showing still shows the armour group.
    Windows().HideWindowByName(EquipPropertyManage::c_WindowName);
    Windows().ShowWindowByName(EquipPropertyManage::c_WindowName);
    RunFrames(1);
    EXPECT_EQ(Text(m_Panel->name), "untouched");
    EXPECT_TRUE(Shown(m_Panel->armorToggle));
    EXPECT_FALSE(Shown(m_Panel->wingToggle));
    // Its forge and dress buttons do nothing.
    ASSERT_TRUE(Click("armorToggle/QiangHua"));
    // Still open after the click, unlike the dress button of a panel with a record, which closes
    // the window.
    EXPECT_TRUE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));
}

TEST_F(EquipPropertyTest, ThePropertyTextTruncatesMarksPercentagesAndEndsWithoutABreak)
{
    // 12.9 becomes 12 and 3.5 becomes 3, cut and not rounded. The flag adds the percent sign after
    // the number.
    const EquipProperty lines[] = {{"N", 12.9f, false}, {"P", 3.5f, true}};
    EXPECT_EQ(EquipPropertyManage::GetItemProperty(lines), "N  +12\nP  +3%");
    EXPECT_EQ(EquipPropertyManage::GetItemProperty({}), "");
    // Cutting goes towards zero, so -2.7 gives -2 and not -3. The plus sign is written whatever
    // the sign of the value, which yields "+-2".
    const EquipProperty negative[] = {{"M", -2.7f, false}};
    EXPECT_EQ(EquipPropertyManage::GetItemProperty(negative), "M  +-2");
}

TEST_F(EquipPropertyTest, TheDressButtonFollowsTheFlagAndPublishesOnce)
{
    struct Case {
        bool Dressed;
        const char* Label;
        bool Unmount;
    };
    for (const Case& c : {Case{false, "穿上", false}, Case{true, "卸下", true}}) {
        SCOPED_TRACE(c.Dressed);
        // Events pile up across passes. Without this the mount sent in the first pass would still
        // be counted in the second, which expects none.
        Recorder().Clear();
        const Bag::EquipmentInfo record = Record(3004, -1);
        // Shown twice: the handlers do not stack.
        Show(record, EquipPropertyType::Wing, c.Dressed);
        Show(record, EquipPropertyType::Wing, c.Dressed);
        const auto* dress = m_Panel->wingToggle.Resolve(*m_Panel)->GetGameObject().GetTransform().Find("Dress/Label");
        EXPECT_EQ(dress->GetGameObject().GetComponent<Ui::UILabel>()->Text(), c.Label);
        ASSERT_TRUE(Click("wingToggle/Dress"));
        const auto mounts = Recorder().Of(LogicTopics::GeMountFashion);
        const auto unmounts = Recorder().Of(LogicTopics::GeUnmountFashion);
        // Picks the list that should hold the event. The size assertion below must pass before
        // sent[0] is read.
        const auto& sent = c.Unmount ? unmounts : mounts;
        EXPECT_EQ(mounts.size(), c.Unmount ? 0u : 1u);
        EXPECT_EQ(unmounts.size(), c.Unmount ? 1u : 0u);
        ASSERT_EQ(sent.size(), 1u);
        // The payload is the entry's guid, the item id and the position, in that order; the -1 is
        // the position given to Record above.
        EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 880001u);
        EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), 3004);
        EXPECT_EQ(sent[0]->Arg<std::int32_t>(2), -1);
        EXPECT_FALSE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));
    }
}

TEST_F(EquipPropertyTest, CompoundBookAndExitButtons)
{
    const Bag::EquipmentInfo record = Record(3004, -1);
    Show(record, EquipPropertyType::Clothes, false);
    // The offer made here is the same event that the fashion window's tests publish by hand to
    // fill a material slot.
    ASSERT_TRUE(Click("clothesToggle/HeCheng"));
    const auto given = Recorder().Of(GfxTopics::GeComponetPutonfashion);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->Arg<ItemDataInfo>(0).ItemGuid(), 880001u);
    EXPECT_FALSE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));

    // Shown anew because the previous button closed the window.
    Show(record, EquipPropertyType::Clothes, false);
    ASSERT_TRUE(Click("clothesToggle/Exit"));
    EXPECT_FALSE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));
}

TEST_F(EquipPropertyTest, AForgeButtonBeforeTheForgeWasLoadedChangesNoWindow)
{
    const Bag::EquipmentInfo record = Record(3004, 0);
    Show(record, EquipPropertyType::Weapon, false);
    for (const char* button : {"QiangHua", "JinJie", "ShengXing", "HuanHua"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Click(std::string("weaponToggle/") + button));
        // Each pass clicks in the window the previous one left open, so this check also holds up
        // the next click.
        EXPECT_TRUE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));
        // A null result shows that the click did not load the window either, not merely that it
        // stayed hidden.
        EXPECT_EQ(Windows().GetWindowGoByName("Forge"), nullptr);
    }
}

}
}
