// Panels and the root: draw calls grouped by atlas in depth order with
// render queues, widgets moving into a panel added at run time, alpha down
// the tree, the root's active height, and the toolkit camera's hit test
// (depth, clipping, disabled buttons).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/PointerHits.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

struct CallShape {
    std::string Material;
    int RenderQueue;
    std::vector<std::string> Widgets;
    bool operator==(const CallShape&) const = default;
};

std::vector<CallShape> Shapes(Ui::UIPanel& panel)
{
    std::vector<CallShape> shapes;
    for (const Ui::UIDrawCall& call : panel.DrawCalls()) {
        CallShape shape{call.Material, call.RenderQueue, {}};
        for (const Ui::UIWidget* widget : call.Widgets)
            shape.Widgets.push_back(widget->Name());
        shapes.push_back(shape);
    }
    return shapes;
}

class UiPanelTest : public UiTest { };

TEST_F(UiPanelTest, DrawCallsGroupWidgetsByAtlasInDepthOrderWithQueuesFromThePanelStart)
{
    auto a = MakeAtlas("AtlasA", {"a"});
    auto b = MakeAtlas("AtlasB", {"b"});
    auto c = MakeAtlas("AtlasC", {"c"});
    Ui::UIPanel* window = MakePanel("Window", 1);
    Engine::GameObject& host = window->GetGameObject();
    struct Row {
        const char* Name;
        int Depth;
        std::shared_ptr<Engine::SpriteAtlas> Atlas;
    };
    const Row rows[] = {{"Back", 0, a}, {"Frame", 1, a}, {"Icon", 2, b},
                        {"Glow", 3, c}, {"Badge", 4, c}, {"Top", 5, a}};
    // Made out of depth order: the list sorts them.
    for (int i = 5; i >= 0; --i) {
        Ui::UISprite* sprite = MakeSprite(rows[i].Name, host, rows[i].Depth, 0, 0, 10, 10, false);
        sprite->SetAtlas(rows[i].Atlas);
    }
    auto* label = MakeSprite("Unused", host, 9, 0, 0, 10, 10, false);
    (void)label;  // no atlas: nothing to draw, in no draw call
    EXPECT_EQ(Shapes(*window), (std::vector<CallShape>{{"AtlasA", 3000, {"Back", "Frame"}},
                                                       {"AtlasB", 3001, {"Icon"}},
                                                       {"AtlasC", 3002, {"Glow", "Badge"}},
                                                       {"AtlasA", 3003, {"Top"}}}));
    auto* icon = host.GetTransform().Find("Icon")->GetGameObject().GetComponent<Ui::UISprite>();
    ASSERT_NE(icon->DrawCall(), nullptr);
    EXPECT_EQ(icon->DrawCall()->RenderQueue, 3001);
    EXPECT_EQ(host.GetTransform().Find("Unused")->GetGameObject().GetComponent<Ui::UISprite>()->DrawCall(), nullptr);

    // A panel above it numbers on; a "start at" panel starts where it says
    // and the next automatic one goes on after it.
    Ui::UIPanel* tips = MakePanel("Tips", 2);
    MakeSprite("Tip", tips->GetGameObject(), 0, 0, 0, 10, 10, false)->SetAtlas(b);
    Ui::UIPanel* dragged = MakePanel("Dragged", 3);
    dragged->SetRenderQueue(Ui::UIPanel::RenderQueue::StartAt);
    dragged->SetStartingRenderQueue(3400);
    MakeSprite("Skill", dragged->GetGameObject(), 0, 0, 0, 10, 10, false)->SetAtlas(c);
    MakeSprite("Quality", dragged->GetGameObject(), 1, 0, 0, 10, 10, false)->SetAtlas(a);
    Ui::UIPanel* last = MakePanel("Last", 4);
    MakeSprite("End", last->GetGameObject(), 0, 0, 0, 10, 10, false)->SetAtlas(a);
    EXPECT_EQ(Shapes(*tips), (std::vector<CallShape>{{"AtlasB", 3004, {"Tip"}}}));
    EXPECT_EQ(Shapes(*dragged), (std::vector<CallShape>{{"AtlasC", 3400, {"Skill"}}, {"AtlasA", 3401, {"Quality"}}}));
    EXPECT_EQ(Shapes(*last), (std::vector<CallShape>{{"AtlasA", 3402, {"End"}}}));

    // A change of depth rebuilds; the lists stay as they are otherwise.
    const Ui::UIDrawCall* before = &window->DrawCalls().front();
    RunFrames(2);
    EXPECT_EQ(&window->DrawCalls().front(), before);
    icon->SetDepth(10);
    EXPECT_EQ(Shapes(*window), (std::vector<CallShape>{{"AtlasA", 3000, {"Back", "Frame"}},
                                                       {"AtlasC", 3001, {"Glow", "Badge"}},
                                                       {"AtlasA", 3002, {"Top"}},
                                                       {"AtlasB", 3003, {"Icon"}}}));
}

