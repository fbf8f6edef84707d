// The widget toolkit's hot paths, each beside its reference in the same
// run: one frame with 500 widgets under 10 panels and one touch dispatched
// (a press or a release every frame, so each frame hit-tests and notifies)
// against the same frame with the widgets switched off; and parsing the
// label markup of the game's texts against a plain copy of the same texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITools.h"
#include "bench/Support/TimeRatio.h"

namespace {

// Sets both the root's layer and the camera's culling mask; if the two differed, the camera would
// not see the root's layer.
constexpr int c_UiLayer = 5;

// One root, one camera and a set of panels in the global engine, which is reset on entry and exit.
// The button callbacks keep a pointer to this object, so it must stay where it was built; deleting
// the copy also rules out a move.
struct ToolkitScene {
    Engine::GameObject* Root = nullptr;
    // Parent of the panels only. Switching this one object takes the widgets away while the root
    // and the camera keep running.
    Engine::GameObject* Windows = nullptr;
    int Clicks = 0;
    // Counts the frames since construction; its parity decides between press and release.
    int Frame = 0;

    ToolkitScene(int panels, int widgetsPerPanel)
    {
        Engine::Reset();
        // A fixed step far longer than the frames: at 0.016 s each, 62,500 frames add up to one
        // step, which keeps fixed updates out of nearly all of them.
        Engine::Time::SetFixedDeltaTime(1000.0f);
        Engine::Screen::SetResolution(800, 640, false);
        Root = Engine::CreateGameObject("UI Root");
        Root->SetLayer(c_UiLayer);
        Root->AddComponent<Ui::UIRoot>();
        Engine::GameObject* cameraObject = Ui::UITools::AddChild(*Root, "Camera");
        cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -700.0f});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        camera->SetNearClipPlane(0.01f);
        camera->SetFarClipPlane(100.0f);
        camera->SetCullingMask(Engine::LayerMask::Of(c_UiLayer));
        cameraObject->AddComponent<Ui::UICamera>();
        Windows = Ui::UITools::AddChild(*Root, "Windows");
        std::vector<std::shared_ptr<Engine::SpriteAtlas>> atlases;
        for (int a = 0; a < 3; ++a) {
            auto texture = std::make_shared<Engine::Texture>("Atlas" + std::to_string(a), 512, 512);
            auto atlas = std::make_shared<Engine::SpriteAtlas>("Atlas" + std::to_string(a), texture);
            // The three atlases use the same sprite name, so SetSpriteName below works whichever
            // one a widget gets.
            atlas->AddSprite(std::make_shared<Engine::Sprite>("cell", texture, Engine::SpriteRect{0, 0, 64, 64}));
            atlases.push_back(atlas);
        }
        for (int p = 0; p < panels; ++p) {
            Engine::GameObject* panelObject = Ui::UITools::AddChild(*Windows, "Panel" + std::to_string(p));
            panelObject->AddComponent<Ui::UIPanel>()->SetDepth(p);
            for (int w = 0; w < widgetsPerPanel; ++w) {
                Engine::GameObject* cell = Ui::UITools::AddChild(*panelObject, "Cell" + std::to_string(w));
                // Scatters the cells without a random source: x from -380 to 379, y from -300 to
                // 299, inside the 800 by 640 screen. Widget 21 of panel 0 lands at (-363, 213), as
                // 777 % 760 is 17 and 1113 % 600 is 513.
                cell->GetTransform().SetLocalPosition({-380.0f + static_cast<float>((w * 37 + p * 11) % 760),
                                                       -300.0f + static_cast<float>((w * 53) % 600), 0.0f});
                auto* sprite = cell->AddComponent<Ui::UISprite>();
                sprite->SetDimensions(60, 40);
                sprite->SetDepth(w % 7);
                // Runs of five widgets share an atlas: 0 to 4 use the first, 5 to 9 the second, 15
                // to 19 the first again. With depths repeating every seven, a panel meets the
                // atlases interleaved.
                sprite->SetAtlas(atlases[static_cast<std::size_t>((w / 5) % 3)]);
                sprite->SetSpriteName("cell");
                // The collider is added before automatic resizing is turned on, so there is one to
                // resize.
                cell->AddComponent<Engine::BoxCollider>();
                sprite->SetAutoResizeBoxCollider(true);
                cell->AddComponent<Ui::UIButton>()->onClick.Add([this] { ++Clicks; });
            }
        }
        // Takes frame 0, a press, so a benchmark's first measured frame is the matching release.
        RunFrame();
    }
    ~ToolkitScene() { Engine::Reset(); }
    ToolkitScene(const ToolkitScene&) = delete;
    ToolkitScene& operator=(const ToolkitScene&) = delete;

    // The touch must be queued and its frame closed before the engine runs, or that frame would
    // not see it. Even frames press and odd ones release, with the same finger at the same point,
    // so two frames make one tap.
    void RunFrame()
    {
        Engine::Input::QueueTouch(0, Frame % 2 == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Ended,
                                  {420.0f, 300.0f});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
        ++Frame;
    }
    // Mean seconds of one frame over a batch, with the widgets on or off
    // (switching them is not timed).
    double Batch(bool widgets, int frames)
    {
        // Switches only when the state differs, then runs two untimed frames to let the change
        // settle. Two is an even number, so the press and release rhythm stays in step.
        if (Windows->ActiveSelf() != widgets) {
            Windows->SetActive(widgets);
            RunFrame();
            RunFrame();
        }
        double seconds = TimeRatio::Seconds([&] {
            for (int i = 0; i < frames; ++i)
                RunFrame();
        });
        return seconds / frames;
    }
};

