// The UI layer's pointer and the joystick, each beside its reference in the
// same run (TimeRatio.h, as "vs_reference"):
// - a frame whose finger moves over 500 elements under 5 canvases (the
//   event system's raycast, enter and exit), beside the same frame with the
//   canvases and the event system switched off;
// - a frame of the joystick with a drag held on its stick, beside the same
//   frame with no finger down.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/Joystick/JoystickStick.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr float c_Frame = 1.0f / 60.0f;

Ui::RectTransform* Element(Engine::Transform& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size)
{
    Engine::GameObject* object = Engine::CreateGameObject(name);
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<Ui::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// 5 canvases of 10 panels of 10 elements (images, every other one a
// button), spread over the screen.
std::vector<Engine::GameObject*> BuildWindows()
{
    std::vector<Engine::GameObject*> roots;
    for (int c = 0; c < 5; ++c) {
        Engine::GameObject* root = Engine::CreateGameObject("Window" + std::to_string(c));
        root->AddComponent<Ui::Canvas>()->SetSortingOrder(c);
        for (int p = 0; p < 10; ++p) {
            Ui::RectTransform* panel = Element(root->GetTransform(), "Panel" + std::to_string(p),
                                               {float(p * 70 - 350), float(c * 100 - 200)}, {70, 100});
            for (int e = 0; e < 10; ++e) {
                Ui::RectTransform* item =
                    Element(panel->GetTransform(), "Item" + std::to_string(e), {0, float(e * 10 - 45)}, {60, 9});
                item->GetGameObject().AddComponent<Ui::Image>();
                if (e % 2 == 0)
                    item->GetGameObject().AddComponent<Ui::Button>();
            }
        }
        roots.push_back(root);
    }
    return roots;
}

void Fresh()
{
    Engine::Reset();
    Engine::Screen::SetResolution(800, 600, false);
}

void BM_PointerOver500Elements(benchmark::State& state)
{
    Fresh();
    std::vector<Engine::GameObject*> roots = BuildWindows();
    roots.push_back(&Ui::EventSystem::EnsureExists().GetGameObject());
    int step = 0;
    // A finger pressed while the event system is off is not its finger:
    // switching back on presses again.
    bool press = true;
    const auto frame = [&step, &press] {
        ++step;
        const Engine::TouchPhase phase = press ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved;
        press = false;
        Engine::Input::QueueTouch(0, phase, {float(100 + step % 600), float(50 + step % 500)});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(c_Frame);
    };
    const auto uiOn = [&roots, &press](bool on) {
        for (Engine::GameObject* root : roots) {
            if (root->ActiveSelf() != on) {
                root->SetActive(on);
                press = press || on;
            }
        }
    };
    frame();
    for (auto _ : state)
        frame();
    state.counters["vs_reference"] = TimeRatio::Median(
        [&] {
            uiOn(true);
            frame();
        },
        [&] {
            uiOn(false);
            frame();
        });
    Fresh();
}
BENCHMARK(BM_PointerOver500Elements)->Unit(benchmark::kMicrosecond);

void BM_JoystickHeldDrag(benchmark::State& state)
{
    Fresh();
    Engine::GameObject* root = Engine::CreateGameObject(Ui::VirtualJoystick::CanvasName);
    root->AddComponent<Ui::Canvas>();
    root->AddComponent<Ui::VirtualJoystick>();
    Ui::RectTransform* stick = Element(root->GetTransform(), "MoveStick", {-250, -150}, {200, 200});
    stick->GetGameObject().AddComponent<Ui::Image>();
    stick->GetGameObject().AddComponent<Ui::JoystickStick>();
    Ui::RectTransform* pad = Element(root->GetTransform(), "camCtrl", {200, 0}, {400, 600});
    pad->GetGameObject().AddComponent<Ui::Image>();
    pad->GetGameObject().AddComponent<Ui::TouchPad>();
    Engine::RunFrame(c_Frame);

    bool held = false;
    int step = 0;
    const auto frame = [&](bool drag) {
        ++step;
        if (drag != held) {
            Engine::Input::QueueTouch(0, drag ? Engine::TouchPhase::Began : Engine::TouchPhase::Ended, {150, 150});
            held = drag;
        } else if (drag) {
            Engine::Input::QueueTouch(0, Engine::TouchPhase::Moved, {float(100 + step % 100), float(120 + step % 60)});
        }
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(c_Frame);
    };
    for (auto _ : state)
        frame(true);
    benchmark::DoNotOptimize(Engine::Input::GetAxis("Horizontal"));
    state.counters["vs_reference"] = TimeRatio::Median([&] { frame(true); }, [&] { frame(false); });
    Fresh();
}
BENCHMARK(BM_JoystickHeldDrag)->Unit(benchmark::kMicrosecond);

}
