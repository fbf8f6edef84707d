// Bundles from the resource server are not trusted: an archive that claims
// or inflates to huge sizes must be refused entry by entry, with one line
// naming the bundle and the entry, before the memory is taken.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/AssetDecoder.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::AssetBundle;
using Engine::ConsoleLevel;
using Engine::TextAsset;

// Compression method numbers of the zip format, which RawZip copies into both headers of an entry.
constexpr std::uint16_t kStore = 0;
constexpr std::uint16_t kDeflate = 8;

// One entry as it is written, sizes and checksum included, so that a test
// can make them lie.
struct RawEntry {
    std::string Name;
    std::string Data;
    std::uint16_t Method = kStore;
    // Checksum of the uncompressed bytes, as zip defines it, also for a deflated entry.
    std::uint32_t Crc = 0;
    // The uncompressed size the archive will claim. It is independent of Data, whose real length
    // is written as the compressed size, so changing this field alone makes an entry lie.
    std::uint32_t Size = 0;
};

// Builds an honest uncompressed entry: "fine" gets a Size of 4 and the checksum of those four
// bytes. Tests that need a false claim change Size afterwards.
RawEntry Stored(std::string name, std::string content)
{
    // The content is copied rather than moved, because the checksum below still reads it.
    RawEntry entry{std::move(name), content, kStore, 0, static_cast<std::uint32_t>(content.size())};
    entry.Crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    return entry;
}

// `size` zero bytes, deflated without ever holding them all.
RawEntry DeflatedZeros(std::string name, std::uint32_t size)
{
    RawEntry entry{std::move(name), {}, kDeflate, 0, size};
    z_stream stream{};
    // Negative window bits make zlib write raw deflate data without its own header and trailer,
    // which is the form a zip entry holds.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // One mebibyte of zeros is fed again and again, so memory use stays the same however large the
    // entry is.
    const std::string zeros(1 << 20, '\0');
    std::string out(1 << 16, '\0');
    std::uint32_t left = size;
    uLong crc = crc32(0, nullptr, 0);
    int flush = Z_NO_FLUSH;
    do {
        // For 3000 bytes the first chunk is 3000 and nothing is left, so the first pass already
        // finishes the stream. Larger sizes take full chunks until the remainder.
        std::uint32_t chunk = std::min<std::uint32_t>(left, static_cast<std::uint32_t>(zeros.size()));
        left -= chunk;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), chunk);
        // Set again on each pass because deflate moves next_in forward. The cast only satisfies
        // zlib's non-const field; deflate reads its input and does not write to it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = chunk;
        // The finishing flush goes with the last chunk; without it the stream would have no end
        // marker. A size of zero also takes this path once and gives a valid empty stream.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled output buffer may mean that more output is waiting, so deflate is
        // called again until it leaves room. Stopping earlier would lose compressed bytes.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            // Appends just what this call produced: the buffer size less the space left over.
            entry.Data.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    entry.Crc = static_cast<std::uint32_t>(crc);
    return entry;
}

