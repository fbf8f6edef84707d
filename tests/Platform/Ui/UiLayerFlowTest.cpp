// Scripted flows through the UI layer's event system, driven by injected
// touches and typed text: overlapping canvases, a second UI system that
// shares the pointer, a drop-down pick, typing a name, a snapping scroll
// list and presses on 3D models.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/GraphicRaycaster.h"
#include "Platform/Ui/Layer/InputField.h"
#include "Platform/Ui/Layer/PhysicsRaycaster.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/StandaloneInputModule.h"
#include "Platform/Ui/PointerHits.h"
#include "Platform/Ui/Text.h"
#include "UiLayerTestSupport.h"

namespace UiLayerTests {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;

// Writes every pointer event it hears, with where it was heard.
class PointerJournal : public Engine::Component,
                       public Ui::IPointerEnterHandler,
                       public Ui::IPointerExitHandler,
                       public Ui::IPointerDownHandler,
                       public Ui::IPointerUpHandler,
                       public Ui::IPointerClickHandler,
                       public Ui::IBeginDragHandler,
                       public Ui::IDragHandler,
                       public Ui::IEndDragHandler {
public:
    std::vector<std::string> Heard;
    void OnPointerEnter(Ui::PointerEventData&) override { Heard.push_back("enter"); }
    void OnPointerExit(Ui::PointerEventData&) override { Heard.push_back("exit"); }
    void OnPointerDown(Ui::PointerEventData& d) override { Heard.push_back("down " + At(d.Position)); }
    void OnPointerUp(Ui::PointerEventData& d) override { Heard.push_back("up " + At(d.Position)); }
    void OnPointerClick(Ui::PointerEventData&) override { Heard.push_back("click"); }
    void OnBeginDrag(Ui::PointerEventData& d) override { Heard.push_back("begin " + At(d.PressPosition)); }
    void OnDrag(Ui::PointerEventData& d) override { Heard.push_back("drag " + At(d.Delta)); }
    void OnEndDrag(Ui::PointerEventData& d) override { Heard.push_back("end " + At(d.Position)); }

private:
    static std::string At(Vector2 v) { return std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
};

// A model that is pressed like a toggle: down, then up within 5 pixels.
class ModelPress : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    int Presses = 0;
    Vector2 DownAt;
    void OnPointerDown(Ui::PointerEventData& d) override { DownAt = d.Position; }
    void OnPointerUp(Ui::PointerEventData& d) override
    {
        if (std::abs(d.Position.x - DownAt.x) < 5.0f)
            ++Presses;
    }
};

// The snapping weapon list: at the end of a drag it settles on the nearest
// item and reports its index.
class SnappingList : public Ui::ScrollRect {
public:
    std::vector<int> Reported;
    int Items = 0;
    void OnEndDrag(Ui::PointerEventData& data) override
    {
        ScrollRect::OnEndDrag(data);
        const float p = HorizontalNormalizedPosition();
        if (p <= 0.0f) {
            Reported.push_back(0);
        } else if (p >= 1.0f) {
            Reported.push_back(Items - 1);
        } else {
            const int a = int(std::nearbyint(p * float(Items - 1)));
            SetHorizontalNormalizedPosition(float(a) / float(Items - 1));
            Reported.push_back(a);
        }
    }
};

class UiLayerFlowTest : public UiLayerTest {
protected:
    void SetUp() override
    {
        UiLayerTest::SetUp();
        Ui::EventSystem::EnsureExists();
    }
    void TearDown() override
    {
        for (Ui::PointerHits::SystemId id : m_Fakes)
            Ui::PointerHits::Unregister(id);
        UiLayerTest::TearDown();
    }
    static Ui::Button* MakeButton(Engine::Transform& parent, const std::string& name, Vector2 at, Vector2 size,
                                  std::vector<std::string>& clicks)
    {
        Ui::Image* image = MakeImage(parent, name, at, size);
        Ui::Button* button = image->GetGameObject().AddComponent<Ui::Button>();
        button->OnClick().AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }
    // A second UI system whose only panel covers `area` (screen pixels).
    void FakeToolkitPanel(Engine::SpriteRect area, Ui::PointerHitRank rank)
    {
        m_Fakes.push_back(Ui::PointerHits::Register(
            "fake toolkit", [area, rank](const Vector2& p) -> std::optional<Ui::PointerHitRank> {
                if (p.x < area.x || p.x > area.x + area.width || p.y < area.y || p.y > area.y + area.height)
                    return std::nullopt;
                return rank;
            }));
    }

