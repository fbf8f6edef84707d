/*
 * Drives a battle window with up to four weapon positions, an all-fire area, a jump button with a
 * cooldown and a target-lock button. Opening the window reads the battle snapshot and hands each
 * weapon to the position its UISlot names; later calls by equipment slot find that position
 * through the `solt` stored in it. Presses travel from the touch pad or buttons to the positions,
 * which push or break equipment skills for the player. Reload and bullet setters mostly record
 * state, and OnFrame steps the active positions and the jump cooldown to turn it into bars and
 * countdowns. Widgets must be bound by OnInitMenu before the rest has anything to act on.
 */
#include "frontend/mecha/SkillWindow.h"

#include <algorithm>
#include <cmath>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/I18NManager.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIStrBuilder.h"
#include "frontend/mecha/BattlePlayerUpdate.h"

namespace {

// Null covers both a missing child and a child without the component, so callers test once.
template <class T>
T* ChildComponent(Engine::Transform& parent, const char* path)
{
    Engine::Transform* child = parent.Find(path);
    return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
}

Engine::GameObject* ChildObject(Engine::Transform& parent, const char* path)
{
    Engine::Transform* child = parent.Find(path);
    return child != nullptr ? &child->GetGameObject() : nullptr;
}

// Accepts null so that optional parts of a position, such as an icon that was not found, need no
// test at the call site.
void SetShown(Engine::GameObject* obj, bool shown)
{
    if (obj != nullptr)
        obj->SetActive(shown);
}

// The hall's localisation of a caption, the literal when it has none.
std::string Localised(const char* literal)
{
    const std::string* text = I18NManager::Instance().FindI18NStringByZhCn(literal);
    // An empty translation counts as missing, so a caption does not go blank.
    return text != nullptr && !text->empty() ? *text : std::string(literal);
}

}

// ---- EquipSoltUI ----

void EquipSoltUI::Bind()
{
    Engine::Transform& self = GetGameObject().GetTransform();
    m_Text = ChildComponent<Ui::Text>(self, "Text");
    m_Bullet = ChildComponent<Ui::Image>(self, "Bullet");
    m_Bg = ChildObject(self, "BG");
    m_Gray = ChildObject(self, "Gray");
    m_IconBase = self.Find("Icon");
    m_GrayIconBase = self.Find("IconGray");
}

// The flag and the object's active state change together: the flag gates presses and Step, the
// active state gates touch hits and OnFrame.
void EquipSoltUI::SetAviable(bool value)
{
    aviable = value;
    GetGameObject().SetActive(value);
}

// Icons are children named by their number: for icon 12 the child "12" is shown and its siblings
// are hidden. If names repeat, every match is shown but only the first is returned, so later
// toggles reach that one alone. With no match all are hidden and the result is null.
Engine::GameObject* EquipSoltUI::ChooseIcon(Engine::Transform* base, int icon)
{
    if (base == nullptr)
        return nullptr;
    const std::string& name = UIStrBuilder::GetNumStr(icon);
    Engine::GameObject* chosen = nullptr;
    for (Engine::Transform* child : base->Children()) {
        const bool match = child->GetGameObject().Name() == name;
        child->GetGameObject().SetActive(match);
        if (match && chosen == nullptr)
            chosen = &child->GetGameObject();
    }
    return chosen;
}

