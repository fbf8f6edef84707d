/*
 * Turns the input provider's slots into Finger objects with a phase, a path and times, and hands
 * finger events to the logic and to handlers. One manager runs at a time: CheckInit claims the
 * shared instance, installs the provider for the platform and switches touch on, after which
 * UpdateFingers refreshes the fingers once a frame. The recognizer list, the callbacks, the record
 * pool and the switches are static, so they stay when a manager goes and are put back by
 * ResetStatics.
 */
#include "frontend/input/touch/TouchManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Shapes/Geometry.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/PointerHits.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/InputProvider.h"

// Plain pointers that own nothing, so a recognizer has to be unregistered before it is destroyed.
std::vector<GestureRecognizer*> TouchManager::s_GestureRecognizers;
MyAction<> TouchManager::s_OnInputProviderChanged;
MyAction<FingerEvent*> TouchManager::s_OnFingerEvent;
MyAction<Gesture*> TouchManager::s_OnGestureEvent;
MyAction<Gesture*> TouchManager::s_OnGestureHintEvent;
GestureArgsPool TouchManager::s_ArgsPool;

namespace {

// Room for the recognizers that hold one finger at a time.
constexpr std::size_t kRecognizersPerFinger = 8;

// Every other platform counts as one with a mouse.
bool IsTouchScreenPlatform(Engine::RuntimePlatform platform)
{
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

// The object name a template's instance takes: the last segment of its path.
std::string TemplateName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a point (pixels, origin bottom left) lies on the screen, edges included.
bool IsOnScreen(const Engine::Vector2& point)
{
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= float(Engine::Screen::Width()) &&
           point.y <= float(Engine::Screen::Height());
}

}

// --- Finger -------------------------------------------------------------------

TouchManager::Finger::Finger(int index)
    : m_Index(index)
{
    // Reserved now so that the first eight recognizers to take this finger cause no allocation.
    m_GestureRecognizers.reserve(kRecognizersPerFinger);
}

std::string TouchManager::Finger::ToString() const { return "Finger" + std::to_string(m_Index); }

// Moves the finger one frame on: None to Begin on a press, then Moving or Stationary while it
// stays down, and None again when it lifts. A press that is refused stays at None.
void TouchManager::Finger::Update(bool down, const Engine::Vector2& newPosition, const TouchManager& manager)
{
    // The marks of a refused press are cleared once the finger is up, so the next press is judged
    // anew.
    if (m_FilteredOut && !down)
        m_FilteredOut = false;
    if (!down)
        m_RefusedOffScreen = false;
    // A screen reports no press beyond its edges: one that a host queues
    // there goes down nowhere (no tap, no stroke, no cast at a point no
    // player can touch).  Told once a press.
    if (m_Phase == FingerPhase::None && down && !IsOnScreen(newPosition)) {
        if (!m_RefusedOffScreen)
            Engine::Console::LogWarning(StringFormat(
                "TouchManager: a press of {0} at ({1:F0}, {2:F0}) lies outside the {3} x {4} screen; refused",
                ToString(), newPosition.x, newPosition.y, Engine::Screen::Width(), Engine::Screen::Height()));
        m_RefusedOffScreen = true;
        m_FilteredOut = true;
        // Brought level with the current phase, or a lift in the frame before would still show as
        // a change of phase in this one.
        m_PrevPhase = m_Phase;
        return;
    }
    // The filter is asked while the finger is not yet in use; once a press has begun it is not
    // asked again. With no filter set, every press on the screen begins.
    if (m_Phase == FingerPhase::None && down && manager.m_GlobalTouchFilter &&
        !manager.m_GlobalTouchFilter(m_Index, newPosition)) {
        m_FilteredOut = true;
        m_PrevPhase = m_Phase;
        return;
    }
    m_PrevPhase = m_Phase;
    // Only the phases change on a lift. Position, start point and times keep their last values, so
    // whoever handles the lift can still read them.
    if (!down) {
        m_Phase = FingerPhase::None;
        return;
    }
    const float now = Engine::Time::GameTime();
    if (m_Phase == FingerPhase::None) {
        m_Phase = FingerPhase::Begin;
        // All three positions start equal, so the first frame shows no jump from where the
        // previous press ended.
        m_Pos = m_StartPos = m_PrevPos = newPosition;
        m_DeltaPos = Engine::Vector2();
        m_Moved = false;
        m_LastMoveTime = 0.0f;
        m_StartTime = now;
        m_ElapsedTimeStationary = 0.0f;
        m_DistFromStart = 0.0f;
        // Decided once, at the press: dragging onto or off the interface later does not change it.
        m_StartedOverUi = Ui::PointerHits::IsPointerOverUi(newPosition);
        return;
    }
    // The old position has to be saved before it is overwritten, since the delta below is the
    // difference of the two.
    m_PrevPos = m_Pos;
    m_Pos = newPosition;
    m_DistFromStart = Engine::Vector2::Distance(m_StartPos, m_Pos);
    m_DeltaPos = m_Pos - m_PrevPos;
    // Any movement counts, however small. The moved mark then stays set until the next press
    // begins.
    if (m_DeltaPos.SqrMagnitude() > 0.0f) {
        m_LastMoveTime = now;
        m_Phase = FingerPhase::Moving;
        m_Moved = true;
        return;
    }
    // A short halt keeps the finger Moving, so a slow drag that reports no change in some frames
    // does not flicker between the phases.
    if (m_Phase == FingerPhase::Moving && now - m_LastMoveTime <= MovingHoldSeconds)
        return;
    m_Phase = FingerPhase::Stationary;
    // The first resting frame sets the time to 0 and later ones add to it: three resting frames of
    // 0.02 seconds each give 0.04.
    if (m_PrevPhase == FingerPhase::Stationary)
        m_ElapsedTimeStationary += Engine::Time::DeltaTime();
    else
        m_ElapsedTimeStationary = 0.0f;
}

// --- FingerList ---------------------------------------------------------------

TouchManager::FingerList::FingerList()
    : m_List(&m_Own)
{ }

// Works on the caller's vector and not on a copy: changes show on both sides, and the vector has
// to outlive the list.
TouchManager::FingerList::FingerList(std::vector<Finger*>& shared)
    : m_List(&shared)
{ }

TouchManager::Finger* TouchManager::FingerList::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return (*m_List)[static_cast<std::size_t>(index)];
}

