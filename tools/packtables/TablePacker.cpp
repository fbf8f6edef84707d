/*
 * Packs the data root's tables, settings, skill scripts and scene files into zip bundles under an
 * application folder. Each packing function builds a list of Source pairs, and WriteBundle turns
 * that list into one archive, written under a temporary name and then renamed. PackApplication
 * runs them in turn with one shared Report, which gathers the entries packed and the files not
 * found. A missing file does not by itself make a bundle fail, so a caller must look at
 * Report.Missing even after a true result.
 */
#include "tools/packtables/TablePacker.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <system_error>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/Foundation/AsciiCase.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "SkillSystem/SkillScriptFiles.h"

namespace TablePacker {

namespace {

// 1980-01-01, the earliest zip time: the same data gives the same bytes.
constexpr time_t c_EntryTime = 315532800;

// One file to pack and the name it gets in the bundle; the two may differ, as with a scene's unit
// file, which is stored as Unit.txt.
struct Source {
    std::string File;   // relative to the data root
    std::string Entry;  // entry name in the bundle
};

// False for a file that cannot be opened, which WriteBundle records as missing; an empty file
// reads as empty bytes and is packed.
bool ReadFile(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The fallback matters because building a string from a null pointer is undefined.
std::string ZipError(zip_t* archive)
{
    const char* text = zip_strerror(archive);
    return text ? text : "unknown zip error";
}

// Writes the sources that exist under dataRoot into a new zip at `bundle`.
bool WriteBundle(const std::filesystem::path& dataRoot, const std::vector<Source>& sources,
                 const std::filesystem::path& bundle, Report& report, std::string& error)
{
    std::map<std::string, std::string> seen;  // lower-case entry -> entry
    for (const Source& source : sources) {
        // Keys are lower-cased, so "Unit.txt" and "unit.txt" collide: the second emplace adds
        // nothing and returns the first for the message. This runs over the whole list before the
        // disk is touched, so a clash leaves an existing bundle as it was.
        auto [it, added] = seen.emplace(AsciiCase::ToLower(source.Entry), source.Entry);
        if (!added) {
            error = "two assets named " + it->second + " and " + source.Entry + " (names are matched ignoring case)";
            return false;
        }
    }

    std::error_code code;
    if (bundle.has_parent_path())
        std::filesystem::create_directories(bundle.parent_path(), code);
    // Kept beside the bundle so that the final rename stays within one file system; a leftover
    // from an earlier run is removed first.
    const std::filesystem::path temporary = bundle.string() + ".tmp";
    std::filesystem::remove(temporary, code);

    int openError = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        // With no archive to ask, the reason has to be made from the bare error code.
        zip_error_t reason;
        zip_error_init_with_code(&reason, openError);
        error = "cannot create " + temporary.string() + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return false;
    }
    // libzip reads the buffers at zip_close; they live until then.
    std::vector<std::unique_ptr<std::string>> contents;
    std::vector<std::string> written;
    // Common exit while the archive is open: it drops the archive unwritten, removes the temporary
    // file and returns false. Callers build the reason first, since the error text belongs to the
    // archive that is then discarded.
    auto fail = [&](std::string reason) {
        error = std::move(reason);
        zip_discard(archive);
        std::filesystem::remove(temporary, code);
        return false;
    };
    for (const Source& source : sources) {
        // Each string is held by pointer because libzip keeps the address of its bytes. Strings
        // stored directly in the vector could move when it grows, and a short string's characters
        // move with it.
        auto bytes = std::make_unique<std::string>();
        if (!ReadFile(dataRoot / source.File, *bytes)) {
            // The run goes on, so one pass lists the missing files of the whole bundle rather than
            // just the first.
            report.Missing.push_back(source.File);
            continue;
        }
        zip_source_t* data = zip_source_buffer(archive, bytes->data(), bytes->size(), 0);
        if (!data)
            return fail("cannot add " + source.Entry + ": " + ZipError(archive));
        // There is no overwrite flag, so a repeated name would be refused. A successful add hands
        // data to the archive; after a failure it must be freed here.
        zip_int64_t index = zip_file_add(archive, source.Entry.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            return fail("cannot add " + source.Entry + ": " + ZipError(archive));
        }
        zip_file_set_mtime(archive, zip_uint64_t(index), c_EntryTime, 0);
        contents.push_back(std::move(bytes));
        written.push_back(source.Entry);
    }
    // libzip writes no file for an archive without entries, so there would be nothing to rename.
    // An existing bundle stays in place.
    if (written.empty())
        return fail("none of the bundle's files is under " + dataRoot.string());
    // File contents are read and written here; a failed close leaves the archive open, so fail can
    // still discard it.
    if (zip_close(archive) != 0)
        return fail("cannot write " + temporary.string() + ": " + ZipError(archive));
    std::filesystem::rename(temporary, bundle, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        error = "cannot move the bundle to " + bundle.string() + ": " + code.message();
        return false;
    }
    // Entries are reported only once the bundle is in place, whereas missing files are reported
    // even if the bundle fails.
    report.Entries.insert(report.Entries.end(), written.begin(), written.end());
    return true;
}

}  // namespace

// Takes its files from AllDataTables, so a table added there is packed without a change here. An
// entry is named after the table's asset, not after its file.
bool PackTableBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                     std::string& error)
{
    std::vector<Source> sources;
    for (const DataTableEntry& entry : AllDataTables())
        sources.push_back({entry.m_File, entry.m_AssetName + ".txt"});
    sources.push_back({c_SensitiveDictionaryFile, std::string(c_SensitiveDictionaryAsset) + ".txt"});
    return WriteBundle(dataRoot, sources, bundle, report, error);
}

