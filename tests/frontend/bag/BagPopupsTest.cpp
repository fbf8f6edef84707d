// The bag's pop-ups: the better-equipment offer, the item source tips and the
// gold purchase window, each through its template and the window manager.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Shop/BuyMoneyConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITexture.h"
#include "TestPaths.h"
#include "frontend/bag/DynamicEquipment.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/GoldBuy.h"
#include "frontend/bag/GoldEquipUI.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Loads the small tables the pop-ups read and offers helpers that act as a player or the lobby
// would. Clicks go through the UI driver by object path, and dialogs and tips are read back from
// the recorder as the events that were published, not from widgets.
class BagPopupsTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        // The offer queue is static and outlives a test, so it is emptied here and again in
        // TearDown; a leftover offer would otherwise turn up as the next one in another test.
        GamePokeyManager::ChangeItemDic().clear();
        UseRows("6\tGamePokey\tUI/Bag/GamePokey\t\t\t\t\t\t\t\t0\t1\t2\n"
                "21\tGoldBuy\tUI/Shop/GoldBuy\t\t\t\t\t\t\t\t0\t1\t3\n"
                "664\tDynamicEquipment\tUI/Bag/DynamicEquipment\t\t\t\t\t\t\t\t0\t1\t3\n"
                "665\tItemSourceTips\tUI/Bag/ItemSourceTips\t\t\t\t\t\t\t\t0\t1\t3\n"
                "666\tGoldBuyDlg\tUI/Shop/GoldBuyDlg\t\t\t\t\t\t\t\t-1\t\t\n");
        // The expected strings of the tests come from these texts: "{0}/{1}" filled with 0 and 10
        // reads "0/10", and "Owned {0}" filled with 8 reads "Owned 8".
        std::istringstream texts("Id\tString\n0\tFailed\n40\tNot reached yet\n123\tNot enough diamonds\n"
                                 "140\tGot it\n145\t{0}/{1}\n150\tToo many\n159\tStage\n165\tOwned {0}\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // The gate stands at level 10, so the offer test can try 9 and 10, one on each side of it.
        std::istringstream gates("Id\tName\tOrder\tType\tLevel\tArea\tNote\tTier\n16\tBetterEquip\t1\t0\t10\t0\t\t0\n");
        LevelLockProvider::Instance().Load(&gates);
        // The price on show is the row after the purchases already made: a count of 1 shows row 2,
        // 12000 for 20. With 4 rows, a count of 4 has no next row.
        std::istringstream prices("BuyCount\tCostGold\tGainMoney\n1\t10\t10000\n2\t20\t12000\n3\t30\t14000\n"
                                  "4\t40\t16000\n");
        BuyMoneyConfigProvider::Instance().Load(&prices);
        // Only VIP level 5 has a row. The purchase limit of 77 shows that the row was read,
        // because the other levels tested give 10 or 30 without one.
        std::istringstream vips("VipLevel\tBuyGoldTime\n5\t77\n");
        VipConfigProvider::Instance().Load(&vips);
        std::ifstream scenes(ClientSourcePath("/data/sample/Public/SceneConfig.txt"));
        SceneConfigProvider::Instance().Load(&scenes);
    }
    void TearDown() override
    {
        GamePokeyManager::ChangeItemDic().clear();
        BagFixture::TearDown();
    }
    // Ownership moves to the lobby client and the caller gets a reference, which is good only
    // while this role stays the current one. Tests use it to change the role after the window is
    // open.
    RoleInfo& Role(int level)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        role->m_Money = 5000;
        role->m_Gold = 120;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // The second argument is taken from the bag's size before the push, so stacks get 900, 901,
    // 902 and so on, and two stacks of the same item still differ.
    static void Give(RoleInfo& role, int itemId, int count)
    {
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(itemId, 900 + role.Bag().m_Items.size(), count));
    }
    // Gives null both when the manager has no object for the window and when the object lacks the
    // component, so callers assert the result before they use it.
    template <class W>
    W* Load()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(W::c_WindowName);
        return object ? object->GetComponent<W>() : nullptr;
    }
    bool Visible(const char* name) { return Windows().IsWindowVisible(name); }
    // Paths are given from below the UI root. The result is that of the driver's plan, so tests
    // assert it; otherwise a press that never happened could pass for one without effect.
    bool Click(const std::string& path)
    {
        UiDriver driver;
        driver.Click("UIRoot/" + path);
        return RunPlan(driver);
    }
    std::vector<std::string> DialogTexts()
    {
        std::vector<std::string> texts;
        // The first two arguments are joined with a bar, so one comparison covers both the message
        // and the button text, as in "Not enough diamonds|Got it".
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeShowDialog))
            texts.push_back(event->Arg<std::string>(0) + "|" + event->Arg<std::string>(1));
        return texts;
    }
    std::vector<std::string> CentredTips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
};

