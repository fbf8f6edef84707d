// The fashion window ("FashionEquipUI"): its templates, the placement rules
// of the two compound materials, the compound request and result, the
// put-on and take-off results, the subscriptions over open-close cycles, the
// item cell's pop-up and the model preview.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/FashionBook.h"
#include "frontend/bag/FashionBookManager.h"
#include "frontend/bag/FashionEquipManager.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

using R = GeneralOperationResult;

constexpr const char* c_WindowPath = "UIRoot/FashionEquipUI(Clone)";
// Two fashions of one category, a back ornament of another.
constexpr int c_CoatA = 90011;
constexpr int c_CoatB = 90012;
// The item table in SetUp gives both coats category 7 and the wings category 8. The placement
// rules compare these categories.
constexpr int c_Wings = 90021;

// Tests open the window, publish events on the gfx channel and check the panel straight
// afterwards. No frame runs in between, so the handlers must do their work within the publish call
// itself.
class FashionEquipTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        if (Engine::LayerMask::NameToLayer("UI") < 0)
            Engine::LayerMask::DefineLayer(5, "UI");
        // Besides the fashion window itself, the button test needs the book and the property
        // pop-up, so all three names get a row.
        UseRows("3577\tFashionEquipUI\tUI/FashionEquip/FashionEquipUI\t\t\t\t\ttrue\t\t\t0\t1\t3\n"
                "3576\tFashionBook\tUI/FashionEquip/FashionBook\t\t\t\t\ttrue\t\t\t0\t1\t3\n"
                "660\tEquipProperty\tUI/Bag/EquipProperty\t\t\t\t\t\t\t\t0\t1\t3\n");
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tPropertyRank\n"
                                 "90011\tSilk coat\ticon_equip_3001\t7\t3\n"
                                 "90012\tWool coat\ticon_equip_3002\t7\t2\n"
                                 "90021\tWings\ticon_equip_3003\t8\t4\n");
        ItemConfigProvider::Instance().Load(&items);
        // The three refusal texts under the ids the panel uses. The short strings let the tests
        // tell from a tip which rule refused the item.
        std::istringstream texts("Id\tString\n3000\tboth full\n3001\talready in\n3002\tother kind\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    // Shows the one window object and returns its component, or null when the window cannot be
    // found. Calling it again after Close gives a new showing of the same object.
    FashionEquipManager* Open()
    {
        // A role that already exists is kept, so changes a test made to it survive a second
        // opening.
        if (!LobbyClient::Instance().HasCurrentRole())
            EnterRole();
        Engine::GameObject* object = Windows().TryGetWindowGameObject(FashionEquipManager::c_WindowName);
        // An expectation and not an assertion, because gtest's fatal assertions return without a
        // value and this function has to return one.
        EXPECT_NE(object, nullptr);
        Windows().ShowWindowByName(FashionEquipManager::c_WindowName);
        // The slots size their colliders in their first frames.
        RunFrames(3);
        return object ? object->GetComponent<FashionEquipManager>() : nullptr;
    }
    void Close() { Windows().HideWindowByName(FashionEquipManager::c_WindowName); }
    // As the equipment property pop-up offers an item: a copy of the bag entry.
    static void Offer(std::uint64_t guid, int itemId)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeComponetPutonfashion, ItemDataInfo(itemId, guid, 1));
    }
    // The payload types are deduced from the arguments, so a caller has to pass exactly the types
    // the topic carries. That is why literals are written as std::int32_t{-1}.
    static void Publish(auto topic, auto... values) { LogicSystem::EventChannelForGfx().Publish(topic, values...); }
    // Returns the full assertion result, so a failed ASSERT_TRUE around it also prints why the
    // click did not work.
    static ::testing::AssertionResult Tap(const std::string& path)
    {
        UiDriver driver;
        driver.Click(std::string(c_WindowPath) + "/" + path);
        return RunPlan(driver);
    }
    // Zero stands for an empty slot, so no test entry may use 0 as its guid.
    static std::uint64_t Guid(const std::optional<ItemDataInfo>& item) { return item ? item->ItemGuid() : 0; }
    bool Enabled() { return m_Window->compoundButton.Resolve(*m_Window)->IsEnabled(); }
    // A missing icon counts as unpainted, the same as one without a picture.
    static bool Painted(Ui::UITexture* icon) { return icon && icon->MainTexture() != nullptr; }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        // Collects the texts since the recorder was last cleared, in the order in which they were
        // published.
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // Both material slots as the player sees them: painted exactly when filled.
    void ExpectPanel(std::uint64_t first, std::uint64_t second)
    {
        // Compares the stored materials as well as their pictures, so a slot whose data and icon
        // drift apart fails even if one of them is right.
        EXPECT_EQ(Guid(m_Window->Material1()), first);
        EXPECT_EQ(Guid(m_Window->Material2()), second);
        EXPECT_EQ(Painted(m_Window->materialIcon1.Resolve(*m_Window)), first != 0);
        EXPECT_EQ(Painted(m_Window->materialIcon2.Resolve(*m_Window)), second != 0);
    }

    // Set by each test from Open. Enabled and ExpectPanel need it to be set before they are
    // called.
    FashionEquipManager* m_Window = nullptr;
};

