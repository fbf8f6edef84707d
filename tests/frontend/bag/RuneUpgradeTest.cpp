// The artifact windows' parts: the rune-upgrade tab (its rune list, the
// compound panel and the compound request), its list's scroll effect and the
// rune slot cell of the inlay, through the "GodEquipUI" template; the
// right-hand information and the operation area of "ArtifactPanel".

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../maincity/GuideTestSupport.h"
#include "../maincity/MainCityTestSupport.h"
#include "BagFixture.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/bag/ArtifactRightInfo.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/GoldEquipUI.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/bag/RuneSlot.h"
#include "frontend/bag/RuneUpgradeManager.h"
#include "frontend/bag/SceneSelectTarget.h"
#include "frontend/bag/ScrollGradient.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Tests share one shape: Give fills the role's bag, Open shows the window on the rune tab, and the
// test then calls the tab's methods directly or clicks through the UI driver. Effects are read
// back from the widgets and from the recorded events. m_Tab stays null until Open has run.
class RuneUpgradeTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        UseRows("667\tGodEquipUI\tUI/Bag/GodEquipUI\t\t\t\t\t\t\t\t0\t1\t3\n");
        std::istringstream texts("Id\tString\n1902\tNot enough coins\n2004\tChoose a count\n2005\tAt the most\n"
                                 "4107\tCompound refused\n");
        StrDictionaryProvider::Instance().Load(&texts);
        auto role = std::make_unique<RoleInfo>();
        // The tests count on these 100 coins: two compounds at 60 each cost 120 and are refused,
        // two at 50 cost exactly 100 and go through.
        role->m_Level = 10;
        role->m_Money = 100;
        // Ownership moves to the lobby client. The fixture keeps a borrowed pointer, usable only
        // as long as the client holds this role.
        m_Role = &LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // A bag entry of the role.
    void Give(int itemId, int count, int property = 0)
    {
        // The guid is taken from the bag's size before the entry is added, so the first entry gets
        // 900 and the second 901.
        auto item = std::make_unique<ItemDataInfo>(itemId, 900 + m_Role->Bag().m_Items.size(), count);
        item->SetRandomProperty(property);
        m_Role->Bag().m_Items.push_back(std::move(item));
    }
    // The window shown on its rune tab, with a rune chosen beforehand.
    void Open(int chosen = 0)
    {
        // This loads the window without showing it, which leaves room to set the tab and the
        // chosen rune before the first showing. An ASSERT that fails here leaves only this method,
        // and the test body goes on with m_Tab unset.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(GoldEquipUI::c_WindowName);
        ASSERT_NE(object, nullptr);
        auto* views = object->GetComponent<GodEquipManager>();
        ASSERT_NE(views, nullptr);
        m_Tab = views->runeManager.Resolve(*views);
        ASSERT_NE(m_Tab, nullptr);
        // The choice has to be in place before the window shows, because the showing builds the
        // list and selects this id while doing so. With 0 no rune is selected and the panel starts
        // empty.
        views->selectRuneId = chosen;
        views->SelectUI(GodEquipUIType::RuneUpgrade);
        Windows().ShowWindowByName(GoldEquipUI::c_WindowName);
        RunFrames(3);
    }
    // Returns the tip texts in the order they were published since the recorder was last cleared,
    // so a test can check the order of the tips as well as their wording.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
    // The rune item under list slot i, or null.
    Engine::GameObject* ItemAt(std::size_t i)
    {
        // An index past the list throws from at(), so null can only mean a slot that is gone or
        // one without a rune.
        Engine::GameObject* slot = m_Tab->SlotList().at(i).Get();
        if (!slot)
            return nullptr;
        Engine::GameObject* found = nullptr;
        // The items are counted, not just found: a rebuild that left the old item under its slot
        // would give two, and the check below would name that slot.
        int items = 0;
        for (Engine::Transform* child : slot->GetTransform().Children())
            if (child->GetGameObject().GetComponent<RuneItemManager>())
                found = &child->GetGameObject(), ++items;
        EXPECT_LE(items, 1) << "slot " << i;
        return found;
    }
    // Goes through the UI driver by path, unlike the direct calls to the tab's handlers. Tests
    // that expect nothing to happen must assert the result first, or a click that was never
    // carried out would look like one that was ignored.
    bool Click(const std::string& path)
    {
        UiDriver driver;
        driver.Click("UIRoot/" + path);
        return RunPlan(driver);
    }
    // The marker text keeps an unresolved label apart from a label that is there but empty. The
    // sprite helper below does the same.
    static std::string Text(const Ui::UILabel* label) { return label ? label->Text() : "<none>"; }
    static std::string Sprite(const Ui::UISprite* sprite) { return sprite ? sprite->SpriteName() : "<none>"; }
    static bool Painted(const RuneUpgradeManager::CompoundCell& cell) { return cell.Icon && cell.Icon->MainTexture(); }
    template <class W>
    bool Shown(Ui::WidgetRef<W>& ref)
    {
        // Looks at the widget's own active flag and not at its parents. A reference that does not
        // resolve also counts as not shown, so a false result says nothing about whether the path
        // exists; the template test covers that.
        W* widget = ref.Resolve(*m_Tab);
        return widget && widget->GetGameObject().ActiveSelf();
    }
    std::size_t Compounds() { return Recorder().Of(LogicTopics::CompoundItem).size(); }

    RoleInfo* m_Role = nullptr;
    RuneUpgradeManager* m_Tab = nullptr;
};

