/*
 * Builds a downloadable resource set in nested zips: files under the chosen Resources folders
 * become numbered bundles, and three configuration bundles describe them and carry the client's
 * text files. PackServer writes the bundles first, because the version table needs the MD5 and
 * size of each finished file, and hands the list to ConfigBundles. PackPackage calls ConfigBundles
 * with an empty list, so the package gets the same sheet but a version table with no rows.
 * Archives are made in memory by ZipInMemory and reach the disk through WriteAll. Functions return
 * false and stop at the first failure, with the reason in error.
 */
#include "tools/packtables/ResourceSetPacker.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

namespace ResourceSetPacker {

namespace fs = std::filesystem;

namespace {
// False means the file could not be opened or read; an empty file is a success with empty bytes.
// No error text is set here, so callers that treat false as a failure add their own.
bool ReadAll(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Replaces path in one step: the bytes go to a temporary file in the same folder, which is then
// renamed over the target. A reader sees the old file or the whole new one, not a partly written
// one.
bool WriteAll(const fs::path& path, const std::string& bytes, std::string& error)
{
    std::error_code code;
    // The result is not tested here: if the folder could not be made, opening the temporary file
    // fails and the flush check below reports it.
    fs::create_directories(path.parent_path(), code);
    fs::path temporary = path;
    // The process id keeps two runs that write the same target from sharing a temporary file.
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Writes are buffered, so a full disk may show only at the flush. A failed open is caught
        // here too, since the stream is then already in a failed state.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary.string() + ": " + code.message();
        return false;
    }
    return true;
}

// The version is a parameter of its own because the server's file carries options.Version while
// the package's carries a fixed one; the other settings come from options in both cases.
std::string VersionFile(const Options& options, const std::string& version)
{
    return "[AppSetting]\r\nVersion=" + version + "\r\nPlatform=" + options.Platform +
           "\r\nAppName=" + options.AppName + "\r\nChannel=" + options.Channel +
           "\r\nResServerURL=" + options.ResServerURL +
           "\r\nForceDownloadURL=\r\n\r\n[Runtime]\r\nCurChapter=" + std::to_string(options.Chapter) +
           "\r\nIsResVersionConfigCached=False\r\nIsAssetDBConfigCached=False\r\nIsResCacheConfigCached=False\r\n"
           "IsResSheetConfigCached=False\r\n";
}

// A configuration bundle as served: a zip holding the bundle of that name.
bool ConfigBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets,
                  std::string& served, std::string& error)
{
    std::string inner;
    return ZipInMemory(assets, inner, error) && ZipInMemory({{name, inner}}, served, error);
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
}

// An MD5 digest is 16 bytes, so the text has 32 lower-case digits. The high half of a byte comes
// first and zeros are kept: 0x0A gives "0a".
std::string Md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char c_Hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += c_Hex[digest[i] >> 4];
        text += c_Hex[digest[i] & 0xF];
    }
    return text;
}

// Returns the finished archive in bytes. The entries' contents are not copied on being added, so
// they must stay unchanged until zip_close has read them; the caller's vector ensures that for the
// length of the call.
bool ZipInMemory(const std::vector<std::pair<std::string, std::string>>& entries, std::string& bytes,
                 std::string& error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!target) {
        error = zip_error_strerror(&zipError);
        return false;
    }
    // The archive takes over one reference to target and drops it on close or discard. This second
    // reference keeps the buffer alive so that it can be read back afterwards.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        error = zip_error_strerror(&zipError);
        zip_source_free(target);
        return false;
    }
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        // With the overwrite flag, a repeated name replaces the earlier entry instead of failing.
        // The archive owns source once it is added; if adding fails, it is still ours to free.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            error = zip_strerror(archive);
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            zip_source_free(target);
            return false;
        }
    }
    // The archive is only put together here. After a failed close the handle is still open, hence
    // the discard.
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return false;
    }
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
        error = "cannot read the archive back";
        zip_source_free(target);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(stat.size));
    zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        error = "cannot read the archive back";
        return false;
    }
    return true;
}

fs::path ServerFolder(const fs::path& serverRoot, const Options& options)
{
    // With the default options this is serverRoot/mecha/android_official.
    return serverRoot / options.AppName / (options.Platform + "_" + options.Channel);
}

fs::path PackageResFolder(const fs::path& appFolder) { return appFolder / "assets" / "ResFile"; }