TEST_F(FashionEquipTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<FashionEquipManager>("UI/FashionEquip/FashionEquipUI"), std::vector<std::string>{});
    // The item cell is a template of its own, so it is loaded and checked apart from the window.
    Engine::GameObject* cell = LoadTemplate(FashionEquipManager::c_ItemTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<FashionItemManager>(), nullptr);
    EXPECT_NE(At(*cell, "Icon"), nullptr);
    EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>(FashionEquipManager::c_SlotTemplate), nullptr);
    // A painted material slot shows its picture where the panel clears it.
    m_Window = Open();
    ASSERT_NE(m_Window, nullptr);
    Offer(11, c_CoatA);
    // Compares the object found by path with the one the panel refers to. If they were two
    // objects, emptying a slot would clear the wrong one and leave the old picture on screen.
    EXPECT_EQ(At(m_Window->GetGameObject(), "Compound/Material1/Icon")->GetComponent<Ui::UITexture>(),
              m_Window->materialIcon1.Resolve(*m_Window));
    EXPECT_TRUE(Painted(m_Window->materialIcon1.Resolve(*m_Window)));
}

TEST_F(FashionEquipTest, MaterialsArePlacedByTheRulesAndTheButtonFollowsBothSlots)
{
    // Offers arrive as events, while taking out is done by a real click on the slot.
    enum Kind { OfferItem, TakeOut };
    // One action and the state expected right after it. A TakeOut step names slot 1 or 2 in Guid
    // and leaves ItemId at 0.
    struct Step {
        Kind What;
        std::uint64_t Guid;  // the offered entry, or the slot taken out
        int ItemId;
        // The guids expected in slot 1 and slot 2 after the step, with 0 for an empty slot.
        std::uint64_t First, Second;
        // Null means that the step must publish no tip at all.
        const char* Tip;
        bool Enabled;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
    };
    // The full check comes first: with 1 and 2 placed, offering 1 again answers "both full", not
    // "already in". With a slot free, an entry already placed is refused by its guid, then one of
    // another category. Anything else goes to slot 1 if that is empty, otherwise to slot 2. The
    // first case therefore runs 1,0 then 1,2 then 0,2 then 3,2.
    const std::vector<Case> cases = {
        {"slot 1 taken out, slot 2 kept: a new item of its kind fills slot 1",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false},
          {OfferItem, 2, c_CoatB, 1, 2, nullptr, true},
          {TakeOut, 1, 0, 0, 2, nullptr, false},
          {OfferItem, 3, c_CoatA, 3, 2, nullptr, true}}},
        {"material 2 offered again while slot 1 is empty",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false},
          {OfferItem, 2, c_CoatB, 1, 2, nullptr, true},
          {TakeOut, 1, 0, 0, 2, nullptr, false},
          {OfferItem, 2, c_CoatB, 0, 2, "already in", false}}},
        {"both slots full, even for the same item",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false},
          {OfferItem, 2, c_CoatB, 1, 2, nullptr, true},
          {OfferItem, 1, c_CoatA, 1, 2, "both full", true},
          {OfferItem, 5, c_CoatA, 1, 2, "both full", true}}},
        {"material 1 offered again",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false}, {OfferItem, 1, c_CoatA, 1, 0, "already in", false}}},
        {"two entries of one item id are two materials",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false}, {OfferItem, 4, c_CoatA, 1, 4, nullptr, true}}},
        {"another category beside material 1",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false}, {OfferItem, 5, c_Wings, 1, 0, "other kind", false}}},
        {"another category beside material 2",
         {{OfferItem, 1, c_CoatA, 1, 0, nullptr, false},
          {OfferItem, 2, c_CoatB, 1, 2, nullptr, true},
          {TakeOut, 1, 0, 0, 2, nullptr, false},
          {OfferItem, 5, c_Wings, 0, 2, "other kind", false},
          {TakeOut, 2, 0, 0, 0, nullptr, false},
          {OfferItem, 5, c_Wings, 5, 0, nullptr, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each showing starts with an empty panel.
        Close();
        // The window object is the same for all cases. Hiding and showing it empties the slots, so
        // no case depends on the one before it.
        m_Window = Open();
        ASSERT_NE(m_Window, nullptr);
        ExpectPanel(0, 0);
        EXPECT_FALSE(Enabled());
        for (std::size_t i = 0; i < c.Steps.size(); ++i) {
            const Step& step = c.Steps[i];
            SCOPED_TRACE(i);
            // Cleared for each step, so the tips read below belong to this step alone.
            Recorder().Clear();
            if (step.What == OfferItem)
                Offer(step.Guid, step.ItemId);
            else
                ASSERT_TRUE(Tap(step.Guid == 1 ? "Compound/Material1" : "Compound/Material2"));
            ExpectPanel(step.First, step.Second);
            // The whole list is compared, so a second tip for the same offer fails as well as a
            // wrong one.
            EXPECT_EQ(Tips(), step.Tip ? std::vector<std::string>{step.Tip} : std::vector<std::string>{});
            // Enabled only with both slots filled; a refused offer leaves the button as it was.
            EXPECT_EQ(Enabled(), step.Enabled);
        }
    }
}

TEST_F(FashionEquipTest, TheCompoundAsksOnceAndOnlyASuccessEmptiesThePanelIntoTheResult)
{
    m_Window = Open();
    ASSERT_NE(m_Window, nullptr);
    Offer(1, c_CoatA);
    // One material: the disabled button sends nothing.
    ASSERT_TRUE(Tap("Compound/CompoundButton"));
    // Calls the handler directly, past the disabled button, to show that it checks the slots
    // itself and does not rely on the button's state.
    m_Window->CompoundClick();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCompoundFashion).empty());

    Offer(2, c_CoatB);
    ASSERT_TRUE(Tap("Compound/CompoundButton"));
    const auto sent = Recorder().Of(LogicTopics::GeCompoundFashion);
    ASSERT_EQ(sent.size(), 1u);
    // The payload holds guid and item id of slot 1, then guid and item id of slot 2. Swapped slots
    // would show up here.
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), c_CoatA);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(2), 2u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(3), c_CoatB);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(4), 0);
    // The request leaves the panel as it was.
    ExpectPanel(1, 2);

    Ui::UITexture* result = m_Window->resultIcon.Resolve(*m_Window);
    Ui::UITable* table = m_Window->clothTabel.Resolve(*m_Window);
    // Runs the layout asked for by the opening, so that a pending flag seen below comes from a
    // result event.
    RunFrames(1);
    // The failures carry the same guids and result item as the success further down, so the panel
    // has to decide by the code and not by what else the event contains.
    for (const R code : {R::LC_Failure_Unknown, R::LC_Failure_NotUnLock}) {
        Publish(GfxTopics::GeCompoundFashionResult, code, std::vector<std::uint64_t>{1, 2}, ItemDataInfo(c_Wings, 9, 1));
        ExpectPanel(1, 2);
        EXPECT_TRUE(Enabled());
        EXPECT_FALSE(Painted(result));
        // A refused compound must not rebuild the fashion table either.
        EXPECT_FALSE(table->IsRepositionPending());
    }
    Publish(GfxTopics::GeCompoundFashionResult, R::LC_Succeed, std::vector<std::uint64_t>{1, 2},
            ItemDataInfo(c_Wings, 9, 1));
    // Both slots are emptied by the success, which in turn disables the button.
    ExpectPanel(0, 0);
    EXPECT_FALSE(Enabled());
    EXPECT_TRUE(Painted(result));
    // The frame around the slot goes back together with its picture; otherwise an empty slot would
    // keep the frame of the item that was in it.
    EXPECT_EQ(m_Window->materialKuang1.Resolve(*m_Window)->SpriteName(), FashionEquipManager::c_NoFrame);
    // Read before any frame runs, since the next frame would carry out the layout and lower the
    // flag.
    EXPECT_TRUE(table->IsRepositionPending());
    // The next material clears the result slot.
    Offer(3, c_CoatA);
    // The picture of the last result goes as soon as a new material is placed, so it is not
    // mistaken for the outcome of the new pair.
    EXPECT_FALSE(Painted(result));
}