void BM_UiFrameWith500WidgetsAndATouch(benchmark::State& state)
{
    // 10 panels of 50 widgets make the 500 of the name.
    ToolkitScene scene(10, 50);
    for (auto _ : state)
        scene.RunFrame();
    // A total for the run, not a rate, read before the batches below add more. With a button under
    // the touch it should be near half the iterations; zero would mean that the touches hit
    // nothing.
    state.counters["clicks"] = scene.Clicks;
    state.counters["vs_no_widgets"] =
        TimeRatio::MedianOfBatches([&] { return scene.Batch(true, 200); }, [&] { return scene.Batch(false, 200); });
}
BENCHMARK(BM_UiFrameWith500WidgetsAndATouch)->Unit(benchmark::kMicrosecond);

// Repeats ten texts 50 times, giving 500 strings. They cover a colour inside a colour, an
// underline left open, a line break and a line without codes.
std::vector<std::string> GameTexts()
{
    const std::vector<std::string> base = {
        "[c9b2ae]Speaker:[-]",
        "[17c700][u]与{0}进行对话 ([ff0000]0[-]/1)[-]",
        "[17c700][u]击杀{0}个{1} ({2})[-]",
        "[17c700][u]通关关卡:{0} ({1})[-]",
        "好消息：\n    [ffff00]首次充值将获得2000钻[-]",
        "[00ff00]已确认[-]",
        "[ff0000]未确认[-]",
        "准备进入[ffaa00]Arena[-]",
        "A plain line of chat without any codes in it at all",
        "[[]Bob] says hello",
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 50; ++i)
        texts.insert(texts.end(), base.begin(), base.end());
    return texts;
}

void BM_MarkupParse(benchmark::State& state)
{
    const std::vector<std::string> texts = GameTexts();
    std::size_t printed = 0;
    // The printed lengths are summed and handed to the benchmark library, so the parse results
    // count as used and can't be optimised away.
    auto parse = [&] {
        for (const std::string& text : texts)
            printed += Ui::Markup::Parse(text).Printed.size();
        benchmark::DoNotOptimize(printed);
    };
    // The floor for the parser: a fresh string per text, with its size added to the same sum.
    // Exposing the data pointer keeps the compiler from skipping the copy.
    auto copy = [&] {
        for (const std::string& text : texts) {
            std::string plain = text;
            benchmark::DoNotOptimize(plain.data());
            printed += plain.size();
        }
        benchmark::DoNotOptimize(printed);
    };
    for (auto _ : state)
        parse();
    // Counts texts, not passes: one iteration is 500 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.counters["vs_copy"] = TimeRatio::Median(parse, copy);
}
BENCHMARK(BM_MarkupParse)->Unit(benchmark::kMicrosecond);

}
