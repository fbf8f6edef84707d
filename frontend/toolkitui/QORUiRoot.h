#pragma once
// The root component of the widget-toolkit front-end.  It sits on the root
// object of the toolkit windows, whose parent survives scene loads.  At start
// it sets up the window manager, the UI data cache and the toolkit message
// handler and subscribes its topic table (TopicTable(): one row per topic,
// the handler either its own or the HUD side's, IToolkitHudHandlers).  It
// keeps the input mode (touch or joystick) with its stored preference,
// spaces queued screen tips one per second, enters scenes (the pools, the
// scene's windows, the background music) and shows the loading screen, the
// prompts and the dialogs of the logic and the lobby client.
//
// Scene entry and the loading screen are bound to "ge_enter_scene",
// "ge_loading_start" and "ge_loading_finish", the topics the hall front-end
// handles too; each subscriber runs contained on its own.
//
// The subscriptions belong to the component and go with it.  Main thread.

#include <any>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

enum class GeneralOperationResult : int;

class QORUiRoot;

// One row of the root's topic table: the topic, its group, the handler's
// name and the subscription.
struct RootTopic {
    std::string_view Topic;
    std::string_view Group;
    std::string_view Handler;
    void (*Subscribe)(QORUiRoot& root);
};

class QORUiRoot : public Engine::Component {
public:
    static constexpr const char* INPUT_MODE = "INPUT_MODE";
    static constexpr const char* INPUT_MODE_TOUCH = "INPUT_MODE_TOUCH";
    static constexpr const char* INPUT_MODE_JOYSTICK = "INPUT_MODE_JOYSTICK";
    static constexpr const char* c_LoadingTemplate = "Loading/Loading2";
    static constexpr const char* c_DefaultLoadingBackground = "UI_AtlasDynamic/LoadingBg/background_login";
    static constexpr const char* c_DefaultLoadingNotice = "加载场景不耗流量";
    static constexpr int c_ScreenTipPoolSize = 10;
    // Queued tips show one a second, and lobby results feed them: without a
    // bound a flood of results would grow the queues without end.  Beyond
    // these (minutes of tips) the oldest waiting tip is dropped.
    static constexpr std::size_t c_MaxQueuedScreenTips = 256;
    static constexpr std::size_t c_MaxQueuedSearchPowerTips = 256;

    // ---- Class-wide state ----
    // The current input mode.  Setting it switches the joystick, the
    // gestures and the skill bar of "FightUI"; the stored preference
    // "INPUT_MODE" is its writer's (the keyboard test input).
    static InputType InputMode() { return s_InputMode; }
    static void SetInputMode(InputType mode);
    // The mode the stored preference gives: touch for "INPUT_MODE_TOUCH",
    // joystick for anything else or nothing.
    static InputType StoredInputMode();

    static inline std::int32_t NowSceneID = 0;
    static inline std::int32_t TotalTavernExp = 0;
    static inline float m_RestaminaStartTime = std::numeric_limits<float>::lowest();
    static inline std::vector<GfxUserInfo> GfxUserInfoListForUI;
    static inline std::unordered_map<std::int32_t, Engine::ObjectRef<Engine::GameObject>> NickNameGameObjectDic;
    static inline std::unordered_map<std::int32_t, Engine::ObjectRef<Engine::GameObject>> HpBarGameObjectDic;
    static inline std::unordered_map<std::int32_t, Engine::ObjectRef<Engine::GameObject>> CorpsIndentifierObjectDic;
    static inline std::unordered_map<std::int32_t, Engine::ObjectRef<Engine::GameObject>> WineObjectDic;
    static inline std::vector<std::pair<Engine::ObjectRef<Engine::GameObject>, Engine::ObjectRef<Engine::GameObject>>>
        NpcGameObjectS;

    // The root, in table order (55 rows).
    static std::span<const RootTopic> TopicTable();
    // The live root, or null.
    static QORUiRoot* Instance() { return s_Instance; }
    // The root made from its template ("UI/QORUiRoot") under parent, whose
    // object survives scene loads; the live one when there is one already,
    // null with an error line without the template.
    static QORUiRoot* Create(Engine::GameObject& parent);
    static constexpr const char* c_RootTemplate = "UI/QORUiRoot";
    // Back to the class defaults (tests, a second launch in one process).
    static void ResetClassState();

    QORUiRoot() = default;
    QORUiRoot(const QORUiRoot& other);
    QORUiRoot& operator=(const QORUiRoot&) = delete;
    ~QORUiRoot() override;

