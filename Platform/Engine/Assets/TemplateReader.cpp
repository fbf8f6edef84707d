/*
 * Turns the JSON text of a template or scene into detached GameObjects. Parse checks the nesting
 * and builds the document, then NodeReader walks it recursively, creating each object, its
 * components through ComponentRegistry and their fields through FieldReader. Problems are
 * collected in ReadErrors while the walk goes on, so one pass can report many of them. Only at the
 * end do ReadTemplate and ReadScene decide: errors discard every object built, while warnings are
 * logged and do no harm to the result. A template becomes one flat list of objects, a scene one
 * such list for each root.
 */
#include "Platform/Engine/Assets/TemplateReader.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Assets/EngineComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

using nlohmann::json;

std::string ReadErrors::Summary() const
{
    if (Errors.empty())
        return {};
    if (Errors.size() == 1)
        return Errors.front();
    // With three errors this gives the first followed by "(and 2 more errors)".
    return Errors.front() + " (and " + std::to_string(Errors.size() - 1) + " more errors)";
}

namespace Detail {

// Scans the raw text once without recursion, so excessive nesting is refused before a document is
// built. It only counts opening and closing brackets and does not match their kinds; malformed
// text is left for the parser to report. With a limit of 2, "[[1]]" passes and "[[[1]]]" fails at
// the third bracket.
bool JsonNestingWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets inside strings do not count. A backslash skips the character after it, so an
        // escaped quote does not end the string.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

}

namespace {

// Builds objects from JSON nodes, adding its findings to the caller's ReadErrors. A wrong value is
// recorded and skipped, and the reading continues with the next key, component or child.
class NodeReader {
public:
    NodeReader(const std::string& source, ReadErrors& errors)
        : m_Source(source)
        , m_Errors(errors)
    { }

    // Reads a node and its children into `out` (root first).
    void ReadNode(const json& node, Transform* parent, const std::string& parentPath, int depth,
                  std::vector<std::unique_ptr<GameObject>>& out)
    {
        std::string name = "GameObject";
        if (!node.is_object()) {
            Error(parentPath, "an object node must be a JSON object, got " + std::string(node.type_name()));
            return;
        }
        // The root has depth 0, so a limit of 2 would admit depths 0, 1 and 2 and refuse 3. This
        // also bounds the recursion of ReadNode.
        if (depth > TemplateReader::MaxObjectDepth) {
            Error(parentPath, "objects nest deeper than " + std::to_string(TemplateReader::MaxObjectDepth) + " levels");
            return;
        }
        // The name is read ahead of the other keys because the path in every later message
        // contains it. A name of the wrong type is an error, but the node is still read as
        // "GameObject" so that its other mistakes show up too.
        if (auto it = node.find("name"); it != node.end()) {
            if (it->is_string())
                name = it->get<std::string>();
            else
                Error(parentPath, "\"name\" must be a string");
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        // Objects are appended before their children, so A with children B and D, where B has
        // child C, gives A, B, C, D. The reference taken next points at the object itself, not at
        // the vector's slot, and stays valid when the children make the vector grow.
        out.push_back(Detail::World::Instance().NewDetachedObject(name));
        GameObject& object = *out.back();
        Transform& transform = object.GetTransform();
        if (parent)
            transform.SetParent(parent, false);

        // nlohmann::json keeps the keys of an object sorted, so they arrive alphabetically and not
        // in file order: "children" comes before "components", "position" and "tag". Nothing in a
        // branch may count on a later key having been applied. Of a repeated key only the last
        // value survives parsing.
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            std::string expected;
            if (key == "name") {
                continue;
            } else if (key == "tag") {
                if (value.is_string())
                    object.SetTag(value.get<std::string>());
                else
                    Error(path, "\"tag\" must be a string");
            } else if (key == "layer") {
                ReadLayer(value, object, path);
            } else if (key == "active") {
                bool active = true;
                if (Detail::DecodeField(value, active, expected))
                    object.SetActive(active);
                else
                    Error(path, "\"active\" must be " + expected);
            } else if (key == "position") {
                Vector3 position;
                if (Detail::DecodeField(value, position, expected))
                    transform.SetLocalPosition(position);
                else
                    Error(path, "\"position\" must be " + expected);
            } else if (key == "rotation") {
                Quaternion rotation;
                if (Detail::DecodeField(value, rotation, expected))
                    transform.SetLocalRotation(rotation);
                else
                    Error(path, "\"rotation\" must be " + expected);
            } else if (key == "scale") {
                Vector3 scale;
                if (Detail::DecodeField(value, scale, expected))
                    transform.SetLocalScale(scale);
                else
                    Error(path, "\"scale\" must be " + expected);
            } else if (key == "components") {
                ReadComponents(value, object, path);
            } else if (key == "children") {
                if (!value.is_array()) {
                    Error(path, "\"children\" must be an array");
                    continue;
                }
                // The children go into the same list as their parent, which keeps a whole tree in
                // one vector.
                for (const json& child : value)
                    ReadNode(child, &transform, path, depth + 1, out);
            } else {
                Warn(path, "unknown key \"" + key + "\"");
            }
        }
    }

private:
    // Takes a layer name or a number. NameToLayer signals an unknown name with a negative result,
    // while a number is checked against the range here; on either error the object keeps the layer
    // it had.
    void ReadLayer(const json& value, GameObject& object, const std::string& path)
    {
        if (value.is_string()) {
            int layer = LayerMask::NameToLayer(value.get<std::string>());
            if (layer < 0)
                Error(path, "unknown layer \"" + value.get<std::string>() + "\"");
            else
                object.SetLayer(layer);
            return;
        }
        int layer = 0;
        std::string expected;
        if (Detail::DecodeField(value, layer, expected) && layer >= 0 && layer < LayerMask::LayerCount)
            object.SetLayer(layer);
        else
            Error(path, "\"layer\" must be a layer name or a number from 0 to 31");
    }

