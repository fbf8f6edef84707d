#pragma once
// The stamina purchase window ("TiliBuy"): the day's purchases against the
// VIP limit, the next purchase's diamond cost and stamina gain, and a count
// down to the next point of stamina regained by time since the lobby's last
// stamina push.  The lobby decides the purchase.  Main thread.
//
// UIMayorTask, a label component of the same family, only writes a text.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class GeneralOperationResult : int;

class TiliBuy : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TiliBuy";

    TiliBuy()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TiliBuy(const TiliBuy& other) = default;

    void ButtonForYes();
    void CloseWindow();
    void SetBuyStaminaInfo();
    void Buyresult(GeneralOperationResult result);
    void StartGameFailure(GeneralOperationResult result);
    void CalculateRestaminaTime();
    // Purchases a VIP level allows a day: its row's, else the level + 1.
    static int DailyLimit(int vipLevel);
    // The minutes until stamina is full: per point (StaminaMax − CurStamina −
    // 1) plus the minutes of the point under way; 0 when negative.  (The
    // point under way is counted by its own minutes: counting the missing
    // points plus one would show two whole points more than the wait.)
    static std::int64_t TotalMinutes(int perMin, int staminaMax, int curStamina, std::int64_t toNext);

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> lblReStamina;
    Ui::WidgetRef<Ui::UILabel> tip;
    Ui::WidgetRef<Ui::UILabel> zuanMount;
    Ui::WidgetRef<Ui::UILabel> moneyMount;
    Ui::WidgetRef<Ui::UIButton> yesButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    int m_ReStaminaPerMin = 5;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    float m_RestaminaStartTime = -1.0f;
    // What the count down shows, so an unchanged second writes nothing.
    std::int64_t m_ShownToNext = -1;
    std::int64_t m_ShownTotal = -1;
    bool m_ShownFull = false;
};

class UIMayorTask : public Engine::Component {
public:
    void SetMayorTask(const std::string& task);
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> mayorTaskLabel;
};
