#pragma once
// The window fixture with the toolkit front-end in place: its component
// types registered, the window manager on a test's own window table with
// the fixture's UI root as its root window, and the input switches the
// manager turns recorded.

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "../Support/WindowFixture.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/toolkitui/UIManager.h"

namespace FrontendTests {

// The last values the manager switched.
class RecordedInputSwitches final : public IInputSwitches {
public:
    void SetJoyStickEnable(bool enable) override { JoyStick = enable; }
    void SetTouchEnable(bool enable) override { Touch = enable; }
    void SetGestureEnable(bool enable) override { Gesture = enable; }
    void SetJoyStickActive(bool active) override { JoyStickActive = active; }
    std::optional<bool> JoyStick;
    std::optional<bool> JoyStickActive;
    std::optional<bool> Touch;
    std::optional<bool> Gesture;
};

// The header of the window table, for tables written in a test.
inline constexpr const char* c_UiConfigHeader = "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\t"
                                                "OffsetTop\tIsExclusion\tIsDynamic\tIsDelayClose\tShowType\tSceneType\t"
                                                "Group\tLayer\n";

class ToolkitFixture : public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads rows (after the header) as the manager's table.
    void UseRows(const std::string& rows);
    UIManager& Windows() { return UIManager::Instance(); }
    RecordedInputSwitches& Switches() { return m_Switches; }

private:
    std::unique_ptr<UiConfigProvider> m_Table;
    RecordedInputSwitches m_Switches;
};

}