TEST_F(RuneUpgradeTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // The check returns a list, and comparing it with an empty one makes a failure print the
    // entries themselves instead of a bare false.
    EXPECT_EQ(CheckWindowTemplate<RuneUpgradeManager>("UI/Bag/GodEquipUI", "RuneUpgrade"), std::vector<std::string>{});
    Engine::GameObject* item = LoadTemplate(RuneUpgradeManager::c_RuneItemTemplate);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetComponent<RuneItemManager>(), nullptr);
    EXPECT_NE(item->GetComponent<KnapsackItemToggle>(), nullptr);
    EXPECT_NE(item->GetComponent<Ui::UIButton>(), nullptr);
    for (const char* path : {"Icon", "Num", "select"})
        EXPECT_NE(item->GetTransform().Find(path), nullptr) << path;
    EXPECT_NE(LoadTemplate(RuneUpgradeManager::c_RuneSlotTemplate), nullptr);
    // The compound cells' parts.
    Engine::GameObject* window = LoadTemplate("UI/Bag/GodEquipUI");
    ASSERT_NE(window, nullptr);
    // Four cells with three parts each make twelve paths; the streamed cell and part tell which
    // one failed.
    for (const char* cell : {"Result", "Material1", "Material2", "Material3"})
        for (const char* part : {"/Icon", "/IconKuang", "/Num"})
            EXPECT_NE(window->GetTransform().Find(std::string("RuneUpgrade/Compound/") + cell + part), nullptr)
                << cell << part;
    EXPECT_NE(window->GetTransform().Find("RuneUpgrade/List/ScrollView/Table")->GetGameObject().GetComponent<ScrollGradient>(),
              nullptr);
    // Every part of the inlay's rune slots.
    for (const char* name : {"Slot0", "Slot1", "Slot2", "Slot3"}) {
        SCOPED_TRACE(name);
        auto* slot = window->GetTransform().Find(std::string("top/slots/") + name)->GetGameObject().GetComponent<RuneSlot>();
        ASSERT_NE(slot, nullptr);
        // Four marks, one for each of the kinds 1 to 4. The size is asserted first because the
        // loop would pass silently over an empty list.
        ASSERT_EQ(slot->runes.size(), 4u);
        for (auto& mark : slot->runes)
            EXPECT_NE(mark.Resolve(*slot), nullptr);
        EXPECT_NE(slot->line.Resolve(*slot), nullptr);
        EXPECT_NE(slot->tip.Resolve(*slot), nullptr);
        EXPECT_NE(slot->texture.Resolve(*slot), nullptr);
        ASSERT_NE(slot->unlockGo.Resolve(*slot), nullptr);
        EXPECT_NE(slot->unlockGo.Resolve(*slot)->GetGameObject().GetComponentInChildren<Ui::UILabel>(true), nullptr);
    }
}

TEST_F(RuneUpgradeTest, ShowingListsTheRolesRunesInBagOrderUnder35SlotsAndSelectsTheChosenOne)
{
    // Four entries but three runes: 105 in second place must be left out without leaving a gap.
    // The ids are not in ascending order, so a list sorted by id would fail the comparison below.
    Give(40012, 2);
    Give(105, 5);
    Give(40011, 1);
    Give(40013, 4);
    Open(40011);
    ASSERT_EQ(m_Tab->SlotList().size(), 35u);
    ASSERT_EQ(m_Tab->RuneInfoList().size(), 3u);
    const int expected[] = {40012, 40011, 40013};
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::GameObject* item = ItemAt(i);
        ASSERT_NE(item, nullptr) << i;
        ASSERT_TRUE(item->GetComponent<RuneItemManager>()->info);
        EXPECT_EQ(item->GetComponent<RuneItemManager>()->info->ItemId(), expected[i]);
        EXPECT_NE(item->GetTransform().Find("Icon")->GetGameObject().GetComponent<Ui::UITexture>()->MainTexture(),
                  nullptr);
    }
    EXPECT_EQ(Text(ItemAt(2)->GetTransform().Find("Num")->GetGameObject().GetComponent<Ui::UILabel>()), "4");
    // There are 35 slots whatever the number of runes, so slot 3 exists here and null means that
    // it is empty.
    EXPECT_EQ(ItemAt(3), nullptr);
    // The chosen rune (1 held) is selected and goes into the panel.
    EXPECT_EQ(m_Tab->CompoundItemId(), 40011);
    EXPECT_TRUE(ItemAt(1)->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    EXPECT_FALSE(ItemAt(0)->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    EXPECT_TRUE(Painted(m_Tab->MaterialCell(1)));
    EXPECT_EQ(Text(m_Tab->MaterialCell(1).Num), "1");
    EXPECT_FALSE(Painted(m_Tab->MaterialCell(2)));
    EXPECT_EQ(Sprite(m_Tab->MaterialCell(2).Kuang), "null");

    // Showing again rebuilds the list: still one item a slot.
    Windows().HideWindowByName(GoldEquipUI::c_WindowName);
    RunFrames(1);
    Windows().ShowWindowByName(GoldEquipUI::c_WindowName);
    RunFrames(3);
    ASSERT_EQ(m_Tab->SlotList().size(), 35u);
    // ItemAt also checks that a slot holds no second item, so this loop would catch items left
    // over from the first showing.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(ItemAt(i), nullptr);
}

TEST_F(RuneUpgradeTest, ARuneClickFillsThePanelOnlyForOneOrTwoHeld)
{
    // The counts 2, 1 and 3 stand for the three ways a click can go: fill both materials, fill one
    // and clear the other, or leave the panel alone. The list index used in the cases follows this
    // order.
    Give(40012, 2);
    Give(40011, 1);
    Give(40013, 3);
    Open();
    struct Case {
        std::size_t Item;
        bool Material2;
    };
    // From the count of two: materials 1 and 2 painted with "1"; one: the
    // second cleared; three: the panel keeps what it showed.
    const Case cases[] = {{0, true}, {1, false}, {0, true}, {2, true}};
    // The order of the cases matters. The one with three held comes right after the one with two,
    // so material 2 must still be painted from before; after the rune with one held it would be
    // empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        // A bound other than 0 is set so that the reset to 0 made by the click can be seen.
        m_Tab->compoundMaxNum = 9;
        m_Tab->RuneItemClick(ItemAt(c.Item));
        // The compound id moves to the clicked rune even in the last case, where the pictures in
        // the panel remain those of the rune before.
        EXPECT_EQ(m_Tab->CompoundItemId(), m_Tab->RuneInfoList()[c.Item].ItemId());
        EXPECT_EQ(m_Tab->CompoundNum(), 0);
        EXPECT_EQ(m_Tab->compoundMaxNum, 0);
        EXPECT_TRUE(Painted(m_Tab->MaterialCell(1)));
        EXPECT_EQ(Painted(m_Tab->MaterialCell(2)), c.Material2);
        EXPECT_FALSE(Painted(m_Tab->MaterialCell(3)));
        EXPECT_FALSE(Painted(m_Tab->ResultCell()));
        EXPECT_EQ(Text(m_Tab->ResultCell().Num), "");
    }
    // A rune the bag no longer holds changes nothing but the reset count.
    const int before = m_Tab->CompoundItemId();
    // No event announces the change, so the list keeps its items and slot 1 can still be clicked.
    // The id before is 40013 and the clicked one is 40011, so a wrong selection would show.
    m_Role->Bag().m_Items.clear();
    m_Tab->RuneItemClick(ItemAt(1));
    EXPECT_EQ(m_Tab->CompoundItemId(), before);
    // Nothing is checked afterwards: the call only has to return without a crash.
    m_Tab->RuneItemClick(nullptr);
}