    std::vector<Ui::PointerHits::SystemId> m_Fakes;
};

TEST_F(UiLayerFlowTest, EnsureExistsMakesOneEventSystemWithItsInputModule)
{
    Ui::EventSystem* system = Ui::EventSystem::Current();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Name(), "EventSystem");
    EXPECT_NE(system->GetGameObject().GetComponent<Ui::StandaloneInputModule>(), nullptr);
    EXPECT_EQ(&Ui::EventSystem::EnsureExists(), system);
}

TEST_F(UiLayerFlowTest, OnlyTheTopCanvasOfOverlappingOnesTakesTheClick)
{
    std::vector<std::string> clicks;
    Ui::Canvas* low = MakeCanvas("Normal", 0);
    Ui::Canvas* high = MakeCanvas("AlwaysFirst", 5);
    // Made last, yet below: the sorting order decides.
    Ui::Canvas* map = MakeCanvas("MapUI", -1);
    MakeButton(low->GetTransform(), "low", {0, 0}, {200, 100}, clicks);
    MakeButton(high->GetTransform(), "high", {50, 0}, {200, 100}, clicks);
    MakeButton(map->GetTransform(), "map", {250, 0}, {400, 300}, clicks);

    struct Step {
        Vector2 At;
        const char* Clicked;  // null: none
    };
    const Step steps[] = {
        {{400, 300}, "high"},  // both cover the centre
        {{320, 300}, "low"},   // only the low one reaches here
        {{650, 300}, "map"},   // only the map layer
        {{10, 10}, nullptr},   // nothing at all
    };
    for (const Step& step : steps) {
        clicks.clear();
        Tap(step.At);
        EXPECT_EQ(clicks, step.Clicked ? std::vector<std::string>{step.Clicked} : std::vector<std::string>{})
            << step.At.x << "," << step.At.y;
    }

    // A plain image on top blocks as well; one that is no raycast target does not.
    Ui::Image* cover = MakeImage(high->GetTransform(), "cover", {-100, 0}, {100, 100});
    clicks.clear();
    Tap({320, 300});
    EXPECT_TRUE(clicks.empty());
    cover->SetRaycastTarget(false);
    Tap({320, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"low"});

    // A button that is not interactable takes the press but does nothing.
    high->GetGameObject().GetComponentInChildren<Ui::Button>()->SetInteractable(false);
    clicks.clear();
    Tap({400, 300});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiLayerFlowTest, WithinALayerTheLastContainerAmongItsSiblingsTakesThePress)
{
    std::vector<std::string> clicks;
    Ui::Canvas* root = MakeCanvas("UIRoot");
    Ui::RectTransform* normal = MakeElement(root->GetTransform(), "Normal", {}, {0, 0});
    normal->SetAnchorMin({0, 0});
    normal->SetAnchorMax({1, 1});
    Ui::RectTransform* alwaysFirst = MakeElement(root->GetTransform(), "AlwaysFirst", {}, {0, 0});
    alwaysFirst->SetAnchorMin({0, 0});
    alwaysFirst->SetAnchorMax({1, 1});
    Ui::Button* login = MakeButton(normal->GetTransform(), "LoginWindow", {0, 0}, {300, 300}, clicks);
    Ui::Button* main = MakeButton(normal->GetTransform(), "MainWindow", {0, 0}, {300, 300}, clicks);
    MakeButton(alwaysFirst->GetTransform(), "ConfirmWindow", {150, 0}, {100, 100}, clicks);

    const struct {
        Ui::Button* Opened;  // moved to the last place first, when set
        Vector2 At;
        const char* Clicked;
    } steps[] = {
        {nullptr, {400, 300}, "MainWindow"},
        {login, {400, 300}, "LoginWindow"},
        {main, {400, 300}, "MainWindow"},
        {login, {520, 300}, "ConfirmWindow"},  // the later layer is above the whole normal layer
    };
    for (const auto& step : steps) {
        if (step.Opened)
            step.Opened->GetTransform().SetAsLastSibling();
        clicks.clear();
        Tap(step.At);
        EXPECT_EQ(clicks, std::vector<std::string>{step.Clicked});
    }
    // A closed (inactive) window takes nothing.
    main->GetGameObject().SetActive(false);
    login->GetGameObject().SetActive(false);
    clicks.clear();
    Tap({400, 300});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiLayerFlowTest, AnObjectWithTwoElementsStaysATargetWhileEitherIsOn)
{
    Ui::Canvas* canvas = MakeCanvas("Root");
    Ui::Image* image = MakeImage(canvas->GetTransform(), "Badge", {0, 0}, {100, 100});
    auto* text = image->GetGameObject().AddComponent<Ui::Text>();
    const auto hit = [] { return Ui::GraphicRaycaster::Raycast({400, 300}).Object; };
    EXPECT_EQ(hit(), &image->GetGameObject());
    image->SetEnabled(false);
    EXPECT_EQ(hit(), &image->GetGameObject());
    text->SetEnabled(false);
    EXPECT_EQ(hit(), nullptr);
    image->SetEnabled(true);
    EXPECT_EQ(hit(), &image->GetGameObject());
}