TEST_F(BagPopupsTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // Comparing with an empty list, instead of asking whether the list is empty, makes a failure
    // print the entries that were found.
    EXPECT_EQ(CheckWindowTemplate<DynamicEquipment>("UI/Bag/DynamicEquipment"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIItemSourceTips>("UI/Bag/ItemSourceTips"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<GoldBuy>("UI/Shop/GoldBuy"), std::vector<std::string>{});
    // The floating gain's label, and the painter's paths of the source tips' item cell.
    Engine::GameObject* copy = LoadTemplate("UI/Shop/GoldBuyDlg");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetTransform().Find("Label/value"), nullptr);
    Engine::GameObject* tips = LoadTemplate("UI/Bag/ItemSourceTips");
    ASSERT_NE(tips, nullptr);
    for (const char* path : {"Item/icon/Texture", "Item/lblName", "Sources/Source0/SceneType",
                             "Sources/Source2/SceneName", "Sources/Source1/SceneTypeIcon"})
        EXPECT_NE(tips->GetTransform().Find(path), nullptr) << path;
}

// ---- better equipment

TEST_F(BagPopupsTest, AnOfferShowsFromTheGateLevelOnWithItsPictureAndQualityFrame)
{
    DynamicEquipment* popup = Load<DynamicEquipment>();
    ASSERT_NE(popup, nullptr);
    const GamePokeyManager::ChangeNewEquip offer{3004, 0, 12.5f, 1};
    // The rank is read from the sample table, so the expected frame name follows the data. Item
    // 3004 must have a row there.
    const int rank = ItemConfigProvider::Instance().GetDataById(3004)->m_PropertyRank;
    struct Case {
        const char* Name;
        int Level;  // 0: no role
        bool Shown;
    };
    const Case cases[] = {{"no role", 0, false}, {"one below the gate", 9, false}, {"at the gate", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The role of the case before must go, or the case without a role would still find one.
        LobbyClient::Instance().Reset();
        if (c.Level > 0)
            Role(c.Level);
        popup->SetEquipment(&offer);
        // A null offer must leave the state of the call before it alone: at level 10 the id stays
        // 3004, and below the gate it stays 0.
        popup->SetEquipment(nullptr);
        RunFrames(1);
        EXPECT_EQ(Visible(DynamicEquipment::c_WindowName), c.Shown);
        EXPECT_EQ(popup->Id(), c.Shown ? 3004 : 0);
    }
    // The last case is the one that shows the offer, so the frame and the picture read here belong
    // to item 3004.
    EXPECT_EQ(popup->goods.Resolve(*popup)->SpriteName(), "EquipFrame" + std::to_string(rank));
    EXPECT_NE(popup->goodsTexture.Resolve(*popup)->MainTexture(), nullptr);
}

TEST_F(BagPopupsTest, AClosedOrWornOfferLeavesTheQueueSoTheNextIsAnother)
{
    Role(10);
    DynamicEquipment* popup = Load<DynamicEquipment>();
    ASSERT_NE(popup, nullptr);
    auto& queue = GamePokeyManager::ChangeItemDic();
    // The keys 1 to 3 are not the item ids: the pop-up reports the id, while the queue loses the
    // record by its key. Closing key 1 brings up item 104, and the fit-on result then drops key 2
    // and brings up 105.
    queue[1] = {3004, 0, 10.0f, 1};
    queue[2] = {104, 0, 5.0f, 1};
    queue[3] = {105, 0, 4.0f, 1};
    // Before any offer the next one is not looked for.
    popup->DeleteNowCheckAnother();
    EXPECT_FALSE(Visible(DynamicEquipment::c_WindowName));

    popup->SetEquipment(&queue[1]);
    RunFrames(3);
    ASSERT_TRUE(Click("DynamicEquipment(Clone)/CloseButton"));
    EXPECT_EQ(popup->Id(), 104);
    // count is used because reading queue[1] would insert an empty record and spoil the sizes
    // checked further down.
    EXPECT_EQ(queue.count(1), 0u);
    EXPECT_TRUE(Visible(DynamicEquipment::c_WindowName));

    // The fit-on result, whatever its values: the shown offer goes, the next shows.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeFitonEquipment, 1, 2, 3, 4,
                                              GeneralOperationResult::LC_Failure_Unknown);
    EXPECT_EQ(popup->Id(), 105);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(Visible(DynamicEquipment::c_WindowName));

    // Wearing hides without offering another; the queue keeps its record.
    RunFrames(1);
    ASSERT_TRUE(Click("DynamicEquipment(Clone)/WearButton"));
    EXPECT_FALSE(Visible(DynamicEquipment::c_WindowName));
    EXPECT_EQ(queue.size(), 1u);

    // The last offer closed: an empty queue shows nothing.
    popup->SetEquipment(&queue[3]);
    RunFrames(1);
    ASSERT_TRUE(Click("DynamicEquipment(Clone)/CloseButton"));
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(Visible(DynamicEquipment::c_WindowName));
}

// ---- item source tips

TEST_F(BagPopupsTest, TheOwnedCountComesFromTheRoleOverEveryStack)
{
    RoleInfo& role = Role(10);
    // Item 3004 lies in two stacks with another item between them, so the expected 8 needs the sum
    // of 5 and 3 over the whole bag, not just the first match or neighbouring stacks.
    Give(role, 3004, 5);
    Give(role, 104, 2);
    Give(role, 3004, 3);
    UIItemSourceTips* tips = Load<UIItemSourceTips>();
    ASSERT_NE(tips, nullptr);
    struct Case {
        int ItemId;
        const char* Text;
    };
    // Items 101 and 102 are not in the bag: their counts are the role's money, 5000, and gold,
    // 120. Item 105 is in neither place and counts 0.
    const Case cases[] = {
        {101, "Owned 5000"}, {102, "Owned 120"}, {3004, "Owned 8"}, {104, "Owned 2"}, {105, "Owned 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ItemId);
        // Hidden before each event, so that being visible afterwards is the work of this event and
        // not of the previous case.
        Windows().HideWindowByName(UIItemSourceTips::c_WindowName);
        // One row is switched on beforehand; without it the check that the rows are inactive would
        // pass even if the event never touched them.
        tips->source1.Resolve(*tips)->GetGameObject().SetActive(true);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, c.ItemId);
        EXPECT_TRUE(Visible(UIItemSourceTips::c_WindowName));
        EXPECT_EQ(tips->lblItemNum.Resolve(*tips)->Text(), c.Text);
        for (auto* row : {&tips->source0, &tips->source1, &tips->source2})
            EXPECT_FALSE(row->Resolve(*tips)->GetGameObject().ActiveSelf());
    }
    // The loop ended on item 105, so it is that item's name the label has to contain.
    auto* name = tips->GetTransform().Find("Item/lblName")->GetGameObject().GetComponent<Ui::UILabel>();
    EXPECT_NE(name->Text().find("Sweep Ticket"), std::string::npos) << name->Text();

    // An item without a row changes nothing; no role counts 0.
    Windows().HideWindowByName(UIItemSourceTips::c_WindowName);
    tips->InitSourceTips(999999);
    EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
    LobbyClient::Instance().Reset();
    EXPECT_EQ(UIItemSourceTips::GetItemNum(101), 0);
}

// Unlike the other tests of these tips, this one never asks the manager for the window before it
// publishes, so there is no loaded window to answer the event.
TEST_F(BagPopupsTest, AskingBeforeTheTipsWereLoadedShowsNothing)
{
    Role(10);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, 3004);
    EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
}