// The one loop behind the three position averages; the member pointer picks which position is
// summed. An empty list gives a default vector, which also avoids a division by zero.
Engine::Vector2 TouchManager::FingerList::AverageOf(const Engine::Vector2& (Finger::*property)() const) const
{
    if (m_List->empty())
        return {};
    Engine::Vector2 sum;
    for (const Finger* finger : *m_List)
        sum += (finger->*property)();
    return sum / static_cast<float>(m_List->size());
}

Engine::Vector2 TouchManager::FingerList::GetAverageStartPosition() const { return AverageOf(&Finger::StartPosition); }
Engine::Vector2 TouchManager::FingerList::GetAveragePosition() const { return AverageOf(&Finger::Position); }
Engine::Vector2 TouchManager::FingerList::GetAveragePreviousPosition() const
{
    return AverageOf(&Finger::PreviousPosition);
}

// Averages each finger's own distance: two fingers that part by 10 pixels each give 10, although
// their average position has not moved.
float TouchManager::FingerList::GetAverageDistanceFromStart() const
{
    if (m_List->empty())
        return 0.0f;
    float sum = 0.0f;
    for (const Finger* finger : *m_List)
        sum += finger->DistanceFromStart();
    return sum / static_cast<float>(m_List->size());
}

// Of two fingers with the same start time the earlier one in the list wins, and an empty list
// gives null.
TouchManager::Finger* TouchManager::FingerList::GetOldest() const
{
    Finger* oldest = nullptr;
    for (Finger* finger : *m_List)
        if (!oldest || finger->StarTime() < oldest->StarTime())
            oldest = finger;
    return oldest;
}

bool TouchManager::FingerList::AllMoving() const
{
    // all_of is true for an empty range, so no fingers at all has to be answered separately.
    if (m_List->empty())
        return false;
    return std::all_of(m_List->begin(), m_List->end(), [](const Finger* f) { return f->IsMoving(); });
}

bool TouchManager::FingerList::MovingInSameDirection(float tolerance) const
{
    if (m_List->size() < 2)
        return true;
    // The product of two unit vectors is the cosine of the angle between them. A tolerance of 0.2
    // asks for at least 0.8, about 37 degrees; the floor of 0.1 keeps a large tolerance from
    // accepting opposite directions.
    const float limit = std::max(0.1f, 1.0f - tolerance);
    const Finger* first = (*m_List)[0];
    // Each direction runs from the finger's start to its present position, and all are compared
    // with the first finger's, not with one another.
    const Engine::Vector2 reference = (first->Position() - first->StartPosition()).Normalized();
    for (std::size_t i = 1; i < m_List->size(); ++i) {
        const Finger* finger = (*m_List)[i];
        const Engine::Vector2 direction = (finger->Position() - finger->StartPosition()).Normalized();
        if (Engine::Vector2::Dot(direction, reference) < limit)
            return false;
    }
    return true;
}

