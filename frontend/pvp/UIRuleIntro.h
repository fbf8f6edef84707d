#pragma once
// The arena rules, the window "PPVPRuleIntro": the rule text, the player's
// rank, the award block for the current rank and the list of award rules.
// With no rank (-1) the award block is hidden and the two rule blocks rise
// by yChange from their template places.  The arena window shows it and
// calls ShowIntro.  Main thread.

#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIRuleIntro final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PPVPRuleIntro";
    static constexpr int c_CurrentAwardText = 1100;
    static constexpr int c_NoRankCaption = 1101;
    static constexpr int c_RankCaption = 1102;
    static constexpr int c_RuleText = 1116;

    UIRuleIntro()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIRuleIntro(const UIRuleIntro& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ShowIntro();
    void OnClickClose();
    void UpdateLabel(int rank);
    void UpdatePosition(int rank);
    void UpdateCurrentAward(int rank);
    void UpdateAwardRule(int rank);

    bool HasStarted() const { return hasStart; }

    Ui::WidgetRef<Ui::UILabel> lblRule;
    Ui::WidgetRef<Ui::UILabel> lblRankTxt;
    Ui::WidgetRef<Ui::UILabel> lblMyRank;
    Ui::WidgetRef<Engine::Transform> goCurrentAward;
    Ui::WidgetRef<Ui::UILabel> lblCurrTxt;
    Ui::WidgetRef<Ui::UILabel> lblCurrDiamond;
    Ui::WidgetRef<Ui::UILabel> lblCurrGold;
    Ui::WidgetRef<Engine::Transform> goTxtRule;
    Ui::WidgetRef<Engine::Transform> goAwardRule;
    Ui::WidgetRef<Ui::UIGrid> goAwardParent;
    Ui::WidgetRef<Engine::Transform> goRuleAwardItem;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    float yChange = 88.0f;

protected:
    void OnInit() override;
    // The first frame the window is shown.
    void OnStart() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Start();

    Engine::Vector3 defaultTxtRuleVec;
    Engine::Vector3 defaultAwardRuleVec;
    bool m_PositionsTaken = false;
    bool hasStart = false;
};
