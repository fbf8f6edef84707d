/*
 * Shows one question at a time on one of three panels and hands the player's answer back through a
 * stored action. OnInitMenu resolves the widgets into panel records and wires the buttons; the
 * show calls then open the window, switch one panel on and store the texts and the two actions.
 * The buttons do not carry actions of their own: they read the shared pair when clicked, so a new
 * dialog only has to replace that pair. Destroying the container empties the records, the list and
 * the pair together.
 */
#include "frontend/hallui/ConfirmWindow.h"

#include <utility>

#include "Platform/Engine/Core/GameObject.h"

std::span<const WidgetPath> ConfirmWindow::WidgetPaths() const
{
    using W = ConfirmWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_SureObj>("SurePanel", R),
        Widget<&W::m_SureContent>("SurePanel/content", R),
        Widget<&W::m_SureSureBtn>("SurePanel/sureBtn", R),
        Widget<&W::m_SureSureTxt>("SurePanel/sureBtn/Text", R),
        Widget<&W::m_SureCancelObj>("SureCancelPanel", R),
        Widget<&W::m_SureCancelContent>("SureCancelPanel/content", R),
        Widget<&W::m_SureCancelSureBtn>("SureCancelPanel/sureBtn", R),
        Widget<&W::m_SureCancelSureTxt>("SureCancelPanel/sureBtn/Text", R),
        Widget<&W::m_SureCancelCancelBtn>("SureCancelPanel/cancelBtn", R),
        Widget<&W::m_SureCancelCancelTxt>("SureCancelPanel/cancelBtn/Text", R),
        Widget<&W::m_SureCancelCloseBtn>("SureCancelPanel/closeBtn", R),
        Widget<&W::m_SureCloseObj>("SureClosePanel", R),
        Widget<&W::m_SureCloseContent>("SureClosePanel/content", R),
        Widget<&W::m_SureCloseSureBtn>("SureClosePanel/sureBtn", R),
        Widget<&W::m_SureCloseSureTxt>("SureClosePanel/sureBtn/Text", R),
        Widget<&W::m_SureCloseCloseBtn>("SureClosePanel/closeBtn", R),
    };
    return s_Widgets;
}

namespace {
template <class T>
T* Bound(Ui::WidgetRef<T>& ref, const WindowBase& window)
{
    return ref.Resolve(window);
}
// Passes a null component on as a null object, so a widget that did not resolve leaves an empty
// entry that later code tests for.
Engine::GameObject* ObjectOf(Engine::Component* component) { return component ? &component->GetGameObject() : nullptr; }
}

void ConfirmWindow::BasePanel::RefreshPanel() const
{
    if (!refreshPanel.IsEmpty())
        refreshPanel();
}

void ConfirmWindow::OnInitMenu()
{
    // Each record is reset before it is filled, so nothing from an earlier container stays in a
    // field that is not assigned below, such as the cancel button of this panel.
    m_SurePanel = {};
    m_SurePanel.obj = ObjectOf(Bound(m_SureObj, *this));
    m_SurePanel.contentTxt = Bound(m_SureContent, *this);
    m_SurePanel.sureBtn = Bound(m_SureSureBtn, *this);
    m_SurePanel.sureTxt = Bound(m_SureSureTxt, *this);
    m_SureCancelPanel = {};
    m_SureCancelPanel.obj = ObjectOf(Bound(m_SureCancelObj, *this));
    m_SureCancelPanel.contentTxt = Bound(m_SureCancelContent, *this);
    m_SureCancelPanel.sureBtn = Bound(m_SureCancelSureBtn, *this);
    m_SureCancelPanel.sureTxt = Bound(m_SureCancelSureTxt, *this);
    m_SureCancelPanel.cancelBtn = Bound(m_SureCancelCancelBtn, *this);
    m_SureCancelPanel.cancelTxt = Bound(m_SureCancelCancelTxt, *this);
    m_SureCancelPanel.closeBtn = Bound(m_SureCancelCloseBtn, *this);
    m_SureClosePanel = {};
    m_SureClosePanel.obj = ObjectOf(Bound(m_SureCloseObj, *this));
    m_SureClosePanel.contentTxt = Bound(m_SureCloseContent, *this);
    m_SureClosePanel.sureBtn = Bound(m_SureCloseSureBtn, *this);
    m_SureClosePanel.sureTxt = Bound(m_SureCloseSureTxt, *this);
    m_SureClosePanel.closeBtn = Bound(m_SureCloseCloseBtn, *this);
    // The list points at the member records, so it sees their current contents. It must be filled
    // before the loop below, which adds the listeners through it.
    m_PanelList = {&m_SurePanel, &m_SureCancelPanel, &m_SureClosePanel};
    // One listener per button for the container's life: each answers the
    // dialog on show, whose actions the show calls replace.
    for (BasePanel* panel : m_PanelList) {
        if (panel->sureBtn)
            panel->sureBtn->OnClick().AddListener([this] { Answered(Answer::Sure); });
        if (panel->cancelBtn)
            panel->cancelBtn->OnClick().AddListener([this] { Answered(Answer::Cancel); });
        if (panel->closeBtn)
            panel->closeBtn->OnClick().AddListener([this] { OnClickCloseBtn(); });
    }
}

void ConfirmWindow::OnDestroyUIContainer()
{
    // With the list empty, ShowOnly and GetCurIsShowPanel have no panels to walk, so they cannot
    // reach objects of the container that is going away.
    m_PanelList.clear();
    m_SurePanel = {};
    m_SureCancelPanel = {};
    m_SureClosePanel = {};
    // Dropping the actions also releases whatever their callables hold; a dialog still open at
    // this point ends unanswered.
    m_OnCancel = {};
    m_OnSure = {};
}