TEST_F(FashionEquipTest, APutOnSuccessTakesItsMaterialOutAndEveryResultRefreshesOnlyOnSuccess)
{
    struct Case {
        const char* Name;
        // Chooses the topic: put-on when true, take-off when false.
        bool FitOn;
        R Result;
        std::uint64_t Guid;
        std::uint64_t First, Second;
        bool Enabled, Refreshed;
    };
    // Guid 77 is in neither slot, so both materials stay but the window still refreshes. The
    // take-off rows use guid 1, which is in slot 1, and it must stay there: only a successful
    // put-on takes a material out.
    const Case cases[] = {
        {"material 1 put on", true, R::LC_Succeed, 1, 0, 2, false, true},
        {"material 2 put on", true, R::LC_Succeed, 2, 1, 0, false, true},
        {"another item put on", true, R::LC_Succeed, 77, 1, 2, true, true},
        {"a refused put-on", true, R::LC_Failure_NotUnLock, 1, 1, 2, true, false},
        {"a take-off", false, R::LC_Succeed, 1, 1, 2, true, true},
        {"a refused take-off", false, R::LC_Failure_Unknown, 1, 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reopening empties the panel, so the two offers below land in slots 1 and 2 in every
        // case.
        Close();
        m_Window = Open();
        ASSERT_NE(m_Window, nullptr);
        Offer(1, c_CoatA);
        Offer(2, c_CoatB);
        // A marker text. A refresh writes the heading over it, so finding "stale" afterwards
        // proves that none took place.
        m_Window->clothLabel.Resolve(*m_Window)->SetText("stale");
        Ui::UITable* table = m_Window->clothTabel.Resolve(*m_Window);
        RunFrames(1);
        // If a layout were still pending from the opening, the refresh check below would pass or
        // fail for the wrong reason.
        ASSERT_FALSE(table->IsRepositionPending());
        if (c.FitOn)
            Publish(GfxTopics::GeFitonFashion, c.Result, c.Guid, std::int32_t{c_CoatA}, std::int32_t{-1});
        else
            Publish(GfxTopics::GeFitoffFashion, c.Result, c.Guid, std::int32_t{c_CoatA}, std::int32_t{-1});
        ExpectPanel(c.First, c.Second);
        // A material taken out by the put-on leaves one slot empty, so the button goes off along
        // with it.
        EXPECT_EQ(Enabled(), c.Enabled);
        EXPECT_EQ(table->IsRepositionPending(), c.Refreshed);
        EXPECT_EQ(Text(m_Window->GetGameObject(), "Equip/Cloth/Label"), c.Refreshed ? "时装" : "stale");
    }
}

TEST_F(FashionEquipTest, EachShowingHoldsOneReceiptATopicAndHidingDropsThem)
{
    Engine::GameObject* object = Windows().TryGetWindowGameObject(FashionEquipManager::c_WindowName);
    ASSERT_NE(object, nullptr);
    // Fetched before the first showing, because the receipts are also counted while the window is
    // hidden.
    m_Window = object->GetComponent<FashionEquipManager>();
    // A subscription added by each showing would make the count grow with every cycle, so
    // repeating the cycle turns a leak into a plain failure.
    for (int cycle = 0; cycle < 20; ++cycle) {
        Open();
        ASSERT_EQ(m_Window->ReceiptCount(), 4u) << cycle;
        Close();
        // Made in the set-up and kept; their handlers skip a hidden window.
        ASSERT_EQ(m_Window->ReceiptCount(), 4u) << cycle;
    }
    // Counted with the inactive objects included and compared after an opening and an offer, to
    // show that neither adds objects to the window.
    const std::size_t objects = object->GetComponentsInChildren<Engine::Transform>(true).size();
    Open();
    // One subscription: a single offer fills one slot, not both.
    Offer(1, c_CoatA);
    ExpectPanel(1, 0);
    EXPECT_EQ(object->GetComponentsInChildren<Engine::Transform>(true).size(), objects);
    // "ge_ui_unsubscribe" drops them while shown, as hiding does.
    Publish(GfxTopics::GeUiUnsubscribe);
    // Dropping the receipts does not hide the window or empty its slots.
    EXPECT_EQ(m_Window->ReceiptCount(), 0u);
    Offer(2, c_CoatB);
    // The second offer would have filled slot 2 if a handler were still subscribed.
    ExpectPanel(1, 0);
    Close();
    Recorder().Clear();
    Offer(3, c_CoatA);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(FashionEquipTest, TheBookAndCloseButtonsAndAnItemCellOpenTheirWindows)
{
    m_Window = Open();
    ASSERT_NE(m_Window, nullptr);
    // A cell of the fashion table opens the property pop-up (loaded, hidden)
    // for its item as a back ornament that is not worn.
    ASSERT_NE(Windows().TryGetWindowGameObject(FashionItemManager::c_PropertyWindow), nullptr);
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(FashionEquipManager::c_ItemTemplate);
    ASSERT_NE(original, nullptr);
    // Instantiated under the cloth table, where the scroll view path used by the click below
    // expects it.
    Engine::GameObject* cell = Engine::Instantiate(*original, &m_Window->clothTabel.Resolve(*m_Window)->GetTransform());
    // A fixed name is needed because the click finds the cell by its path.
    cell->SetName("Cell");
    auto* item = cell->GetComponent<FashionItemManager>();
    ASSERT_NE(item, nullptr);
    // Without its item the cell opens nothing.
    item->OnClick();
    EXPECT_FALSE(Windows().IsWindowVisible(FashionItemManager::c_PropertyWindow));
    ItemDataInfo coat(c_CoatA, 41, 1);
    // A recognisable value that must come back as the pop-up's propertyid below.
    coat.SetRandomProperty(6);
    item->SetInfo(coat);
    EXPECT_TRUE(Painted(At(*cell, "Icon")->GetComponent<Ui::UITexture>()));
    // Gives the new cell the same few frames as a newly opened window before it is clicked.
    RunFrames(3);
    ASSERT_TRUE(Tap("Cloth/ScrollView/Table/Cell"));
    ASSERT_TRUE(Windows().IsWindowVisible(FashionItemManager::c_PropertyWindow));
    auto* property = Windows().GetWindowGoByName(FashionItemManager::c_PropertyWindow)->GetComponent<EquipPropertyManage>();
    // Fatal, because the lines below read through this value and must not run when the panel has
    // no item.
    ASSERT_TRUE(property->CurrentEquip());
    EXPECT_EQ(property->CurrentEquip()->id, c_CoatA);
    EXPECT_EQ(property->CurrentEquip()->pos, -1);
    EXPECT_EQ(property->CurrentEquip()->propertyid, 6);
    ASSERT_NE(property->CurrentEquip()->itemDataInfo, nullptr);
    // The pop-up has to hold the very entry of the cell. The item id alone would not tell two
    // coats of one kind apart.
    EXPECT_EQ(property->CurrentEquip()->itemDataInfo->ItemGuid(), 41u);
    EXPECT_EQ(property->EquipType(), EquipPropertyType::Wing);
    EXPECT_FALSE(property->IsDressed());
    Windows().HideWindowByName(FashionItemManager::c_PropertyWindow);

    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(Windows().IsWindowVisible(FashionEquipManager::c_WindowName));
    // The close button has just hidden the window, so it must be shown again before the book
    // button can be clicked.
    Open();
    // The book is loaded (hidden) with the scene, as the city's windows are.
    ASSERT_NE(Windows().TryGetWindowGameObject(FashionBookManager::c_WindowName), nullptr);
    ASSERT_TRUE(Tap("BookButton"));
    EXPECT_TRUE(Windows().IsWindowVisible(FashionBookManager::c_WindowName));
}

TEST_F(FashionEquipTest, TheModelPreviewIsMadeOnceForAModelWithoutItsSceneParts)
{
    // Class 1 has a preview model and class 2 has an empty model column.
    std::istringstream players("Id\tModel\n1\tUI/Fixture/HeroPreviewModel\n2\t\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&players);
    m_Window = Open();
    ASSERT_NE(m_Window, nullptr);
    // Set after Open, because Open enters the role that is changed here.
    LobbyClient::Instance().CurrentRole()->m_HeroId = 1;
    Engine::GameObject* model = m_Window->GetCurrentModel();
    ASSERT_NE(model, nullptr);
    Engine::Transform* point = m_Window->avatarPoint.Resolve(*m_Window);
    EXPECT_EQ(model->GetTransform().Parent(), point);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, FashionEquipManager::c_AvatarScale);
    EXPECT_EQ(model->Layer(), Engine::LayerMask::NameToLayer("UI"));
    for (const char* part : {"Quad", "Camera", "shadowSimple"})
        EXPECT_EQ(model->GetTransform().Find(part), nullptr) << part;
    // The body is still there, so the removal is limited to the named parts.
    EXPECT_NE(model->GetTransform().Find("Body"), nullptr);
    // Asked again for the same model: the same instance, nothing rebuilt.
    EXPECT_EQ(m_Window->GetCurrentModel(), model);
    EXPECT_EQ(point->ChildCount(), 1);
    // A class whose row names no model: the old one goes, none is made.
    LobbyClient::Instance().CurrentRole()->m_HeroId = 2;
    // A pointer kept from an earlier call must not be used after this one, since the old model is
    // removed here.
    EXPECT_EQ(m_Window->GetCurrentModel(), nullptr);
    // The old model has left its point by the next frame, hence the frame before the count.
    RunFrames(1);
    EXPECT_EQ(point->ChildCount(), 0);
    LobbyClient::Instance().Reset();
    // After the reset there is no current role. The call has to answer null in that case and not
    // read a hero id.
    EXPECT_EQ(m_Window->GetCurrentModel(), nullptr);
}

}
}