TEST_F(RuneUpgradeTest, TheCountFollowsTheArrowsAndTheInput)
{
    Give(40012, 2);
    Open(40012);
    ASSERT_EQ(m_Tab->CompoundNum(), 0);
    // With the bound at 0, as after every selection, the first up click
    // raises the count to 1 and hides that arrow.
    ASSERT_TRUE(Shown(m_Tab->addArrowButton));
    m_Tab->AddArrowClick(nullptr);
    EXPECT_EQ(m_Tab->CompoundNum(), 1);
    EXPECT_FALSE(Shown(m_Tab->addArrowButton));
    // Index 0 stands for the result cell and 1 to 3 for the materials; one count is written to all
    // four.
    for (int n : {0, 1, 2, 3})
        EXPECT_EQ(Text(n == 0 ? m_Tab->ResultCell().Num : m_Tab->MaterialCell(n).Num), "1");

    // One typed text and what must follow from it. Add and Sub are the arrows' states afterwards,
    // starting from up shown and down hidden, so a value equal to its starting state may just mean
    // that the arrow was not touched.
    struct Case {
        const char* Typed;
        int Max;
        const char* Shows;
        int Count;
        bool Add;
        bool Sub;
    };
    // Text that is no number or lies below 1 becomes 1, and then the bound limits it: "7" with 5
    // gives 5, and "4" with 0 gives 0, so the bound wins over the minimum of 1. That last case
    // keeps the up arrow although the count equals the bound, while 5 of 5 hides it.
    const Case cases[] = {
        {"0", 5, "1", 1, true, false},   {"-3", 5, "1", 1, true, false}, {"abc", 5, "1", 1, true, false},
        {"3", 5, "3", 3, true, true},    {"5", 5, "5", 5, false, false}, {"7", 5, "5", 5, false, false},
        {"4", 0, "0", 0, true, false},
    };
    Ui::UIInput* input = m_Tab->numInput.Resolve(*m_Tab);
    ASSERT_NE(input, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Both arrows are put back to the same start in each round, because a typed value may
        // change one of them and leave the other as it was.
        m_Tab->addArrowButton.Resolve(*m_Tab)->GetGameObject().SetActive(true);
        m_Tab->subArrowButton.Resolve(*m_Tab)->GetGameObject().SetActive(false);
        m_Tab->compoundMaxNum = c.Max;
        // Setting the value is enough to run the tab's handling, which writes the corrected number
        // back into the same input; "7" therefore reads "5" afterwards.
        input->SetValue(c.Typed);
        EXPECT_EQ(input->Value(), c.Shows);
        EXPECT_EQ(m_Tab->CompoundNum(), c.Count);
        EXPECT_EQ(Shown(m_Tab->addArrowButton), c.Add);
        EXPECT_EQ(Shown(m_Tab->subArrowButton), c.Sub);
        EXPECT_EQ(Text(m_Tab->MaterialCell(3).Num), std::to_string(c.Count));
    }
    // At the bound only the up arrow hides; below 2 only the down arrow.
    // Down from 2 hides the down arrow and brings the up arrow back below the bound.
    m_Tab->compoundMaxNum = 5;
    input->SetValue("2");
    // Hidden by hand, so that its return can only come from the down click: the count falls from 2
    // to 1, which is below the bound of 5.
    m_Tab->addArrowButton.Resolve(*m_Tab)->GetGameObject().SetActive(false);
    m_Tab->SubArrowClick(nullptr);
    EXPECT_EQ(m_Tab->CompoundNum(), 1);
    EXPECT_EQ(input->Value(), "1");
    EXPECT_FALSE(Shown(m_Tab->subArrowButton));
    EXPECT_TRUE(Shown(m_Tab->addArrowButton));
}

TEST_F(RuneUpgradeTest, TheUpgradeButtonTipsInOrderThenAsksOnce)
{
    Give(40012, 2);
    Open(40012);
    // Drops what the opening recorded, so the tips and requests counted below come from this
    // test's own steps.
    Recorder().Clear();
    const std::string button = "GodEquipUI(Clone)/RuneUpgrade/Compound/UpgradeButton";
    // The maximum hint first, even with no count and too few coins; then
    // the count of 0; then the coins (2 x 60 of 100).
    m_Tab->compoundPerCost = 60;
    m_Tab->maxHintLabel.Resolve(*m_Tab)->GetGameObject().SetActive(true);
    ASSERT_TRUE(Click(button));
    m_Tab->maxHintLabel.Resolve(*m_Tab)->GetGameObject().SetActive(false);
    ASSERT_TRUE(Click(button));
    // Called directly because the first click hides the arrow while the bound is 0. The hidden
    // arrow does not stop the second call, and the count reaches 2, which makes the cost 2 x 60 =
    // 120.
    m_Tab->AddArrowClick(nullptr);
    m_Tab->AddArrowClick(nullptr);
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"At the most", "Choose a count", "Not enough coins"}));
    EXPECT_EQ(Compounds(), 0u);

    // 2 x 50 of 100 coins: asked with the rune and the count; the panel stays.
    m_Tab->compoundPerCost = 50;
    // The cost equals the coins held, so this also fixes the limit: having exactly enough is
    // enough.
    ASSERT_TRUE(Click(button));
    const auto asks = Recorder().Of(LogicTopics::CompoundItem);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->Arg<std::int32_t>(0), 40012);
    EXPECT_EQ(asks[0]->Arg<std::int32_t>(1), 2);
    // Asking does not reset the count or clear the panel; the tab reselects when a changed bag is
    // announced, as the next test shows.
    EXPECT_EQ(m_Tab->CompoundNum(), 2);

    // Without a role nothing happens.
    LobbyClient::Instance().Reset();
    ASSERT_TRUE(Click(button));
    // The recorder was not cleared in between, so the unchanged totals of one request and three
    // tips prove that the click without a role added neither.
    EXPECT_EQ(Compounds(), 1u);
    EXPECT_EQ(Tips().size(), 3u);
}