// Resets the position to a full magazine with no reload, refill or hold in progress, so nothing
// carries over from an earlier weapon. `slot` is the equipment slot used in skill requests and
// lookups, not the position's index in the window.
void EquipSoltUI::InitByEquip(int maxBullet, float reloadTime, bool autoLoad, int addBulletType, int icon, int slot)
{
    IBulletCount = maxBullet;
    MaxBullet = maxBullet;
    curBullet = static_cast<float>(maxBullet);
    RelodTime = reloadTime;
    autoReload = autoLoad;
    addBulltType = addBulletType;
    // A zero reload duration refills at once rather than at an infinite rate.
    bulletPreSecond = reloadTime > 0.0f ? static_cast<float>(maxBullet) / reloadTime : 0.0f;
    StartAddBullet = false;
    isReLoad = false;
    isHold = false;
    addBullet = 0.0f;
    bulletchanged = false;
    SetShown(m_Text.Get() != nullptr ? &m_Text.Get()->GetGameObject() : nullptr, false);
    m_Icon = ChooseIcon(m_IconBase.Get(), icon);
    m_GrayIcon = ChooseIcon(m_GrayIconBase.Get(), icon);
    // Must follow both ChooseIcon calls: they leave the normal and the gray icon active together,
    // and this hides the gray one.
    SetReoadIcon(false);
    if (Ui::Image* bar = m_Bullet.Get())
        bar->SetFillAmount(1.0f);
    solt = slot;
}

void EquipSoltUI::TryFire() const
{
    GfxSkillSystem::Instance().PushEquipSkill(LogicSystem::PlayerSelf(), solt);
}

void EquipSoltUI::TryBreak() const
{
    GfxSkillSystem::Instance().BreakEquipSkill(LogicSystem::PlayerSelf(), solt);
}

void EquipSoltUI::OnPressDown()
{
    if (!aviable)
        return;
    TryFire();
    isHold = true;
    // The first repeat is timed from the press, since the press itself has already fired.
    holdStartTime = Engine::Time::GameTime();
}

void EquipSoltUI::OnPressUp()
{
    if (!aviable)
        return;
    TryBreak();
    isHold = false;
    holdStartTime = Engine::Time::GameTime();
}

// Marks the position as held without firing; the first shot then comes from Step once the interval
// has passed.
void EquipSoltUI::Hold()
{
    isHold = true;
    holdStartTime = Engine::Time::GameTime();
}

void EquipSoltUI::UnHold()
{
    isHold = false;
    holdStartTime = Engine::Time::GameTime();
}

void EquipSoltUI::SetReload()
{
    isReLoad = true;
    curReloadTime = RelodTime;
    // Rounded up, so a 2.5 s reload starts at 3 and the last number shown before it ends is 1.
    // Remembering the number lets Step rewrite the text only when it changes.
    lastRTime = static_cast<int>(std::ceil(RelodTime));
    if (Ui::Text* text = m_Text.Get())
        text->SetText(UIStrBuilder::GetNumStr(lastRTime));
    SetReoadIcon(true);
}

void EquipSoltUI::SetStartAddBullet()
{
    addBullet = 0.0f;
    StartAddBullet = true;
    StartAddBulletTime = Engine::Time::GameTime();
}

// Only records the count; the bar is redrawn on the next Step, so several changes within a frame
// cost one redraw.
void EquipSoltUI::SetCurBullet(float value)
{
    curBullet = value;
    bulletchanged = true;
}

void EquipSoltUI::SetReoadIcon(bool reloading)
{
    SetShown(m_Bg.Get(), !reloading);
    SetShown(m_Icon.Get(), !reloading);
    SetShown(m_Gray.Get(), reloading);
    SetShown(m_GrayIcon.Get(), reloading);
    SetShown(m_Text.Get() != nullptr ? &m_Text.Get()->GetGameObject() : nullptr, reloading);
}

void EquipSoltUI::TryUpdateBullet()
{
    const float shown = curBullet + addBullet;
    IBulletCount = static_cast<int>(std::floor(shown));
    Ui::Image* bar = m_Bullet.Get();
    if (bar == nullptr)
        return;
    // A weapon without a magazine shows an empty bar, never a NaN.
    const float fraction = MaxBullet > 0 ? (addBulltType != 0 ? static_cast<float>(IBulletCount) : shown) / MaxBullet : 0.0f;
    bar->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
}