TEST_F(UiPanelTest, APanelAddedAtRunTimeTakesTheWidgetsUnderIt)
{
    auto atlas = MakeAtlas("Skills", {"s"});
    Ui::UIPanel* window = MakePanel("Window", 0);
    Engine::GameObject* cell = Ui::UITools::AddChild(window->GetGameObject(), "Cell");
    Ui::UISprite* icon = MakeSprite("Icon", *cell, 0, 0, 0, 10, 10, false);
    icon->SetAtlas(atlas);
    EXPECT_EQ(icon->Panel(), window);

    // The drag copy gets a panel of its own, drawn above the window.
    auto* raised = cell->AddComponent<Ui::UIPanel>();
    raised->SetDepth(22);
    raised->SetRenderQueue(Ui::UIPanel::RenderQueue::StartAt);
    raised->SetStartingRenderQueue(3400);
    EXPECT_EQ(icon->Panel(), raised);
    ASSERT_NE(icon->DrawCall(), nullptr);
    EXPECT_EQ(icon->DrawCall()->RenderQueue, 3400);
    EXPECT_TRUE(window->DrawCalls().empty());

    // Moved out from under it, the widget goes back to the window's panel...
    icon->GetTransform().SetParent(&window->GetTransform(), true);
    EXPECT_EQ(icon->Panel(), window);
    // ...and without any panel it draws in none.
    Engine::DestroyNow(window);
    EXPECT_EQ(icon->Panel(), nullptr);
    EXPECT_EQ(icon->DrawCall(), nullptr);
}

// A widget's panel is that of wherever its ancestors hang: moves keep it,
// an ancestor taking another parent changes it, however deep the widget is
// and whatever moved in the same frame.
TEST_F(UiPanelTest, AWidgetGoesWithTheParentItsAncestorTakes)
{
    Ui::UIPanel* left = MakePanel("Left", 0);
    Ui::UIPanel* right = MakePanel("Right", 1);
    Engine::GameObject* page = Ui::UITools::AddChild(left->GetGameObject(), "Page");
    Engine::GameObject* cell = Ui::UITools::AddChild(*page, "Cell");
    Ui::UISprite* icon = MakeSprite("Icon", *cell, 0, 0, 0, 10, 10, false);
    EXPECT_EQ(icon->Panel(), left);

    for (int step = 1; step <= 3; ++step) {
        page->GetTransform().SetLocalPosition(Engine::Vector3(50.0f * static_cast<float>(step), 0.0f, 0.0f));
        RunFrames(1, 0.016f);
    }
    EXPECT_EQ(icon->Panel(), left);
    EXPECT_EQ(left->Widgets(), std::vector<Ui::UIWidget*>{icon});

    page->GetTransform().SetLocalPosition(Engine::Vector3());
    page->GetTransform().SetParent(&right->GetTransform(), false);
    EXPECT_EQ(icon->Panel(), right);
    EXPECT_TRUE(left->Widgets().empty());
    RunFrames(1, 0.016f);
    EXPECT_EQ(right->Widgets(), std::vector<Ui::UIWidget*>{icon});

    // Back, then moved only: it stays.
    page->GetTransform().SetParent(&left->GetTransform(), false);
    RunFrames(1, 0.016f);
    cell->GetTransform().SetLocalPosition(Engine::Vector3(5.0f, 5.0f, 0.0f));
    EXPECT_EQ(icon->Panel(), left);
    EXPECT_TRUE(right->Widgets().empty());
}

// Where each widget of a crowd listed across many parents belongs once a
// group has taken another parent.
struct MembershipCase {
    const char* Widget;
    const char* Group;
    const char* Panel;
};

