#pragma once
// The partner window ("Partner"): the list of partners on the right
// (UIPartnerList), the selected partner on the left (name, portrait, rank,
// cool-down, inheritance, score, skill stages, appended attributes, the
// played button and three page buttons), and the detail pane
// (UIPartnerInfo) that the page buttons open in place of the list.  The
// window sends the select request and handles the results of all four
// partner requests, whichever part sent them.  It reads the role through
// copies (Partners::RoleView) and never writes it.  Main thread.

#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/PartnerRecord.h"
#include "frontend/skills/UIPartnerInfo.h"
#include "frontend/skills/UIPartnerList.h"
#include "frontend/windows/WindowBase.h"

class UIPartnerPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Partner";
    static constexpr const char* c_SuccessWindow = "IntensitySuccessed";
    static constexpr float c_IntensityShowSeconds = 4.0f;
    static constexpr int c_SkillNumMax = 4;
    static constexpr int c_AppendAttrNumMax = 5;
    static constexpr int c_SelectFailedText = 700;
    static constexpr int c_LevelFailedText = 701;
    static constexpr int c_StageFailedText = 702;
    static constexpr int c_CompoundText = 707;
    static constexpr int c_CompoundFailedText = 708;
    static constexpr const char* c_LiftTipPath = "left/Buttons/03Lift/Tip";
    static constexpr const char* c_PlayedButtonSprite = "button_small3";
    // The child paths looked up beside the widget table (arrays, the red dot).
    static const std::vector<const char*>& ChildPaths();

    UIPartnerPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIPartnerPanel(const UIPartnerPanel& other);

    void SetPartnerInfo(int partnerId);
    void RefreshParnterList();
    void OnClosePartnerInfo();
    void CheckGuide();
    void UnSubscribe() { DropSubscriptions(); }

    void HandlerPartnerPlayed(int result);
    void HandlerUpgradePartnerLevel(int result);
    void HandlerUpagradeSkillStage(int result);
    void HandlerCompoundPartner(int result);

    // The buttons.
    void OnBiographyClick();
    void OnStrengthenClick();
    void OnSkillLiftClick();
    void OnPlayedClick();
    void OnClosePanelClick();

    int SelectedPartnerId() const { return m_SelectedPartnerId; }
    int ActivePartnerId() const { return m_ActivePartnerId; }
    // The "IntensitySuccessed" copy on show, or null.
    Engine::GameObject* IntensityResult() const { return m_IntensityResult.Get(); }

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadWindowFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> lblPartnerName;
    Ui::WidgetRef<Ui::UILabel> lblPartnerFighting;
    Ui::WidgetRef<Ui::UILabel> lblPartnerCd;
    Ui::WidgetRef<Ui::UILabel> lblInheritAttack;
    Ui::WidgetRef<Ui::UILabel> lblInheritDefence;
    Ui::WidgetRef<Ui::UILabel> lblRankOffset;
    Ui::WidgetRef<Ui::UISprite> spPartnerPortrait;
    Ui::WidgetRef<Ui::UISprite> spRankColor;
    Ui::WidgetRef<Ui::UISprite> spFightingCompare;
    Ui::WidgetRef<Ui::UILabel> lblFightingCompare;
    Ui::WidgetRef<Ui::UISprite> spBiography;
    Ui::WidgetRef<Ui::UISprite> spStrengthen;
    Ui::WidgetRef<Ui::UISprite> spSkillLift;
    Ui::WidgetRef<Ui::UIButton> btnBiography;
    Ui::WidgetRef<Ui::UIButton> btnStrengthen;
    Ui::WidgetRef<Ui::UIButton> btnSkillLift;
    Ui::WidgetRef<Ui::UIButton> btnPlayed;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UILabel> lblUnderBtnPlayed;
    Ui::WidgetRef<Ui::UILabel> lblPlayed;
    Ui::WidgetRef<Ui::UISprite> spPlayed;
    Ui::WidgetRef<UIPartnerInfo> uiPartnerInfo;
    Ui::WidgetRef<UIPartnerList> uiPartnerList;
    Ui::WidgetRef<Engine::Transform> goLeftButtons;
    Ui::WidgetRef<Engine::Transform> goLeftInfo;
    Ui::WidgetRef<Engine::Transform> goLeftTitle;

    std::array<Engine::Color, Partners::c_RankCount> RankColor = Partners::c_RankColors;
    Engine::Color AshColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color WhiteColor = Engine::Color::White();

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUnsubscribe() override;

private:
    void CheckPartnerTip(const Partners::RoleView& view);
    static bool CheckCanUpgrade(const Partners::RoleView& view, int partnerId);
    void EnableLeftPanel(bool enable);
    void EnablePlayedButton(bool enable);
    void CompareFighting();
    void SetButtonHighLight(Ui::UISprite* sprite);
    void OpenPage(Ui::UISprite* highlight, UIPartnerInfoTypeEnum type);
    void ShowIntensityResult(bool successed);
    void SetLeftSkillInfo(const Partners::PartnerRecord& info);
    void SetLeftAppendAttr(int appendAttrId);
    // Refreshes the left panel and the list's cell of the selected partner.
    void RefreshSelected();
    void ShowTip(int textId);

    int m_SelectedPartnerId = -1;
    int m_ActivePartnerId = -1;
    Engine::ObjectRef<Ui::UISprite> m_SpPreviorsClick;
    Engine::ObjectRef<Engine::GameObject> m_IntensityResult;
    Engine::RoutineHandle m_IntensityRoutine;
};
