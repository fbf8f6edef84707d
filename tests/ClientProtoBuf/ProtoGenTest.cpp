// The generator on schemas other than the protocol's: the codec's type count
// and the key of its enumeration follow the schema, with no edit of the
// generator when types are added.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Fixture that gives each test its own directory and runs the two tools there through the shell. A
// test calls GenerateCodec with the schema text, then uses Read on the generated sources or on
// protogen.err.
class ProtoGen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side apart, and the test name does
        // the same for tests within one process.
        m_Dir =
            std::filesystem::temp_directory_path() / ("protogen-tests-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by an aborted run could carry the same name.
        // It is removed first so that old output cannot satisfy a check; creating "out" then
        // creates m_Dir as its parent.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir / "out");
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    // Runs protoc and then "protogen codec" on one schema file; true when both succeed.
    bool GenerateCodec(const std::string& schema)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before protoc opens it. A second call in the same test overwrites the schema,
        // but "out" is not emptied between calls.
        std::ofstream(m_Dir / "Mini.proto") << schema;
        // The quotes let the path contain spaces. The shell joins the quoted directory and the
        // bare tail after it, such as /Mini.desc, into one word.
        const std::string quoted = "'" + m_Dir.string() + "'";
        // Source info carries the schema's comments into the descriptor set. Without it the
        // "presence" marks, which are plain comments, would not reach the generator.
        const std::string protoc = std::string("'") + PROTOC_EXECUTABLE + "' --proto_path=" + quoted +
                                   " --descriptor_set_out=" + quoted +
                                   "/Mini.desc --include_imports --include_source_info " + quoted + "/Mini.proto";
        if (std::system(protoc.c_str()) != 0)
            return false;
        // The first 2 is an argument for the generator; the 2> after it redirects error output to
        // protogen.err, which is replaced on each run. That file is what the tests print or search
        // when a schema is refused.
        const std::string protogen = std::string("'") + PROTOGEN_EXECUTABLE + "' codec " + quoted + "/Mini.desc " +
                                     quoted + "/out 2 2>" + quoted + "/protogen.err";
        return std::system(protogen.c_str()) == 0;
    }

    // A file that cannot be opened yields an empty string, not an exception, so a missing output
    // shows up as a failed search in the test.
    std::string Read(const std::filesystem::path& relative) const
    {
        std::ifstream in(m_Dir / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_Dir;
};

// The lower-case "beta" is deliberate in effect: by plain character codes it would sort after
// "Zeta", while by lower-cased names it comes between Alpha and Zeta.
constexpr const char* c_Schema = R"(syntax = "proto2";
package MerrowgateMessage;
message Alpha { optional int32 a = 1; }
message Zeta {
  enum Kind { ONE = 0; TWO = 1; }
  optional Kind kind = 1;
}
message beta { optional string b = 1; }
)";

TEST_F(ProtoGen, KeysHeaderFollowsTheSchema)
{
    ASSERT_TRUE(GenerateCodec(c_Schema)) << Read("protogen.err");
    const std::string keys = Read("out/ProtobufSerializer/ProtobufSerializerKeys.h");
    // alpha, beta, zeta, zeta.kind: the order of the lower-cased names.
    EXPECT_NE(keys.find("TypeCount = 4;"), std::string::npos) << keys;
    // Keys count from 0: alpha 0, beta 1, zeta 2, zeta.kind 3. The nested enumeration counts as a
    // type of its own, which makes four.
    EXPECT_NE(keys.find("EnumKey = 3;"), std::string::npos) << keys;
    EXPECT_NE(keys.find("using Enumeration = ::MerrowgateMessage::Zeta::Kind;"), std::string::npos) << keys;
    EXPECT_NE(keys.find("#include \"ClientProtoBuf/Mini.h\""), std::string::npos) << keys;
    EXPECT_NE(Read("out/ProtobufSerializer/ProtobufSerializerKeyTable.cpp").find("\"MerrowgateMessage.Zeta.Kind\""),
              std::string::npos);

    // A type that sorts first shifts the enumeration's key; the generator needs no edit.
    ASSERT_TRUE(GenerateCodec(std::string(c_Schema) + "message Aardvark { optional bool x = 1; }\n"))
        << Read("protogen.err");
    // The header has to be read again, since keys still holds the text of the first run. With
    // aardvark at 0 the others move up by one, so zeta.kind goes from 3 to 4.
    const std::string shifted = Read("out/ProtobufSerializer/ProtobufSerializerKeys.h");
    EXPECT_NE(shifted.find("TypeCount = 5;"), std::string::npos) << shifted;
    EXPECT_NE(shifted.find("EnumKey = 4;"), std::string::npos) << shifted;
}

TEST_F(ProtoGen, RefusesASchemaWithoutExactlyOneEnumeration)
{
    // Colour stands at the top level and Kind inside Zeta; both count, so this schema has two
    // enumerations.
    EXPECT_FALSE(GenerateCodec(std::string(c_Schema) + "enum Colour { RED = 0; }\n"));
    EXPECT_NE(Read("protogen.err").find("the codec serves one enumeration; the schema has"), std::string::npos)
        << Read("protogen.err");
    EXPECT_FALSE(
        GenerateCodec("syntax = \"proto2\";\npackage MerrowgateMessage;\nmessage Alpha { optional int32 a = 1; }\n"));
    EXPECT_NE(Read("protogen.err").find("the schema has none"), std::string::npos) << Read("protogen.err");
}

// A field marked "presence" is written whenever it is set; the mark is
// refused where the field has no such state to keep.
TEST_F(ProtoGen, PresenceMarksOptionalScalarsOnly)
{
    // The mark on a follows other words in the same comment, so it must be found there too. The
    // field plain has no mark and shows the contrast.
    const std::string marked = R"(syntax = "proto2";
package MerrowgateMessage;
message Alpha {
  optional int32 a = 1;  // own numbering; presence
  optional int32 plain = 2;
}
message Zeta {
  enum Kind { ONE = 0; TWO = 1; }
  optional Kind kind = 1;  // presence
}
)";
    ASSERT_TRUE(GenerateCodec(marked)) << Read("protogen.err");
    // The routines are searched as one text, so the checks do not depend on which of the two
    // sources holds a given message.
    std::string routines;
    for (const char* chunk : {"out/ProtobufSerializer/CodecRoutines0.cpp", "out/ProtobufSerializer/CodecRoutines1.cpp"})
        routines += Read(chunk);
    EXPECT_NE(routines.find("if (value.has_a())"), std::string::npos) << routines;
    EXPECT_NE(routines.find("if (value.has_kind()) {"), std::string::npos) << routines;
    // Without the mark the value decides: a plain set to 0 is not written, whereas an a set to 0
    // is, because its test is has_a().
    EXPECT_NE(routines.find("if (value.plain() != 0)"), std::string::npos) << routines;

    // Each line breaks the rule in one way: a required number, an optional text and a repeated
    // number.
    for (const char* field : {"required int32 r = 3;  // presence", "optional string t = 3;  // presence",
                              "repeated int32 l = 3;  // presence"}) {
        SCOPED_TRACE(field);
        std::string schema = marked;
        const std::string plain = "optional int32 plain = 2;";
        // The unmarked field gives way to the bad one, while the valid marks on a and kind stay.
        // The refusal can therefore come only from the new field.
        schema.replace(schema.find(plain), plain.size(), field);
        EXPECT_FALSE(GenerateCodec(schema));
        EXPECT_NE(Read("protogen.err").find("only optional numbers, flags and enumerations are marked presence"),
                  std::string::npos)
            << Read("protogen.err");
    }
}

}  // namespace
