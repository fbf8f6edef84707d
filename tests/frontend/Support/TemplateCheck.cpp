/*
 * Compares a window's widget table with its template by making a copy and looking up each row on
 * it. Misfits are gathered as text and returned together, so one run shows them all. A missing
 * template or widget root ends the check early, as no row could be resolved.
 */
#include "TemplateCheck.h"

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"

namespace FrontendTests {

std::vector<std::string> CheckTemplate(std::string_view templatePath, std::span<const WidgetPath> rows,
                                       std::string_view rootPath,
                                       std::function<WindowBase*(Engine::GameObject&)> windowOf)
{
    std::vector<std::string> problems;
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(templatePath);
    if (!original) {
        problems.push_back(std::string(templatePath) + ": no such template");
        return problems;
    }
    // Under an inactive holder, so that no hook of the copy runs.
    Engine::GameObject* holder = Engine::CreateGameObject("TemplateCheck");
    holder->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(*original, &holder->GetTransform());
    Engine::Transform* root = copy ? widget_detail::NodeAt(copy->GetTransform(), rootPath) : nullptr;
    if (!root)
        problems.push_back(std::string(templatePath) + ": no widget root \"" + std::string(rootPath) + "\"");
    // Stays null when no finder is given or it finds no window; the rows then use their own paths.
    WindowBase* window = (root && windowOf) ? windowOf(root->GetGameObject()) : nullptr;
    for (const WidgetPath& row : rows) {
        if (!root)
            break;
        // A path authored on the window takes precedence over the row's, but only for a row that
        // names a field.
        const std::string* authored = (window && !row.Field.empty()) ? row.AuthoredPath(*window) : nullptr;
        const std::string path = authored ? *authored : std::string(row.Path);
        const std::string label = path + " (" + row.Type().Name + ")";
        Engine::Transform* node = widget_detail::NodeAt(*root, path);
        if (!node)
            problems.push_back(label + ": no object at the path");
        else if (!row.Carries(node->GetGameObject()))
            problems.push_back(label + ": the object carries no such widget");
    }
    // Takes the copy along with its holder at once, so nothing of the check stays in the scene.
    Engine::DestroyNow(holder);
    return problems;
}

}