TEST_F(BagPopupsTest, ASourceRowNamesItsStageAndOpensItOnlyOnceEntered)
{
    RoleInfo& role = Role(10);
    UIItemSourceTips* tips = Load<UIItemSourceTips>();
    ASSERT_NE(tips, nullptr);
    UIItemSourceItem* row = tips->source0.Resolve(*tips);
    ASSERT_NE(row, nullptr);
    auto label = [row](const char* child) {
        return row->GetTransform().Find(child)->GetGameObject().GetComponent<Ui::UILabel>();
    };
    // A marker text tells a label that was left alone from one that was written again, even when
    // the scene is unknown.
    label(UIItemSourceItem::c_SceneName)->SetText("kept");
    // A scene without a row keeps its id and leaves the labels.
    row->SetSourceInfo(424242);
    EXPECT_EQ(row->SceneId(), 424242);
    EXPECT_EQ(label(UIItemSourceItem::c_SceneName)->Text(), "kept");
    row->SetSourceInfo(1001);
    EXPECT_EQ(label(UIItemSourceItem::c_SceneType)->Text(), "Stage");
    EXPECT_EQ(label(UIItemSourceItem::c_SceneName)->Text(), "Scrapyard Gate");
    auto* icon =
        row->GetTransform().Find(UIItemSourceItem::c_SceneTypeIcon)->GetGameObject().GetComponent<Ui::UISprite>();
    EXPECT_EQ(icon->SpriteName(), UIItemSourceItem::CommonIcon);

    // Never entered: tip 40, the tips stay open.
    tips->InitSourceTips(3004);
    // Opening the tips leaves the source rows inactive, so the row is switched on by hand to make
    // it pressable. It still carries scene 1001 from the call above.
    row->GetGameObject().SetActive(true);
    RunFrames(3);
    ASSERT_TRUE(Click("ItemSourceTips(Clone)/Sources/Source0"));
    EXPECT_EQ(CentredTips(), std::vector<std::string>{"Not reached yet"});
    EXPECT_TRUE(Visible(UIItemSourceTips::c_WindowName));
    // Entered: the tips close (the stage selection has no row here).
    role.Progress().m_SceneInfo[1001] = 3;
    ASSERT_TRUE(Click("ItemSourceTips(Clone)/Sources/Source0"));
    EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
    // Still the one tip of the first press: a press on a stage already entered adds none.
    EXPECT_EQ(CentredTips().size(), 1u);
}

TEST_F(BagPopupsTest, TheCloseAndBackgroundButtonsHideTheTips)
{
    Role(10);
    UIItemSourceTips* tips = Load<UIItemSourceTips>();
    ASSERT_NE(tips, nullptr);
    for (const char* button : {"CloseButton", "Background"}) {
        SCOPED_TRACE(button);
        // Shown again for each button, because the press of the round before has hidden the
        // window.
        tips->InitSourceTips(3004);
        RunFrames(3);
        ASSERT_TRUE(Click(std::string("ItemSourceTips(Clone)/") + button));
        EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
    }
}

