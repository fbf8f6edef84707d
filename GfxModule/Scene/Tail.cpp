/*
 * Draws a ribbon from the late update of the object that carries it. OnCreate sizes the buffers
 * and makes a separate object for the mesh; OnLateUpdate then runs the emission timer and takes a
 * sample, findCoordinatesEx turns the samples into two edges of spline points, and BuildMesh joins
 * the newest of those into triangles. With emission off and the mesh up to date, the frame goes to
 * Fade, which lowers the tint's alpha instead.
 */
#include "GfxModule/Scene/Tail.h"

#include <algorithm>
#include <cmath>

#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

using Engine::Color;
using Engine::Vector3;

namespace {

constexpr const char* kTintColor = "_TintColor";

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Cubic Hermite blend: t 0 gives p0 and t 1 gives p1, while m0 and m1 bend the curve between them.
// At t 0.5 the weights are 0.5, 0.5, 0.125 and -0.125, so equal tangents cancel there.
Vector3 Hermite(float t, const Vector3& p0, const Vector3& p1, const Vector3& m0, const Vector3& m1)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h01 = 3.0f * t2 - 2.0f * t3;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h11 = t3 - t2;
    return p0 * h00 + p1 * h01 + m0 * h10 + m1 * h11;
}

}

void Tail::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("Emit", Emit);
    fields.Read("lifetime", lifetime);
    fields.Read("StartEndTime", StartEndTime);
    fields.Read("LastTime", LastTime);
    fields.Read("UpAdd", UpAdd);
    fields.Read("colors", colors);
    fields.Read("widths", widths);
    if (fields.Read("segmentsPerPoint", segmentsPerPoint) && segmentsPerPoint < 1) {
        fields.Fail("field segmentsPerPoint should be at least 1");
        segmentsPerPoint = 4;
    }
    fields.Read("uvSegments", uvSegments);
}

Engine::GameObject* Tail::TrailObject() const { return trail.Get(); }

void Tail::OnCreate()
{
    RunGuarded(GfxModule::Scene::GuardLog::ErrorLog, GfxModule::Scene::kExceptionFormat, [this] {
        if (!StartEndTime.empty())
            nextStateChangeTime = StartEndTime[0];
        // Covers a count set from code, which does not pass the check in ReadFields; tRatio below
        // divides by it.
        segmentsPerPoint = std::max(1, segmentsPerPoint);
        saved.assign(kMaxSamples, Vector3::Zero());
        savedUp.assign(kMaxSamples, Vector3::Zero());
        // One more than the sample intervals own: the newest sample's own point.
        points.assign(static_cast<std::size_t>(kMaxSamples * segmentsPerPoint + 1), Vector3::Zero());
        SecondPoints.assign(points.size(), Vector3::Zero());
        tRatio = 1.0f / static_cast<float>(segmentsPerPoint);

        Engine::GameObject* ribbon = Engine::CreateGameObject("Trail");
        trail = ribbon;
        // With the default times this asks for removal after 2 + 1 - 0.2 = 2.8 seconds;
        // OnLateUpdate asks sooner, once LastTime has passed.
        Engine::Destroy(ribbon, LastTime + lifetime - 0.2f);
        // Spline points are world positions, so the ribbon object must sit at the origin,
        // unrotated and unscaled.
        ribbon->GetTransform().SetPosition(Vector3::Zero());
        ribbon->GetTransform().SetRotation(Engine::Quaternion::Identity());
        ribbon->GetTransform().SetLocalScale(Vector3::One());
        mesh = ribbon->AddComponent<Engine::MeshFilter>()->GetMesh();
        auto* renderer = ribbon->AddComponent<Engine::MeshRenderer>();

        if (material) {
            // With a copy of its own the tail can fade without changing the tint of others that
            // use the same material.
            trailMaterial = Engine::Material::CopyOf(*material);
        } else {
            Engine::Console::LogError("Tail " + Name() + ": no ribbon material, drawing with a plain one");
            trailMaterial = std::make_shared<Engine::Material>("Trail");
            trailMaterial->SetColor(kTintColor, Color::White());
        }
        fadeOutRatio = trailMaterial->GetColor(kTintColor).a;
        renderer->SetSharedMaterial(trailMaterial);
        _startColor = trailMaterial->GetColor(kTintColor);
    });
}

// Starts a new ribbon in the same buffers. pointCnt keeps its old value until findCoordinatesEx
// next sets it.
void Tail::Reset()
{
    savedCnt = 0;
    initialized = false;
    if (mesh)
        mesh->Clear();
}

