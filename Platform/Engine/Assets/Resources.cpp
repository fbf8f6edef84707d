#include "Platform/Engine/Assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>

#include "Platform/Engine/Assets/AssetDecoder.h"
#include "Platform/Engine/Assets/ResourceLookup.h"
#include "Platform/Engine/Core/AddressReader.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/ZipReader.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    std::string m_Root;
    bool m_RootSet = false;
    std::map<std::string, std::shared_ptr<Asset>> m_Cache;
};

ResourceState& State()
{
    static ResourceState s_State;
    return s_State;
}

constexpr AssetKind kUntypedOrder[] = {AssetKind::Template,  AssetKind::Material,    AssetKind::AnimationClip,
                                       AssetKind::AudioClip, AssetKind::SpriteAtlas, AssetKind::Texture,
                                       AssetKind::TextAsset};

// A text this thread keeps for a path being loaded, taken out while it is in
// use: a load that a load starts (a template's textures) finds none kept and
// makes its own.
class KeptPath {
public:
    KeptPath()
        : m_Text(std::move(Slot()))
    { }
    KeptPath(const KeptPath&) = delete;
    KeptPath& operator=(const KeptPath&) = delete;
    ~KeptPath() { Slot() = std::move(m_Text); }
    std::string& Text() { return m_Text; }

private:
    static std::string& Slot()
    {
        thread_local std::string t_Slot;
        return t_Slot;
    }
    std::string m_Text;
};

// The relative path into `text`; empty (with an error line) when it is not
// usable.
const std::string& CheckedPath(std::string_view path, std::string& text)
{
    text.assign(path);
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    if (!text.empty() && !Detail::ZipReader::IsSafeEntryName(text)) {
        Console::LogError("Resources: the path " + text + " is not a path inside the resource root");
        text.clear();
    }
    return text;
}

