// The bag window: its templates, the role panel and the detailed
// properties, the error dialogs, the showings, the slots and their put-on
// results, the knapsack with its lock and unlock, the bag's items in the
// knapsack and the list, and the buttons and the equipment drag.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/bag/BagListCells.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/ForgeTabs.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/bag/KnapsackItemManager.h"
#include "frontend/bag/UIDragDropForEquip.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/GamePokeyButtonEvent.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/windows/UiDriver.h"
#include "TestPaths.h"

namespace FrontendTests {
namespace {

// Scene path of the loaded bag; the simulated clicks and drags append child paths to it, such as
// "/Buttons/Bulksale". Moving the window out from under UIRoot, or giving its copy another name,
// breaks those drives although the bag itself still works.
constexpr const char* c_BagPath = "UIRoot/GamePokey(Clone)";

// One recorded dialog request, reduced to its texts. Second and Third hold "-" when the event
// carried an empty value, so "-" means no button while "" means a button slot that was passed an
// empty string.
struct BagDialog {
    std::string Message;
    std::string First;
    std::string Second;
    std::string Third;
};

// Fixture shared by the bag tests. A test usually builds a role, opens the bag, then either
// changes the role and publishes on the gfx channel or plays a UiDriver plan, and finally reads
// labels and cells or the events the recorder caught. Data meant for the first showing has to be
// in the role before Open(), because that showing paints the panel, the slots and the knapsack
// from it.
class BagWindowTest : public BagFixture {
protected:
    // The base fixture goes first because the rows and tables below are loaded on top of it. The
    // providers are singletons, so each test loads its own small tables here and does not depend
    // on what an earlier test left in them.
    void SetUp() override
    {
        BagFixture::SetUp();
        // The slot records are static and outlive a window. Without this reset a test could read
        // the equipment, or the slot objects, of the test before it.
        GamePokeyManager::ResetEquipmentInfos();
        // Window table rows: id, window name and template path, then further columns. Open() finds
        // the bag by the name in the first row, and the slot clicks need the second row to bring
        // up the property panel.
        UseRows("6\tGamePokey\tUI/Bag/GamePokey\t\t\t\t\t\t\t\t0\t1\t2\n"
                "660\tEquipProperty\tUI/Bag/EquipProperty\t\t\t\t\t\t\t\t0\t1\t3\n");
        // Three bag levels with 20, 22 and 24 cells. The level 2 row asks for role level 10 and
        // 5000 coins, which is what the unlock test runs into from bag level 1. The 0 in the last
        // column of level 3 marks the end: nothing more opens, so no lock cell is made.
        std::istringstream levels("Level\tSpaceNum\tLevelLimit\tVipLimit\tUpgradeCostGold\tUpgradeCostMoney\t"
                                  "NextLevelOpenedNum\n"
                                  "1\t20\t1\t0\t0\t0\t2\n"
                                  "2\t22\t10\t0\t0\t5000\t2\n"
                                  "3\t24\t20\t1\t50\t0\t0\n");
        BagLevelConfigProvider::Instance().Load(&levels);
        // ConsumeExp is a running total: level 2 spans 2200 - 1000 = 1200 points. Level 3 has no
        // row on purpose of the role panel test, which checks what is kept when the lookup finds
        // nothing.
        std::istringstream exp("Level\tConsumeExp\tRebornTime\n1\t1000\t3\n2\t2200\t3\n");
        PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(&exp);
        // The strings differ from one another, so a matching dialog also proves which id was
        // looked up. In 1801, {0} takes the number of cells and {1} the text built by
        // UnlockConditions, which brings its own leading comma.
        std::istringstream texts("Id\tString\n4\tOK\n9\tCancel\n140\tGot it\n151\tWrong place\n173\tLevel too low\n"
                                 "1003\tBag error\n1801\tOpen {0} cells{1}?\n1803\tNot enough {0}\n"
                                 "1804\tYour {0} is too low\n1805\tThe bag is full\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    void TearDown() override
    {
        // This list is static and refers to cells of the window being torn down; left filled, it
        // would put a dead test's cells into the next bulk sale.
        UIManager::CheckItemForDelete.clear();
        // A test registers rules that live on its own stack, so the registered pointer must not
        // outlast the test.
        ForgeUpgradeRules::SetForTests(nullptr);
        // The page is static too and decides which view the next showing starts with; the detail
        // switch test sets it to roleInfo.
        GamePokeyButtonEvent::type = GamePokeyPage::Bag;
        GamePokeyManager::ResetEquipmentInfos();
        BagFixture::TearDown();
    }

    // Makes a role with known values and hands its ownership to the lobby client as the current
    // role. The returned reference is good only while that role stays current: a second call or
    // LobbyClient's Reset() ends its use. The defaults show up in expectations, for example 5000
    // coins, 120 diamonds and 350 of 1000 experience.
    RoleInfo& Role(int level = 1, int bagLevel = 1)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        role->m_BagLevel = bagLevel;
        role->m_HeroId = 1;
        role->m_Nickname = "Ada";
        role->m_Money = 5000;
        role->m_Gold = 120;
        role->m_Exp = 350;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Appends a stack straight to the bag's item list. Unlike ItemAdded it does not merge, so
    // nineteen calls with item 3002 give nineteen stacks. The third number, 700 + itemId, is the
    // same for equal items, so only the property tells such stacks apart. It takes no lock;
    // callers that change an open bag hold the write lock themselves.
    static void Give(RoleInfo& role, int itemId, int count, int property = 0)
    {
        auto item = std::make_unique<ItemDataInfo>(itemId, 700 + static_cast<std::uint64_t>(itemId), count);
        item->SetRandomProperty(property);
        role.Bag().m_Items.push_back(std::move(item));
    }
    // Loads (hidden) and shows the bag, as the window manager does.
    GamePokeyManager* Open()
    {
        // A failed load gives null, which is passed on so that the caller's ASSERT_NE ends the
        // test with a clear message and no null is dereferenced here. Calling Open() again on a
        // loaded bag just shows it once more.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(GamePokeyManager::c_WindowName);
        if (!object)
            return nullptr;
        Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
        // The first frames size the buttons' colliders.
        RunFrames(3);
        return object->GetComponent<GamePokeyManager>();
    }
    // Rebuilds the list from the recorder at each call, so it covers the dialogs since the last
    // Recorder().Clear(). The event's arguments are the message, three button texts and the
    // callback, in that order; this reads the first four.
    std::vector<BagDialog> Dialogs()
    {
        std::vector<BagDialog> dialogs;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeShowDialog)) {
            // An empty value is no button.
            auto text = [&](std::size_t i) {
                // at() and any_cast throw when an argument is missing or holds another type, so a
                // changed event layout fails the test and is not read as an absent button.
                const std::any& value = event->Args.at(i);
                return value.has_value() ? std::any_cast<std::string>(value) : std::string("-");
            };
            dialogs.push_back({event->Arg<std::string>(0), event->Arg<std::string>(1), text(2), text(3)});
        }
        return dialogs;
    }
    // Takes the callback, argument 4, of the newest dialog. Calling it with a button's index
    // stands for the player's press, without loading a dialog window. Since running a callback may
    // ask for another dialog, fetch it again before each press.
    MyAction<std::int32_t> LastDialogCallback()
    {
        auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        return dialogs.empty() ? MyAction<std::int32_t>() : dialogs.back()->Arg<MyAction<std::int32_t>>(4);
    }
    // Resolves the reference at each call and so reads what the label shows now. The label must
    // exist in the template, because the result is dereferenced directly.
    static std::string Text(GamePokeyManager& bag, Ui::WidgetRef<Ui::UILabel>& label)
    {
        return label.Resolve(bag)->Text();
    }
    // Counts the requests for a topic without arguments since the last Clear(). Topics that carry
    // arguments, such as GeMountEquipment, are read through Recorder().Of() so that their values
    // can be checked.
    std::size_t Count(const LogicTopic<>& topic) { return Recorder().Of(topic).size(); }
    // The driver's calls only queue steps; this plays them over frames. The result says whether
    // the plan ran through, so a wrong path fails here and not in a later, less clear expectation.
    bool Run(UiDriver& driver) { return RunPlan(driver); }
};

TEST_F(BagWindowTest, TheTemplatesHoldEveryPathTheCodeLooksUp)
{
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // entries that were reported.
    EXPECT_EQ(CheckWindowTemplate<GamePokeyManager>("UI/Bag/GamePokey"), std::vector<std::string>{});
    Engine::GameObject* copy = LoadTemplate("UI/Bag/GamePokey");
    ASSERT_NE(copy, nullptr);
    // Slot children are found by path strings, which the compiler cannot check. The shownTips and
    // drag tests rely on the same names, for example "HeroEquip/Equipment/Slot0/UpgradeTip".
    for (int n = 0; n < GamePokeyManager::CanUpgradeCount; ++n)
        for (const char* part : {"UpgradeTip", "Frame", "icon"}) {
            const std::string path = "HeroEquip/Equipment/Slot" + std::to_string(n) + "/" + part;
            EXPECT_NE(copy->GetTransform().Find(path), nullptr) << path;
        }
    EXPECT_NE(copy->GetTransform().Find("HeroEquip/Equipment")->GetGameObject().GetComponent<Ui::UIDragDropContainer>(),
              nullptr);
    struct Cell {
        const char* Path;
        std::vector<std::string> Components;
    };
    // Components are named by their type strings, so this also covers that each type is registered
    // under the name the templates use. A cell that lost one would still load and only fail later,
    // when a click or drag finds no handler.
    const Cell cells[] = {
        {"UI/GamePokey/KnapsackCell", {"UISprite"}},
        {"UI/GamePokey/KnapsackLockCell", {"UISprite", "BoxCollider", "UIButton", "TweenAlpha"}},
        {"UI/GamePokey/KnapsackItem", {"ItemClick", "KnapsackItemManager", "UIDragDropForEquip", "BoxCollider"}},
        {"UI/GamePokey/ItemCell", {"ItemClick", "UIDragDropForEquip", "BoxCollider"}},
        {"UI/GamePokey/ItemDrag", {"UIDragDropItemForQOR"}},
        {"UI/GamePokey/WingCell", {"WingItem", "ItemClick"}},
        {"UI/GamePokey/ChipCell", {"ChipItem"}},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.Path);
        // The assert ends the whole test at the first template that does not load, as nothing can
        // be asked of a null object; the component checks below it are EXPECTs and report all gaps
        // of a cell together.
        Engine::GameObject* made = LoadTemplate(cell.Path);
        ASSERT_NE(made, nullptr);
        for (const std::string& type : cell.Components)
            EXPECT_NE(made->GetComponent(type), nullptr) << type;
    }
    // The paths the painter reads on these cells.
    EXPECT_NE(LoadTemplate("UI/GamePokey/KnapsackItem")->GetTransform().Find("Icon"), nullptr);
    EXPECT_NE(LoadTemplate("UI/GamePokey/ItemCell")->GetTransform().Find("LabelName"), nullptr);
    EXPECT_NE(LoadTemplate("UI/GamePokey/ItemDrag")->GetTransform().Find("icon"), nullptr);
    // The list cells' own parts, and the chip tab's tip.
    auto* chip = LoadTemplate("UI/GamePokey/ChipCell")->GetComponent<ChipItem>();
    // Resolve returns null when the reference's path is not in the template, so these lines check
    // the paths stored in the cell classes against the templates.
    EXPECT_NE(chip->lblNum.Resolve(*chip), nullptr);
    EXPECT_NE(chip->btnCompound.Resolve(*chip), nullptr);
    EXPECT_NE(chip->progress.Resolve(*chip), nullptr);
    for (const char* part : {"Icon", "LabelName"})
        EXPECT_NE(chip->GetTransform().Find(part), nullptr) << part;
    auto* wing = LoadTemplate("UI/GamePokey/WingCell")->GetComponent<WingItem>();
    EXPECT_NE(wing->spKuang.Resolve(*wing), nullptr);
    EXPECT_NE(wing->spIcon.Resolve(*wing), nullptr);
    EXPECT_NE(wing->lblName.Resolve(*wing), nullptr);
    EXPECT_NE(wing->lblFingtScore.Resolve(*wing), nullptr);
    EXPECT_NE(wing->btnEquip.Resolve(*wing), nullptr);
    EXPECT_NE(wing->btnBuy.Resolve(*wing), nullptr);
    EXPECT_NE(wing->goHasEquip.Resolve(*wing), nullptr);
    EXPECT_NE(copy->GetTransform().Find("PokeyContainer/ChipTab/Tip"), nullptr);
}

TEST_F(BagWindowTest, TheRolePanelShowsTheRoleAndItsExperience)
{
    struct Case {
        int Level;
        int Exp;
        float Bar;
        const char* Text;
    };
    RoleInfo& role = Role();
    // Set before Open() so that the first paint already shows hero 3 and not the default hero 1.
    role.m_HeroId = 3;
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(Text(*bag, bag->m_NameLabel), "Ada");
    EXPECT_EQ(bag->m_CharTexture.Resolve(*bag)->SpriteName(), "fa-shi");
    EXPECT_EQ(bag->m_HeadPic.Resolve(*bag)->SpriteName(), "cike");
    EXPECT_EQ(Text(*bag, bag->money), "5000");
    EXPECT_EQ(Text(*bag, bag->diamond), "120");
    // 350 of 1000 at level 1; level 2 spans 2200 - 1000; level 3 has no row.
    for (const Case& c :
         {Case{1, 350, 0.35f, "350/1000"}, Case{2, 1600, 0.5f, "600/1200"}, Case{3, 5000, 0.5f, "600/1200"}}) {
        // The cases share one open bag and depend on their order. At level 2 the label reads 1600
        // - 1000 = 600 of 2200 - 1000 = 1200, a bar of 0.5. At level 3 the missing row leaves that
        // text and bar in place, while the level label still moves on to 3.
        SCOPED_TRACE(c.Level);
        {
            // The inner braces release the write lock before the frame below runs, since that
            // frame's refresh reads the role.
            auto lock = LobbyClient::Instance().LockForWrite();
            role.m_Level = c.Level;
            role.m_Exp = c.Exp;
        }
        // A visible bag refreshes with the frame, so one frame and no event is enough to bring the
        // new values to the labels.
        RunFrames(1);
        EXPECT_FLOAT_EQ(bag->progressupb.Resolve(*bag)->Value(), c.Bar);
        EXPECT_EQ(Text(*bag, bag->labelexp), c.Text);
        EXPECT_EQ(Text(*bag, bag->labellv), std::to_string(c.Level));
    }
}

// "ge_update_role_dynamic_property" refreshes the role panel even while the
// bag is hidden (the frame's refresh runs only while it shows), rewrites a
// label that something else changed, and asks for the role's property,
// whose answer brings the attack.
TEST_F(BagWindowTest, TheRolePanelRefreshesOnItsTopicWhileHiddenAndAsksForTheProperty)
{
    RoleInfo& role = Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    Windows().HideWindowByName(GamePokeyManager::c_WindowName);
    RunFrames(1);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Money = 7000;
        role.m_Level = 2;
        role.m_Exp = 1600;
    }
    RunFrames(1);
    EXPECT_EQ(Text(*bag, bag->money), "5000") << "a hidden bag does not refresh by frame";
    // A text no refresh would produce. If the topic left the money label alone, "scribbled" would
    // still be there at the check below.
    bag->money.Resolve(*bag)->SetText("scribbled");
    // Drops the requests made while opening, so the count of 1 below belongs to the single publish
    // that follows.
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdateRoleDynamicProperty);
    EXPECT_EQ(Text(*bag, bag->money), "7000");
    EXPECT_EQ(Text(*bag, bag->labellv), "2");
    EXPECT_EQ(Text(*bag, bag->labelexp), "600/1200");
    EXPECT_EQ(Count(LogicTopics::GeRequestRoleProperty), 1u);
    // The same values again still rewrite what another hand changed.
    bag->money.Resolve(*bag)->SetText("scribbled");
    // Nothing in the role changed since the last publish. A handler that skipped equal values
    // would keep "scribbled" here, so this pins down that the labels are written regardless.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdateRoleDynamicProperty);
    EXPECT_EQ(Text(*bag, bag->money), "7000");
    // Stands in for the answer to the property request counted above: the attack value 88 reaches
    // the fight label only through this topic, not through the role.
    CharacterProperty property;
    property.SetAttackBase(OT_Absolute, 88);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestRoleProperty, property,
                                              GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(Text(*bag, bag->labellvfight), "88");
    // Without a role the panel keeps what it shows.
    LobbyClient::Instance().Reset();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdateRoleDynamicProperty);
    EXPECT_EQ(Text(*bag, bag->money), "7000");
}

