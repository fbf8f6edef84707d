#pragma once
// One chat message row: the rows of the chat window's four lists, the
// player's own rows and the rows of the show-out strip.  It lays out the
// name and the text, breaks long texts into lines (counting typed
// characters: names and texts come from players and are escaped only when
// they reach a label), and turns a click into the player-name pop-up or, on
// a strip row, into opening the chat window.  Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

namespace Engine {
class ObjectTemplate;
}

class ChatNameItem : public Engine::Component {
public:
    ChatNameItem();
    ChatNameItem(const ChatNameItem&) = default;

    // The player's own row; type 3 on the private channel, 0 on the others.
    void setMe(const std::string& name, const std::string& word, int type);
    // Another player's row (he false) or a strip row (he true); type is the
    // channel index (negative: the mark stays).
    void SetProperty(int type, std::uint64_t sid, const std::string& name, const std::string& word, bool he);
    // List rows: 16 characters and more become the first 15, "\n", the rest.
    static std::string AddTab(std::string_view word);
    // Strip rows: lines of 10, at most 25 characters; rows grows by the
    // height the extra lines take (20 each).
    static std::string AddTab2(std::string_view word, int* grows = nullptr);

    // Puts a row back as its template made it (text positions, height, the
    // private mark, the channel mark), so the window can reuse its oldest
    // row for a new message instead of making one.
    void Recycle();
    // The template the row was made from; a row is reused only for its own
    // kind.
    const Engine::ObjectTemplate* MadeFrom = nullptr;

    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);

    std::uint64_t pid = 0;
    bool WordShow = false;
    // The name as it was given (the label shows it escaped).
    const std::string& Name() const { return m_Name; }

    Ui::WidgetRef<Ui::UILabel> uiname;
    Ui::WidgetRef<Ui::UILabel> _type;
    Ui::WidgetRef<Ui::UILabel> words;
    Ui::WidgetRef<Engine::Transform> hui;

private:
    void MoveWords(float dx);
    void GrowRow(int height, bool absolute);
    // Remembers the template's layout before the first message changes it.
    void KeepStart();

    std::string m_Name;
    bool m_StartKept = false;
    Engine::Vector3 m_WordsStart;
    int m_StartHeight = 0;
    bool m_HuiStart = false;
    std::string m_TypeStart;
};
