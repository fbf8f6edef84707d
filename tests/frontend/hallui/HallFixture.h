#pragma once
// The window fixture with the hall front-end started on its UI root: the
// root and its layers carry the UI layer's canvas and rectangles, the event
// system exists, the controller is made (so the global routing listens) and
// toolkit-layout dialogs are recorded instead of shown.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "../Support/WindowFixture.h"
#include "Common/Foundation/Delegate.h"
#include "frontend/hallui/UIController.h"

namespace FrontendTests {

// One toolkit-layout dialog as the toolkit dialog received it.
struct ToolkitDialogCall {
    std::string Message;
    std::string Caption0;
    std::any Caption1;
    std::any Caption2;
    MyAction<std::int32_t> Callback;
    bool OnLogicThread = false;
};

class HallFixture : public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    UIController& Controller() { return UIController::Instance(); }
    const std::vector<ToolkitDialogCall>& ToolkitDialogs() const { return *m_ToolkitDialogs; }
    // "UIRoot/<layer>/<container>/<path>" of an active object.
    static std::string PathOf(const Engine::GameObject& object);

private:
    std::shared_ptr<std::vector<ToolkitDialogCall>> m_ToolkitDialogs =
        std::make_shared<std::vector<ToolkitDialogCall>>();
};

}
