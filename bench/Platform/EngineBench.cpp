// The engine stand-in's hot paths, each beside the floor it is measured
// against: a frame over objects with an update hook (against calling the
// hooks directly), find-by-path and send-message-by-name (against a hash
// look-up and a direct call), and instantiating a 50-object template
// (against building the same tree by hand).  The frame prints its ratio to
// the floor measured in the same run, and beside it the least ratio a frame
// that runs its phases can reach (floor_vs_direct_calls: the same frame
// with every hook switched off, plus the direct calls).  The main-camera
// look-up and the nearest-hit ray cast print their heap allocations per call
// (allocs/call) beside the walk or query they are measured against
// (vs_tag_walk, vs_raycast_all), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

class Ticker : public Engine::Component {
public:
    int Updates = 0;
    void OnUpdate() override { ++Updates; }
};

class Receiver : public Engine::Component {
public:
    int Total = 0;
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Take", &Receiver::Take); }
    void Take(int value) { Total += value; }
};

class Mover : public Engine::Component {
public:
    float Speed = 1.0f;
    std::string Target = "Enemy/Head";
    std::vector<int> Waypoints{1, 2, 3};
};

class Inert : public Engine::Component { };

void FreshEngine()
{
    Engine::Reset();
    Engine::Time::SetFixedDeltaTime(1000.0f);
}

std::vector<Engine::Component*> MakeTickers(std::int64_t count)
{
    std::vector<Engine::Component*> hooks;
    for (std::int64_t i = 0; i < count; ++i)
        hooks.push_back(Engine::CreateGameObject("Object" + std::to_string(i))->AddComponent<Ticker>());
    return hooks;
}

void CallDirectly(const std::vector<Engine::Component*>& hooks)
{
    for (Engine::Component* hook : hooks)
        hook->OnUpdate();
    benchmark::ClobberMemory();
}