void ConfirmWindow::ShowConfirm(ConfirmType type, const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                                const MyAction<>& OnClickSureBtn, const std::string& cancelTxt,
                                const std::string& sureTxt)
{
    // There is no default branch: a value outside the four types falls through without opening the
    // window or touching the dialog already on show.
    switch (type) {
    case ConfirmType::SureCancel:
        ShowSureCancelPanel(contentTxt, OnClickCancelBtn, OnClickSureBtn, cancelTxt, sureTxt);
        return;
    case ConfirmType::Sure:
        // This type has no cancel button, so the caller's cancel action and cancel text are
        // dropped here.
        ShowSurePanel(contentTxt, OnClickSureBtn, sureTxt);
        return;
    case ConfirmType::SureClose:
        ShowSureClosePanel(contentTxt, OnClickSureBtn, sureTxt);
        return;
    case ConfirmType::SureCancelClose:
        ShowSureCancelClosePanel(contentTxt, OnClickCancelBtn, OnClickSureBtn, cancelTxt, sureTxt);
        return;
    }
}

void ConfirmWindow::ShowSurePanel(const std::string& contentTxt, const MyAction<>& OnClickSureBtn,
                                  const std::string& sureTxt)
{
    // Opening comes first because Show gives up when the window has no container.
    Open();
    Show(m_SurePanel, contentTxt, {}, OnClickSureBtn, nullptr, sureTxt);
}

void ConfirmWindow::ShowSureCancelPanel(const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                                        const MyAction<>& OnClickSureBtn, const std::string& cancelTxt,
                                        const std::string& sureTxt)
{
    Open();
    // This panel also serves the variant with a close button, which may have left that button on,
    // so it is switched explicitly on every call.
    if (m_SureCancelPanel.closeBtn)
        m_SureCancelPanel.closeBtn->GetGameObject().SetActive(false);
    Show(m_SureCancelPanel, contentTxt, OnClickCancelBtn, OnClickSureBtn, &cancelTxt, sureTxt);
}

void ConfirmWindow::ShowSureClosePanel(const std::string& contentTxt, const MyAction<>& OnClickSureBtn,
                                       const std::string& sureTxt)
{
    Open();
    // The empty cancel action and the null cancel text stand for a button this panel does not
    // have; closing it by its close button runs nothing.
    Show(m_SureClosePanel, contentTxt, {}, OnClickSureBtn, nullptr, sureTxt);
}

void ConfirmWindow::ShowSureCancelClosePanel(const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                                             const MyAction<>& OnClickSureBtn, const std::string& cancelTxt,
                                             const std::string& sureTxt)
{
    Open();
    // The counterpart of ShowSureCancelPanel: the same panel and actions, with the close button
    // switched back on.
    if (m_SureCancelPanel.closeBtn)
        m_SureCancelPanel.closeBtn->GetGameObject().SetActive(true);
    Show(m_SureCancelPanel, contentTxt, OnClickCancelBtn, OnClickSureBtn, &cancelTxt, sureTxt);
}

void ConfirmWindow::Show(BasePanel& panel, const std::string& contentTxt, const MyAction<>& cancel,
                         const MyAction<>& sure, const std::string* cancelTxt, const std::string& sureTxt)
{
    // Returns before anything is changed, so the stored actions stay as they were when there is no
    // container to show the dialog in.
    if (!Container())
        return;
    ShowOnly(panel);
    if (panel.contentTxt)
        panel.contentTxt->SetText(contentTxt);
    // Kept only when the panel can answer with it. Both members are assigned on each call, so no
    // action of the previous dialog survives into this one.
    m_OnCancel = panel.cancelBtn ? cancel : MyAction<>();
    m_OnSure = sure;
    if (panel.sureTxt)
        panel.sureTxt->SetText(sureTxt);
    // Needs both the label and a text: panels without a cancel button pass null for the text.
    if (panel.cancelTxt && cancelTxt)
        panel.cancelTxt->SetText(*cancelTxt);
}

void ConfirmWindow::ShowOnly(const BasePanel& panel)
{
    // All panels go off before the chosen one goes on, so at most one is active whichever was
    // shown before; GetCurIsShowPanel relies on this when it returns the first active one.
    for (const BasePanel* each : m_PanelList)
        if (each->obj)
            each->obj->SetActive(false);
    if (panel.obj)
        panel.obj->SetActive(true);
}

const ConfirmWindow::BasePanel* ConfirmWindow::GetCurIsShowPanel() const
{
    for (const BasePanel* panel : m_PanelList)
        if (panel->obj && panel->obj->ActiveSelf())
            return panel;
    return nullptr;
}

void ConfirmWindow::OnClickCloseBtn()
{
    // Both actions are emptied without being run, which is what sets this path apart from
    // Answered.
    m_OnCancel = {};
    m_OnSure = {};
    Close();
}

void ConfirmWindow::Answered(Answer answer)
{
    // Taken before closing: the dialog is answered once, and the action runs
    // after the window has closed (it may show the next dialog).
    MyAction<> action = answer == Answer::Sure ? std::move(m_OnSure) : std::move(m_OnCancel);
    // Both are cleared, since the action not chosen must go too and a moved-from action is not
    // relied on to be empty. This has to happen before the action runs: if it shows a new dialog,
    // clearing afterwards would wipe that dialog's actions.
    m_OnCancel = {};
    m_OnSure = {};
    Close();
    // A caller may leave an action empty; the button then just closes the window. The action runs
    // from the local variable, so a dialog it shows can overwrite the members without touching the
    // callable being run.
    if (!action.IsEmpty())
        Guarded(answer == Answer::Sure ? "OnClickSureBtn" : "OnClickCancelBtn", [&action] { action(); });
}
