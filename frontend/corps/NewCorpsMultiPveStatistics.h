/*
 * Declares the battle result window, which owns the reward rows it creates and the state of one
 * countdown. A new result replaces both, so neither adds up over several results.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsMultiPveStatistics final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMuiltPveStatistics";
    static constexpr float c_CountDown = 10.0f;
    static constexpr int c_CountDownText = 1752;

    NewCorpsMultiPveStatistics()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // Copies only the widget references. The rows and the countdown state keep their initial
    // values, so a copy never holds, or destroys, the rows of its source.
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
    // Runs before new rows are built and again when the window unsubscribes, and does nothing on
    // an empty list.
    void DestroyRows();

    // The rows made for the current result, in the order of its items.
    std::vector<Engine::ObjectRef<Engine::GameObject>> objs;
    // Seconds left, lowered each frame and set back to the full ten by each accepted result.
    float m_nextRefreshTime = c_CountDown;
    // Whether this countdown has sent its quit.
    bool m_Quit = false;
    // The whole second the label shows, so a frame writes only a change.
    std::int32_t m_ShownSecond = -1;
};
