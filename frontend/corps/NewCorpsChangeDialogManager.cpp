/*
 * Edits one of two corps texts while carrying the other along, because the published event takes
 * both. Init captures the pair and fills the entry; OnConfirm later joins the entry's value with
 * the stored counterpart. The captured edit outlives the hiding of the window, so a fresh Init has
 * to come before each showing.
 */
#include "frontend/corps/NewCorpsChangeDialogManager.h"

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewCorpsChangeDialogManager::WidgetPaths() const
{
    using W = NewCorpsChangeDialogManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::confirmButton>("Confirm", WidgetNeed::Required),
        Widget<&W::returnButton>("Return", WidgetNeed::Required),
        Widget<&W::contentLabel>("Content", WidgetNeed::Required),
        Widget<&W::titleLabel>("Title", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsChangeDialogManager::OnInit()
{
    if (Ui::UIButton* button = returnButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnReturn", [this] { OnReturn(); }); });
    if (Ui::UIButton* button = confirmButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnConfirm", [this] { OnConfirm(); }); });
}

void NewCorpsChangeDialogManager::Init(std::uint64_t guid, const std::string& declaration,
                                       const std::string& manifesto, CorpsChangeDialogType type)
{
    const bool notice = type == CorpsChangeDialogType::Manifesto;
    // Leaves before anything is stored, so an unknown type keeps the earlier edit, title and entry
    // matching each other.
    if (!notice && type != CorpsChangeDialogType::Declaration)
        return;
    // Edit lists the notice before the declaration, the reverse of the parameters; both are
    // strings, so a swap would still compile.
    m_Edit = Edit{guid, manifesto, declaration, type};
    m_HasEdit = true;
    if (Ui::UILabel* title = titleLabel.Resolve(*this))
        title->SetText(notice ? c_NoticeTitle : c_DeclarationTitle);
    // The entry holds the raw text; its label shows it as typed.
    if (Ui::UIInput* content = contentLabel.Resolve(*this))
        content->SetValue(notice ? manifesto : declaration);
}

void NewCorpsChangeDialogManager::OnConfirm()
{
    // Without this check a default Edit would be sent: corps 0 with a blank counterpart text.
    if (!m_HasEdit) {
        LogSystem::Warn("NewCorpsChangeDialogManager: confirmed before any text was opened; nothing is sent");
        return;
    }
    Ui::UIInput* content = contentLabel.Resolve(*this);
    if (!content)
        return;
    // With notice "N" and declaration "A" captured, changing the declaration to "B" publishes "N",
    // "B".
    const bool notice = m_Edit.Type == CorpsChangeDialogType::Manifesto;
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpdateCorpsNoticeAndDeclaration, m_Edit.Guid,
                                   notice ? content->Value() : m_Edit.Notice,
                                   notice ? m_Edit.Declaration : content->Value());
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void NewCorpsChangeDialogManager::OnReturn() { UIManager::Instance().HideWindowByName(c_WindowName); }
