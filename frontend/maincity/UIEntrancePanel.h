#pragma once
// The entrance panel of the main city ("MainCityUI", or "MainCityTavernUI"
// in the tavern): a right-hand column and two bottom rows of buttons that
// open the game's features.  Which buttons show follows the role's level
// through the level-lock table (rows of type 1); a level-up that unlocks
// buttons lays the rows out again, hides the new buttons, slides the row
// containers and queues one announcement per button, each revealing its
// button when its pop-up ends.  The same queue presents new partners,
// achievements and skills.  A click lets the main city's top bar slide away
// and opens the feature's window after the bar's wait; the panel also shows
// the buttons' red dots ("Entrance-New") and matching indicators, and asks
// the lobby whether the role has a corps.  Main thread.
//
// Template fields: "DurationFor" (2), "DurationBack", "DurationOut" (2),
// "CurveOut", "CurveBack", "CurveAlpha" (keys, as a tween's curve),
// "btnDistance" (100), "btnTopDistance" (95), and a path per widget row.

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/Activity/LevelLock.h"
#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/maincity/NewThings.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/windows/WindowBase.h"

struct CorpsInfo;

class UIEntrancePanel : public WindowBase {
public:
    static constexpr int c_ButtonNumber = 24;
    static constexpr int c_TabButtons = 7;
    // Seconds without a corps answer after which the waiting hint goes.
    static constexpr float c_CorpsWaitTimeout = 10.0f;
    static constexpr const char* c_NewMark = "Entrance-New";
    static constexpr const char* c_NewThingsTemplate = "UI/Common/GetNewThings";

    UIEntrancePanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIEntrancePanel(const UIEntrancePanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    // ---- layout and unlocking
    void InitLevelLock(int level);
    void LayoutAll();
    int LayoutRightBtns();
    int LayoutBottmBtns();
    int LayoutBottmBtns02();
    void IsUnlockFunction(int level);
    bool CheckUnlockFunction(int level) const;
    void UserLevelUP(int level);
    void TweenBtns(Engine::Transform* container, const Engine::Vector3& target, float factor, int mode);
    void HasNewThings();
    void OnGetNewThings(const NewThings& things);
    void OnFunctionEffect(const std::string& name);
    void HandlerAddPartner(int partnerId);
    void HasNewPartener();
    void HandleGetNewAchievement(int achievementId);
    void HasNewSkill(int skillId);

    // ---- buttons
    // The first non-empty slot whose object is named so; null when none.
    Engine::GameObject* FindButton(std::string_view name) const;
    void SetBtnaActive(std::string_view name, bool show);
    void OnButtonClick(Engine::GameObject* button);
    void OpenUi();
    void QueryCorpsInfo();
    void ToggleStore(const std::string& window);
    void QueryCorpsInfoResult();
    void OnSystemNewTipStateChange(SystemNewTipType type, bool show);
    void OnMatchStateChange(MatchingType kind, bool show);
    // The button that shows a red-dot kind's mark ("" for none).
    static std::string_view TipButton(SystemNewTipType type);

    // ---- pointer marks
    void InitBtsPointing();
    void SetBtsPointingActive(bool show);
    void AddBtsPointing(Engine::GameObject* mark);
    void RemoveBtsPointing(std::string_view name);
    void AddPointingToSkill(bool canUnlock);

    // ---- operations for the window's controls
    void ShowAllWindows();
    void CheckNewThings(int level);
    void InputModeSwitch();
    void EnterInScene(std::int32_t sceneId);
    // Slides and turns for the layout's animations: a container's position
    // tween out (DurationOut x factor s, CurveOut) or back (DurationBack x
    // factor s, CurveBack), its turn to (0, 0, angle) (CurveBack) and its
    // fade (CurveAlpha).  In the method table each takes one object array:
    // the container (a child path of the panel, a transform or an object),
    // the target (a vector; a number for the angle and the alpha) and the
    // factor.
    void TweenOutBtns(Engine::Transform* container, const Engine::Vector3& target, float factor);
    void TweenRightBackBtns(Engine::Transform* container, const Engine::Vector3& target, float factor);
    void TweenBottonBackBtns(Engine::Transform* container, const Engine::Vector3& target, float factor);
    void TweenButtonRotation(Engine::Transform* container, float angle, float factor);
    void TweenButtonAlpha(Engine::Transform* container, float alpha, float factor);
    // With no exclusion window visible, hides the windows of the main city's
    // group and pushes them as one exclusion step (ShowAllWindows brings
    // them back): the step named for "MainCityUI" when that window is not
    // loaded, else for "MainCityTavernUI", so the loaded screen goes too.
    void CloseUiAfterGetNewThing();

    // ---- state, for tests and the window's controls
    const std::vector<LevelLock>& RightButtonList() const { return rightButtonList; }
    const std::vector<LevelLock>& BottomButtonList() const { return bottomButtonList; }
    const std::vector<LevelLock>& BottomButtonList02() const { return bottomButtonList02; }
    const std::deque<NewThings>& NewThingsList() const { return newThingsList; }
    const std::string& DelayBtnName() const { return delayBtnName; }
    bool WipeLevelUp() const { return wipeLevelUp; }
    int PendingPartnerId() const { return m_partnerId; }
    bool IsWaitingForCorps() const { return m_CorpsWait > 0.0f; }

    float DurationFor = 2.0f;
    float DurationBack = 2.0f;
    float DurationOut = 2.0f;
    // Empty curves (none in the template) run the tweens' default ease.
    Engine::AnimationCurve CurveOut;
    Engine::AnimationCurve CurveBack;
    Engine::AnimationCurve CurveAlpha;
    int btnDistance = 100;
    int btnTopDistance = 95;

    // The slots of `buttons`: each slot's object is the button, named as
    // its lock rows and actions name it; an empty slot is skipped.
    Ui::WidgetRef<Engine::Transform> button0, button1, button2, button3, button4, button5, button6;
    Ui::WidgetRef<Engine::Transform> button7, button8, button9, button10, button11, button12, button13;
    Ui::WidgetRef<Engine::Transform> button14, button15, button16, button17, button18, button19, button20;
    Ui::WidgetRef<Engine::Transform> button21, button22, button23;
    // The button object of slot i (0 to 22); null for an empty slot.
    Engine::GameObject* Button(int i) const;
    Ui::WidgetRef<Engine::Transform> RightBtn;
    Ui::WidgetRef<Engine::Transform> BottomBtn;
    Ui::WidgetRef<Engine::Transform> BottomBtn02;
    Ui::WidgetRef<Engine::Transform> pointingParent;
    // The switch between joystick and touch control (InputModeSwitch).
    Ui::WidgetRef<Ui::UIButton> inputModeButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnStart() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    static bool AlwaysShown(std::string_view name);
    static bool Holds(const std::vector<LevelLock>& list, int id);
    std::vector<LevelLock>* ListOf(const LevelLock& row);
    int LayoutBottom(const std::vector<LevelLock>& list);
    void HideLast(const std::vector<LevelLock>& list, int count);
    void PlaceContainers();
    void SetContainerAlpha(Engine::Transform* container, float alpha);
    void QueuePartner(int partnerId);
    void WatchCoins();
    void EndCorpsWait();
    Engine::GameObject* MainCityWindow() const;
    // The method table's form of the tweens: (container, target, factor).
    using VectorTween = void (UIEntrancePanel::*)(Engine::Transform*, const Engine::Vector3&, float);
    using NumberTween = void (UIEntrancePanel::*)(Engine::Transform*, float, float);
    void CallTween(std::string_view name, const std::any& argument, VectorTween tween);
    void CallTween(std::string_view name, const std::any& argument, NumberTween tween);
    Engine::Transform* TweenContainer(std::string_view name, const std::any& argument);

    Engine::ObjectRef<Ui::TweenPosition> TweenBtn;
    Engine::ObjectRef<Ui::TweenPosition> TweenBtn02;
    std::vector<LevelLock> rightButtonList;
    std::vector<LevelLock> bottomButtonList;
    std::vector<LevelLock> bottomButtonList02;
    int rightNewBtnNum = 0;
    int bottomNewBtnNum = 0;
    int bottomNewBtnNum02 = 0;
    std::deque<NewThings> newThingsList;
    Engine::ObjectRef<Engine::GameObject> getNewThings;
    float time = 0.0f;
    int tempMoney = 0;
    bool wipeLevelUp = false;
    int m_partnerId = 0;
    std::string delayBtnName;
    std::array<Engine::ObjectRef<Engine::GameObject>, c_TabButtons> btsPointing;
    bool hasAdded = false;
    float m_CorpsWait = 0.0f;
    bool m_Started = false;
};