void EquipSoltUI::Step(float dt)
{
    if (!aviable)
        return;
    const float now = Engine::Time::GameTime();
    if (isReLoad) {
        curReloadTime -= dt;
        if (curReloadTime <= 0.0f) {
            isReLoad = false;
            SetReoadIcon(false);
        } else if (const int whole = static_cast<int>(std::ceil(curReloadTime)); whole != lastRTime) {
            lastRTime = whole;
            if (Ui::Text* text = m_Text.Get())
                text->SetText(UIStrBuilder::GetNumStr(whole));
        }
    }
    // Handled before the refill so that IBulletCount already reflects the reported count when the
    // refill compares against it.
    if (bulletchanged) {
        bulletchanged = false;
        TryUpdateBullet();
    }
    if (StartAddBullet) {
        // Computed from the start time rather than summed per frame, so frames in which Step did
        // not run are still counted. The reload countdown above sums dt and stands still in such
        // frames. Ten bullets over 5 s give 2 per second, so 1.2 s adds 2.4.
        addBullet = bulletPreSecond * (now - StartAddBulletTime);
        // In whole-bullet mode the bar is redrawn only when the floored total changes.
        if (addBulltType == 0 || static_cast<int>(std::floor(curBullet + addBullet)) != IBulletCount)
            TryUpdateBullet();
        if (curBullet + addBullet >= static_cast<float>(MaxBullet) || bulletPreSecond <= 0.0f) {
            StartAddBullet = false;
            // Cleared so that a later reported count is drawn without the finished refill on top.
            // The bar itself keeps its last drawn value.
            addBullet = 0.0f;
        }
    }
    // A hold survives a reload: repeats pause while it runs and resume afterwards if the position
    // is still held.
    if (!isReLoad && isHold) {
        const float elapsed = now - holdStartTime;
        if (elapsed > intervalTime) {
            TryFire();
            // The next wait is lengthened by this one's excess.
            holdStartTime = now + (elapsed - intervalTime);
        }
    }
}

// ---- EquipAllFileUI ----

void EquipAllFileUI::OnPointerDown(Ui::PointerEventData&)
{
    // Window is set by SkillWindow::OnInitMenu; an event without it is ignored.
    if (Window != nullptr)
        Window->OnAllFirePressDown();
}

void EquipAllFileUI::OnPointerUp(Ui::PointerEventData&)
{
    if (Window != nullptr)
        Window->OnAllFirePressUp();
}

// ---- SkillWindow ----

std::span<const WidgetPath> SkillWindow::WidgetPaths() const
{
    using W = SkillWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static storage is required because the returned span only points at the array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Skill1>("skill1", R),       Widget<&W::m_Skill2>("skill2", R),
        Widget<&W::m_Skill3>("skill3", R),       Widget<&W::m_Skill4>("skill4", R),
        Widget<&W::m_AllFire>("fireBtn/AREA", R), Widget<&W::m_JumpBtn>("Jump", R),
        Widget<&W::m_JumpCd>("Jump/text", R),     Widget<&W::m_TabBtn>("Tab", R),
        Widget<&W::m_TabText>("Tab/text", R),
    };
    return s_Widgets;
}

void SkillWindow::OnInitMenu()
{
    Ui::WidgetRef<Ui::RectTransform>* roots[Max_Solt] = {&m_Skill1, &m_Skill2, &m_Skill3, &m_Skill4};
    for (int i = 0; i < Max_Solt; ++i) {
        EquipSoltUI* position = nullptr;
        if (Ui::RectTransform* root = roots[i]->Resolve(*this)) {
            position = root->GetGameObject().GetOrAddComponent<EquipSoltUI>();
            // Marks the position as having no weapon yet, so lookups by a real slot number miss it
            // until InitByEquip runs.
            position->solt = -1;
            position->Bind();
        }
        // The entry stays null when the root does not resolve, which is why the loops over
        // m_EquipSolt test each one.
        m_EquipSolt[static_cast<std::size_t>(i)] = position;
    }
    if (Ui::RectTransform* area = m_AllFire.Resolve(*this)) {
        m_AllFireUI = area->GetGameObject().GetOrAddComponent<EquipAllFileUI>();
        m_AllFireUI->Window = this;
    }
    if (Ui::TouchPad* pad = Ui::VirtualJoystick::FindTouchPad("camCtrl")) {
        pad->OnTouchStart().SetListener(
            [this](Engine::Vector2 point) { Guarded("touchInfoStart", [&] { touchInfoStart(point); }); });
        pad->OnTouchUp().SetListener([this] { Guarded("touchInfoStop", [&] { touchInfoStop(); }); });
    } else {
        LogicSystem::LogicErrorLog("touch pad not Install ");
    }
    if (Ui::Button* jump = m_JumpBtn.Resolve(*this))
        jump->OnClick().SetListener([this] { Guarded("OnRobotSkill", [this] { OnRobotSkill(); }); });
    if (Ui::Button* tab = m_TabBtn.Resolve(*this))
        tab->OnClick().SetListener([this] { Guarded("OnLockRobot", [this] { OnLockRobot(); }); });
    if (Ui::Text* cd = m_JumpCd.Resolve(*this))
        cd->GetGameObject().SetActive(m_JumpInCD);
}