    // ---- Scene entry and loading ----
    void EnterInScene(std::int32_t sceneId);
    void LoadUiInGame(std::int32_t uiType);
    void ShowLogin();
    void StartLoading();
    void EndLoading();
    void OnEnterNewScene();
    void HidePanelCreateUser();

    // ---- Prompts and tips ----
    void ShowScreenTip(const std::string& text, UIScreenTipPosEnum pos, const ScriptRuntime::Vector3& position);
    void ShowHighlightPrompt(const std::string& text);
    void ShowScreenLongTip(std::int32_t textId, std::int32_t argument);
    void ShowScreenTipEnvok(const std::string& text, UIScreenTipPosEnum pos, const ScriptRuntime::Vector3& position);
    void HandleAddedRearchPower(std::int32_t type, std::int32_t power);
    void ExpeditionFailure(GeneralOperationResult result);
    void ShowYesOrNot(const std::string& message, const std::string& caption, const MyAction<bool>& callback);
    void SendDialog(std::int32_t messageId, std::int32_t captionId, const MyAction<std::int32_t>& callback,
                    const ObjectArray& formatArgs = {});
    void HandlerShutDown();
    void HandleDialog(std::int32_t button);
    void HandlerRequestDare(const std::string& challenger);
    void HandlerRequestDareResult(const std::string& nickname, GeneralOperationResult result);
    void ShowExceptionDialog(const std::string& message, const std::string& button0, const std::any& button1,
                             const std::any& button2, bool isLogic);
    void HandleServerselectNetworkFailed();
    void ShowTeamEnterConfirmUI();

    // ---- Input, guide and the rest of the table ----
    void OnPlayerSelfCreated();
    void SetGestureEnable(bool enable);
    void ShowInputUi(bool visible);
    void HandlerRestaminaTime();
    void ShowNewbieGuide(const std::vector<std::int32_t>& guideIds);
    void TriggerNewbieGuide();
    void DelayTriggerNewBieGuide(float seconds);
    void EnterCityWrap();
    void ReturnLogin();

    // ---- State, for the HUD side and tests ----
    std::int32_t SceneType() const { return m_SceneType; }
    std::int32_t SubSceneType() const { return m_SubSceneType; }
    void SetSubSceneType(std::int32_t type) { m_SubSceneType = type; }
    Engine::GameObject* Loading() const { return loading.Get(); }
    Engine::GameObject* DynamicWidgetPanel() const { return m_DynamicWidgetPanel.Get(); }
    Engine::GameObject* ScreenTipPanel() const { return m_ScreenTipPanel.Get(); }
    const std::deque<std::string>& InvokeList() const { return invokeList; }
    const std::deque<std::string>& InvokeSearchPowerList() const { return invokeSearchPowerList; }
    std::size_t ReceiptCount() const { return m_Receipts.Count(); }
    float timeRecycle = 10.0f;
    std::int32_t m_EnemyNum = 0;
    std::int32_t m_AllyNum = 0;

    // A subscription on the graphics channel held by the root.
    template <class... A, class H>
    void SubscribeTopic(const GfxTopic<A...>& topic, H&& handler)
    {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(topic, MyAction<A...>(std::forward<H>(handler))));
    }
    // The same for a topic that also arrives by name (scene stories, the
    // room's publish-event message): the handler takes the values as they
    // came and checks them itself.
    template <class... A>
    void SubscribeTopicValues(const GfxTopic<A...>& topic, const PublishSubscribeSystem::ValuesHandler& handler)
    {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        m_Receipts.Add(channel, channel.SubscribeValues(topic.NameText(), topic.GroupText(), handler));
    }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void ApplyInputMode(InputType mode);
    void Tick(float deltaTime);
    void FillBattlePools();
    std::string PickLoadingNotice() const;
    void ApplyLoadingBackground(Engine::GameObject& screen) const;
    Engine::Routine DelayForNewbieGuide(float seconds);
    Engine::Routine DoEnterCity();

    static inline InputType s_InputMode = InputType::Joystick;
    static inline QORUiRoot* s_Instance = nullptr;

    std::int32_t m_SceneType = -1;
    std::int32_t m_SubSceneType = -1;
    Engine::ObjectRef<Engine::GameObject> loading;
    Engine::ObjectRef<Engine::GameObject> m_DynamicWidgetPanel;
    Engine::ObjectRef<Engine::GameObject> m_ScreenTipPanel;
    float time = 0.0f;
    std::deque<std::string> invokeList;
    std::deque<std::string> invokeSearchPowerList;
    ScopedReceipts m_Receipts;
};
