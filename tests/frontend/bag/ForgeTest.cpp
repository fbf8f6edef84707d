// The forge window, its pages and help, and the role property view, each
// through its template and the window manager: the property lines, the slot
// selection, the page switch asked while hidden, the strengthen request and
// its results, the pages' effects and guides, and the viewed player's model.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "../maincity/GuideTestSupport.h"
#include "BagFixture.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/bag/ForgeManager.h"
#include "frontend/bag/ForgeTabs.h"
#include "frontend/bag/ShowRolePropertyManager.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

constexpr const char* c_ForgePath = "UIRoot/Forge(Clone)";
constexpr const char* c_ForgeRows = "3553\tForge\tUI/Bag/Forge\t\t\t\t\t\t\t\t0\t1\t\n"
                                    "3554\tForgeHelp\tUI/Bag/ForgeHelp\t\t\t\t\t\t\t\t0\t1\t\n"
                                    "3555\tShowRoleProperty\tUI/Bag/ShowRoleProperty\t\t\t\t\t\t\t\t0\t1\t\n";

// Whether the object carries the widget a path's kind names.
bool HasKind(Engine::GameObject& object, ForgeTabPath::Kind kind)
{
    using K = ForgeTabPath::Kind;
    switch (kind) {
    case K::Object:
        return true;
    case K::Label:
        return object.GetComponent<Ui::UILabel>() != nullptr;
    case K::Button:
        return object.GetComponent<Ui::UIButton>() != nullptr;
    case K::Sprite:
        return object.GetComponent<Ui::UISprite>() != nullptr;
    case K::Bar:
        return object.GetComponent<Ui::UIProgressBar>() != nullptr;
    case K::Grid:
        return object.GetComponent<Ui::UIGrid>() != nullptr;
    case K::Texture:
        return object.GetComponent<Ui::UITexture>() != nullptr;
    }
    return false;
}

class ForgeTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        ForgeManager::currentPos = 1;
        UseRows(c_ForgeRows);
        std::istringstream texts("Id\tString\n4\tOK\n1913\tUp to {0} stars\n1916\tTransform failed\n"
                                 "1921\tStar help\\nsecond line\n1922\tEvolution help\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    void TearDown() override
    {
        ForgeManager::currentPos = 1;
        BagFixture::TearDown();
    }
    RoleInfo& Role(int heroId = 2)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        role->m_HeroId = heroId;
        role->m_Money = 5000;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    ForgeManager* Forge()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(ForgeManager::c_WindowName);
        return object ? object->GetComponent<ForgeManager>() : nullptr;
    }
    Engine::GameObject& Root() { return Forge()->GetGameObject(); }
    // Loaded first, as the main city's scene loads it, then shown.
    ForgeManager* Open()
    {
        Forge();
        Windows().ShowWindowByName(ForgeManager::c_WindowName);
        RunFrames(2);
        return Forge();
    }
    bool Drive(const std::string& path)
    {
        UiDriver driver;
        driver.Click(std::string(c_ForgePath) + "/" + path);
        return RunPlan(driver);
    }
    std::vector<int> MarkedFrames()
    {
        std::vector<int> marked;
        for (int i = 0; i < ForgeManager::c_SlotCount; ++i)
            if (At(Root(), "Equip/Equipment/Slot" + std::to_string(i) + "/Frame")->ActiveSelf())
                marked.push_back(i);
        return marked;
    }
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> shown;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            shown.push_back(e->Arg<std::string>(0) + "|" + e->Arg<std::string>(1));
        return shown;
    }
    static void Property(const CharacterProperty& info, GeneralOperationResult result = GeneralOperationResult::LC_Succeed)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestRoleProperty, info, result);
    }
};

