#pragma once
// The entry cell of a mode, shared by the trial lobby's cells and the PvP
// entrance's entries: the lock overlay and its level text, the name and
// open-time labels in their open and locked colours, and the unlock effect
// ("UI/Trial/JieSuoDa") that keeps the cell's button off while it plays.
// Main thread.
//
// Children by default: "Lock" (the overlay), "Lock/Label" (the lock text),
// "Name" and "Time"; fields "goLock", "lblName", "lblLock", "lblTime" name
// others.  A cell without one of them skips what it would show there.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

namespace Engine {
class FieldReader;
class GameObject;
class Transform;
}

class TrialUnit : public Engine::Component {
public:
    static constexpr const char* c_UnlockEffect = "UI/Trial/JieSuoDa";
    static constexpr int c_LockText = 877;

    TrialUnit();
    TrialUnit(const TrialUnit& other);

    void UpdateData(const std::string& name, bool open, const std::string& openTime, int lv);
    void UpdateOpen(bool open);
    void SetLblLock(int lv);
    void SetLblTime(const std::string& openTime);
    void SetButtonEnable(bool enable);
    void PlayUnLock();
    void UnLockFinish();

    bool HasOpen() const { return hasOpen; }
    int OpenLv() const { return openLv; }
    Engine::GameObject* UnLockEffect() const { return unLockEffect.Get(); }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> goLock;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblLock;
    Ui::WidgetRef<Ui::UILabel> lblTime;
    Engine::Color colorNameLock{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color colorNameUnLock = Engine::Color::White();
    Engine::Color colorTimeLock{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color colorTimeUnLock = Engine::Color::White();

private:
    bool hasOpen = false;
    int openLv = 0;
    Engine::ObjectRef<Engine::GameObject> unLockEffect;
};
