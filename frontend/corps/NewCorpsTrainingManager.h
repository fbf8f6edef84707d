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
