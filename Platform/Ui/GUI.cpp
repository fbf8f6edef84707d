/*
 * Keeps one static record of the labels and buttons drawn in a pass, tagged with the engine's pass
 * number. Drawing calls go through CurrentPass, which empties the record on the first call of a
 * new pass. The getters compare the tag themselves and change nothing, so a pass that draws
 * nothing reads as empty although the record still holds older entries.
 */
#include "Platform/Ui/GUI.h"

#include <cstdint>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"

namespace Ui {

namespace {

struct PassRecord {
    // The engine's pass number the labels belong to; 0 is no pass.
    std::uint64_t Pass = 0;
    std::vector<GUILabel> Labels;
    std::vector<GUILabel> Buttons;
};

PassRecord& Record()
{
    static PassRecord s_Record;
    return s_Record;
}

// The record of the pass that runs now, emptied when a new pass begins.
PassRecord& CurrentPass()
{
    PassRecord& record = Record();
    const std::uint64_t pass = Engine::GuiPassNumber();
    // Clearing keeps the vectors' capacity, and references handed out by Labels or Buttons then
    // show the new pass's entries.
    if (record.Pass != pass) {
        record.Labels.clear();
        record.Buttons.clear();
        record.Pass = pass;
    }
    return record;
}

}

void GUI::Label(const Rect& position, std::string_view text)
{
    if (!Engine::InGuiPass()) {
        Engine::Console::LogError("GUI.Label \"" + std::string(text) + "\": only callable from an OnGUI hook");
        return;
    }
    CurrentPass().Labels.push_back({position, std::string(text)});
}

bool GUI::Button(const Rect& position, std::string_view text)
{
    if (!Engine::InGuiPass()) {
        Engine::Console::LogError("GUI.Button \"" + std::string(text) + "\": only callable from an OnGUI hook");
        return false;
    }
    CurrentPass().Buttons.push_back({position, std::string(text)});
    if (!Engine::Input::GetMouseButtonDown(0))
        return false;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    // With a screen height of 720, a mouse y of 700 becomes 20, which hits a box whose Y is 10 and
    // YMax 30. The far edges are excluded, so two boxes that share an edge never both take a
    // click.
    const float y = static_cast<float>(Engine::Screen::Height()) - mouse.y;
    return mouse.x >= position.X && mouse.x < position.XMax() && y >= position.Y && y < position.YMax();
}

const std::vector<GUILabel>& GUI::Labels()
{
    static const std::vector<GUILabel> s_None;
    const PassRecord& record = Record();
    return record.Pass == Engine::GuiPassNumber() ? record.Labels : s_None;
}

const std::vector<GUILabel>& GUI::Buttons()
{
    static const std::vector<GUILabel> s_None;
    const PassRecord& record = Record();
    return record.Pass == Engine::GuiPassNumber() ? record.Buttons : s_None;
}

}
