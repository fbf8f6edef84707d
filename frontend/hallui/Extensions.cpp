/*
 * Helpers without state of their own for the hall's windows: parsing and formatting numbers, times
 * and colours, translating texts, searching and filling transform trees, and changing images and
 * buttons. Most public functions are thin layers over a few shared ones: the integer parsers share
 * one template, the list fillers share FillChildren, and both localization calls choose and format
 * their text the same way. They differ in how they report failure, so check each one's fallback
 * before relying on it.
 */
#include "frontend/hallui/Extensions.h"

#include <charconv>
#include <exception>
#include <memory>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Graphic.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/I18NManager.h"

namespace {

// A fixed ASCII set, unaffected by the locale and well defined for bytes above 127, which UTF-8
// text contains.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class T>
T ParseInteger(std::string_view value, T errVal)
{
    value = Trimmed(value);
    // std::from_chars accepts a minus sign but neither a plus sign nor leading blanks, so both are
    // removed first.
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    T parsed{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be consumed: " +42 " gives 42, while "42x", an empty text or a number
    // too large for T gives errVal.
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return errVal;
    return parsed;
}

std::string Decimal(std::int64_t value)
{
    // The longest 64-bit value takes 20 characters, so the conversion cannot run out of room.
    // to_chars writes no terminator, so the length comes from its end pointer.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

int HexPair(std::string_view color, std::size_t at)
{
    // Unsigned: a sign is no hexadecimal digit.
    unsigned value = 0;
    // The caller guarantees two characters at this position; HexColorToColor does so by checking
    // for a length of 8.
    const char* begin = color.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    // The end is checked too, because "1G" parses as 1 and stops after one digit without an error.
    if (error != std::errc() || end != begin + 2)
        throw FormatException("the colour text \"" + std::string(color) + "\" is not hexadecimal at " +
                              std::to_string(at));
    return static_cast<int>(value);
}

// Formats the chosen text; a format error is one log line naming the text.
bool TryFormat(std::string_view text, const ObjectArray& param, std::string& out)
{
    // On failure `out` may already hold part of the text, so callers must discard it when the
    // result is false. Exceptions other than FormatException pass through.
    try {
        AppendStringFormat(out, text, param);
        return true;
    } catch (const FormatException& e) {
        LogicSystem::LogicErrorLog("Localization: the text \"{0}\" does not format: {1}", std::string(text),
                                   ExceptionMessage(e));
        return false;
    }
}

// The translation of a source text, or the source text itself.
std::string_view Chosen(std::string_view str)
{
    // An empty translation counts as none. The returned view points into either the manager's
    // string or the caller's text, so it must be used while that string is alive.
    const std::string* translated = I18NManager::Instance().FindI18NStringByZhCn(str);
    return translated && !translated->empty() ? std::string_view(*translated) : str;
}

}

int Extensions::ToInt(std::string_view value, int errVal) { return ParseInteger<int>(value, errVal); }

std::int64_t Extensions::ToLong(std::string_view value, std::int64_t errVal)
{
    return ParseInteger<std::int64_t>(value, errVal);
}

std::string Extensions::ToNumString(int num)
{
    // Shortens only when no digit is lost: 5000 is "5K", 2000000 is "2M", 1500000 is "1500K" and
    // 1500 stays "1500". Negative numbers leave here and are written in full.
    if (num < 1000)
        return Decimal(num);
    if (num >= 1'000'000 && num % 1'000'000 == 0)
        return Decimal(num / 1'000'000) + "M";
    if (num % 1000 == 0)
        return Decimal(num / 1000) + "K";
    return Decimal(num);
}

std::string Extensions::TimeSpanToString(std::chrono::milliseconds ts)
{
    // Negative spans count as zero and part seconds are dropped: 3725999 ms gives "01:02:05".
    // Hours do not wrap into days, so 90000 seconds gives "25:00:00".
    const std::int64_t total = ts.count() < 0 ? 0 : ts.count() / 1000;
    return StringFormat("{0:D2}:{1:D2}:{2:D2}", total / 3600, total / 60 % 60, total % 60);
}

std::string Extensions::SecondsToString(std::int64_t seconds)
{
    return TimeSpanToString(std::chrono::seconds(seconds));
}

std::string Extensions::SecondsToShortString(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    // Shows the two largest units that apply and drops the rest: 90061 seconds gives 1 day 1 hour,
    // 3600 gives 1 hour 0 minutes, and 3599 gives 59 minutes 59 seconds.
    if (days >= 1)
        return StringFormat("{0}天{1}小时", days, hours);
    if (seconds < 3600)
        return StringFormat("{0}分{1}秒", minutes, seconds % 60);
    return StringFormat("{0}小时{1}分", hours, minutes);
}

std::tm Extensions::MillisecondsToDateTime(std::int64_t millis)
{
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(millis));
    const std::time_t instant = static_cast<std::time_t>(since.count());
    std::tm local{};
    // Converts to the local time zone of the process. The _r form fills our own struct instead of
    // a shared static one.
    localtime_r(&instant, &local);
    return local;
}

std::string Extensions::ToHexString(const Color32& c)
{
    return StringFormat("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

Engine::Color Extensions::HexColorToColor(std::string_view color)
{
    // A wrong length quietly gives opaque white, but eight characters that are not all hexadecimal
    // throw from HexPair. "FF800080" gives red 1, green about 0.5, blue 0 and alpha about 0.5.
    if (color.size() != 8)
        return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return Engine::Color(float(HexPair(color, 0)) / 255.0f, float(HexPair(color, 2)) / 255.0f,
                         float(HexPair(color, 4)) / 255.0f, float(HexPair(color, 6)) / 255.0f);
}

int Extensions::GetNumInListSection(std::span<const int> list, int num)
{
    if (list.empty())
        return -1;
    // Takes the first entry not below num, so the list should be ascending. For 10, 20, 30: 20
    // gives 1, 21 gives 2, and 31 gives 3, one past the last index. An empty list gives -1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] >= num)
            return static_cast<int>(i);
    return static_cast<int>(list.size());
}

void Extensions::SetText(Ui::Text& txt, std::string_view content)
{
    std::string text;
    text.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The marker is a forward slash followed by n, and both characters are replaced by one
        // line break. A slash at the very end is copied as it is.
        if (content[i] == '/' && i + 1 < content.size() && content[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        } else {
            text.push_back(content[i]);
        }
    }
    txt.SetText(std::move(text));
}

std::string Extensions::ToLocalization(std::string_view str, const ObjectArray& param)
{
    const std::string_view chosen = Chosen(str);
    std::string out;
    // A text that does not format is returned with its placeholders, so the caller always has
    // something to show.
    if (!TryFormat(chosen, param, out))
        return std::string(chosen);
    return out;
}

bool Extensions::SetLocalizationText(Ui::Text& txt, std::string_view str, const ObjectArray& param)
{
    std::string out;
    // Unlike ToLocalization, a failure leaves the label's present text untouched and reports
    // false.
    if (!TryFormat(Chosen(str), param, out))
        return false;
    txt.SetText(std::move(out));
    return true;
}

void Extensions::SetLocalizationImg(Ui::Image& img, int id)
{
    SetSprite(img, I18NManager::Instance().GetImageI18NIconById(id), true);
}

Engine::Transform* Extensions::FindRecursively(Engine::Transform& root, std::string_view name)
{
    // The root itself can match. The search goes depth first, so a match deep under an early child
    // wins over a direct child that comes later.
    if (root.GetGameObject().Name() == name)
        return &root;
    for (Engine::Transform* child : root.Children())
        if (Engine::Transform* found = FindRecursively(*child, name))
            return found;
    return nullptr;
}

Engine::Transform* Extensions::FindInAllChildren(Engine::Transform& root, std::string_view name)
{
    Engine::Transform* current = &root;
    std::size_t start = 0;
    // Walks one level per path segment: "a/b" finds child a of the root, then child b of that. The
    // first child with a fitting name is taken without trying its namesakes, and a segment with no
    // match ends the walk with null.
    while (current) {
        const std::size_t slash = name.find('/', start);
        // The last segment has no slash after it, and npos as the length then takes the rest of
        // the text.
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        Engine::Transform* match = nullptr;
        for (Engine::Transform* child : current->Children())
            if (child->GetGameObject().Name() == part) {
                match = child;
                break;
            }
        current = match;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return current;
}

void Extensions::SetLayer(Engine::GameObject& obj, int layer, bool setChildren)
{
    SetLayer(obj.GetTransform(), layer, setChildren);
}

void Extensions::SetLayer(Engine::Transform& node, int layer, bool setChildren)
{
    node.GetGameObject().SetLayer(layer);
    if (!setChildren)
        return;
    for (Engine::Transform* child : node.Children())
        SetLayer(*child, layer, true);
}

Engine::GameObject* Extensions::AddItemToTransform(Engine::Transform& parent, const Engine::GameObject& model)
{
    Engine::GameObject* item = Engine::Instantiate(model);
    item->GetTransform().SetParent(&parent, true);
    // Scale and position are relative to the parent, so they are set after the parenting.
    // Activation comes last, once the item is in place.
    item->GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    item->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    item->SetActive(true);
    return item;
}

Engine::GameObject* Extensions::AddItemToGridlayout(Ui::GridLayoutGroup& grid, const Engine::GameObject& model)
{
    return AddItemToTransform(grid.GetGameObject().GetTransform(), model);
}

void Extensions::FillChildren(Engine::Transform& parent, const Engine::GameObject& model, int count,
                              const ItemInfo& fill)
{
    // Read once up front, because adding items below raises the parent's child count. Item i is
    // always child i.
    const int children = parent.ChildCount();
    // Surplus children are hidden rather than destroyed, so a later, longer list can reuse them.
    // With 5 children and a count of 2, the first two are shown and filled and the other three
    // hidden; a count of 0 hides all.
    if (count < children) {
        for (int i = 0; i < children; ++i) {
            Engine::GameObject& child = parent.GetChild(i)->GetGameObject();
            const bool shown = i < count;
            child.SetActive(shown);
            if (shown && fill)
                fill(child, i);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* item = nullptr;
        // With 3 children and a count of 5, items 0 to 2 reuse existing children and items 3 and 4
        // are new copies of the model. Each item is active before it is filled.
        if (i < children) {
            item = &parent.GetChild(i)->GetGameObject();
            item->SetActive(true);
        } else {
            item = AddItemToTransform(parent, model);
        }
        if (fill)
            fill(*item, i);
    }
}

void Extensions::SetTransformChildItem(Engine::Transform* parent, const Engine::GameObject& model, int listCount,
                                       const ItemInfo& SetItemInfo)
{
    if (parent)
        FillChildren(*parent, model, listCount, SetItemInfo);
}

void Extensions::SetGridlayoutChildItem(Ui::GridLayoutGroup& grid, const Engine::GameObject& model, int listCount,
                                        const ItemInfo& SetItemInfo)
{
    FillChildren(grid.GetGameObject().GetTransform(), model, listCount, SetItemInfo);
}

void Extensions::SetSprite(Ui::Image& img, std::string_view spritePath, bool isSetNativeSize)
{
    std::shared_ptr<Engine::Sprite> sprite;
    // An empty path clears the image by setting a null sprite. The native size is applied
    // afterwards, since it depends on the new sprite.
    if (!spritePath.empty())
        sprite = Engine::Resources::Load<Engine::Sprite>(std::string(c_IconFolder) + std::string(spritePath));
    img.SetSprite(std::move(sprite));
    if (isSetNativeSize)
        img.SetNativeSize();
}

void Extensions::ShaderToGray(Ui::Graphic& icon)
{
    // A graphic with a material of its own keeps it, and just its tint changes. A missing gray
    // material is logged, and the tint is still set.
    if (icon.GetMaterial()->Name() == c_DefaultMaterialName) {
        if (auto gray = Engine::Resources::Load<Engine::Material>(c_GrayMaterialPath))
            icon.SetMaterial(std::move(gray));
        else
            LogicSystem::LogicErrorLog("ShaderToGray: the material \"{0}\" is missing",
                                       std::string(c_GrayMaterialPath));
    }
    Engine::Color tint = icon.GetColor();
    tint.r = 0.0f;
    icon.SetColor(tint);
}

void Extensions::ShaderToNormal(Ui::Graphic& icon)
{
    Engine::Color tint = icon.GetColor();
    // Restores the red channel alone. A gray material set by ShaderToGray stays on the graphic, so
    // after the first swap the two states differ by red being 0 or 1. Any other red tint the
    // graphic had is lost.
    tint.r = 1.0f;
    icon.SetColor(tint);
}

void Extensions::SetButtonInteractable(Ui::Button& btn, bool interactable)
{
    // A button without a target graphic still has its interactable flag changed, with no visual
    // change made here.
    if (Ui::Graphic* target = btn.TargetGraphic()) {
        if (interactable)
            ShaderToNormal(*target);
        else
            ShaderToGray(*target);
    }
    btn.SetInteractable(interactable);
}
