#pragma once
// The editor of the corps' declaration and notice, the window
// "NewCorpsChangeDialog".  The base window calls Init with the corps and
// both texts, then shows it.  The confirm button sends
// "ge_update_corps_notice_and_declaration" with the corps, the notice and
// the declaration: the edited text exactly as the entry holds it (no
// trimming, empty and unchanged texts too) and the other text as Init was
// given it; then it hides the window.  The base window shows the lobby's
// answer.  Holds no subscription.  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class CorpsChangeDialogType : int { Declaration = 0, Manifesto = 1 };

class NewCorpsChangeDialogManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsChangeDialog";
    static constexpr const char* c_DeclarationTitle = "军团宣言";
    static constexpr const char* c_NoticeTitle = "军团公告";

    NewCorpsChangeDialogManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsChangeDialogManager(const NewCorpsChangeDialogManager& other)
        : WindowBase(other)
        , confirmButton(other.confirmButton)
        , returnButton(other.returnButton)
        , contentLabel(other.contentLabel)
        , titleLabel(other.titleLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // `manifesto` is the corps notice.  Another type changes nothing.
    void Init(std::uint64_t guid, const std::string& declaration, const std::string& manifesto,
              CorpsChangeDialogType type);
    void OnConfirm();
    void OnReturn();

    Ui::WidgetRef<Ui::UIButton> confirmButton;
    Ui::WidgetRef<Ui::UIButton> returnButton;
    // The text entry holding the text being edited.
    Ui::WidgetRef<Ui::UIInput> contentLabel;
    Ui::WidgetRef<Ui::UILabel> titleLabel;

protected:
    void OnInit() override;

private:
    // What the confirmation sends, captured by the last Init of a known type.
    struct Edit {
        std::uint64_t Guid = 0;
        std::string Notice;
        std::string Declaration;
        CorpsChangeDialogType Type = CorpsChangeDialogType::Declaration;
    };
    bool m_HasEdit = false;
    Edit m_Edit;
};
