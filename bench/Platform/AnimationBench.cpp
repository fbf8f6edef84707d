// One frame of animation over 1,000 animated objects, each cross-fading
// between two looping clips with an event, through the engine's frame loop;
// beside it the same state stepping done by hand on plain structs (the
// floor: what the per-state arithmetic costs without the component).  The
// frame prints its ratio to the floor measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Engine.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int kObjects = 1000;

class Footsteps : public Engine::Component {
public:
    int Steps = 0;
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Step", &Footsteps::Step); }
    void Step() { ++Steps; }
};

struct PlainState {
    float Time = 0.0f;
    float Weight = 1.0f;
    float Speed = 1.0f;
    float Length = 1.0f;
};

// The floor's frame: every state stepped by hand.
struct PlainStates {
    PlainStates()
        : states(kObjects * 2)
    {
        for (std::size_t i = 0; i < states.size(); ++i)
            states[i].Length = i % 2 ? 1.2f : 0.8f;
    }
    void Step()
    {
        for (PlainState& s : states) {
            float before = s.Time;
            s.Time += (1.0f / 30.0f) * s.Speed;
            if (before < 0.4f && s.Time >= 0.4f)
                ++events;
            if (s.Time >= s.Length)
                s.Time -= s.Length;
        }
        benchmark::DoNotOptimize(states.data());
    }
    std::vector<PlainState> states;
    int events = 0;
};

// The engine's frame over the animated objects, with the cross-fades.
struct AnimatedScene {
    AnimatedScene()
    {
        Engine::Reset();
        auto stand = std::make_shared<Engine::AnimationClip>("stand");
        stand->SetLength(1.2f);
        stand->SetWrap(Engine::WrapMode::Loop);
        auto run = std::make_shared<Engine::AnimationClip>("run");
        run->SetLength(0.8f);
        run->SetWrap(Engine::WrapMode::Loop);
        run->AddEvent({0.4f, "Step", {}});
        for (int i = 0; i < kObjects; ++i) {
            Engine::GameObject* object = Engine::CreateGameObject("Mecha");
            object->AddComponent<Footsteps>();
            auto* animation = object->AddComponent<Engine::Animation>();
            animation->AddClip(stand);
            animation->AddClip(run);
            animation->Play(i % 2 ? "stand" : "run");
            animations.push_back(animation);
        }
    }
    ~AnimatedScene() { Engine::Reset(); }
    AnimatedScene(const AnimatedScene&) = delete;
    AnimatedScene& operator=(const AnimatedScene&) = delete;
    void Frame()
    {
        // Every 30th frame a tenth of the objects start a cross-fade.
        if (++frame % 30 == 0)
            for (int i = frame % 10; i < kObjects; i += 10)
                animations[static_cast<std::size_t>(i)]->CrossFade(
                    animations[static_cast<std::size_t>(i)]->IsPlaying("run") ? "stand" : "run", 0.3f);
        Engine::RunFrame(1.0f / 30.0f);
    }
    std::vector<Engine::Animation*> animations;
    int frame = 0;
};

// Prints the frame's ratio to the floor (vs_plain_stepping), measured in
// the same run in alternating batches.
void BM_AnimationFrame(benchmark::State& state)
{
    AnimatedScene scene;
    for (auto _ : state)
        scene.Frame();
    state.SetItemsProcessed(state.iterations() * kObjects);
    PlainStates plain;
    state.counters["vs_plain_stepping"] = TimeRatio::Median([&] { scene.Frame(); }, [&] { plain.Step(); });
}

void BM_PlainStateStepping(benchmark::State& state)
{
    PlainStates plain;
    for (auto _ : state)
        plain.Step();
    benchmark::DoNotOptimize(plain.events);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_AnimationFrame);
BENCHMARK(BM_PlainStateStepping);

}
