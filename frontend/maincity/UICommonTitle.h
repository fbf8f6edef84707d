#pragma once
// The title bar that feature windows share: the role's portrait, level,
// fight score, diamonds and coins, rewritten only when they change; its close
// control hides the window `WindowName`, its coin control opens "GoldBuy".
// Any widget may be absent.  Main thread.
//
// Template fields: "WindowName" and a path per widget row.

#include <optional>
#include <span>
#include <string>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UICommonTitle : public WindowBase {
public:
    UICommonTitle()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UICommonTitle(const UICommonTitle& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Refresh();
    void OnHideButtonClick();
    void OnBuyCoinClick();

    std::string WindowName;
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UILabel> lblLevel;
    Ui::WidgetRef<Ui::UILabel> lblFighting;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UILabel> lblMoneyCoin;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UIButton> btnBuyCoin;

protected:
    void OnInit() override;
    void OnShow() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    struct Shown {
        int Level = 0;
        int Fighting = 0;
        int Gold = 0;
        int Money = 0;
        int HeroId = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_Shown;
};
