#pragma once
// The guide dialog, the component of the windows "GuideDialog", "GuideDlg"
// and "GuideDlgRight": the step's description and the two backgrounds, an
// opaque one and a transparent one, each with its box collider.  The
// speaker's words and the click hint the guide passes are accepted and
// shown nowhere.  Main thread.

#include <span>
#include <string>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class UIGuideDlg : public WindowBase {
public:
    UIGuideDlg()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIGuideDlg(const UIGuideDlg& other) = default;

    // The string-dictionary text of the id, when the label exists.
    void SetDescription(int descId);
    void SetDescription(const std::string& text, bool isLeft);
    void SetClickDescription(const std::string& text, bool isLeft);
    void ShowBG(bool collider);
    void ShowTransparentBG(bool collider);
    void HideAllBG();

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> lblDesc;
    Ui::WidgetRef<Engine::BoxCollider> bg;
    Ui::WidgetRef<Engine::BoxCollider> transparentbg;
};