// ---- gold purchase

class GoldBuyTest : public BagPopupsTest {
protected:
    // Each call puts a new role in place and creates a further tip panel; m_Role and m_Panel
    // follow the latest call. The panel has to exist before an answer arrives if Floats is to find
    // the gains.
    GoldBuy* Open(int vip, int count)
    {
        RoleInfo& role = Role(10);
        role.m_Vip = vip;
        role.m_BuyMoneyCount = count;
        m_Role = &role;
        GoldBuy* window = Load<GoldBuy>();
        if (!window)
            return nullptr;
        // The floating gains' panel beside the window, as the toolkit root has it.
        Engine::GameObject* panel = Engine::CreateGameObject("ScreenTipPanel");
        panel->GetTransform().SetParent(window->GetTransform().Parent(), false);
        m_Panel = panel;
        Windows().ShowWindowByName(GoldBuy::c_WindowName);
        RunFrames(3);
        return window;
    }
    // The lobby's answer, as the lobby client applies it before publishing.
    void Answer(GeneralOperationResult result)
    {
        // The count goes up first, so the window handles the event with the new value. From 0, a
        // success makes it 1: the gain that floats up is row 1, 10000, while the price label moves
        // on to row 2, 12000.
        if (result == GeneralOperationResult::LC_Succeed)
            ++m_Role->m_BuyMoneyCount;
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMidasTouch, result);
    }
    std::size_t Requests() { return Recorder().Of(LogicTopics::GeMidasTouch).size(); }
    std::vector<std::string> Floats()
    {
        std::vector<std::string> values;
        // Children without a "Label/value" below them are passed over, so only gain labels are
        // counted, in the order of the panel's children.
        for (Engine::Transform* child : m_Panel->GetTransform().Children())
            if (Engine::Transform* value = child->Find("Label/value"))
                values.push_back(value->GetGameObject().GetComponent<Ui::UILabel>()->Text());
        return values;
    }
    std::string Text(GoldBuy& window, Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(window)->Text(); }

    RoleInfo* m_Role = nullptr;
    Engine::GameObject* m_Panel = nullptr;
};

TEST_F(GoldBuyTest, TheLimitAndTheNextPriceFollowTheRole)
{
    struct Case {
        int Vip;
        int Count;
        const char* Tip;
        const char* Money;
        const char* Diamonds;
    };
    const Case cases[] = {
        {0, 0, "0/10", "10000", "10"},
        {3, 1, "1/30", "12000", "20"},
        {5, 2, "2/77", "14000", "30"},
        // The table's last step: the amounts keep what they showed.
        {1, 4, "4/10", "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tip);
        GoldBuy* window = Open(c.Vip, c.Count);
        ASSERT_NE(window, nullptr);
        // Showing the window has already filled both labels, so they are overwritten here; "kept"
        // survives only if SetGoldBuyInfo does not write the label.
        window->moneyMount.Resolve(*window)->SetText("kept");
        window->zuanMount.Resolve(*window)->SetText("kept");
        window->SetGoldBuyInfo();
        EXPECT_EQ(Text(*window, window->tip), c.Tip);
        EXPECT_EQ(Text(*window, window->moneyMount), c.Money);
        EXPECT_EQ(Text(*window, window->zuanMount), c.Diamonds);
    }
}

// The ten requests leave a tenth of a second of game time apart, whatever
// the results; only the run's first failure shows a dialog.
TEST_F(GoldBuyTest, ATenPurchaseSendsTenRequestsApartAndShowsOnlyItsFirstFailure)
{
    GoldBuy* window = Open(0, 0);
    ASSERT_NE(window, nullptr);
    window->BuyTen();
    EXPECT_EQ(Requests(), 1u) << "the first request leaves at once";
    EXPECT_TRUE(window->SignTenBuy());
    RunFrames(1, 0.05f);
    EXPECT_EQ(Requests(), 1u);
    // 0.05 s and 0.06 s add up to 0.11 s, just past the interval, whereas the frame before stopped
    // short of it.
    RunFrames(1, 0.06f);
    EXPECT_EQ(Requests(), 2u) << "the next one after 0.1 s, with no result yet";
    // Forty frames of 0.05 s make 2 s, while the eight requests left need about 0.8 s. The spare
    // time also shows that no eleventh request follows.
    RunFrames(40, 0.05f);
    EXPECT_EQ(Requests(), 10u);
    EXPECT_FALSE(window->TenBuyRunning());
    // Three successes and seven refusals: three gains, one dialog.
    for (int i = 0; i < 3; ++i)
        Answer(GeneralOperationResult::LC_Succeed);
    // Seven refusals after three successes: a run shows one dialog however many of its requests
    // fail, and refusals leave the count at 3.
    for (int i = 0; i < 7; ++i)
        Answer(GeneralOperationResult::LC_Failure_CostError);
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{"Not enough diamonds|Got it"});
    EXPECT_EQ(Floats(), (std::vector<std::string>{"10000", "12000", "14000"}));
    EXPECT_EQ(Text(*window, window->tip), "3/10");
    EXPECT_EQ(Text(*window, window->moneyMount), "16000");
    EXPECT_TRUE(window->SignTenBuy()) << "the mark stays until the next single purchase";
    // A single purchase after it has its own dialog again.
    ASSERT_TRUE(Click("GoldBuy(Clone)/bk/BuyOne"));
    // Ten requests from the run and this one make 11. The half second of frames further down
    // checks that a single purchase does not start a series.
    EXPECT_EQ(Requests(), 11u);
    Answer(GeneralOperationResult::LC_Failure_CostError);
    EXPECT_EQ(DialogTexts().size(), 2u);
    RunFrames(10, 0.05f);
    EXPECT_EQ(Requests(), 11u);
    // The button starts a run of its own.
    ASSERT_TRUE(Click("GoldBuy(Clone)/bk/BuyTen"));
    RunFrames(40, 0.05f);
    // The 11 requests so far and ten of the new run.
    EXPECT_EQ(Requests(), 21u);
}

