#pragma once
// The one-line progress text of a task, from its table row and the role's
// record of it: the aim label of the task window and the task guide show
// it.  Toolkit rich text: "[ff0000]" red, "[17c700]" green, "[u]"
// underline, "[-]" ends the last one.  Given a sprite, it marks it
// "done_word" or "doing_word".  A task the role does not hold, a kill task
// without its monster row and a talk task without its NPC read the empty
// text, never another task's.  Main thread.

#include <optional>
#include <string>

namespace Ui {
class UISprite;
}

class TaskProgress {
public:
    static constexpr const char* KILL_MONSTER_STRING = "击杀{0}个{1} ({2})";
    static constexpr const char* SCENE_STRING = "通关关卡:{0} ({1})";
    static constexpr const char* NPC_TALK_STRING = "与{0}进行对话 ([ff0000]0[-]/1)";
    static constexpr const char* KILL_MONSTER_LINK = "[17c700][u]击杀{0}个{1} ({2})[-]";
    static constexpr const char* SCENE_LINK = "[17c700][u]通关关卡:{0} ({1})[-]";
    static constexpr const char* NPC_TALK_LINK = "[17c700][u]与{0}进行对话 ([ff0000]0[-]/1)[-]";
    static constexpr const char* c_Done = "done_word";
    static constexpr const char* c_Doing = "doing_word";

    static TaskProgress& Instance();

    // None for a negative key, or without the row, the role or its task
    // record.  isFormat asks for the link style.
    std::optional<std::string> TransProgress(int key, bool isFormat, Ui::UISprite* TaskState);

    // The last text produced.
    const std::optional<std::string>& LastProgress() const { return m_progress; }

    // "done/total" split at "/": both parts, or both empty unless exactly two.
    static void SplitProgress(const std::string& progress, std::string& done, std::string& total);

private:
    std::optional<std::string> m_progress;
};
