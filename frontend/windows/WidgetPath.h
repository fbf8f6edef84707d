#pragma once
// One row of a window's table of widgets: the child path from the widget
// root (the window's own object, or a hall window's container), the widget's
// component type, whether the window needs it, and the template field that
// may author another path.  A window lists its rows once, in one table:
//
//   static constexpr WidgetPath s_Widgets[] = {
//       Widget<&LoginWindow::m_Account>("Panel/Account", WidgetNeed::Required),
//       Widget<&LoginWindow::m_Version>("Version", WidgetNeed::Optional),
//   };
//
// The row reaches the window's Ui::WidgetRef member through the member
// pointer, so a new widget type needs nothing but its row.  The same table
// drives binding at init and the template check of the tests.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/WidgetRef.h"

class WindowBase;

enum class WidgetNeed : std::uint8_t { Required, Optional };

struct WidgetPath {
    std::string_view Path;
    WidgetNeed Need = WidgetNeed::Required;
    // A template field that authors the path instead ("" when none).
    std::string_view Field;
    // The widget's component type, for log lines and the template check.
    const Engine::ComponentType& (*Type)() = nullptr;
    // Whether an object carries a widget of the type.
    bool (*Carries)(const Engine::GameObject& object) = nullptr;
    // Points the window's reference at the widget under root; the widget, or
    // null when it is missing.  byPath keeps the reference a path from the
    // window's own object (toolkit windows and HUD pieces, so that a copy
    // finds its own widgets; an authored path wins); otherwise (a hall
    // window's container) it holds the widget found at the row's path.
    Engine::Component* (*Bind)(WindowBase& window, Engine::Transform& root, std::string_view path,
                               bool byPath) = nullptr;
    // Reads the row's field into the reference; false when it is absent.
    bool (*ReadField)(WindowBase& window, Engine::FieldReader& fields, std::string_view field) = nullptr;
    // The path authored in a field or the row's own.
    const std::string* (*AuthoredPath)(WindowBase& window) = nullptr;

    bool IsRequired() const { return Need == WidgetNeed::Required; }
};

namespace widget_detail {

template <auto Member>
struct MemberOf;
template <class W, class T, Ui::WidgetRef<T> W::*Member>
struct MemberOf<Member> {
    using Window = W;
    using Widget = T;
    static Ui::WidgetRef<T>& Ref(WindowBase& window) { return static_cast<W&>(window).*Member; }
};

// The node at path under root: "" and "." are root itself.
inline Engine::Transform* NodeAt(Engine::Transform& root, std::string_view path)
{
    if (path.empty() || path == ".")
        return &root;
    return root.Find(path);
}

}

template <auto Member>
constexpr WidgetPath Widget(std::string_view path, WidgetNeed need, std::string_view field = {})
{
    using M = widget_detail::MemberOf<Member>;
    using T = typename M::Widget;
    WidgetPath row;
    row.Path = path;
    row.Need = need;
    row.Field = field;
    row.Type = []() -> const Engine::ComponentType& { return Engine::ComponentType::Of<T>(); };
    row.Carries = [](const Engine::GameObject& object) { return object.GetComponent<T>() != nullptr; };
    row.Bind = [](WindowBase& window, Engine::Transform& root, std::string_view rowPath,
                  bool byPath) -> Engine::Component* {
        Ui::WidgetRef<T>& ref = M::Ref(window);
        if (!byPath) {
            // Each container is bound afresh; a missing widget leaves nothing behind.
            Engine::Transform* node = widget_detail::NodeAt(root, rowPath);
            T* found = node ? node->GetGameObject().template GetComponent<T>() : nullptr;
            if (found)
                ref.Set(found);
            else
                ref.Clear();
            return found;
        }
        // A widget that code set, or a path a template authored, wins over the row's path.
        if (!ref.IsSet())
            ref.SetPath(std::string(rowPath));
        return ref.Resolve(window);
    };
    row.ReadField = [](WindowBase& window, Engine::FieldReader& fields, std::string_view name) {
        return M::Ref(window).Read(fields, name);
    };
    row.AuthoredPath = [](WindowBase& window) -> const std::string* {
        const auto& path = M::Ref(window).Path();
        return path ? &*path : nullptr;
    };
    return row;
}