// The soul-injection view closes by its own close button.
TEST_F(BagWindowTest, TheSoulViewClosesByItsCloseButton)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    Engine::Transform* view = bag->m_XhunView.Resolve(*bag);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "the view starts closed";
    // Opened directly through the scene object, as this test is only about closing. The frames
    // after it let the newly active button settle before the click needs to hit it.
    view->GetGameObject().SetActive(true);
    RunFrames(2);
    UiDriver driver;
    driver.Click(std::string(c_BagPath) + "/Xhunview/Close");
    ASSERT_TRUE(Run(driver));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Windows().IsWindowVisible(GamePokeyManager::c_WindowName)) << "only the view closes";
    // Closing a view that is already closed must leave it closed and not toggle it back open.
    bag->CloseXhunView();
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(BagWindowTest, DetailedPropertiesAndErrorDialogs)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    CharacterProperty property;
    // Shares are shown as per cent with at most one decimal: 0.1234 becomes 12.34 and then
    // "12.3%". A whole number drops its decimal, so 6.0 shows as "6", and 2.26 rounds up to
    // "2.3/5S". Properties left unset read as zero, hence "+0%".
    property.SetCritical(OT_Absolute, 0.1234f);
    property.SetMoveSpeed(OT_Absolute, 6.0f);
    property.SetAttackBase(OT_Absolute, 321);
    property.SetHpRecover(OT_Absolute, 2.26f);
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GeRequestRoleProperty, property, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(Text(*bag, bag->m_Baoji), "12.3%");
    EXPECT_EQ(Text(*bag, bag->m_Yidong), "6");
    EXPECT_EQ(Text(*bag, bag->m_Shanghai), "321");
    EXPECT_EQ(Text(*bag, bag->m_Shengminghuifu), "2.3/5S");
    EXPECT_EQ(Text(*bag, bag->m_Nuqi), "+0%");
    EXPECT_EQ(Text(*bag, bag->labellvfight), "321");
    EXPECT_TRUE(Dialogs().empty());

    // A failure keeps the labels and names its code.
    property.SetCritical(OT_Absolute, 0.5f);
    channel.Publish(GfxTopics::GeRequestRoleProperty, property, GeneralOperationResult::LC_Failure_Unknown);
    EXPECT_EQ(Text(*bag, bag->m_Baoji), "12.3%");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Message, "LC_Failure_Unknown");
    // This dialog passes the enum's name and a fixed button word, not entries of the string table
    // loaded in SetUp.
    EXPECT_EQ(Dialogs()[0].First, "understand");
    EXPECT_EQ(Dialogs()[0].Second, "-");

    struct Case {
        int Code;
        std::vector<std::string> Messages;
    };
    // Code 33 leads to string 1805 and code 31 to string 1003, while 0 is success and must stay
    // silent. Each case compares the full list of messages, so a second, unwanted dialog fails as
    // well.
    for (const Case& c : {Case{33, {"The bag is full"}}, Case{0, {}}, Case{31, {"Bag error"}}}) {
        SCOPED_TRACE(c.Code);
        Recorder().Clear();
        channel.Publish(GfxTopics::GeItemsError, static_cast<GeneralOperationResult>(c.Code));
        std::vector<std::string> messages;
        for (const BagDialog& dialog : Dialogs()) {
            messages.push_back(dialog.Message);
            EXPECT_EQ(dialog.First, "OK");
        }
        EXPECT_EQ(messages, c.Messages);
    }
    // Whole numbers lose their decimal part, and not-a-number becomes "0", so a bad value cannot
    // put "nan" on a label.
    EXPECT_EQ(GamePokeyManager::NumberText(GamePokeyManager::FormatDecimal(12.0)), "12");
    EXPECT_EQ(GamePokeyManager::NumberText(GamePokeyManager::FormatDecimal(std::numeric_limits<double>::quiet_NaN())),
              "0");
}