// The frame's time over the floor's (vs_direct_calls), both over the same
// components in the same run, in alternating batches.
void BM_Frame(benchmark::State& state)
{
    FreshEngine();
    const std::vector<Engine::Component*> hooks = MakeTickers(state.range(0));
    Engine::RunFrame(0.016f);
    for (auto _ : state)
        Engine::RunFrame(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["vs_direct_calls"] =
        TimeRatio::Median([] { Engine::RunFrame(0.016f); }, [&] { CallDirectly(hooks); });
    // The limit beside the goal: the frame's own phases (the same frame with
    // every hook switched off) plus the direct calls, over the direct calls.
    auto batch = [](auto&& call) {
        const int repeat = TimeRatio::RepeatFor(call, 0.02);
        return TimeRatio::Seconds([&] {
                   for (int i = 0; i < repeat; ++i)
                       call();
               }) /
               repeat;
    };
    auto enable = [&hooks](bool on) {
        for (Engine::Component* hook : hooks)
            hook->SetEnabled(on);
    };
    state.counters["floor_vs_direct_calls"] = TimeRatio::MedianOfBatches(
        [&] {
            enable(false);
            const double phases = batch([] { Engine::RunFrame(0.016f); });
            enable(true);
            Engine::RunFrame(0.016f);
            return phases + batch([&] { CallDirectly(hooks); });
        },
        [&] { return batch([&] { CallDirectly(hooks); }); });
    FreshEngine();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: the same hooks called straight from a vector.
void BM_Frame_DirectCalls(benchmark::State& state)
{
    FreshEngine();
    const std::vector<Engine::Component*> hooks = MakeTickers(state.range(0));
    for (auto _ : state)
        CallDirectly(hooks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FreshEngine();
}
BENCHMARK(BM_Frame_DirectCalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame with nothing on its lists: what every frame costs before its hooks.
void BM_Frame_Empty(benchmark::State& state)
{
    FreshEngine();
    Engine::RunFrame(0.016f);
    for (auto _ : state)
        Engine::RunFrame(0.016f);
    FreshEngine();
}
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMicrosecond);

// A window-like tree: 4 levels of 8 children, names "Node<i>".
Engine::GameObject* BuildTree(int depth, int fanOut)
{
    Engine::GameObject* root = Engine::CreateGameObject("UIRoot");
    std::vector<Engine::GameObject*> level{root};
    for (int d = 0; d < depth; ++d) {
        std::vector<Engine::GameObject*> next;
        for (Engine::GameObject* parent : level) {
            for (int i = 0; i < fanOut; ++i) {
                Engine::GameObject* child = Engine::CreateGameObject("Node" + std::to_string(i));
                child->GetTransform().SetParent(&parent->GetTransform(), false);
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return root;
}

void BM_FindByPath(benchmark::State& state)
{
    FreshEngine();
    Engine::GameObject* root = BuildTree(4, 8);
    const std::string path = "Node7/Node7/Node7/Node7";
    for (auto _ : state)
        benchmark::DoNotOptimize(root->GetTransform().Find(path));
    FreshEngine();
}
BENCHMARK(BM_FindByPath);

// The floor: a hash map from full path to transform.
void BM_FindByPath_HashLookup(benchmark::State& state)
{
    FreshEngine();
    Engine::GameObject* root = BuildTree(4, 8);
    std::unordered_map<std::string, Engine::Transform*> byPath;
    const std::string path = "Node7/Node7/Node7/Node7";
    byPath.emplace(path, root->GetTransform().Find(path));
    for (int i = 0; i < 4096; ++i)
        byPath.emplace("filler" + std::to_string(i), nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(byPath.find(path)->second);
    FreshEngine();
}
BENCHMARK(BM_FindByPath_HashLookup);

// The whole scene searched by name (4,681 objects), for scale.
void BM_FindActiveByName(benchmark::State& state)
{
    FreshEngine();
    BuildTree(4, 8);
    Engine::CreateGameObject("GfxGameRoot");
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::GameObject::FindActive("GfxGameRoot"));
    FreshEngine();
}
BENCHMARK(BM_FindActiveByName)->Unit(benchmark::kMicrosecond);

Engine::GameObject* MessageTarget()
{
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    target->AddComponent<Inert>();
    target->AddComponent<Mover>();
    target->AddComponent<Ticker>();
    target->AddComponent<Receiver>();
    return target;
}

void BM_SendMessageByName(benchmark::State& state)
{
    FreshEngine();
    Engine::GameObject* target = MessageTarget();
    const std::any argument = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(target->SendMessage("Take", argument));
    FreshEngine();
}
BENCHMARK(BM_SendMessageByName);

void BM_SendMessageByName_NoReceiver(benchmark::State& state)
{
    FreshEngine();
    Engine::GameObject* target = MessageTarget();
    for (auto _ : state)
        benchmark::DoNotOptimize(target->SendMessage("Nobody", {}, Engine::MessageOptions::DontRequireReceiver));
    FreshEngine();
}
BENCHMARK(BM_SendMessageByName_NoReceiver);

// The floor: the component found once, the method called directly.
void BM_SendMessage_DirectCall(benchmark::State& state)
{
    FreshEngine();
    Receiver* receiver = MessageTarget()->GetComponent<Receiver>();
    for (auto _ : state) {
        receiver->Take(1);
        benchmark::DoNotOptimize(receiver->Total);
    }
    FreshEngine();
}
BENCHMARK(BM_SendMessage_DirectCall);

// The typed way round: find the component by type, then call it.
void BM_SendMessage_GetComponentThenCall(benchmark::State& state)
{
    FreshEngine();
    Engine::GameObject* target = MessageTarget();
    for (auto _ : state) {
        Receiver* receiver = target->GetComponent<Receiver>();
        receiver->Take(1);
        benchmark::DoNotOptimize(receiver);
    }
    FreshEngine();
}
BENCHMARK(BM_SendMessage_GetComponentThenCall);

// 1 root, 7 children, 6 grandchildren each: 50 objects, each with a component.
void BuildFifty(Engine::GameObject* root)
{
    root->AddComponent<Mover>();
    for (int i = 0; i < 7; ++i) {
        Engine::GameObject* child = Engine::CreateGameObject("Limb" + std::to_string(i));
        child->GetTransform().SetParent(&root->GetTransform(), false);
        child->AddComponent<Mover>();
        for (int j = 0; j < 6; ++j) {
            Engine::GameObject* grandchild = Engine::CreateGameObject("Plate" + std::to_string(j));
            grandchild->GetTransform().SetParent(&child->GetTransform(), false);
            grandchild->AddComponent<Mover>();
        }
    }
}

void BM_InstantiateTemplate50(benchmark::State& state)
{
    FreshEngine();
    Engine::ComponentRegistry::Register<Mover>("BenchMover");
    std::string json = R"({"name": "Mecha", "components": [{"type": "BenchMover"}], "children": [)";
    for (int i = 0; i < 7; ++i) {
        json += std::string(i ? "," : "") + R"({"name": "Limb)" + std::to_string(i) +
                R"(", "components": [{"type": "BenchMover"}], "children": [)";
        for (int j = 0; j < 6; ++j)
            json += std::string(j ? "," : "") + R"({"name": "Plate)" + std::to_string(j) +
                    R"(", "components": [{"type": "BenchMover"}]})";
        json += "]}";
    }
    json += "]}";
    Engine::ReadErrors errors;
    auto mecha = Engine::TemplateReader::ReadTemplate(json, "Mecha", "bench", errors);
    if (!mecha || mecha->ObjectCount() != 50) {
        state.SkipWithError("template did not load");
        return;
    }
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(*mecha);
        state.PauseTiming();
        Engine::DestroyNow(copy);
        Engine::RunFrame(0.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
    FreshEngine();
}
BENCHMARK(BM_InstantiateTemplate50)->Unit(benchmark::kMicrosecond);

// The floor: the same tree made object by object.
void BM_BuildTree50ByHand(benchmark::State& state)
{
    FreshEngine();
    for (auto _ : state) {
        Engine::GameObject* root = Engine::CreateGameObject("Mecha");
        BuildFifty(root);
        state.PauseTiming();
        Engine::DestroyNow(root);
        Engine::RunFrame(0.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
    FreshEngine();
}
BENCHMARK(BM_BuildTree50ByHand)->Unit(benchmark::kMicrosecond);

// A scene of 200 roots with 4 children each; the camera tagged "MainCamera"
// sits on a child of the last root, two untagged cameras elsewhere.
void BuildCameraScene()
{
    FreshEngine();
    for (int r = 0; r < 200; ++r) {
        Engine::GameObject* root = Engine::CreateGameObject("Root" + std::to_string(r));
        for (int c = 0; c < 4; ++c) {
            Engine::GameObject* child = Engine::CreateGameObject("Child" + std::to_string(c));
            child->GetTransform().SetParent(&root->GetTransform());
            if (r == 199 && c == 2) {
                child->SetTag("MainCamera");
                child->AddComponent<Engine::Camera>();
            } else if ((r == 10 || r == 120) && c == 0) {
                child->AddComponent<Engine::Camera>();
            }
        }
    }
    Engine::RunFrame(0.016f);
}

// What the look-up did before it kept its live cameras: every active object
// with the tag, then its cameras.
Engine::Camera* MainCameraByTagWalk()
{
    for (Engine::GameObject* object : Engine::GameObject::FindAllWithTag("MainCamera"))
        for (Engine::Camera* camera : object->GetComponents<Engine::Camera>())
            if (camera->IsActiveAndEnabled())
                return camera;
    return nullptr;
}

template <class Call>
void CountAllocations(benchmark::State& state, Call&& call)
{
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        call();
    state.counters["allocs/call"] = static_cast<double>(BenchSupport::AllocationCount() - before) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_MainCamera(benchmark::State& state)
{
    BuildCameraScene();
    auto lookUp = [] { benchmark::DoNotOptimize(Engine::Camera::Main()); };
    CountAllocations(state, lookUp);
    state.counters["vs_tag_walk"] = TimeRatio::Median(lookUp, [] { benchmark::DoNotOptimize(MainCameraByTagWalk()); });
    FreshEngine();
}
BENCHMARK(BM_MainCamera);

void BM_MainCamera_TagWalk(benchmark::State& state)
{
    BuildCameraScene();
    CountAllocations(state, [] { benchmark::DoNotOptimize(MainCameraByTagWalk()); });
    FreshEngine();
}
BENCHMARK(BM_MainCamera_TagWalk);

// 400 boxes on a 20 by 20 field, 5 units apart, and rays across it.
std::vector<Engine::Ray> BuildColliderField()
{
    FreshEngine();
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            Engine::GameObject* object = Engine::CreateGameObject("Box");
            object->GetTransform().SetPosition({static_cast<float>(x) * 5.0f, 0.0f, static_cast<float>(z) * 5.0f});
            object->AddComponent<Engine::BoxCollider>();
        }
    std::vector<Engine::Ray> rays;
    for (int i = 0; i < 64; ++i)
        rays.emplace_back(Engine::Vector3(static_cast<float>(i % 20) * 5.0f + 0.2f, 0.0f, -3.0f),
                          Engine::Vector3(static_cast<float>(i % 7) * 0.05f, 0.0f, 1.0f));
    Engine::RaycastHit hit;
    Engine::Physics::Raycast(rays[0], hit);
    return rays;
}

void BM_RaycastNearest(benchmark::State& state)
{
    const std::vector<Engine::Ray> rays = BuildColliderField();
    std::size_t next = 0;
    auto cast = [&] {
        Engine::RaycastHit hit;
        benchmark::DoNotOptimize(Engine::Physics::Raycast(rays[next++ & 63], hit, 200.0f));
        benchmark::DoNotOptimize(hit);
    };
    CountAllocations(state, cast);
    state.counters["vs_raycast_all"] = TimeRatio::Median(
        cast, [&] { benchmark::DoNotOptimize(Engine::Physics::RaycastAll(rays[next++ & 63], 200.0f)); });
    FreshEngine();
}
BENCHMARK(BM_RaycastNearest);

// The reference: every hit along the same rays, sorted.
void BM_RaycastAll(benchmark::State& state)
{
    const std::vector<Engine::Ray> rays = BuildColliderField();
    std::size_t next = 0;
    CountAllocations(state, [&] { benchmark::DoNotOptimize(Engine::Physics::RaycastAll(rays[next++ & 63], 200.0f)); });
    FreshEngine();
}
BENCHMARK(BM_RaycastAll);

}