TEST_F(RuneUpgradeTest, WhileShownAChangedBagReselectsTheLastCompoundAndARefusalTips)
{
    Give(40012, 2);
    Give(40011, 1);
    Open();
    // Chosen by a click and not through Open, so what is reselected later is the rune last put
    // into the panel, not the one the window was opened with.
    m_Tab->RuneItemClick(ItemAt(1));
    ASSERT_EQ(m_Tab->CompoundItemId(), 40011);
    // The bag after a compound: the rune now second of three.
    m_Role->Bag().m_Items.erase(m_Role->Bag().m_Items.begin() + 1);
    // The bag becomes 40012, 40013, 40011, which moves the rune from list index 1 to index 2.
    // Reselecting by position would mark 40013. It is also held twice now, so the second material,
    // empty before, must be painted.
    Give(40013, 1);
    Give(40011, 2);
    // Changing the bag alone does nothing to the tab; this event is what makes it rebuild its list
    // and select again.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    RunFrames(2);
    EXPECT_EQ(m_Tab->selectedId, 40011);
    ASSERT_EQ(m_Tab->RuneInfoList().size(), 3u);
    EXPECT_TRUE(ItemAt(2)->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    EXPECT_TRUE(Painted(m_Tab->MaterialCell(2)));

    Recorder().Clear();
    // The success code travels on the same topic as the refusals and must stay silent, so the two
    // events together give a single tip.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemsError, GeneralOperationResult::LC_Succeed);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemsError, static_cast<GeneralOperationResult>(7));
    RunFrames(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Compound refused"});

    // Hidden, the tab hears neither.
    Windows().HideWindowByName(GoldEquipUI::c_WindowName);
    RunFrames(1);
    Recorder().Clear();
    // Works as a marker: a rebuild would write the last compound's id here again, as it did above,
    // so a 0 that survives the event shows that the hidden tab did not react.
    m_Tab->selectedId = 0;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemsError, static_cast<GeneralOperationResult>(7));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    RunFrames(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{});
    EXPECT_EQ(m_Tab->selectedId, 0);
}

// A rebuilt list whose runes hold none of the chosen id selects nothing and
// leaves the panel as it was; after "ge_ui_unsubscribe" (the window manager
// is about to destroy every window) a changed bag rebuilds nothing.
TEST_F(RuneUpgradeTest, ARebuildWithoutTheChosenRuneKeepsThePanelAndUnsubscribingStopsTheRebuilds)
{
    Give(40012, 2);
    Give(40011, 1);
    // Opened with a rune held twice, so both materials are painted before the bag changes and can
    // be compared afterwards.
    Open(40012);
    ASSERT_EQ(m_Tab->CompoundItemId(), 40012);
    ASSERT_TRUE(Painted(m_Tab->MaterialCell(2)));
    // The compounded rune is used up: the changed bag no longer holds it.
    m_Role->Bag().m_Items.erase(m_Role->Bag().m_Items.begin());
    Give(40013, 1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    RunFrames(2);
    ASSERT_EQ(m_Tab->RuneInfoList().size(), 2u);
    // The list has two runes before and after, so its size does not prove a rebuild. The markers
    // do: the item in slot 0 was the selected one until now.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_FALSE(ItemAt(i)->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf()) << i;
    EXPECT_EQ(m_Tab->CompoundItemId(), 40012);
    EXPECT_TRUE(Painted(m_Tab->MaterialCell(1)));
    EXPECT_TRUE(Painted(m_Tab->MaterialCell(2)));

    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // A third rune would make the list three long if the tab still listened; it stays at two.
    Give(40014, 1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    RunFrames(2);
    EXPECT_EQ(m_Tab->RuneInfoList().size(), 2u);
}

// Each showing of the tab starts the rune-upgrade guide once the rune guide
// (20) is finished and while any of its three steps (24 to 26) is not.
TEST_F(RuneUpgradeTest, AShowingStartsTheRuneUpgradeGuideAfterTheRuneGuideUntilItsStepsAreFinished)
{
    UseRows("667\tGodEquipUI\tUI/Bag/GodEquipUI\t\t\t\t\t\t\t\t0\t1\t3\n"
            "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
            "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n");
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    // The guide manager is a singleton that outlives the test. The destructor resets it even when
    // a failed ASSERT leaves the test early, so later tests do not start with this guide table.
    struct ResetGuides {
        ~ResetGuides() { UIBeginnerGuideManager::Instance().Reset(); }
    } resetGuides;
    const int trigger = static_cast<int>(UINewbieGuideTriggerType::T_RunesUpgradePanel);
    NewbieGuideProvider table;
    // A single guide with id 90 hangs on this trigger, so a start can be recognised by a 90 in the
    // recorded flag events.
    LoadGuideRows(table, {{.Id = 90, .Trigger = trigger, .Path = "Compound/UpgradeButton", .NeedDialog = true}});
    struct Case {
        const char* Name;
        std::vector<int> Finished;
        bool Starts;
    };
    // Guide 20 is a condition of its own: the second case has the three steps finished without it
    // and still starts nothing. In the fourth only 25 is open, and one open step is enough.
    const Case cases[] = {
        {"the rune guide not finished", {}, false},
        {"the rune guide not finished, its steps are", {24, 25, 26}, false},
        {"the rune guide finished, no step", {20}, true},
        {"one step left", {20, 24, 26}, true},
        {"every step finished", {20, 24, 25, 26}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Manager, role and recorder are all renewed before the window opens, so that neither a
        // guide started nor an event recorded in one case carries over into the next.
        guides.Reset();
        guides.InitNewbieGuideData(table);
        m_Role = &MakeGuideRole(10, c.Finished);
        Recorder().Clear();
        Open();
        std::vector<int> shown;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSetNewbieActionFlag))
            shown.push_back(e->Arg<std::int32_t>(0));
        // Compares the whole list, so a guide that started twice during the frames of one showing
        // would fail as well.
        EXPECT_EQ(shown, c.Starts ? std::vector<int>{90} : std::vector<int>{});
        // Without hiding it the next Open would find the window already shown, and it is the
        // showing that starts the guide.
        Windows().HideWindowByName(GoldEquipUI::c_WindowName);
        RunFrames(1);
    }
}

TEST_F(RuneUpgradeTest, RuneSlotStates)
{
    Open();
    Engine::GameObject* window = Windows().TryGetWindowGameObject(GoldEquipUI::c_WindowName);
    auto* panel = window->GetComponent<GoldEquipUI>();
    RuneSlot* slot = panel->slot1.Resolve(*panel);
    ASSERT_NE(slot, nullptr);
    // The same test as the fixture's Shown, but with the references resolved against the slot they
    // belong to instead of the tab.
    auto shown = [&](auto& ref) {
        auto* widget = ref.Resolve(*slot);
        return widget && widget->GetGameObject().ActiveSelf();
    };
    // Writes the marks as one digit each, where position k stands for kind k + 1: "0100" means
    // that only the mark of kind 2 is shown.
    auto marks = [&] {
        std::string seen;
        for (auto& mark : slot->runes)
            seen += shown(mark) ? '1' : '0';
        return seen;
    };
    // Kind 0 leaves the cell hidden whatever the rune.
    slot->UpdateMe(0, 40011, true);
    EXPECT_FALSE(slot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(slot->IsLocked());
    // The rune passed along with kind 0 is not taken over, so the id reads 0 and not 40011.
    EXPECT_EQ(slot->CurrRuneId, 0);
    EXPECT_EQ(marks(), "0000");

    slot->UpdateMe(2, 0, false);
    EXPECT_TRUE(slot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slot->IsLocked());
    EXPECT_EQ(slot->CurrKind, 2);
    EXPECT_EQ(marks(), "0100");
    EXPECT_FALSE(shown(slot->line));
    // IsUnlock is not the opposite of IsLocked: this slot is open, yet both are false. IsUnlock
    // becomes true once a rune is in and false again when it is taken out.
    EXPECT_FALSE(slot->IsUnlock);

    slot->UpdateMe(3, 40011, false);
    EXPECT_EQ(slot->CurrRuneId, 40011);
    EXPECT_TRUE(slot->IsUnlock);
    EXPECT_TRUE(shown(slot->line));
    EXPECT_FALSE(shown(slot->tip));
    EXPECT_NE(slot->texture.Resolve(*slot)->MainTexture(), nullptr);

    // Taken out: the kind and its mark stay, the picture too.
    slot->PutOutRune();
    EXPECT_EQ(slot->CurrRuneId, 0);
    EXPECT_FALSE(slot->IsUnlock);
    EXPECT_EQ(slot->CurrKind, 3);
    EXPECT_FALSE(shown(slot->line));
    EXPECT_EQ(marks(), "0010");
    EXPECT_NE(slot->texture.Resolve(*slot)->MainTexture(), nullptr);

    // The cover sprite expected for each kind. Kind 5 lies beyond the four marks and gets an empty
    // sprite name and no mark, but the slot is still shown and locked with its number.
    struct Cover {
        int Kind;
        const char* Sprite;
    };
    const Cover covers[] = {{1, "shenqiUI01_sanjiaodi_02"}, {2, "shenqiUI01_fangdi_02"}, {3, "shenqiUI01_yuandi_02"},
                            {4, "shenqiUI01_lingxingdi_02"}, {5, ""}};
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.Kind);
        // Starts each round afresh, so a mark lit for the kind before cannot be taken for this
        // one's.
        slot->InitMe();
        // The first argument is the number written on the cover. It changes with the kind, 13 for
        // kind 1 up to 17 for kind 5, so a label left from the round before would not match.
        slot->unlock(12 + c.Kind, c.Kind);
        EXPECT_TRUE(slot->GetGameObject().ActiveSelf());
        EXPECT_TRUE(slot->IsLocked());
        EXPECT_EQ(Sprite(slot->unlockGo.Resolve(*slot)), c.Sprite);
        EXPECT_EQ(Text(slot->unlockGo.Resolve(*slot)->GetGameObject().GetComponentInChildren<Ui::UILabel>(true)),
                  std::to_string(12 + c.Kind));
        // Puts a 1 at index Kind - 1 of "0000", so kind 3 gives "0010". Kind 5 has no place in the
        // four digits and is compared with "0000" instead.
        EXPECT_EQ(marks(), c.Kind <= 4 ? std::string(4, '0').replace(static_cast<std::size_t>(c.Kind - 1), 1, "1")
                                       : std::string("0000"));
    }
    // A locked slot ignores presses.
    ASSERT_TRUE(Click("GodEquipUI(Clone)/top/slots/Slot1"));
    EXPECT_EQ(panel->CurrRuneSlot(), nullptr);
}

TEST_F(RuneUpgradeTest, TheScrollGradientScalesAndFadesOnlyWithinReach)
{
    // LookAt takes squared distances: that of the item first, then the reach. With 2 of 8 the
    // ratio is 0.25, and the expected alpha of 0.421875 is 0.75 cubed.
    EXPECT_FLOAT_EQ(ScrollGradient::LookAt(0.0f, 8.0f).Scale, 1.2f);
    EXPECT_FLOAT_EQ(ScrollGradient::LookAt(0.0f, 8.0f).Alpha, 1.0f);
    EXPECT_NEAR(ScrollGradient::LookAt(2.0f, 8.0f).Scale, 1.0f, 1e-6);
    EXPECT_NEAR(ScrollGradient::LookAt(2.0f, 8.0f).Alpha, 0.421875f, 1e-6);
    for (int i = 0; i < 3; ++i)
        Give(40011 + i, 1);
    Open();
    Engine::GameObject* window = Windows().TryGetWindowGameObject(GoldEquipUI::c_WindowName);
    Engine::Transform* content = window->GetTransform().Find("RuneUpgrade/List/ScrollView/Table");
    auto* gradient = content->GetGameObject().GetComponent<ScrollGradient>();
    ASSERT_NE(gradient, nullptr);
    ASSERT_NE(gradient->ScrollView(), nullptr);
    Ui::UIPanel* panel = gradient->ScrollView()->Panel();
    const auto corners = panel->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the panel.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The reach is half of the squared diagonal and thus itself a squared length; its root is
    // taken below to get a distance for placing the items.
    const float reach = 0.5f * (corners[2] - corners[0]).SqrMagnitude();
    ASSERT_GT(reach, 0.0f);

    Engine::Transform* middle = content->GetChild(0);
    Engine::Transform* half = content->GetChild(1);
    Engine::Transform* beyond = content->GetChild(2);
    // A green frame shown on the half-way item.
    Engine::Transform* frame = ItemAt(1)->GetTransform().Find("select");
    frame->GetGameObject().SetName(ScrollGradient::c_GreenFrame);
    frame->GetGameObject().SetActive(true);
    middle->SetPosition(centre);
    // Half of this distance, squared, is a quarter of the reach, the same ratio as 2 of 8 above.
    // The full distance squared is the reach itself, so the third item sits right at the limit,
    // where the effect no longer applies.
    const float diagonal = std::sqrt(reach);
    half->SetPosition(centre + Engine::Vector3(diagonal * 0.5f, 0.0f, 0.0f));
    beyond->SetPosition(centre + Engine::Vector3(diagonal, 0.0f, 0.0f));
    // This scale and the alpha of 0.3 below are set so that an item out of reach can be seen to
    // keep what it had, instead of being reset to some default.
    beyond->SetLocalScale(Engine::Vector3(0.5f, 0.5f, 0.5f));
    auto sprite = [](Engine::Transform* node) { return node->GetGameObject().GetComponent<Ui::UISprite>(); };
    sprite(beyond)->SetAlpha(0.3f);
    gradient->ScrollView()->SetCurrentMomentum(Engine::Vector3(5.0f, 5.0f, 0.0f));
    // Called directly after the placing, with no frame run in between, so the positions set above
    // are the ones it measures.
    gradient->Apply();

    EXPECT_FLOAT_EQ(middle->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(sprite(middle)->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(sprite(middle->GetChild(0))->Alpha(), 1.0f);
    // The function itself supplies the expected values, which is sound because its results were
    // compared with fixed numbers at the start. The wider tolerance allows for rounding on the way
    // through the root and the positions.
    const ScrollGradient::Look look = ScrollGradient::LookAt(reach * 0.25f, reach);
    EXPECT_NEAR(half->LocalScale().y, look.Scale, 1e-4);
    EXPECT_NEAR(sprite(half)->Alpha(), look.Alpha, 1e-4);
    EXPECT_NEAR(sprite(half->GetChild(0))->Alpha(), look.Alpha, 1e-4);
    // The frame gets the fifth power of the alpha around it: 0.421875 becomes about 0.013, so it
    // is nearly gone half-way out.
    EXPECT_NEAR(sprite(frame)->Alpha(), std::pow(look.Alpha, 5.0f), 1e-4);
    EXPECT_FLOAT_EQ(beyond->LocalScale().z, 0.5f);
    EXPECT_FLOAT_EQ(sprite(beyond)->Alpha(), 0.3f);
    EXPECT_EQ(gradient->ScrollView()->CurrentMomentum().SqrMagnitude(), 0.0f);
}

// The stage selection as the operation area sees it: the chapter it is told.
class SceneSelectFixture : public SceneSelectTarget {
public:
    // Keeps each call instead of the last value, so a test can tell one call from several and
    // check their order.
    void SetStartChapterId(int sceneId) override { told.push_back(sceneId); }
    std::vector<int> told;
};

// Works on the ArtifactPanel template loaded by itself, without the window manager; the tests call
// its two components directly. SetUp enters no role, so a test that needs one calls EnterRole.
class ArtifactDetailTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        RegisterSkillComponents();
        // Registered by name before a window with this component is loaded, because templates
        // refer to their components by name.
        Engine::ComponentRegistry::Register<SceneSelectFixture>("SceneSelectFixture");
        // The space at the end of each text belongs to it: the number is appended straight after,
        // which gives "Damage 0".
        std::istringstream texts("Id\tString\n101\tDamage \n102\tHp \n103\tArmor \n104\tMagic \n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Missions 1 and 2 share the artifact 50001 so that more than one can match; 0 and -1 are
        // there as further values of the same column, and the search test also looks for -1.
        std::istringstream missions("Id\tName\tDescription\tUnlockLegacyId\tSceneId\n"
                                    "1\tFirst\t\t50001\t1011\n2\tSecond\t\t50001\t1012\n"
                                    "3\tOther\t\t0\t1013\n4\tNone\t\t-1\t1014\n");
        MissionConfigProvider::Instance().Load(&missions);
        m_Panel = LoadTemplate("UI/ArtifactPanel/ArtifactPanel");
        ASSERT_NE(m_Panel, nullptr);
        m_Right = At(*m_Panel, "RightInfo")->GetComponent<ArtifactRightInfo>();
        m_Operation = At(*m_Panel, "Operation")->GetComponent<ArtifactOperation>();
        ASSERT_NE(m_Right, nullptr);
        ASSERT_NE(m_Operation, nullptr);
    }
    Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    Ui::UISprite* ButtonSprite(int i) { return m_Right->buttons.at(static_cast<std::size_t>(i)).Resolve(*m_Right)->GetGameObject().GetComponent<Ui::UISprite>(); }
    bool BgShown(int i) { return m_Right->buttons.at(static_cast<std::size_t>(i)).Resolve(*m_Right)->Find("bg")->GetGameObject().ActiveSelf(); }
    std::string Attr() { return m_Right->lblLegacyAttr.Resolve(*m_Right)->Text(); }

    Engine::GameObject* m_Panel = nullptr;
    ArtifactRightInfo* m_Right = nullptr;
    ArtifactOperation* m_Operation = nullptr;
};

TEST_F(ArtifactDetailTest, TheTemplateHoldsEveryPartTheCodeLooksUp)
{
    // The three lists run in parallel, one entry per button, and the loop indexes them without a
    // bounds check, so their sizes are asserted first.
    ASSERT_EQ(m_Right->buttons.size(), 7u);
    ASSERT_EQ(m_Right->lines.size(), 7u);
    ASSERT_EQ(m_Right->tipsBtn.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* button = m_Right->buttons[static_cast<std::size_t>(i)].Resolve(*m_Right);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetGameObject().GetComponent<Ui::UISprite>(), nullptr);
        EXPECT_NE(button->GetGameObject().GetComponent<Ui::UIButton>(), nullptr);
        EXPECT_NE(button->Find("bg"), nullptr);
        EXPECT_NE(m_Right->lines[static_cast<std::size_t>(i)].Resolve(*m_Right), nullptr);
        EXPECT_NE(m_Right->tipsBtn[static_cast<std::size_t>(i)].Resolve(*m_Right), nullptr);
    }
    EXPECT_NE(m_Right->lblLegacyAttr.Resolve(*m_Right), nullptr);
    EXPECT_NE(m_Operation->lblCostItemName.Resolve(*m_Operation), nullptr);
    EXPECT_NE(m_Operation->itemButton.Resolve(*m_Operation), nullptr);
    EXPECT_NE(m_Operation->unlockSearchButton.Resolve(*m_Operation), nullptr);
    EXPECT_NE(m_Operation->levelUpButton.Resolve(*m_Operation), nullptr);
}

TEST_F(ArtifactDetailTest, SetInfoPaintsTheButtonsHidesTheLinesAndWritesFourZeroLines)
{
    const std::string text = "Damage 0\nHp 0\nArmor 0\nMagic 0\n";
    // The round without a role has to come first, since a role once entered stays. Only the button
    // sprites depend on it; the hidden lines and the text are the same in both rounds.
    for (bool role : {false, true}) {
        SCOPED_TRACE(role);
        if (role)
            EnterRole();
        // Given a name of the test's own, so that a repaint to "di" and a button left alone can be
        // told apart.
        for (int i = 0; i < 7; ++i)
            ButtonSprite(i)->SetSpriteName("lit");
        m_Right->lblLegacyAttr.Resolve(*m_Right)->SetText("");
        m_Right->SetInfo();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(ButtonSprite(i)->SpriteName(), role ? "di" : "lit") << i;
            EXPECT_FALSE(m_Right->lines[static_cast<std::size_t>(i)].Resolve(*m_Right)->GetGameObject().ActiveSelf()) << i;
        }
        EXPECT_EQ(Attr(), text);
    }
    // A tip's press and release write the same text again.
    m_Right->lblLegacyAttr.Resolve(*m_Right)->SetText("");
    m_Right->OnTipsPress(nullptr, true);
    EXPECT_EQ(Attr(), text);
    m_Right->OnTipsPress(nullptr, false);
    EXPECT_EQ(Attr(), text);

    // Index 3 lights one background; -1 and 7 lie just outside the seven buttons and must turn all
    // of them off, including the one lit in the round before.
    for (int chosen : {3, -1, 7}) {
        SCOPED_TRACE(chosen);
        m_Right->SetButtonBg(chosen);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(BgShown(i), i == chosen) << i;
    }
}