// The update that finds every widget's panel again serves widgets listed
// one after another under the same parents from what it found for the
// first of them; whatever the listing order, each still ends in the
// nearest listed panel over it, its own first.
TEST_F(UiPanelTest, AfterAParentChangesEveryWidgetOfACrowdIsInTheNearestListedPanelOverIt)
{
    Ui::UIPanel* left = MakePanel("Left", 0);
    Ui::UIPanel* right = MakePanel("Right", 1);
    std::map<std::string, Engine::GameObject*> groups;
    for (const char* name : {"A", "B", "F"})
        groups[name] = Ui::UITools::AddChild(left->GetGameObject(), name);
    for (const char* name : {"C", "D", "E", "G"})
        groups[name] = Ui::UITools::AddChild(right->GetGameObject(), name);
    // A panel switched off is no one's.
    auto* off = groups["G"]->AddComponent<Ui::UIPanel>();
    off->SetEnabled(false);
    groups["H"] = Ui::UITools::AddChild(*groups["A"], "H");
    // In listing order: the same group again after more groups than the
    // update keeps, and a widget that is a panel of its own under a group.
    const MembershipCase cases[] = {
        {"a1", "A", "Left"},  {"b1", "B", "Right"}, {"c1", "C", "Right"}, {"a2", "A", "Left"},
        {"d1", "D", "Right"}, {"e1", "E", "Right"}, {"f1", "F", "Left"},  {"b2", "B", "Right"},
        {"a3", "A", "Left"},  {"own", "A", "own"},  {"a4", "A", "Left"},  {"g1", "G", "Right"},
        {"h1", "H", "Left"},  {"b3", "B", "Right"}, {"h2", "H", "Left"},  {"a5", "A", "Left"},
    };
    std::map<std::string, Ui::UIPanel*> panels = {{"Left", left}, {"Right", right}};
    std::vector<Ui::UISprite*> widgets;
    for (const MembershipCase& c : cases) {
        Ui::UISprite* widget = MakeSprite(c.Widget, *groups[c.Group], 0, 0, 0, 10, 10, false);
        if (std::string(c.Widget) == "own")
            panels["own"] = widget->GetGameObject().AddComponent<Ui::UIPanel>();
        widgets.push_back(widget);
    }
    groups["B"]->GetTransform().SetParent(&right->GetTransform(), false);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(cases[i].Widget);
        EXPECT_EQ(widgets[i]->Panel(), panels[cases[i].Panel]);
        EXPECT_EQ(widgets[i]->Panel(), Ui::UIPanel::Find(widgets[i]->GetTransform()));
    }
}

TEST_F(UiPanelTest, AlphaMultipliesDownTheTreeOfPanels)
{
    Ui::UIPanel* outer = MakePanel("Outer", 0);
    outer->SetAlpha(0.5f);
    Ui::UIPanel* inner = MakePanel("Inner", 1, &outer->GetGameObject());
    inner->SetAlpha(0.5f);
    Ui::UISprite* sprite = MakeSprite("Sprite", inner->GetGameObject(), 0, 0, 0, 10, 10, false);
    sprite->SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(inner->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(sprite->FinalAlpha(), 0.2f);
    inner->SetAlpha(std::nanf(""));
    EXPECT_EQ(inner->Alpha(), 0.0f);
}

TEST_F(UiPanelTest, TheRootKeepsItsHeightBetweenTheWindowManagersLimits)
{
    struct Case {
        int ScreenHeight;
        int ActiveHeight;
        float PixelsPerUnit;  // the window manager's factor
    };
    const Case cases[] = {{600, 640, 600.0f / 640.0f}, {700, 700, 1.0f}, {900, 768, 900.0f / 768.0f}};
    auto* root = m_Root->GetComponent<Ui::UIRoot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ScreenHeight);
        Engine::Screen::SetResolution(1136, c.ScreenHeight, false);
        EXPECT_EQ(root->ActiveHeight(), c.ActiveHeight);
        EXPECT_FLOAT_EQ(1.0f / root->PixelSizeAdjustment(), c.PixelsPerUnit);
        EXPECT_FLOAT_EQ(Ui::UIRoot::GetPixelSizeAdjustment(*m_Root), root->PixelSizeAdjustment());
        RunFrames(1);
        EXPECT_FLOAT_EQ(m_Root->GetTransform().LocalScale().y, 2.0f / static_cast<float>(c.ActiveHeight));
    }
    root->SetScalingStyle(Ui::UIRoot::Scaling::FixedSize);
    root->SetManualHeight(720);
    EXPECT_EQ(root->ActiveHeight(), 720);
}