TEST_F(BagWindowTest, OnlyLaterShowingsAskForTheItems)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    RunFrames(1);
    // The loading was silent; the first showing asked once.
    EXPECT_EQ(Count(LogicTopics::GeRequestItems), 1u);
    for (int showing = 2; showing <= 4; ++showing) {
        Windows().HideWindowByName(GamePokeyManager::c_WindowName);
        // A frame passes while the bag is hidden and another after it is shown, so a request sent
        // too often by the frame refresh would show in the total as well.
        RunFrames(1);
        Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
        RunFrames(1);
        EXPECT_EQ(Count(LogicTopics::GeRequestItems), static_cast<std::size_t>(showing));
    }
}

TEST_F(BagWindowTest, SlotRecordsAndPutOnResults)
{
    RoleInfo& role = Role();
    // The first value is the item id and the third the property, as the record checks below show:
    // id 3004, propertyid 6.
    role.Bag().m_HeroEquipments[0] = {3004, 2, 6, 9001};
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Positions outside the slots, above or below, give null and not a neighbouring record. An
    // empty slot inside the range is different: position 1 has a record whose id is 0.
    EXPECT_EQ(GamePokeyManager::GetEquipmentInfo(9), nullptr);
    EXPECT_EQ(GamePokeyManager::GetEquipmentInfo(-1), nullptr);
    const Bag::EquipmentInfo* weapon = GamePokeyManager::GetEquipmentInfo(0);
    ASSERT_NE(weapon, nullptr);
    // The worn positions filled the records when the bag showed.
    EXPECT_EQ(weapon->id, 3004);
    EXPECT_EQ(weapon->propertyid, 6);
    EXPECT_TRUE(weapon->hasEquip);
    EXPECT_EQ(GamePokeyManager::GetEquipmentInfo(1)->id, 0);
    // The record also holds the slot's scene object, which the tip code and shownTips use to reach
    // "UpgradeTip" without a path from the window root.
    ASSERT_NE(weapon->equipSlot.Get(), nullptr);
    EXPECT_EQ(weapon->equipSlot->Name(), "Slot0");

    struct Case {
        int Result;
        int Position;
        std::vector<std::string> Messages;
    };
    auto& channel = LogicSystem::EventChannelForGfx();
    // Results 4 and 2 have texts of their own, 5 is a refusal without a dialog, and the last case
    // is a success for position 9, which has no slot. In all four the event names item 3001, yet
    // slot 0 must keep 3004, so the event's item must not be written into the record.
    for (const Case& c : {Case{4, 0, {"Level too low"}}, Case{2, 0, {"Wrong place"}}, Case{5, 0, {}}, Case{0, 9, {}}}) {
        SCOPED_TRACE(c.Result);
        Recorder().Clear();
        channel.Publish(GfxTopics::GeFitonEquipment, 3001, c.Position, 1, 0,
                        static_cast<GeneralOperationResult>(c.Result));
        std::vector<std::string> messages;
        for (const BagDialog& dialog : Dialogs()) {
            messages.push_back(dialog.Message);
            EXPECT_EQ(dialog.First, "Got it");
            EXPECT_EQ(dialog.Second, "-");
        }
        EXPECT_EQ(messages, c.Messages);
        EXPECT_EQ(GamePokeyManager::GetEquipmentInfo(0)->id, 3004);
    }
    // A success repaints the slots from the role and hides the tips.
    bag->m_Slot3.Resolve(*bag)->GetGameObject().GetTransform().Find("UpgradeTip")->GetGameObject().SetActive(true);
    // The role must hold the new equipment before the event goes out, because the repaint takes
    // the slots from the role.
    role.Bag().m_HeroEquipments[3] = {3001, 1, 0, 9002};
    channel.Publish(GfxTopics::GeFitonEquipment, 3001, 3, 1, 0, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(GamePokeyManager::GetEquipmentInfo(3)->id, 3001);
    EXPECT_FALSE(
        bag->m_Slot3.Resolve(*bag)->GetGameObject().GetTransform().Find("UpgradeTip")->GetGameObject().ActiveSelf());
}

// The forge's answers a test chooses: each check says yes for its own positions.
struct ChosenForgeRules final : ForgeUpgradeRules {
    // Positions for which each check says yes; an empty list says no everywhere. The test rewrites
    // the lists between events, which works because the bag asks the rules again at each of its
    // refresh events.
    std::vector<int> Strengthen, Evolve, Star;
    static bool Has(const std::vector<int>& list, int pos)
    {
        return std::find(list.begin(), list.end(), pos) != list.end();
    }
    bool CanUpLevel(int pos) const override { return Has(Strengthen, pos); }
    bool CanEvolution(int pos) const override { return Has(Evolve, pos); }
    bool CanUpStar(int pos) const override { return Has(Star, pos); }
};

TEST_F(BagWindowTest, TheUpgradeTipsShowWhereAnyOfTheForgesThreeChecksSaysYes)
{
    RoleInfo& role = Role();
    role.Bag().m_HeroEquipments[0] = {3004, 2, 6, 9001};
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Collects the positions whose tip is lit, in ascending order, by way of the static slot
    // records. It reads all upgradable slots, so a tip wrongly left on from an earlier case shows
    // up as an extra number.
    auto shownTips = [&] {
        std::vector<int> shown;
        for (int pos = 0; pos < GamePokeyManager::CanUpgradeCount; ++pos) {
            Engine::GameObject* slot = GamePokeyManager::GetEquipmentInfo(pos)->equipSlot.Get();
            if (slot && slot->GetTransform().Find("UpgradeTip")->GetGameObject().ActiveSelf())
                shown.push_back(pos);
        }
        return shown;
    };
    ChosenForgeRules rules;
    // The rules are reached by pointer, not copied, so changes to the lists below count at once
    // without registering again. The pointer has to be cleared before rules goes out of scope.
    ForgeUpgradeRules::SetForTests(&rules);
    auto& channel = LogicSystem::EventChannelForGfx();
    struct Case {
        const char* Name;
        std::vector<int> Strengthen, Evolve, Star;
        std::function<void()> Event;
        std::vector<int> Shown;
    };
    // The cases run in order on one bag, so each also checks that the previous tips go out: after
    // {2, 5, 8} the second expects {0} alone. There position 0 has two yes answers but is listed
    // once, and 9 lies past the last slot. In the third the event is for position 3, yet slot 4
    // lights too, because all slots are checked anew.
    const Case cases[] = {
        {"coins change, one check each", {2}, {5}, {8}, [&] { channel.Publish(GfxTopics::GeEntranceGoldChange); },
         {2, 5, 8}},
        {"a level up, two checks on one slot", {0}, {0, 9}, {}, [&] { channel.Publish(GfxTopics::GeUserLevelup, 11); },
         {0}},
        {"a put-on success", {}, {}, {3, 4}, [&] {
             channel.Publish(GfxTopics::GeFitonEquipment, 3001, 3, 1, 0, GeneralOperationResult::LC_Succeed);
         },
         {3, 4}},
        {"nothing to forge", {}, {}, {}, [&] { channel.Publish(GfxTopics::GeEntranceGoldChange); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        rules.Strengthen = c.Strengthen;
        rules.Evolve = c.Evolve;
        rules.Star = c.Star;
        c.Event();
        EXPECT_EQ(shownTips(), c.Shown);
    }
    // The tips change only on their events: a new answer waits for the next one.
    rules.Strengthen = {1};
    RunFrames(1);
    EXPECT_TRUE(shownTips().empty());
    ForgeUpgradeRules::SetForTests(nullptr);
}

TEST_F(BagWindowTest, TheLockCellFollowsItsColumn)
{
    struct Case {
        int BagLevel;
        std::size_t Cells;
        Engine::Vector3 Lock;
    };
    // The expected positions show the lock standing in the place of the next cell: 22 cells
    // instead of 20 move it 200 - 40 = 160 to the right, 80 a cell, while the row at -360 stays.
    // The cell counts are SpaceNum of the two bag levels.
    for (const Case& c : {Case{1, 20, {40.0f, -360.0f, 0.0f}}, Case{2, 22, {200.0f, -360.0f, 0.0f}}}) {
        SCOPED_TRACE(c.BagLevel);
        Role(10, c.BagLevel);
        // A window of its own for each bag level: the knapsack is built once.
        auto* bag = LoadWindow<GamePokeyManager>("UI/Bag/GamePokey");
        ASSERT_NE(bag, nullptr);
        RunFrames(1);
        EXPECT_EQ(bag->UnlockCells().size(), c.Cells);
        Engine::GameObject* lock = bag->LockCell();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->Name(), "LockBag");
        // The lock hangs under the scroll view and not under the table of cells, so it is not laid
        // out with them and its position has to be computed.
        EXPECT_EQ(lock->GetTransform().Parent()->GetGameObject().Name(), "ScrollView");
        EXPECT_EQ(lock->GetTransform().LocalPosition(), c.Lock);
        // Destroyed at once, so that the next case does not load its window beside this one.
        Engine::DestroyNow(&bag->GetGameObject());
    }
}

TEST_F(BagWindowTest, TheUnlockDialogAndItsChecks)
{
    // The arguments are the VIP level, the coins and the diamonds. A zero leaves its part out, and
    // when both prices are set, the word for spending appears only once, before the first of them.
    EXPECT_EQ(GamePokeyManager::UnlockConditions(0, 5000, 0), "，花费5000金币");
    EXPECT_EQ(GamePokeyManager::UnlockConditions(0, 0, 50), "，花费50钻石");
    EXPECT_EQ(GamePokeyManager::UnlockConditions(0, 5000, 50), "，花费5000金币，50钻石");
    EXPECT_EQ(GamePokeyManager::UnlockConditions(2, 0, 0), "，需要2级VIP");

    RoleInfo& role = Role(1, 1);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    struct Case {
        const char* Name;
        int Level;
        int Money;
        BagDialog Dialog;
        std::size_t Requests;
    };
    // Level 2 needs role level 10 and 5000 coins.
    const Case cases[] = {
        {"level and coins short", 9, 4999, {"Your 等级 is too low", "OK", "-", "-"}, 0},
        {"coins short", 10, 4999, {"Not enough 金币", "", "OK", "Cancel"}, 0},
        {"coins equal", 10, 5000, {"", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            auto lock = LobbyClient::Instance().LockForWrite();
            role.m_Level = c.Level;
            role.m_Money = c.Money;
        }
        Recorder().Clear();
        UiDriver driver;
        driver.Click(std::string(c_BagPath) + "/PokeyContainer/Knapsack/ScrollView/LockBag");
        ASSERT_TRUE(Run(driver));
        ASSERT_EQ(Dialogs().size(), 1u);
        // String 1801 filled in: {0} becomes 2 and {1} the condition text for 5000 coins. The
        // question comes up whatever the role can afford; the checks follow only after the OK.
        EXPECT_EQ(Dialogs()[0].Message, "Open 2 cells，花费5000金币?");
        EXPECT_EQ(Dialogs()[0].First, "");
        EXPECT_EQ(Dialogs()[0].Second, "OK");
        EXPECT_EQ(Dialogs()[0].Third, "Cancel");
        // Index 2 is the third button, Cancel, and must neither send a request nor ask anything.
        // The callback stays that of the same dialog, so the next press with index 1, OK, runs the
        // level and coin checks on it.
        LastDialogCallback()(2);
        EXPECT_EQ(Dialogs().size(), 1u);
        LastDialogCallback()(1);
        // Only a refusal brings a second dialog, and it is the newest entry, behind the question
        // at index 0.
        if (c.Requests == 0) {
            ASSERT_EQ(Dialogs().size(), 2u);
            EXPECT_EQ(Dialogs()[1].Message, c.Dialog.Message);
            EXPECT_EQ(Dialogs()[1].First, c.Dialog.First);
            EXPECT_EQ(Dialogs()[1].Second, c.Dialog.Second);
            EXPECT_EQ(Dialogs()[1].Third, c.Dialog.Third);
        }
        EXPECT_EQ(Count(LogicTopics::GeExtendBag), c.Requests);
    }

    // The extension answer: two more cells, the lock fades and a new one
    // comes after them.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_BagLevel = 2;
    }
    // Kept only to compare addresses; the old lock goes away with its fade, so the pointer must
    // not be followed afterwards.
    Engine::GameObject* oldLock = bag->LockCell();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeExtendBag, 2);
    // The cells are added while the event is handled. Only the change of locks needs time, which
    // is why the frames come after this check.
    EXPECT_EQ(bag->UnlockCells().size(), 22u);
    RunFrames(40);
    ASSERT_NE(bag->LockCell(), nullptr);
    EXPECT_NE(bag->LockCell(), oldLock);
    // The same place a bag loaded at level 2 gives its lock, so growing an open bag and building
    // one afresh agree on the layout.
    EXPECT_EQ(bag->LockCell()->GetTransform().LocalPosition(), Engine::Vector3(200.0f, -360.0f, 0.0f));

    // To level 3, whose step opens nothing: no lock stays once the fade ends;
    // at the highest level a click shows nothing.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_BagLevel = 3;
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeExtendBag, 3);
    RunFrames(40);
    EXPECT_EQ(bag->LockCell(), nullptr);
    // The search by path also catches an old lock object that was forgotten in the scene while
    // LockCell() already reads null.
    EXPECT_EQ(bag->GetGameObject().GetTransform().Find("PokeyContainer/Knapsack/ScrollView/LockBag"), nullptr);
    Recorder().Clear();
    // Called directly because no lock is left to click. Without a next level there is nothing to
    // offer, so the question must not come up.
    bag->UnlockBag();
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(BagWindowTest, TheBagsItemsFillTheKnapsackAndTheList)
{
    RoleInfo& role = Role(1, 1);
    Give(role, 104, 3);
    // The skipped item leaves no gap: the stack behind it moves up into Cell1.
    Give(role, 9000, 1);  // category 0: no cell
    Give(role, 3004, 1, 6);
    Give(role, 3001, 1);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Gives item id and parent cell for each knapsack item, for example "104:Cell0", so one
    // comparison covers the order, the placing and the number of items.
    auto items = [&] {
        std::vector<std::string> shown;
        for (const auto& ref : bag->KnapsackItems()) {
            const auto* click = ref->GetComponent<ItemClick>();
            shown.push_back(std::to_string(click->ID) + ":" + ref->GetTransform().Parent()->GetGameObject().Name());
        }
        return shown;
    };
    EXPECT_EQ(items(), (std::vector<std::string>{"104:Cell0", "3004:Cell1", "3001:Cell2"}));
    const auto* record = bag->KnapsackItems()[0]->GetComponent<KnapsackItemManager>();
    EXPECT_EQ(record->itemNum, 3);
    EXPECT_EQ(record->type, ItemCategory::kParts);
    auto* grid = &bag->gridEquip.Resolve(*bag)->GetTransform();
    // The list beside the knapsack takes only equipment, so the parts stack 104 is missing from it
    // and 3004 and 3001 make two cells. Their names carry a running number that starts at 99999.
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(grid->GetChild(0)->GetGameObject().Name(), "Item99999");
    EXPECT_EQ(grid->GetChild(1)->GetGameObject().Name(), "Item100000");

    // A sort re-fills the cells in the new order, reusing them.
    const Engine::GameObject* first = bag->KnapsackItems()[0].Get();
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.Bag().SortItems();
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    EXPECT_EQ(items(), (std::vector<std::string>{"3004:Cell0", "3001:Cell1", "104:Cell2"}));
    EXPECT_EQ(bag->KnapsackItems()[0].Get(), first);

    // More items than cells: the cells fill, then the bag-full dialog.
    {
        // Three stacks already have cells, so nineteen more make 22 for 20 cells. The differing
        // properties keep the new stacks distinct.
        auto lock = LobbyClient::Instance().LockForWrite();
        for (int i = 0; i < 19; ++i)
            Give(role, 3002, 1, i + 1);
    }
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    EXPECT_EQ(bag->KnapsackItems().size(), 20u);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Message, "The bag is full");
    // Reopening reuses what the last showing made.
    for (int i = 0; i < 5; ++i) {
        Windows().HideWindowByName(GamePokeyManager::c_WindowName);
        Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
        RunFrames(1);
    }
    EXPECT_EQ(bag->KnapsackItems().size(), 20u);
    // The equipment list is not limited by the bag's cells: 2 + 19 = 21 entries stand beside a
    // knapsack that stopped at 20. The number also shows that five more showings added no second
    // set.
    EXPECT_EQ(grid->ChildCount(), 21);
}

