/*
 * Opens zip archives as asset bundles and serves assets and scenes from them. The load functions
 * get the bytes, build a reader and pass it to Open, which caps the inflated total and puts the
 * bundle in a shared list of loaded bundles. Construction indexes the entry names; lookups go
 * through that index to LoadEntry, which reads, decodes and caches. Scenes are kept out of the
 * index and read as text. Unload closes the reader and takes the bundle off the list, and the
 * request class runs the same loads as an asynchronous operation.
 */
#include "Platform/Engine/Assets/AssetBundle.h"

#include <algorithm>

#include "Platform/Engine/Assets/AssetDecoder.h"
#include "Platform/Engine/Core/AddressReader.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/ZipReader.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Text/AsciiCase.h"

namespace Engine {

namespace {

// Holds shared ownership, so a bundle stays alive after its caller drops it, until Unload removes
// it from here.
std::vector<std::shared_ptr<AssetBundle>>& Loaded()
{
    static std::vector<std::shared_ptr<AssetBundle>> s_Loaded;
    return s_Loaded;
}

std::string_view FileName(std::string_view path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A dot before the last slash belongs to a directory, not an extension: "v1.2/readme" is returned
// whole, while "v1.2/readme.txt" becomes "v1.2/readme". Just the last extension goes, so
// "a.tar.gz" gives "a.tar". The result is a view into the argument.
std::string_view WithoutExtension(std::string_view path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

// Logs the full text but hands the caller just the reason, without the name of what was loaded.
// Returns null so that callers can return its result directly.
std::shared_ptr<AssetBundle> Fail(const std::string& what, const std::string& reason, std::string* error)
{
    std::string text = "AssetBundle: cannot load " + what + ": " + reason;
    Console::LogError(text);
    if (error)
        *error = reason;
    return nullptr;
}

const char* KindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Template:
        return "template";
    case AssetKind::TextAsset:
        return "text asset";
    case AssetKind::Texture:
        return "texture";
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::SpriteAtlas:
        return "sprite atlas";
    case AssetKind::Material:
        return "material";
    case AssetKind::AudioClip:
        return "audio clip";
    case AssetKind::AnimationClip:
        return "animation clip";
    }
    return "asset";
}

}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<Detail::ZipReader> reader)
    : m_Name(std::move(name))
    , m_Reader(std::move(reader))
{
    IndexEntries();
}

// Builds both lookup tables. m_Extensions runs parallel to the reader's name list, so one position
// indexes either of them.
void AssetBundle::IndexEntries()
{
    const std::vector<std::string>& entries = m_Reader->Names();
    m_Extensions.reserve(entries.size());
    m_ByName.reserve(entries.size() * 2);
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const std::string& entry = entries[position];
        // Must be stored before scenes are skipped; otherwise the positions of later entries would
        // no longer line up.
        m_Extensions.push_back(Detail::ExtensionOf(entry));
        if (Detail::IsSceneExtension(m_Extensions.back()))
            continue;
        // "UI/Icon.png" answers to "ui/icon.png", "ui/icon", "icon.png" and "icon" once lowered.
        const std::string_view forms[] = {entry, WithoutExtension(entry), FileName(entry),
                                          WithoutExtension(FileName(entry))};
        for (std::string_view form : forms) {
            std::vector<std::size_t>& positions = m_ByName[AsciiCase::ToLower(form)];
            // Two forms of one entry may be the same text.
            if (positions.empty() || positions.back() != position)
                positions.push_back(position);
        }
    }
}

// Defined here because the header only declares ZipReader, and destroying the unique_ptr needs the
// complete type.
AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<Detail::ZipReader> reader, std::string name)
{
    for (const std::string& refused : reader->Refused())
        Console::LogError("AssetBundle " + name + ": entry " + refused + " climbs out of the bundle; left out");
    // Set before the bundle exists, so the cap covers every read made through it.
    reader->LimitTotal(MaxInflatedTotal);
    // The constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(reader)));
    Loaded().push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error)
{
    std::string reason;
    std::string bytes;
    // The whole file is read first, so that a bundle never depends on a file
    // that may be replaced while it is loaded.
    if (!Detail::AddressReader::ReadFile(path, bytes, reason))
        return Fail(path, reason, error);
    auto reader = Detail::ZipReader::OpenMemory(std::move(bytes), reason);
    if (!reader)
        return Fail(path, "not a valid bundle (" + reason + ")", error);
    return Open(std::move(reader), path);
}