    void ReadComponents(const json& list, GameObject& object, const std::string& path)
    {
        if (!list.is_array()) {
            Error(path, "\"components\" must be an array");
            return;
        }
        // The index counts entries of the JSON array, refused ones included, so a message such as
        // "UI/Panel: component 2" points at the third entry in the file.
        for (std::size_t index = 0; index < list.size(); ++index) {
            const json& entry = list[index];
            std::string where = path + ": component " + std::to_string(index);
            if (!entry.is_object()) {
                Error(where, "must be a JSON object");
                continue;
            }
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) {
                Error(where, "needs a \"type\" string");
                continue;
            }
            std::string typeName = type->get<std::string>();
            where += " (" + typeName + ")";
            // The transform already exists with the object and is set by the node's own keys, so a
            // component entry for it is refused.
            if (typeName == "Transform") {
                Error(where, "the transform is given by \"position\", \"rotation\" and \"scale\"");
                continue;
            }
            std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
            if (!component) {
                Error(where, "unknown component type " + typeName);
                continue;
            }
            // Stays null when the entry has no usable "fields"; the component's ReadFields is
            // called all the same. When set, it points into the parsed document, which outlives
            // this call.
            const json* fields = nullptr;
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                const std::string& key = it.key();
                if (key == "type") {
                    continue;
                } else if (key == "enabled") {
                    if (it->is_boolean())
                        component->SetEnabled(it->get<bool>());
                    else
                        Error(where, "\"enabled\" must be true or false");
                } else if (key == "fields") {
                    if (it->is_object())
                        fields = &*it;
                    else
                        Error(where, "\"fields\" must be an object");
                } else {
                    Warn(where, "unknown key \"" + key + "\"");
                }
            }
            // The object takes ownership here, and the plain pointer is used for the rest of the
            // loop. "enabled" has been applied by now, but the fields are read only after the
            // component is attached, so ReadFields can work with a component that has its object.
            Component* added = Detail::AddComponentToObject(object, std::move(component));
            FieldReader reader(fields, m_Source + ": " + where);
            // Asset references in fields are resolved through Resources, so reading one template
            // or scene can load further assets.
            reader.SetAssetFinder(
                {.Load = [](std::string_view path, AssetKind kind) { return Resources::Load(path, kind); },
                 .Root = &Resources::Root});
            // An exception from one component's ReadFields becomes an ordinary error, which fails
            // the read at the end but lets the remaining components be checked.
            try {
                added->ReadFields(reader);
            } catch (const std::exception& e) {
                reader.Fail(std::string("reading fields threw: ") + e.what());
            }
            // The reader was given the source and the place when it was made, so its errors are
            // added as they are; Error would put the source in front again.
            for (const std::string& error : reader.Errors())
                m_Errors.Errors.push_back(error);
            // A field in the JSON that the component never asked for is likely a misspelling or a
            // leftover, and is only worth a warning.
            for (const std::string& field : reader.UnreadFields())
                Warn(where, "no field \"" + field + "\"");
        }
    }

    // A root node that is refused has no path yet, so its message has just the source in front.
    // Otherwise it reads like "source: UI/Panel: message".
    void Error(const std::string& path, const std::string& message)
    {
        m_Errors.Errors.push_back(m_Source + ": " + (path.empty() ? std::string() : path + ": ") + message);
    }

    void Warn(const std::string& path, const std::string& message)
    {
        m_Errors.Warnings.push_back(m_Source + ": " + (path.empty() ? std::string() : path + ": ") + message);
    }

    // Both members refer to the caller's objects, which must outlive the reader.
    const std::string& m_Source;
    ReadErrors& m_Errors;
};