TEST_F(UiPanelTest, TheHitTestTakesTheHighestShownWidgetThatTakesInput)
{
    Ui::UIPanel* window = MakePanel("Window", 0);
    Engine::GameObject& host = window->GetGameObject();
    MakeSprite("Back", host, 1, 0, 0, 300, 300);
    MakeSprite("Front", host, 5, 50, 0, 100, 100);
    Ui::UISprite* button = MakeSprite("Disabled", host, 9, -100, 0, 60, 60);
    button->GetGameObject().AddComponent<Ui::UIButton>()->SetIsEnabled(false);
    // A list whose clip region shows only its upper half (root y 0 to 100).
    Ui::UIPanel* list = MakePanel("List", 2);
    list->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({200.0f, 50.0f, 100.0f, 100.0f});
    MakeSprite("Row", list->GetGameObject(), 3, 200, 0, 100, 200);
    // Scenery off the camera's event layer takes no part.
    MakeSprite("Scenery", *m_Root, 50, 380, 300, 40, 40)->GetGameObject().SetLayer(0);

    struct Case {
        float X, Y;  // root-local
        const char* Hit;
    };
    const Case cases[] = {
        {50, 0, "Front"},       // both overlap: the higher depth
        {-50, 100, "Back"},     // only the back
        {-100, 0, "Back"},      // the disabled button lets it through
        {200, 50, "Row"},       // inside the clip region
        {200, -50, nullptr},    // the row is there but clipped out
        {380, 300, nullptr},    // only scenery there
        {-390, -300, nullptr},  // nothing there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        std::optional<Ui::UIHit> hit = Ui::UICamera::HitTest({c.X + 400.0f, c.Y + 320.0f});
        if (!c.Hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->Object->Name(), c.Hit);
        EXPECT_EQ(hit->Camera, m_Camera);
    }
    std::optional<Ui::UIHit> row = Ui::UICamera::HitTest({600.0f, 370.0f});
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->Panel, list);
    EXPECT_EQ(row->Depth, 3);

    // Once enabled, the button takes the point itself; a clip offset scrolls
    // the region down over the rest of the row.
    button->GetGameObject().GetComponent<Ui::UIButton>()->SetIsEnabled(true);
    EXPECT_EQ(Ui::UICamera::HitTest({300.0f, 320.0f})->Object->Name(), "Disabled");
    list->SetClipOffset({0.0f, -100.0f});
    EXPECT_EQ(Ui::UICamera::HitTest({600.0f, 270.0f})->Object->Name(), "Row");
    EXPECT_FALSE(Ui::UICamera::HitTest({600.0f, 370.0f}).has_value());
}

