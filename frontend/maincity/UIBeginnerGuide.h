#pragma once
// The first battle's guide placer: puts the guide hand and the guide
// dialogs ("GuideDlg" beside the joystick, "GuideDlgRight" beside a battle
// button) over the battle HUD "FightUI", at the common-attack button, a
// skill button, the dodge button, the ex button or the joystick, and shows,
// hides and enables parts of the skill bar.  The battle guide calls it step
// by step; it decides nothing by itself.  A missing window, component,
// control or sprite skips the steps that need it.  Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Math/Vector3.h"

class SkillBar;
class SkillInfo;
namespace Engine {
class GameObject;
class Transform;
}

class UIBeginnerGuide {
public:
    using OnGuideGameStart = MyAction<>;
    static constexpr int c_OffsetX = 45;
    static constexpr int c_OffsetY = 25;
    // The dialog's place when its control cannot be found.
    static constexpr Engine::Vector3 c_FallbackDialogPos{20.0f, 300.0f, 0.0f};

    // Where a placement puts its window, from the control's screen point.
    enum class Placement { HandOnCommon, DialogAboveCommon, DialogAboveButton };

    static UIBeginnerGuide& Instance();

    // The screen height's scale against the window manager's reference heights.
    static float ScaleFactor(int screenHeight);
    // The world position of the placement over the control.
    static Engine::Vector3 PlaceOver(const Engine::Transform& control, Placement placement);

    void TransHandInCommonAttact(int index);
    void ShowGuideDlgAboveCommon(int index);
    void TransHandInFirstSkill(const std::string& skillp, int skillNum);
    void ShowGuideDlgAboveSkillA(int index, const std::string& skillp);
    void TransHandInShanBiSkill(const std::string& skillp);
    void ShowGuideDlgAboveSkillShanBi(int index, const std::string& skillp);
    void TransHandInExAttact();
    void ShowGuideDlgAboveEx();
    void ShowGuideDlgInControl();
    void ShowReturnButton();
    void SetSkillBarActive(bool active);
    void HideSkillBar();
    void SetCommonSkillBtnActive(bool active);
    void ClearHandler() { }

    OnGuideGameStart onGuideGameStart;
    // The skills the last first-skill or dodge step handed to the skill bar.
    const std::vector<std::shared_ptr<SkillInfo>>& Infos() const { return infos; }

    // The skill bar of the loaded "FightUI", or null.
    static SkillBar* FightSkillBar();

private:
    UIBeginnerGuide() = default;
    void ShowDialogAbove(Engine::Transform* control, Placement placement, const Engine::Vector3& fallback, int text);
    void TransHandInSkill(const std::string& skillp, int skillNum);

    std::vector<std::shared_ptr<SkillInfo>> infos;
};