TEST_F(ForgeTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<ForgeManager>("UI/Bag/Forge"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<ShowRolePropertyManager>("UI/Bag/ShowRoleProperty"), std::vector<std::string>{});
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    std::vector<std::string> missing;
    auto need = [&](Engine::GameObject& root, const std::string& path) {
        if (!At(root, path))
            missing.push_back(root.Name() + ":" + path);
    };
    for (int i = 0; i < ForgeManager::c_SlotCount; ++i) {
        need(Root(), "Equip/Equipment/Slot" + std::to_string(i) + "/Frame");
        if (i <= 8)
            need(Root(), "Equip/Equipment/Slot" + std::to_string(i) + "/UpgradeTip");
    }
    for (const char* key : ForgeManager::c_PropertyKeys)
        need(Root(), std::string("RoleInfo/DragThing/info/") + key + "/value");
    for (const char* path : {"RoleInfo", "SwitchButton", "SwitchButton/Label", "ReturnButton"})
        need(Root(), path);
    auto paths = [&](Engine::GameObject& root, std::span<const ForgeTabPath> table) {
        for (const ForgeTabPath& p : table) {
            Engine::GameObject* object = At(root, std::string(p.Path));
            if (!object || !HasKind(*object, p.Type))
                missing.push_back(root.Name() + ":" + std::string(p.Path));
        }
    };
    auto pages = [&](const char* page, std::span<const ForgeTabPath> table) {
        Engine::GameObject* object = At(Root(), std::string("Tabs/") + page);
        ASSERT_NE(object, nullptr) << page;
        paths(*object, table);
    };
    pages("QiangHua", QiangHuaManager::Paths());
    pages("ShengXing", ShengXingManager::Paths());
    pages("JinJie", JinJieManager::Paths());
    pages("HuanHua", HuanHuaManager::Paths());
    // The transform page's slot and material cell, and the star-up effects.
    Engine::GameObject* slot = LoadTemplate(HuanHuaManager::c_MaterialSlotTemplate);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->GetComponent<Ui::UIWidget>(), nullptr);
    Engine::GameObject* cell = LoadTemplate(HuanHuaManager::c_MaterialItemTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<MaterialItemManager>(), nullptr);
    EXPECT_NE(cell->GetComponent<Ui::UIWidget>(), nullptr);
    paths(*cell, MaterialItemManager::Paths());
    EXPECT_EQ(QORItemIconUtils::Layout(static_cast<int>(ItemIconType::Equip_Cell))->Icon, "Icon");
    for (const char* effect : ShengXingManager::c_EffectTemplates)
        EXPECT_NE(ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(effect, true), nullptr) << effect;
    Engine::GameObject* help = Windows().TryGetWindowGameObject(ForgeHelpManager::c_WindowName);
    ASSERT_NE(help, nullptr);
    need(*help, "Content");
    need(*help, "Button");
    Engine::GameObject* view = Windows().TryGetWindowGameObject(ShowRolePropertyManager::c_WindowName);
    ASSERT_NE(view, nullptr);
    for (const char* key : ShowRolePropertyManager::c_PropertyKeys)
        need(*view, std::string("info/") + key + "/value");
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(ForgeTest, ThePropertyPanelShowsEachLineInItsFormatAndAFailureAsADialog)
{
    Role();
    ForgeManager* forge = Open();
    ASSERT_NE(forge, nullptr);
    // Opening asks once, closing asks nothing; the captions follow.
    Recorder().Clear();
    Click(Root(), "SwitchButton");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestRoleProperty).size(), 1u);
    EXPECT_EQ(Text(Root(), "SwitchButton/Label"), "关闭属性");
    EXPECT_TRUE(At(Root(), "RoleInfo")->ActiveSelf());

    struct Case {
        const char* Key;
        void (CharacterProperty::*Set)(Operate_Type, float);
        float Value;
        const char* Shown;
    };
    const Case cases[] = {
        {"baoji", &CharacterProperty::SetCritical, 0.1234f, "12.3%"},
        {"baoji", &CharacterProperty::SetCritical, 0.25f, "25%"},
        {"shengminghuifu", &CharacterProperty::SetHpRecover, 3.0f, "3/5S"},
        {"yidong", &CharacterProperty::SetMoveSpeed, 0.05f, "+5%"},
        {"huoshang", &CharacterProperty::SetFireDamage, 12.04f, "12"},
        {"sp", &CharacterProperty::SetEnergyRecover, 2.0f, "2/5S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Shown);
        CharacterProperty info;
        (info.*c.Set)(OT_Absolute, c.Value);
        Property(info);
        EXPECT_EQ(Text(Root(), std::string("RoleInfo/DragThing/info/") + c.Key + "/value"), c.Shown);
        EXPECT_EQ(Text(Root(), "RoleInfo/DragThing/info/nuqi/value"), "+0%");
    }
    // A failure names its code and leaves the labels as they were.
    const std::string before = Text(Root(), "RoleInfo/DragThing/info/baoji/value");
    Recorder().Clear();
    CharacterProperty other;
    other.SetCritical(OT_Absolute, 0.5f);
    Property(other, GeneralOperationResult::LC_Failure_Unknown);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"LC_Failure_Unknown|understand"});
    EXPECT_EQ(Text(Root(), "RoleInfo/DragThing/info/baoji/value"), before);

    Recorder().Clear();
    Click(Root(), "SwitchButton");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestRoleProperty).empty());
    EXPECT_EQ(Text(Root(), "SwitchButton/Label"), "显示属性");
    EXPECT_FALSE(At(Root(), "RoleInfo")->ActiveSelf());

    // After "ge_ui_unsubscribe" an answer changes nothing, shown again too.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    Windows().HideWindowByName(ForgeManager::c_WindowName);
    Open();
    Property(other);
    EXPECT_EQ(Text(Root(), "RoleInfo/DragThing/info/baoji/value"), before);
}

TEST_F(ForgeTest, APageAskedWhileHiddenOpensAtTheNextFrameAndASlotClickMovesTheFrames)
{
    Role(1);
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    forge->SetForgeType(ForgeType::ShengXing, 4);
    EXPECT_EQ(ForgeManager::currentPos, 4);
    Windows().ShowWindowByName(ForgeManager::c_WindowName);
    RunFrames(2);
    EXPECT_FALSE(forge->IsCallPending());
    EXPECT_TRUE(forge->sx.Resolve(*forge)->Value());
    EXPECT_FALSE(forge->qh.Resolve(*forge)->Value());
    EXPECT_TRUE(At(Root(), "Tabs/ShengXing")->ActiveSelf());
    EXPECT_FALSE(At(Root(), "Tabs/QiangHua")->ActiveSelf());
    // The star-up page, on, asks for the soul parts and writes its help line.
    GfxSystem::Tick();
    EXPECT_FALSE(Recorder().Of(GfxTopics::GeXsoulUpdateEquip).empty());
    EXPECT_EQ(Text(Root(), "Tabs/ShengXing/HelpLabel"), "Up to 5 stars");
    // The frame stays where creation marked it until a slot is clicked.
    EXPECT_EQ(MarkedFrames(), std::vector<int>{1});
    EXPECT_EQ(forge->chartexture.Resolve(*forge)->SpriteName(), "kuang-zhan-shi");

    ASSERT_TRUE(Drive("Equip/Equipment/Slot10"));
    EXPECT_EQ(ForgeManager::currentPos, 10);
    EXPECT_EQ(MarkedFrames(), std::vector<int>{10});
    ASSERT_TRUE(Drive("Equip/Equipment/Slot7"));
    EXPECT_EQ(ForgeManager::currentPos, 7);
    EXPECT_EQ(MarkedFrames(), std::vector<int>{7});
}

// A showing with no page asked for refreshes every page; of them only the
// star-up and the evolution page ask for the soul parts, and only when
// theirs is the page switched on.
TEST_F(ForgeTest, AShowingAsksForTheSoulPartsOnceWhenTheStarUpOrEvolutionPageIsOn)
{
    Role();
    struct Case {
        ForgeType Page;
        std::size_t Asks;
    };
    const Case cases[] = {{ForgeType::QiangHua, 0u},
                          {ForgeType::ShengXing, 1u},
                          {ForgeType::JinJie, 1u},
                          {ForgeType::HuanHua, 0u},
                          {ForgeType::ShengXing, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Page));
        Forge()->SetForgeType(c.Page, 1);
        Open();
        Windows().HideWindowByName(ForgeManager::c_WindowName);
        RunFrames(1);
        GfxSystem::Tick();
        Recorder().Clear();
        ASSERT_FALSE(Forge()->IsCallPending());
        Open();
        GfxSystem::Tick();
        EXPECT_EQ(Recorder().Of(GfxTopics::GeXsoulUpdateEquip).size(), c.Asks);
        Windows().HideWindowByName(ForgeManager::c_WindowName);
        RunFrames(1);
    }
}

