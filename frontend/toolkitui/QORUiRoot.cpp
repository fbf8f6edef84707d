/*
 * Turns the game's event topics into actions of the one window root, which lives under a parent
 * kept across scene loads. OnStart hooks up the window manager, subscribes the rows of two topic
 * tables and applies the stored input mode; each row leads either to a root method or to the HUD
 * handlers behind their interface, with exceptions logged at the row. Entering a scene resets the
 * per-scene tables, loads the windows for the scene type and fills the floating-text pools.
 * Loading start and finish bracket that with a loading screen held in one reference. Screen tips
 * go out at once or wait in capped queues that the frame update drains about once a second.
 */
#include "frontend/toolkitui/QORUiRoot.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/ZQProfiler.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Device.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/Interfaces/IClickNpcManager.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/Interfaces/INewbieGuide.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/Interfaces/IToolkitRootHost.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUtils.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIMessageHandler.h"
#include "frontend/toolkitui/UIScreenTip.h"
#include "frontend/toolkitui/YesOrNot.h"

namespace {

Environment& Env() { return Environment::Instance(); }

// Handlers report a failure and stop; the next topic runs as usual.
template <class Body>
void Contained(std::string_view site, Body&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", std::string(site) + ": " + ExceptionMessage(e),
                              ExceptionStackTrace(e));
    }
}

// A row's handler: the root's own member, or the HUD side's through its seam.
template <auto Method>
struct RootCall;
// The class of the member pointer picks the specialization at compile time; this one calls the
// method on the root that subscribed the row.
template <class... P, void (QORUiRoot::*Method)(P...)>
struct RootCall<Method> {
    template <class... V>
    static void Call(QORUiRoot& root, V&&... values)
    {
        (root.*Method)(std::forward<V>(values)...);
    }
};
// HUD rows ignore the root and ask the environment for the handlers at each call, so nothing of
// the HUD is bound while the topics are being subscribed.
template <class... P, void (IToolkitHudHandlers::*Method)(P...)>
struct RootCall<Method> {
    template <class... V>
    static void Call(QORUiRoot&, V&&... values)
    {
        (Env().ToolkitHud.Get().*Method)(std::forward<V>(values)...);
    }
};

template <const auto& Topic, auto Method>
constexpr RootTopic SubscribeRoot(std::string_view handler)
{
    // Topic and Method are template arguments, so the outer lambda captures nothing and the row
    // can be a compile-time constant. The subscription itself happens only when OnStart calls the
    // row with a live root.
    return {Topic.Name(), Topic.Group(), handler, [](QORUiRoot& root) {
                // The values arrive by copy, so a handler that changes or frees the publisher's
                // data does not pull its own arguments away. The topic name is captured for the
                // log line.
                root.SubscribeTopic(Topic, [&root, site = Topic.Name()](auto... values) {
                    Contained(site, [&] { RootCall<Method>::Call(root, values...); });
                });
            }};
}

using Hud = IToolkitHudHandlers;
using Root = QORUiRoot;

// "ge_hitcount" comes from scene stories and the room with values made from
// text: one int, or it is refused with one line.
constexpr RootTopic SubscribeHitCount()
{
    return {GfxTopics::GeHitcount.Name(), GfxTopics::GeHitcount.Group(), "OnChainBeat", [](QORUiRoot& root) {
                root.SubscribeTopicValues(GfxTopics::GeHitcount, [](const ObjectArray& values) {
                    Contained("ge_hitcount", [&] {
                        // The type must match exactly: a std::string "5", a float or a 64-bit
                        // integer is refused, as is an empty list. The any_cast below relies on
                        // this check, since it throws on another type.
                        if (values.size() != 1 || values[0].type() != typeid(std::int32_t)) {
                            LogicSystem::LogicErrorLog(
                                "QORUiRoot: ge_hitcount refused: it takes one int, got {0} value(s){1}",
                                static_cast<int>(values.size()),
                                std::string(values.size() == 1 ? " of another type" : ""));
                            return;
                        }
                        Env().ToolkitHud->OnChainBeat(std::any_cast<std::int32_t>(values[0]));
                    });
                });
            }};
}

