#pragma once
// The box lottery of the hall: the player picks one of three boxes, the
// lobby draws the prize (and the lobby client adds it to the role), and the
// window rolls a strip of prize cells that comes to rest with the won
// prize under the pointer, then returns to the box choice three seconds
// later.  The roll moves once per frame (OnFrame).  The cover that blocks
// the boxes while a draw is pending goes on the result, on a failure, after
// the time-out and when the window closes.  Main thread only.

#include <cstdint>
#include <optional>
#include <span>

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/UIWindow.h"

namespace MerrowgateMessage {
class RobotDataMessage;
class ItemDataMsg;
}

class OpenBoxActivityWindow : public UIWindow {
public:
    enum class BoxType : std::int32_t { Basic = 1, Media = 2, Advance = 3 };

    // The cell that holds the won reward, and the rest range of the strip.
    static constexpr int c_WonCell = 38;
    static constexpr int c_RestMin = -5833;
    static constexpr int c_RestMax = -5701;
    // Seconds without a result after which the boxes take clicks again.
    static constexpr float c_ResultTimeout = 15.0f;

    enum class RollPhase { Idle, Left, Right, LeftAgain, SlowDown, Creep, Rest };

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnClickBoxBtn(BoxType type);
    void OnClickReturnBtn();

    BoxType boxType() const { return m_BoxType; }
    RollPhase Phase() const { return m_Phase; }
    bool IsAwaitingResult() const { return m_AwaitingFor.has_value(); }
    // The strip's anchored x.
    float StripX();

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFrame() override;

private:
    void OnLottoryResult(std::int32_t result, std::int32_t dataId, std::int32_t dataIndex);
    void OpenSelectPanel();
    // Paints the row's rewards into the cells from c_WonCell - index on.
    void SetDataInfo(std::int32_t dataId, std::int32_t index);
    void StartRoll(std::int32_t dataId, std::int32_t index);
    // One frame of the roll.
    void StepRoll(float dt);
    void SetStripX(float x);

    Ui::WidgetRef<Ui::RectTransform> m_SelectPanel;
    Ui::WidgetRef<Ui::RectTransform> m_Blank;
    Ui::WidgetRef<Ui::Button> m_Box1;
    Ui::WidgetRef<Ui::Button> m_Box2;
    Ui::WidgetRef<Ui::Button> m_Box3;
    Ui::WidgetRef<Ui::Button> m_ReturnBtn;
    Ui::WidgetRef<Ui::RectTransform> m_PrizePanel;
    Ui::WidgetRef<Ui::RectTransform> m_List;

    BoxType m_BoxType = BoxType::Basic;
    // Seconds left for the pending draw's result.
    std::optional<float> m_AwaitingFor;
    RollPhase m_Phase = RollPhase::Idle;
    float m_Speed = 0.0f;
    float m_Stop = 0.0f;
    float m_RestLeft = 0.0f;
};
