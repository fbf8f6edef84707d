#pragma once
// The hall's confirm dialog: one window with three panels, of which the
// confirm type picks one and its buttons.  Every button closes the window
// first and then runs the action its caller gave, once; the close buttons
// only close.  The window holds one dialog: a new one shown before the
// last is answered replaces its panel, texts and actions, and the replaced
// actions never run.  Layer AlwaysFirst.  Main thread only.

#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/ConfirmType.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class ConfirmWindow : public UIWindow {
public:
    // A panel of the window: its object and its widgets (null where the
    // panel has none).
    struct BasePanel {
        Engine::GameObject* obj = nullptr;
        Ui::Text* contentTxt = nullptr;
        Ui::Button* sureBtn = nullptr;
        Ui::Text* sureTxt = nullptr;
        Ui::Button* cancelBtn = nullptr;
        Ui::Text* cancelTxt = nullptr;
        Ui::Button* closeBtn = nullptr;
        MyAction<> refreshPanel;

        void RefreshPanel() const;
    };

    UISortingLayer UILayer() const override { return UISortingLayer::AlwaysFirst; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // Types 1 to 4 show their panel; any other shows nothing.
    void ShowConfirm(ConfirmType type, const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                     const MyAction<>& OnClickSureBtn, const std::string& cancelTxt, const std::string& sureTxt);
    void ShowSurePanel(const std::string& contentTxt, const MyAction<>& OnClickSureBtn, const std::string& sureTxt);
    void ShowSureCancelPanel(const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                             const MyAction<>& OnClickSureBtn, const std::string& cancelTxt,
                             const std::string& sureTxt);
    void ShowSureClosePanel(const std::string& contentTxt, const MyAction<>& OnClickSureBtn,
                            const std::string& sureTxt);
    void ShowSureCancelClosePanel(const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                                  const MyAction<>& OnClickSureBtn, const std::string& cancelTxt,
                                  const std::string& sureTxt);

    // The first panel whose object is itself active, or null.
    const BasePanel* GetCurIsShowPanel() const;
    // Closes the window; runs no action.
    void OnClickCloseBtn();

    const BasePanel& surePanel() const { return m_SurePanel; }
    const BasePanel& sureCancelPanel() const { return m_SureCancelPanel; }
    const BasePanel& sureClosePanel() const { return m_SureClosePanel; }
    // The panels of the current container (three while it exists).
    std::size_t PanelCount() const { return m_PanelList.size(); }

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;

private:
    enum class Answer { Cancel, Sure };

    void Show(BasePanel& panel, const std::string& contentTxt, const MyAction<>& cancel, const MyAction<>& sure,
              const std::string* cancelTxt, const std::string& sureTxt);
    void ShowOnly(const BasePanel& panel);
    void Answered(Answer answer);

    Ui::WidgetRef<Ui::RectTransform> m_SureObj;
    Ui::WidgetRef<Ui::Text> m_SureContent;
    Ui::WidgetRef<Ui::Button> m_SureSureBtn;
    Ui::WidgetRef<Ui::Text> m_SureSureTxt;
    Ui::WidgetRef<Ui::RectTransform> m_SureCancelObj;
    Ui::WidgetRef<Ui::Text> m_SureCancelContent;
    Ui::WidgetRef<Ui::Button> m_SureCancelSureBtn;
    Ui::WidgetRef<Ui::Text> m_SureCancelSureTxt;
    Ui::WidgetRef<Ui::Button> m_SureCancelCancelBtn;
    Ui::WidgetRef<Ui::Text> m_SureCancelCancelTxt;
    Ui::WidgetRef<Ui::Button> m_SureCancelCloseBtn;
    Ui::WidgetRef<Ui::RectTransform> m_SureCloseObj;
    Ui::WidgetRef<Ui::Text> m_SureCloseContent;
    Ui::WidgetRef<Ui::Button> m_SureCloseSureBtn;
    Ui::WidgetRef<Ui::Text> m_SureCloseSureTxt;
    Ui::WidgetRef<Ui::Button> m_SureCloseCloseBtn;

    BasePanel m_SurePanel;
    BasePanel m_SureCancelPanel;
    BasePanel m_SureClosePanel;
    std::vector<BasePanel*> m_PanelList;
    // The actions of the dialog on show; taken by the first answer.
    MyAction<> m_OnCancel;
    MyAction<> m_OnSure;
};