// A window over the city takes the taps on its shown widgets from its first
// frame: where its own entry takes none yet (its collider switched off while
// it plays an effect), the tap is the window's, not the city button's behind
// it; beside the window's widgets, and once it is hidden, the city has them.
TEST_F(UiPanelTest, APanelThatTakesTheTapsOnItsWidgetsKeepsThemFromThePanelsBehind)
{
    Ui::UIPanel* city = MakePanel("City", 0);
    MakeSprite("Treasure", city->GetGameObject(), 2, 0, 0, 80, 80);
    MakeSprite("Mail", city->GetGameObject(), 2, 300, 0, 80, 80);
    Ui::UIPanel* entrance = MakePanel("Entrance", 10);
    MakeSprite("Backdrop", entrance->GetGameObject(), 1, 0, 0, 400, 300, false);
    Ui::UISprite* mars = MakeSprite("Mars", entrance->GetGameObject(), 3, 0, 0, 60, 60);
    MakeSprite("Title", entrance->GetGameObject(), 4, 0, 100, 100, 40, false);
    Engine::Collider* marsCollider = mars->GetGameObject().GetComponent<Engine::Collider>();
    ASSERT_NE(marsCollider, nullptr);
    marsCollider->SetEnabled(false);
    const auto hitAt = [](float x, float y) {
        std::optional<Ui::UIHit> hit = Ui::UICamera::HitTest({x + 400.0f, y + 320.0f});
        return hit ? hit->Object->Name() : std::string("nothing");
    };
    EXPECT_EQ(hitAt(0, 0), "Treasure") << "a panel that does not take them lets the tap through";

    entrance->SetTakesTapsOnWidgets(true);
    struct Case {
        float X, Y;
        const char* Hit;
    };
    for (const Case& c : {Case{0, 0, "Mars"}, Case{0, 100, "Title"}, Case{150, -100, "Backdrop"}, Case{300, 0, "Mail"},
                          Case{-380, -300, "nothing"}}) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        EXPECT_EQ(hitAt(c.X, c.Y), c.Hit);
    }
    EXPECT_TRUE(Ui::PointerHits::IsPointerOverUi({400.0f, 320.0f}));
    // A list of the window's own whose panel sorts below the window's root
    // keeps the taps on its rows.
    Ui::UIPanel* list = MakePanel("List", 5, &entrance->GetGameObject());
    MakeSprite("Row", list->GetGameObject(), 1, -150, 0, 60, 60);
    EXPECT_EQ(hitAt(-150, 0), "Row");
    marsCollider->SetEnabled(true);
    EXPECT_EQ(hitAt(0, 0), "Mars");
    marsCollider->SetEnabled(false);
    entrance->GetGameObject().SetActive(false);
    EXPECT_EQ(hitAt(0, 0), "Treasure");
}

TEST_F(UiPanelTest, ConstrainingMovesATargetInsideTheClipRegion)
{
    Ui::UIPanel* list = MakePanel("List", 0);
    list->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 200.0f});
    Engine::GameObject* content = Ui::UITools::AddChild(list->GetGameObject(), "Content");
    MakeSprite("Cell", *content, 0, 150, -50, 60, 60, false);  // right edge at 180: 80 too far
    EXPECT_TRUE(list->ConstrainTargetToBounds(content->GetTransform()));
    EXPECT_NEAR(content->GetTransform().LocalPosition().x, -80.0f, 1e-3f);
    EXPECT_NEAR(content->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(list->ConstrainTargetToBounds(content->GetTransform()));

    struct Case {
        Engine::Vector2 Min, Max;
        Engine::Vector3 Offset;
    };
    const Case cases[] = {{{-50, -50}, {50, 50}, {0, 0, 0}},
                          {{-150, -50}, {-50, 50}, {50, 0, 0}},
                          {{-50, 80}, {50, 130}, {0, -30, 0}},
                          {{-300, -300}, {300, 300}, {200, -200, 0}}};  // too large: left and top edges
    for (const Case& c : cases) {
        Engine::Vector3 offset = list->CalculateConstrainOffset(c.Min, c.Max);
        EXPECT_FLOAT_EQ(offset.x, c.Offset.x);
        EXPECT_FLOAT_EQ(offset.y, c.Offset.y);
    }
}

TEST_F(UiPanelTest, AMissingSpriteKeepsItsNameAndWarnsOncePerAtlasAndName)
{
    auto atlas = MakeAtlas("Bag", {"EquipFrame1"});
    Ui::UISprite* first = MakeSprite("First", *m_Root, 0, 0, 0, 10, 10, false);
    Ui::UISprite* second = MakeSprite("Second", *m_Root, 0, 0, 0, 10, 10, false);
    first->SetAtlas(atlas);
    second->SetAtlas(atlas);
    first->SetSpriteName("EquipFrame9");
    second->SetSpriteName("EquipFrame9");
    EXPECT_EQ(first->SpriteName(), "EquipFrame9");
    EXPECT_EQ(first->GetAtlasSprite(), nullptr);
    int warnings = 0;
    for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Warning))
        warnings += line.find("the atlas \"Bag\" has no sprite \"EquipFrame9\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    first->SetSpriteName("EquipFrame1");
    ASSERT_NE(first->GetAtlasSprite(), nullptr);
    first->MakePixelPerfect();
    EXPECT_EQ(first->Width(), 32);
    EXPECT_EQ(first->Height(), 24);
}

}
}