TEST_F(ArtifactDetailTest, TheCostItemNamesItselfAndOpensItsSourcesOnlyWhenTheTipsAreHidden)
{
    UseRows("665\tItemSourceTips\tUI/Bag/ItemSourceTips\t\t\t\t\t\t\t\t0\t1\t3\n");
    EnterRole();
    m_Operation->SetCostItem(104);
    EXPECT_EQ(m_Operation->CostItemId(), 104);
    const std::string name = m_Operation->lblCostItemName.Resolve(*m_Operation)->Text();
    EXPECT_EQ(name, ItemConfigProvider::Instance().GetDataById(104)->m_ItemName);
    // An id without a row keeps the name shown.
    m_Operation->SetCostItem(777);
    EXPECT_EQ(m_Operation->lblCostItemName.Resolve(*m_Operation)->Text(), name);
    // Looks in the role's bag and not in the item table: 104 has a row, as its name above shows,
    // yet nothing is found until an entry is added.
    EXPECT_FALSE(ArtifactOperation::GetItemDataInfoById(104));
    LobbyClient::Instance().CurrentRole()->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 77, 3));
    ASSERT_TRUE(ArtifactOperation::GetItemDataInfoById(104));
    EXPECT_EQ(ArtifactOperation::GetItemDataInfoById(104)->ItemGuid(), 77u);

    m_Operation->SetCostItem(104);
    // Not loaded: nothing to open.
    m_Operation->OnItemBtnClick();
    // More than a check: this call loads the window, and the next line confirms that loading does
    // not show it. The same click that did nothing before can now open it.
    ASSERT_NE(Windows().TryGetWindowGameObject(UIItemSourceTips::c_WindowName), nullptr);
    ASSERT_FALSE(Windows().IsWindowVisible(UIItemSourceTips::c_WindowName));
    m_Operation->OnItemBtnClick();
    EXPECT_TRUE(Windows().IsWindowVisible(UIItemSourceTips::c_WindowName));
    auto* tips = Windows().GetWindowGoByName(UIItemSourceTips::c_WindowName)->GetComponent<UIItemSourceTips>();
    ASSERT_NE(tips, nullptr);
    // Already shown, the tips keep the item they show.
    Ui::UILabel* shownName = At(tips->GetGameObject(), "Item/lblName")->GetComponent<Ui::UILabel>();
    ASSERT_NE(shownName, nullptr);
    const std::string owned = shownName->Text();
    ASSERT_EQ(owned, ItemConfigProvider::Instance().GetDataById(104)->m_ItemName);
    // Makes sure that the second item has a row, so an unchanged name below cannot be put down to
    // an unknown id.
    ASSERT_NE(ItemConfigProvider::Instance().GetDataById(3004), nullptr);
    m_Operation->SetCostItem(3004);
    m_Operation->OnItemBtnClick();
    EXPECT_TRUE(Windows().IsWindowVisible(UIItemSourceTips::c_WindowName));
    EXPECT_EQ(shownName->Text(), owned);
}

