// The screen anchor: the screen point of each side with its two offsets, an
// anchored widget kept there frame after frame as the offset changes, a
// one-time placement, and the side read from a template.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/UIAnchor.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Side = Ui::UIAnchor::Side;

// Relies on the fixture's 800 by 640 screen with the root at its centre, (400, 320), and one root
// unit per pixel.
class UiAnchorTest : public UiTest {
protected:
    // The anchored object's position under the root (screen point minus the
    // screen's centre on this fixture).
    Engine::Vector3 Local(const Engine::GameObject& object) const
    {
        // Going through the root's inverse takes out its position and scale, so the checks read in
        // pixels.
        return m_Root->GetTransform().InverseTransformPoint(object.GetTransform().Position());
    }
    // An anchor places its widget while a frame runs, so a changed setting can be checked only
    // after this call.
    void Frame() { Engine::RunFrame(0.016f); }
};

// The origin is the bottom left corner. Each axis is the side's point, plus the share times the
// screen size, plus the pixels: TopRight with -0.3 and -20 gives 640 - 192 - 20 = 428, and Center
// with 0.25 and 1 gives 400 + 200 + 1 = 601.
TEST_F(UiAnchorTest, EachSideIsAPointOfTheScreenMovedByAShareAndThenByPixels)
{
    struct Case {
        Side S;
        Engine::Vector2 Relative;
        Engine::Vector2 Pixels;
        Engine::Vector2 Expected;
    };
    const Case cases[] = {
        {Side::BottomLeft, {}, {}, {0.0f, 0.0f}},
        {Side::Left, {}, {}, {0.0f, 320.0f}},
        {Side::TopLeft, {}, {}, {0.0f, 640.0f}},
        {Side::Top, {}, {}, {400.0f, 640.0f}},
        {Side::TopRight, {}, {0.0f, -20.0f}, {800.0f, 620.0f}},
        {Side::Right, {}, {}, {800.0f, 320.0f}},
        {Side::BottomRight, {}, {-10.0f, 5.0f}, {790.0f, 5.0f}},
        {Side::Bottom, {}, {}, {400.0f, 0.0f}},
        {Side::Center, {}, {}, {400.0f, 320.0f}},
        // A share of the screen's size, before the pixels.
        {Side::TopRight, {0.0f, -0.3f}, {0.0f, -20.0f}, {800.0f, 428.0f}},
        {Side::Center, {0.25f, 0.5f}, {1.0f, 1.0f}, {601.0f, 641.0f}},
    };
    for (const Case& c : cases) {
        // The side is cast to a number for the trace; TopRight and Center come up twice, with
        // different offsets.
        SCOPED_TRACE(static_cast<int>(c.S));
        const Engine::Vector2 point = Ui::UIAnchor::ScreenPoint(c.S, c.Relative, c.Pixels, 800.0f, 640.0f);
        EXPECT_NEAR(point.x, c.Expected.x, 1e-3f);
        EXPECT_NEAR(point.y, c.Expected.y, 1e-3f);
    }
}

TEST_F(UiAnchorTest, AnAnchoredWidgetFollowsItsOffsetFromTheNextFrameAndKeepsItsDepth)
{
    Engine::GameObject* timer = Ui::UITools::AddChild(*m_Root, "Timer");
    timer->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    auto* anchor = timer->AddComponent<Ui::UIAnchor>();
    anchor->SetSide(Side::TopRight);
    anchor->SetPixelOffset({0.0f, -20.0f});
    Frame();
    Engine::Vector3 local = Local(*timer);
    // Top right is (800, 640), the offset lowers y to 620, and taking away the centre (400, 320)
    // leaves (400, 300).
    EXPECT_NEAR(local.x, 400.0f, 1e-2f);
    EXPECT_NEAR(local.y, 300.0f, 1e-2f);
    EXPECT_NEAR(local.z, 5.0f, 1e-2f) << "the depth before the camera is kept";

    // Moved by hand, it goes back; a new offset takes effect next frame.
    timer->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    // The pixel offset of -20 still applies, so y becomes 320 - 192 - 20 = 108.
    anchor->SetRelativeOffset({0.0f, -0.3f});
    Frame();
    local = Local(*timer);
    EXPECT_NEAR(local.x, 400.0f, 1e-2f);
    EXPECT_NEAR(local.y, 300.0f - 0.3f * 640.0f, 1e-2f);

    // A screen of another size moves it with the edge.
    Engine::Screen::SetResolution(1000, 640, false);
    // Half of the new width is 500; the anchor must read the screen size each frame and not keep
    // the one it started with.
    Frame();
    EXPECT_NEAR(Local(*timer).x, 500.0f, 1e-2f);
}

// The anchor disables itself after its first placement, which is why the later move by hand
// survives the next frame. The bottom left corner less the centre is (-400, -320).
TEST_F(UiAnchorTest, RunOnlyOncePlacesTheWidgetOnceAndThenLetsItGo)
{
    Engine::GameObject* label = Ui::UITools::AddChild(*m_Root, "Label");
    auto* anchor = label->AddComponent<Ui::UIAnchor>();
    anchor->SetSide(Side::BottomLeft);
    anchor->SetRunOnlyOnce(true);
    Frame();
    EXPECT_NEAR(Local(*label).x, -400.0f, 1e-2f);
    EXPECT_NEAR(Local(*label).y, -320.0f, 1e-2f);
    EXPECT_FALSE(anchor->Enabled());
    label->GetTransform().SetLocalPosition({10.0f, 10.0f, 0.0f});
    Frame();
    EXPECT_NEAR(Local(*label).x, 10.0f, 1e-2f) << "no longer placed";
}

// A number that names no side falls back to Center and records one error, while a missing field
// gives Center silently. Checking the error count keeps those two cases apart.
TEST_F(UiAnchorTest, TheTemplateNamesTheSideByNumberAndAnUnknownOneIsAnError)
{
    struct Case {
        const char* Fields;
        Side Expected;
        bool Error;
    };
    const Case cases[] = {
        {R"({"side": 3, "relativeOffset": [0, -0.3], "pixelOffset": [2, 4], "runOnlyOnce": true})", Side::Top, false},
        {R"({"side": 9})", Side::Center, true},
        {R"({"side": -1})", Side::Center, true},
        {R"({})", Side::Center, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields);
        Engine::GameObject* object = Ui::UITools::AddChild(*m_Root, "Read");
        auto* anchor = object->AddComponent<Ui::UIAnchor>();
        nlohmann::json json = nlohmann::json::parse(c.Fields);
        // The reader takes the JSON by pointer, so the parsed value is a named local that lives
        // until the checks are done.
        Engine::FieldReader fields(&json, "Test");
        anchor->ReadFields(fields);
        EXPECT_EQ(anchor->GetSide(), c.Expected);
        EXPECT_EQ(fields.Errors().size(), c.Error ? 1u : 0u);
        // Only the first row expects Top, and it is also the only one that fills in the other
        // fields, so they are checked there alone.
        if (c.Expected == Side::Top) {
            EXPECT_FLOAT_EQ(anchor->RelativeOffset().y, -0.3f);
            EXPECT_FLOAT_EQ(anchor->PixelOffset().x, 2.0f);
            EXPECT_TRUE(anchor->RunOnlyOnce());
        }
    }
}

}
}