// A stack the lobby grows past the 32-bit limit holds at it and still shows
// with that count; counts within the limit, and negative ones, as before.
TEST_F(BagWindowTest, AStackGrownPastTheLimitStillShowsWithTheLimitsCount)
{
    constexpr int c_Max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* Name;
        int Added;
        std::string Shown;
    };
    // Each case starts from a stack of 3. Adding 4 gives 7 and adding -2 gives 1, while 3 +
    // 2147483647 would wrap to a negative number in 32 bits and has to stop at 2147483647.
    for (const Case& c : {Case{"past the limit", c_Max, "2147483647"}, Case{"within the limit", 4, "7"},
                          Case{"a negative count", -2, "1"}}) {
        SCOPED_TRACE(c.Name);
        RoleInfo& role = Role(1, 1);
        Give(role, 104, 3);
        // Goes through ItemAdded and not Give, because the adding of counts to an existing stack
        // is what is tested; the single knapsack cell checked below shows that the two stacks were
        // merged.
        role.Bag().ItemAdded(std::make_unique<ItemDataInfo>(104, 0, c.Added));
        GamePokeyManager* bag = Open();
        ASSERT_NE(bag, nullptr);
        ASSERT_EQ(bag->KnapsackItems().size(), 1u);
        Engine::GameObject& cell = *bag->KnapsackItems()[0].Get();
        EXPECT_EQ(cell.GetComponent<ItemClick>()->ID, 104);
        EXPECT_EQ(cell.GetComponent<KnapsackItemManager>()->itemNum, std::stoi(c.Shown));
        // Passing true includes inactive children in the search, so the count label is found even
        // if the cell has it switched off.
        EXPECT_EQ(cell.GetComponentInChildren<Ui::UILabel>(true)->Text(), c.Shown);
        // Each case brings a new role; hiding the bag makes the next Open() a real showing that
        // fills the knapsack from that role.
        Windows().HideWindowByName(GamePokeyManager::c_WindowName);
    }
}

