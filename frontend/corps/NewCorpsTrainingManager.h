#pragma once
// The windows that lead to the corps training challenges:
//
//   NewCorpsTrainingManager        "NewCorpsTrainingUI": the single and the
//                                  multi-player tab, each open from its
//                                  training level of the player's corps
//                                  (1, 2); a closed tab is covered with its
//                                  level hint (17296).  Laid out at each
//                                  showing.
//   NewCorpsSingleTrainingManager  "NewCorpsSingleTrainingUI": the three
//                                  challenges with their final bosses, their
//                                  unlock state and progress ("a|b"; a total
//                                  of 0 is an empty bar and 0%) as the lobby
//                                  reports them, asked at each showing.  A
//                                  challenge opens "NewCorpsTrainingDetailUI"
//                                  on it.
//   NewCorpsMultiTrainingManager   "NewCorpsMultiTrainingUI": only closes.
//
// Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// The level hint for level n: text 17296 with n, "\n" as line breaks.
std::string CorpsTrainingLevelHint(int level);

class NewCorpsTrainingManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsTrainingUI";
    static constexpr int c_Tabs = 2;

    NewCorpsTrainingManager();
    NewCorpsTrainingManager(const NewCorpsTrainingManager& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
        , trainingButton(other.trainingButton)
        , HintLabel(other.HintLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UIButton> closeButton;
    std::array<Ui::WidgetRef<Ui::UIButton>, c_Tabs> trainingButton;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Tabs> HintLabel;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void LayOut();
};

class NewCorpsSingleTrainingManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsSingleTrainingUI";
    static constexpr int c_Challenges = 3;

    NewCorpsSingleTrainingManager();
    NewCorpsSingleTrainingManager(const NewCorpsSingleTrainingManager& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
        , trainingButton(other.trainingButton)
        , BossPortrait(other.BossPortrait)
        , ProgressBar(other.ProgressBar)
        , ProgressLabel(other.ProgressLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleRequestTrainingInfo(const std::vector<bool>& open, const std::vector<std::string>& progress);
    // Opens the challenge window on challenge index (1 to 3).
    void OpenChallenge(int index);

    Ui::WidgetRef<Ui::UIButton> closeButton;
    std::array<Ui::WidgetRef<Ui::UIButton>, c_Challenges> trainingButton;
    std::array<Ui::WidgetRef<Ui::UITexture>, c_Challenges> BossPortrait;
    std::array<Ui::WidgetRef<Ui::UIProgressBar>, c_Challenges> ProgressBar;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Challenges> ProgressLabel;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    bool m_AskOnFrame = false;
};

class NewCorpsMultiTrainingManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMultiTrainingUI";

    NewCorpsMultiTrainingManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMultiTrainingManager(const NewCorpsMultiTrainingManager& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void OnEnterClick() { }

    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
};
