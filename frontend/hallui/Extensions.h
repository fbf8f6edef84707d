#pragma once
// The small operations the hall windows and the mecha mode windows call on
// scene objects, UI-layer elements, numbers and texts: filling a parent with
// a number of child items, finding children by name, render layers, greyed
// images, sprites, translated texts, and the fixed text forms of durations,
// large numbers and colours.  Each takes what it works on first.  Stateless;
// main thread only.
//
// Translated texts are format strings ("{0}", "{1}"): a text from the
// tables whose braces do not fit the arguments is caught here and written
// to the log as one line naming the text; the label keeps the text it had,
// so no window's init stops on a translation.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/Layer/GridLayoutGroup.h"
#include "Platform/Ui/Layer/UiEvent.h"

namespace Ui {
class Button;
class Graphic;
class Image;
class Text;
}

class Extensions {
public:
    // A colour of four 8-bit channels.
    struct Color32 {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };
    // What fills one shown child item: the item and its index.
    using ItemInfo = std::function<void(Engine::GameObject& item, int index)>;

    static constexpr std::string_view c_DefaultMaterialName = "Default UI Material";
    static constexpr std::string_view c_GrayMaterialPath = "Material/togray";
    static constexpr std::string_view c_IconFolder = "Icon/";

    // ---- lists ----
    // The index of the first element for which match answers true, or -1.
    template <class List, class Match>
    static int FindIndex(const List& list, Match&& match)
    {
        int index = 0;
        for (const auto& element : list) {
            if (match(element))
                return index;
            ++index;
        }
        return -1;
    }

    // ---- texts and numbers ----
    // A decimal integer with an optional sign and white space around it;
    // errVal for any other text (or a number out of range).
    static int ToInt(std::string_view value, int errVal);
    static std::int64_t ToLong(std::string_view value, std::int64_t errVal);
    // The short form of num without rounding: below 1,000 the plain number;
    // an exact multiple of 1,000,000 (from 1,000,000) "<n>M", of 1,000
    // "<n>K", anything else the plain number.
    static std::string ToNumString(int num);
    // Hours (at least two digits, no upper limit), minutes and seconds,
    // "HH:MM:SS".  A negative span shows 00:00:00.
    static std::string TimeSpanToString(std::chrono::milliseconds ts);
    static std::string SecondsToString(std::int64_t seconds);
    // Two units: "{0}天{1}小时" from a day, "{0}分{1}秒" below an hour,
    // else "{0}小时{1}分".  A negative count shows 0分0秒.
    static std::string SecondsToShortString(std::int64_t seconds);
    // The local date and time millis milliseconds after 1970-01-01 00:00 UTC.
    static std::tm MillisecondsToDateTime(std::int64_t millis);
    // "RRGGBBAA" in upper-case hexadecimal.
    static std::string ToHexString(const Color32& c);
    // The reverse of ToHexString (either case); opaque white unless the text
    // has exactly 8 characters.  A pair that is not hexadecimal raises
    // FormatException.
    static Engine::Color HexColorToColor(std::string_view color);
    // The index of the first element at or above num; the count when there
    // is none; -1 for an empty list.
    static int GetNumInListSection(std::span<const int> list, int num);
    // Sets the text with every "/n" (slash, n) turned into a line break.
    static void SetText(Ui::Text& txt, std::string_view content);
    // The translation of a Chinese source text (the source text itself when
    // there is none), formatted with param.  A format error is logged and
    // gives the chosen text unformatted.
    static std::string ToLocalization(std::string_view str, const ObjectArray& param = {});
    // Sets the label to ToLocalization(str, param); on a format error the
    // label keeps its text (and the log has one line naming the text).
    // False on that error.
    static bool SetLocalizationText(Ui::Text& txt, std::string_view str, const ObjectArray& param = {});
    // The sprite of the icon id's name, at its native size.
    static void SetLocalizationImg(Ui::Image& img, int id);

    // ---- scene objects ----
    template <class T>
    static T* CheckOrAddComponent(Engine::GameObject& obj)
    {
        return obj.GetOrAddComponent<T>();
    }
    // The first object of that exact name in root's subtree, root first,
    // depth first in child order, inactive ones included; null when none.
    static Engine::Transform* FindRecursively(Engine::Transform& root, std::string_view name);
    // The object at a path of child names ("a/b"): each part among the
    // direct children of the one before, the first of that name taken;
    // null as soon as a part has no match.
    static Engine::Transform* FindInAllChildren(Engine::Transform& root, std::string_view name);
    // The render layer of the object, and of every descendant when
    // setChildren.
    static void SetLayer(Engine::GameObject& obj, int layer, bool setChildren);
    static void SetLayer(Engine::Transform& node, int layer, bool setChildren);
    // A copy of model under parent at local (0, 0, 0), scale 1, active.
    static Engine::GameObject* AddItemToTransform(Engine::Transform& parent, const Engine::GameObject& model);
    static Engine::GameObject* AddItemToGridlayout(Ui::GridLayoutGroup& grid, const Engine::GameObject& model);
    // Makes parent show exactly listCount child items: children beyond the
    // count are hidden (kept for reuse), missing ones are made from model;
    // SetItemInfo (when set) fills each shown item.  Nothing without parent.
    static void SetTransformChildItem(Engine::Transform* parent, const Engine::GameObject& model, int listCount,
                                      const ItemInfo& SetItemInfo);
    static void SetGridlayoutChildItem(Ui::GridLayoutGroup& grid, const Engine::GameObject& model, int listCount,
                                       const ItemInfo& SetItemInfo);
    // The same for the elements of a list: SetItemInfo(item, list[index]).
    template <class T, class Fill>
    static void SetGridlayoutChildItem(Ui::GridLayoutGroup& grid, const Engine::GameObject& model,
                                       const std::vector<T>& list, Fill&& SetItemInfo)
    {
        FillChildren(grid.GetGameObject().GetTransform(), model, static_cast<int>(list.size()),
                     [&](Engine::GameObject& item, int index) { SetItemInfo(item, list[std::size_t(index)]); });
    }

    // ---- UI elements ----
    // Makes call the only listener of the event.
    template <class... Args, class Call>
    static void SetListener(Ui::UiEvent<Args...>& uEvent, Call&& call)
    {
        uEvent.SetListener(std::forward<Call>(call));
    }
    // The sprite "Icon/" + spritePath (none when it is missing), resized to
    // its native size when asked.
    static void SetSprite(Ui::Image& img, std::string_view spritePath, bool isSetNativeSize);
    // Greys the element: the default material becomes "togray" (another
    // material stays), and the tint's red channel goes to 0.
    static void ShaderToGray(Ui::Graphic& icon);
    // The tint's red channel back to 1; the material stays.
    static void ShaderToNormal(Ui::Graphic& icon);
    // Normal and interactable, or greyed and not.
    static void SetButtonInteractable(Ui::Button& btn, bool interactable);

private:
    static void FillChildren(Engine::Transform& parent, const Engine::GameObject& model, int count,
                             const ItemInfo& fill);
};
