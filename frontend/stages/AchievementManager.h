#pragma once
// The achievements window ("AchievementUI"): a summary tab with the overall
// progress and one summary row, and a detail tab listing every achievement
// of the table, a narrow row each, one broad row for the opened one with
// its steps as stars, the current step's rewards and, when a reward is
// ready, a claim button ("ge_achievement_reward").  The lobby's answer
// ("ge_get_achievement_award") refreshes both tabs and shows the items
// gained.  Each showing fills both tabs, opening the detail list at
// specifyItemId when it is set (1 or more), else the summary tab; the
// window follows its topics only while shown.  A rebuild of the detail
// list reuses the rows by position.  Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class AchievementConfig;
class AchievementManager;
class RoleInfo;

// The record a row shows: the role's, or in progress at step 0 for an
// achievement the role has no record of.
AchievementInfo AchievementRecordOf(const RoleInfo& role, int id);
// A row's description: the format with the current step's condition (the
// last one for a step past the end).
std::string AchievementDescription(const AchievementConfig* config, const AchievementInfo* info);

// The summary row.
class AchievementItemManager : public Engine::Component {
public:
    AchievementItemManager();
    AchievementItemManager(const AchievementItemManager&) = default;
    void Init(int type);
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> progress;
    int type = 0;
};

// A narrow row of the detail list; a click opens it.
class SnorrowDetailItemManager : public Engine::Component {
public:
    SnorrowDetailItemManager();
    SnorrowDetailItemManager(const SnorrowDetailItemManager& other);
    void Init(const AchievementConfig& config, const AchievementInfo& info);
    std::string GetAchievementDescription() const { return AchievementDescription(config, &info); }
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> description;
    Ui::WidgetRef<Engine::Transform> icon;
    Ui::WidgetRef<Engine::Transform> obtained;
    const AchievementConfig* config = nullptr;
    AchievementInfo info;

private:
    bool m_Bound = false;
};

// The broad row of the opened achievement; a click closes it.
class BroadDetailItemManager : public Engine::Component {
public:
    static constexpr int c_StarCount = 5;
    static constexpr int c_AwardIconCount = 3;

    BroadDetailItemManager();
    BroadDetailItemManager(const BroadDetailItemManager& other);
    void Init(const AchievementConfig& config, const AchievementInfo& info);
    std::string GetAchievementDescription() const { return AchievementDescription(config, &info); }
    void OnGetAwardClick();
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> description;
    Ui::WidgetRef<Engine::Transform> icon;
    std::array<Ui::WidgetRef<Engine::Transform>, c_AwardIconCount> awardIcons;
    Ui::WidgetRef<Engine::Transform> awardContainer;
    Ui::WidgetRef<Engine::Transform> getAwardButton;
    Ui::WidgetRef<Engine::Transform> obtained;
    std::array<Ui::WidgetRef<Ui::UIWidget>, c_StarCount> stars;
    const AchievementConfig* config = nullptr;
    AchievementInfo info;

private:
    bool m_Bound = false;
};

class AchievementManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "AchievementUI";
    static constexpr const char* c_SummaryItem = "UI/Achievement/SummaryItem";
    static constexpr const char* c_SnorrowDetailItem = "UI/Achievement/SnorrowDetailItem";
    static constexpr const char* c_BroadDetailItem = "UI/Achievement/BroadDetailItem";

    AchievementManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    AchievementManager(const AchievementManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void UnSubscribe() { DropSubscriptions(); }
    void InitSummary();
    void InitDetail(int id);
    void InitDetailGrid(const RoleInfo& role, int openId);
    void DetailOpen(const AchievementConfig& config);
    void DetailClose();
    void UpdateUI(std::int32_t result, int id);

    // The detail rows in list order (gone ones skipped).
    std::vector<Engine::GameObject*> DetailRows() const;
    std::vector<Engine::GameObject*> SummaryRows() const;
    // Rows made since the window was created (a reused row is not made again).
    int RowsMade() const { return m_RowsMade; }
    // Whether a rebuild reuses the rows at their positions (the benchmark's
    // reference turns it off).
    void SetReuseRows(bool reuse) { m_ReuseRows = reuse; }

    int specifyItemId = -1;
    Ui::WidgetRef<Ui::UITable> summaryTable;
    Ui::WidgetRef<Ui::UITable> detailTable;
    Ui::WidgetRef<Ui::UIProgressBar> summaryBar;
    Ui::WidgetRef<Ui::UILabel> summaryProgress;
    Ui::WidgetRef<Ui::UIProgressBar> detailBar;
    Ui::WidgetRef<Ui::UILabel> detailProgress;
    Ui::WidgetRef<Ui::UIToggle> summaryToggle;
    Ui::WidgetRef<Ui::UIToggle> detailToggle;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void AddCorpsSubscribe();
    void InitSummaryTable();
    // The row at position of the given kind, reused when it is one.
    Engine::GameObject* RowAt(std::size_t position, bool broad, Engine::Transform& table);

    std::vector<Engine::ObjectRef<Engine::GameObject>> summaryItemList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> detailItemList;
    std::vector<bool> m_DetailBroad;
    int m_RowsMade = 0;
    bool m_ReuseRows = true;
};
