#pragma once
// The corps base window, "NewCorpsBaseUI": the player's corps (name, score,
// icon, level and experience, leader, members, rank, the buildings' levels,
// the player's title, contribution and reputation, notice and declaration),
// with its members and applications as two more tabs.  Each showing asks
// for the corps' general information; the loading view stays until the
// first answer.  Titles with the right edit the notice or the declaration
// in "NewCorpsChangeDialog".  Leaving: a leader alone dissolves the corps
// after typing the key ("NewCorpsDialog"), a leader with members is told to
// hand over first, anyone else is asked; the window and the map close once
// the lobby has agreed.  Corps texts are escaped.  Subscribes once for the
// life of its object.  Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsBaseManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsBaseUI";
    static constexpr int c_DissolveContent = 1728;
    static constexpr int c_DissolveKey = 1729;
    static constexpr int c_LeaderLeaveTip = 17291;
    static constexpr int c_LeaveQuestion = 17292;
    static constexpr int c_YesText = 4;
    static constexpr int c_NoText = 9;
    static constexpr const char* c_LevelSuffix = "级";

    NewCorpsBaseManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // A copy binds its widgets from the table; state is its own.
    NewCorpsBaseManager(const NewCorpsBaseManager& other)
        : WindowBase(other)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The name of a title (dictionary texts 1721 to 1723; "" for others).
    static std::string GetCorpsProfession(int title);

    void HandleCorpsInfo(const CorpsInfo& info);
    void HandleQuitCorps(std::int32_t result);
    void HandleQuitResult(std::int32_t result);
    void HandleNDChange(std::int32_t result, std::uint64_t guid, const std::string& notice,
                        const std::string& declaration);
    void QuitCorps();
    // The answer of the leave question: 1 leaves.
    void HandleLeaveAnswer(std::int32_t button);
    // Shows one tab: "Info", "Members" or "Apply".
    void ShowTab(const std::string& tab);

    Ui::WidgetRef<Ui::UIButton> returnButton;
    Ui::WidgetRef<Engine::Transform> infoContainer, loadContainer;
    Ui::WidgetRef<Ui::UILabel> nameLabel, fightValueLabel;
    Ui::WidgetRef<Ui::UISprite> icon;
    Ui::WidgetRef<Ui::UILabel> levelBigLabel;
    Ui::WidgetRef<Ui::UIProgressBar> expBar;
    Ui::WidgetRef<Ui::UILabel> expBarLabel;
    Ui::WidgetRef<Ui::UIButton> quitCorpsButton;
    Ui::WidgetRef<Ui::UILabel> leaderLabel, memebersLabel, rankLabel, expLabel, levelLabel;
    Ui::WidgetRef<Ui::UILabel> baseLevelLabel, trainingLevelLabel, altarLevelLabel, storeLevelLabel, magicLevelLabel;
    Ui::WidgetRef<Ui::UILabel> professionLabel, contributionLabel, reputationLabel;
    Ui::WidgetRef<Ui::UILabel> declarationLabel;
    Ui::WidgetRef<Ui::UIButton> changeDeclarationButton;
    Ui::WidgetRef<Ui::UILabel> manifestoLabel;
    Ui::WidgetRef<Ui::UIButton> changeManifestoButton;
    Ui::WidgetRef<Ui::UIButton> infoTab, membersTab, applyTab;
    Ui::WidgetRef<Engine::Transform> infoPanel, membersPanel, applyPanel;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void InitDMChangeButton();
    void OpenEditor(CorpsChangeDialogType type);
    void CloseCorpsWindows();

    std::optional<CorpsInfo> m_CorpsInfo;
    bool m_Shown = false;
    // Lets a question's answer find the window while it lives.
    std::shared_ptr<NewCorpsBaseManager*> m_Self = std::make_shared<NewCorpsBaseManager*>(this);
};