// The template argument decides what runs; the text is only a label. GeShowNamePlates, for
// example, is labelled CreateHeroNickName but calls CreateHeroNickNames, so a renamed method needs
// both changed by hand.
constexpr RootTopic s_Topics[] = {
    SubscribeRoot<GfxTopics::GeHeroBlood, &Hud::ShowAddHPForHero>("ShowAddHPForHero"),
    SubscribeRoot<GfxTopics::GeHeroEnergy, &Hud::ShowAddMPForHero>("ShowAddMPForHero"),
    SubscribeRoot<GfxTopics::GeNpcOdamage, &Hud::ShowbloodFlyTemplate>("ShowbloodFlyTemplate"),
    SubscribeRoot<GfxTopics::GeNpcCdamage, &Hud::ShowCriticalDamage>("ShowCriticalDamage"),
    SubscribeRoot<GfxTopics::GeGainMoney, &Hud::ShowGainMoney>("ShowGainMoney"),
    SubscribeRoot<GfxTopics::GeSyncGroupPrepareState, &Root::ShowTeamEnterConfirmUI>("ShowTeamEnterConfirmUI"),
    SubscribeHitCount(),
    SubscribeRoot<GfxTopics::GeMonsterPower, &Hud::ShowMonsterPrePower>("ShowMonsterPrePower"),
    SubscribeRoot<GfxTopics::GePvpCounttime, &Hud::PvpCountTime>("PvpCountTime"),
    SubscribeRoot<GfxTopics::GeJustCounttime, &Hud::JustCountTime>("JustCountTime"),
    SubscribeRoot<GfxTopics::GeHideNamePlate, &Hud::HideHeroNickName>("HideHeroNickName"),
    SubscribeRoot<GfxTopics::GeShowNamePlate, &Hud::CreateHeroNickName>("CreateHeroNickName"),
    SubscribeRoot<GfxTopics::GeShowPlayerHpbar, &Hud::ShowPlayerHpBar>("ShowPlayerHpBar"),
    SubscribeRoot<GfxTopics::GeShowNamePlates, &Hud::CreateHeroNickNames>("CreateHeroNickName"),
    SubscribeRoot<GfxTopics::GeShowPlayersHpbar, &Hud::ShowPlayersHpBar>("ShowPlayersHpBar"),
    SubscribeRoot<GfxTopics::GeShowNpcNamePlate, &Hud::CreateNpcNickName>("CreateNpcNickName"),
    SubscribeRoot<GfxTopics::GeShowNpcHpbar, &Hud::ShowNpcHpBar>("ShowNpcHpBar"),
    SubscribeRoot<GfxTopics::GeDelNpcHpbar, &Hud::HideNpcHpBar>("HideNpcHpBar"),
    SubscribeRoot<GfxTopics::GeShowPlayerCorpsInfo, &Hud::ShowPlayerCorpsInfo>("ShowPlayerCorpsInfo"),
    SubscribeRoot<GfxTopics::GeShowPlayerCorpsInfos, &Hud::ShowPlayerCorpsInfos>("ShowPlayerCorpsInfos"),
    SubscribeRoot<GfxTopics::GeHidePlayerCorpsInfo, &Hud::HidePlayerCorpsInfo>("HidePlayerCorpsInfo"),
    SubscribeRoot<GfxTopics::GeShowYesornot, &Root::ShowYesOrNot>("ShowYesOrNot"),
    SubscribeRoot<GfxTopics::GeShowNewbieguide, &Root::ShowNewbieGuide>("ShowNewbieGuide"),
    SubscribeRoot<GfxTopics::GeHighlightPrompt, &Root::ShowHighlightPrompt>("ShowHighlightPrompt"),
    SubscribeRoot<GfxTopics::GeScreenLongTip, &Root::ShowScreenLongTip>("ShowScreenLongTip"),
    SubscribeRoot<GfxTopics::GeScreenTipAligned, &Root::ShowScreenTip>("ShowScreenTip"),
    SubscribeRoot<GfxTopics::GeScreenTipInvoke, &Root::ShowScreenTipEnvok>("ShowScreenTipEnvok"),
    SubscribeRoot<GfxTopics::GeSellItemIncome, &Hud::SellAward>("SellAward"),
    SubscribeRoot<GfxTopics::GePveFightinfo, &Hud::SetPveFightInfo>("SetPveFightInfo"),
    SubscribeRoot<GfxTopics::GeStartMonsterSheild, &Hud::CreateMonestSheildBlood>("CreateMonestSheildBlood"),
    SubscribeRoot<GfxTopics::GeShowInputUi, &Root::ShowInputUi>("ShowInputUi"),
    SubscribeRoot<GfxTopics::PlayerSelfCreated, &Root::OnPlayerSelfCreated>("OnPlayerSelfCreated"),
    SubscribeRoot<GfxTopics::SetGestureEnable, &Root::SetGestureEnable>("SetGestureEnable"),
    SubscribeRoot<GfxTopics::GeRestaminaTime, &Root::HandlerRestaminaTime>("HandlerRestaminaTime"),
    SubscribeRoot<GfxTopics::GeTriggerNewbieGuide, &Root::TriggerNewbieGuide>("TriggerNewbieGuide"),
    SubscribeRoot<GfxTopics::GeRequestExpeditionFailure, &Root::ExpeditionFailure>("ExpeditionFailure"),
    SubscribeRoot<GfxTopics::GeShowMarsloading, &Hud::ShowMarsLoading>("ShowMarsLoading"),
    SubscribeRoot<GfxTopics::GeCountDownAnimation, &Hud::ShowCountDownAnimation>("ShowCountDownAnimation"),
    SubscribeRoot<GfxTopics::GeShowPathfinding, &Hud::ShowPathFinding>("ShowPathFinding"),
    SubscribeRoot<GfxTopics::GeShowExceptionDialog, &Root::ShowExceptionDialog>("ShowExceptionDialog"),
    SubscribeRoot<GfxTopics::GeUiServerselectNetworkFailed, &Root::HandleServerselectNetworkFailed>(
        "HandleServerselectNetworkFailed"),
    SubscribeRoot<GfxTopics::GeEnterCity, &Root::EnterCityWrap>("EnterCityWrap"),
    SubscribeRoot<GfxTopics::GeServerShutdown, &Root::HandlerShutDown>("HandlerShutDown"),
    SubscribeRoot<GfxTopics::GeRequestDare, &Root::HandlerRequestDare>("HandlerRequestDare"),
    SubscribeRoot<GfxTopics::GeRequestDareResult, &Root::HandlerRequestDareResult>("HandlerRequestDare"),
    SubscribeRoot<GfxTopics::GeShowPvpmap, &Hud::CreatePvpMap>("CreatePvpMap"),
    SubscribeRoot<GfxTopics::GeHidePvpHpbar, &Hud::HidePvpHpBar>("HidePvpHpBar"),
    SubscribeRoot<GfxTopics::GeDelayNewbieGuide, &Root::DelayTriggerNewBieGuide>("DelayTriggerNewBieGuide"),
    SubscribeRoot<GfxTopics::GeAddResearchPowerResult, &Root::HandleAddedRearchPower>("HandleAddedRearchPower"),
    SubscribeRoot<GfxTopics::GeShowPalm, &Hud::ShowPalmHit>("ShowPalmHit"),
    SubscribeRoot<GfxTopics::GeWineAppear, &Hud::ShowWine>("ShowWine"),
    SubscribeRoot<GfxTopics::GeWineAddExp, &Hud::TavernAddExp>("TavernAddExp"),
    SubscribeRoot<GfxTopics::GeHideWine, &Hud::HideWine>("HideWine"),
    SubscribeRoot<GfxTopics::GeReturnLogin, &Root::ReturnLogin>("ReturnLogin"),
    SubscribeRoot<GfxTopics::GeSyncSingleBattleResult, &Hud::CorpsWarStageClear>("CorpsWarStageClear"),
};
// Adding or removing a row stops the build until this number follows, which makes a change to the
// table a deliberate one.
static_assert(std::size(s_Topics) == 55, "the root's table holds 55 topics");

