#pragma once
// The hall's floating tips: short messages ("Success") in a column of six
// lines over every window, newest on top, in green, each fading out after
// a while.  A message opens the window and joins a first-in first-out
// queue; one waiting message starts per frame while a line is free.  A
// message that starts while k lines are in use holds for k - 1 seconds and
// then fades over about one second, so older (lower) lines end first.
// Main thread only.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class FloatTipsWindow : public UIWindow {
public:
    static constexpr int MAX_MESSAGE_SHOW = 6;

    // One line of the column and its fade.
    struct MsgText {
        int index = 0;
        Ui::Text* text = nullptr;
        Engine::Transform* trans = nullptr;
        // Whether the line's fade runs (the fade's handle).
        bool fadeHandle = false;
        float holdTime = 0.0f;
        Engine::Color color;
    };

    UISortingLayer UILayer() const override { return UISortingLayer::AlwaysFirst; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // Opens the controller's tips window (made on first use) and queues the
    // text; any text, the empty one too, takes a line.
    static void AddMessage(std::string_view message);

    // Every message since the window's container was made, oldest first.
    const std::vector<std::string>& Messages() const { return m_Messages; }
    std::size_t Waiting() const { return messages.size(); }
    std::int32_t showSize() const { return m_ShowSize; }
    // The line at that position of the column (0 on top), or null.
    const MsgText* LineAt(int position);

protected:
    void OnInitMenu() override;
    void OnFrame() override;
    void OnDestroyUIContainer() override;

private:
    void Queue(std::string_view message);
    void ShowMessage(std::string message);
    // One frame of a line's fade; the first runs when it starts.
    void StepFade(MsgText& line, float dt);
    void EndFade(MsgText& line);

    Ui::WidgetRef<Ui::RectTransform> grid;
    std::deque<std::string> messages;
    std::unordered_map<const Engine::Transform*, MsgText> messageTextsDic;
    std::int32_t m_ShowSize = 0;
    std::vector<std::string> m_Messages;
};