// With a single source, a missing Config.ini leaves nothing to write, so here it is an error as
// well as an entry in Report.Missing.
bool PackConfigBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                      std::string& error)
{
    return WriteBundle(dataRoot, {{"Config.ini", "Config.ini"}}, bundle, report, error);
}

namespace {

// The skill scripts of `folder` (relative to the data root), in load order.
void CollectSkillScripts(const std::filesystem::path& dataRoot, const std::filesystem::path& folder,
                         const std::filesystem::path& entryFolder, std::vector<Source>& sources, std::string& error)
{
    // Lists one folder, then calls itself for each subfolder. The entry path grows along with the
    // folder path but starts empty, so a script x in subfolder sub is stored as "sub/x", without
    // the script folder's own path.
    std::error_code code;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (std::filesystem::directory_iterator it(dataRoot / folder, code), end; !code && it != end; it.increment(code)) {
        if (it->is_directory(code))
            folders.push_back(it->path().filename());
        else if (it->path().extension() == c_SkillScriptExtension)
            files.push_back(it->path().filename());
    }
    // The first listing error is kept and later ones do not replace it. Sources gathered so far
    // stay in the list, so the caller must test error before using them.
    if (code && error.empty())
        error = "cannot list " + (dataRoot / folder).string() + ": " + code.message();
    // A folder's own files come first, sorted, then its subfolders, sorted: files b and a with a
    // folder c give a, b, then the contents of c. This order does not depend on the file system.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::filesystem::path& file : files)
        sources.push_back({(folder / file).generic_string(), (entryFolder / file).generic_string()});
    for (const std::filesystem::path& sub : folders)
        CollectSkillScripts(dataRoot, folder / sub, entryFolder / sub, sources, error);
}

}  // namespace

// Unlike a missing table, an unreadable folder or an empty script list is an error at once, raised
// before the bundle is touched.
bool PackSkillBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                     std::string& error)
{
    std::vector<Source> sources;
    std::string listError;
    CollectSkillScripts(dataRoot, c_SkillScriptFolder, {}, sources, listError);
    if (!listError.empty()) {
        error = listError;
        return false;
    }
    if (sources.empty()) {
        error = "no skill scripts under " + (dataRoot / c_SkillScriptFolder).string();
        return false;
    }
    return WriteBundle(dataRoot, sources, bundle, report, error);
}

