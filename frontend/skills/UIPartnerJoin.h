#pragma once
// The small window "PartnerJoin": a partner's name and portrait and a
// confirm button, which hides the window and refreshes the partner window.
// HandlerAddPartner fills it with an owned partner and shows it; nothing in
// the game calls it yet.  Main thread.

#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIPartnerJoin : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PartnerJoin";

    UIPartnerJoin()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIPartnerJoin(const UIPartnerJoin& other)
        : WindowBase(other)
        , spPortrait(other.spPortrait)
        , lblPartnerName(other.lblPartnerName)
        , btnConfirm(other.btnConfirm)
    { }

    void OnConfirClick();
    void HandlerAddPartner(int partnerId);
    void UnSubscribe() { DropSubscriptions(); }

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UILabel> lblPartnerName;
    Ui::WidgetRef<Ui::UIButton> btnConfirm;

protected:
    void OnInit() override;
};
