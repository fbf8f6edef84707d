// Every component type the client registers by name is one a player's client
// builds: it is placed in a template the client loads, made by the client's
// own code, or listed in components-unplaced.txt with the reason nothing
// places it.  Templates under UI/Fixture/ are the tests' own and place
// nothing, and nor does a template that nothing loads; a listed type that is
// placed leaves the list.
//
// A template is loaded when the product code or the sample data (a window
// row, a table, a story, an INI file) names its resource path, when a
// loaded template or scene names it, or, for a hall window ("Window/NAME")
// and a scene ("Scenes/NAME"), when the code or a table names it by NAME.
// The user-action scripts under UiScripts/ drive the client and load
// nothing of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Assets/EngineComponents.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "frontend/GameLogic.h"
#include "tests/TestPaths.h"

namespace FrontendTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* c_ListPath = "/tests/frontend/components-unplaced.txt";

// The reasons a registered type may stay out of every template.
const std::map<std::string, std::string, std::less<>> c_Reasons = {
    {"engine", "a type of the engine or widget toolkit stand-in, which content places"},
    {"rig", "a developer's rig, placed by hand in a scene under test"},
    {"editor", "an editor or scene-building helper, outside the running game"},
    {"author", "content: which scene, character or widget carries it is the author's choice"},
    {"nothing", "nothing creates or calls it"},
};

struct Listed {
    std::string Reason;
    int Line = 0;
};

struct Census {
    std::set<std::string> Registered;
    // Resource paths (no extension) of the templates the client loads, and
    // of those nothing loads.
    std::set<std::string> Loaded;
    std::set<std::string> Unloaded;
    // The registered name of each class, by its unqualified class name.
    std::map<std::string, std::set<std::string>> NamesOfClass;
    std::map<std::string, std::string> PlacedIn;  // name -> first template
    std::map<std::string, std::string> MadeIn;    // name -> first source file
    std::map<std::string, Listed> List;
    std::vector<std::string> ListErrors;
};

std::string ShortClassName(std::string name)
{
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types)
{
    if (node.is_array()) {
        for (const auto& item : node)
            CollectTypes(item, types);
        return;
    }
    if (!node.is_object())
        return;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& component : *it)
            if (component.is_object())
                if (auto type = component.find("type"); type != component.end() && type->is_string())
                    types.insert(type->get<std::string>());
    for (const auto& [key, value] : node.items())
        if (key != "components")
            CollectTypes(value, types);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The resource paths a text names: each longest run of name characters and
// slashes that holds a slash, so that "UI/Bag" is not found in "UI/BagCell"
// nor "Bag/Cell" in "UI/Bag/Cell".
void CollectPaths(std::string_view text, std::set<std::string>& paths)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (!IsIdentifierChar(text[at]) && text[at] != '/') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (IsIdentifierChar(text[end]) || text[end] == '/'))
            ++end;
        const std::string_view run = text.substr(at, end - at);
        if (run.find('/') != std::string_view::npos)
            paths.emplace(run);
        at = end;
    }
}