void Tail::OnLateUpdate()
{
    RunGuarded(GfxModule::Scene::GuardLog::ErrorLog, GfxModule::Scene::kExceptionFormat, [this] {
        if (!trailMaterial || saved.empty())
            return;
        const float delta = Engine::Time::DeltaTime();
        _lastTimer += delta;

        const int toggles = static_cast<int>(StartEndTime.size());
        // StartEndTime holds gaps, not moments: {0.5, 0.3} flips Emit after 0.5 s and again after
        // 0.8 s. At most one flip is made in a frame.
        if (toggles > 0 && _startEndTimeCount < toggles && _lastTimer > nextStateChangeTime) {
            Emit = !Emit;
            // The tint also fades while the tail waits to emit, so a flip has to put the starting
            // colour back.
            trailMaterial->SetColor(kTintColor, _startColor);
            ++_startEndTimeCount;
            if (_startEndTimeCount < toggles)
                nextStateChangeTime += StartEndTime[static_cast<std::size_t>(_startEndTimeCount)];
            if (Emit)
                Reset();
        }

        if (_lastTimer > LastTime) {
            Engine::Destroy(trail.Get());
            Engine::Destroy(&GetGameObject());
        }

        // A full buffer ends the frame here, which keeps TakeSample from writing past index 127.
        if (savedCnt > kMaxSamples - 1)
            return;

        // The first emitting frame takes two samples at the same place, so that there is an
        // interval at once: savedCnt reaches 2 and sample 1 is interpolated.
        if (Emit && !initialized) {
            TakeSample();
            initialized = true;
        }
        if (Emit) {
            TakeSample();
            if (savedCnt > 1)
                findCoordinatesEx(savedCnt - 1);
            BuildMesh();
        } else if (displayCnt != pointCnt) {
            BuildMesh();
        } else {
            Fade();
        }
    });
}

// Stores a point of the first edge and the forward axis. The second edge is the first minus that
// axis, so with UpAdd 1.5 the edges lie 1.5 and 0.5 along forward from the object.
void Tail::TakeSample()
{
    const Engine::Transform& transform = GetTransform();
    const Vector3 forward = transform.Forward();
    saved[static_cast<std::size_t>(savedCnt)] = transform.Position() + forward * UpAdd;
    savedUp[static_cast<std::size_t>(savedCnt)] = forward;
    ++savedCnt;
}

// Fills both edges between sample from and the next one. The end point is left out because it is
// the first slot of the next interval: with 4 segments, from 2 writes slots 8 to 11 at t 0, 0.25,
// 0.5 and 0.75.
void Tail::InterpolateInterval(int from, const Vector3& startTangent, const Vector3& endTangent,
                               const Vector3& secondStartTangent, const Vector3& secondEndTangent)
{
    const auto at = [](const std::vector<Vector3>& list, int index) { return list[static_cast<std::size_t>(index)]; };
    const Vector3 s0 = at(saved, from);
    const Vector3 s1 = at(saved, from + 1);
    const Vector3 q0 = s0 - at(savedUp, from);
    const Vector3 q1 = s1 - at(savedUp, from + 1);
    for (int b = 0; b < segmentsPerPoint; ++b) {
        const float t = static_cast<float>(b) * tRatio;
        const auto slot = static_cast<std::size_t>(from * segmentsPerPoint + b);
        points[slot] = Hermite(t, s0, s1, startTangent, endTangent);
        SecondPoints[slot] = Hermite(t, q0, q1, secondStartTangent, secondEndTangent);
    }
}

// Adds the interval that ends at sample index. That sample has no successor yet, so half the last
// step serves as its tangent. With 4 segments, index 3 writes slots 8 to 11, puts the sample
// itself in slot 12, sets pointCnt to 13 and then rewrites slots 4 to 7.
void Tail::findCoordinatesEx(int index)
{
    if (index < 1)
        return;
    const auto s = [this](int j) { return saved[static_cast<std::size_t>(j)]; };
    const auto q = [this](int j) { return saved[static_cast<std::size_t>(j)] - savedUp[static_cast<std::size_t>(j)]; };
    const int i = index;
    if (i == 1) {
        const Vector3 first = (s(1) - s(0)) * 0.5f;
        const Vector3 second = (q(1) - q(0)) * 0.5f;
        InterpolateInterval(0, first, first, second, second);
    } else {
        InterpolateInterval(i - 1, (s(i) - s(i - 2)) * 0.5f, (s(i) - s(i - 1)) * 0.5f, (q(i) - q(i - 2)) * 0.5f,
                            (q(i) - q(i - 1)) * 0.5f);
    }
    pointCnt = i * segmentsPerPoint;
    points[static_cast<std::size_t>(pointCnt)] = s(i);
    SecondPoints[static_cast<std::size_t>(pointCnt)] = q(i);
    ++pointCnt;
    // Sample i - 1 now has neighbours on both sides, so the interval before it is redone to end
    // with the tangent the new one starts with; otherwise the join would show a kink. Sample i - 3
    // is read, hence the limit.
    if (i >= 3) {
        InterpolateInterval(i - 2, (s(i - 1) - s(i - 3)) * 0.5f, (s(i) - s(i - 2)) * 0.5f, (q(i - 1) - q(i - 3)) * 0.5f,
                            (q(i) - q(i - 2)) * 0.5f);
    }
}

