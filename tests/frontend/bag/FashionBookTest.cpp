// The fashion book window ("FashionBook"), its entries' models and their
// render queue, and the fashion detail panel, through their templates.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/FashionBook.h"
#include "frontend/bag/FashionBookManager.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace FrontendTests {
namespace {

// One model serves both the coat and the wings, so differences in scale, position or clip come
// from the code that places it. The tests count on an Animation on its root and two particle
// systems inside it.
constexpr const char* c_Model = "UI/Fixture/FashionModelFixture";

class FashionBookTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        // Layer names are kept outside the fixture, so an earlier test may have defined this one
        // already. A negative number means the name is unknown.
        if (Engine::LayerMask::NameToLayer("UI") < 0)
            Engine::LayerMask::DefineLayer(5, "UI");
        UseRows("3576\tFashionBook\tUI/FashionEquip/FashionBook\t\t\t\t\t\t\t\t0\t1\t3\n");
        // Each row covers a case: 90001 has markup in its name, 90002 has grade 7, which lies
        // outside 1 to 6, and 90003 has an empty model column.
        std::istringstream items(std::string("ItemId\tItemName\tItemTrueName\tDescription\tModel\tPropertyRank\n"
                                             "90001\tSilk [b]coat\ticon_equip_3001\tA coat\t") +
                                 c_Model + "\t3\n90002\tWings\ticon_equip_3002\tA pair of wings\t" + c_Model +
                                 "\t7\n90003\tNothing\ticon_equip_3003\tNo model\t\t2\n");
        ItemConfigProvider::Instance().Load(&items);
    }
    // The id must be one of the loaded rows, because the lookup result is dereferenced unchecked.
    static const ItemConfig& Row(int id) { return *ItemConfigProvider::Instance().GetDataById(id); }
    // The role has to be entered first, since the hero id is written into the current role.
    static void Hero(int heroId)
    {
        EnterRole();
        LobbyClient::Instance().CurrentRole()->m_HeroId = heroId;
    }
    static std::size_t Particles(Engine::GameObject& model)
    {
        // The argument asks for inactive children as well, so an effect that was merely switched
        // off would still be counted. A count of 0 means the effects are gone.
        return model.GetComponentsInChildren<Engine::ParticleSystem>(true).size();
    }
    // Walks the whole hierarchy. A single object on another layer makes the answer false, and the
    // remaining subtrees are then skipped.
    static bool AllOnUiLayer(Engine::GameObject& model)
    {
        const int ui = Engine::LayerMask::NameToLayer("UI");
        bool all = model.Layer() == ui;
        for (Engine::Transform* child : model.GetTransform().Children())
            all = all && AllOnUiLayer(child->GetGameObject());
        return all;
    }
};

TEST_F(FashionBookTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<FashionBookManager>("UI/FashionEquip/FashionBook"), std::vector<std::string>{});
    // The entry and the detail panel are not opened as windows here, so their references are
    // resolved one by one. A reference added to either class needs its own check in this test.
    Engine::GameObject* entry = LoadTemplate(FashionBookManager::c_ItemTemplate);
    ASSERT_NE(entry, nullptr);
    auto* item = entry->GetComponent<FashionBookItemManager>();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->modelPoint.Resolve(*item), nullptr);
    EXPECT_NE(item->name.Resolve(*item), nullptr);
    EXPECT_NE(item->lockMask.Resolve(*item), nullptr);
    EXPECT_NE(item->frontWidget.Resolve(*item), nullptr);
    Engine::GameObject* panel = LoadTemplate("UI/FashionEquip/FashionDetail");
    ASSERT_NE(panel, nullptr);
    auto* detail = panel->GetComponent<FashionDetailManager>();
    ASSERT_NE(detail, nullptr);
    // The references are split over two loops because a braced list needs a single pointer type:
    // points and icon here, labels in the next loop.
    for (auto* ref : {&detail->backModelPoint, &detail->clothModelPoint, &detail->icon})
        EXPECT_NE(ref->Resolve(*detail), nullptr);
    for (auto* ref : {&detail->name, &detail->quality, &detail->description, &detail->acquire, &detail->property})
        EXPECT_NE(ref->Resolve(*detail), nullptr);
    // The detail test reads the painted texture from this child.
    EXPECT_NE(detail->icon.Resolve(*detail)->Find("Icon"), nullptr);
}