// Class names handed to a call that adds a component of that class: the
// engine's AddComponent forms, the hall controller's getUI and its window
// table's Property rows, the toolkit's UITweener::Begin<T> and a tween's or
// spring's own static Begin (Class::Begin(...)); and names handed to
// AddComponent("Name").  The toolkit's own Begin<T> inside its classes'
// factories (Platform/) is not a maker, nor is a Begin's definition: the
// factory counts where it is called.
void CollectMadeClasses(const std::string& text, bool inPlatform, std::set<std::string>& classes,
                        std::set<std::string>& names)
{
    static constexpr std::string_view c_Factories[] = {"AddComponent<", "getUI<", "Property<", "Begin<"};
    const auto add = [&](std::string type) {
        type.erase(std::remove_if(type.begin(), type.end(),
                                  [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                   type.end());
        if (type.empty() ||
            !std::all_of(type.begin(), type.end(), [](char c) { return IsIdentifierChar(c) || c == ':'; }))
            return;
        classes.insert(ShortClassName(type));
    };
    for (std::string_view factory : c_Factories) {
        const bool isBegin = factory == "Begin<";
        for (std::size_t at = text.find(factory); at != std::string::npos; at = text.find(factory, at + 1)) {
            // "AddComponent<" also finds GetOrAddComponent and CheckOrAddComponent.
            if (factory != c_Factories[0] && at > 0 && IsIdentifierChar(text[at - 1]))
                continue;
            if (isBegin && inPlatform)
                continue;
            std::size_t begin = at + factory.size();
            const std::size_t end = text.find('>', begin);
            if (end == std::string::npos)
                break;
            add(text.substr(begin, end - begin));
        }
    }
    constexpr std::string_view ownBegin = "::Begin(";
    for (std::size_t at = text.find(ownBegin); at != std::string::npos; at = text.find(ownBegin, at + 1)) {
        std::size_t first = at;
        while (first > 0 && IsIdentifierChar(text[first - 1]))
            --first;
        // Past the qualifiers ("Ui::") to what stands before: a definition
        // ("TweenTransform* TweenTransform::Begin(") returns a pointer.
        std::size_t before = first;
        while (before >= 2 && text.compare(before - 2, 2, "::") == 0) {
            before -= 2;
            while (before > 0 && IsIdentifierChar(text[before - 1]))
                --before;
        }
        while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1])))
            --before;
        if (before > 0 && (text[before - 1] == '*' || text[before - 1] == '&'))
            continue;
        add(text.substr(first, at - first));
    }
    constexpr std::string_view byName = "AddComponent(\"";
    for (std::size_t at = text.find(byName); at != std::string::npos; at = text.find(byName, at + 1)) {
        const std::size_t begin = at + byName.size();
        const std::size_t end = text.find('"', begin);
        if (end != std::string::npos)
            names.insert(text.substr(begin, end - begin));
    }
}

bool IsProductFolder(const fs::path& relative)
{
    static const std::set<std::string> c_Skipped = {"tests", "bench",   "fuzz",  "tools", "data",
                                                    "docs",  "scripts", "cmake", ".git"};
    const std::string top = relative.begin()->string();
    return !c_Skipped.count(top) && top.rfind("build", 0) != 0;
}

