/*
 * Paints the results of a corps war onto a fixed set of room slots. The constructor derives each
 * slot's widget paths from its index, OnInit reports slots the template lacks, and SetBattleResult
 * fills in backgrounds and labels. CorpsWarResultEntry is the way in for a caller that holds only
 * the window object: it finds the component and forwards the results. A missing widget or result
 * skips just that piece, and the other rooms are still updated.
 */
#include "frontend/corps/NewCorpsFightVictory.h"

#include <string>

#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"

namespace {

// The label's text for a room result, or null for a value it does not know.
const char* ResultColour(std::int32_t result, int& text)
{
    // The answer comes in two halves: the opening colour tag is returned and the dictionary id
    // goes out through text. Result 3, for example, gives yellow with c_DrawnText. The default
    // leaves text untouched, so callers must test for null before using it.
    switch (result) {
    case 1:
        text = NewCorpsFightVictory::c_WonText;
        return "[00ff00]";
    case 2:
        text = NewCorpsFightVictory::c_LostText;
        return "[ff0000]";
    case 3:
        text = NewCorpsFightVictory::c_DrawnText;
        return "[ffff00]";
    case 0:
        text = NewCorpsFightVictory::c_NotFoughtText;
        return "[ffffff]";
    default:
        return nullptr;
    }
}

}

NewCorpsFightVictory::NewCorpsFightVictory()
    : WindowBase(WindowFamily::Toolkit)
{
    // Room 0 gets "Rooms/Room0/Result" and "Rooms/Room0/Bg". These paths are absent from the
    // WidgetPaths table, which is why OnInit checks the rooms itself.
    for (int i = 0; i < c_Rooms; ++i) {
        const std::string room = "Rooms/Room" + std::to_string(i);
        resultLabel[static_cast<std::size_t>(i)].SetPath(room + "/Result");
        roomBg[static_cast<std::size_t>(i)].SetPath(room + "/Bg");
    }
}

// The path loop is not run here, so the room arrays must be copied from the other object; a widget
// member added later has to be listed too.
NewCorpsFightVictory::NewCorpsFightVictory(const NewCorpsFightVictory& other)
    : WindowBase(other)
    , resultLabel(other.resultLabel)
    , roomBg(other.roomBg)
    , returnButton(other.returnButton)
{ }

std::span<const WidgetPath> NewCorpsFightVictory::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsFightVictory::returnButton>("Return", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsFightVictory::OnInit()
{
    // Gives at most one line per room: when the result label is missing, the background is not
    // looked up. Initialisation carries on either way.
    for (int i = 0; i < c_Rooms; ++i)
        if (!resultLabel[static_cast<std::size_t>(i)].Resolve(*this) ||
            !roomBg[static_cast<std::size_t>(i)].Resolve(*this))
            LogicSystem::LogicErrorLog("NewCorpsFightVictory: room {0} of the template lacks its result or background",
                                       i);
    if (Ui::UIButton* button = returnButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnReturnClick", [this] { OnReturnClick(); }); });
}

void NewCorpsFightVictory::SetBattleResult(std::int32_t myBattleRoom, const std::vector<std::int32_t>& battleResultList)
{
    // A short list is reported once and still applied; entries beyond c_Rooms are ignored.
    if (battleResultList.size() < static_cast<std::size_t>(c_Rooms))
        LogicSystem::LogicErrorLog("NewCorpsFightVictory: {0} room results for {1} rooms; the rest stay as they were",
                                   static_cast<int>(battleResultList.size()), c_Rooms);
    for (int i = 0; i < c_Rooms; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Done before the size check so that rooms without a result also get their background. A
        // room number outside the range matches no slot, and all of them take the ordinary sprite.
        if (Ui::UISprite* bg = roomBg[at].Resolve(*this))
            bg->SetSpriteName(i == myBattleRoom ? c_MyRoomSprite : c_RoomSprite);
        // With two results, rooms 0 and 1 are written and later rooms keep their label text.
        if (at >= battleResultList.size())
            continue;
        int text = 0;
        const char* colour = ResultColour(battleResultList[at], text);
        Ui::UILabel* label = resultLabel[at].Resolve(*this);
        // An unknown result value leaves the label as it was; otherwise [-] closes the colour
        // opened in front of the text.
        if (colour && label)
            label->SetText(colour + Dict::Get(text) + "[-]");
    }
}

// Only publishes the request; the window does not hide itself here.
void NewCorpsFightVictory::OnReturnClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); }

// ---- the boss bar ----

// ---- the root's call ----

CorpsWarResultEntry& CorpsWarResultEntry::Instance()
{
    // Built on the first call and shared by all callers until the program ends.
    static CorpsWarResultEntry s_Entry;
    return s_Entry;
}

void CorpsWarResultEntry::SetBattleResult(Engine::GameObject& window, std::int32_t myRoom,
                                          const std::vector<std::int32_t>& results)
{
    // The component is looked up on each call, so no pointer to a window is kept between results.
    // The caller learns of a failure only through the log.
    if (auto* victory = window.GetComponent<NewCorpsFightVictory>())
        victory->SetBattleResult(myRoom, results);
    else
        LogicSystem::LogicErrorLog("CorpsFightVectory: the window carries no NewCorpsFightVictory; the result is lost");
}