TEST_F(GoldBuyTest, EachFailureCodeHasItsTextAndCostsNothing)
{
    GoldBuy* window = Open(0, 1);
    ASSERT_NE(window, nullptr);
    struct Case {
        GeneralOperationResult Result;
        const char* Text;
    };
    // The failures with a text of their own show it; LC_Failure_Time ends on the text with id 0,
    // "Failed".
    const Case cases[] = {
        {GeneralOperationResult::LC_Failure_CostError, "Not enough diamonds|Got it"},
        {GeneralOperationResult::LC_Failure_Overflow, "Too many|Got it"},
        {GeneralOperationResult::LC_Failure_Time, "Failed|Got it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Earlier dialogs are dropped, so the comparison below sees only the one this case causes.
        Recorder().Clear();
        window->BuyOne();
        Answer(c.Result);
        EXPECT_EQ(DialogTexts(), std::vector<std::string>{c.Text});
        EXPECT_TRUE(Floats().empty());
        // The window was opened with one purchase made, and a refused one must not move that
        // count.
        EXPECT_EQ(Text(*window, window->tip), "1/10");
    }
}

TEST_F(GoldBuyTest, ClosingTheWindowEndsARunningTenPurchase)
{
    GoldBuy* window = Open(0, 0);
    ASSERT_NE(window, nullptr);
    window->BuyTen();
    ASSERT_TRUE(Click("GoldBuy(Clone)/bk/Close"));
    EXPECT_FALSE(Visible(GoldBuy::c_WindowName));
    // 1.5 s of frames would be enough for the nine requests still open, so a count that stays at 1
    // shows that closing stopped the run.
    RunFrames(30, 0.05f);
    EXPECT_EQ(Requests(), 1u);
    EXPECT_FALSE(window->TenBuyRunning());
}

}
}

namespace FrontendTests {
namespace {

// ---- rune inlay

class RuneInlayTest : public BagPopupsTest {
protected:
    // The inlay tests start with the panel open, a chosen artifact and a slot at hand, but with no
    // slot pressed yet. The asserts end SetUp early when the window or its component is absent,
    // and the test body is then not run.
    void SetUp() override
    {
        BagPopupsTest::SetUp();
        UseRows("667\tGodEquipUI\tUI/Bag/GodEquipUI\t\t\t\t\t\t\t\t0\t1\t3\n");
        std::istringstream texts("Id\tString\n2001\tChoose a rune\n2003\tNo rune to remove\n4107\tRune refused\n");
        StrDictionaryProvider::Instance().Load(&texts);
        Role(10);
        Engine::GameObject* object = Windows().TryGetWindowGameObject(GoldEquipUI::c_WindowName);
        ASSERT_NE(object, nullptr);
        m_Panel = object->GetComponent<GoldEquipUI>();
        ASSERT_NE(m_Panel, nullptr);
        Windows().ShowWindowByName(GoldEquipUI::c_WindowName);
        RunFrames(3);
        m_Artifact = m_Panel->artifact1.Resolve(*m_Panel);
        // Artifact 7 and slot 2 get different numbers, so swapped arguments in a request or a
        // result would show up in the comparisons.
        m_Artifact->artifactIndex = 7;
        m_Panel->SetCurrArtifactItem(m_Artifact);
        m_Slot = m_Panel->slot2.Resolve(*m_Panel);
        m_Slot->index = 2;
    }
    // An open slot holding a rune, pressed.
    void OpenSlot(int runeId)
    {
        // The active Lock child is what makes a slot ignore a press, so it has to go before the
        // click below.
        m_Slot->GetTransform().Find("Lock")->GetGameObject().SetActive(false);
        m_Slot->CurrRuneId = runeId;
        // The flag follows the rune and not the lock: OpenSlot(0) gives a slot that can be pressed
        // while IsUnlock stays false.
        m_Slot->IsUnlock = runeId != 0;
        ASSERT_TRUE(Click("GodEquipUI(Clone)/top/slots/Slot2"));
    }
    bool Shown(Ui::WidgetRef<Ui::UISprite>& ref) { return ref.Resolve(*m_Panel)->GetGameObject().ActiveSelf(); }
    static std::vector<ItemDataInfo> Runes(std::initializer_list<int> ids)
    {
        std::vector<ItemDataInfo> runes;
        // n numbers the runes from 1 and serves as count too: for 3004, 104, 105 the counts are 1,
        // 2, 3 and the second arguments 5001, 5002, 5003. A cell that shows the wrong rune's count
        // is thereby noticed.
        int n = 1;
        for (int id : ids)
            runes.emplace_back(id, 5000 + n, n), ++n;
        return runes;
    }
    std::size_t Mounts() { return Recorder().Of(LogicTopics::GeLegacyMountStone).size(); }
    std::size_t Unmounts() { return Recorder().Of(LogicTopics::GeLegacyUnmountStone).size(); }