namespace {
// Writes ResVersion.ab, ResCache.ab and ResSheet.ab into folder. An empty bundle list is valid:
// the version table is then just its header, and both cache rows have an empty Assets column.
bool ConfigBundles(const fs::path& dataRoot, const fs::path& folder, const std::vector<Bundle>& bundles,
                   std::string& error)
{
    std::string table = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n";
    std::string assets;
    for (const Bundle& bundle : bundles) {
        table += std::to_string(bundle.Id) + "\t" + bundle.Name + "\t" + bundle.AssetName + "\t" + bundle.ShortName +
                 "\t" + bundle.Md5 + "\t" + std::to_string(bundle.Size) + "\n";
        // Ids are joined without a trailing separator: bundles 1, 2 and 3 give "1;2;3". In the
        // cache table, row 1 then lists "1" and links to row 2, which lists "1;2;3".
        assets += (assets.empty() ? "" : ";") + std::to_string(bundle.Id);
    }
    // Level 1's row names its first bundle and links to the row of all of them.
    std::string first = bundles.empty() ? std::string() : std::to_string(bundles.front().Id);
    std::string cache = "Id\tChapter\tCacheType\tResId\tAssets\tLinks\n1\t1\tlevel\t1\t" + first +
                        "\t2\n2\t1\tui\t-1\t" + assets + "\t\n";
    // The sheet: the client's data files.
    std::vector<std::pair<std::string, std::string>> sheet;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataRoot / "Client"))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            names.push_back("Client/" + entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the list and the archive order the same for
    // the same set of files.
    std::sort(names.begin(), names.end());
    // The list is a count followed by one name per line. Two files a.txt and b.txt give "2",
    // "Client/a.txt", "Client/b.txt", and those names are also the entry names in the sheet.
    std::string list = std::to_string(names.size()) + "\n";
    for (const std::string& name : names) {
        std::string bytes;
        if (!ReadAll(dataRoot / name, bytes)) {
            error = "cannot read " + (dataRoot / name).string();
            return false;
        }
        list += name + "\n";
        sheet.emplace_back(name, bytes);
    }
    sheet.insert(sheet.begin(), {"list.txt", list});
    std::string served;
    // The steps run left to right and stop at the first failure; served is reused, so each bundle
    // must be written before the next one is built.
    return ConfigBundle("ResVersion.ab", {{"ResVersion_ab.txt", table}}, served, error) &&
           WriteAll(folder / "ResVersion.ab", served, error) &&
           ConfigBundle("ResCache.ab", {{"ResCache_ab.txt", cache}}, served, error) &&
           WriteAll(folder / "ResCache.ab", served, error) && ConfigBundle("ResSheet.ab", sheet, served, error) &&
           WriteAll(folder / "ResSheet.ab", served, error);
}
}

// Clears bundles and fills it in id order. After a failure it holds the bundles written up to
// then, whose files stay on disk.
bool PackServer(const fs::path& dataRoot, const fs::path& serverRoot, const Options& options,
                std::vector<Bundle>& bundles, std::string& error)
{
    fs::path folder = ServerFolder(serverRoot, options);
    bundles.clear();
    // Ids run on across the folders, in the order of BundleFolders and then by sorted path. Adding
    // or removing a file therefore shifts the ids of those after it.
    int id = 1;
    for (const std::string& sub : options.BundleFolders) {
        fs::path source = dataRoot / "Resources" / sub;
        std::error_code code;
        // A listed folder that the data root lacks is skipped, not an error.
        if (!fs::is_directory(source, code))
            continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(source))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::string bytes;
            if (!ReadAll(file, bytes)) {
                error = "cannot read " + file.string();
                return false;
            }
            std::string relative = fs::relative(file, dataRoot / "Resources").generic_string();
            Bundle bundle;
            bundle.Id = id++;
            // For Resources/UI/Main.prefab, relative is "UI/Main.prefab", the stem "UI/Main" and
            // the name "res/ui/main.ab". Only the bundle name is lowered; the asset names keep
            // their case.
            std::string stem = fs::path(relative).replace_extension().generic_string();
            bundle.Name = "res/" + Lower(stem) + ".ab";
            bundle.AssetName = relative;
            bundle.ShortName = stem;
            std::string inner;
            std::string served;
            // The inner zip holds the asset under its relative path; the outer one holds that zip
            // under the bundle's bare file name, "main.ab" in the example.
            if (!ZipInMemory({{relative, bytes}}, inner, error) ||
                !ZipInMemory({{fs::path(bundle.Name).filename().string(), inner}}, served, error) ||
                !WriteAll(folder / bundle.Name, served, error))
                return false;
            // Taken from the outer zip, the very bytes written to disk, not from the asset or the
            // inner zip.
            bundle.Md5 = Md5Hex(served);
            bundle.Size = served.size();
            bundles.push_back(bundle);
        }
    }
    std::string servers;
    ReadAll(dataRoot / "Client" / "ServerConfig.txt", servers);
    // ServerVersion.txt comes after the bundles and tables, so a run that fails earlier does not
    // announce the new version.
    return ConfigBundles(dataRoot, folder, bundles, error) &&
           WriteAll(folder / "ServerVersion.txt", VersionFile(options, options.Version), error) &&
           WriteAll(folder / "ServerConfig.txt", servers, error) &&
           WriteAll(folder / "Notice.txt", "Resource set " + options.Version + "\n", error);
}

bool PackPackage(const fs::path& dataRoot, const fs::path& appFolder, const Options& options, std::string& error)
{
    fs::path folder = PackageResFolder(appFolder);
    std::vector<Bundle> none;
    // The package states version 1.0.0 whatever options.Version holds.
    return ConfigBundles(dataRoot, folder, none, error) &&
           WriteAll(folder / "ClientVersion.txt", VersionFile(options, "1.0.0"), error) &&
           WriteAll(folder / "ClientResVersion_ab.txt", "\xEF\xBB\xBFName\tMD5\tIsBuildIn\n", error);
}

}