TEST_F(ForgeTest, StrengthenAsksForTheWornPieceAndFollowsTheResult)
{
    RoleInfo& role = Role();
    role.Bag().m_HeroEquipments[0] = HeroEquipment{3004, 1, 0, 77};
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    forge->SetForgeType(ForgeType::QiangHua, 0);
    Open();
    EXPECT_EQ(Text(Root(), "Tabs/QiangHua/Name"), "Flak Cannon");
    EXPECT_EQ(Text(Root(), "Tabs/QiangHua/Level"), "1");
    Recorder().Clear();
    ASSERT_TRUE(Drive("Tabs/QiangHua/NormalButton"));
    const auto asks = Recorder().Of(LogicTopics::GeUpgradeItem);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->Arg<std::int32_t>(0), 0);
    EXPECT_EQ(asks[0]->Arg<std::int32_t>(1), 3004);
    EXPECT_EQ(asks[0]->Arg<bool>(2), false);

    // The lobby agreed (the lobby client has set the level): the page shows
    // it and the effect restarts.
    LobbyClient::Instance().CurrentRole()->Bag().m_HeroEquipments[0].m_Level = 2;
    Engine::GameObject* fx = At(Root(), "Tabs/QiangHua/QiangHuaFX");
    fx->SetActive(false);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpgradeEquipmentResult, 0, 3004, 0);
    EXPECT_EQ(Text(Root(), "Tabs/QiangHua/Level"), "2");
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_TRUE(Dialogs().empty());
    // A refusal names its code and changes nothing.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpgradeEquipmentResult, 1, 3004, 0);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"LC_Failure_CostError|understand"});
    EXPECT_EQ(Text(Root(), "Tabs/QiangHua/Level"), "2");

    // A slot that wears nothing (9, 10 or an empty one) disables the button.
    for (const char* slot : {"Slot9", "Slot10", "Slot3"}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Drive(std::string("Equip/Equipment/") + slot));
        EXPECT_FALSE(At(Root(), "Tabs/QiangHua/NormalButton")->GetComponent<Ui::UIButton>()->IsEnabled());
        Recorder().Clear();
        Drive("Tabs/QiangHua/NormalButton");
        EXPECT_TRUE(Recorder().Of(LogicTopics::GeUpgradeItem).empty());
    }
    // The other pages' checks answer no for every position.
    ForgeChecks checks;
    for (int p = 0; p < 9; ++p)
        EXPECT_FALSE(checks.CanUpLevel(p) || checks.CanEvolution(p) || checks.CanUpStar(p)) << p;
}

TEST_F(ForgeTest, TheStarUpEffectsReuseTheirTriplesAndTheTargetIsTheFillEdge)
{
    Role();
    ForgeManager* forge = Forge();
    forge->SetForgeType(ForgeType::ShengXing, 1);
    Open();
    ShengXingManager* star = forge->shengxingManager.Resolve(*forge);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->foreWidth, 301);
    star->bar.Resolve(*star)->SetValue(0.5f);
    EXPECT_FLOAT_EQ(star->TargetPoint().x, 0.5f);
    for (int i = 0; i < 3; ++i)
        star->PlaySuccessFX();
    EXPECT_EQ(star->InUseCount(), 3u);
    EXPECT_EQ(star->PooledCount(), 0u);
    // Each triple is made of the three effects, under the bar's foreground:
    // the cast at the start point, the star leaving the move point, the
    // collect effect on the fill edge.
    Engine::Transform& fore = star->fore.Resolve(*star)->GetTransform();
    const std::array<Engine::GameObject*, 3> first = star->InUse(0);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(ShengXingManager::c_EffectTemplates[i]);
        ASSERT_NE(first[i], nullptr);
        EXPECT_EQ(first[i]->GetTransform().Parent(), &fore);
        EXPECT_TRUE(first[i]->ActiveSelf());
    }
    EXPECT_EQ(first[0]->GetTransform().LocalPosition(), star->startFXPos.Resolve(*star)->LocalPosition());
    EXPECT_EQ(first[2]->GetTransform().LocalPosition(), star->TargetPoint());
    EXPECT_NE(star->InUse(1)[1], first[1]);
    star->RecycleFX();
    EXPECT_FALSE(first[1]->ActiveSelf());
    star->PlaySuccessFX();
    EXPECT_EQ(star->InUseCount(), 3u);
    EXPECT_EQ(star->PooledCount(), 0u);
    // The recycled triple came back, newest in use, and is shown again.
    EXPECT_EQ(star->InUse(2)[1], first[1]);
    EXPECT_TRUE(first[1]->ActiveSelf());
    EXPECT_EQ(first[1]->GetTransform().LocalPosition(), star->moveFXPos.Resolve(*star)->LocalPosition());
    // Hiding the page returns every triple in use.
    ASSERT_TRUE(Drive("Toggles/QiangHua"));
    EXPECT_EQ(star->InUseCount(), 0u);
    EXPECT_EQ(star->PooledCount(), 3u);
}

