/*
 * Moves resource files between bundles, downloaded bytes and the disk, and keeps the client
 * resource list in step with what was stored. SaveCacheAB records a resource once its bytes are in
 * place, and SearchUpgradeRes compares the server's table with the client's state to find what is
 * still due. ExtractResSheet is the one stepped operation: it spreads its writes over several
 * frames and reports through the progress record and s_UpdateError, while the others return their
 * result directly.
 */
#include "frontend/resupdate/ResUpdateTool.h"

#include <openssl/evp.h>

#include <cmath>
#include <filesystem>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "frontend/resupdate/ZipHelper.h"

// Returns null on failure in both forms. A null from the engine sets Create_Assetbundle_Error; an
// exception is logged and leaves s_UpdateError as it was, so a caller that needs a code of its own
// sets it after the call, as LoadResVersionImpl does.
std::shared_ptr<Engine::AssetBundle> ResUpdateTool::LoadAssetBundle(const std::string& abUrl)
{
    try {
        std::string error;
        std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(abUrl, &error);
        if (!bundle) {
            Engine::Console::LogError("LoadAssetBundle null url:" + abUrl);
            if (!error.empty())
                Engine::Console::LogError(error);
            ResUpdateControler::s_UpdateError = ResUpdateError::Create_Assetbundle_Error;
        }
        return bundle;
    } catch (const std::exception& e) {
        Engine::Console::LogError("LoadAssetBundle failed abUrl:" + abUrl + " ex:" + e.what());
        return nullptr;
    }
}

bool ResUpdateTool::SaveCacheAB(const std::optional<std::string_view>& bytes, const std::string& abName,
                                const std::string& md5, bool isUnzip)
{
    // Refuses a missing value only; zero bytes are a value and go on to be stored.
    if (!bytes) {
        ResLoadHelper::Log("SaveCacheAB bytes null or empty data;" + abName);
        return false;
    }
    try {
        // Tested before the name is joined to the cache root, so a refused name creates no folder.
        // This throw and those below end in the catch, which logs them and returns false.
        if (!ResFileStore::IsSafeRelativeName(abName))
            throw ClientException("the name is rooted or leaves the cache folder");
        std::string path = ResLoadHelper::GetCachedURLAbs() + abName;
        std::string folder = std::filesystem::path(path).parent_path().string();
        std::error_code code;
        std::filesystem::create_directories(folder, code);
        if (code)
            throw ClientException("cannot create " + folder + ": " + code.message());
        // An archive is unpacked into the folder that would hold abName, and abName itself is not
        // written here: for "a/b.zip" the contents go to "a" under the cache root. The list entry
        // below still carries the archive's name.
        if (ResUpdateControler::s_EnableZip && isUnzip) {
            if (!ZipHelper::UnzipFile(*bytes, folder))
                return false;
        } else {
            std::string error;
            if (!ResFileStore::WriteAtomically(path, *bytes, error))
                throw ClientException(error);
        }
        // The list changes in memory only; ResVersionLoader::SaveClientResVersion is what writes
        // it to disk. A known name is updated in place and stops being a build-in entry, so
        // storing it twice adds no second row.
        ClientResVersionProvider& list = ClientResVersionProvider::Instance();
        if (ClientResVersionData* entry = list.GetDataByName(abName)) {
            entry->m_MD5 = md5;
            entry->m_IsBuildIn = false;
        } else {
            auto added = std::make_unique<ClientResVersionData>();
            added->m_Name = abName;
            added->m_MD5 = md5;
            list.AddData(std::move(added));
        }
        ++ResUpdateControler::DownLoadNum;
        return true;
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog("SaveCacheAB abName:" + abName + "ex:" + e.what());
        return false;
    }
}

// Appends to list without clearing it. The result is true even if nothing needs a download, so a
// caller has to look at the list itself.
bool ResUpdateTool::SearchUpgradeRes(std::vector<int>& list)
{
    for (const auto& row : ResVersionProvider::Instance().GetData())
        if (ResLoadHelper::IsResNeedUpdate(row->m_AssetBundleName, row->m_MD5))
            list.push_back(row->m_Id);
    return true;
}

std::string ResUpdateTool::FormatNumber(double x) { return StringFormat("{0:N2}", x); }

// The limits are strict: 1536 gives "1.50KB/S", and exactly 1048576 is already "1.00M/S".
std::string ResUpdateTool::FormatSpeed(double s)
{
    if (s < 1024.0)
        return StringFormat("{0:N2}B/S", s);
    if (s < 1048576.0)
        return StringFormat("{0:N2}KB/S", s / 1024.0);
    return StringFormat("{0:N2}M/S", s / 1048576.0);
}

std::string ResUpdateTool::Md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw ClientException("MD5 cannot be computed");
    static constexpr char c_Hex[] = "0123456789abcdef";
    std::string text;
    // High half first, then the low one: the byte 0x3F becomes "3f", and the 16 bytes of an MD5
    // become 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        text += c_Hex[digest[i] >> 4];
        text += c_Hex[digest[i] & 0xF];
    }
    return text;
}

std::string ResUpdateTool::GetChannelName()
{
    return ResUpdateControler::s_ChannelName.empty() ? std::string(ResUpdateControler::s_DefaultChannelName)
                                                     : ResUpdateControler::s_ChannelName;
}