void SkillWindow::OnOpened()
{
    InitByCurMecha();
}

// Rebuilds the positions from the current snapshot and discards their running state. UISlot counts
// from 1 and the array from 0: a weapon with UISlot 2 and Slot 5 goes to entry 1 and is later
// found by slot 5. If two weapons share a UISlot, the first is used.
void SkillWindow::InitByCurMecha()
{
    // The world's copy on this thread, never its records.
    const MechaBattleSnapshot& battle = MechaBattleState::Instance().Current();
    for (int n = 1; n <= Max_Solt; ++n) {
        EquipSoltUI* position = m_EquipSolt[static_cast<std::size_t>(n - 1)];
        if (position == nullptr)
            continue;
        const auto weapon = std::find_if(battle.Weapons.begin(), battle.Weapons.end(),
                                         [n](const MechaWeaponSlot& w) { return w.UISlot == n; });
        position->SetAviable(weapon != battle.Weapons.end());
        if (weapon != battle.Weapons.end())
            position->InitByEquip(weapon->MaxBullet, weapon->ReloadDuration, weapon->AutoLoad, weapon->ReloadType,
                                  weapon->Icon, weapon->Slot);
    }
    m_HasSkill = battle.SkillCount > 0;
    if (Ui::Button* jump = m_JumpBtn.Resolve(*this))
        jump->GetGameObject().SetActive(m_HasSkill);
}

// Matches the equipment slot held in the position, not the array index. Null means no position
// carries that slot, and the callers then drop the update.
EquipSoltUI* SkillWindow::getUIBySlot(int slot) const
{
    for (EquipSoltUI* position : m_EquipSolt) {
        if (position != nullptr && position->solt == slot)
            return position;
    }
    return nullptr;
}

void SkillWindow::Reload(int slot)
{
    if (EquipSoltUI* position = getUIBySlot(slot))
        position->SetReload();
}

void SkillWindow::StartAddBullet(int solt)
{
    if (EquipSoltUI* position = getUIBySlot(solt))
        position->SetStartAddBullet();
}

void SkillWindow::SetEquipBullet(int solt, int curBullet)
{
    if (EquipSoltUI* position = getUIBySlot(solt))
        position->SetCurBullet(static_cast<float>(curBullet));
}

void SkillWindow::ChangeLock(bool lockTarget)
{
    // The caption names what the next press does, so it reads "UnLock" while a target is locked.
    if (Ui::Text* text = m_TabText.Resolve(*this))
        text->SetText(Localised(lockTarget ? "UnLock" : "Lock"));
}

void SkillWindow::OnRobotSkill()
{
    // Presses during the cooldown are dropped, not queued.
    if (m_JumpInCD)
        return;
    // The cooldown is kept by the window and starts with the request; no result of PushSkill is
    // consulted.
    m_JumpInCD = true;
    m_JumpCdTime = static_cast<float>(Jump_Skill_Cd);
    _IJumpCdTime = Jump_Skill_Cd;
    if (Ui::Text* cd = m_JumpCd.Resolve(*this)) {
        cd->GetGameObject().SetActive(true);
        cd->SetText(UIStrBuilder::GetNumStr(_IJumpCdTime));
    }
    GfxSkillSystem::Instance().PushSkill(LogicSystem::PlayerSelf(), SkillCategory::kSkillA, Engine::Vector3());
}