TEST_F(ArtifactDetailTest, TheUnlockSearchHidesThePanelAndOpensTheLastMissionsChapter)
{
    // The window named ArtifactPanel is a plain fixture here, separate from m_Panel, whose
    // operation area handles the click. It is enough to see whether the click hides the window of
    // that name.
    UseRows("3600\tArtifactPanel\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
            "11\tSceneSelect\tUI/Fixture/SceneSelectFixture\t\t\t\t\t\t\t\t0\t1\t\n");
    EnterRole();
    StoryQueue stories;
    stories.Install(Recorder());
    // Declared after the queue and therefore destroyed before it, so the queue is taken out while
    // it still exists, even when an ASSERT ends the test early.
    struct Uninstall {
        StoryQueue& Queue;
        ~Uninstall() { Queue.Uninstall(); }
    } uninstall{stories};
    // The scene selection not loaded: the panel is only hidden.
    Windows().ShowWindowByName(ArtifactOperation::c_PanelName);
    RunFrames(1);
    m_Operation->SetOperationInfo(50001);
    m_Operation->OnUnlockSearchClick();
    EXPECT_FALSE(Windows().IsWindowVisible(ArtifactOperation::c_PanelName));
    EXPECT_TRUE(stories.Stories.empty());
    EXPECT_EQ(Windows().GetWindowGoByName(ArtifactOperation::c_SceneSelectName), nullptr);

    // Loads the scene selection that the click above did without. From here on the same click
    // finds a target to tell the chapter.
    auto* select = Windows().TryGetWindowGameObject(ArtifactOperation::c_SceneSelectName)->GetComponent<SceneSelectFixture>();
    ASSERT_NE(select, nullptr);
    struct Case {
        int Artifact;
        std::vector<int> Told;
    };
    // Every matching mission in walking order: the last one stands.
    const Case cases[] = {{50001, {1011, 1012}}, {-1, {1014}}, {50002, {}}};
    // Artifact 50001 matches missions 1 and 2 and tells 1011, then 1012. The value -1 is compared
    // like any other and finds mission 4. For 50002 nothing is told, yet the panel still hides and
    // the story still runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Artifact);
        select->told.clear();
        // Shown again in each round because the click before has hidden it.
        Windows().ShowWindowByName(ArtifactOperation::c_PanelName);
        m_Operation->SetOperationInfo(c.Artifact);
        stories.Stories.clear();
        m_Operation->OnUnlockSearchClick();
        EXPECT_FALSE(Windows().IsWindowVisible(ArtifactOperation::c_PanelName));
        EXPECT_EQ(select->told, c.Told);
        // The city's story walks the player to the stages.
        EXPECT_EQ(stories.Stories, std::vector<std::string>{"cityplayermove 0"});
    }
}