Census TakeCensus()
{
    Census census;
    // What the client registers before anything loads.
    Engine::RegisterEngineComponents();
    GameLogic::RegisterComponents();
    // Names only a test registers (a fixture's own window type, registered
    // earlier in the same process) are the tests', not the client's.
    std::set<std::string> productNames, testNames;
    const std::regex registration(R"re(Register<[^>]+>\(\s*"([^"]+)"\s*\))re");
    // Only the product's folders and the tests' are walked: the build trees
    // beside them change while other tests run (their scratch folders come
    // and go).
    const fs::path checkout = ClientSourcePath("");
    for (auto it = fs::recursive_directory_iterator(checkout); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path entryPath = it->path();
        const std::string relative = fs::relative(entryPath, checkout).generic_string();
        const bool isTest = relative == "tests" || relative.rfind("tests/", 0) == 0;
        if (!isTest && !IsProductFolder(fs::path(relative))) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = entryPath.extension().string();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream file(entryPath);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            (isTest ? testNames : productNames).insert((*it)[1].str());
    }
    for (const std::string& name : Engine::ComponentRegistry::Names()) {
        if (testNames.count(name) && !productNames.count(name))
            continue;
        census.Registered.insert(name);
        const Engine::ComponentType* type = Engine::ComponentRegistry::Find(name);
        census.NamesOfClass[ShortClassName(Engine::Detail::DemangledName(*type->Info))].insert(name);
    }

    // The templates, by resource path, with their text.
    const fs::path resources = ClientSourcePath("/data/sample/Resources");
    std::map<std::string, std::string> templates, templateFiles;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".prefab" && extension != ".scene"))
            continue;
        const std::string relative = fs::relative(entry.path(), resources).generic_string();
        if (relative.rfind("UI/Fixture/", 0) == 0)
            continue;
        const std::string path = relative.substr(0, relative.size() - extension.size());
        templates[path] = ReadFile(entry.path());
        templateFiles[path] = relative;
    }
    // What names templates: the product code, and the sample data outside
    // the templates and the user-action scripts.
    std::set<std::string> named, words;
    const auto keepWords = [&](const std::string& text, std::string_view separators) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
            if (end > at)
                words.insert(text.substr(at, end - at));
            at = end + 1;
        }
    };
    const fs::path sample = ClientSourcePath("/data/sample");
    for (const auto& entry : fs::recursive_directory_iterator(sample)) {
        const std::string relative = fs::relative(entry.path(), sample).generic_string();
        if (!entry.is_regular_file() || relative.rfind("Resources/", 0) == 0 || relative.rfind("UiScripts/", 0) == 0)
            continue;
        const std::string text = ReadFile(entry.path());
        if (text.find('\0') != std::string::npos)
            continue;
        CollectPaths(text, named);
        keepWords(text, "\t\r\n,;\"= ");
    }
    const fs::path checkoutRoot = ClientSourceDir();
    for (auto it = fs::recursive_directory_iterator(checkoutRoot); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), checkoutRoot);
        if (it->is_directory()) {
            if (!IsProductFolder(relative))
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".h" && extension != ".cpp" && extension != ".inl")
            continue;
        const std::string text = ReadFile(it->path());
        CollectPaths(text, named);
        // Quoted texts: a hall window's or a scene's name.
        for (std::size_t open = text.find('"'); open != std::string::npos;) {
            const std::size_t close = text.find_first_of("\"\n", open + 1);
            if (close == std::string::npos)
                break;
            if (text[close] == '"') {
                words.insert(text.substr(open + 1, close - open - 1));
                open = text.find('"', close + 1);
            } else {
                open = text.find('"', close);
            }
        }
    }
    for (const auto& [path, text] : templates)
        for (std::string_view prefix : {"Window/", "Scenes/"})
            if (path.rfind(prefix, 0) == 0 && words.count(path.substr(prefix.size())))
                named.insert(path);
    // A loaded template loads what it names.
    std::vector<std::string> fresh;
    for (const auto& [path, text] : templates)
        if (named.count(path))
            fresh.push_back(path);
    while (!fresh.empty()) {
        std::set<std::string> byFresh;
        for (const std::string& path : fresh) {
            census.Loaded.insert(path);
            CollectPaths(templates[path], byFresh);
        }
        fresh.clear();
        for (const std::string& path : byFresh)
            if (templates.count(path) && !census.Loaded.count(path))
                fresh.push_back(path);
    }
    for (const auto& [path, text] : templates) {
        if (!census.Loaded.count(path)) {
            census.Unloaded.insert(path);
            continue;
        }
        nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            ADD_FAILURE() << "the template " << templateFiles[path] << " is no JSON";
            continue;
        }
        std::set<std::string> types;
        CollectTypes(document, types);
        for (const std::string& type : types)
            census.PlacedIn.emplace(type, templateFiles[path]);
    }

    const fs::path root = ClientSourceDir();
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (!IsProductFolder(relative))
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".h" && extension != ".cpp" && extension != ".inl")
            continue;
        std::set<std::string> classes, names;
        CollectMadeClasses(ReadFile(it->path()), *relative.begin() == "Platform", classes, names);
        for (const std::string& made : classes)
            if (auto found = census.NamesOfClass.find(made); found != census.NamesOfClass.end())
                for (const std::string& name : found->second)
                    census.MadeIn.emplace(name, relative.generic_string());
        for (const std::string& name : names)
            census.MadeIn.emplace(name, relative.generic_string());
    }

    std::ifstream list(ClientSourcePath(c_ListPath));
    if (!list)
        census.ListErrors.push_back(std::string("cannot read ") + c_ListPath);
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        std::istringstream words(line);
        std::string name, reason;
        if (!(words >> name) || name[0] == '#')
            continue;
        words >> reason;
        if (!c_Reasons.count(reason))
            census.ListErrors.push_back("line " + std::to_string(number) + ": " + name + " has no known reason (\"" +
                                        reason + "\")");
        else if (!census.List.emplace(name, Listed{reason, number}).second)
            census.ListErrors.push_back("line " + std::to_string(number) + ": " + name + " is listed twice");
    }
    return census;
}