    GoldEquipUI* m_Panel = nullptr;
    ArtifactItem* m_Artifact = nullptr;
    RuneSlot* m_Slot = nullptr;
};

TEST_F(RuneInlayTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<GoldEquipUI>("UI/Bag/GodEquipUI"), std::vector<std::string>{});
    Engine::GameObject* cell = LoadTemplate(GoldEquipUI::c_RuneItemTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<RuneItemManager>(), nullptr);
    EXPECT_NE(cell->GetComponentInChildren<Ui::UITexture>(true), nullptr);
    EXPECT_NE(cell->GetComponentInChildren<Ui::UILabel>(true), nullptr);
}

TEST_F(RuneInlayTest, ALockedSlotDoesNothingAnOpenOneOpensAnEmptiedPane)
{
    ASSERT_TRUE(Click("GodEquipUI(Clone)/top/slots/Slot2"));
    EXPECT_FALSE(Shown(m_Panel->InsetRuneUI));
    EXPECT_EQ(m_Panel->CurrRuneSlot(), nullptr);

    // Clears what opening the panel may have written, so that the lines collected below come from
    // the press alone.
    Engine::Console::Clear();
    OpenSlot(0);
    EXPECT_TRUE(Shown(m_Panel->InsetRuneUI));
    EXPECT_EQ(m_Panel->CurrRuneSlot(), m_Slot);
    // The pane writes its emptying and the slot's kind and rune to the console.
    std::vector<std::string> lines;
    for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Log))
        if (line == "destoryNow" || line.starts_with("kind"))
            lines.push_back(line);
    // The order is part of the check: the pane is emptied before the slot is announced. The line
    // ends in "id0" because the slot holds no rune.
    EXPECT_EQ(lines, (std::vector<std::string>{"destoryNow", "kind" + std::to_string(m_Slot->CurrKind) + "id0"}));
    m_Panel->InitInsetRune(Runes({3004, 104}));
    EXPECT_EQ(m_Panel->CandidateCount(), 2u);
    // Pressed again: the list is emptied.
    ASSERT_TRUE(Click("GodEquipUI(Clone)/top/slots/Slot2"));
    RunFrames(1);
    EXPECT_EQ(m_Panel->CandidateCount(), 0u);
}

TEST_F(RuneInlayTest, TheCandidatesFollowTheListAndMarkTheInsetRune)
{
    // The slot holds 104, which is also among the candidates below, so exactly one of the three
    // cells should carry the mark.
    OpenSlot(104);
    m_Panel->InitInsetRune({});
    EXPECT_TRUE(Shown(m_Panel->m_None));
    m_Panel->InitInsetRune(Runes({3004, 104, 105}));
    EXPECT_FALSE(Shown(m_Panel->m_None));
    EXPECT_FALSE(Shown(m_Panel->RuneInfo));
    Engine::Transform& table = m_Panel->table.Resolve(*m_Panel)->GetTransform();
    ASSERT_EQ(table.ChildCount(), 3);
    std::vector<int> ids;
    std::vector<std::string> counts;
    std::vector<bool> marked;
    for (Engine::Transform* cell : table.Children()) {
        ids.push_back(cell->GetGameObject().GetComponent<RuneItemManager>()->info->ItemId());
        counts.push_back(cell->Find("Num")->GetGameObject().GetComponent<Ui::UILabel>()->Text());
        // The mark is a child object, so its mere presence tells whether the cell's rune is the
        // one in the slot.
        marked.push_back(cell->Find("Inseted") != nullptr);
        EXPECT_NE(cell->GetGameObject().GetComponent<OnRuneItemClick>(), nullptr);
    }
    EXPECT_EQ(ids, (std::vector<int>{3004, 104, 105}));
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));

    // A pressed candidate shows its name and description and becomes the rune to inset.
    RunFrames(3);
    // The three cells share this path. The press reaches the first of them, rune 3004, as the
    // third argument of the request below confirms.
    ASSERT_TRUE(Click("GodEquipUI(Clone)/InsetRuneUI/ScrollView/Table/RuneItem(Clone)"));
    EXPECT_TRUE(Shown(m_Panel->RuneInfo));
    EXPECT_EQ(m_Panel->runeName.Resolve(*m_Panel)->Text(), "Flak Cannon");
    ASSERT_NE(m_Panel->CurrClickRune(), nullptr);
    m_Panel->OnInsetClick();
    const auto mounts = Recorder().Of(LogicTopics::GeLegacyMountStone);
    // Fatal, because the first element is indexed right after it. The arguments are the artifact's
    // index, the slot's index and the rune.
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(0), 7);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(1), 2);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(2), 3004);
}