TEST_F(BagWindowTest, ThePartnersTakeEmptyMarkedCellsAfterTheItemsInTheTablesOrder)
{
    // The order of the partners comes from this table, so it must be loaded before the bag fills
    // its cells.
    std::ifstream partnerRows(ClientSourcePath("/data/sample/Public/Partner/PartnerConfig.txt"));
    ASSERT_TRUE(partnerRows.good());
    PartnerConfigProvider::Instance().Load(&partnerRows);
    RoleInfo& role = Role(1, 1);
    Give(role, 104, 3);
    Give(role, 3004, 1);
    // Gained in another order than the table's.
    role.m_PartnerStateInfo.AddPartner(3, 1, 1);
    role.m_PartnerStateInfo.AddPartner(1, 1, 1);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Describes each filled cell by its content, an optional "+row" and its place. "+row" means
    // the cell's record points to an item; a partner cell must have none, or code working on the
    // cell's item would act on one that is not there.
    auto cells = [&] {
        std::vector<std::string> shown;
        for (const auto& ref : bag->KnapsackItems()) {
            const bool partner = ref->GetTransform().Find("PartnerIcon")->GetGameObject().ActiveSelf();
            const auto* record = ref->GetComponent<KnapsackItemManager>();
            shown.push_back((partner ? std::string("partner") : std::to_string(ref->GetComponent<ItemClick>()->ID)) +
                            (record->item ? "+row" : "") + ":" + ref->GetTransform().Parent()->GetGameObject().Name());
        }
        return shown;
    };
    ASSERT_EQ(cells(), (std::vector<std::string>{"104+row:Cell0", "3004+row:Cell1", "partner:Cell2", "partner:Cell3"}));
    const Engine::GameObject& partnerCell = *bag->KnapsackItems()[2].Get();
    // A partner cell shows its own icon, so the item's texture and count text must both be empty.
    EXPECT_EQ(partnerCell.GetTransform().Find("Icon")->GetGameObject().GetComponent<Ui::UITexture>()->MainTexture(),
              nullptr);
    EXPECT_EQ(partnerCell.GetComponentInChildren<Ui::UILabel>(true)->Text(), "");

    // A partner gained takes the next cell; an item sold gives its cell up,
    // and the cell that held it is emptied for the partner after it.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_PartnerStateInfo.AddPartner(2, 1, 1);
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeAddPartner, 2);
    EXPECT_EQ(cells(), (std::vector<std::string>{"104+row:Cell0", "3004+row:Cell1", "partner:Cell2", "partner:Cell3",
                                                 "partner:Cell4"}));
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        // Removes 3004, the last stack. Its Cell1 then passes to a partner, and the checks below
        // make sure the old item's record and texture do not remain in the reused cell.
        role.Bag().m_Items.pop_back();
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    EXPECT_EQ(cells(), (std::vector<std::string>{"104+row:Cell0", "partner:Cell1", "partner:Cell2", "partner:Cell3"}));
    EXPECT_EQ(bag->KnapsackItems()[1]->GetTransform().Find("Icon")->GetGameObject().GetComponent<Ui::UITexture>()
                  ->MainTexture(),
              nullptr);

    // Cells run out among the partners: the bag-full dialog, once.
    {
        // One stack is left, so eighteen more make nineteen items for 20 cells. The three partners
        // then compete for Cell19: the first gets it, and the two without a cell must still lead
        // to one dialog, not two.
        auto lock = LobbyClient::Instance().LockForWrite();
        for (int i = 0; i < 18; ++i)
            Give(role, 3002, 1, i + 1);
    }
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    EXPECT_EQ(bag->KnapsackItems().size(), 20u);
    EXPECT_EQ(cells().back(), "partner:Cell19");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Message, "The bag is full");
}

TEST_F(BagWindowTest, AnOverfullBagIsToldOnceAShowingWhileThePlayerHasItOpen)
{
    RoleInfo& role = Role(1, 1);
    // Two stacks more than the 20 cells of bag level 1.
    for (int i = 0; i < 22; ++i)
        Give(role, 3002, 1, i + 1);
    auto publish = [](auto&&... topicAndArgs) { LogicSystem::EventChannelForGfx().Publish(topicAndArgs...); };
    // Empty lists will do for the add and delete events: the knapsack is filled again from the
    // role, and the test is only about how often that refill speaks up.
    const std::vector<std::int32_t> none;
    using R = GeneralOperationResult;
    // Told is the number of bag-full dialogs caused by this one step; other dialogs do not count.
    struct Step {
        const char* Name;
        std::function<void()> Act;
        std::size_t Told;
    };
    // The steps build on each other and must stay in this order. While hidden the bag keeps
    // silent; opening it tells the player once, and further refills in the same showing stay
    // quiet. Two things make it speak again: a new showing, and an overflow after the items had
    // fitted in between, as 20 stacks do before the twenty-first arrives.
    const std::vector<Step> steps = {
        {"the city loads the bag hidden", [&] { Windows().TryGetWindowGameObject(GamePokeyManager::c_WindowName); },
         0},
        {"an item pushed in while hidden", [&] { publish(GfxTopics::GeAddItem, none, none, none); }, 0},
        {"a sort while hidden", [&] { publish(GfxTopics::GeSortItems); }, 0},
        {"the player opens the bag", [&] { Open(); }, 1},
        {"a sort", [&] { publish(GfxTopics::GeSortItems); }, 0},
        {"an add", [&] { publish(GfxTopics::GeAddItem, none, none, none); }, 0},
        {"a delete", [&] { publish(GfxTopics::GeDeleteItem, none, none, none, R::LC_Succeed); }, 0},
        {"a put-on", [&] { publish(GfxTopics::GeFitonEquipment, 3002, 0, 1, 1, R::LC_Succeed); }, 0},
        {"an upgrade", [&] { publish(GfxTopics::GeUpgradeItem, 0, 3002, 2, 1, R::LC_Succeed); }, 0},
        {"closed and opened again",
         [&] {
             Windows().HideWindowByName(GamePokeyManager::c_WindowName);
             Open();
         },
         1},
        {"room made",
         [&] {
             {
                 auto lock = LobbyClient::Instance().LockForWrite();
                 // Cuts the list to exactly the number of cells, which counts as fitting, so this
                 // refill is silent and clears the way for the next telling.
                 role.Bag().m_Items.resize(20);
             }
             publish(GfxTopics::GeSortItems);
         },
         0},
        {"overfull again",
         [&] {
             {
                 auto lock = LobbyClient::Instance().LockForWrite();
                 Give(role, 3002, 1, 99);
             }
             publish(GfxTopics::GeAddItem, none, none, none);
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // Cleared before the step and not after it, so that what is counted below comes from this
        // step alone.
        Recorder().Clear();
        step.Act();
        std::size_t told = 0;
        for (const BagDialog& dialog : Dialogs())
            told += dialog.Message == "The bag is full" ? 1u : 0u;
        EXPECT_EQ(told, step.Told);
    }
}

TEST_F(BagWindowTest, TheDetailSwitchAndTheSlotClicks)
{
    RoleInfo& role = Role();
    role.Bag().m_HeroEquipments[0] = {3004, 2, 6, 9001};
    role.Bag().m_HeroEquipments[5] = {3001, 1, 0, 9002};
    // Must be set before Open(), since the showing reads it to choose its first view. It holds for
    // one showing only: after the hide and show below the bag is back on its items, though nothing
    // here resets the page.
    GamePokeyButtonEvent::type = GamePokeyPage::roleInfo;
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->ShowsDetails());
    EXPECT_EQ(Count(LogicTopics::GeRequestRoleProperty), 1u);
    // The switch is labelled with the view it leads to, not the one that is open: the bag while
    // the details show, and the detailed properties while the bag shows.
    EXPECT_EQ(Text(*bag, bag->m_SwitchLabel), "行  囊");
    Windows().HideWindowByName(GamePokeyManager::c_WindowName);
    Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
    EXPECT_FALSE(bag->ShowsDetails());
    EXPECT_EQ(Text(*bag, bag->m_SwitchLabel), "详细属性");

    // The switch button twice: back where it started, one request.
    Recorder().Clear();
    UiDriver twice;
    twice.Click(std::string(c_BagPath) + "/Buttons/DetailProperty");
    twice.Click(std::string(c_BagPath) + "/Buttons/DetailProperty");
    ASSERT_TRUE(Run(twice));
    EXPECT_FALSE(bag->ShowsDetails());
    // Two clicks but one request: the property is asked for on the way into the details and not on
    // the way back.
    EXPECT_EQ(Count(LogicTopics::GeRequestRoleProperty), 1u);

    struct Case {
        const char* Slot;
        bool Opens;
        EquipPropertyType Type;
    };
    // A worn weapon and a worn armour open the panel with their own type. Slot1 is empty, and a
    // click on it must open nothing; its Type is not compared.
    for (const Case& c : {Case{"Slot0", true, EquipPropertyType::Weapon}, Case{"Slot5", true, EquipPropertyType::Armor},
                          Case{"Slot1", false, EquipPropertyType::Armor}}) {
        SCOPED_TRACE(c.Slot);
        // Closes the panel of the previous case; otherwise the empty slot would seem to have
        // opened it.
        Windows().HideWindowByName(EquipPropertyManage::c_WindowName);
        UiDriver driver;
        driver.Click(std::string(c_BagPath) + "/HeroEquip/Equipment/" + c.Slot);
        ASSERT_TRUE(Run(driver));
        EXPECT_EQ(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName), c.Opens);
        if (!c.Opens)
            continue;
        auto* panel =
            Windows().GetWindowGoByName(EquipPropertyManage::c_WindowName)->GetComponent<EquipPropertyManage>();
        EXPECT_EQ(panel->EquipType(), c.Type);
        EXPECT_FALSE(panel->IsDressed());
        EXPECT_EQ(Text(*bag, bag->labellv), "1");
    }
}