// Nesting is checked first; after that, json::parse reports bad text by throwing, which is turned
// into an error entry here.
bool Parse(std::string_view text, const std::string& source, json& document, ReadErrors& errors)
{
    if (!Detail::JsonNestingWithin(text, TemplateReader::MaxJsonDepth)) {
        errors.Errors.push_back(source + ": JSON nests deeper than " + std::to_string(TemplateReader::MaxJsonDepth) +
                                " levels");
        return false;
    }
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        errors.Errors.push_back(source + ": broken JSON: " + e.what());
        return false;
    }
    return true;
}

void ReportWarnings(const ReadErrors& errors)
{
    for (const std::string& warning : errors.Warnings)
        Console::LogWarning(warning);
}

}

std::shared_ptr<ObjectTemplate> TemplateReader::ReadTemplate(std::string_view text, const std::string& name,
                                                             const std::string& source, ReadErrors& errors)
{
    // Must come before any node is read, since ComponentRegistry finds component types by name.
    RegisterEngineComponents();
    json document;
    if (!Parse(text, source, document, errors))
        return nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    NodeReader(source, errors).ReadNode(document, nullptr, {}, 0, objects);
    ReportWarnings(errors);
    // Objects made before an error was found are given up as well, so a template is never half
    // built. Each is marked destroyed in the World before the vector frees it.
    if (!errors.Ok() || objects.empty()) {
        for (auto& object : objects)
            Detail::World::Instance().MarkDetachedDestroyed(*object);
        return nullptr;
    }
    auto result = std::make_shared<ObjectTemplate>(name);
    result->TakeObjects(std::move(objects));
    return result;
}

// Fills trees only on success; after a failure the caller's vector is as it was. A document
// without "objects" is accepted and gives no trees.
bool TemplateReader::ReadScene(std::string_view text, const std::string& source,
                               std::vector<std::vector<std::unique_ptr<GameObject>>>& trees, ReadErrors& errors)
{
    RegisterEngineComponents();
    json document;
    if (!Parse(text, source, document, errors))
        return false;
    if (!document.is_object()) {
        errors.Errors.push_back(source + ": a scene must be a JSON object with \"objects\"");
        return false;
    }
    std::vector<std::vector<std::unique_ptr<GameObject>>> read;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() == "objects") {
            if (!it->is_array()) {
                errors.Errors.push_back(source + ": \"objects\" must be an array");
                continue;
            }
            NodeReader reader(source, errors);
            for (const json& node : *it) {
                // Each root gets a list of its own, so that Activate can hand the trees to the
                // World one by one.
                read.emplace_back();
                reader.ReadNode(node, nullptr, {}, 0, read.back());
            }
        } else if (it.key() != "name") {
            errors.Warnings.push_back(source + ": unknown key \"" + it.key() + "\"");
        }
    }
    ReportWarnings(errors);
    if (!errors.Ok()) {
        for (auto& tree : read)
            for (auto& object : tree)
                Detail::World::Instance().MarkDetachedDestroyed(*object);
        return false;
    }
    trees = std::move(read);
    return true;
}

}