void SkillWindow::OnLockRobot()
{
    // Without a last actor in the controller window there is nothing to pass on, so the press is
    // ignored.
    if (UIController::Instance().getUI<ControlerWindow>().LastActor() == ControlerWindow::c_NoActor)
        return;
    if (BattlePlayerUpdate* driver = BattlePlayerUpdate::instance())
        driver->LockRobot();
}

void SkillWindow::OnAllFirePressDown()
{
    for (EquipSoltUI* position : m_EquipSolt)
        if (position != nullptr)
            position->OnPressDown();
}

void SkillWindow::OnAllFirePressUp()
{
    for (EquipSoltUI* position : m_EquipSolt)
        if (position != nullptr)
            position->OnPressUp();
}

// Takes the position's array index, unlike Reload and the bullet setters, which take an equipment
// slot. Out-of-range indexes are ignored.
void SkillWindow::OnSoltPressDown(int index)
{
    if (index >= 0 && index < Max_Solt && m_EquipSolt[static_cast<std::size_t>(index)] != nullptr)
        m_EquipSolt[static_cast<std::size_t>(index)]->OnPressDown();
}

void SkillWindow::OnSoltPressUp(int index)
{
    if (index >= 0 && index < Max_Solt && m_EquipSolt[static_cast<std::size_t>(index)] != nullptr)
        m_EquipSolt[static_cast<std::size_t>(index)]->OnPressUp();
}

// A touch starts at most one action. The all-fire area is tried first, then the positions in index
// order, so where they overlap the earlier one wins.
void SkillWindow::touchInfoStart(Engine::Vector2 screenPoint)
{
    const Engine::Camera* camera = UIController::Instance().UICamera();
    Engine::Vector2 local;
    // The area counts as a circle around its local origin, not as its full rectangle. Squared
    // lengths are compared to avoid a root: local (30, 40) gives 2500 and is inside for a radius
    // of 50 or more. `local` is read only after the conversion succeeded.
    if (Ui::RectTransform* area = m_AllFire.Resolve(*this);
        area != nullptr && Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, camera, local) &&
        local.SqrMagnitude() <= c_AllFireRadius * c_AllFireRadius) {
        OnAllFirePressDown();
        return;
    }
    for (int i = 0; i < Max_Solt; ++i) {
        EquipSoltUI* position = m_EquipSolt[static_cast<std::size_t>(i)];
        // Hidden positions are skipped so that an empty one cannot take the touch.
        if (position == nullptr || !position->GetGameObject().ActiveInHierarchy())
            continue;
        auto* rect = position->GetGameObject().GetComponent<Ui::RectTransform>();
        if (rect != nullptr && Ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera)) {
            OnSoltPressDown(i);
            return;
        }
    }
}

void SkillWindow::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    StepJump(dt);
    for (EquipSoltUI* position : m_EquipSolt)
        if (position != nullptr && position->GetGameObject().ActiveInHierarchy())
            position->Step(dt);
}

void SkillWindow::StepJump(float dt)
{
    if (!m_JumpInCD)
        return;
    m_JumpCdTime -= dt;
    Ui::Text* cd = m_JumpCd.Resolve(*this);
    if (m_JumpCdTime <= 0.0f) {
        m_JumpInCD = false;
        if (cd != nullptr)
            cd->GetGameObject().SetActive(false);
        return;
    }
    // Truncated, unlike the reload countdown, so 0.4 s left shows 0 here where a reload shows 1.
    // The text is rewritten only when the whole number changes.
    if (const int whole = static_cast<int>(m_JumpCdTime); whole != _IJumpCdTime) {
        _IJumpCdTime = whole;
        if (cd != nullptr)
            cd->SetText(UIStrBuilder::GetNumStr(whole));
    }
}