// A zip archive written byte by byte: local headers, central directory and
// end record, each carrying the entry's sizes as given.
std::string RawZip(const std::vector<RawEntry>& entries)
{
    std::string zip;
    // The central directory is gathered on the side while the local entries are written, then
    // appended after them in the same order.
    std::string directory;
    // Writes the 26 bytes that a local header and a central record have in common. Sharing them
    // means both places carry the same claimed size, so a reader gets the same claim from either.
    auto header = [](std::string& out, const RawEntry& entry) {
        PutLittleEndian(out, 20, 2);
        PutLittleEndian(out, 0, 2);
        PutLittleEndian(out, entry.Method, 2);
        PutLittleEndian(out, 0, 2);
        PutLittleEndian(out, 0x21, 2);
        PutLittleEndian(out, entry.Crc, 4);
        // The real length of the data, even when the claimed size is false. Readers find the end
        // of the data by it, so the archive stays readable as a whole.
        PutLittleEndian(out, static_cast<std::uint32_t>(entry.Data.size()), 4);
        PutLittleEndian(out, entry.Size, 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(entry.Name.size()), 2);
        PutLittleEndian(out, 0, 2);
    };
    for (const RawEntry& entry : entries) {
        // Taken before the local header is written, since the central record must point at that
        // header's first byte. If the first entry is "fine.txt" holding "fine", the second starts
        // at 30 + 8 + 4 = 42.
        auto offset = static_cast<std::uint32_t>(zip.size());
        PutLittleEndian(zip, 0x04034b50, 4);
        header(zip, entry);
        zip += entry.Name;
        zip += entry.Data;
        PutLittleEndian(directory, 0x02014b50, 4);
        PutLittleEndian(directory, 20, 2);
        header(directory, entry);
        PutLittleEndian(directory, 0, 2);
        PutLittleEndian(directory, 0, 2);
        PutLittleEndian(directory, 0, 2);
        PutLittleEndian(directory, 0, 4);
        PutLittleEndian(directory, offset, 4);
        directory += entry.Name;
    }
    // Must be read before the directory is appended; afterwards zip.size() would give its end
    // instead of its start.
    auto directoryOffset = static_cast<std::uint32_t>(zip.size());
    zip += directory;
    PutLittleEndian(zip, 0x06054b50, 4);
    PutLittleEndian(zip, 0, 2);
    PutLittleEndian(zip, 0, 2);
    // The end record holds the entry count twice, for this disk and for the whole archive; with a
    // single disk they are equal.
    PutLittleEndian(zip, static_cast<std::uint32_t>(entries.size()), 2);
    PutLittleEndian(zip, static_cast<std::uint32_t>(entries.size()), 2);
    PutLittleEndian(zip, static_cast<std::uint32_t>(directory.size()), 4);
    PutLittleEndian(zip, directoryOffset, 4);
    PutLittleEndian(zip, 0, 2);
    return zip;
}

constexpr std::uint32_t kMiB = 1024 * 1024;

class AssetBundleLimitsTest : public EngineTest {
protected:
    // Expects the archive itself to open even when an entry lies about its size, since refusals
    // come entry by entry. The default name is the one the tests look for in the error lines.
    std::shared_ptr<AssetBundle> Open(const std::vector<RawEntry>& entries, const std::string& name = "hostile.ab")
    {
        std::string error;
        auto bundle = AssetBundle::LoadFromMemory(RawZip(entries), name, &error);
        // ASSERT cannot be used in a function that returns a value, so callers check the pointer
        // themselves before using it.
        EXPECT_NE(bundle, nullptr) << error;
        return bundle;
    }

    // Counts the error lines holding the fragment; a line that holds it twice still counts once.
    static std::size_t ErrorsWith(const std::string& fragment)
    {
        std::size_t count = 0;
        for (const std::string& line : Engine::Console::Texts(ConsoleLevel::Error))
            count += line.find(fragment) != std::string::npos;
        return count;
    }
};