namespace UiTests {
namespace {

TEST_F(UiPanelTest, ChildrenAreAddedAtUnitScaleOnTheLayerAndDestroyedAtOnce)
{
    Ui::UIPanel* list = MakePanel("List", 0);
    Engine::GameObject* row = Ui::UITools::AddChild(list->GetGameObject(), "Row");
    EXPECT_EQ(row->Layer(), c_UiLayer);
    EXPECT_EQ(row->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(row->GetTransform().LocalPosition(), Engine::Vector3{});
    Ui::UISprite* icon = MakeSprite("Icon", *row, 0, 0, 0, 10, 10, false);
    icon->SetAtlas(MakeAtlas("Rows", {"r"}));
    EXPECT_EQ(icon->Panel(), list);
    Engine::GameObject* copy = Ui::UITools::AddChild(list->GetGameObject(), *row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(list->DrawCalls().front().Widgets.size(), 2u);
    Ui::UITools::DestroyChildren(list->GetTransform());
    EXPECT_EQ(list->GetTransform().ChildCount(), 0);
    EXPECT_TRUE(list->DrawCalls().empty());

    // Screen to world and back through the toolkit camera; world to a
    // panel's local space.
    Engine::Vector3 world = Ui::UITools::ScreenToWorld({500.0f, 420.0f, 0.0f}, 1.0f, c_UiLayer);
    Engine::Vector3 local = Ui::UITools::WorldToLocal(list->GetTransform(), world);
    EXPECT_NEAR(local.x, 100.0f, 1e-2f);
    EXPECT_NEAR(local.y, 100.0f, 1e-2f);
    Engine::Vector3 screen = Ui::UITools::WorldToScreen(world, c_UiLayer);
    EXPECT_NEAR(screen.x, 500.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 420.0f, 1e-2f);
}

TEST_F(UiPanelTest, EveryToolkitTypeReadsItsFieldsFromATemplate)
{
    std::filesystem::path resources = m_Temp / "Resources";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "Fields.prefab") << R"({"name": "Window", "components": [
        {"type": "UIPanel", "fields": {"depth": 4, "alpha": 0.5, "clipping": 1, "baseClipRegion": [1, 2, 300, 200],
          "clipOffset": [0, -10], "renderQueue": 1, "startingRenderQueue": 3400}}],
      "children": [
        {"name": "Button", "components": [
          {"type": "UISprite", "fields": {"spriteName": "ok", "depth": 3, "width": 80, "height": 30, "pivot": "TopLeft",
            "color": "#ff000080", "type": 3, "fillDirection": 0, "fillAmount": 0.5}},
          {"type": "UIButton", "fields": {"isEnabled": false, "normalSprite": "ok", "pressedScale": [1.1, 1.1, 1]}},
          {"type": "UIEventListener"}]},
        {"name": "Tab", "components": [{"type": "UIToggle", "fields": {"group": 2, "value": true}}]},
        {"name": "Input", "components": [{"type": "UIInput", "fields": {"value": "abcdef", "characterLimit": 4}}]},
        {"name": "Label", "components": [{"type": "UILabel", "fields": {"text": "[u]x[/u]", "fontSize": 30,
          "spacingX": 2, "font": "Title"}}]},
        {"name": "Bar", "components": [{"type": "UIProgressBar", "fields": {"value": 0.4, "numberOfSteps": 3}}]},
        {"name": "Scroll", "components": [{"type": "UIScrollBar", "fields": {"value": 0.5, "barSize": 0.25}}]},
        {"name": "Picture", "components": [{"type": "UITexture", "fields": {"uvRect": [0, 0, 0.5, 0.5]}}]},
        {"name": "Root", "components": [{"type": "UIRoot", "fields": {"scalingStyle": 1, "manualHeight": 900}}]}]})";
    Engine::Resources::SetRoot(resources.string());
    auto source = Engine::Resources::Load<Engine::ObjectTemplate>("Fields");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    Engine::GameObject* window = Ui::UITools::AddChild(*m_Root, *source);
    auto get = [window]<class T>(const char* path, T*) {
        return window->GetTransform().Find(path)->GetGameObject().GetComponent<T>();
    };
    auto* panel = window->GetComponent<Ui::UIPanel>();
    EXPECT_EQ(panel->Depth(), 4);
    EXPECT_EQ(panel->Alpha(), 0.5f);
    EXPECT_TRUE(panel->HasClipping());
    EXPECT_EQ(panel->FinalClipRegion(), (Engine::Vector4{1, -8, 300, 200}));
    EXPECT_EQ(panel->GetRenderQueue(), Ui::UIPanel::RenderQueue::StartAt);
    EXPECT_EQ(panel->StartingRenderQueue(), 3400);
    auto* sprite = get("Button", static_cast<Ui::UISprite*>(nullptr));
    EXPECT_EQ(sprite->SpriteName(), "ok");
    EXPECT_EQ(sprite->GetPivot(), Ui::Pivot::TopLeft);
    EXPECT_EQ(sprite->DrawingDimensions(), (Engine::Vector4{0, -30, 80, 0}));
    EXPECT_NEAR(sprite->Alpha(), 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(sprite->GetType(), Ui::UIBasicSprite::Type::Filled);
    EXPECT_EQ(sprite->FillAmount(), 0.5f);
    EXPECT_FALSE(get("Button", static_cast<Ui::UIButton*>(nullptr))->IsEnabled());
    EXPECT_TRUE(get("Tab", static_cast<Ui::UIToggle*>(nullptr))->Value());
    EXPECT_EQ(get("Input", static_cast<Ui::UIInput*>(nullptr))->Value(), "abcd");
    auto* label = get("Label", static_cast<Ui::UILabel*>(nullptr));
    EXPECT_EQ(label->PrintedText(), "x");
    EXPECT_EQ(label->PrintedWidth(), 15.0f);
    EXPECT_EQ(label->MaterialKey(), "Title");
    EXPECT_EQ(get("Bar", static_cast<Ui::UIProgressBar*>(nullptr))->Value(), 0.5f);
    EXPECT_EQ(get("Scroll", static_cast<Ui::UIScrollBar*>(nullptr))->BarSize(), 0.25f);
    EXPECT_EQ(get("Picture", static_cast<Ui::UITexture*>(nullptr))->UvRect(), (Engine::Vector4{0, 0, 0.5, 0.5}));
    EXPECT_EQ(get("Root", static_cast<Ui::UIRoot*>(nullptr))->ActiveHeight(), 900);

    // A field out of its range refuses the template with the reason.
    std::ofstream(resources / "Bad.prefab")
        << R"({"components": [{"type": "UISprite", "fields": {"pivot": "Middle"}}]})";
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(resources.string());
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Bad"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "pivot \"Middle\" is none of"));
}

}
}