// The name is free text for messages and Name(); it plays no part in finding entries.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string name, std::string* error)
{
    std::string reason;
    auto reader = Detail::ZipReader::OpenMemory(std::move(bytes), reason);
    if (!reader)
        return Fail(name, "not a valid bundle (" + reason + ")", error);
    return Open(std::move(reader), std::move(name));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromAddress(const std::string& address, std::string* error)
{
    std::string reason;
    std::string bytes;
    if (!Detail::AddressReader::Read(address, bytes, reason))
        return Fail(address, reason, error);
    auto reader = Detail::ZipReader::OpenMemory(std::move(bytes), reason);
    if (!reader)
        return Fail(address, "not a valid bundle (" + reason + ")", error);
    return Open(std::move(reader), address);
}

// Finds the first entry, in archive order, that answers to the name and whose extension serves the
// kind. With anyKind set the kind is ignored. The pointer leads into the reader's list, so it must
// not be used after Unload.
const std::string* AssetBundle::FindEntry(std::string_view name, AssetKind kind, bool anyKind) const
{
    if (!m_Reader || name.empty())
        return nullptr;
    auto found = m_ByName.find(AsciiCase::ToLower(name));
    if (found == m_ByName.end())
        return nullptr;
    for (std::size_t position : found->second)
        if (anyKind || Detail::ExtensionServes(m_Extensions[position], kind))
            return &m_Reader->Names()[position];
    return nullptr;
}

bool AssetBundle::Contains(std::string_view name) const
{
    // The kind passed here has no effect, as the last argument accepts any.
    return FindEntry(name, AssetKind::TextAsset, true) != nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const
{
    std::vector<std::string> names;
    if (m_Reader)
        for (const std::string& entry : m_Reader->Names())
            if (!Detail::IsSceneExtension(Detail::ExtensionOf(entry)))
                names.push_back(entry);
    return names;
}

std::vector<std::string> AssetBundle::SceneNames() const
{
    std::vector<std::string> names;
    if (m_Reader)
        for (const std::string& entry : m_Reader->Names())
            if (Detail::IsSceneExtension(Detail::ExtensionOf(entry)))
                names.emplace_back(WithoutExtension(FileName(entry)));
    return names;
}

// Returns the cached object or reads and decodes the entry. The cache key joins entry and kind, so
// one entry loaded as two kinds gives two separate objects.
std::shared_ptr<Asset> AssetBundle::LoadEntry(const std::string& entry, AssetKind kind, std::string* failure)
{
    std::string key = entry + "#" + std::to_string(static_cast<int>(kind));
    // An asset destroyed since it was cached is not handed out again; it is decoded anew and
    // replaces the old one below.
    if (auto it = m_Loaded.find(key); it != m_Loaded.end() && !it->second->IsDestroyed())
        return it->second;
    std::string bytes;
    std::string error;
    std::uint64_t limit = kind == AssetKind::TextAsset ? Detail::MaxTextAssetSize : MaxAssetSize;
    if (!m_Reader->Read(entry, bytes, error, limit)) {
        Console::LogError("AssetBundle " + m_Name + ": cannot read " + entry + ": " + error);
        if (failure)
            *failure = error;  // the reader's reasons name the entry
        return nullptr;
    }
    Detail::AssetDecodeContext context;
    // Lets the decoder fetch textures from this same bundle. The call comes back through LoadEntry
    // and its cache, so two assets naming the same texture share one object, and m_Loaded may grow
    // while an asset is being decoded.
    context.FindTexture = [this](const std::string& path) { return LoadAsset<Texture>(path); };
    std::string source = m_Name + ":" + entry;
    auto asset = Detail::DecodeAsset(std::move(bytes), std::string(WithoutExtension(FileName(entry))), source,
                                     Detail::ExtensionOf(entry), kind, context, error);
    if (!asset) {
        Console::LogError("AssetBundle " + m_Name + ": cannot load " + entry + " as a " + KindName(kind) + ": " +
                          error);
        if (failure)
            *failure = "cannot load " + entry + " as a " + KindName(kind) + ": " + error;
        return nullptr;
    }
    // Failures are not cached, so asking again repeats the read and the error line.
    m_Loaded[key] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name)
{
    const std::string* entry = FindEntry(name, AssetKind::TextAsset, true);
    if (!entry)
        return nullptr;
    // With no kind asked for, the extension of the first matching entry decides it.
    return LoadEntry(*entry, Detail::NaturalKind(Detail::ExtensionOf(*entry)));
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, AssetKind kind, std::string* error)
{
    const std::string* entry = FindEntry(name, kind, false);
    // When no entry fits, the error text is left untouched, which is how a caller tells an unknown
    // name from a failed load.
    return entry ? LoadEntry(*entry, kind, error) : nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(AssetKind kind)
{
    std::vector<std::shared_ptr<Asset>> assets;
    if (!m_Reader)
        return assets;
    // The loop walks its own copy of the names, independent of the reader's list while LoadEntry
    // runs.
    std::vector<std::string> entries = m_Reader->Names();
    for (const std::string& entry : entries) {
        std::string extension = Detail::ExtensionOf(entry);
        if (Detail::IsSceneExtension(extension) || !Detail::ExtensionServes(extension, kind))
            continue;
        if (auto asset = LoadEntry(entry, kind))
            assets.push_back(std::move(asset));
    }
    return assets;
}

// Matches the file name without extension exactly, case included, unlike asset lookup. If two
// scenes share a name, the first in the archive is read. A closed bundle or an unknown name gives
// false with the error untouched.
bool AssetBundle::ReadScene(std::string_view sceneName, std::string& text, std::string& error) const
{
    if (!m_Reader)
        return false;
    for (const std::string& entry : m_Reader->Names()) {
        if (Detail::IsSceneExtension(Detail::ExtensionOf(entry)) && WithoutExtension(FileName(entry)) == sceneName)
            return m_Reader->Read(entry, text, error, MaxAssetSize);
    }
    return false;
}

// After this the bundle is an empty shell: IsLoaded is false and lookups find nothing. Assets
// released by Unload(false) are forgotten here, so a later Unload(true) does not destroy them.
void AssetBundle::Unload(bool unloadLoadedObjects)
{
    if (unloadLoadedObjects)
        for (auto& [key, asset] : m_Loaded)
            asset->Destroy();
    m_Loaded.clear();
    m_ByName.clear();
    m_Extensions.clear();
    m_Reader.reset();
    // Comes last because the list may hold the final reference, in which case erasing it destroys
    // this bundle; no member may be touched afterwards.
    std::erase_if(Loaded(), [this](const auto& bundle) { return bundle.get() == this; });
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::LoadedBundles() { return Loaded(); }

void AssetBundle::UnloadAll(bool unloadLoadedObjects)
{
    // A copy is needed because each Unload erases from the list being walked. It also keeps the
    // bundles alive until the loop ends.
    auto bundles = Loaded();
    for (auto& bundle : bundles)
        bundle->Unload(unloadLoadedObjects);
}

// The bytes matter for the Memory source alone; the other two leave them empty and load from the
// path or address.
AssetBundleRequest::AssetBundleRequest(Source source, std::string pathOrName, std::string bytes)
    : m_Source(source)
    , m_PathOrName(std::move(pathOrName))
    , m_Bytes(std::move(bytes))
{ }

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::LoadFromFileAsync(const std::string& path)
{
    return Launch<AssetBundleRequest>(Source::File, path);
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::LoadFromMemoryAsync(std::string bytes, std::string name)
{
    return Launch<AssetBundleRequest>(Source::Memory, std::move(name), std::move(bytes));
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::LoadFromAddressAsync(const std::string& address)
{
    return Launch<AssetBundleRequest>(Source::Address, address);
}

// Does the whole load in one call, on whichever thread runs it, and ends in Complete or Fail.
void AssetBundleRequest::Step()
{
    std::string error;
    switch (m_Source) {
    case Source::File:
        m_Bundle = AssetBundle::LoadFromFile(m_PathOrName, &error);
        break;
    case Source::Memory:
        // The bytes are moved out to avoid a copy, so a memory request can be stepped just once.
        m_Bundle = AssetBundle::LoadFromMemory(std::move(m_Bytes), m_PathOrName, &error);
        break;
    case Source::Address:
        m_Bundle = AssetBundle::LoadFromAddress(m_PathOrName, &error);
        break;
    }
    // The Fail called below is the operation's own member, which hides the three-argument helper
    // at the top of the file.
    if (m_Bundle)
        Complete();
    else
        Fail(error);
}

}