std::filesystem::path BundleFolder(const std::filesystem::path& appFolder) { return appFolder / "assets" / "data"; }

// Reads the scene table to learn which files each scene needs, groups them by bundle folder and
// writes one bundle for each folder.
bool PackSceneBundles(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, Report& report,
                      std::string& error)
{
    std::string sceneTable;
    for (const DataTableEntry& entry : AllDataTables())
        if (entry.m_RootLabel == "SceneConfig")
            sceneTable = entry.m_File;
    std::ifstream table(dataRoot / sceneTable, std::ios::binary);
    // The name is tested as well as the stream, because with no table found the path is just the
    // data root.
    if (sceneTable.empty() || !table) {
        error = "no scene table " + (dataRoot / sceneTable).string();
        return false;
    }
    DataDictionaryMgr<Data_SceneConfig> scenes;
    // A table that fails to parse throws; the catch turns that into the error result used by the
    // other steps.
    try {
        scenes.CollectDataFromDBC(&table, "SceneConfig");
    } catch (const std::exception& e) {
        error = std::string("the scene table does not load: ") + e.what();
        return false;
    }

    // Scenes sharing a folder share its bundle; each file goes in once.
    std::map<std::string, std::vector<Source>> folders;
    auto add = [&folders](const std::string& folder, const std::string& file, std::string entry) {
        // An empty name means the row has no such file. Returning before the map lookup keeps a
        // folder without files from getting an empty source list.
        if (file.empty())
            return;
        std::vector<Source>& sources = folders[folder];
        // The first file to claim an entry name keeps it, ignoring case. If two scenes share a
        // folder, the second one's Unit.txt is not added again, so WriteBundle finds no
        // duplicates.
        for (const Source& source : sources)
            if (AsciiCase::Equals(source.Entry, entry))
                return;
        sources.push_back({file, std::move(entry)});
    };
    for (const auto& [id, row] : scenes.GetData()) {
        (void)id;
        // The folder the scene loader fetches the scene's bundle from.
        const std::string folder = SceneLoader::SceneBundleDirectory(row->m_SceneLogicFile);
        // The names "." and ".." would also place the bundle outside a folder of its own under
        // scene.
        if (folder.empty() || folder == "." || folder == ".." || folder == row->m_SceneLogicFile)
            continue;  // no scene data of its own (a menu scene)
        // These three get fixed entry names whatever the table calls the files, while story files
        // below keep their own file names without the directory.
        add(folder, row->m_UnitFile, "Unit.txt");
        add(folder, row->m_SceneLogicFile, "SceneLogic.txt");
        add(folder, row->m_AiPathFile, "AiPathPoint.txt");
        for (const std::string& story : row->m_StoryDslFile)
            add(folder, story, std::filesystem::path(story).filename().string());
    }
    // The map is sorted, so bundles are written in folder-name order. The first failure ends the
    // loop and leaves those already written in place.
    for (const auto& [folder, sources] : folders)
        if (!WriteBundle(dataRoot, sources,
                         BundleFolder(appFolder) / "scene" / folder /
                             ("scene" + std::string(Engine::AssetBundle::FileExtension)),
                         report, error))
            return false;
    return true;
}

// Stops at the first step that fails; bundles from earlier steps stay on disk. The report is added
// to by each step and not cleared here, so it should be empty on entry.
bool PackApplication(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, Report& report,
                     std::string& error)
{
    const std::filesystem::path folder = BundleFolder(appFolder);
    return PackTableBundle(dataRoot, folder / c_TableBundleName, report, error) &&
           PackConfigBundle(dataRoot, folder / "conf.assetbundle", report, error) &&
           PackSkillBundle(dataRoot, folder / c_SkillBundleName, report, error) &&
           PackSceneBundles(dataRoot, appFolder, report, error);
}

}