TEST_F(BagWindowTest, DraggingEquipmentOntoASlotAsksToWearIt)
{
    RoleInfo& role = Role();
    Give(role, 3004, 1, 6);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    const std::string cell = std::string(c_BagPath) + "/PokeyContainer/Knapsack/ScrollView/Table/Cell0/KnapsackItem";
    const std::string slots = std::string(c_BagPath) + "/HeroEquip/Equipment/";
    // Returns the slot positions asked for since the last Clear() and checks on the way that each
    // request carries item 3004 with property 6.
    auto mounts = [&] {
        std::vector<int> positions;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeMountEquipment)) {
            EXPECT_EQ(event->Arg<std::int32_t>(0), 3004);
            EXPECT_EQ(event->Arg<std::int32_t>(1), 6);
            positions.push_back(event->Arg<std::int32_t>(2));
        }
        return positions;
    };
    // A knapsack cell and a cell of the equipment list both equip, each on
    // the slot it is dropped on.
    Engine::Transform* list = bag->gridEquip.Resolve(*bag) ? &bag->gridEquip.Resolve(*bag)->GetTransform() : nullptr;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ChildCount(), 1);
    Engine::GameObject& listCell = list->GetChild(0)->GetGameObject();
    struct Source {
        std::string Path;
        Engine::GameObject* Cell;
        const char* Slot;
        int Position;
    };
    // The drags can be repeated from the same cells because a drag only sends a request; with no
    // answer published, the bag does not change. List cells are addressed through their object's
    // name, since that name has a running number in it.
    const Source sources[] = {
        {cell, bag->KnapsackItems()[0].Get(), "Slot7", 7},
        {std::string(c_BagPath) + "/PokeyContainer/EquipContainer/ScrollView/Grid/" + listCell.Name(), &listCell,
         "Slot0", 0},
        {std::string(c_BagPath) + "/PokeyContainer/EquipContainer/ScrollView/Grid/" + listCell.Name(), &listCell,
         "Slot8", 8},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.Path + " to " + source.Slot);
        Recorder().Clear();
        UiDriver toSlot;
        toSlot.Drag(source.Path, slots + source.Slot);
        ASSERT_TRUE(Run(toSlot));
        // One request and no more, with the number from the slot's name as its position: "Slot7"
        // gives 7.
        EXPECT_EQ(mounts(), std::vector<int>{source.Position});
        // The cell takes hits again.
        EXPECT_TRUE(source.Cell->GetComponent<Engine::Collider>()->Enabled());
    }

    // Surfaces that name no slot.
    EXPECT_EQ(UIDragDropForEquip::SlotPosition(nullptr), -1);
    for (const char* name : {"Slo", "SlotX", "Slot", "Cell7"}) {
        Engine::GameObject* surface = Engine::CreateGameObject(name);
        EXPECT_EQ(UIDragDropForEquip::SlotPosition(surface), -1) << name;
        Engine::DestroyNow(surface);
    }
    Recorder().Clear();
    UiDriver toButtons;
    // A drop on an ordinary button must end the drag without a request.
    toButtons.Drag(cell, std::string(c_BagPath) + "/Buttons/Return");
    ASSERT_TRUE(Run(toButtons));
    EXPECT_TRUE(mounts().empty());

    // Press and hold: a drag 0.8 s after the press does not start, 1.2 s does.
    auto* drag = bag->KnapsackItems()[0]->GetComponent<UIDragDropForEquip>();
    // From here on this cell only starts a drag after a long enough press. The limit lies between
    // the two holds tried below, so 0.8 s sends nothing and 1.2 s sends one request.
    drag->restriction = UIDragDropForEquip::Restriction::PressAndHold;
    struct Case {
        double Hold;
        std::size_t Sent;
    };
    for (const Case& c : {Case{0.8, 0}, Case{1.2, 1}}) {
        SCOPED_TRACE(c.Hold);
        Recorder().Clear();
        UiDriver held;
        held.Press(cell);
        // The pointer rests on the cell for the whole hold and only then moves; moving earlier
        // would test an ordinary drag.
        held.Wait(c.Hold);
        held.MoveTo(slots + "Slot2");
        held.Release();
        ASSERT_TRUE(Run(held));
        EXPECT_EQ(mounts().size(), c.Sent);
    }
}

TEST_F(BagWindowTest, TheBulkSaleSendsTheTickedStacksAndClearsTheTicks)
{
    RoleInfo& role = Role();
    Give(role, 104, 3);
    Give(role, 3004, 1, 6);
    Give(role, 105, 5);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // A cell's own tick box puts it on the list and takes it off again.
    std::vector<Ui::UIToggle*> boxes;
    // Setting the toggle's value is enough to put the cell on the static sale list, as the tick
    // box reports its own change; no click is needed.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        Engine::GameObject* item = bag->KnapsackItems()[i].Get();
        boxes.push_back(item->GetTransform().Find("CheckBox")->GetGameObject().GetComponent<Ui::UIToggle>());
        boxes.back()->SetValue(true);
    }
    EXPECT_EQ(UIManager::CheckItemForDelete.size(), 3u);
    // Unticking takes out that one cell, wherever it stands. Cell 2 is taken off and ticked again,
    // so it must be listed once and behind cell 0, which leaves cells 0 and 2.
    boxes[1]->SetValue(false);
    boxes[2]->SetValue(false);
    boxes[2]->SetValue(true);
    ASSERT_EQ(UIManager::CheckItemForDelete.size(), 2u);
    EXPECT_EQ(UIManager::CheckItemForDelete[1].Get(), bag->KnapsackItems()[2].Get());
    // Drops the box that is already unticked, so the last loop looks only at the two that the sale
    // itself has to clear.
    boxes.erase(boxes.begin() + 1);
    UiDriver driver;
    driver.Click(std::string(c_BagPath) + "/Buttons/Bulksale");
    ASSERT_TRUE(Run(driver));
    const auto sales = Recorder().Of(LogicTopics::GeDiscardItem);
    ASSERT_EQ(sales.size(), 1u);
    using Ints = std::vector<std::int32_t>;
    // One request carries the whole sale in three parallel lists: stack 104 with property 0 and
    // count 3, then 105 with property 0 and count 5. Entries of the same index belong together,
    // and each stack is sold whole.
    EXPECT_EQ(sales[0]->Arg<Ints>(0), (Ints{104, 105}));
    EXPECT_EQ(sales[0]->Arg<Ints>(1), (Ints{0, 0}));
    EXPECT_EQ(sales[0]->Arg<Ints>(2), (Ints{3, 5}));
    EXPECT_TRUE(UIManager::CheckItemForDelete.empty());
    for (Ui::UIToggle* box : boxes)
        EXPECT_FALSE(box->Value());
    // Nothing ticked: nothing more is sent.
    UiDriver again;
    // A second click finds the list empty and must not send an empty sale, so the total stays at
    // the one request from before.
    again.Click(std::string(c_BagPath) + "/Buttons/Bulksale");
    ASSERT_TRUE(Run(again));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDiscardItem).size(), 1u);
}


TEST_F(BagWindowTest, TheFashionButtonShowsTheFashionWindow)
{
    // The fashion window needs a row of its own; the bag's row is given again next to it so that
    // Open() still finds the bag.
    UseRows("6\tGamePokey\tUI/Bag/GamePokey\t\t\t\t\t\t\t\t0\t1\t2\n"
            "3577\tFashionEquipUI\tUI/FashionEquip/FashionEquipUI\t\t\t\t\t\t\t\t0\t1\t2\n");
    // Loaded but not shown, so that it is the button that makes the window active, as the check
    // before the click confirms.
    Windows().TryGetWindowGameObject("FashionEquipUI");
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    Engine::GameObject* fashion = Windows().GetWindowGoByName("FashionEquipUI");
    ASSERT_NE(fashion, nullptr);
    EXPECT_FALSE(fashion->ActiveSelf());
    UiDriver driver;
    driver.Click(std::string(c_BagPath) + "/Buttons/Fashion");
    ASSERT_TRUE(Run(driver));
    EXPECT_TRUE(fashion->ActiveSelf());
}

TEST_F(BagWindowTest, TwentyShowingsLeaveWhatOneLeaves)
{
    RoleInfo& role = Role();
    Give(role, 104, 3);
    Give(role, 3004, 1);
    Give(role, 105, 5);
    role.Bag().m_HeroEquipments[0] = {3004, 2, 6, 9001};
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Each showing re-fills the knapsack, the list and the slots, and a
    // slot click opens the property panel over it.
    auto cycle = [&] {
        Windows().HideWindowByName(EquipPropertyManage::c_WindowName);
        Windows().HideWindowByName(GamePokeyManager::c_WindowName);
        RunFrames(1);
        Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
        bag->ShowEquipProperty(0, 0);
        RunFrames(2);
    };
    // The first round comes before the count, because it loads the property panel and other things
    // made once. Counting earlier would report those as growth.
    cycle();
    const std::size_t once = Engine::SceneObjectCount();
    const std::size_t items = bag->KnapsackItems().size();
    for (int i = 1; i < 20; ++i)
        cycle();
    // Equality over nineteen more rounds catches even a single object left behind per showing.
    EXPECT_EQ(Engine::SceneObjectCount(), once);
    EXPECT_EQ(bag->KnapsackItems().size(), items);
}