// The panel an artifact cell reports to, four levels above it.
class ArtifactOwnerFixture : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // The cell does not know the type of its owner; the method can be reached because it is
        // declared here under its name.
        methods.Add("OnArtifactItemClick", &ArtifactOwnerFixture::OnArtifactItemClick);
    }
    void OnArtifactItemClick(ArtifactItem* cell) { clicked.push_back(cell); }
    std::vector<ArtifactItem*> clicked;
};

TEST_F(ArtifactDetailTest, AnArtifactCellReportsItsClickToTheObjectFourLevelsUp)
{
    Engine::ComponentRegistry::Register<ArtifactOwnerFixture>("ArtifactOwnerFixture");
    // A chain of the given depth under an owner; the cell at its end.
    auto chain = [](int depth, ArtifactOwnerFixture*& owner) {
        Engine::GameObject* root = Engine::CreateGameObject("Owner");
        owner = root->AddComponent<ArtifactOwnerFixture>();
        Engine::GameObject* parent = root;
        // Starting at 1 creates depth - 1 steps, and the cell makes the last level: a depth of 4
        // gives Owner, Step1, Step2, Step3, Cell.
        for (int i = 1; i < depth; ++i) {
            Engine::GameObject* step = Engine::CreateGameObject("Step" + std::to_string(i));
            step->GetTransform().SetParent(&parent->GetTransform(), false);
            parent = step;
        }
        Engine::GameObject* cell = Engine::CreateGameObject("Cell");
        cell->GetTransform().SetParent(&parent->GetTransform(), false);
        return cell->AddComponent<ArtifactItem>();
    };
    ArtifactOwnerFixture* owner = nullptr;
    ArtifactItem* cell = chain(4, owner);
    cell->OnClick();
    EXPECT_EQ(owner->clicked, std::vector<ArtifactItem*>{cell});
    // Three levels: the owner is not where the cell reports.
    ArtifactOwnerFixture* near = nullptr;
    // The fourth step up from this cell leads past the owner, to no object of the chain. The click
    // has to cope with that and must not settle for the nearer owner.
    ArtifactItem* shallow = chain(3, near);
    shallow->OnClick();
    EXPECT_TRUE(near->clicked.empty());

    // Its picture is the texture on its own object, until one is set.
    auto* texture = cell->GetGameObject().AddComponent<Ui::UITexture>();
    EXPECT_EQ(cell->MyTexture(), texture);
    // Setting null counts as setting: the cell does not fall back to the texture on its own
    // object.
    cell->SetMyTexture(nullptr);
    EXPECT_EQ(cell->MyTexture(), nullptr);
    cell->SetArtifactIndex(2);
    EXPECT_EQ(cell->ArtifactIndex(), 2);

    // The inlay's cells sit four levels under the window, each with its index.
    UseRows("667\tGodEquipUI\tUI/Bag/GodEquipUI\t\t\t\t\t\t\t\t0\t1\t3\n");
    auto* panel = Windows().TryGetWindowGameObject(GoldEquipUI::c_WindowName)->GetComponent<GoldEquipUI>();
    ASSERT_NE(panel, nullptr);
    ArtifactItem* second = panel->artifact1.Resolve(*panel);
    ASSERT_NE(second, nullptr);
    // The index counts from 0, so the field artifact1 is the second cell.
    EXPECT_EQ(second->ArtifactIndex(), 1);
    Engine::Transform* up = &second->GetTransform();
    // Climbs by the constant the cell itself declares, so a cell moved to another depth in the
    // template fails here instead of its clicks silently going nowhere.
    for (int i = 0; i < ArtifactItem::c_OwnerLevels; ++i)
        up = up->Parent();
    EXPECT_EQ(up, &panel->GetTransform());
}

}
}