// The star of a success effect flies from the move point to the bar's fill
// edge in the flight time, following the edge when the bar moves; each
// triple goes back to the pool three seconds of game time after its play,
// oldest first, and the next play takes it again.
TEST_F(ForgeTest, TheStarFliesToTheFillEdgeAndEachTripleReturnsThreeSecondsAfterItsPlay)
{
    Role();
    ForgeManager* forge = Forge();
    forge->SetForgeType(ForgeType::ShengXing, 1);
    Open();
    ShengXingManager* star = forge->shengxingManager.Resolve(*forge);
    ASSERT_NE(star, nullptr);
    Ui::UIProgressBar* bar = star->bar.Resolve(*star);
    const Engine::Vector3 from = star->moveFXPos.Resolve(*star)->LocalPosition();
    bar->SetValue(0.5f);
    ASSERT_LT(from.y, star->TargetPoint().y) << "the template's star starts below the edge";

    star->PlaySuccessFX();
    Engine::GameObject* flying = star->InUse(0)[1];
    ASSERT_NE(flying, nullptr);
    // A tenth of a second in (0.016 s frames, a step each), the star is on
    // its way along the line to the edge.
    RunFrames(6);
    Engine::Vector3 to = star->TargetPoint();
    Engine::Vector3 at = flying->GetTransform().LocalPosition();
    EXPECT_GT(at.y, from.y);
    EXPECT_LT(at.y, to.y - (to.y - from.y) / 2.0f);
    EXPECT_NEAR((at.x - from.x) / (to.x - from.x), (at.y - from.y) / (to.y - from.y), 1e-3f);
    // The bar grows meanwhile: the star ends on the new edge and stays.
    bar->SetValue(0.8f);
    RunFrames(60);
    to = star->TargetPoint();
    at = flying->GetTransform().LocalPosition();
    const float step = (to - from).Magnitude() / 40.0f;
    EXPECT_NEAR(at.x, to.x, step);
    EXPECT_NEAR(at.y, to.y, step);
    RunFrames(5);
    EXPECT_EQ(flying->GetTransform().LocalPosition(), at);

    // Played again at 1.136 s and 2.128 s: three triples in use.
    star->PlaySuccessFX();
    RunFrames(62);
    star->PlaySuccessFX();
    EXPECT_EQ(star->InUseCount(), 3u);
    EXPECT_EQ(star->PooledCount(), 0u);
    const std::array<Engine::GameObject*, 3> first = star->InUse(0);
    // At 2.976 s the first is still in use; at 3.024 s it is pooled, hidden.
    RunFrames(53);
    EXPECT_EQ(star->InUseCount(), 3u);
    RunFrames(3);
    EXPECT_EQ(star->InUseCount(), 2u);
    EXPECT_EQ(star->PooledCount(), 1u);
    for (Engine::GameObject* object : first)
        EXPECT_FALSE(object->ActiveSelf());
    // A fourth play takes that triple instead of making one.
    star->PlaySuccessFX();
    EXPECT_EQ(star->InUseCount(), 3u);
    EXPECT_EQ(star->PooledCount(), 0u);
    EXPECT_EQ(star->InUse(2), first);
    EXPECT_TRUE(first[1]->ActiveSelf());
    EXPECT_EQ(first[1]->GetTransform().LocalPosition(), from);
    // The other two follow at their own three seconds (4.136 s, 5.128 s).
    RunFrames(72);
    EXPECT_EQ(star->InUseCount(), 2u);
    EXPECT_EQ(star->PooledCount(), 1u);
    RunFrames(62);
    EXPECT_EQ(star->InUseCount(), 1u);
    EXPECT_EQ(star->PooledCount(), 2u);
    EXPECT_EQ(star->InUse(0), first);
}

// The star-up bar's routine: one hundredth a frame from start to end, the
// label counting up from the current experience while below the end's
// experience, then the page's SetInfo (the soul parts asked for again).
TEST_F(ForgeTest, TheStarUpBarFillsAHundredthAFrameCountsTheExperienceAndEndsInSetInfo)
{
    Role();
    ForgeManager* forge = Forge();
    forge->SetForgeType(ForgeType::ShengXing, 1);
    Open();
    ShengXingManager* star = forge->shengxingManager.Resolve(*forge);
    ASSERT_NE(star, nullptr);
    Ui::UIProgressBar* bar = star->bar.Resolve(*star);
    Ui::UILabel* label = star->barLabel.Resolve(*star);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    star->currentExp = 5;
    label->SetText("before");
    GfxSystem::Tick();
    Recorder().Clear();
    star->StartRoutine(star->BarAnimation(0.2f, 0.3f, 8, 20));
    // The first step runs at once; each later one a frame after it.
    std::vector<std::string> labels{label->Text()};
    std::vector<float> values{bar->Value()};
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        labels.push_back(label->Text());
        values.push_back(bar->Value());
    }
    EXPECT_NEAR(values[0], 0.21f, 1e-4f);
    EXPECT_NEAR(values[1], 0.22f, 1e-4f);
    EXPECT_NEAR(values.back(), 0.3f, 0.011f);
    EXPECT_GE(values.back(), 0.29f - 1e-4f) << "the loop runs while below end - 0.01";
    EXPECT_EQ(labels[0], "6/20");
    EXPECT_EQ(labels[1], "7/20");
    // From the count of 8 on the label keeps the last count below it.
    EXPECT_EQ(labels[2], "7/20");
    EXPECT_EQ(labels.back(), "7/20");
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::GeXsoulUpdateEquip).size(), 1u) << "SetInfo once, at the end";
    // A bar already full ends at once in SetInfo.
    Recorder().Clear();
    star->StartRoutine(star->BarAnimation(0.5f, 0.5f, 8, 20));
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::GeXsoulUpdateEquip).size(), 1u);
    EXPECT_NEAR(bar->Value(), values.back(), 1e-6f);
}