// The control for the other tests: with true sizes the hand-written archive loads without an
// error, so a refusal elsewhere comes from the sizes and not from a badly built zip.
TEST_F(AssetBundleLimitsTest, TheHandMadeArchiveReadsBackWhenItsSizesAreTrue)
{
    RawEntry zeros = DeflatedZeros("zeros.txt", 3000);
    auto bundle = Open({Stored("plain.txt", "plain text"), zeros});
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("plain")->Text(), "plain text");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("zeros")->Text(), std::string(3000, '\0'));
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(AssetBundleLimitsTest, ADeclaredSizeTheArchiveCannotHoldIsRefusedBeforeReading)
{
    struct Case {
        const char* What;
        RawEntry Entry;
    };
    RawEntry stored = Stored("claims.txt", std::string(123, 'x'));
    stored.Size = 500 * kMiB;
    // Deflate expands by roughly 1032 to 1 at most, so the few bytes that 4096 zeros pack into can
    // never yield 500 MiB.
    RawEntry deflated = DeflatedZeros("claims.txt", 4096);
    deflated.Size = 500 * kMiB;
    // The boundary case: five stored bytes claiming six.
    RawEntry storedLonger = Stored("claims.txt", "short");
    storedLonger.Size = 6;
    const Case cases[] = {{"stored", stored}, {"deflated", deflated}, {"stored, one byte more", storedLonger}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Cleared for each case, so that the count of one error below covers this case alone.
        Engine::Console::Clear();
        auto bundle = Open({c.Entry, Stored("fine.txt", "fine")});
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("claims"), nullptr);
        std::vector<std::string> errors = Engine::Console::Texts(ConsoleLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors.front();
        EXPECT_NE(line.find("AssetBundle hostile.ab: cannot read claims.txt"), std::string::npos) << line;
        // The message quotes the compressed length from the archive, for example 123 for the first
        // case and 5 for the last.
        EXPECT_NE(line.find("more than its " + std::to_string(c.Entry.Data.size()) + " stored bytes can hold"),
                  std::string::npos)
            << line;
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("fine")->Text(), "fine");
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleLimitsTest, AnEntryOverTheEntryCapIsRefusedAndTheOthersStillLoad)
{
    // Four deflate entries of zeros, each over the cap: a few hundred
    // kilobytes of archive.
    RawEntry bomb = DeflatedZeros("bomb0.bin", static_cast<std::uint32_t>(AssetBundle::MaxAssetSize + kMiB));
    std::vector<RawEntry> entries;
    for (int i = 0; i < 4; ++i) {
        RawEntry copy = bomb;
        copy.Name = "bomb" + std::to_string(i) + ".anim";
        entries.push_back(std::move(copy));
    }
    entries.push_back(Stored("fine.txt", "fine"));
    auto bundle = Open(entries);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->LoadAllAssets(Engine::AssetKind::AnimationClip).empty());
    EXPECT_EQ(ErrorsWith("over the limit of " + std::to_string(AssetBundle::MaxAssetSize) + " bytes"), 4u);
    EXPECT_EQ(ErrorsWith("AssetBundle hostile.ab: cannot read bomb2.anim"), 1u);
    // Together with the count above, this shows that the four refusals are the only errors.
    EXPECT_EQ(Engine::Console::ErrorCount(), 4u);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("fine")->Text(), "fine");
}

TEST_F(AssetBundleLimitsTest, ABundleStopsInflatingAtItsTotalCap)
{
    // The quotient of 2 means that the total has room for two full entries but not for three.
    static_assert(AssetBundle::MaxInflatedTotal / AssetBundle::MaxAssetSize == 2,
                  "the fixture fills the cap in three entries");
    // One mebibyte under the entry cap, so no part is refused for its own size. If the total is
    // exactly twice the entry cap, two parts leave 2 MiB: too little for the third, ample for
    // small.txt.
    auto part = static_cast<std::uint32_t>(AssetBundle::MaxAssetSize - kMiB);
    RawEntry zeros = DeflatedZeros("part0.png", part);
    std::vector<RawEntry> entries;
    for (int i = 0; i < 3; ++i) {
        RawEntry copy = zeros;
        copy.Name = "part" + std::to_string(i) + ".png";
        entries.push_back(std::move(copy));
    }
    entries.push_back(Stored("small.txt", "small"));
    auto bundle = Open(entries);
    ASSERT_NE(bundle, nullptr);
    // Zeros are no image: the first two inflate and fail to decode, the
    // third would pass the total and is not inflated.
    EXPECT_TRUE(bundle->LoadAllAssets(Engine::AssetKind::Texture).empty());
    // The wording tells the stages apart: "cannot load" means the bytes were inflated but not
    // decoded, "cannot read" means they were never inflated.
    EXPECT_EQ(ErrorsWith("cannot load part0.png as a texture"), 1u);
    EXPECT_EQ(ErrorsWith("cannot load part1.png as a texture"), 1u);
    EXPECT_EQ(ErrorsWith("AssetBundle hostile.ab: cannot read part2.png"), 1u);
    EXPECT_EQ(ErrorsWith("the bundle may inflate " + std::to_string(AssetBundle::MaxInflatedTotal) + " bytes in all"),
              1u);
    // An entry read before is not counted again, and a small one still fits.
    Engine::Console::Clear();
    EXPECT_EQ(bundle->LoadAsset("part0"), nullptr);
    EXPECT_EQ(ErrorsWith("cannot load part0.png as a texture"), 1u);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("small")->Text(), "small");
}