TEST_F(FashionBookTest, EachShowingEmptiesBothTablesAndOnlyARoleLaysThemOut)
{
    Engine::GameObject* window = Windows().TryGetWindowGameObject(FashionBookManager::c_WindowName);
    ASSERT_NE(window, nullptr);
    auto* book = window->GetComponent<FashionBookManager>();
    Ui::UITable* cloth = book->clothTable.Resolve(*book);
    Ui::UITable* back = book->backTable.Resolve(*book);
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(back, nullptr);
    // The pass without a role must come first, because a role once entered stays for the rest of
    // the loop.
    for (bool role : {false, true}) {
        SCOPED_TRACE(role);
        if (role)
            EnterRole();
        // The entries of both lists are put under the cloth table, so the single child count below
        // covers both lists.
        for (auto* list : {&book->cloths, &book->backs}) {
            Engine::GameObject* entry = Engine::CreateGameObject("Entry");
            entry->GetTransform().SetParent(&cloth->GetTransform(), false);
            list->emplace_back(entry);
        }
        // Lets any layout still pending run out, so that a pending flag seen after the showing was
        // raised by that showing.
        RunFrames(1);
        ASSERT_FALSE(cloth->IsRepositionPending());
        // No frame runs between this call and the checks. A frame would carry out the pending
        // layout and drop the flag, and the entries have to be out of the table at once.
        Windows().ShowWindowByName(FashionBookManager::c_WindowName);
        EXPECT_TRUE(book->cloths.empty());
        EXPECT_TRUE(book->backs.empty());
        EXPECT_EQ(cloth->GetTransform().ChildCount(), 0);
        // Without a role the tables are emptied but no layout is asked for; with one, both tables
        // ask for it.
        EXPECT_EQ(cloth->IsRepositionPending(), role);
        EXPECT_EQ(back->IsRepositionPending(), role);
        // Hidden again so that the next pass is a new showing.
        Windows().HideWindowByName(FashionBookManager::c_WindowName);
    }
}

TEST_F(FashionBookTest, AnEntryShowsAFashionOrABackOrnamentWithoutItsEffects)
{
    struct Case {
        bool Cloth;
        int Hero;
        float Scale;
        float Y;
        float Yaw;
    };
    // Both fashion rows expect the same placement, as the class does not affect it. They differ
    // only in the clip check at the end of the loop, where class 1 has a clip and class 2 has
    // none.
    const Case cases[] = {
        {true, 2, 50.0f, -70.0f, 180.0f}, {true, 1, 50.0f, -70.0f, 180.0f}, {false, 2, 22.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Cloth << " " << c.Hero);
        Hero(c.Hero);
        // A new entry for each case, so the model checked below was made in this pass.
        Engine::GameObject* entry = LoadTemplate(FashionBookManager::c_ItemTemplate);
        auto* item = entry->GetComponent<FashionBookItemManager>();
        if (c.Cloth)
            item->InitClothModel(Row(90001));
        else
            item->InitBackModel(Row(90002));
        Engine::GameObject* model = item->CurrentGo();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetTransform().Parent(), item->modelPoint.Resolve(*item));
        EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, c.Scale);
        EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().y, c.Y);
        EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, c.Yaw, 1e-3);
        EXPECT_EQ(Particles(*model), 0u);
        EXPECT_TRUE(AllOnUiLayer(*model));
        // A fashion for class 1 takes its stand; any other class's clip is
        // cleared before play, and a back ornament keeps what it had.
        EXPECT_EQ(model->GetComponent<Engine::Animation>()->Clip() != nullptr, c.Cloth && c.Hero == 1);
    }
    // A row without a model or an entry without its point shows nothing.
    Engine::GameObject* entry = LoadTemplate(FashionBookManager::c_ItemTemplate);
    auto* item = entry->GetComponent<FashionBookItemManager>();
    // This row's model column is empty, so the entry has nothing to instantiate.
    item->InitClothModel(Row(90003));
    EXPECT_EQ(item->CurrentGo(), nullptr);
    item->modelPoint.Clear();
    // Row 90002 does have a model, so the missing result can only come from the cleared point.
    item->InitBackModel(Row(90002));
    EXPECT_EQ(item->CurrentGo(), nullptr);
}

