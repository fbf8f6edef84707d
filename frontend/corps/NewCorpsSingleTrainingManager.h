/*
 * Declares the window that lists the training challenges and opens one of them. Showing it leads
 * to one request in the following frame, whose reply updates the buttons and progress bars by
 * position.
 */
#pragma once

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

class NewCorpsSingleTrainingManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsSingleTrainingUI";
    // Sizes the widget arrays and bounds the loops that fill them; the ids passed to OpenChallenge
    // run from 1 to this value.
    static constexpr int c_Challenges = 3;

    NewCorpsSingleTrainingManager();
    // Copies the widget references but not m_AskOnFrame, so a copy starts with no request pending.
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
    // True from OnShow until the first OnFrame or OnHide, whichever comes first.
    bool m_AskOnFrame = false;
};