// Elements switched on and off across objects, so that the entry one object
// lets go is taken by another: each object's element is the one last
// switched on, or, when that goes off, the first still on.
TEST_F(UiLayerFlowTest, EachObjectKeepsItsOwnElementAsElementsGoOnAndOffAcrossObjects)
{
    Ui::Canvas* canvas = MakeCanvas("Root");
    Ui::Image* a1 = MakeImage(canvas->GetTransform(), "A", {0, 0}, {10, 10});
    auto* a2 = a1->GetGameObject().AddComponent<Ui::Text>();
    Ui::Image* b1 = MakeImage(canvas->GetTransform(), "B", {20, 0}, {10, 10});
    Ui::Image* c1 = MakeImage(canvas->GetTransform(), "C", {40, 0}, {10, 10});
    const Engine::GameObject* objects[] = {&a1->GetGameObject(), &b1->GetGameObject(), &c1->GetGameObject()};
    struct Step {
        Ui::Graphic* Element;
        bool On;
        Ui::Graphic* Expected[3];  // on A, B, C
    };
    const Step steps[] = {
        {a2, false, {a1, b1, c1}},          {b1, false, {a1, nullptr, c1}},      {c1, false, {a1, nullptr, nullptr}},
        {b1, true, {a1, b1, nullptr}},      {a1, false, {nullptr, b1, nullptr}}, {c1, true, {nullptr, b1, c1}},
        {a2, true, {a2, b1, c1}},           {b1, false, {a2, nullptr, c1}},      {c1, false, {a2, nullptr, nullptr}},
        {a1, true, {a1, nullptr, nullptr}}, {c1, true, {a1, nullptr, c1}},       {a1, false, {a2, nullptr, c1}},
        {b1, true, {a2, b1, c1}},
    };
    EXPECT_EQ(Ui::Graphic::EnabledOn(*objects[0]), a2);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        step.Element->SetEnabled(step.On);
        for (std::size_t o = 0; o < 3; ++o)
            EXPECT_EQ(Ui::Graphic::EnabledOn(*objects[o]), step.Expected[o]) << "step " << i << ", object " << o;
    }
}

TEST_F(UiLayerFlowTest, PointerEventsCarryPositionsAndDeltas)
{
    Ui::Canvas* canvas = MakeCanvas("Root");
    Ui::Image* area = MakeImage(canvas->GetTransform(), "Area", {0, 0}, {300, 300});
    auto* journal = area->GetGameObject().AddComponent<PointerJournal>();
    TouchFrame(TouchPhase::Began, {400, 300});
    TouchFrame(TouchPhase::Moved, {405, 300});
    TouchFrame(TouchPhase::Moved, {420, 310});
    TouchFrame(TouchPhase::Moved, {430, 310});
    TouchFrame(TouchPhase::Ended, {430, 310});
    EXPECT_EQ(journal->Heard, (std::vector<std::string>{"enter", "down 400,300", "begin 400,300", "drag 15,10",
                                                        "drag 10,0", "up 430,310", "click", "end 430,310", "exit"}));

    // A press that slides off the element and lifts elsewhere is a drag, no click.
    journal->Heard.clear();
    TouchFrame(TouchPhase::Began, {400, 300});
    TouchFrame(TouchPhase::Moved, {700, 300});
    TouchFrame(TouchPhase::Ended, {700, 300});
    EXPECT_EQ(journal->Heard, (std::vector<std::string>{"enter", "down 400,300", "exit", "begin 400,300", "drag 300,0",
                                                        "up 700,300", "end 700,300"}));
}

