#pragma once
// The trial introduction ("TrialIntro"): the panel of the mode the trial
// lobby's cell named, which gives the multi-player PvE scene the window
// starts ("ge_start_mpve") once no other match is waited for, the player is
// not matching already, and the team is full with the player its captain
// or the player confirms going with fewer (dialog 854, whose button 855
// starts).  It follows the lobby's match results for its scene (tips, the
// matching state "ge_match_state_change", the matching timer from the
// start to the cancel), shows the scene's award boxes after an award
// answer for its scene and claims the due box.  The mode panels fill their
// texts on each showing; "TrialRuleIntro" is the rules.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class MpveAwardResult : int;

enum class TrialIntroType : int { None = 0, JinBi = 1, ShiLian = 2, Defensive = 3, Siege = 4, Kill = 5 };

// The part every mode panel shares: its scene and the time of its start.
class TrialModePanel : public Engine::Component {
public:
    int SceneId() const { return sceneId; }
    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override { Fill(); }
    virtual void Fill() = 0;

    int sceneId = 0;
    std::string startTime;
    Ui::WidgetRef<Ui::UILabel> labelTitle;
    Ui::WidgetRef<Ui::UILabel> labelTimeTip;

protected:
    TrialModePanel();
    TrialModePanel(const TrialModePanel& other);
    void SetText(Ui::WidgetRef<Ui::UILabel>& label, const std::string& text);
    // Title and "879" time tip, as the timed modes show them.
    void FillTimed(int titleText);
};

class TrialJinBi final : public TrialModePanel {
public:
    TrialJinBi();
    TrialJinBi(const TrialJinBi& other);
    void ReadFields(Engine::FieldReader& fields) override;
    void Fill() override;
    Ui::WidgetRef<Ui::UILabel> label1;
    Ui::WidgetRef<Ui::UILabel> label2;
};

class TrialShiLian final : public TrialModePanel {
public:
    void Fill() override { FillTimed(874); }
};

class TrialDefensive final : public TrialModePanel {
public:
    void Fill() override { FillTimed(1500); }
};

class TrialSiege final : public TrialModePanel {
public:
    void Fill() override { FillTimed(1502); }
};

class TrialIntro : public WindowBase {
public:
    enum class BoxState : int { Lock = 0, Normal = 1, Current = 2, Opened = 3 };

    static constexpr const char* c_WindowName = "TrialIntro";
    static constexpr int c_BoxCount = 5;

    TrialIntro()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TrialIntro(const TrialIntro& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnClickStart();
    void OnClickMatch();
    void OnClickRule();
    void OnClickClose();
    void OnClickBox(Engine::GameObject* box);
    void OnClickLastBox(Engine::GameObject* object);
    void OnMatchResult(const std::string& nick, int result, int scene);
    void OnAwardResult(int scene, int awardIndex, int addMoney, const std::vector<std::int32_t>& itemIdList,
                       const std::vector<std::int32_t>& itemNumList, MpveAwardResult result);
    void SetMatchTimeUIActive(bool show);
    void UpdataMatchTimeUI(float delta);
    bool CheckMatchingOther();
    void SendStart(int action);
    void ShowTip(const std::string& text);
    void SendScreeTipCenter(int id, const std::string& text);
    void UpdateBoxState();
    void ChangeBoxView(int index, BoxState state);
    static std::string GetBoxName(int index);
    static std::string GetStartTime() { return "00:00"; }
    // The timer's texts at a time.
    static std::string TimeText(float seconds);
    static int DotCount(float seconds);

    int SceneId() const { return sceneId; }
    bool IsMatching() const { return isMatching; }
    bool IsTimerRunning() const { return isShowMatchTimeUI; }
    Engine::GameObject* Box(int index) const;

    int sceneId = 0;
    Ui::WidgetRef<Engine::Transform> trialJinBi;
    Ui::WidgetRef<Engine::Transform> trialShiLian;
    Ui::WidgetRef<Engine::Transform> trialDefensive;
    Ui::WidgetRef<Engine::Transform> trialSiege;
    Ui::WidgetRef<Engine::Transform> trialKill;
    Ui::WidgetRef<Engine::Transform> matchTimeUI;
    Ui::WidgetRef<Ui::UILabel> matchTime;
    Ui::WidgetRef<Ui::UILabel> matchNote;
    Ui::WidgetRef<Engine::Transform> boxes;
    Ui::WidgetRef<Engine::Transform> goLastBox;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> boxGoList;
    bool isMatching = false;
    bool isShowMatchTimeUI = false;
    float time = 0.0f;
};
