#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Common/DataTable/Recharge/PaymentRebateConfig.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// The window table's "Activity": showing it opens "Recharge" on its rebate
// tab, then it hides itself.
class ActivityWindow : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Activity";

    ActivityWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ActivityWindow(const ActivityWindow& other) = default;

protected:
    void OnFrame() override;
};