TEST_F(FashionBookTest, TheRenderQueuePassWaitsForTheFrontWidgetsDrawCallThenRunsOnce)
{
    Hero(1);
    Engine::GameObject* window = Windows().TryGetWindowGameObject(FashionBookManager::c_WindowName);
    Windows().ShowWindowByName(FashionBookManager::c_WindowName);
    auto* book = window->GetComponent<FashionBookManager>();
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(FashionBookManager::c_ItemTemplate);
    ASSERT_NE(original, nullptr);
    // Placed inside the shown window instead of loaded on its own, because the front widget gets a
    // draw call only when it is drawn.
    Engine::GameObject* entry = Engine::Instantiate(*original, &book->clothTable.Resolve(*book)->GetTransform());
    auto* item = entry->GetComponent<FashionBookItemManager>();
    Ui::UIWidget* front = item->frontWidget.Resolve(*item);
    // A disabled widget is not drawn. That holds back the draw call the pass depends on, and it
    // must happen before the model is made.
    front->SetEnabled(false);
    item->InitBackModel(Row(90002));
    RunFrames(2);
    // The flag stays up over the two frames: the entry keeps waiting instead of giving up when
    // there is no draw call.
    EXPECT_TRUE(item->needUpdate);
    front->SetEnabled(true);
    RunFrames(2);
    ASSERT_NE(front->DrawCall(), nullptr);
    // The lowered flag marks the pass as done, so later frames have nothing left to do.
    EXPECT_FALSE(item->needUpdate);
}

TEST_F(FashionBookTest, TheDetailPanelShowsTheItemAndAddsAModelEachTime)
{
    Hero(2);
    Engine::GameObject* panel = LoadTemplate("UI/FashionEquip/FashionDetail");
    auto* detail = panel->GetComponent<FashionDetailManager>();
    ASSERT_NE(detail, nullptr);
    QORItemIconUtils& painter = QORItemIconUtils::Instance();
    struct Case {
        int Item;
        int Rank;
    };
    // The grade 7 item comes last because the quality checks after the loop read what it left in
    // the label.
    for (const Case& c : {Case{90001, 3}, Case{90002, 7}}) {
        SCOPED_TRACE(c.Item);
        // A marker text, renewed in each pass, so the empty label below proves that Init clears
        // it.
        detail->acquire.Resolve(*detail)->SetText("somewhere");
        detail->Init(Row(c.Item));
        // The printed text must equal the raw name. For "Silk [b]coat" this means the bracketed
        // part is shown as text and not taken as formatting.
        EXPECT_EQ(detail->name.Resolve(*detail)->PrintedText(), Row(c.Item).m_ItemName);
        EXPECT_EQ(detail->description.Resolve(*detail)->PrintedText(), Row(c.Item).m_Description);
        EXPECT_EQ(detail->quality.Resolve(*detail)->Text(), painter.GetQualityName(c.Rank));
        EXPECT_EQ(detail->acquire.Resolve(*detail)->Text(), "");
        EXPECT_NE(
            detail->icon.Resolve(*detail)->Find("Icon")->GetGameObject().GetComponent<Ui::UITexture>()->MainTexture(),
            nullptr);
    }
    // A grade outside 1 to 6: no quality text, in white.
    EXPECT_EQ(detail->quality.Resolve(*detail)->Text(), "");
    const Engine::Color white = detail->quality.Resolve(*detail)->GetColor();
    EXPECT_FLOAT_EQ(white.g, 1.0f);
    EXPECT_FLOAT_EQ(white.b, 1.0f);

    Engine::GameObject* cloth = detail->InitClothModel(Row(90001));
    ASSERT_NE(cloth, nullptr);
    EXPECT_FLOAT_EQ(cloth->GetTransform().LocalScale().y, 320.0f);
    // The same offset of -70 as in a book entry, although the scale is 320 here and 50 there.
    EXPECT_FLOAT_EQ(cloth->GetTransform().LocalPosition().y, -70.0f);
    // The detail keeps the model's effects.
    EXPECT_EQ(Particles(*cloth), 2u);
    Engine::GameObject* again = detail->InitClothModel(Row(90001));
    ASSERT_NE(again, nullptr);
    // The second call adds a model beside the first and does not replace it, so the point holds
    // two. Clearing the point is not part of InitClothModel.
    EXPECT_EQ(detail->clothModelPoint.Resolve(*detail)->ChildCount(), 2);
    Engine::GameObject* back = detail->InitBackModel(Row(90002));
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->GetTransform().LocalScale().z, 320.0f);
    EXPECT_FLOAT_EQ(back->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(AllOnUiLayer(*back));
    // A row without a model gives null, so callers have to check the result before using it.
    EXPECT_EQ(detail->InitBackModel(Row(90003)), nullptr);
}

}
}
