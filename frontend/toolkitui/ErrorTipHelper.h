#pragma once
// Turns a failed lobby result code into a centred screen tip: the
// dictionary text of row 4100 + code, published at once as
// "ge_screen_tip" (the aligned layout).  As a component on a window it also
// listens to "ge_publish_error_tip" until "ge_ui_unsubscribe".  Main thread.

#include <cstdint>

#include "frontend/windows/WindowBase.h"

class ErrorTipHelper : public WindowBase {
public:
    static constexpr int c_TextBase = 4100;

    // The shared instance (on no object) for direct calls.
    static ErrorTipHelper& Instance();

    ErrorTipHelper()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ErrorTipHelper(const ErrorTipHelper& other) = default;

    void PublishErrorTip(std::int32_t errorCode) const;

protected:
    void OnInit() override;
};
