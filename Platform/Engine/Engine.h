#pragma once
// The engine stand-in: a headless, retained model of scenes, objects,
// components, time, routines, resources, scenes and stored preferences.
// Everything runs on the main thread unless a class says otherwise.  The
// host (the client executable or a test) drives it one frame at a time:
//
//     while (!Engine::Application::IsQuitRequested())
//         Engine::RunFrame(delta);
//     Engine::Shutdown();
//
// A frame runs, in order: time; the frame's queued input; the first-frame
// hooks of newly enabled components; the fixed steps due (fixed-step hooks,
// physics: rigid bodies, then trigger volumes, then routines waiting for a
// fixed step); asynchronous operations;
// routines whose wait is over; update hooks; delayed calls; late-update
// hooks; the immediate-mode interface pass (OnGUI hooks); and the end of
// the frame (subsystems such as a display, routines waiting for the end of
// the frame, destructions asked for during the frame, release of destroyed
// objects).

#include <cstdint>
#include <string>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/EngineSubsystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Input/Input.h"

namespace Engine {

// Steps one frame with `deltaSeconds` of host time.
void RunFrame(float deltaSeconds);
bool IsInFrame();
// Inside the frame's immediate-mode interface pass, while OnGUI hooks run.
bool InGuiPass();
// The number of the current or latest immediate-mode pass; it only grows,
// and a reset moves it on, so a pass number names one pass for the life of
// the process.
std::uint64_t GuiPassNumber();

// An empty, active object among the scene's roots.
GameObject* CreateGameObject(std::string name);

// A copy of an object or template and all it holds, named "<name>(Clone)".
// Without a parent the copy stands where the original stands in the world;
// under a parent it keeps the original's local values, or its world pose
// with keepWorldPose.  Copies get their hooks once the whole copy is in
// place.  Null, with an error line, for a destroyed original.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool keepWorldPose = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr, bool keepWorldPose = false);
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Destroys at the end of the frame, or at the end of the first frame at
// least `delaySeconds` of game time later.  Null does nothing.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);
// Destroys at once: disable and destroy hooks run, the object leaves the
// hierarchy and reads as destroyed; its memory is released at the end of
// the frame, so pointers held in this frame stay safe to test.
void DestroyNow(GameObject* object);
void DestroyNow(Component* component);

// Keeps the object's whole tree (from its root) across scene loads.
void KeepAcrossSceneLoads(GameObject& object);

void AddSubsystem(EngineSubsystem& subsystem);
void RemoveSubsystem(EngineSubsystem& subsystem);

// For a display back end: the object came into view or left it.
void ReportVisibility(GameObject& object, bool visible);
// Pause and resume from the host: application-pause hooks run.
void SetApplicationPaused(bool paused);

std::size_t SceneObjectCount();

// The end of the program: application-quit hooks, stored preferences saved,
// every object destroyed.
void Shutdown();
// A fresh engine, as at start-up (for tests): objects, routines, delayed
// calls, operations, time, input, console, profiler, layers, resources,
// bundles, scenes, preferences in memory, application settings and services.
// Registered component types stay.
void Reset();

}
