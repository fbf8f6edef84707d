#pragma once
// The entry cell on each button of the PvP entrance: the lock marker and
// its label, the open-time label, the open and locked colours of the
// button's widget, and the unlock effect.  It carries what the entrance
// drives of a mode's entry cell (the trial lobby's cell has the same four
// steps); the trial lobby's own cell is not shared yet, so this one lives
// beside the entrance.  Main thread.
//
// Children: "Lock" (the marker), "Lock/Label" (the lock text),
// "Time" (the open-time label), "UnlockEffect" (shown while it plays).

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Color.h"

class PvpEntryCell final : public Engine::Component {
public:
    static constexpr int c_LockTextId = 877;

    PvpEntryCell() = default;
    PvpEntryCell(const PvpEntryCell&) = default;

    // The lock label shows dictionary text 877 formatted with the level.
    void SetLblLock(int level);
    void SetLblTime(const std::string& text);
    // Open: the open colour, the lock marker hidden; locked the reverse.
    void UpdateOpen(bool open);
    // Shows the unlock effect again from its start.
    void PlayUnLock();

    int UnlockPlays() const { return m_UnlockPlays; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Color m_OpenColor = Engine::Color::White();
    Engine::Color m_LockColor{0.5f, 0.5f, 0.5f, 1.0f};
    int m_UnlockPlays = 0;
};