// The list runs from the newest end of the ribbon to the oldest: position 1 is colors[0], position
// 0 the last entry. With three colours, 0.75 gives x 0.5, halfway between the first and second.
Color Tail::ColorAt(float position) const
{
    const int m = static_cast<int>(colors.size());
    if (m == 0)
        return Color::Lerp(Color::Clear(), Color::White(), position);
    if (m == 1)
        return Color::Lerp(Color::Clear(), colors[0], position);
    if (m == 2)
        return Color::Lerp(colors[1], colors[0], position);
    const float last = static_cast<float>(m - 1);
    const float x = last - position * last;
    if (x == last)
        return colors[static_cast<std::size_t>(m - 1)];
    const int k = std::clamp(static_cast<int>(std::floor(x)), 0, m - 2);
    return Color::Lerp(colors[static_cast<std::size_t>(k)], colors[static_cast<std::size_t>(k + 1)],
                       x - static_cast<float>(k));
}

// Scales the distance between the edges, read in the same direction as the colours: {1, 0.5, 0} at
// 0.25 gives x 1.5 and a width of 0.25.
float Tail::WidthAt(float position) const
{
    const int m = static_cast<int>(widths.size());
    if (m == 0)
        return 1.0f;
    if (m == 1)
        return widths[0];
    if (m == 2)
        return Lerp(widths[1], widths[0], position);
    const float last = static_cast<float>(m - 1);
    const float x = last - position * last;
    if (x == last)
        return widths[static_cast<std::size_t>(m - 1)];
    const int k = std::clamp(static_cast<int>(std::floor(x)), 0, m - 2);
    return Lerp(widths[static_cast<std::size_t>(k)], widths[static_cast<std::size_t>(k + 1)],
                x - static_cast<float>(k));
}

void Tail::BuildMesh()
{
    Engine::GameObject* ribbon = trail.Get();
    auto* renderer = ribbon ? ribbon->GetComponent<Engine::MeshRenderer>() : nullptr;
    displayCnt = pointCnt;
    if (displayCnt < 2) {
        if (renderer)
            renderer->SetEnabled(false);
        return;
    }
    if (renderer)
        renderer->SetEnabled(true);
    lifeTimeRatio = lifetime != 0.0f ? 1.0f / lifetime : 0.0f;

    // The newest 30 points are drawn, but the arrays are sized for all of them. With 41 points,
    // start is 11 and 60 of 82 vertices are filled; the unused indices stay 0 and form triangles
    // without area.
    const int start = std::max(0, displayCnt - _maxRenderPoint);
    const int n = displayCnt - start;
    const auto size = static_cast<std::size_t>(2 * displayCnt);
    std::vector<Vector3> vertices(size, Vector3::Zero());
    std::vector<Engine::Vector2> uvs(size, Engine::Vector2{0.0f, 0.0f});
    std::vector<Color> vertexColors(size, Color::Clear());
    std::vector<int> triangles(static_cast<std::size_t>(6 * displayCnt - 6), 0);

    for (int j = 0; j < n; ++j) {
        const Vector3 p = points[static_cast<std::size_t>(start + j)];
        const Vector3 s = SecondPoints[static_cast<std::size_t>(start + j)];
        // Divided by the full 30 and not by n, so a short ribbon stays near the oldest end of the
        // colours and widths: its fifth point is at 4 / 30.
        const float along = static_cast<float>(j) / static_cast<float>(_maxRenderPoint);
        const Color c = ColorAt(along);
        const float w = WidthAt(along);
        const auto v = static_cast<std::size_t>(2 * j);
        vertices[v] = p;
        vertices[v + 1] = p - (p - s) * w;
        vertexColors[v] = c;
        vertexColors[v + 1] = c;
        const float u = std::clamp(static_cast<float>(j) / static_cast<float>(n), 0.05f, 0.95f);
        uvs[v] = {u, 0.05f};
        uvs[v + 1] = {u, static_cast<float>(uvSegments) + 0.95f};
        // Two triangles join this pair of vertices to the one before: j 1 gives 0, 1, 2 and 2, 1,
        // 3.
        if (j > 0) {
            const auto t = static_cast<std::size_t>(6 * j - 6);
            const int base = 2 * j;
            triangles[t] = base - 2;
            triangles[t + 1] = base - 1;
            triangles[t + 2] = base;
            triangles[t + 3] = base;
            triangles[t + 4] = base - 1;
            triangles[t + 5] = base + 1;
        }
    }

    if (ribbon) {
        ribbon->GetTransform().SetPosition(Vector3::Zero());
        ribbon->GetTransform().SetRotation(Engine::Quaternion::Identity());
    }
    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(vertexColors));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
}

void Tail::Fade()
{
    Color tint = trailMaterial->GetColor(kTintColor);
    if (tint.a > 0.0f) {
        // A zero fade time ends the fade at once.
        if (lifetime == 0.0f)
            tint.a = 0.0f;
        else
            tint.a -= fadeOutRatio * lifeTimeRatio * Engine::Time::DeltaTime();
        trailMaterial->SetColor(kTintColor, tint);
    }
}