TEST_F(ForgeTest, TheHelpButtonsFillTheHelpWindowAndTheTransformNeedsAMaterial)
{
    Role();
    ForgeManager* forge = Forge();
    forge->SetForgeType(ForgeType::ShengXing, 1);
    Open();
    // Not loaded, the help shows nothing; loaded, it is filled and shown.
    ASSERT_TRUE(Drive("Tabs/ShengXing/HelpButton"));
    EXPECT_EQ(Windows().GetWindowGoByName(ForgeHelpManager::c_WindowName), nullptr);
    Engine::GameObject* help = Windows().TryGetWindowGameObject(ForgeHelpManager::c_WindowName);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Drive("Tabs/ShengXing/HelpButton"));
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_EQ(help->GetTransform().Find("Content")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
              "Star help\nsecond line");
    // The evolution page's help fills it with its own text.
    Windows().HideWindowByName(ForgeHelpManager::c_WindowName);
    forge->SetForgeType(ForgeType::JinJie, 1);
    RunFrames(2);
    ASSERT_TRUE(Drive("Tabs/JinJie/HelpButton"));
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_EQ(help->GetTransform().Find("Content")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
              "Evolution help");

    // The transform button with no material chosen does nothing.
    forge->SetForgeType(ForgeType::HuanHua, 1);
    RunFrames(2);
    HuanHuaManager* transform = forge->huanhuaManager.Resolve(*forge);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->CurrentUseMaterial(), nullptr);
    Engine::GameObject* fx = At(Root(), "Tabs/HuanHua/FX01");
    transform->HuanHuaButtonClick();
    EXPECT_FALSE(fx->ActiveSelf());
    // A material chosen shows the slot; the transform result resets it.
    transform->SetPreviewInfo(std::make_shared<ItemDataInfo>(3004, 5, 1));
    EXPECT_TRUE(At(Root(), "Tabs/HuanHua/MaterialUseSlot/Icon")->ActiveSelf());
    transform->HuanHuaButtonClick();
    EXPECT_TRUE(fx->ActiveSelf());
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeXsoulUseItemResult, 0, 1, 3004);
    EXPECT_EQ(transform->CurrentUseMaterial(), nullptr);
    EXPECT_FALSE(At(Root(), "Tabs/HuanHua/MaterialUseSlot/Icon")->ActiveSelf());
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeXsoulUseItemResult, 3, 1, 3004);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Transform failed|OK"});
}

TEST_F(ForgeTest, TheMaterialGridHoldsTwentySlotsAtLeastAndACellForEachMaterial)
{
    Role();
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    forge->SetForgeType(ForgeType::HuanHua, 1);
    Open();
    HuanHuaManager* page = forge->huanhuaManager.Resolve(*forge);
    ASSERT_NE(page, nullptr);
    Engine::Transform& grid = At(Root(), "Tabs/HuanHua/MaterialGrid")->GetTransform();
    auto materials = [](std::size_t n) {
        std::vector<std::shared_ptr<ItemDataInfo>> list;
        for (std::size_t i = 0; i < n; ++i)
            list.push_back(std::make_shared<ItemDataInfo>(3001 + static_cast<int>(i % 6), 0, static_cast<int>(i) + 1));
        return list;
    };
    struct Case {
        std::size_t Materials;
        std::size_t Slots;
    };
    // A refill replaces the last filling: the grid never holds more than one.
    const Case cases[] = {{3, 20}, {25, 25}, {0, 20}, {20, 20}, {21, 21}, {3, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Materials);
        const auto list = materials(c.Materials);
        page->InitMaterialSlot(list);
        EXPECT_EQ(page->SlotCount(), c.Slots);
        EXPECT_EQ(page->CellCount(), c.Materials);
        EXPECT_EQ(static_cast<std::size_t>(grid.ChildCount()), c.Slots);
        for (std::size_t i = 0; i < c.Materials; ++i) {
            Engine::GameObject* cell = page->Cell(i);
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->GetTransform().Parent(), &page->Slot(i)->GetTransform()) << i;
            EXPECT_EQ(Text(*cell, "LabelNum"), std::to_string(i + 1)) << i;
            EXPECT_NE(At(*cell, "Icon")->GetComponent<Ui::UITexture>()->MainTexture(), nullptr) << i;
            EXPECT_EQ(cell->GetComponent<MaterialItemManager>()->itemData, list[i]) << i;
        }
        // Laid out five to a line, 70 apart.
        EXPECT_EQ(page->Slot(6)->GetTransform().LocalPosition(), Engine::Vector3(70.0f, -70.0f, 0.0f));
    }

    // A tap on a cell chooses its material; the transform then plays.
    const auto list = materials(3);
    page->InitMaterialSlot(list);
    ASSERT_TRUE(Drive("Tabs/HuanHua/MaterialGrid/MaterialSlot(Clone)/MaterialItem(Clone)"));
    EXPECT_EQ(page->CurrentUseMaterial(), list[0]);
    EXPECT_TRUE(At(Root(), "Tabs/HuanHua/MaterialUseSlot/Icon")->ActiveSelf());
    EXPECT_NE(At(Root(), "Tabs/HuanHua/MaterialUseSlot/Icon")->GetComponent<Ui::UITexture>()->MainTexture(), nullptr);
    Engine::GameObject* fx = At(Root(), "Tabs/HuanHua/FX01");
    fx->SetActive(false);
    ASSERT_TRUE(Drive("Tabs/HuanHua/Button"));
    EXPECT_TRUE(fx->ActiveSelf());
    // Emptied, the grid keeps nothing and the choice stays until the page shows again.
    page->InitMaterialList();
    EXPECT_EQ(grid.ChildCount(), 0);
    EXPECT_EQ(page->CellCount(), 0u);
    EXPECT_EQ(page->CurrentUseMaterial(), list[0]);
    forge->SetForgeType(ForgeType::QiangHua, 1);
    RunFrames(2);
    forge->SetForgeType(ForgeType::HuanHua, 1);
    RunFrames(2);
    EXPECT_EQ(page->CurrentUseMaterial(), nullptr);
    EXPECT_FALSE(At(Root(), "Tabs/HuanHua/MaterialUseSlot/Icon")->ActiveSelf());
}