// Adds without looking for duplicates; a finger entered twice weighs double in the averages.
void TouchManager::FingerList::Add(Finger* finger) { m_List->push_back(finger); }

// Takes out the first match and keeps the order of the rest; false means the finger was not in the
// list.
bool TouchManager::FingerList::Remove(Finger* finger)
{
    auto it = std::find(m_List->begin(), m_List->end(), finger);
    if (it == m_List->end())
        return false;
    m_List->erase(it);
    return true;
}

bool TouchManager::FingerList::Contains(const Finger* finger) const
{
    return std::find(m_List->begin(), m_List->end(), finger) != m_List->end();
}

void TouchManager::FingerList::AddRange(const IFingerList& fingers)
{
    for (Finger* finger : fingers)
        m_List->push_back(finger);
}

// --- TouchManager -------------------------------------------------------------

TouchManager::TouchManager(const TouchManager& other)
    : Engine::Component(other)
    , m_TouchProviderTemplate(other.m_TouchProviderTemplate)
    , m_MouseProviderTemplate(other.m_MouseProviderTemplate)
    , m_Aross(other.m_Aross)
{ }

// A manager that was refused is destroyed while another one runs, so the shared pointer is cleared
// by its holder alone.
TouchManager::~TouchManager()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Logs a standard exception instead of letting it reach the caller, so one failing step does not
// take the following ones with it.
template <class F>
void TouchManager::Guarded(F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

// The manager owns the finger. The pointer ends with it, and also when another provider is
// installed, because that rebuilds all the fingers.
TouchManager::Finger* TouchManager::GetFinger(int index)
{
    if (!s_Instance) {
        Engine::Console::LogError("TouchManager.GetFinger: no touch manager");
        return nullptr;
    }
    if (index < 0 || index >= s_Instance->MaxFingers()) {
        Engine::Console::LogError("TouchManager.GetFinger: no finger slot " + std::to_string(index) + " of " +
                                  std::to_string(s_Instance->MaxFingers()));
        return nullptr;
    }
    return s_Instance->m_Fingers[static_cast<std::size_t>(index)].get();
}

// Gives the live list, which is refilled each frame, so a caller that needs the fingers later has
// to copy them. Without a manager it is an empty list, and loops over it still work.
const TouchManager::IFingerList& TouchManager::Touches()
{
    if (!s_Instance) {
        static const FingerList s_None;
        Engine::Console::LogError("TouchManager.Touches: no touch manager");
        return s_None;
    }
    return s_Instance->m_Touches;
}

// Null stands for no manager as well as for no filter set.
const TouchManager::GlobalTouchFilterDelegate* TouchManager::GlobalTouchFilter()
{
    if (!s_Instance || !s_Instance->m_GlobalTouchFilter)
        return nullptr;
    return &s_Instance->m_GlobalTouchFilter;
}

// Replaces the filter before; an empty one removes it, and every press on the screen is accepted
// again.
void TouchManager::SetGlobalTouchFilter(GlobalTouchFilterDelegate filter)
{
    if (!s_Instance) {
        Engine::Console::LogError("TouchManager.GlobalTouchFilter: no touch manager");
        return;
    }
    s_Instance->m_GlobalTouchFilter = std::move(filter);
}

void TouchManager::Register(GestureRecognizer* recognizer)
{
    // A null or a recognizer already listed is ignored, so registering twice is harmless and one
    // Unregister undoes it.
    if (recognizer &&
        std::find(s_GestureRecognizers.begin(), s_GestureRecognizers.end(), recognizer) == s_GestureRecognizers.end())
        s_GestureRecognizers.push_back(recognizer);
}

void TouchManager::Unregister(GestureRecognizer* recognizer) { std::erase(s_GestureRecognizers, recognizer); }

const std::vector<GestureRecognizer*>& TouchManager::GestureRecognizers() { return s_GestureRecognizers; }

void TouchManager::GestureRecognizerSwitch(bool isOpen)
{
    Engine::Component* stroke = GetGameObject().GetComponent("SectionedStrokeRecognizer");
    // Set only on a real change, and a manager whose object has no such component is left as it
    // is.
    if (stroke && stroke->Enabled() != isOpen)
        stroke->SetEnabled(isOpen);
}

float TouchManager::ScreenDPI()
{
    // A value of 0 means not read yet. A screen that reports no density gets the desktop standard,
    // and ResetStatics returns the cache to 0 so that the next call reads it again.
    if (s_ScreenDpi <= 0.0f) {
        s_ScreenDpi = Engine::Screen::Dpi();
        if (s_ScreenDpi <= 0.0f)
            s_ScreenDpi = DESKTOP_SCREEN_STANDARD_DPI;
    }
    return s_ScreenDpi;
}

// Goes through pixels in two steps, so three units need no table of pairs: at 200 dots per inch, 2
// inches become 400 pixels, and 400 pixels become 2 inches again. Equal pixel units pass through
// unchanged.
float TouchManager::Convert(float distance, DistanceUnit fromUnit, DistanceUnit toUnit)
{
    const float dpi = ScreenDPI();
    float pixels = distance;
    if (fromUnit == DistanceUnit::Inches)
        pixels = distance * dpi;
    else if (fromUnit == DistanceUnit::Centimeters)
        pixels = distance * CENTIMETERS_TO_INCHES * dpi;
    if (toUnit == DistanceUnit::Centimeters)
        return pixels / dpi * INCHES_TO_CENTIMETERS;
    if (toUnit == DistanceUnit::Inches)
        return pixels / dpi;
    return pixels;
}

Engine::Vector2 TouchManager::Convert(const Engine::Vector2& v, DistanceUnit fromUnit, DistanceUnit toUnit)
{
    return {Convert(v.x, fromUnit, toUnit), Convert(v.y, fromUnit, toUnit)};
}

// Asks the touch switch alone; the gesture switch does not hold back finger events.
void TouchManager::FireEvent(FingerEvent& fingerEvent)
{
    if (!s_TouchEnable)
        return;
    // The scene id the main thread stored after the level load; the logic
    // thread's own scene record is not read here.
    if (WorldSystem::Instance().Scenes().LoadedSceneId() > 0) {
        Guarded([&fingerEvent] { LogicSystem::FireGestureEvent(ToGestureArgs(&fingerEvent)); });
    }
    // Handlers run whether or not a scene is loaded, and also after a failure in the step for the
    // logic.
    Guarded([&fingerEvent] { s_OnFingerEvent.InvokeIfAny(&fingerEvent); });
}

// A finger event is a single moment, so start and current position are the same and the elapsed
// time is 0. Fields a gesture would fill, such as attackRange, keep the pool's reset values.
std::shared_ptr<GestureArgs> TouchManager::ToGestureArgs(const FingerEvent* fingerEvent)
{
    if (!fingerEvent)
        return nullptr;
    std::shared_ptr<GestureArgs> record = s_ArgsPool.Acquire();
    const Engine::Vector2 position = fingerEvent->Position();
    record->startPositionX = record->positionX = position.x;
    record->startPositionY = record->positionY = position.y;
    record->startTime = Engine::Time::GameTime();
    record->elapsedTime = 0.0f;
    const Engine::Vector3 ground = fingerEvent->GetTouchToWorldPoint();
    record->gamePosX = ground.x;
    record->gamePosY = ground.y;
    record->gamePosZ = ground.z;
    record->name.assign(fingerEvent->Name());
    // From the player's character to the ground point; without the
    // character the origin is the point itself, so the angle is 0.
    ScriptRuntime::Vector2 origin(ground.x, ground.z);
    if (const std::shared_ptr<SharedGameObjectInfo> player = LogicSystem::PlayerSelfInfo())
        origin = ScriptRuntime::Vector2(player->X.load(), player->Z.load());
    record->towards = Geometry::GetYAngle(origin, ScriptRuntime::Vector2(ground.x, ground.z));
    record->moveType = s_CurTouchState;
    return record;
}

void TouchManager::InitInputProvider()
{
    const bool touch = IsTouchScreenPlatform(Engine::Application::Platform());
    InstallInputProvider(touch ? m_TouchProviderTemplate : m_MouseProviderTemplate);
}

// Swaps the provider and rebuilds the fingers to match its slots. An empty path keeps the present
// provider; a template that fails later leaves none, and UpdateFingers then does nothing.
void TouchManager::InstallInputProvider(const std::string& templatePath)
{
    if (templatePath.empty()) {
        Engine::Console::LogWarning("TouchManager on " + GetGameObject().Name() +
                                    ": no input provider template for this platform");
        return;
    }
    if (m_InputProvider) {
        Engine::Destroy(&m_InputProvider->GetGameObject());
        // Cleared at once, because the returns below would otherwise leave a pointer to the
        // destroyed object's provider.
        m_InputProvider = nullptr;
    }
    Engine::GameObject* object = ResourceSystem::NewObject(templatePath);
    if (!object) {
        Engine::Console::LogError("TouchManager: the input provider template " + templatePath + " makes no object");
        return;
    }
    auto* provider = object->GetComponent<InputProvider>();
    if (!provider) {
        Engine::Console::LogError("TouchManager: the template " + templatePath + " carries no input provider");
        // The object was made for nothing, and no one else would remove it.
        Engine::Destroy(object);
        return;
    }
    // The name matters beyond display, since mouse input is told by it: a path ending in
    // "/MouseInput" gives "MouseInput".
    object->SetName(TemplateName(templatePath));
    object->GetTransform().SetParent(&GetTransform());
    m_InputProvider = provider;

    const int count = std::max(0, provider->MaxSimultaneousFingers());
    m_Fingers.clear();
    m_Fingers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_Fingers.push_back(std::make_unique<Finger>(i));
    // The list still points at the fingers just destroyed, so it is emptied before anyone reads
    // it.
    m_Touches.Clear();
    m_Touches.Reserve(static_cast<std::size_t>(count));
    // Lets UpdateFingers run again in this same frame, now with the new provider.
    m_UpdatedFrame = -1;
    // Raised before the callback, so handlers already see the new number.
    ++s_ProviderGeneration;
    s_OnInputProviderChanged.InvokeIfAny();
}

void TouchManager::UpdateFingers()
{
    if (!m_InputProvider)
        return;
    const int frame = Engine::Time::FrameCount();
    if (m_UpdatedFrame == frame)
        return;
    // Stamped first, so that a second call in the frame returns early even if this one throws.
    m_UpdatedFrame = frame;
    // The provider's own update may come later in the frame; without this the slots could be read
    // from the last frame's map.
    m_InputProvider->RefreshForFrame();
    // Filled anew in slot order, so a finger that has lifted drops out without being looked for.
    m_Touches.Clear();
    for (const auto& finger : m_Fingers) {
        bool down = false;
        Engine::Vector2 position;
        m_InputProvider->GetInputState(finger->Index(), down, position);
        finger->Update(down, position, *this);
        if (finger->IsDown())
            m_Touches.Add(finger.get());
    }
}

// Returns the shared state to its start and drops every subscriber and recognizer, which then have
// to register again. Touch stays off until a manager passes CheckInit; the running instance itself
// is not cleared.
void TouchManager::ResetStatics()
{
    s_TouchEnable = false;
    s_GestureEnable = true;
    s_CurTouchState = TouchType::Regognizer;
    s_ScreenDpi = 0.0f;
    s_GestureRecognizers.clear();
    s_OnInputProviderChanged = {};
    s_OnFingerEvent = {};
    s_OnGestureEvent = {};
    s_OnGestureHintEvent = {};
    s_ArgsPool.Clear();
}

void TouchManager::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("touchProviderTemplate", m_TouchProviderTemplate);
    fields.Read("mouseProviderTemplate", m_MouseProviderTemplate);
    fields.Read("aross", m_Aross);
}

