#pragma once
// What the hangar's windows with a showcase and a weapon list (the robot
// development window, the robot shop and the warehouse) share: the snapping
// weapon list made from its row template, the showcase's sliding with its
// buttons and camera rig, and the small widget and figure forms their panels
// use.  Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"

class ModelSliding;
class WeaponScrollRect;
class EquipConfig;
class ItemConfig;
class RoleEquipInfo;
class UIWindow;
namespace Engine {
class Component;
}
namespace Ui {
class Button;
class Text;
}

// A weapon list: rows copied from the list's first child (its template),
// each with the item's icon and "Lv.N  <color=#FF8C26>name</color>", laid
// out one row width apart in a WeaponScrollRect that reports the row it
// snaps to.
class HangarList {
public:
    static constexpr float c_RowWidth = 280.0f;
    static constexpr const char* c_OrangeOpen = "<color=#FF8C26>";

    // "Lv." + level + "  <color=#FF8C26>" + name + "</color>".
    static std::string RowName(int level, const std::string& name);

    // Makes the view a snapping list reporting each snapped row to
    // onPosition; takes the content's first child as the row template,
    // moved under the panel and hidden (a content without one is an error
    // line naming the owner); the next and previous buttons step the list.
    void Init(const char* owner, Ui::ScrollRect* view, Ui::RectTransform* content, Ui::RectTransform* panel,
              Ui::Button* next, Ui::Button* prev, std::function<void(int)> onPosition);
    // Destroys the rows made.
    void Clear();
    // Whether rows can be made: a content and a template.
    bool Ready() const { return m_Content && m_Template; }
    // A new row from the template (null when none can be made); with an
    // item, its icon and its row name at that level.
    Engine::GameObject* AddRow(const ItemConfig* item, int level);
    // Writes the item's icon and row name into a row made before.
    static void FillRow(Engine::GameObject& row, const ItemConfig& item, int level);
    // The content one row width per row (its height kept) and the view back
    // at the first row.
    void Finish();
    // Forgets the rows, the template and the list (the container goes).
    void Forget();

    // The listed piece at index becomes the chosen one; false, changing
    // nothing, outside the list.
    template <class Piece>
    static bool Pick(const std::vector<Piece>& listed, int index, std::optional<Piece>& chosen)
    {
        if (index < 0 || index >= static_cast<int>(listed.size()))
            return false;
        chosen = listed[static_cast<std::size_t>(index)];
        return true;
    }

    std::size_t RowCount() const { return m_Rows.size(); }
    Engine::GameObject* Row(std::size_t index) const { return index < m_Rows.size() ? m_Rows[index].Get() : nullptr; }
    Ui::RectTransform* Content() const { return m_Content.Get(); }
    WeaponScrollRect* Scroll() const;

private:
    Engine::ObjectRef<Ui::ScrollRect> m_View;
    Engine::ObjectRef<Ui::RectTransform> m_Content;
    Engine::ObjectRef<WeaponScrollRect> m_Scroll;
    Engine::ObjectRef<Engine::GameObject> m_Template;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Rows;
};

// The showcase behind the window: a drag on an area slides it one robot at
// a time, the buttons do the same, and the hangar's camera rig stands at
// x = 2 x the robot it centres.
class HangarShowcase {
public:
    // A ModelSliding on the area that calls onEnd at each slide's end (true
    // for a slide to the left); the slide distance is kept when not given.
    static ModelSliding* AttachSliding(Engine::GameObject& area, std::function<void(bool)> onEnd,
                                       float slidingDistance = -1.0f);
    // The next and previous buttons slide the showcase as a drag would.
    static void BindButtons(Ui::Button* next, Ui::Button* prev, const Engine::ObjectRef<ModelSliding>& sliding);
    // Moves the hangar's camera rig by dx along the row.
    static void MoveRig(float dx);
    // Puts the rig where it centres robot `index`.
    static void CentreRig(int index);
};

// The small forms the hangar's panels write.
class HangarWidgets {
public:
    // Shows or hides the object, touching it only on a change.
    static void Show(Engine::GameObject* object, bool shown);
    static void Show(Engine::Component* widget, bool shown);
    static void SetText(Ui::Text* label, const std::string& text);
    static void OnClick(Ui::Button* button, std::function<void()> call);
    // The equipment row of an item, by its item row's exact id.
    static const EquipConfig* EquipRowOf(int itemId);
    // AddSpd x 0.36 in the shortest form of up to 15 digits, then "KM/H".
    static std::string SpeedText(int addSpd);
    // A float in its shortest form, at most 7 significant digits.
    static std::string ShortFloat(float value);
};

// The panels the robot development window and the warehouse fill alike, and
// their common answers.
class HangarPanels {
public:
    // The robot row's speed and HP; nothing without the row.
    static void ShowRobotStats(int robotId, Ui::Text* speed, Ui::Text* hp);
    // The robot row's name and both descriptions; nothing without the row.
    static void ShowRobotHelp(int robotId, Ui::Text* name, Ui::Text* dec, Ui::Text* dec2);
    // The piece's damage, range ("m") and reload time ("s"); nothing without
    // its equipment row.
    static void ShowEquipStats(int itemId, Ui::Text* damage, Ui::Text* range, Ui::Text* reload);
    // The item row's name, and the equipment row's type name and description.
    // The equipment help: the item's name, the weight class of its row (by
    // typeText, the type name when none is given) and its description.
    static void ShowEquipHelp(int itemId, Ui::Text* name, Ui::Text* type, Ui::Text* desc,
                              std::string (*typeText)(int) = nullptr);
    // The end of a slide: to the left the next robot up to maxIndex(), to the
    // right the previous one down to 0; select takes the new index before the
    // rig moves one slot.
    static void Slide(int index, bool isLeft, const std::function<int()>& maxIndex,
                      const std::function<void(int)>& select);
    // "Workshop Busying" when an upgrade runs; true when it does.
    static bool TipIfBusy(bool busy);
    // The hall's equipment level-up on the piece, or "Top Level" at its top;
    // nothing without a piece.
    static void OpenEquipLevelUp(const RoleEquipInfo* piece, bool top);
    // The window closes and the garage (the main window and the slots) opens.
    static void ReturnToGarage(UIWindow& window);
};
