#include "Platform/Ui/GUI.h"

#include <cstdint>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"

namespace Ui {

namespace {

struct PassRecord {
    // The engine's pass number the labels belong to; 0 is no pass.
    std::uint64_t Pass = 0;
    std::vector<GUILabel> Labels;
};

PassRecord& Record()
{
    static PassRecord s_Record;
    return s_Record;
}

}

void GUI::Label(const Rect& position, std::string_view text)
{
    if (!Engine::InGuiPass()) {
        Engine::Console::LogError("GUI.Label \"" + std::string(text) + "\": only callable from an OnGUI hook");
        return;
    }
    PassRecord& record = Record();
    std::uint64_t pass = Engine::GuiPassNumber();
    if (record.Pass != pass) {
        record.Labels.clear();
        record.Pass = pass;
    }
    record.Labels.push_back({position, std::string(text)});
}

const std::vector<GUILabel>& GUI::Labels()
{
    static const std::vector<GUILabel> s_None;
    const PassRecord& record = Record();
    return record.Pass == Engine::GuiPassNumber() ? record.Labels : s_None;
}

}