TEST_F(RuneInlayTest, AThousandCandidatesAreAllCleared)
{
    OpenSlot(0);
    // All thousand entries are equal, so the count also shows that the pane makes a cell for each
    // entry and does not merge equal runes.
    std::vector<ItemDataInfo> runes(1000, ItemDataInfo(104, 1, 1));
    m_Panel->InitInsetRune(runes);
    EXPECT_EQ(m_Panel->CandidateCount(), 1000u);
    m_Panel->ClearInsetWindow();
    // Checked without a frame in between: the pane must count as empty as soon as the call
    // returns.
    EXPECT_EQ(m_Panel->CandidateCount(), 0u);
}

TEST_F(RuneInlayTest, ThePropertyTextMarksPercentagesAndEndsEachLine)
{
    // A plain value keeps its decimals, 12.5 as "+12.5"; a percentage of 3.0 is written "+3%". The
    // last line ends with a line break too, and no properties give an empty text.
    const EquipProperty lines[] = {{"N", 12.5f, false}, {"P", 3.0f, true}};
    EXPECT_EQ(GoldEquipUI::RuneProperties(lines), "N:  +12.5\r\nP:   +3%\r\n");
    EXPECT_EQ(GoldEquipUI::RuneProperties({}), "");
}

TEST_F(RuneInlayTest, InsetAndRemoveWithoutWhatTheyNeedAnswerWithATipAndSendNothing)
{
    // Before any slot: the inset button has no rune, remove no slot.
    m_Panel->OnInsetClick();
    m_Panel->PutOutButton();
    OpenSlot(0);
    ASSERT_TRUE(Click("GodEquipUI(Clone)/InsetRuneUI/InsetButton"));
    ASSERT_TRUE(Click("GodEquipUI(Clone)/InsetRuneUI/PutOutButton"));
    // Four attempts leave three tips. Inset asks for a rune both before and after a slot is open;
    // remove stays silent without a slot and complains only once an empty one is chosen.
    EXPECT_EQ(CentredTips(), (std::vector<std::string>{"Choose a rune", "Choose a rune", "No rune to remove"}));
    EXPECT_EQ(Mounts(), 0u);
    EXPECT_EQ(Unmounts(), 0u);
    // A slot holding a rune: remove asks for it.
    OpenSlot(104);
    ASSERT_TRUE(Click("GodEquipUI(Clone)/InsetRuneUI/PutOutButton"));
    const auto unmounts = Recorder().Of(LogicTopics::GeLegacyUnmountStone);
    // This is the first removal request of the test, so the attempts without a rune above have
    // sent none.
    ASSERT_EQ(unmounts.size(), 1u);
    EXPECT_EQ(unmounts[0]->Arg<std::int32_t>(2), 104);
}

// An inset result opens the pane again whatever indexes it names; a remove
// result acts only for the pane's artifact and slot.
TEST_F(RuneInlayTest, AnInsetResultReopensThePaneForAnyIndexesARemoveOnlyForItsOwn)
{
    struct Case {
        const char* Name;
        bool Unmount;
        int Result;
        int Artifact;
        int Slot;
        bool Acts;
        const char* Tip;
    };
    const Case cases[] = {
        {"inset, this slot", false, 0, 7, 2, true, nullptr},
        {"inset, another artifact", false, 0, 6, 2, true, nullptr},
        {"inset, another slot", false, 0, 7, 1, true, nullptr},
        {"inset refused", false, 7, 7, 2, false, "Rune refused"},
        {"remove, this slot", true, 0, 7, 2, true, nullptr},
        {"remove, another artifact", true, 0, 8, 2, false, nullptr},
        {"remove, another slot", true, 0, 7, 3, false, nullptr},
        {"remove refused", true, 7, 7, 2, false, "Rune refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set up afresh in each round, since a case that acts empties the candidates and a removal
        // also takes the rune out of the slot.
        OpenSlot(104);
        m_Panel->InitInsetRune(Runes({104, 105}));
        // Drops the tips of the earlier cases, so CentredTips holds at most this case's own.
        Recorder().Clear();
        const auto& topic = c.Unmount ? GfxTopics::GeHandleUnmountLegacyStone : GfxTopics::GeHandleMountLegacyStone;
        // The arguments are result, artifact index, slot index and rune. Result 0 is success;
        // result 7 leads to the text with id 4107, for insets and removals alike.
        LogicSystem::EventChannelForGfx().Publish(topic, c.Result, c.Artifact, c.Slot, 104);
        RunFrames(1);
        // Acting re-opens the pane: its candidates are emptied.
        EXPECT_EQ(m_Panel->CandidateCount(), c.Acts ? 0u : 2u);
        EXPECT_EQ(m_Panel->CurrRuneSlot(), m_Slot);
        // Only a removal that acts sets the slot to 0. A successful inset leaves 104 in it, since
        // the result itself does not write the rune here.
        EXPECT_EQ(m_Slot->CurrRuneId, c.Acts && c.Unmount ? 0 : 104);
        EXPECT_EQ(CentredTips(), c.Tip ? std::vector<std::string>{c.Tip} : std::vector<std::string>{});
    }
}

TEST_F(RuneInlayTest, TheViewSwitchHandsTheChosenRuneToTheRuneView)
{
    auto* views = m_Panel->GetGameObject().GetComponent<GodEquipManager>();
    ASSERT_NE(views, nullptr);
    RuneUpgradeManager* runes = views->runeManager.Resolve(*views);
    Ui::UIToggle* godTab = views->godEquipToggle.Resolve(*views);
    Ui::UIToggle* runeTab = views->runeUpgradeToggle.Resolve(*views);
    ASSERT_NE(runes, nullptr);
    ASSERT_NE(godTab, nullptr);
    ASSERT_NE(runeTab, nullptr);
    struct Case {
        int Type;
        int Chosen;
        int Selected;
        bool GodOn;
        bool RuneOn;
    };
    // The rune view takes the rune only when it is the view chosen; another
    // value changes nothing.
    const Case cases[] = {
        {1, 3001, 3001, false, true}, {0, 5, 3001, true, false}, {7, 9, 3001, true, false}, {1, 0, 0, false, true}};
    // The rows run on the same view without a reset, so their order counts. Row 1 hands over 3001,
    // row 2 switches to the other tab and leaves it there, row 3 with the unknown value 7 keeps
    // both the rune and the tabs, and row 4 hands over 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        views->selectRuneId = c.Chosen;
        views->SelectUI(static_cast<GodEquipUIType>(c.Type));
        EXPECT_EQ(runes->selectedId, c.Selected);
        EXPECT_EQ(godTab->Value(), c.GodOn);
        EXPECT_EQ(runeTab->Value(), c.RuneOn);
    }
    // Without the rune view or the tabs the switch does what it can.
    views->runeManager.Clear();
    views->godEquipToggle.Clear();
    views->selectRuneId = 42;
    views->SelectUI(GodEquipUIType::GodEquip);
    // The other tab has no reference any more, yet this one is still switched off.
    EXPECT_TRUE(runeTab->Value() == false);
    views->SelectUI(GodEquipUIType::RuneUpgrade);
    // The pointer taken earlier still reaches the rune view, but the manager no longer does, so 42
    // does not arrive and the 0 of the last case remains.
    EXPECT_EQ(runes->selectedId, 0);
    EXPECT_TRUE(runeTab->Value());
}

