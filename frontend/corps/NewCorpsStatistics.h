#pragma once
// The two windows that end a corps fight:
//
//   NewCorpsTrainingStatistics   "NewCorpsTrainingStatistics": the player's
//                                damage and rank in a training challenge and
//                                whether the boss was killed, shown on
//                                "ge_corps_training_statistics"; OK sends
//                                "ge_return_maincity".
//   NewCorpsMultiPveStatistics   "NewCorpsMuiltPveStatistics": the kill
//                                count and reward rows of a multi-player
//                                corps fight, shown on
//                                "ge_corps_mpve_statistics" (unequal or empty
//                                lists are ignored); then a ten-second
//                                countdown, after which "ge_quit_battle"
//                                (false) is sent once.  Each result starts
//                                the ten seconds again.
//
// Both subscribe once, when their objects are made.  Main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsTrainingStatistics final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsTrainingStatistics";

    NewCorpsTrainingStatistics()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsTrainingStatistics(const NewCorpsTrainingStatistics& other)
        : WindowBase(other)
        , DamageValue(other.DamageValue)
        , RankValue(other.RankValue)
        , KillBossLabelObj(other.KillBossLabelObj)
        , okButton(other.okButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitStatistics(std::int32_t damage, std::int32_t rank, bool bossKilled);
    void OnOkButtonClick();

    Ui::WidgetRef<Ui::UILabel> DamageValue;
    Ui::WidgetRef<Ui::UILabel> RankValue;
    Ui::WidgetRef<Engine::Transform> KillBossLabelObj;
    Ui::WidgetRef<Ui::UIButton> okButton;

protected:
    void OnInit() override;
};

class NewCorpsMultiPveStatistics final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMuiltPveStatistics";
    static constexpr float c_CountDown = 10.0f;
    static constexpr int c_CountDownText = 1752;

    NewCorpsMultiPveStatistics()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMultiPveStatistics(const NewCorpsMultiPveStatistics& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
        , itemObj(other.itemObj)
        , tableContainer(other.tableContainer)
        , killCountLabel(other.killCountLabel)
        , CountDownLabel(other.CountDownLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleCorpsMpveStatistcs(std::int32_t kills, const std::vector<std::int32_t>& items,
                                  const std::vector<std::int32_t>& counts);
    void OnExitClick();
    void OnEnterClick() { }

    std::size_t RowCount() const { return objs.size(); }
    float RemainTime() const { return m_nextRefreshTime; }

    Ui::WidgetRef<Ui::UIButton> closeButton;
    // The reward row the window copies, kept hidden in the template.
    Ui::WidgetRef<Engine::Transform> itemObj;
    Ui::WidgetRef<Engine::Transform> tableContainer;
    Ui::WidgetRef<Ui::UILabel> killCountLabel;
    Ui::WidgetRef<Ui::UILabel> CountDownLabel;

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void DestroyRows();

    std::vector<Engine::ObjectRef<Engine::GameObject>> objs;
    float m_nextRefreshTime = c_CountDown;
    // Whether this countdown has sent its quit.
    bool m_Quit = false;
    // The whole second the label shows, so a frame writes only a change.
    std::int32_t m_ShownSecond = -1;
};