TEST_F(AssetBundleLimitsTest, ATextAssetOverItsCapIsRefusedBeforeInflating)
{
    auto size = static_cast<std::uint32_t>(Engine::Detail::MaxTextAssetSize + 1);
    // Both large entries have the same size, one byte over the text cap, so any difference in
    // treatment comes from their kind.
    auto bundle = Open({DeflatedZeros("Huge.txt", size), DeflatedZeros("Huge.png", size), Stored("fine.txt", "fine")});
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Huge"), nullptr);
    std::vector<std::string> errors = Engine::Console::Texts(ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors.front();
    EXPECT_NE(line.find("AssetBundle hostile.ab: cannot read Huge.txt"), std::string::npos) << line;
    EXPECT_NE(line.find("over the limit of " + std::to_string(Engine::Detail::MaxTextAssetSize) + " bytes"),
              std::string::npos)
        << line;
    // The cap is the text asset's; other kinds of that size still inflate.
    Engine::Console::Clear();
    // Null here too, but for another reason: the error asked for next shows that the zeros were
    // inflated and then failed as an image.
    EXPECT_EQ(bundle->LoadAsset("Huge.png"), nullptr);
    EXPECT_EQ(ErrorsWith("cannot load Huge.png as a texture"), 1u);
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 1u);
}

TEST_F(AssetBundleLimitsTest, TheDecoderRefusesATextAssetOverItsCap)
{
    // Real bytes handed straight to the decoder with no archive in between, so this is the
    // decoder's own check. It reports through the error string.
    std::string bytes(Engine::Detail::MaxTextAssetSize + 1, 'a');
    std::string error;
    auto asset = Engine::Detail::DecodeAsset(std::move(bytes), "Big", "test:Big.txt", ".txt",
                                             Engine::AssetKind::TextAsset, {}, error);
    EXPECT_EQ(asset, nullptr);
    EXPECT_NE(error.find("over the limit of " + std::to_string(Engine::Detail::MaxTextAssetSize) + " bytes"),
              std::string::npos)
        << error;
}

// Entries of one name in several places: the look-up keeps the archive's
// order whatever form of the name is asked, and the kind decides among them.
TEST_F(AssetBundleLimitsTest, NameLookUpsPickTheFirstMatchInArchiveOrder)
{
    // The order of this list is part of the test: the same base name appears in two folders, at
    // the root, as an image and without an extension.
    auto bundle =
        Open({Stored("a/Unit.txt", "a"), Stored("Unit.txt", "root"), Stored("b/UNIT.bytes", "b"),
              Stored("Unit.png", PngHeader(2, 2)), Stored("Unit", "bare"), Stored("c/Story.Final.dsl", "story")});
    ASSERT_NE(bundle, nullptr);
    struct Case {
        const char* Name;
        const char* Text;
    };
    // "Unit.txt" gives "a" although a root entry has exactly that path, because a/Unit.txt comes
    // first and matches by file name. Just the last extension may be left out, so "Story.Final" is
    // found and "Story" is not. "nit" shows that part of a name is no match.
    const Case cases[] = {
        {"unit", "a"},
        {"Unit.txt", "a"},
        {"UNIT.TXT", "a"},
        {"unit.bytes", "b"},
        {"b/unit", "b"},
        {"b/UNIT.BYTES", "b"},
        {"a/unit", "a"},
        {"Story.Final", "story"},
        {"story.final.DSL", "story"},
        {"c/Story.Final", "story"},
        {"Story", nullptr},
        {"c/Story", nullptr},
        {"", nullptr},
        {"nit", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto text = bundle->LoadAsset<TextAsset>(c.Name);
        // A null Text marks a name that must match nothing; Contains has to agree with LoadAsset
        // in both directions.
        if (!c.Text) {
            EXPECT_EQ(text, nullptr);
            EXPECT_FALSE(bundle->Contains(c.Name));
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), c.Text);
        EXPECT_TRUE(bundle->Contains(c.Name));
    }
    // Asking for a texture passes over the text entries that come earlier and reaches Unit.png.
    // With no kind given, the first entry wins, which is a text.
    EXPECT_NE(bundle->LoadAsset<Engine::Texture>("unit"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("UNIT")->Kind(), Engine::AssetKind::TextAsset);
    EXPECT_EQ(bundle->LoadAsset("unit.png")->Kind(), Engine::AssetKind::Texture);
    // Even when loaded objects are kept, the names can no longer be looked up.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->Contains("unit"));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("unit"), nullptr);
}

}
}