// A tap on an artifact cell makes it the artifact on show: it alone is
// marked, and the inlay requests name its index.
TEST_F(RuneInlayTest, ATappedArtifactIsTheOneOnShowMarkedAndNamedByTheRequests)
{
    ArtifactItem* tapped = m_Panel->artifact2.Resolve(*m_Panel);
    ASSERT_NE(tapped, nullptr);
    // Differs from the 7 given to the artifact in SetUp, so the request below shows which of the
    // two is named.
    tapped->artifactIndex = 9;
    // Marks the artifact from SetUp first, so that the tap has a mark to move.
    m_Panel->LegacySelect();
    ASSERT_TRUE(m_Artifact->IsSelected());
    ASSERT_TRUE(Click("GodEquipUI(Clone)/top/artifacts/Grid/Artifact2"));
    EXPECT_TRUE(tapped->IsSelected());
    EXPECT_FALSE(m_Artifact->IsSelected());
    EXPECT_FALSE(m_Panel->artifact0.Resolve(*m_Panel)->IsSelected());
    // A removal request needs an open slot with a rune; without one the button would only give a
    // tip and there would be no index to read.
    OpenSlot(104);
    ASSERT_TRUE(Click("GodEquipUI(Clone)/InsetRuneUI/PutOutButton"));
    const auto unmounts = Recorder().Of(LogicTopics::GeLegacyUnmountStone);
    ASSERT_EQ(unmounts.size(), 1u);
    EXPECT_EQ(unmounts[0]->Arg<std::int32_t>(0), 9);
    // No cell: nothing changes.
    m_Panel->OnArtifactItemClick(nullptr);
    EXPECT_TRUE(tapped->IsSelected());
}

TEST_F(RuneInlayTest, LegacySelectMarksOnlyTheCurrentArtifactAndInitSlotsLocksEverySlot)
{
    // Puts a mark on an artifact that is not the current one, so LegacySelect has something to
    // take away as well as something to set.
    m_Panel->artifact0.Resolve(*m_Panel)->SetSelected(true);
    m_Panel->LegacySelect();
    EXPECT_FALSE(m_Panel->artifact0.Resolve(*m_Panel)->IsSelected());
    EXPECT_TRUE(m_Artifact->IsSelected());
    // Opens slot 2 and fills it beforehand, so that InitSlots has a lock, a rune and a flag to put
    // back.
    OpenSlot(104);
    m_Panel->InitSlots();
    for (auto* ref : {&m_Panel->slot0, &m_Panel->slot1, &m_Panel->slot2, &m_Panel->slot3}) {
        RuneSlot* slot = ref->Resolve(*m_Panel);
        EXPECT_TRUE(slot->IsLocked());
        EXPECT_EQ(slot->CurrRuneId, 0);
        EXPECT_FALSE(slot->IsUnlock);
    }
}

}
}