// The file name without its extension (a name that starts with its only dot
// is all stem).
std::string_view StemOf(std::string_view name)
{
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string StemOf(const fs::path& file) { return std::string(StemOf(std::string_view(file.filename().native()))); }

// The root folder's text: the one set, or the default one built in a text
// this thread keeps.
const std::string& RootText()
{
    const auto& state = State();
    if (state.m_RootSet)
        return state.m_Root;
    thread_local std::string t_Root;
    t_Root.assign(Application::DataPath()).append("/Resources");
    return t_Root;
}

// The folder that holds `relative` under the root, built in a text this
// thread keeps, and whether it exists: a missing asset is asked for again on
// every use (a file may arrive by download), most often in a folder that is
// missing too, and the paths built below to list the folder would allocate
// each time.
thread_local std::string t_CandidateFolder;

bool HasCandidateFolder(const std::string& relative)
{
    std::string& folder = t_CandidateFolder;
    const std::string& root = RootText();
    folder.assign(root);
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    folder.append(relative);
    // The folder is the full path without its last part ("/" keeps its slash).
    const std::size_t slash = folder.rfind('/');
    folder.resize(slash == std::string::npos ? 0 : slash == 0 ? 1 : slash);
    struct stat info { };
    return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether the listed entry `name` of the folder is a regular file, or a link
// to one.  A link to nothing is only not a file: it must not end the listing
// (a failed status once stopped the walk, and the files after it were lost).
bool IsListedRegularFile(const std::string& folder, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    thread_local std::string t_Entry;
    t_Entry.assign(folder);
    if (t_Entry.back() != '/')
        t_Entry.push_back('/');
    t_Entry.append(entry.d_name);
    struct stat info { };
    return ::stat(t_Entry.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Files in the folder of `relative` whose name without extension is its last
// part, in path order.  The folder is read entry by entry into no path of
// its own: a first load lists a folder of many files, and only the matches
// become paths.
std::vector<fs::path> Candidates(const std::string& relative)
{
    std::vector<fs::path> found;
    if (!HasCandidateFolder(relative))
        return found;
    const std::string& folder = t_CandidateFolder;
    const std::size_t slash = relative.rfind('/');
    const std::string_view stem =
        slash == std::string::npos ? std::string_view(relative) : std::string_view(relative).substr(slash + 1);
    if (stem.empty())
        return found;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (StemOf(name) == stem && IsListedRegularFile(folder, *entry))
            found.push_back(fs::path(folder) / name);
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end());
    return found;
}

std::string RelativeName(const fs::path& file)
{
    std::error_code error;
    fs::path relative = fs::relative(file, Resources::Root(), error);
    return error ? file.string() : relative.generic_string();
}

std::shared_ptr<Asset> LoadFile(const fs::path& file, AssetKind kind)
{
    auto& cache = State().m_Cache;
    std::string key = file.string() + "#" + std::to_string(static_cast<int>(kind));
    if (auto it = cache.find(key); it != cache.end()) {
        if (!it->second->IsDestroyed())
            return it->second;
        cache.erase(it);
    }
    std::string source = RelativeName(file);
    std::string bytes;
    std::string error;
    if (!Detail::AddressReader::ReadFile(file.string(), bytes, error)) {
        Console::LogError("Resources: cannot read " + source + ": " + error);
        return nullptr;
    }
    Detail::AssetDecodeContext context;
    context.FindTexture = [](const std::string& path) { return Resources::Load<Texture>(path); };
    auto asset = Detail::DecodeAsset(std::move(bytes), StemOf(file), source,
                                     Detail::ExtensionOf(file.filename().string()), kind, context, error);
    if (!asset) {
        Console::LogError("Resources: cannot load " + source + ": " + error);
        return nullptr;
    }
    cache[key] = asset;
    return asset;
}

// Whether anything but the cache holds the asset (or, for an atlas, one of
// its sprites).
bool IsHeldOutside(const Asset& asset, long useCount)
{
    if (asset.IsDestroyed())
        return false;
    if (useCount > 1)
        return true;
    if (const auto* atlas = dynamic_cast<const SpriteAtlas*>(&asset))
        for (const auto& sprite : atlas->Sprites())
            if (sprite.use_count() > 1)
                return true;
    return false;
}

}

void Resources::SetRoot(std::string folder)
{
    auto& state = State();
    state.m_Root = std::move(folder);
    state.m_RootSet = !state.m_Root.empty();
    state.m_Cache.clear();
}

std::string Resources::Root() { return RootText(); }

std::shared_ptr<Asset> Resources::Load(std::string_view path)
{
    KeptPath kept;
    const std::string& relative = CheckedPath(path, kept.Text());
    if (relative.empty())
        return nullptr;
    std::vector<fs::path> files = Candidates(relative);
    for (AssetKind kind : kUntypedOrder)
        for (const fs::path& file : files)
            if (Detail::NaturalKind(Detail::ExtensionOf(file.filename().string())) == kind &&
                !Detail::IsSceneExtension(Detail::ExtensionOf(file.filename().string())))
                return LoadFile(file, kind);
    return nullptr;
}

bool ResourceFileExists(std::string_view path, AssetKind kind)
{
    KeptPath kept;
    const std::string& relative = CheckedPath(path, kept.Text());
    if (relative.empty())
        return false;
    for (const fs::path& file : Candidates(relative)) {
        const std::string extension = Detail::ExtensionOf(file.filename().string());
        if (Detail::NaturalKind(extension) == kind && !Detail::IsSceneExtension(extension))
            return true;
    }
    return false;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind)
{
    KeptPath kept;
    const std::string& relative = CheckedPath(path, kept.Text());
    if (relative.empty())
        return nullptr;
    for (const fs::path& file : Candidates(relative))
        if (Detail::ExtensionServes(Detail::ExtensionOf(file.filename().string()), kind))
            return LoadFile(file, kind);
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view path, AssetKind kind)
{
    std::vector<std::shared_ptr<Asset>> assets;
    KeptPath kept;
    const std::string& relative = CheckedPath(path, kept.Text());
    std::vector<fs::path> files;
    fs::path folder = fs::path(Root()) / relative;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file(error))
                files.push_back(it->path());
        std::sort(files.begin(), files.end());
    } else if (!relative.empty()) {
        files = Candidates(relative);
    }
    for (const fs::path& file : files) {
        std::string extension = Detail::ExtensionOf(file.filename().string());
        if (kind == AssetKind::Sprite && extension == ".atlas") {
            if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(LoadFile(file, AssetKind::SpriteAtlas)))
                for (const auto& sprite : atlas->Sprites())
                    assets.push_back(sprite);
            continue;
        }
        if (Detail::IsSceneExtension(extension) || !Detail::ExtensionServes(extension, kind))
            continue;
        if (auto asset = LoadFile(file, kind))
            assets.push_back(std::move(asset));
    }
    return assets;
}

std::size_t Resources::UnloadUnusedAssets()
{
    auto& cache = State().m_Cache;
    std::size_t unloaded = 0;
    // Dropping one asset may leave others (its textures) unused: repeat until none goes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache.begin(); it != cache.end();) {
            if (!IsHeldOutside(*it->second, it->second.use_count())) {
                it->second->Destroy();
                it = cache.erase(it);
                ++unloaded;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return unloaded;
}

std::size_t Resources::CachedCount() { return State().m_Cache.size(); }

void Resources::Clear()
{
    auto& state = State();
    state.m_Cache.clear();
    state.m_Root.clear();
    state.m_RootSet = false;
}

}