// The scene-entry binding, subscribed after the table.
constexpr RootTopic s_SceneTopics[] = {
    SubscribeRoot<GfxTopics::GeEnterScene, &Root::EnterInScene>("EnterInScene"),
    SubscribeRoot<GfxTopics::GeLoadingStart, &Root::StartLoading>("StartLoading"),
    SubscribeRoot<GfxTopics::GeLoadingFinish, &Root::EndLoading>("EndLoading"),
};

// The floating-text pools a battle scene fills, with their sizes.
struct PoolFill {
    // The pool's name in GameObjectManager; the count and the creation have to use the same one,
    // or the top-up would measure another pool.
    std::string_view Kind;
    int Count;
    // Picks the parent of new objects: the screen tip panel when true, the dynamic widget panel
    // otherwise.
    bool UnderScreenTips;
};
constexpr PoolFill s_BattlePools[] = {
    {"AttackEffect", 20, false},    {"CriticalDamage", 10, false}, {"DamageForAddHero", 6, false},
    {"DamageForCutHero", 6, false}, {"EnergyAdd", 6, false},       {"EnergyCut", 6, false},
    {"ScreenTip", 10, true},        {"GainMoney", 6, false},
};

// The path may run through several levels, as "DarkBack/Back" does. Null means the object has no
// such child, and callers have to check for it.
Engine::GameObject* ChildObject(Engine::GameObject& root, std::string_view path)
{
    Engine::Transform* child = root.GetTransform().Find(path);
    return child ? &child->GetGameObject() : nullptr;
}

std::string Dict(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

// The skill bar of "FightUI", found by its type name: the skill bar is built
// in a later folder.  The bar shows or hides its buttons' view itself (its
// "SetActive"); its object carries the whole fight window (the common attack,
// the ex button, the portrait and bars), which stays.
void SetSkillBarActive(bool visible)
{
    // Without a loaded fight window the call does nothing and is not remembered. That is why
    // EnterInScene applies touch mode again once the battle windows exist.
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
    if (!fight)
        return;
    // Walks the tree with its own stack instead of recursion. The last child pushed is visited
    // first, so the order among siblings is not the display order.
    std::vector<Engine::Transform*> open{&fight->GetTransform()};
    while (!open.empty()) {
        Engine::Transform* at = open.back();
        open.pop_back();
        if (Engine::Component* bar = at->GetGameObject().GetComponent("SkillBar")) {
            std::string error;
            // The bar is known here only by its type name, so a missing or mismatched method shows
            // up as a call result at run time, not as a build error.
            if (bar->CallMethod("SetActive", visible, &error) != Engine::MethodCallResult::Called)
                LogicSystem::LogicErrorLog("QORUiRoot: the skill bar of FightUI was not shown or hidden: {0}", error);
            // The first bar found ends the search; its own children are not looked at.
            return;
        }
        for (int i = 0; i < at->ChildCount(); ++i)
            open.push_back(at->GetChild(i));
    }
}

}

// Hands out the main table only; the scene-entry rows of s_SceneTopics are not part of it.
std::span<const RootTopic> QORUiRoot::TopicTable() { return s_Topics; }

// Builds the root from its template under parent, or returns the one that already exists, in which
// case parent is ignored. Null means the template did not load or carries no root component.
QORUiRoot* QORUiRoot::Create(Engine::GameObject& parent)
{
    if (s_Instance)
        return s_Instance;
    auto original =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_RootTemplate, true));
    Engine::GameObject* object = original ? Engine::Instantiate(*original, &parent.GetTransform()) : nullptr;
    QORUiRoot* root = object ? object->GetComponent<QORUiRoot>() : nullptr;
    if (!root) {
        LogicSystem::LogicErrorLog("QORUiRoot: no root from \"{0}\"", std::string(c_RootTemplate));
        // An object without the root component is of no use to the caller and would stay under
        // parent, so it is removed before returning.
        if (object)
            Engine::DestroyNow(object);
        return nullptr;
    }
    s_Instance = root;
    // The window manager takes the root at once: the login opens before
    // the root's first frame, and its windows belong under it.
    UIManager& windows = UIManager::Instance();
    // The window table has to be filled before the manager is given the root object. A table with
    // rows is left as it is, and OnStart makes the same check, so the second pass does not load it
    // again.
    if (windows.RowCount() == 0)
        windows.Init();
    windows.Init(object);
    return root;
}

