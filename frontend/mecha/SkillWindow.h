#pragma once
// The fire control of the own mecha in a mecha battle: four weapon
// positions, an all-fire area, a jump button with its cool-down and the
// target-lock button.  The bullet store lives with the equipment on the
// logic side; the panel turns presses into start and break requests for a
// slot's equipment skill and animates between the logic's reports (the
// refill bar, the reload countdown, the jump cool-down) on the engine clock.
// The own mecha's weapons come from the world's queued battle copy.  A hall
// window on the engine's UI, layer Default; main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

struct MechaWeaponSlot;

// One weapon position: pressed and released through the pointer.
class EquipSoltUI final : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    void OnPointerDown(Ui::PointerEventData&) override { OnPressDown(); }
    void OnPointerUp(Ui::PointerEventData&) override { OnPressUp(); }

    // Finds its children ("Text", "Bullet", "BG", "Gray", "Icon", "IconGray").
    void Bind();
    void SetAviable(bool value);
    void InitByEquip(int maxBullet, float reloadTime, bool autoLoad, int addBulletType, int icon, int slot);
    void OnPressDown();
    void OnPressUp();
    // The hold state alone, without a request: a hold repeats from now on
    // at its period, an un-hold ends the repeats.
    void Hold();
    void UnHold();
    void SetReload();
    void SetStartAddBullet();
    void SetCurBullet(float value);
    // One frame of the countdown, the bar and the hold repeat.
    void Step(float dt);

    bool aviable = false;
    bool isHold = false;
    float holdStartTime = 0.0f;
    float intervalTime = 0.05f;
    int solt = -1;
    bool isReLoad = false;
    float RelodTime = 0.0f;
    int MaxBullet = 0;
    bool autoReload = false;
    bool StartAddBullet = false;
    float StartAddBulletTime = 0.0f;
    float bulletPreSecond = 0.0f;
    float curBullet = 0.0f;
    float addBullet = 0.0f;
    int addBulltType = 0;
    bool bulletchanged = false;
    float curReloadTime = 0.0f;
    int lastRTime = 0;
    int IBulletCount = 0;

    Ui::Image* BulletBar() const { return m_Bullet.Get(); }
    Ui::Text* ReloadText() const { return m_Text.Get(); }
    Engine::GameObject* IconShown() const { return m_Icon.Get(); }

private:
    void TryFire() const;
    void TryBreak() const;
    void SetReoadIcon(bool reloading);
    void TryUpdateBullet();
    static Engine::GameObject* ChooseIcon(Engine::Transform* base, int icon);

    Engine::ObjectRef<Ui::Text> m_Text;
    Engine::ObjectRef<Ui::Image> m_Bullet;
    Engine::ObjectRef<Engine::GameObject> m_Bg;
    Engine::ObjectRef<Engine::GameObject> m_Gray;
    Engine::ObjectRef<Engine::Transform> m_IconBase;
    Engine::ObjectRef<Engine::Transform> m_GrayIconBase;
    Engine::ObjectRef<Engine::GameObject> m_Icon;
    Engine::ObjectRef<Engine::GameObject> m_GrayIcon;
};

// The all-fire area: a press fires every position, a release ends them.
class EquipAllFileUI final : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    void OnPointerDown(Ui::PointerEventData&) override;
    void OnPointerUp(Ui::PointerEventData&) override;
    class SkillWindow* Window = nullptr;
};

class SkillWindow : public UIWindow {
public:
    static constexpr int Max_Solt = 4;
    static constexpr int Jump_Skill_Cd = 15;
    // The camera pad's touch within this many units of the all-fire area's
    // origin fires all.
    static constexpr float c_AllFireRadius = 65.0f;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitByCurMecha();
    void Reload(int slot);
    void StartAddBullet(int solt);
    void SetEquipBullet(int solt, int curBullet);
    void ChangeLock(bool lockTarget);
    void OnRobotSkill();
    void OnLockRobot();
    void OnAllFirePressDown();
    void OnAllFirePressUp();
    void OnSoltPressDown(int index);
    void OnSoltPressUp(int index);
    void touchInfoStart(Engine::Vector2 screenPoint);
    void touchInfoStop() { OnAllFirePressUp(); }
    EquipSoltUI* getUIBySlot(int slot) const;

    EquipSoltUI* Position(int index) const { return m_EquipSolt.at(static_cast<std::size_t>(index)); }
    bool hasSkill() const { return m_HasSkill; }
    bool jumpInCD() const { return m_JumpInCD; }

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnFrame() override;

private:
    void StepJump(float dt);

    Ui::WidgetRef<Ui::RectTransform> m_Skill1;
    Ui::WidgetRef<Ui::RectTransform> m_Skill2;
    Ui::WidgetRef<Ui::RectTransform> m_Skill3;
    Ui::WidgetRef<Ui::RectTransform> m_Skill4;
    Ui::WidgetRef<Ui::RectTransform> m_AllFire;
    Ui::WidgetRef<Ui::Button> m_JumpBtn;
    Ui::WidgetRef<Ui::Text> m_JumpCd;
    Ui::WidgetRef<Ui::Button> m_TabBtn;
    Ui::WidgetRef<Ui::Text> m_TabText;

    std::array<EquipSoltUI*, Max_Solt> m_EquipSolt{};
    EquipAllFileUI* m_AllFireUI = nullptr;
    bool m_HasSkill = false;
    bool m_JumpInCD = false;
    float m_JumpCdTime = 15.0f;
    int _IJumpCdTime = 15;
};