const Census& TheCensus()
{
    static const Census s_Census = TakeCensus();
    return s_Census;
}

TEST(ComponentPlacement, TheListReadsAsNameAndReason)
{
    const Census& census = TheCensus();
    EXPECT_EQ(census.ListErrors, std::vector<std::string>{});
    EXPECT_FALSE(census.List.empty());
    // A stale entry (a type renamed or no longer registered) cannot stay.
    for (const auto& [name, listed] : census.List)
        EXPECT_TRUE(census.Registered.count(name)) << name << " (" << listed.Reason << ") is listed but not registered";
}

TEST(ComponentPlacement, EveryRegisteredComponentIsPlacedMadeByCodeOrListedWithItsReason)
{
    const Census& census = TheCensus();
    std::vector<std::string> unaccounted;
    int placed = 0, made = 0, listed = 0;
    std::map<std::string, int> byReason;
    for (const std::string& name : census.Registered) {
        // Every object has its transform; no template or code adds one.
        if (name == "Transform")
            continue;
        if (census.PlacedIn.count(name)) {
            ++placed;
        } else if (census.MadeIn.count(name)) {
            ++made;
        } else if (auto it = census.List.find(name); it != census.List.end()) {
            ++listed;
            ++byReason[it->second.Reason];
        } else {
            unaccounted.push_back(name);
        }
    }
    std::cout << "Components registered " << census.Registered.size() << ": placed " << placed << ", made by code "
              << made << ", listed " << listed << " (";
    for (auto it = byReason.begin(); it != byReason.end(); ++it)
        std::cout << (it == byReason.begin() ? "" : ", ") << it->first << " " << it->second;
    std::cout << "); templates loaded " << census.Loaded.size() << ", loaded by nothing " << census.Unloaded.size()
              << ":";
    for (const std::string& path : census.Unloaded)
        std::cout << " " << path;
    std::cout << "\n";
    EXPECT_EQ(unaccounted, std::vector<std::string>{})
        << "each of these is in no template the client loads, made by no product code and not listed in " << c_ListPath;
}

// The loaded templates are those something names: the loading screen the
// window root shows, a window row's, a hall window's by its name, a scene by
// the scene table's name and a template a loaded one names; a template
// nothing names (the older loading screen) places nothing, and the tests'
// own place nothing.
TEST(ComponentPlacement, OnlyTemplatesTheClientLoadsPlaceTypes)
{
    const Census& census = TheCensus();
    for (const char* path :
         {"Loading/Loading2", "UI/QORUiRoot", "Window/BattleWindow", "Scenes/Stage_1001", "UI/Battle/FightUI"})
        EXPECT_TRUE(census.Loaded.count(path)) << path;
    EXPECT_TRUE(census.Unloaded.count("UI/LoadingScreen"));
    EXPECT_FALSE(census.Loaded.count("UI/Fixture/AchievementFixture"));
    for (const auto& [type, where] : census.PlacedIn)
        EXPECT_TRUE(census.Loaded.count(where.substr(0, where.rfind('.')))) << type << " in " << where;
}

TEST(ComponentPlacement, AListedComponentIsNeitherPlacedNorMadeByCode)
{
    const Census& census = TheCensus();
    for (const auto& [name, listed] : census.List) {
        if (auto it = census.PlacedIn.find(name); it != census.PlacedIn.end())
            ADD_FAILURE() << name << " (line " << listed.Line << ") is placed in " << it->second
                          << ": take it off the list";
        if (auto it = census.MadeIn.find(name); it != census.MadeIn.end())
            ADD_FAILURE() << name << " (line " << listed.Line << ") is made in " << it->second
                          << ": take it off the list";
    }
}

}
}