TEST_F(ForgeTest, TheForgeFillsTheMaterialGridWithTheBagsEquipment)
{
    RoleInfo& role = Role();
    // Two pieces of equipment among parts; an emptied stack is no material.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 11, 3));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(3002, 12, 1));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(2001, 13, 5));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(3004, 14, 2));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(3001, 15, 0));
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    Open();
    HuanHuaManager* page = forge->huanhuaManager.Resolve(*forge);
    ASSERT_NE(page, nullptr);
    auto materials = [&] {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < page->CellCount(); ++i) {
            const auto& data = page->Cell(i)->GetComponent<MaterialItemManager>()->itemData;
            shown.push_back(std::to_string(data->ItemId()) + "x" + std::to_string(data->ItemNum()));
        }
        return shown;
    };
    // Filled at the showing, before the transform page is first shown.
    EXPECT_EQ(page->SlotCount(), 20u);
    EXPECT_EQ(materials(), (std::vector<std::string>{"3002x1", "3004x2"}));
    // The player turns to the transform page: the bag as it is now.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(3001, 16, 1));
    ASSERT_TRUE(Drive("Toggles/HuanHua"));
    EXPECT_TRUE(At(Root(), "Tabs/HuanHua")->ActiveSelf());
    EXPECT_EQ(materials(), (std::vector<std::string>{"3002x1", "3004x2", "3001x1"}));
    EXPECT_EQ(At(Root(), "Tabs/HuanHua/MaterialGrid")->GetTransform().ChildCount(), 20);
    role.Bag().m_Items.pop_back();

    // A transform done refills the grid from the bag as it is now, once.
    role.Bag().m_Items.erase(role.Bag().m_Items.begin() + 1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeXsoulUseItemResult, 0, 1, 3002);
    EXPECT_EQ(materials(), std::vector<std::string>{"3004x2"});
    EXPECT_EQ(At(Root(), "Tabs/HuanHua/MaterialGrid")->GetTransform().ChildCount(), 20);
    // A refused one changes nothing in the grid.
    role.Bag().m_Items.clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeXsoulUseItemResult, 3, 1, 3004);
    EXPECT_EQ(materials(), std::vector<std::string>{"3004x2"});
    // Shown again, the grid holds the bag's again.
    Windows().HideWindowByName(ForgeManager::c_WindowName);
    RunFrames(1);
    Windows().ShowWindowByName(ForgeManager::c_WindowName);
    RunFrames(2);
    EXPECT_TRUE(materials().empty());
    EXPECT_EQ(page->SlotCount(), 20u);
}

TEST_F(ForgeTest, EachPageStartsItsGuidesByWhichStepsAreFinished)
{
    UseRows(std::string(c_ForgeRows) + "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                       "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n");
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    struct ResetGuides {
        ~ResetGuides() { UIBeginnerGuideManager::Instance().Reset(); }
    } resetGuides;
    using T = UINewbieGuideTriggerType;
    // One guide a trigger, shown with its dialog, so that each trigger that
    // shows one marks it seen: 80 plus the trigger's number.
    const T triggers[] = {T::T_QIANGHUA,  T::T_SHENGXINGTOGGLE, T::T_HUANHUATOGGLE, T::T_JINJIETOGGLE,
                          T::T_SHENGXING, T::T_HUANHUA,         T::T_JINJIE};
    std::vector<GuideRow> rows;
    for (T trigger : triggers)
        rows.push_back({.Id = 80 + static_cast<int>(trigger), .Trigger = static_cast<int>(trigger),
                        .Path = "Toggles/QiangHua", .NeedDialog = true});
    NewbieGuideProvider table;
    LoadGuideRows(table, rows);
    auto guide = [](T trigger) { return 80 + static_cast<int>(trigger); };

    struct Case {
        const char* Name;
        ForgeType Page;
        std::vector<int> Finished;
        std::vector<int> Shown;
    };
    const std::vector<int> allStar = {32, 33, 34};
    const Case cases[] = {
        {"strengthen, nothing finished", ForgeType::QiangHua, {}, {guide(T::T_QIANGHUA)}},
        {"strengthen, one step left", ForgeType::QiangHua, {3, 5}, {guide(T::T_QIANGHUA)}},
        {"strengthen, all finished", ForgeType::QiangHua, {3, 4, 5}, {}},
        {"star-up, only the toggle left", ForgeType::ShengXing, {33, 34}, {guide(T::T_SHENGXINGTOGGLE)}},
        {"star-up, nothing finished: toggle first", ForgeType::ShengXing, {},
         {guide(T::T_SHENGXINGTOGGLE), guide(T::T_SHENGXING)}},
        {"star-up, the toggle finished", ForgeType::ShengXing, {32, 34}, {guide(T::T_SHENGXING)}},
        {"star-up, all finished", ForgeType::ShengXing, allStar, {}},
        {"transform, the click left", ForgeType::HuanHua, {36, 37, 38, 39}, {guide(T::T_HUANHUA)}},
        {"transform, the toggle left", ForgeType::HuanHua, {37, 38, 39, 40}, {guide(T::T_HUANHUATOGGLE)}},
        {"transform, all finished", ForgeType::HuanHua, {36, 37, 38, 39, 40}, {}},
        {"evolution, nothing finished: toggle first", ForgeType::JinJie, {},
         {guide(T::T_JINJIETOGGLE), guide(T::T_JINJIE)}},
        {"evolution, the click left", ForgeType::JinJie, {44, 45, 46, 47}, {guide(T::T_JINJIE)}},
        {"evolution, all finished", ForgeType::JinJie, {44, 45, 46, 47, 48}, {}},
    };
    MakeGuideRole(10);
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        guides.Reset();
        guides.InitNewbieGuideData(table);
        MakeGuideRole(10, c.Finished);
        // Another page first, so that the page asked becomes active anew.
        Forge()->SetForgeType(c.Page == ForgeType::QiangHua ? ForgeType::JinJie : ForgeType::QiangHua, 1);
        RunFrames(2);
        Recorder().Clear();
        Forge()->SetForgeType(c.Page, 1);
        RunFrames(2);
        std::vector<int> shown;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSetNewbieActionFlag))
            shown.push_back(e->Arg<std::int32_t>(0));
        EXPECT_EQ(shown, c.Shown);
    }
}

