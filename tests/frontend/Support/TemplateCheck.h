#pragma once
// The template check of a window: every row of its widget table resolves in
// its template, from the widget root, to an object carrying the row's widget
// type.  The result lists each row that does not, as "path (type): reason";
// empty when the template fits the table.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/WidgetPath.h"
#include "frontend/windows/WindowBase.h"

namespace FrontendTests {

// rootPath: the widget root inside the template ("" for the template's root).
// windowOf, when given, finds the window on the copy's widget root, whose
// authored field paths then replace the rows' own.
std::vector<std::string> CheckTemplate(std::string_view templatePath, std::span<const WidgetPath> rows,
                                       std::string_view rootPath = {},
                                       std::function<WindowBase*(Engine::GameObject&)> windowOf = {});

// The same with the table of window type W.
template <class W>
std::vector<std::string> CheckWindowTemplate(std::string_view templatePath, std::string_view rootPath = {})
{
    // A bare instance, on no object, only to read its table.
    auto probe = std::make_unique<W>();
    return CheckTemplate(templatePath, probe->WidgetPaths(), rootPath,
                         [](Engine::GameObject& object) -> WindowBase* { return object.GetComponent<W>(); });
}

}