namespace UiTests {
namespace {

TEST_F(UiPanelTest, AClippedPanelInsideAnotherShowsOnlyWhereBothDo)
{
    Ui::UIPanel* outer = MakePanel("Outer", 0);
    outer->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    outer->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 200.0f});
    Ui::UIPanel* inner = MakePanel("Inner", 1, &outer->GetGameObject());
    inner->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    inner->SetBaseClipRegion({100.0f, 0.0f, 200.0f, 100.0f});
    // Root units are 1/320 of a world unit on this screen.
    Engine::Vector4 current = inner->CurrentClipRegion();
    const float unit = 1.0f / 320.0f;
    EXPECT_NEAR(current.x, 0.0f * unit, 1e-5f);
    EXPECT_NEAR(current.y, -50.0f * unit, 1e-5f);
    EXPECT_NEAR(current.z, 100.0f * unit, 1e-5f);
    EXPECT_NEAR(current.w, 50.0f * unit, 1e-5f);
    struct Case {
        float X, Y;
        bool Visible;
    };
    const Case cases[] = {{50, 0, true}, {150, 0, false}, {-50, 0, false}, {50, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        EXPECT_EQ(inner->IsVisible(m_Root->GetTransform().TransformPoint({c.X, c.Y, 0.0f})), c.Visible);
    }
    // Without clipping the region is the view: the screen in root units.
    Ui::UIPanel* plain = MakePanel("Plain", 2);
    EXPECT_EQ(plain->GetViewSize(), (Engine::Vector2{800.0f, 640.0f}));
    EXPECT_EQ(plain->Width(), 800.0f);
    EXPECT_TRUE(plain->IsVisible(m_Root->GetTransform().TransformPoint({5000.0f, 0.0f, 0.0f})));
}

}
}