// Each showing of the forge runs its own four guide checks, in order: a
// guide of the role's level range that is not finished starts its trigger.
// (The strengthen steps are finished here, so the strengthen page, the one
// shown, starts nothing of its own.)
TEST_F(ForgeTest, AShowingStartsTheWindowsGuidesOfTheRolesLevelThatAreNotFinished)
{
    UseRows(std::string(c_ForgeRows) + "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                       "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n");
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    struct ResetGuides {
        ~ResetGuides() { UIBeginnerGuideManager::Instance().Reset(); }
    } resetGuides;
    using T = UINewbieGuideTriggerType;
    const T triggers[] = {T::T_QIANGHUA, T::T_SHENGXINGTOGGLE, T::T_HUANHUATOGGLE, T::T_JINJIETOGGLE};
    auto shownFor = [](T trigger) { return 80 + static_cast<int>(trigger); };
    struct Case {
        const char* Name;
        std::string LevelOf44;
        std::vector<int> Finished;
        std::vector<int> Shown;
    };
    const std::vector<int> strengthen = {3, 4, 5};
    auto with = [&](std::vector<int> more) {
        more.insert(more.end(), strengthen.begin(), strengthen.end());
        return more;
    };
    const Case cases[] = {
        {"none finished",
         "1",
         strengthen,
         {shownFor(T::T_SHENGXINGTOGGLE), shownFor(T::T_HUANHUATOGGLE), shownFor(T::T_JINJIETOGGLE)}},
        {"the transform toggle finished",
         "1",
         with({36}),
         {shownFor(T::T_SHENGXINGTOGGLE), shownFor(T::T_JINJIETOGGLE)}},
        {"the evolution toggle above the role's level",
         "20",
         strengthen,
         {shownFor(T::T_SHENGXINGTOGGLE), shownFor(T::T_HUANHUATOGGLE)}},
        {"all finished", "1", with({32, 36, 44}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The window's four guides, checked by level and flag; one guide a
        // trigger, shown with its dialog, so that each trigger marks it seen.
        std::vector<GuideRow> rows;
        for (int id : {3, 32, 36})
            rows.push_back({.Id = id, .Trigger = 99});
        rows.push_back({.Id = 44, .LevelMin = c.LevelOf44, .Trigger = 99});
        for (T trigger : triggers)
            rows.push_back({.Id = shownFor(trigger),
                            .Trigger = static_cast<int>(trigger),
                            .Path = "Toggles/QiangHua",
                            .NeedDialog = true});
        NewbieGuideProvider table;
        LoadGuideRows(table, rows);
        guides.Reset();
        guides.InitNewbieGuideData(table);
        MakeGuideRole(10, c.Finished);
        Forge()->SetForgeType(ForgeType::QiangHua, 1);
        Recorder().Clear();
        ASSERT_NE(Open(), nullptr);
        std::vector<int> shown;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSetNewbieActionFlag))
            shown.push_back(e->Arg<std::int32_t>(0));
        EXPECT_EQ(shown, c.Shown);
        Windows().HideWindowByName(ForgeManager::c_WindowName);
        RunFrames(1);
    }
}

TEST_F(ForgeTest, TheLegacyGuideStartsAQuarterSecondAfterItsObjectShowsUnlessAllThreeStepsAreFinished)
{
    UseRows(std::string(c_ForgeRows) + "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                       "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n");
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    struct ResetGuides {
        ~ResetGuides() { UIBeginnerGuideManager::Instance().Reset(); }
    } resetGuides;
    constexpr int c_Guide = 95;
    NewbieGuideProvider table;
    LoadGuideRows(table, {{.Id = c_Guide,
                           .Trigger = static_cast<int>(UINewbieGuideTriggerType::T_LegacyStoneEquip),
                           .Path = "Stone",
                           .NeedDialog = true}});
    MakeGuideRole(10);
    ASSERT_NE(Open(), nullptr);
    // The window that carries the guide, with the guide's target.
    Engine::GameObject* holder = Engine::CreateGameObject("Legacy");
    holder->GetTransform().SetParent(&Root().GetTransform());
    Engine::CreateGameObject("Stone")->GetTransform().SetParent(&holder->GetTransform());
    holder->SetActive(false);
    holder->AddComponent<LegacyGuide>();

    struct Case {
        std::vector<int> Finished;
        bool Shown;
    };
    const Case cases[] = {{{}, true}, {{21, 22}, true}, {{23}, true}, {{21, 22, 23}, false}};
    auto shown = [this] {
        std::vector<int> ids;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSetNewbieActionFlag))
            ids.push_back(e->Arg<std::int32_t>(0));
        return ids;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Finished.size());
        guides.Reset();
        guides.InitNewbieGuideData(table);
        MakeGuideRole(10, c.Finished);
        holder->SetActive(false);
        Recorder().Clear();
        holder->SetActive(true);
        RunFrames(12);  // 0.19 s
        EXPECT_EQ(shown(), std::vector<int>{});
        RunFrames(6);  // past 0.25 s
        EXPECT_EQ(shown(), c.Shown ? std::vector<int>{c_Guide} : std::vector<int>{});
    }
}

// ---- the role property view

class RolePropertyViewTest : public ForgeTest {
protected:
    ShowRolePropertyManager* View()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(ShowRolePropertyManager::c_WindowName);
        return object ? object->GetComponent<ShowRolePropertyManager>() : nullptr;
    }
    static std::unique_ptr<MechaInfo> Player(const std::string& nick, int linkId, const std::string& model)
    {
        auto info = std::make_unique<MechaInfo>(1);
        info->SetNickName(nick);
        info->SetLinkId(linkId);
        info->Appearance().SetModel(model);
        return info;
    }
};