TEST_F(UiLayerFlowTest, APressGoesToTheTopmostHitAcrossBothUiSystems)
{
    std::vector<std::string> clicks;
    Ui::Canvas* canvas = MakeCanvas("Hall");
    MakeButton(canvas->GetTransform(), "hall", {0, 0}, {200, 200}, clicks);
    // A toolkit panel below the UI layer (its tier) over the left half, and
    // one ranked above it over the right edge.
    FakeToolkitPanel({0, 0, 400, 600}, {Ui::PointerHitRank::ToolkitTier, 50, 0});
    FakeToolkitPanel({480, 0, 320, 600}, {Ui::PointerHitRank::UiLayerTier, 100, 0});

    struct Step {
        Vector2 At;
        bool Clicked;
        bool OverUi;
    };
    const Step steps[] = {
        {{350, 300}, true, true},   // the UI layer above the toolkit panel
        {{450, 300}, true, true},   // only the UI layer
        {{490, 300}, false, true},  // the other system's hit is higher
        {{100, 100}, false, true},  // only the toolkit panel
        {{450, 50}, false, false},  // nobody's
    };
    for (const Step& step : steps) {
        clicks.clear();
        Tap(step.At);
        EXPECT_EQ(!clicks.empty(), step.Clicked) << step.At.x << "," << step.At.y;
        EXPECT_EQ(Ui::EventSystem::Current()->IsPointerOverGameObject(step.At), step.OverUi)
            << step.At.x << "," << step.At.y;
        EXPECT_EQ(Ui::PointerHits::IsPointerOverUi(step.At), step.OverUi);
    }
}

// A canvas sorted behind (the joystick's camera pad over the whole screen)
// lies under the toolkit's panels: a HUD button over it takes the press.
TEST_F(UiLayerFlowTest, ACanvasSortedBehindLiesUnderTheToolkitsPanels)
{
    std::vector<std::string> clicks;
    Ui::Canvas* pad = MakeCanvas("CameraPad", -1);
    MakeButton(pad->GetTransform(), "pad", {0, 0}, {800, 600}, clicks);
    FakeToolkitPanel({500, 0, 300, 300}, {Ui::PointerHitRank::ToolkitTier, 0, 3});
    struct Step {
        Vector2 At;
        bool PadClicked;
    };
    for (const Step& step : {Step{{600, 100}, false}, Step{{200, 400}, true}}) {
        clicks.clear();
        Tap(step.At);
        EXPECT_EQ(!clicks.empty(), step.PadClicked) << step.At.x << "," << step.At.y;
        EXPECT_TRUE(Ui::PointerHits::IsPointerOverUi(step.At));
    }
}

