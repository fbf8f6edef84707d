/*
 * Declares the base of the 3v3 and 5v5 match windows, which differ only in the name and scene id
 * they pass to the constructor. Three private fields carry the wait: whether it runs, whether
 * stopping it sends a cancel, and how long it has lasted. The public click methods and
 * PvpMatchResult work on these, and OnFrame advances the time.
 */
#pragma once

#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class MarsMatchWindow : public WindowBase {
public:
    // The TextId constants are keys for Dict::Get, not texts; c_TopListCount is the number sent
    // with the ranking list request.
    static constexpr int c_NotRankedTextId = 35;
    static constexpr int c_MatchingTextId = 137;
    static constexpr int c_IdleButtonTextId = 138;
    static constexpr int c_BusyTextId = 139;
    static constexpr int c_DialogButtonTextId = 140;
    static constexpr int c_RankingTitleTextId = 141;
    static constexpr int c_RankingButtonTextId = 142;
    static constexpr int c_MatchingButtonTextId = 143;
    static constexpr int c_RefusedTextId = 156;
    static constexpr int c_AlreadyAttemptTextId = 166;
    static constexpr int c_AlreadyGowTextId = 167;
    static constexpr int c_LevelWrongTextId = 173;
    static constexpr int c_TopListCount = 100;

    // The name is copied into a string, so the pointer need not outlive the call. In the
    // initializer list, sceneId(sceneId) sets the member from the parameter of the same name.
    MarsMatchWindow(const char* windowName, int sceneId)
        : WindowBase(WindowFamily::Toolkit)
        , m_OwnWindowName(windowName)
        , sceneId(sceneId)
    { }
    MarsMatchWindow(const MarsMatchWindow& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // One method for both directions: called while idle it asks for a match, called while waiting
    // it ends the wait.
    void Matching();
    void Return();
    void ChangeShow();
    void ShowSkill();
    void PvpMatchResult(GowMatchResult type);

    // The clock text of a number of seconds: minutes and seconds, two digits
    // at least each, the minutes not capped.
    static std::string ClockText(float seconds);
    // The number of dots after the matching text.
    static int DotCount(float seconds);

    const std::string& OwnWindowName() const { return m_OwnWindowName; }
    int SceneId() const { return sceneId; }
    // Matching reads the id at both start and stop, so a change during a wait also changes the id
    // sent with the cancel.
    void SetSceneId(int scene) { sceneId = scene; }
    bool IsMatching() const { return ismatching; }
    bool CanCancelMatch() const { return iscancancelmatch; }
    float MatchTime() const { return time; }

    // Each reference is tied to its place in the layout by WidgetPaths.
    Ui::WidgetRef<Ui::UILabel> timelabel;
    Ui::WidgetRef<Ui::UILabel> matchlabel;
    Ui::WidgetRef<Ui::UILabel> myscorelabel;
    Ui::WidgetRef<Ui::UILabel> myRanklabel;
    Ui::WidgetRef<Ui::UILabel> lblAwardDiamond;
    Ui::WidgetRef<Ui::UILabel> lblAwardMoney;
    Ui::WidgetRef<Ui::UILabel> nameLabel;
    Ui::WidgetRef<Ui::UISprite> headPic;
    Ui::WidgetRef<Ui::UILabel> heroLabel;
    Ui::WidgetRef<Ui::UILabel> matchButtonLabel;
    Ui::WidgetRef<Engine::Transform> timeGroup;
    Ui::WidgetRef<Ui::UILabel> rankingButtonLabel;
    Ui::WidgetRef<Ui::UILabel> titleLabel;
    Ui::WidgetRef<Ui::UIButton> matchButton;
    Ui::WidgetRef<Ui::UIButton> backButton;
    Ui::WidgetRef<Ui::UIButton> rankingButton;
    Ui::WidgetRef<Ui::UIButton> skillButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void OnStart() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetStaticProperty();
    void SetAwardProperty();
    void ShowDialog(int messageId);
    // A scene the lobby client can match for: a row of type other than 1.
    bool SceneCanMatch() const;

    std::string m_OwnWindowName;
    int sceneId;
    // Flipped in Matching alone.
    bool ismatching = false;
    // False only between a TYPE_ALREADYATTEMPT result and the next stop.
    bool iscancancelmatch = true;
    // Seconds of the present wait; 0 while idle.
    float time = 0.0f;
};
