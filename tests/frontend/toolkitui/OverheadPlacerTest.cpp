// The overhead widgets' placer, which places many widgets in one pass with
// the cameras' conversions and the parents' chain taken once: each widget
// lands where a placement on its own (the transform's SetPosition) puts it,
// to the bit, under every kind of parent chain; and a widget already where
// it belongs is not marked as moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "OverheadWidgetsFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/toolkitui/OverheadPlacement.h"

namespace FrontendTests {
namespace {

class OverheadPlacerTest : public OverheadWidgetsFixture {
protected:
    void SetUp() override
    {
        OverheadWidgetsFixture::SetUp();
        UseOrthographicUiCamera();
    }
};

// How the chain above the widgets is made.
enum class Chain {
    // Levels that only move, as the battle's widget panel has them.
    Translations,
    // A level at the very point the widget goes to: components of 0.
    CancellingTranslation,
    // A level that moves by an infinite amount.
    InfiniteTranslation,
    Rotated,
    Scaled,
    // A level of scale 0 on one axis.
    FlatScale,
    // Deeper than the placer's chain keeps.
    Deep,
};

struct PlacerCase {
    const char* Name;
    Chain What;
};

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Where the widgets' pass puts a point over anchor before its parents'
// inverse poses: the UI camera's point under the screen point.
Engine::Vector3 UiPoint(const Engine::Vector3& anchor)
{
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(anchor);
    return Ui::UICamera::MainCamera()->ScreenToWorldPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
}

TEST_F(OverheadPlacerTest, AWidgetLandsWhereItsTransformWouldPutItWhateverItsParents)
{
    const PlacerCase cases[] = {
        {"translations only", Chain::Translations},
        {"a translation that cancels the point", Chain::CancellingTranslation},
        {"an infinite translation", Chain::InfiniteTranslation},
        {"a rotated level", Chain::Rotated},
        {"a scaled level", Chain::Scaled},
        {"a flat level", Chain::FlatScale},
        {"a deep chain", Chain::Deep},
    };
    const std::vector<Engine::Vector3> anchors = {
        {0.0f, 0.0f, 0.0f}, {10.0f, 2.05f, 5.0f}, {-7.5f, 3.2f, 12.25f}, {31.0f, 0.5f, -4.0f}};
    for (const PlacerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Engine::GameObject*> made;
        auto level = [&](Engine::Transform* parent, const Engine::Vector3& position) {
            Engine::GameObject* object = Engine::CreateGameObject("Level");
            made.push_back(object);
            object->GetTransform().SetParent(parent, false);
            object->GetTransform().SetLocalPosition(position);
            return &object->GetTransform();
        };
        const Engine::Vector3 first = UiPoint(anchors[1]);
        ASSERT_NE(first.x, 0.0f);
        ASSERT_NE(first.y, 0.0f);
        Engine::Transform* top = level(nullptr, Engine::Vector3(0.0f, 0.0f, 0.0f));
        switch (c.What) {
        case Chain::Translations:
            top = level(top, Engine::Vector3(0.0f, 100000.0f, 0.0f));
            top = level(top, Engine::Vector3(0.0f, 0.0f, 0.0f));
            break;
        case Chain::CancellingTranslation:
            top = level(top, Engine::Vector3(first.x, first.y, -0.0f));
            break;
        case Chain::InfiniteTranslation:
            top = level(top, Engine::Vector3(std::numeric_limits<float>::infinity(), 1.0f, 0.0f));
            break;
        case Chain::Rotated:
            top = level(top, Engine::Vector3(3.0f, -2.0f, 1.0f));
            top->SetLocalRotation(Engine::Quaternion::Euler(Engine::Vector3(0.0f, 0.0f, 30.0f)));
            break;
        case Chain::Scaled:
            top = level(top, Engine::Vector3(3.0f, -2.0f, 1.0f));
            top->SetLocalScale(Engine::Vector3(0.5f, 2.0f, 1.0f));
            break;
        case Chain::FlatScale:
            top = level(top, Engine::Vector3(3.0f, -2.0f, 1.0f));
            top->SetLocalScale(Engine::Vector3(1.0f, 0.0f, 1.0f));
            break;
        case Chain::Deep:
            for (int i = 0; i < OverheadPlacement::PlacerChain::c_MaxDepth + 2; ++i)
                top = level(top, Engine::Vector3(float(i), 1.0f, 0.0f));
            break;
        }
        Engine::Transform* widget = level(top, Engine::Vector3(0.0f, 0.0f, 0.0f));
        Engine::Transform* alone = level(top, Engine::Vector3(0.0f, 0.0f, 0.0f));
        const std::optional<OverheadPlacement::Placer> placer = OverheadPlacement::Placer::Now();
        ASSERT_TRUE(placer.has_value());
        for (const Engine::Vector3& anchor : anchors) {
            SCOPED_TRACE(anchor.ToString());
            placer->Place(*widget, anchor);
            ASSERT_TRUE(OverheadPlacement::Place(*alone, anchor));
            const Engine::Vector3 got = widget->LocalPosition();
            const Engine::Vector3 want = alone->LocalPosition();
            EXPECT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y) && SameBits(got.z, want.z))
                << got.ToString() << " for " << want.ToString();
        }
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            Engine::DestroyNow(*it);
    }
}

TEST_F(OverheadPlacerTest, AWidgetAlreadyInPlaceIsNotMarkedAsMoved)
{
    Engine::GameObject* object = Engine::CreateGameObject("Widget");
    Engine::Transform& widget = object->GetTransform();
    const std::optional<OverheadPlacement::Placer> placer = OverheadPlacement::Placer::Now();
    ASSERT_TRUE(placer.has_value());
    std::vector<Engine::Transform*> moved;
    auto marked = [&] {
        Engine::Transform::TakeMoved(moved);
        return std::find(moved.begin(), moved.end(), &widget) != moved.end();
    };
    placer->Place(widget, Engine::Vector3(4.0f, 2.0f, 6.0f));
    EXPECT_TRUE(marked());
    placer->Place(widget, Engine::Vector3(4.0f, 2.0f, 6.0f));
    EXPECT_FALSE(marked());
    placer->Place(widget, Engine::Vector3(4.5f, 2.0f, 6.0f));
    EXPECT_TRUE(marked());
    Engine::DestroyNow(object);
}

}
}