TEST_F(UiLayerFlowTest, PickADropdownOption)
{
    Ui::Canvas* canvas = MakeCanvas("PlayerCenterWindow");
    Ui::Image* box = MakeImage(canvas->GetTransform(), "Dropdown", {0, 100}, {200, 40});
    auto* dropdown = box->GetGameObject().AddComponent<Ui::Dropdown>();
    auto* caption =
        MakeElement(box->GetTransform(), "robotName", {}, {200, 40})->GetGameObject().AddComponent<Ui::Text>();
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"Gun", "Laser", "Missile"});
    std::vector<int> heard;
    dropdown->OnValueChanged().AddListener([&heard](int value) { heard.push_back(value); });
    std::vector<std::string> clicks;
    MakeButton(canvas->GetTransform(), "under", {0, 20}, {400, 40}, clicks);

    Tap({400, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->ListObject()->GetTransform().ChildCount(), 3);
    // Items stand 40 pixels apart below the box: "Missile" at y 400 - 20 - 80 - 20.
    Tap({400, 280});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "Missile");
    EXPECT_TRUE(clicks.empty()) << "the list covered the button under it";

    // A press outside the open list closes it and chooses nothing.
    Tap({400, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({700, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_TRUE(clicks.empty());
    // Opening and closing leaves no objects behind.
    const std::size_t objects = Engine::Object::LiveCount();
    for (int i = 0; i < 5; ++i) {
        Tap({400, 400});
        Tap({700, 50});
    }
    IdleFrame();
    EXPECT_EQ(Engine::Object::LiveCount(), objects);
}

TEST_F(UiLayerFlowTest, TypeANameIntoAnInputField)
{
    Ui::Canvas* canvas = MakeCanvas("RenamePanel");
    Ui::Image* box = MakeImage(canvas->GetTransform(), "InputField", {0, 0}, {300, 50});
    auto* field = box->GetGameObject().AddComponent<Ui::InputField>();
    auto* shown = MakeElement(box->GetTransform(), "Text", {}, {300, 50})->GetGameObject().AddComponent<Ui::Text>();
    auto* placeholder =
        MakeElement(box->GetTransform(), "Placeholder", {}, {300, 50})->GetGameObject().AddComponent<Ui::Text>();
    placeholder->SetText("Enter a name");
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(8);
    std::vector<std::string> ends;
    field->OnEndEdit().AddListener([&ends](const std::string& text) { ends.push_back(text); });
    IdleFrame();
    EXPECT_TRUE(placeholder->Enabled());

    Engine::Input::QueueText("ignored");  // not focused yet
    IdleFrame();
    Tap({400, 300});
    EXPECT_TRUE(field->IsFocused());
    for (const char* typed : {"Mecha", "\b", "X<b>", "toolong"}) {
        Engine::Input::QueueText(typed);
        IdleFrame();
    }
    EXPECT_EQ(field->GetText(), "MechX<b>");
    EXPECT_EQ(shown->PlainText(), "MechX<b>");
    EXPECT_FALSE(placeholder->Enabled());
    // A press elsewhere ends the edit.
    Tap({50, 50});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"MechX<b>"});
    Engine::Input::QueueText("zz");
    IdleFrame();
    EXPECT_EQ(field->GetText(), "MechX<b>");
}

TEST_F(UiLayerFlowTest, DragASnappingListThatOverridesTheEndOfTheDrag)
{
    Ui::Canvas* canvas = MakeCanvas("RobotsShopWindow");
    Ui::Image* view = MakeImage(canvas->GetTransform(), "Scroll View", {0, 0}, {200, 100});
    auto* list = view->GetGameObject().AddComponent<SnappingList>();
    list->SetVertical(false);
    Ui::RectTransform* content = MakeElement(view->GetTransform(), "equipList", {}, {1000, 100});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    list->SetContent(content);
    list->Items = 5;
    std::vector<std::string> clicks;
    for (int i = 0; i < 5; ++i) {
        Ui::Button* row = MakeButton(content->GetTransform(), "row" + std::to_string(i), {}, {200, 100}, clicks);
        auto& rect = row->GetGameObject().GetComponent<Ui::RectTransform>()[0];
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetAnchoredPosition({100.0f + 200.0f * float(i), 0});
    }

    struct Step {
        float DragX;
        int Reported;
        float Position;
    };
    // The hidden width is 800 pixels: a drag of 330 to the left is 0.4125
    // of it, nearest to item 2 (of 0 to 4).
    const Step steps[] = {{-330, 2, 0.5f},  {-50, 2, 0.5f},  {-150, 3, 0.75f},
                          {-2000, 4, 1.0f}, {3000, 0, 0.0f}, {-100, 0, 0.0f}};
    for (const Step& step : steps) {
        list->Reported.clear();
        Drag({400, 300}, {400 + step.DragX, 300}, 6);
        EXPECT_EQ(list->Reported, std::vector<int>{step.Reported}) << step.DragX;
        EXPECT_NEAR(list->HorizontalNormalizedPosition(), step.Position, 1e-4f) << step.DragX;
    }
    EXPECT_TRUE(clicks.empty()) << "a drag is no click on the row under it";
    Tap({400, 300});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiLayerFlowTest, APressReachesA3dModelOnlyWhereNoUiCoversIt)
{
    Engine::GameObject* eye = Engine::CreateGameObject("ShowCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>();
    eye->AddComponent<Ui::PhysicsRaycaster>();
    Engine::GameObject* model = Engine::CreateGameObject("Robot");
    model->AddComponent<Engine::BoxCollider>();
    auto* press = model->AddComponent<ModelPress>();

    Tap({400, 300});
    EXPECT_EQ(press->Presses, 1);
    EXPECT_FALSE(Ui::EventSystem::Current()->IsPointerOverGameObject({400, 300}));
    // A slide of 5 pixels or more is no press; a vertical one is.
    Drag({400, 300}, {405, 300}, 1);
    EXPECT_EQ(press->Presses, 1);
    Drag({400, 300}, {401, 260}, 1);
    EXPECT_EQ(press->Presses, 2);
    Tap({50, 50});
    EXPECT_EQ(press->Presses, 2);

    std::vector<std::string> clicks;
    Ui::Canvas* canvas = MakeCanvas("SlotShowWindow");
    MakeButton(canvas->GetTransform(), "buyBtn", {0, 0}, {100, 100}, clicks);
    Tap({400, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"buyBtn"});
    EXPECT_EQ(press->Presses, 2);
    EXPECT_TRUE(Ui::EventSystem::Current()->IsPointerOverGameObject({400, 300}));
}

}
}
