/*
 * Fills one entry cell with its name, lock state, level text and time, and plays an unlock effect
 * on it. UpdateData runs the separate setters, which resolve their widget on the spot and skip a
 * missing one. PlayUnLock creates the effect, turns the button off and schedules UnLockFinish,
 * which destroys the effect and turns the button on again. The reference unLockEffect links these
 * steps, and OnDisable uses it too.
 */
#include "frontend/stages/TrialUnit.h"

#include <mutex>

#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/stages/JieSuoDa.h"

TrialUnit::TrialUnit()
{
    goLock.SetPath("Lock");
    lblName.SetPath("Name");
    lblLock.SetPath("Lock/Label");
    lblTime.SetPath("Time");
}

// The widget references and colours are copied. hasOpen, openLv and unLockEffect keep their
// in-class defaults, so a copy starts closed at level 0 and does not hold the source's effect.
TrialUnit::TrialUnit(const TrialUnit& other)
    : Engine::Component(other)
    , goLock(other.goLock)
    , lblName(other.lblName)
    , lblLock(other.lblLock)
    , lblTime(other.lblTime)
    , colorNameLock(other.colorNameLock)
    , colorNameUnLock(other.colorNameUnLock)
    , colorTimeLock(other.colorTimeLock)
    , colorTimeUnLock(other.colorTimeUnLock)
{ }

void TrialUnit::ReadFields(Engine::FieldReader& fields)
{
    goLock.Read(fields, "goLock");
    lblName.Read(fields, "lblName");
    lblLock.Read(fields, "lblLock");
    lblTime.Read(fields, "lblTime");
    fields.Read("colorNameLock", colorNameLock);
    fields.Read("colorNameUnLock", colorNameUnLock);
    fields.Read("colorTimeLock", colorTimeLock);
    fields.Read("colorTimeUnLock", colorTimeUnLock);
}

// The string has to match the name PlayUnLock passes to InvokeLater and CancelInvoke.
void TrialUnit::DeclareMethods(Engine::MethodTable& methods) { methods.Add("UnLockFinish", &TrialUnit::UnLockFinish); }

void TrialUnit::UpdateData(const std::string& name, bool open, const std::string& openTime, int lv)
{
    if (Ui::UILabel* label = lblName.Resolve(*this))
        label->SetText(name);
    UpdateOpen(open);
    SetLblLock(lv);
    SetLblTime(openTime);
}

void TrialUnit::UpdateOpen(bool open)
{
    hasOpen = open;
    if (Ui::UILabel* label = lblName.Resolve(*this))
        label->SetColor(open ? colorNameUnLock : colorNameLock);
    if (Ui::UILabel* label = lblTime.Resolve(*this))
        label->SetColor(open ? colorTimeUnLock : colorTimeLock);
    // The overlay is the inverse of the open state: open == true hides it.
    if (Engine::Transform* lock = goLock.Resolve(*this))
        lock->GetGameObject().SetActive(!open);
}

void TrialUnit::SetLblLock(int lv)
{
    openLv = lv;
    if (Ui::UILabel* label = lblLock.Resolve(*this))
        label->SetText(Dict::Format(c_LockText, lv));
}

void TrialUnit::SetLblTime(const std::string& openTime)
{
    if (Ui::UILabel* label = lblTime.Resolve(*this))
        label->SetText(openTime);
}

void TrialUnit::SetButtonEnable(bool enable)
{
    auto* button = GetGameObject().GetComponent<Ui::UIButton>();
    auto* collider = GetGameObject().GetComponent<Engine::Collider>();
    // With either component missing neither is changed, so button and collider do not end up in
    // different states.
    if (!button || !collider)
        return;
    button->SetIsEnabled(enable);
    button->SetEnabled(enable);
    collider->SetEnabled(enable);
}

void TrialUnit::PlayUnLock()
{
    // Needed when the effect is played again before it has ended: a call still pending from the
    // last run would destroy the new effect too early.
    CancelInvoke("UnLockFinish");
    if (Engine::GameObject* effect = unLockEffect.Get())
        Engine::DestroyNow(effect);
    unLockEffect = nullptr;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_UnlockEffect, true);
    if (!original) {
        static std::once_flag s_Logged;
        // The flag is static, so all cells together log the missing template once.
        std::call_once(s_Logged, [] { LogSystem::Warn("TrialUnit: no unlock effect {0}", c_UnlockEffect); });
        return;
    }
    Engine::GameObject* effect = Engine::Instantiate(*original, &GetGameObject().GetTransform());
    if (!effect)
        return;
    unLockEffect = effect;
    effect->SetActive(true);
    // The effect's unlock label shows the lock text and says how long the
    // effect plays; an effect without it ends at the next frame.
    float wait = 0.0f;
    if (JieSuoDa* label = effect->GetComponent<JieSuoDa>()) {
        // A zero or negative time becomes 0: 2.5 waits 2.5, -1 waits 0.
        wait = label->finishiTime > 0.0f ? label->finishiTime : 0.0f;
        Ui::UILabel* lock = lblLock.Resolve(*this);
        label->SetLblLv(lock ? lock->Text() : std::string());
    }
    SetButtonEnable(false);
    InvokeLater("UnLockFinish", wait);
}

void TrialUnit::UnLockFinish()
{
    if (Engine::GameObject* effect = unLockEffect.Get())
        Engine::DestroyNow(effect);
    unLockEffect = nullptr;
    SetButtonEnable(true);
}

void TrialUnit::OnDisable()
{
    // The effect is only hidden and the reference kept, so UnLockFinish or the next PlayUnLock can
    // still destroy it.
    if (Engine::GameObject* effect = unLockEffect.Get())
        effect->SetActive(false);
}