// The forge's model preview: the hero's model under the avatar point, its
// scene-only children gone, on the UI layer at 320 times; the same model
// again is the same copy, and a hero without a row or a model shows none.
TEST_F(ForgeTest, TheModelPreviewMakesTheHerosModelOnceOnTheUiLayer)
{
    if (Engine::LayerMask::NameToLayer("UI") < 0)
        Engine::LayerMask::DefineLayer(5, "UI");
    const int ui = Engine::LayerMask::NameToLayer("UI");
    std::istringstream players("Id\tModel\n1\tUI/Fixture/HeroPreviewModel\n2\t\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&players);
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->GetCurrentModel(), nullptr) << "no role";
    RoleInfo& role = Role(1);
    Engine::Transform* point = forge->avatarPoint.Resolve(*forge);
    ASSERT_NE(point, nullptr);
    Engine::GameObject* model = forge->GetCurrentModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), point);
    std::vector<std::string> children;
    for (const Engine::Transform* child : model->GetTransform().Children())
        children.push_back(child->GetGameObject().Name());
    EXPECT_EQ(children, std::vector<std::string>{"Body"});
    EXPECT_EQ(model->Layer(), ui);
    EXPECT_EQ(model->GetTransform().Find("Body")->GetGameObject().Layer(), ui);
    EXPECT_EQ(model->GetTransform().LocalScale(), Engine::Vector3(320.0f, 320.0f, 320.0f));
    EXPECT_EQ(model->GetTransform().LocalPosition(), Engine::Vector3());
    EXPECT_EQ(forge->GetCurrentModel(), model);
    EXPECT_EQ(point->ChildCount(), 1);
    // A hero without a row keeps the copy; one whose row has no model shows none.
    role.m_HeroId = 7;
    EXPECT_EQ(forge->GetCurrentModel(), nullptr);
    EXPECT_EQ(point->ChildCount(), 1);
    role.m_HeroId = 2;
    EXPECT_EQ(forge->GetCurrentModel(), nullptr);
    EXPECT_EQ(point->ChildCount(), 0);
}

// The upgrade marks follow the three checks of each of the nine worn
// positions, and the city's red dot of forging hears whether any is upgradable.
TEST_F(ForgeTest, TheUpgradeMarksFollowTheChecksOfEachWornPosition)
{
    struct Rules final : ForgeUpgradeRules {
        bool CanUpLevel(int pos) const override { return pos == 2; }
        bool CanEvolution(int pos) const override { return pos == 5; }
        bool CanUpStar(int pos) const override { return pos == 8 || pos == 9; }
    };
    struct Restore {
        ~Restore() { ForgeUpgradeRules::SetForTests(nullptr); }
    } restore;
    ForgeManager* forge = Forge();
    ASSERT_NE(forge, nullptr);
    auto marks = [&] {
        std::vector<int> shown;
        for (int p = 0; p < 9; ++p)
            if (At(Root(), "Equip/Equipment/Slot" + std::to_string(p) + "/UpgradeTip")->ActiveSelf())
                shown.push_back(p);
        return shown;
    };
    auto told = [&] {
        std::vector<bool> values;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeSystemNewTipStateChange)) {
            EXPECT_EQ(e->Arg<SystemNewTipType>(0), SystemNewTipType::Equip_Upgrade);
            values.push_back(e->Arg<bool>(1));
        }
        return values;
    };
    for (int p = 0; p < 9; ++p)
        At(Root(), "Equip/Equipment/Slot" + std::to_string(p) + "/UpgradeTip")->SetActive(true);
    Recorder().Clear();
    forge->CheckHasUpgrade();
    EXPECT_EQ(marks(), std::vector<int>{});
    EXPECT_EQ(told(), std::vector<bool>{false});

    const Rules rules;
    ForgeUpgradeRules::SetForTests(&rules);
    Recorder().Clear();
    forge->CheckHasUpgrade();
    EXPECT_EQ(marks(), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(told(), std::vector<bool>{true});
}

TEST_F(RolePropertyViewTest, TheViewShowsThePlainMovementAndKeepsOneModel)
{
    if (Engine::LayerMask::NameToLayer("UI") < 0)
        Engine::LayerMask::DefineLayer(5, "UI");
    ShowRolePropertyManager* view = View();
    ASSERT_NE(view, nullptr);
    Windows().ShowWindowByName(ShowRolePropertyManager::c_WindowName);
    RunFrames(1);
    Engine::GameObject& root = view->GetGameObject();
    CharacterProperty property;
    property.SetMoveSpeed(OT_Absolute, 4.5f);
    property.SetEnergyRecover(OT_Absolute, 2.0f);
    auto first = Player("[b]Ann[/b]", 1, "UI/Fixture/HeroPreviewModel");
    ShowRoleProperty entry;
    EXPECT_TRUE(entry.InitUI(root, *first, property));
    EXPECT_EQ(Text(root, "info/yidong/value"), "4.5");
    EXPECT_EQ(Text(root, "info/nengliang/value"), "2/5S");
    EXPECT_EQ(Text(root, "info/nuqi/value"), "+0%");
    EXPECT_EQ(Text(root, "Name"), "[b]Ann[/b]");
    Engine::GameObject* model = view->Avatar();
    ASSERT_NE(model, nullptr);
    // Quad, Camera and shadowSimple go; the model is on the UI layer at 320.
    std::vector<std::string> children;
    for (const Engine::Transform* child : model->GetTransform().Children())
        children.push_back(child->GetGameObject().Name());
    EXPECT_EQ(children, std::vector<std::string>{"Body"});
    EXPECT_EQ(model->GetTransform().LocalScale(), Engine::Vector3(320.0f, 320.0f, 320.0f));

    // A second player: exactly one model under the point, the second's.
    auto second = Player("Bob", 2, "UI/Fixture/HeroPreviewModel");
    view->InitUI(second.get(), &property);
    RunFrames(1);
    EXPECT_EQ(view->avatarPoint.Resolve(*view)->ChildCount(), 1);
    EXPECT_EQ(Text(root, "Name"), "Bob");
    // A missing property record changes nothing.
    auto third = Player("Cid", 3, "");
    view->InitUI(third.get(), nullptr);
    EXPECT_EQ(Text(root, "Name"), "Bob");
    EXPECT_EQ(view->avatarPoint.Resolve(*view)->ChildCount(), 1);
    // A player without a model name leaves no model, not a copy of the last.
    view->InitUI(third.get(), &property);
    RunFrames(1);
    EXPECT_EQ(view->Avatar(), nullptr);
    EXPECT_EQ(view->avatarPoint.Resolve(*view)->ChildCount(), 0);
    EXPECT_EQ(ShowRolePropertyManager::GetEquipStar(), 6);
    // A window without the view is not filled.
    EXPECT_FALSE(entry.InitUI(Root(), *first, property));
}

}  // namespace
}  // namespace FrontendTests