// In the city the bag opens over windows that stay shown (the team and task
// tabs lie over the weapon slot): the bag takes the drops and clicks made on
// it, and what opens over the bag takes its own.
TEST_F(BagWindowTest, TheBagTakesItsDropsAndClicksOverTheCityWindowsBeneathIt)
{
    // The client's toolkit camera stands well behind the window root, so that
    // a dialog brought in front of the windows is still in its view.
    UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -5000.0f});
    // With the camera 5000 units back, the far plane has to move out as well, or the windows would
    // lie beyond it and take no hits.
    UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(10000.0f);
    // The team window's template uses these components, so they must be registered before it is
    // loaded.
    RegisterSocialComponents();
    UseRows("6\tGamePokey\tUI/Bag/GamePokey\t\t\t\t\ttrue\t\ttrue\t0\t1\t2\n"
            "660\tEquipProperty\tUI/Bag/EquipProperty\t\t\t\t\t\t\t\t0\t1\t3\n"
            "3203\tMainCityTeamUI\tUI/Team/MainCityTeamUI\t\t\t\t\t\t\t\t1\t1\t\n"
            "1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    RoleInfo& role = Role();
    Give(role, 3004, 1, 6);
    role.Bag().m_HeroEquipments[0] = {3004, 2, 6, 9001};
    ASSERT_NE(Windows().TryGetWindowGameObject("MainCityTeamUI"), nullptr);
    // Shown before the bag, so that the bag opens over it; the assert further down makes sure it
    // is still visible, without which the drop and the clicks would prove nothing.
    Windows().ShowWindowByName("MainCityTeamUI");
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Windows().IsWindowVisible("MainCityTeamUI"));
    const std::string cell = std::string(c_BagPath) + "/PokeyContainer/Knapsack/ScrollView/Table/Cell0/KnapsackItem";
    const std::string slot0 = std::string(c_BagPath) + "/HeroEquip/Equipment/Slot0";
    UiDriver toSlot0;
    toSlot0.Drag(cell, slot0, 6);
    ASSERT_TRUE(Run(toSlot0));
    const auto mounts = Recorder().Of(LogicTopics::GeMountEquipment);
    ASSERT_EQ(mounts.size(), 1u);
    // Position 0 shows that the drop reached the bag's weapon slot, although the team window lies
    // in the same place.
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(2), 0);

    // A click on the worn slot opens the property panel, whose own exit
    // button takes its click over the bag.
    UiDriver click;
    click.Click(slot0);
    click.Frames(2);
    ASSERT_TRUE(Run(click));
    ASSERT_TRUE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));
    UiDriver exit;
    exit.Click("UIRoot/EquipProperty(Clone)/weaponToggle/Exit");
    ASSERT_TRUE(Run(exit));
    EXPECT_FALSE(Windows().IsWindowVisible(EquipPropertyManage::c_WindowName));

    // A dialog over the bag (a refused fit-on asks for one): each of its
    // three buttons takes its click, wherever the bag's cells lie beneath.
    struct ClearDialogs {
        // The dialog queue is static. Clearing it in a destructor also covers the asserts below,
        // which leave the test early when they fail.
        ~ClearDialogs() { Dialog::ClearQueue(); }
    } clearDialogs;
    std::vector<std::int32_t> answers;
    // Three equal dialogs are queued, one for each button tried below: a press answers the one in
    // front and the next takes its place. All share the answers list, which gets the index of the
    // pressed button.
    for (int i = 0; i < 3; ++i)
        Dialog::ManageDialog("Level too low", "OK", std::any(std::string("No")), std::any(std::string("Later")),
                             MyAction<std::int32_t>([&answers](std::int32_t index) { answers.push_back(index); }),
                             false);
    for (const char* button : {"Button0", "Button1", "Button2"}) {
        SCOPED_TRACE(button);
        UiDriver press;
        press.Click(std::string("UIRoot/Dialog(Clone)/Sprite/") + button);
        ASSERT_TRUE(Run(press));
    }
    // The buttons report 0, 1 and 2 from left to right in the argument order, which is also the
    // numbering the unlock test uses when it calls the callback directly.
    EXPECT_EQ(answers, (std::vector<std::int32_t>{0, 1, 2}));
}

// ---- wing and chip lists, the chip tab's tip, the hero preview, upgrades

TEST_F(BagWindowTest, TheThreeListsShareOneCellCounter)
{
    RoleInfo& role = Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Made while the role has no items, so the equipment list has used no number yet and the wing
    // gets the first one, 99999.
    Engine::GameObject* wing = bag->AddWingGo(3001, 12, false);
    Engine::GameObject* chip = bag->AddChipGo(40011, 0, 3);
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(chip, nullptr);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        Give(role, 3004, 1);
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSortItems);
    EXPECT_EQ(wing->Name(), "Item99999");
    EXPECT_EQ(chip->Name(), "Item100000");
    Engine::Transform& list = bag->gridEquip.Resolve(*bag)->GetTransform();
    ASSERT_EQ(list.ChildCount(), 1);
    // The sort makes this cell last, after the wing and the chip took 99999 and 100000. With a
    // counter per list it would be named "Item99999" as well.
    EXPECT_EQ(list.Children()[0]->GetGameObject().Name(), "Item100001");
    EXPECT_EQ(wing->GetTransform().Parent(), &bag->gridWingTop.Resolve(*bag)->GetTransform());
    EXPECT_EQ(chip->GetTransform().Parent(), &bag->gridChip.Resolve(*bag)->GetTransform());
    // A bag wing is owned whatever the caller says; its click record names it.
    const auto* item = wing->GetComponent<WingItem>();
    EXPECT_EQ(item->Pos(), WingItem::c_WingPosition);
    // The call above passed false for owned, yet the buy button is hidden.
    EXPECT_FALSE(wing->GetTransform().Find("Buy")->GetGameObject().ActiveSelf());
    EXPECT_EQ(wing->GetComponent<ItemClick>()->ID, 3001);
    EXPECT_EQ(wing->GetComponent<ItemClick>()->PropertyId, 12);
    // Re-laying the lists makes no cell.
    bag->AddItem({3004}, {1}, {0});
    RunFrames(1);
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(bag->ChipCount(), 1u);
}

TEST_F(BagWindowTest, AChipCellShowsItsCountAgainstTheNeed)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    struct Case {
        int Held;
        const char* Text;
        float Bar;
        bool Ready;
    };
    // The sample chip cell needs 10.
    for (const Case& c : {Case{10, "10/10", 1.0f, true}, Case{3, "3/10", 0.3f, false}, Case{25, "25/10", 1.0f, true}}) {
        SCOPED_TRACE(c.Held);
        Engine::GameObject* cell = bag->AddChipGo(40011, 0, c.Held);
        ASSERT_NE(cell, nullptr);
        auto* chip = cell->GetComponent<ChipItem>();
        EXPECT_EQ(chip->lblNum.Resolve(*chip)->Text(), c.Text);
        EXPECT_FLOAT_EQ(chip->progress.Resolve(*chip)->Value(), c.Bar);
        EXPECT_EQ(chip->btnCompound.Resolve(*chip)->GetGameObject().ActiveSelf(), c.Ready);
        EXPECT_EQ(chip->CanCompound(), c.Ready);
        EXPECT_EQ(cell->GetTransform().Find("LabelName")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
                  "Aria Fragment");
    }
    // A chip without an item row leaves its cell empty.
    Engine::GameObject* unknown = bag->AddChipGo(777, 0, 5);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetComponent<ChipItem>()->Id(), 0);
    EXPECT_EQ(unknown->GetComponent<ChipItem>()->HasNum(), 0);
}

