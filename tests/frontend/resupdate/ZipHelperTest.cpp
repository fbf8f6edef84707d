/*
 * Packs and unpacks zip archives through ZipHelper and judges the outcome by the returned bool
 * together with the files found on disk. ZipBytes builds an archive from a list of entries and
 * hands it over as bytes, since UnzipFile takes the archive's content; UnzipArchiveFile takes a
 * path instead. The tests that touch the disk begin with FreshFolder and unpack below it, so that
 * leftovers and strays can be looked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ZipHelper.h"

namespace fs = std::filesystem;

namespace {
// Makes the archive on disk, reads it whole and deletes it, so that one test can call this several
// times with the same folder. A failed write is only recorded: gtest's ASSERT macros cannot be
// used in a function that returns a value.
std::string ZipBytes(const fs::path& folder, const EngineTests::ZipEntries& entries, bool store = false)
{
    fs::path path = folder / "made.zip";
    EXPECT_TRUE(EngineTests::MakeZip(path, entries, store));
    std::string bytes = EngineTests::ReadFile(path);
    fs::remove(path);
    return bytes;
}

// Counts files at any depth but no folders: a/b/inner.txt adds 1, not 3.
std::size_t FileCount(const fs::path& folder)
{
    std::size_t count = 0;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}
}

TEST(ZipHelperTest, UnpacksNestedEntriesAndOverwrites)
{
    fs::path folder = FrontendTests::FreshFolder("zip");
    fs::path out = folder / "out";
    EngineTests::WriteFile(out / "top.txt", "old");
    std::string bytes = ZipBytes(folder, {{"top.txt", "new"}, {"a/b/inner.txt", "deep"}});
    ASSERT_TRUE(ZipHelper::UnzipFile(bytes, out.string()));
    EXPECT_EQ(EngineTests::ReadFile(out / "top.txt"), "new");
    EXPECT_EQ(EngineTests::ReadFile(out / "a/b/inner.txt"), "deep");
    EXPECT_EQ(FileCount(out), 2u);  // no temporary file left behind
}

TEST(ZipHelperTest, RefusesNamesThatLeaveTheFolderAndWritesNothingOutside)
{
    // Seen from deep/out, the first two names both lead to deep/escape.txt: in the second, "a/.."
    // cancels out and the next ".." climbs one level.
    for (const char* name : {"../escape.txt", "a/../../escape.txt", "/abs.txt"}) {
        fs::path folder = FrontendTests::FreshFolder("zip");
        fs::path out = folder / "deep" / "out";
        fs::create_directories(out);
        std::string bytes = ZipBytes(folder, {{"ok.txt", "1"}, {name, "2"}});
        EXPECT_FALSE(ZipHelper::UnzipFile(bytes, out.string())) << name;
        EXPECT_FALSE(fs::exists(folder / "deep" / "escape.txt")) << name;
        EXPECT_FALSE(fs::exists(folder / "escape.txt")) << name;
        EXPECT_FALSE(fs::exists(out / "ok.txt")) << name;  // the archive is refused before anything is written
    }
}

TEST(ZipHelperTest, EmptyOrDamagedBytesFailAndCreateNothing)
{
    fs::path folder = FrontendTests::FreshFolder("zip");
    fs::path out = folder / "out";
    EXPECT_FALSE(ZipHelper::UnzipFile(std::string_view(), out.string()));
    EXPECT_FALSE(ZipHelper::UnzipFile(std::string_view("not a zip at all"), out.string()));
    std::string bytes = ZipBytes(folder, {{"data.txt", std::string(4096, 'x')}}, true);
    // Storing without compression keeps the run of x readable in the bytes, so find can reach it;
    // 10 further on is still inside the 4096.
    bytes[bytes.find("xxxx") + 10] = 'y';  // the stored entry no longer matches its checksum
    EXPECT_FALSE(ZipHelper::UnzipFile(bytes, out.string()));
    EXPECT_FALSE(fs::exists(out / "data.txt"));
    std::string whole = ZipBytes(folder, {{"data.txt", std::string(4096, 'x')}});
    // A zip keeps its directory of entries at the end, so the first half has lost it.
    EXPECT_FALSE(ZipHelper::UnzipFile(std::string_view(whole).substr(0, whole.size() / 2), out.string()));
    EXPECT_FALSE(fs::exists(out / "data.txt"));
}

TEST(ZipHelperTest, PacksAFileOntoItsOwnPathAndReadsItBack)
{
    fs::path folder = FrontendTests::FreshFolder("zip");
    fs::path file = folder / "payload.bin";
    EngineTests::WriteFile(file, "payload bytes");
    // Source and target are the same path, so the content must be read before the archive takes
    // its place.
    ASSERT_TRUE(ZipHelper::ZipFile(file.string(), file.string()));
    EXPECT_FALSE(fs::exists(folder / "payload.bin.zip"));
    fs::path out = folder / "out";
    ASSERT_TRUE(ZipHelper::UnzipArchiveFile(file.string(), out.string()));
    EXPECT_EQ(EngineTests::ReadFile(out / "payload.bin"), "payload bytes");
    EXPECT_FALSE(ZipHelper::ZipFile((folder / "missing").string(), (folder / "m.zip").string()));
    EXPECT_FALSE(fs::exists(folder / "m.zip"));
}

TEST(ZipHelperTest, AnArchiveFileHoldingItsOwnPathIsReplacedByThatEntry)
{
    fs::path folder = FrontendTests::FreshFolder("zip");
    fs::path archive = folder / "bundle.ab";
    // The entry with the archive's own name stands in the middle: last.txt must still unpack after
    // it.
    ASSERT_TRUE(EngineTests::MakeZip(archive, {{"first.txt", "1"}, {"bundle.ab", "inner"}, {"last.txt", "3"}}));
    ASSERT_TRUE(ZipHelper::UnzipArchiveFile(archive.string(), folder.string()));
    EXPECT_EQ(EngineTests::ReadFile(archive), "inner");
    EXPECT_EQ(EngineTests::ReadFile(folder / "last.txt"), "3");
    EXPECT_FALSE(fs::exists(folder / "bundle.ab.bak"));
}

TEST(ZipHelperTest, PathsCompareWithEitherSlash)
{
    EXPECT_TRUE(ZipHelper::IsPathEqual("a\\b/c", "a/b\\c"));
    // Only the slashes are interchangeable; letter case still counts.
    EXPECT_FALSE(ZipHelper::IsPathEqual("a/B", "a/b"));
}
