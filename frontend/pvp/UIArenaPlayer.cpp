/*
 * Gives an opponent card its child paths at construction and connects its clicks once it starts;
 * child widgets are resolved on use, and a missing button is skipped.
 */
#include "frontend/pvp/UIArenaPlayer.h"

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/toolkitui/UIManager.h"

UIArenaPlayer::UIArenaPlayer()
{
    spPortrait.SetPath("Portrait");
    lblLevel.SetPath("Level");
    lblName.SetPath("Name");
    lblFighting.SetPath("Fighting");
    lblRank.SetPath("Rank");
    btnChallenge.SetPath("Challenge");
}

void UIArenaPlayer::OnStart()
{
    if (auto* card = GetGameObject().GetComponent<Ui::UIButton>())
        card->onClick.Add([this] { OnClick(); });
    if (Ui::UIButton* challenge = btnChallenge.Resolve(*this))
        challenge->onClick.Add([this] { OnChallengeClick(); });
}

void UIArenaPlayer::OnClick() { UIManager::Instance().ShowWindowByName(c_IntroWindow); }

void UIArenaPlayer::EnableChallengeButton(bool enable)
{
    Ui::UIButton* button = btnChallenge.Resolve(*this);
    if (!button)
        return;
    // The default colour is changed together with the enabled state: white when enabled, otherwise
    // the button's own disabled colour.
    button->SetDefaultColor(enable ? Engine::Color::White() : button->DisabledColor());
    button->SetIsEnabled(enable);
}
