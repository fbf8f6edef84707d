#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Common/DataTable/Item/ItemConfig.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// The number entry ("CalculaterUI").  Its digit buttons are the children of
// "Keys" named "0" to "9"; "Keys/Back", "Keys/OK", "Keys/Add" and "Keys/Sub"
// drop the last digit, confirm, add and subtract one.
class CalculaterManage : public WindowBase {
public:
    static constexpr const char* c_WindowName = "CalculaterUI";

    CalculaterManage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CalculaterManage(const CalculaterManage& other) = default;

    void NumberClick(const std::string& digitName);
    void BackClick();
    void AddClick();
    void SubClick();
    void OkClick();

    int limitNum = 0;
    int currentNum = 0;
    std::function<void(int)> CalCallBack;

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Engine::Transform> keys;
    Ui::WidgetRef<Ui::UIButton> backButton;
    Ui::WidgetRef<Ui::UIButton> okButton;
    Ui::WidgetRef<Ui::UIButton> addButton;
    Ui::WidgetRef<Ui::UIButton> subButton;
    Ui::WidgetRef<Ui::UILabel> input;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void ShowInput();
};
