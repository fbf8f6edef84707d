#pragma once
// A developer's keyboard input on a character object: while the object is
// the player's own and the client runs in debug mode, keys cast its skills
// (I O K L Q E, Y the ex skill), hold its equipment skills (J, fired again
// every 0.04 s while held), switch touch and joystick control (F8, kept in
// the stored preference), and equip (M, the item id typed on the keypad
// after R), unequip (N) and list (T) talent cards through the lobby.  Its
// messages go to the engine console.  Outside debug mode it does nothing.
// Main thread only.
//
// Template fields: "m_AttackKey", "m_SkillAKey", "m_SkillBKey",
// "m_SkillCKey", "m_SkillDKey", "m_SkillQKey", "m_SkillEKey", "m_SkillEX",
// "m_ChangeInput" (key codes as numbers).

#include <cstdint>
#include <memory>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Input/KeyCode.h"

class ScopedReceipts;

class TestSkillInput : public Engine::Component {
public:
    TestSkillInput();
    TestSkillInput(const TestSkillInput& other);
    TestSkillInput& operator=(const TestSkillInput&) = delete;
    ~TestSkillInput() override;

    Engine::KeyCode m_AttackKey = Engine::KeyCode::J;
    Engine::KeyCode m_SkillAKey = Engine::KeyCode::I;
    Engine::KeyCode m_SkillBKey = Engine::KeyCode::O;
    Engine::KeyCode m_SkillCKey = Engine::KeyCode::K;
    Engine::KeyCode m_SkillDKey = Engine::KeyCode::L;
    Engine::KeyCode m_SkillQKey = Engine::KeyCode::Q;
    Engine::KeyCode m_SkillEKey = Engine::KeyCode::E;
    Engine::KeyCode m_SkillEX = Engine::KeyCode::Y;
    Engine::KeyCode m_ChangeInput = Engine::KeyCode::F8;

    int ItemId() const { return m_ItemId; }
    bool HoldOn() const { return m_HoldOn; }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Step();
    void FireEquipSkills();
    void BreakEquipSkills();
    void ToggleInputMode();
    void EquipTalent();
    void ListTalents();

    int m_ItemId = 200;
    bool m_HoldOn = false;
    float m_HoldOnTime = 0.0f;
    std::unique_ptr<ScopedReceipts> m_Receipts;
};
