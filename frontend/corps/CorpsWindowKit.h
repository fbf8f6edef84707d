#pragma once
// Small steps the corps windows share: a label written only when the
// template has it, the centred screen tip (and one naming someone), the
// ratio of a bar, a copy of the role's corps record and the rights of the
// player's corps title.  Main thread.

#include <optional>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Corps/CorpsMemberConfig.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Ui {
class UILabel;
}

namespace CorpsWindowKit {

// Writes text to the label when there is one.
void SetText(Ui::UILabel* label, const std::string& text);
// The label on the child at path under root, when there is one.
Ui::UILabel* LabelAt(Engine::GameObject& root, const char* path);
void SetTextAt(Engine::GameObject& root, const char* path, const std::string& text);
// Shows or hides the object when there is one.
void SetShown(Engine::Transform* object, bool shown);
// "ge_screen_tip", centred, with no offset.
void Tip(const std::string& text);
// A tip that names someone: the name, escaped, between straight quotes.
void NamedTip(int id, const std::string& name);
// A dictionary text whose two characters backslash and "n" become a line break.
std::string WithLineBreaks(std::string text);
// value / total for a bar, clamped to 0..1: a total of 0 gives an empty bar
// for a value of 0 and a full one otherwise (never NaN).
float Ratio(double value, double total);
// A copy of the current role's corps record; none without a role.
std::optional<CorpsInfo> RoleCorps();
// The rights row of the current role's corps title; null without a role or row.
const CorpsMemberConfig* TitleRights();

}
