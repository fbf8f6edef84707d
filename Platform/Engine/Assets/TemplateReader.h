#pragma once
// Reads templates and scenes from their JSON form.  A template is one object
// node; a scene is {"objects": [node, ...]}.  A node:
//
//   {
//     "name": "Panel",                 (default "GameObject")
//     "tag": "Untagged",
//     "layer": "UI" or 5,
//     "active": true,
//     "position": [0, 0, 0],           local
//     "rotation": [0, 90, 0],          Euler degrees, or [x, y, z, w]
//     "scale": [1, 1, 1],
//     "components": [ {"type": "Button", "enabled": true, "fields": {...}} ],
//     "children": [ node, ... ]
//   }
//
// Components are made through the component registry by type name and read
// their fields.  Broken JSON, a node of the wrong shape, an unknown component
// type or a field of the wrong kind refuses the whole file, with errors that
// name the file, the object's path and the component; unknown keys and
// fields nobody reads are warnings.  Nesting is bounded.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class ObjectTemplate;

struct ReadErrors {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    bool Ok() const { return Errors.empty(); }
    // The first error, with the count of the others.
    std::string Summary() const;
};

class TemplateReader {
public:
    static constexpr int MaxObjectDepth = 64;
    static constexpr int MaxJsonDepth = 256;

    // A template named `name`; `source` names the file in messages.
    static std::shared_ptr<ObjectTemplate> ReadTemplate(std::string_view json, const std::string& name,
                                                        const std::string& source, ReadErrors& errors);
    // The object trees of a scene, each as detached objects, root first.
    static bool ReadScene(std::string_view json, const std::string& source,
                          std::vector<std::vector<std::unique_ptr<GameObject>>>& trees, ReadErrors& errors);
};

namespace Detail {
// False when the text nests arrays and objects deeper than `limit`.
bool JsonNestingWithin(std::string_view text, int limit);
}

}
