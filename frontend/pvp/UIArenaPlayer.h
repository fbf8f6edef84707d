#pragma once
// One opponent card on the arena's opponents page.  A click on the card
// opens the fighter introduction "PPVPFighterIntro"; its challenge button
// sends nothing yet (the arena service that takes a challenge does not
// exist).  Children: "Portrait", "Level", "Name", "Fighting", "Rank" and
// the challenge button "Challenge"; the card's own object carries a button.
// Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"

class UIArenaPlayer final : public Engine::Component {
public:
    static constexpr const char* c_IntroWindow = "PPVPFighterIntro";
    static constexpr const char* c_Paths[] = {"Portrait", "Level", "Name", "Fighting", "Rank", "Challenge"};

    UIArenaPlayer();
    UIArenaPlayer(const UIArenaPlayer&) = default;

    void EnableChallengeButton(bool enable);
    void OnChallengeClick() { }
    void OnClick();

protected:
    void OnStart() override;

private:
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UILabel> lblLevel;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblFighting;
    Ui::WidgetRef<Ui::UILabel> lblRank;
    Ui::WidgetRef<Ui::UIButton> btnChallenge;
};