// Only the tip recycle time is carried over from the source. Queues, topic receipts, panel
// references and scene state start as in a new root, so a copy never shares subscriptions or
// waiting tips with its original.
QORUiRoot::QORUiRoot(const QORUiRoot& other)
    : Engine::Component(other)
    , timeRecycle(other.timeRecycle)
{ }

QORUiRoot::~QORUiRoot()
{
    // Another root may already be the current one, so a dying root clears the pointer only if it
    // is its own. OnDestroy keeps the same rule.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Puts the class-wide state back to its starting values. The tables only drop their references:
// widgets still on screen are not destroyed here, and s_Instance is left alone.
void QORUiRoot::ResetClassState()
{
    s_InputMode = InputType::Joystick;
    NowSceneID = 0;
    TotalTavernExp = 0;
    // The lowest float lies before every real game time, so it stands for a start that was never
    // set; 0 would look like a start at launch.
    m_RestaminaStartTime = std::numeric_limits<float>::lowest();
    GfxUserInfoListForUI.clear();
    NickNameGameObjectDic.clear();
    HpBarGameObjectDic.clear();
    CorpsIndentifierObjectDic.clear();
    WineObjectDic.clear();
    NpcGameObjectS.clear();
}

// ---- Input mode ----

InputType QORUiRoot::StoredInputMode()
{
    // A missing key and an unknown text both end in joystick mode; only the exact touch value
    // selects touch.
    if (Engine::Preferences::HasKey(INPUT_MODE) && Engine::Preferences::GetString(INPUT_MODE) == INPUT_MODE_TOUCH)
        return InputType::Touch;
    return InputType::Joystick;
}

// Joystick and gestures exclude each other: one switch gets the opposite of the other, and the
// skill bar shows only with the joystick. The mode is stored first, so it holds even when no fight
// window is there to react.
void QORUiRoot::ApplyInputMode(InputType mode)
{
    s_InputMode = mode;
    const bool joystick = mode == InputType::Joystick;
    Env().InputSwitches->SetJoyStickEnable(joystick);
    Env().InputSwitches->SetGestureEnable(!joystick);
    SetSkillBarActive(joystick);
}

// Leaves the stored preference alone: only the keyboard's change-input key
// writes it (the start reads it back).
void QORUiRoot::SetInputMode(InputType mode) { ApplyInputMode(mode); }

void QORUiRoot::OnPlayerSelfCreated()
{
    // The mode is applied again because the controls may have been built after it was chosen; the
    // skill system then gets the same choice for the new player object.
    SetInputMode(s_InputMode);
    if (Engine::GameObject* player = LogicSystem::PlayerSelf())
        GfxSkillSystem::Instance().ChangeSkillControlMode(player, s_InputMode == InputType::Touch);
}

void QORUiRoot::SetGestureEnable(bool enable)
{
    // In joystick mode the request is dropped, so a topic cannot switch gestures on beside the
    // stick. In touch mode it passes through without changing the mode.
    if (s_InputMode != InputType::Joystick)
        Env().InputSwitches->SetGestureEnable(enable);
}

// Shows or hides the skill bar and the stick together. s_InputMode stays as it is, so a later
// ApplyInputMode decides anew from the mode.
void QORUiRoot::ShowInputUi(bool visible)
{
    SetSkillBarActive(visible);
    UIManager::Instance().ShowJoystick(visible);
}

// ---- Life cycle ----

void QORUiRoot::OnStart()
{
    // Set again here because a root may also come to life without passing through Create.
    s_Instance = this;
    try {
        // The root hangs under this parent, so keeping the parent keeps the root and its panels
        // through a scene change.
        if (Engine::Transform* parent = GetGameObject().GetTransform().Parent())
            Engine::KeepAcrossSceneLoads(parent->GetGameObject());
        UIManager& windows = UIManager::Instance();
        // A table already taken (a test's, the launch's) stays.
        if (windows.RowCount() == 0)
            windows.Init();
        windows.Init(&GetGameObject());
        Env().ToolkitRootHost->InitUiDataCache();
        UIMessageHandler::Instance().Init();
        // Old receipts go before the rows subscribe, so the list holds just the bindings made
        // below.
        m_Receipts.Clear();
        for (const RootTopic& row : s_Topics)
            row.Subscribe(*this);
        for (const RootTopic& row : s_SceneTopics)
            row.Subscribe(*this);
        // Both panels are needed later as parents: pooled numbers go under the first, screen tips
        // under the second.
        m_DynamicWidgetPanel = ChildObject(GetGameObject(), "DynamicWidget");
        m_ScreenTipPanel = ChildObject(GetGameObject(), "ScreenTipPanel");
        // The throw is caught at the end of this method. The topics are subscribed by then and
        // stay so, but the input mode and the device report below are skipped.
        if (!m_DynamicWidgetPanel || !m_ScreenTipPanel)
            throw ClientException("QORUiRoot: the root object lacks the child DynamicWidget or ScreenTipPanel");
        ApplyInputMode(StoredInputMode());
        // The device model the frame-rate report carries, as the engine reports it.
        NormLog::GameInfo& info = NormLog::Instance().Info();
        // Only the device model is new; the other four values are passed back as they stand,
        // because the call takes all five together.
        NormLog::Instance().UpdateDeviceInfo(Engine::Device::DeviceModel(), info.cpuusage, info.cpubusfrequency,
                                             info.memorytotal, info.memoryusage);
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void QORUiRoot::OnDestroy()
{
    // The handlers capture this root by reference, so the receipts have to go before the object
    // does.
    m_Receipts.Clear();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void QORUiRoot::OnUpdate()
{
    try {
        // Unscaled time keeps the queued tips coming while the game's time scale is lowered or
        // zero.
        Tick(Engine::Time::UnscaledDeltaTime());
        // A walk towards a tapped character ends with its action.
        if (WorldSystem::Instance().Scenes().IsLoadedPureClientScene())
            Env().ClickNpcManager->Tick();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void QORUiRoot::Tick(float deltaTime)
{
    // Drains at most one tip from each queue per interval. With frames of 0.5 seconds the sum runs
    // 0.5, 1.0, 1.5: exactly 1.0 does not pass yet, so the third frame shows the tip.
    time += deltaTime;
    if (time <= 1.0f)
        return;
    // The excess is dropped rather than carried over, so one long frame does not release several
    // tips in a row.
    time = 0.0f;
    if (!invokeList.empty()) {
        // The text leaves the queue before it is shown. If showing throws, that tip is lost, but
        // it does not come back every second and block those behind it.
        std::string text = std::move(invokeList.front());
        invokeList.pop_front();
        ShowScreenTip(text, UIScreenTipPosEnum::AlignCenter, {});
    }
    // Outside a loaded pure client scene these tips stay queued and come out after the return to
    // one. In such a scene a tip from each queue can appear in the same tick.
    if (!invokeSearchPowerList.empty() && WorldSystem::Instance().Scenes().IsLoadedPureClientScene()) {
        std::string text = std::move(invokeSearchPowerList.front());
        invokeSearchPowerList.pop_front();
        ShowScreenTip(text, UIScreenTipPosEnum::AlignCenter, {});
    }
}

// ---- Scene entry ----

void QORUiRoot::EnterInScene(std::int32_t sceneId)
{
    ZQProfiler::Start("LoadLevel.EnterInScene.LoadUi");
    try {
        // The tables refer to actors of the scene being left, and the new scene may use the same
        // ids again. Only the corps badges are destroyed; the other tables just let go of their
        // widgets.
        GfxUserInfoListForUI.clear();
        NickNameGameObjectDic.clear();
        // A badge may have been destroyed already, in which case its reference yields null and is
        // passed over.
        for (auto& [actor, badge] : CorpsIndentifierObjectDic)
            if (Engine::GameObject* object = badge.Get())
                Engine::DestroyNow(object);
        WineObjectDic.clear();
        CorpsIndentifierObjectDic.clear();
        HpBarGameObjectDic.clear();
        // Has to come before the switch: the main city starts a delayed routine that sets this
        // flag to true again.
        Env().NewbieGuide->SetBeginnerGuiderStarted(false);
        NowSceneID = sceneId;
        TotalTavernExp = 0;
        // Must stay ahead of the line that sets m_SubSceneType to -1, or the host would be told -1
        // instead of the scene just left.
        Env().ToolkitRootHost->SetPrevSceneType(m_SubSceneType);
        m_EnemyNum = 0;
        m_AllyNum = 0;
        // For an id without a row the tables above are still reset, but no windows load,
        // m_SubSceneType keeps its value and the music topic is not published.
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
        if (row) {
            switch (static_cast<SceneTypeEnum>(row->m_Type)) {
            case SceneTypeEnum::TYPE_SERVER_SELECT:
                m_SceneType = row->m_Type;
                LoadUiInGame(static_cast<std::int32_t>(UISceneType::LoginScene));
                Env().NewbieGuide->ResetLocalTriggerData();
                break;
            case SceneTypeEnum::TYPE_PURE_CLIENT_SCENE:
                m_SceneType = row->m_Type;
                LoadUiInGame(static_cast<std::int32_t>(UISceneType::MainCityScene));
                Env().ToolkitRootHost->InitStoryDlg();
                Env().ClickNpcManager->Init();
                // The pools are emptied before the screen tips are created two steps below; the
                // other way round the new tips would be cleared with the rest.
                GameObjectManager::Instance().ClearAllObjectList();
                // The routine only waits here, so the rest of the scene entry runs before the
                // guide is triggered 0.8 seconds later.
                StartRoutine(DelayForNewbieGuide(0.8f));
                GameObjectManager::Instance().NewObject("ScreenTip", c_ScreenTipPoolSize, m_ScreenTipPanel.Get());
                break;
            case SceneTypeEnum::TYPE_PVP:
                m_SceneType = row->m_Type;
                LoadUiInGame(static_cast<std::int32_t>(UISceneType::PvpScene));
                // The delegate may be empty, and calling an empty one would end the scene entry
                // before the pools are filled. It runs after the load, as its listeners expect the
                // windows to exist.
                if (UIManager::Instance().OnAllUiLoadedDelegate)
                    UIManager::Instance().OnAllUiLoadedDelegate();
                FillBattlePools();
                break;
            case SceneTypeEnum::TYPE_PVE:
                // The kind stays.  The stage's own windows (the card turn,
                // the victory panel, the defeat window, hidden until their
                // results come) are loaded and the damage pools filled:
                // nothing else loads them, and a stage without them would
                // end on no result and show no damage.
                LoadUiInGame(static_cast<std::int32_t>(UISceneType::PveScene));
                FillBattlePools();
                break;
            default:
                break;
            }
            m_SubSceneType = -1;
            // Touch control chosen before the battle (in the city) holds for
            // the battle's own skill bar, loaded just now.
            if (s_InputMode == InputType::Touch)
                ApplyInputMode(s_InputMode);
            // Sent for every scene with a row, also for types without a case of their own, and
            // after the windows are loaded.
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeInitBackgroudMusic, sceneId);
        }
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
    // Stands behind the catch, so the profiler section is closed after a logged failure as well.
    ZQProfiler::Stop("LoadLevel.EnterInScene.LoadUi");
}

void QORUiRoot::FillBattlePools()
{
    // Tops each pool up to its size: the pools outlive the scene, and
    // adding a set at every battle would grow them without end.
    GameObjectManager& pools = GameObjectManager::Instance();
    for (const PoolFill& fill : s_BattlePools) {
        // The cast keeps the difference signed. CriticalDamage wants 10: with 7 in the pool 3 are
        // added, with 12 the result is -2 and nothing happens.
        const int missing = fill.Count - static_cast<int>(pools.Count(fill.Kind));
        if (missing > 0)
            pools.NewObject(fill.Kind, missing,
                            fill.UnderScreenTips ? m_ScreenTipPanel.Get() : m_DynamicWidgetPanel.Get());
    }
}

void QORUiRoot::LoadUiInGame(std::int32_t uiType)
{
    UIManager::Instance().LoadAllWindows(static_cast<UISceneType>(uiType), Ui::UICamera::MainCamera());
}

void QORUiRoot::ShowLogin()
{
    try {
        Engine::Console::Log("DEBUG------------------- Enter ShowLogin");
        // Unloading first keeps windows of the previous scene from staying open behind the login.
        UIManager::Instance().UnLoadAllWindow();
        LoadUiInGame(static_cast<std::int32_t>(UISceneType::LoginScene));
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void QORUiRoot::OnEnterNewScene()
{
    for (const char* name : {"StoryDlgSmall", "StoryDlgBig"})
        if (Engine::GameObject* dialog = ChildObject(GetGameObject(), name))
            dialog->SetActive(false);
}

void QORUiRoot::HidePanelCreateUser()
{
    if (Engine::GameObject* panel = ChildObject(GetGameObject(), "PanelCreateUser"))
        panel->SetActive(false);
}

// ---- Loading screen ----

void QORUiRoot::StartLoading()
{
    try {
        // Cleared at the start, before any step below can fail or return early.
        Env().ToolkitRootHost->SetLoadingEnd(false);
        // The NPC table is emptied here and not in EnterInScene, so entries made while the next
        // scene loads survive the entry.
        NpcGameObjectS.clear();
        UIManager& windows = UIManager::Instance();
        // Looked up before the unload, which takes "Connect" too: the queued
        // hide still reaches every other listener of the hint.
        const bool hadConnect = windows.GetWindowGoByName("Connect") != nullptr;
        windows.UnLoadAllWindow();
        if (hadConnect)
            GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
        // Touch mode is left out because its stick is already off.
        if (s_InputMode == InputType::Joystick)
            Env().InputSwitches->SetJoyStickEnable(false);
        if (Engine::GameObject* mars = windows.GetWindowGoByName("Mars"))
            mars->SetActive(false);
        // A loading screen still held is used further, so a second start does not stack another on
        // top. The unloading and hiding above have run by then in either case.
        if (loading)
            return;
        auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(
            ResourceSystem::GetSharedResource(c_LoadingTemplate, true));
        if (!original)
            return;
        // The notice is set before the screen is created, so the screen does not come up with the
        // tip of the previous load.
        LogicSystem::UpdateLoadingTip(PickLoadingNotice());
        Engine::GameObject* screen = Engine::Instantiate(*original, &GetGameObject().GetTransform());
        if (!screen)
            return;
        ApplyLoadingBackground(*screen);
        screen->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Kept so that EndLoading can reach this screen, and so that a repeated start sees it is
        // there.
        loading = screen;
        screen->SetActive(true);
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

// Tries three sources in turn: the current scene's own row, a random dictionary text, then the
// built-in default. The result is empty only if that default is.
std::string QORUiRoot::PickLoadingNotice() const
{
    const std::int32_t sceneId = Env().ToolkitRootHost->CurSceneId();
    std::string notice;
    for (const auto& [id, row] : LoadingChangeProvider::Instance().GetData()) {
        // The first row with this scene id and the name "no" ends the search. If its dictionary
        // text is empty, the random choice below still takes over.
        if (row && row->m_Id == sceneId && row->m_Name == "no") {
            notice = Dict(row->m_strId);
            break;
        }
    }
    // The random number is an offset to the dictionary id: 12, for instance, asks for text 662.
    if (notice.empty())
        notice = Dict(650 + Helper::Random::Next(0, 30));
    if (notice.empty())
        notice = c_DefaultLoadingNotice;
    return notice;
}

void QORUiRoot::ApplyLoadingBackground(Engine::GameObject& screen) const
{
    const int id = Helper::Random::Next(1, 3);
    const LoadingChange* row = nullptr;
    // The loop runs to the end, so among several rows with the same id the last one wins. With
    // none, row stays null and the default path is used.
    for (const auto& [key, value] : LoadingChangeProvider::Instance().GetData())
        if (value && value->m_Id == id)
            row = value;
    const std::string path = row ? row->m_Path : std::string(c_DefaultLoadingBackground);
    auto texture = std::dynamic_pointer_cast<Engine::Texture>(ResourceSystem::GetSharedResource(path, true));
    Engine::GameObject* back = ChildObject(screen, "DarkBack/Back");
    Ui::UITexture* widget = back ? back->GetComponent<Ui::UITexture>() : nullptr;
    // If the picture did not load or the screen lacks the widget, the template's own background
    // stays and loading goes on.
    if (texture && widget)
        widget->SetMainTexture(std::move(texture));
}

void QORUiRoot::EndLoading()
{
    try {
        Engine::GameObject* screen = loading.Get();
        if (!screen)
            return;
        // The bar is told by message and not by type. Nothing here destroys the screen; this
        // method only announces the end and lets go.
        if (Engine::GameObject* bar = ChildObject(*screen, "ProgressBar"))
            bar->SendMessage("EndLoading");
        // Releasing the reference is what allows the next StartLoading to create a new screen.
        loading = nullptr;
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

// ---- Screen tips ----

void QORUiRoot::ShowScreenTip(const std::string& text, UIScreenTipPosEnum pos, const ScriptRuntime::Vector3& position)
{
    // Takes a tip from the pool with timeRecycle as its lifetime. If the pool gives none, the text
    // is dropped without a retry.
    Engine::GameObject* tip = GameObjectManager::Instance().NewObject("ScreenTip", timeRecycle);
    if (!tip)
        return;
    Engine::GameObject* panel = m_ScreenTipPanel.Get();
    // A pooled tip may have been created under another parent. It is moved only when needed, so
    // the usual case leaves the hierarchy untouched.
    if (panel && tip->GetTransform().Parent() != &panel->GetTransform())
        tip->GetTransform().SetParent(&panel->GetTransform());
    if (UIScreenTip* widget = tip->GetComponent<UIScreenTip>())
        widget->ShowScreenTip(text, pos, position);
}

void QORUiRoot::ShowHighlightPrompt(const std::string& text) { ShowScreenTip(text, UIScreenTipPosEnum::AlignTop, {}); }

void QORUiRoot::ShowScreenLongTip(std::int32_t textId, std::int32_t argument)
{
    ShowScreenTip(StrDictionaryProvider::Instance().Format(textId, MakeArgs(argument)), UIScreenTipPosEnum::AlignTop,
                  {});
}

namespace {
// Queues a tip, dropping the oldest waiting ones beyond the cap.
void QueueTip(std::deque<std::string>& queue, std::string text, std::size_t cap)
{
    // The newest text always goes in first and the front pays for it: with a cap of 3 and A, B, C
    // waiting, adding D leaves B, C, D.
    queue.push_back(std::move(text));
    while (queue.size() > cap)
        queue.pop_front();
}
}

// Only the text is kept. The position arguments are ignored, and Tick later shows each queued tip
// centred.
void QORUiRoot::ShowScreenTipEnvok(const std::string& text, UIScreenTipPosEnum, const ScriptRuntime::Vector3&)
{
    QueueTip(invokeList, text, c_MaxQueuedScreenTips);
}

void QORUiRoot::HandleAddedRearchPower(std::int32_t, std::int32_t power)
{
    // A gain of 0 or less shows nothing. The tip waits in its own queue, apart from the general
    // ones, because Tick releases it only in a pure client scene.
    if (power >= 1)
        QueueTip(invokeSearchPowerList, StrDictionaryProvider::Instance().Format(1741, MakeArgs(power)),
                 c_MaxQueuedSearchPowerTips);
}

void QORUiRoot::ExpeditionFailure(GeneralOperationResult result)
{
    // LC_Failure_InMatching.
    if (static_cast<int>(result) != 17)
        return;
    // Goes out as a topic instead of a direct call; the table binds that topic to ShowScreenTip,
    // so the tip comes back to this root and any other listener hears it too.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict(458), UIScreenTipPosEnum::AlignCenter,
                                              ScriptRuntime::Vector3());
}

// ---- Prompts and dialogs ----

void QORUiRoot::ShowYesOrNot(const std::string& message, const std::string& caption, const MyAction<bool>& callback)
{
    // A prompt without text, or without anyone to take the answer, is not opened. An empty caption
    // is accepted.
    if (message.empty() || !callback)
        return;
    YesOrNot::Show(&GetGameObject(), message, caption, callback);
}

void QORUiRoot::SendDialog(std::int32_t messageId, std::int32_t captionId, const MyAction<std::int32_t>& callback,
                           const ObjectArray& formatArgs)
{
    // Without arguments the text is taken as it stands, so braces in it are not read as
    // placeholders.
    const std::string message =
        formatArgs.empty() ? Dict(messageId) : StrDictionaryProvider::Instance().Format(messageId, formatArgs);
    // The caption takes the place that ShowExceptionDialog calls button0; the two empty values
    // stand for the other buttons, which this dialog does not have.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, Dict(captionId), std::any(), std::any(),
                                              callback, false);
}

void QORUiRoot::HandlerShutDown()
{
    // The answer comes back later through HandleDialog, so nothing is restarted until the player
    // presses.
    SendDialog(41, 4, MyAction<std::int32_t>::Bind(this, &QORUiRoot::HandleDialog, "HandleDialog"));
}

void QORUiRoot::HandleDialog(std::int32_t button)
{
    // Only button 0 restarts; any other value closes the matter without action.
    if (button == 0)
        QORUtils::Instance().RestartGame();
}

void QORUiRoot::HandlerRequestDare(const std::string& challenger)
{
    // The name is captured by value because the dialog is answered after this call has returned.
    // The event carries the raw name, while the escaped one is only for display.
    MyAction<> accept([challenger] { LogicSystem::PublishLogicEvent(LogicTopics::GeAcceptedDare, challenger); });
    LogicSystem::EventChannelForGfx().Publish(
        GfxTopics::GeShowDialogHall, ConfirmType::Sure,
        StrDictionaryProvider::Instance().Format(1201, MakeArgs(Ui::RichText::Escape(challenger))), MyAction<>(),
        accept, std::string(), std::string("确定"));
}

void QORUiRoot::HandlerRequestDareResult(const std::string& nickname, GeneralOperationResult result)
{
    // Stays 0 for results without a case of their own. Result 15, for example, selects text 1204.
    int textId = 0;
    switch (static_cast<int>(result)) {
    case 21:  // LC_Failuer_Busy
        textId = 1202;
        break;
    case 3:  // LC_Failure_NotUnLock
        textId = 1203;
        break;
    case 15:  // LC_Failure_InCd
        textId = 1204;
        break;
    default:
        break;
    }
    // Looked up once just to see whether the text exists. If it is empty, nothing is formatted,
    // yet the dialog is still published with an empty message.
    const std::string text = Dict(textId);
    // The name is another player's: its markup prints as text beside the dictionary's codes.
    const std::string message =
        text.empty() ? std::string()
                     : StrDictionaryProvider::Instance().Format(textId, MakeArgs(Ui::Markup::Escape(nickname)));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, Dict(4), std::any(), std::any(),
                                              MyAction<std::int32_t>(), false);
}

void QORUiRoot::ShowExceptionDialog(const std::string& message, const std::string& button0, const std::any& button1,
                                    const std::any& button2, bool isLogic)
{
    // The window is loaded before the topic goes out, since a dialog that does not exist yet could
    // not receive it.
    UIManager::Instance().LoadWindowByName("Dialog", Ui::UICamera::MainCamera());
    // The button number is ignored: whichever button is pressed, the answer asks the logic side to
    // return to the main city.
    MyAction<std::int32_t> toCity([](std::int32_t) { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); });
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, button0, button1, button2, toCity,
                                              isLogic);
}

void QORUiRoot::HandleServerselectNetworkFailed()
{
    // Runs only when the player answers: the login window is shown and the hero scene switched off
    // before the restart begins. It captures nothing, so it does not depend on this root still
    // being there.
    MyAction<> retry([] {
        UIManager::Instance().ShowWindowByName("LoginPrefab");
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeCreateHeroScene, false);
        QORUtils::Instance().RestartGame();
    });
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure, Dict(16), MyAction<>(),
                                              retry, std::string("取消"), Dict(4));
}

void QORUiRoot::ShowTeamEnterConfirmUI()
{
    // A repeated prepare-state topic leaves an already visible window alone.
    if (!UIManager::Instance().IsWindowVisible("TeamEnterConfirm"))
        UIManager::Instance().ShowWindowByName("TeamEnterConfirm");
}

// ---- The rest of the table ----

void QORUiRoot::HandlerRestaminaTime() { m_RestaminaStartTime = Engine::Time::GameTime(); }

void QORUiRoot::ShowNewbieGuide(const std::vector<std::int32_t>& guideIds)
{
    Env().NewbieGuide->DoInitGuid(GetGameObject(), guideIds);
}

void QORUiRoot::TriggerNewbieGuide()
{
    // The started flag is set before the trigger, so code running inside the trigger already sees
    // the guide as started.
    Env().NewbieGuide->SetBeginnerGuiderStarted(true);
    Env().NewbieGuide->TriggerNewbieGuide(c_NewbieGuideTriggerMainCity, GetGameObject());
}

void QORUiRoot::DelayTriggerNewBieGuide(float seconds) { StartRoutine(DelayForNewbieGuide(seconds)); }

Engine::Routine QORUiRoot::DelayForNewbieGuide(float seconds)
{
    // The method returns to its caller here; the rest runs from the engine once the time is up.
    co_await Engine::Wait::Seconds{seconds};
    // The topic's own Contained block has ended by the time the routine resumes, so a failure has
    // to be caught here.
    try {
        TriggerNewbieGuide();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

// The handler only starts the routine and returns, so the topic's other listeners do not wait for
// the delay.
void QORUiRoot::EnterCityWrap() { StartRoutine(DoEnterCity()); }

Engine::Routine QORUiRoot::DoEnterCity()
{
    co_await Engine::Wait::Seconds{4.0f};
    // Both values are read after the wait, so the report carries what is known four seconds after
    // entry, not at the moment of entry.
    const std::string fps = Env().ToolkitRootHost->CityFps();
    const std::string hardware = NormLog::Instance().Info().hardwarename;
    // A report needs both parts; if either is empty, nothing is sent and there is no second
    // attempt until the next city entry.
    if (!fps.empty() && !hardware.empty())
        LogicSystem::PublishLogicEvent(LogicTopics::GeUploadFps, fps, hardware);
}

void QORUiRoot::ReturnLogin() { QORUtils::Instance().RestartGame(); }