// Reached from both OnCreate and OnEnable; the first call does the work and later ones return
// early.
void TouchManager::CheckInit()
{
    if (s_Instance == this)
        return;
    // Keeps a refused manager from warning and destroying itself a second time when its OnEnable
    // follows.
    if (m_Refused)
        return;
    if (s_Instance) {
        m_Refused = true;
        // A later scene's manager: the first one stays, and so do the switches.
        Engine::Console::LogWarning("TouchManager on " + GetGameObject().Name() +
                                    ": a touch manager is running already; this one destroys itself");
        Engine::Destroy(&GetGameObject());
        return;
    }
    // Claimed before the provider is installed, because handlers told of the new provider may call
    // the static methods, which need the instance.
    s_Instance = this;
    InitInputProvider();
    // Last on purpose: if the installation throws, touch stays off.
    s_TouchEnable = true;
}

void TouchManager::OnCreate()
{
    Guarded([this] { CheckInit(); });
}

void TouchManager::OnEnable()
{
    Guarded([this] { CheckInit(); });
}

void TouchManager::OnStart()
{
    Guarded([this] {
        // A refused manager may still get this call before it is gone, and it must not be kept.
        if (m_Aross && s_Instance == this)
            Engine::KeepAcrossSceneLoads(GetGameObject());
    });
}

void TouchManager::OnUpdate()
{
    // Does nothing if the fingers were already brought up to this frame by an earlier call.
    Guarded([this] { UpdateFingers(); });
}

void TouchManager::OnDestroy()
{
    // The destructor makes the same test; whichever runs second finds the pointer already cleared
    // or held by another manager.
    if (s_Instance == this)
        s_Instance = nullptr;
}