TEST_F(BagWindowTest, ACompoundResultRefreshesTheChipsAndTheirTabTip)
{
    RoleInfo& role = Role();
    Give(role, 40011, 3);
    Give(role, 40013, 12);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // The three chips get counts that disagree with the bag: 9 against 3, 4 for a chip the bag
    // does not hold, and 2 against 12. That way the refresh shows whether it takes its numbers
    // from the bag.
    Engine::GameObject* kept = bag->AddChipGo(40011, 0, 9);
    bag->AddChipGo(40012, 0, 4);
    Engine::GameObject* ready = bag->AddChipGo(40013, 0, 2);
    ASSERT_NE(ready, nullptr);
    Ui::UIToggle* tab = bag->tgChip.Resolve(*bag);
    ASSERT_NE(tab, nullptr);
    const Engine::GameObject& tip = tab->GetTransform().Find("Tip")->GetGameObject();
    auto count = [](Engine::GameObject* cell) {
        auto* chip = cell->GetComponent<ChipItem>();
        return chip->lblNum.Resolve(*chip)->Text();
    };
    auto& channel = LogicSystem::EventChannelForGfx();

    // A failure leaves the chips.
    channel.Publish(GfxTopics::GeItemsError, GeneralOperationResult::LC_Failure_Unknown);
    channel.Publish(GfxTopics::GeCompoundEquip, GeneralOperationResult::LC_Failure_Unknown);
    EXPECT_EQ(bag->ChipCount(), 3u);
    EXPECT_FALSE(tip.ActiveSelf());

    // The compound's 0: the chip the bag no longer holds goes, the others
    // show the bag's counts, and one ready chip lights the tip.
    channel.Publish(GfxTopics::GeCompoundEquip, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(bag->ChipCount(), 2u);
    EXPECT_EQ(bag->gridChip.Resolve(*bag)->GetTransform().ChildCount(), 2);
    // The cell keeps its object and is only given the new count, 3 in place of 9.
    EXPECT_EQ(count(kept), "3/10");
    EXPECT_EQ(count(ready), "12/10");
    EXPECT_TRUE(bag->CanCompound());
    EXPECT_TRUE(tip.ActiveSelf());
    // With the chip tab selected the tip is hidden, though a chip can compound.
    tab->SetValue(true);
    EXPECT_FALSE(tip.ActiveSelf());
    tab->SetValue(false);
    EXPECT_TRUE(tip.ActiveSelf());

    // No chip ready: no tip.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        // Drops the only ready chip below its need of 10. The other holds 3, so none can be
        // compounded and the tip must go out.
        for (auto& item : role.Bag().m_Items)
            if (item->ItemId() == 40013)
                item->SetItemNum(5);
    }
    // The items topic with a success code refreshes the chips as well, without a compound event.
    channel.Publish(GfxTopics::GeItemsError, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(count(ready), "5/10");
    EXPECT_FALSE(bag->CanCompound());
    EXPECT_FALSE(tip.ActiveSelf());
}

TEST_F(BagWindowTest, AWingCellTakesItsRanksColourAndFrameAndAsksForPosition7)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    struct Case {
        int Item;
        const char* Frame;
        Engine::Color Name;
    };
    // Frame and name colour change together with the item's rank. The colours are written as parts
    // of 255, so the comparison below allows a small tolerance instead of asking for equal floats.
    const Case cases[] = {
        {60001, "EquipFrame5", Engine::Color(1.0f, 163.0f / 255.0f, 0.0f, 1.0f)},
        {3003, "EquipFrame2", Engine::Color(0.0f, 251.0f / 255.0f, 74.0f / 255.0f, 1.0f)},
        {3001, "EquipFrame1", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        Engine::GameObject* cell = bag->AddWingGo(c.Item, 12, true);
        ASSERT_NE(cell, nullptr);
        auto* wing = cell->GetComponent<WingItem>();
        EXPECT_EQ(wing->spKuang.Resolve(*wing)->SpriteName(), c.Frame);
        const Engine::Color name = wing->lblName.Resolve(*wing)->GetColor();
        EXPECT_NEAR(name.r, c.Name.r, 1e-6);
        EXPECT_NEAR(name.g, c.Name.g, 1e-6);
        EXPECT_NEAR(name.b, c.Name.b, 1e-6);
        EXPECT_EQ(wing->lblFingtScore.Resolve(*wing)->Text(), "0");
    }
    // Not owned: the buy button shows; the equip button shows and the worn
    // marker hides either way.
    Engine::GameObject* cell = bag->AddWingGo(3001, 12, true);
    auto* wing = cell->GetComponent<WingItem>();
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        // Fills the same cell twice, first as not owned and then as owned, so the buy button has
        // to be switched off again and not merely left as the template has it.
        wing->SetItemInformation(3001, 12, 55, owned);
        EXPECT_EQ(wing->btnBuy.Resolve(*wing)->GetGameObject().ActiveSelf(), !owned);
        EXPECT_TRUE(wing->btnEquip.Resolve(*wing)->GetGameObject().ActiveSelf());
        EXPECT_FALSE(wing->goHasEquip.Resolve(*wing)->GetGameObject().ActiveSelf());
        EXPECT_EQ(wing->lblFingtScore.Resolve(*wing)->Text(), "55");
    }
    Recorder().Clear();
    wing->OnClickEquip();
    auto mounts = Recorder().Of(LogicTopics::GeMountEquipment);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(0), 3001);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(1), 12);
    // The position is fixed for wings and does not come from the cell's place in its list; item
    // 3001 and property 12 are those of the last fill.
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(2), 7);
    // A wing cell never filled (id 0) asks for nothing.
    LoadTemplate("UI/GamePokey/WingCell")->GetComponent<WingItem>()->OnClickEquip();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeMountEquipment).size(), 1u);
}

TEST_F(BagWindowTest, TheHeroPreviewKeepsOneModelOnTheUiLayer)
{
    // Layer names last beyond a single test, so the layer is defined only if it does not exist
    // yet, and the index is looked up afterwards and not assumed to be 5.
    if (Engine::LayerMask::NameToLayer("UI") < 0)
        Engine::LayerMask::DefineLayer(5, "UI");
    const int ui = Engine::LayerMask::NameToLayer("UI");
    // Hero 1 has a model and hero 2 a row with an empty model; hero 7, used further down, has no
    // row at all. The bag treats the last two differently.
    std::istringstream players("Id\tModel\n1\tUI/Fixture/HeroPreviewModel\n2\t\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&players);
    RoleInfo& role = Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Read right after opening: showing the bag is enough to build the preview for the role's
    // hero.
    Engine::GameObject* model = bag->PlayerAvatar();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), bag->avatarPoint.Resolve(*bag));
    // Quad, Camera and shadowSimple go (two of them in a row); the other
    // direct child stays on the UI layer, its own child as it was.
    std::vector<std::string> children;
    for (const Engine::Transform* child : model->GetTransform().Children())
        children.push_back(child->GetGameObject().Name());
    EXPECT_EQ(children, std::vector<std::string>{"Body"});
    EXPECT_EQ(model->Layer(), ui);
    EXPECT_EQ(model->GetTransform().Find("Body")->GetGameObject().Layer(), ui);
    // The layer is set on the model and its direct children only, so this grandchild keeps layer
    // 0. It also survives although its name is Quad, because the removal looks at direct children
    // alone.
    EXPECT_EQ(model->GetTransform().Find("Body/Quad")->GetGameObject().Layer(), 0);
    EXPECT_EQ(model->GetTransform().LocalScale(), Engine::Vector3(320.0f, 320.0f, 320.0f));
    EXPECT_EQ(model->GetTransform().LocalPosition(), Engine::Vector3());
    ASSERT_NE(model->GetComponent<Engine::Animation>(), nullptr);
    EXPECT_NE(model->GetComponent<Engine::Animation>()->Clip(), nullptr);

    // The same model path again keeps the first copy, through another showing too.
    EXPECT_EQ(bag->GetCurrentModel(), model);
    Windows().HideWindowByName(GamePokeyManager::c_WindowName);
    Windows().ShowWindowByName(GamePokeyManager::c_WindowName);
    RunFrames(1);
    EXPECT_EQ(bag->PlayerAvatar(), model);
    EXPECT_EQ(bag->avatarPoint.Resolve(*bag)->ChildCount(), 1);

    // A hero without a row keeps what is shown; one whose row has no model
    // shows none.
    role.m_HeroId = 7;
    EXPECT_EQ(bag->GetCurrentModel(), nullptr);
    EXPECT_EQ(bag->PlayerAvatar(), model);
    role.m_HeroId = 2;
    EXPECT_EQ(bag->GetCurrentModel(), nullptr);
    EXPECT_EQ(bag->PlayerAvatar(), nullptr);
    EXPECT_EQ(bag->avatarPoint.Resolve(*bag)->ChildCount(), 0);
    // Without a current role the call must return null and not read a hero id. The role reference
    // is dead from here on.
    LobbyClient::Instance().Reset();
    EXPECT_EQ(bag->GetCurrentModel(), nullptr);
}

TEST_F(BagWindowTest, AnUpgradeWithoutTheItemPopupRepaintsItsSlotAndStops)
{
    Role();
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    Engine::GameObject& tip = bag->m_Slot4.Resolve(*bag)->GetTransform().Find("UpgradeTip")->GetGameObject();
    struct Case {
        int Result;
        int Position;
        bool TipLeft;
    };
    // Only a success for a real slot repaints and so puts the tip out. A failure, position 9 and
    // position -1 all leave it lit, the last two showing that the position is checked before the
    // slot records are used.
    for (const Case& c : {Case{1, 4, true}, Case{0, 9, true}, Case{0, -1, true}, Case{0, 4, false}}) {
        SCOPED_TRACE(c.Result);
        // Lit again for each case, so no case depends on the one before.
        tip.SetActive(true);
        // This event carries the position first and the item second, the other way round from
        // GeFitonEquipment.
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpgradeItem, c.Position, 3001, 2, 0,
                                                  static_cast<GeneralOperationResult>(c.Result));
        EXPECT_EQ(tip.ActiveSelf(), c.TipLeft);
    }
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(BagWindowTest, ADiscardResultEmptiesTheListAsTheBagDoesAndAFailureOnlyShowsItsName)
{
    RoleInfo& role = Role();
    // Two separate stacks with the same item and property. They cannot be told apart by those two
    // values, which makes removing the right number of cells the point of this test.
    Give(role, 3001, 1);
    Give(role, 3001, 1);
    Give(role, 3004, 1, 6);
    GamePokeyManager* bag = Open();
    ASSERT_NE(bag, nullptr);
    Engine::Transform& list = bag->gridEquip.Resolve(*bag)->GetTransform();
    ASSERT_EQ(list.ChildCount(), 3);
    auto ids = [&] {
        std::vector<int> shown;
        for (const Engine::Transform* cell : list.Children())
            shown.push_back(cell->GetGameObject().GetComponent<ItemClick>()->ID);
        return shown;
    };
    auto& channel = LogicSystem::EventChannelForGfx();
    // A refusal names its code and leaves the list.
    channel.Publish(GfxTopics::GeDeleteItem, std::vector<std::int32_t>{3001}, std::vector<std::int32_t>{0},
                    std::vector<std::int32_t>{1}, GeneralOperationResult::LC_Failuer_NotFindItem);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Message, "LC_Failuer_NotFindItem");
    EXPECT_EQ(Dialogs()[0].First, "YES");
    EXPECT_EQ(Dialogs()[0].Second, "-");
    EXPECT_EQ(ids(), (std::vector<int>{3001, 3001, 3004}));
    // Both stacks of the same item and property sold: both cells go, the other stays.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        // The bag loses both stacks before the event goes out, in keeping with how the list is
        // brought back in line with the bag.
        std::erase_if(role.Bag().m_Items, [](const auto& item) { return item->ItemId() == 3001; });
    }
    // The same pair stands twice in the lists, once for each stack sold. Handling it only once
    // would leave a 3001 cell behind.
    channel.Publish(GfxTopics::GeDeleteItem, std::vector<std::int32_t>{3001, 3001}, std::vector<std::int32_t>{0, 0},
                    std::vector<std::int32_t>{1, 1}, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(ids(), std::vector<int>{3004});
    EXPECT_EQ(list.Children()[0]->GetGameObject().GetComponent<ItemClick>()->PropertyId, 6);
    // Still the one dialog of the refusal: a successful sale says nothing.
    EXPECT_EQ(Dialogs().size(), 1u);
}
}
}
