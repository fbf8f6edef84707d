#pragma once
// The main city's stage button.  A click sends the player toward the stage
// entrance (the story message "cityplayermove" with 0) and opens the
// chapter map at its default chapter; while a finished main-line mission
// awaits its reward the button shows the award hint and its click toggles
// the task window instead, until the award pop-up reports it has closed.
// It also shows the award pop-up for each finished main-line mission with
// the task entrance's red mark (a deleted mission leaves the marked list,
// so the mark clears when none is left), the player pop-up for a player
// tapped in the main city, and the tips of add-friend results.  The
// subscriptions are made when the button is first shown.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class MissionOperationType : int;
enum class AddFriendResult : int;

class UICopyButtonClick : public WindowBase {
public:
    static constexpr int c_TitleText = 4;
    static constexpr int c_NoSuchPlayerText = 557;

    UICopyButtonClick()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UICopyButtonClick(const UICopyButtonClick& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnClick();
    void OnTaskFinished(int taskId, MissionOperationType opType, const std::string& schedule);
    void OnAwardFinished();
    void GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule);
    void OnCheckPlayerInfo(int actorId);
    void BackPlayerInfo(const std::string& name, int level, int score);
    void NewFriend(std::uint64_t guid, const std::string& name, AddFriendResult result);

    bool IsCopy() const { return m_IsCopy; }
    const std::vector<int>& FinishedTasks() const { return finishtask; }

    Ui::WidgetRef<Engine::Transform> goAwardHint;
    Ui::WidgetRef<Ui::UIButton> button;

protected:
    void OnInit() override;

private:
    void CheckHasFinish();
    void Tip(const std::string& text);
    void Dialog(const std::string& text);

    bool m_IsCopy = true;
    std::vector<int> finishtask;
};