void ResUpdateTool::SetChannelNameByChannelId(const std::string& id)
{
    ResUpdateControler::s_ChannelName =
        id == c_StoreChannelId ? c_StoreChannelName : ResUpdateControler::s_DefaultChannelName;
}

// Copies the files named in the bundle's list asset into the sheet cache folder. The list is a
// count line followed by the names: "2", "a.txt", "b.txt" asks for two files. They are written one
// by one, so a failure midway leaves the earlier ones on disk. A missing or empty list asset
// extracts nothing and still ends as done. Given a bundle, the routine unloads it on both its
// failing and its successful ends, so the caller must not unload it as well.
Engine::Routine ResUpdateTool::ExtractResSheet(std::shared_ptr<ResAsyncInfo> info,
                                               std::shared_ptr<Engine::AssetBundle> bundle)
{
    if (!bundle)
        co_return;
    // Marks the failure and unloads the bundle but cannot leave the routine, so a co_return has to
    // follow each call.
    auto fail = [&](const std::string& line, const std::string& why) {
        ResLoadHelper::ErrLog("ExtractResSheet skip file :" + line + " ex:" + why);
        info->IsError = true;
        ResUpdateControler::s_UpdateError = ResUpdateError::LoadResSheet_Extract_Error;
        bundle->Unload(false);
    };
    std::string folder = Engine::Application::PersistentDataPath() + "/" + ResUpdateControler::s_ResSheetCachePath;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        fail(folder, made.message());
        co_return;
    }
    std::vector<std::string> patterns;
    // Cuts the pattern text at the separator and drops empty pieces: were the separator ';',
    // "x;;y" would give "x" and "y". After the last piece rest becomes empty, which ends the loop.
    for (std::string_view rest = ResUpdateControler::s_ResSheetPattern; !rest.empty();) {
        std::size_t cut = rest.find_first_of(ResUpdateControler::s_ConfigSplit);
        std::string_view piece = rest.substr(0, cut);
        if (!piece.empty())
            patterns.emplace_back(piece);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    std::shared_ptr<Engine::TextAsset> list = bundle->LoadAsset<Engine::TextAsset>(ResUpdateControler::s_ResSheetFile);
    if (list && list->Size() > 0) {
        std::string error;
        if (!ResFileStore::WriteAtomically(folder + ResUpdateControler::s_ResSheetFile, list->Bytes(), error)) {
            fail(ResUpdateControler::s_ResSheetFile, error);
            co_return;
        }
        std::vector<std::string> lines;
        std::string_view text = list->Bytes();
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        // "\r\n" counts as one break, while empty lines are kept because they count as entries. At
        // the end of the text substr(end, 2) is an empty view, which is still in range, and pos
        // then passes the size and stops the loop.
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string_view::npos)
                end = text.size();
            lines.emplace_back(text.substr(pos, end - pos));
            pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        }
        std::optional<int> count;
        if (!lines.empty()) {
            std::string first = lines.front();
            // Both erases cope with a blank line: the first clears it through npos, and in the
            // second npos + 1 wraps to 0.
            first.erase(0, first.find_first_not_of(" \t"));
            first.erase(first.find_last_not_of(" \t") + 1);
            char* end = nullptr;
            long value = std::strtol(first.c_str(), &end, 10);
            // The whole line has to be a number: "12x" stops strtol at the 'x' and leaves count
            // unset.
            if (!first.empty() && end && *end == '\0' && value >= 0 && value <= 1000000)
                count = static_cast<int>(value);
        }
        // The count line takes a place of its own, so a count of 3 needs at least 4 lines. Lines
        // beyond the count are ignored.
        if (!count || static_cast<std::size_t>(*count) + 1 > lines.size()) {
            fail(ResUpdateControler::s_ResSheetFile,
                 !count ? "the first line is not a file count" : "the list names fewer files than its count");
            co_return;
        }
        for (int i = 1; i <= *count; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            std::string trimmed = line;
            trimmed.erase(0, trimmed.find_first_not_of(" \t"));
            // The trimmed copy serves only to spot blank lines; the name is used as written. The
            // pattern filter comes before the path test, so a name it drops is logged and skipped,
            // while a matching name that leaves the folder fails the whole extraction. An asset
            // that is missing or empty is passed over without a log line.
            if (trimmed.empty() || !ResLoadHelper::CheckFilePatternEndWith(line, &patterns)) {
                ResLoadHelper::Log("ExtractResSheet skip file:" + line);
            } else if (!ResFileStore::IsSafeRelativeName(line)) {
                fail(line, "the name is rooted or leaves the data folder");
                co_return;
            } else if (auto asset = bundle->LoadAsset<Engine::TextAsset>(line); asset && asset->Size() > 0) {
                std::string error;
                if (!ResFileStore::WriteAtomically(folder + line, asset->Bytes(), error)) {
                    fail(line, error);
                    co_return;
                }
            }
            // Yields a frame after every tenth entry, skipped ones included. The progress runs
            // from 0.3 towards 0.5: with 50 entries, number 10 reports 0.34 and number 50 reports
            // 0.5.
            if (i % 10 == 0) {
                ResUpdateControler::OnUpdateProgress(static_cast<float>(i) * 0.2f / static_cast<float>(*count) + 0.3f);
                co_await Engine::Wait::NextFrame{};
            }
        }
    }
    bundle->Unload(false);
    info->IsDone = true;
    info->Progress = 1.0f;
}
