/*
 * Takes script bytes from disk or text from memory and parses them into the list of top-level
 * statements. Both entry points end in one private parse step, where the token stream, the error
 * record and the action object work over a text kept by one arena. That step decides the result
 * after the parser returns: entries get their resource name on success and are emptied on failure.
 * An unreadable file raises an exception, while a bad script gives false.
 */
#include "ScriptableData/ScriptableDataFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"
#include "ScriptableData/Parser/DslError.h"
#include "ScriptableData/Parser/DslParser.h"
#include "ScriptableData/Parser/DslToken.h"
#include "ScriptableData/Parser/RuntimeAction.h"

namespace ScriptableData {

using Parser::DslError;

namespace {

// Pairs bytes into 16-bit units: 0x41 0x00 in little-endian order and 0x00 0x41 in big-endian
// order both give 0x0041. Surrogates stay separate units here.
std::u16string ReadUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // The bound i + 1 keeps the second read in range: five bytes give two units and leave the
    // fifth to the check below.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Through unsigned char, because a signed byte of 0x80 or more would sign-extend into the
        // other half of the unit.
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
    }
    // An odd last byte is not a character.
    if (bytes.size() % 2 != 0)
        units.push_back(u'\uFFFD');
    return units;
}

void ReportEarlyEnd(const DslError& error, const std::string& resourceName)
{
    switch (error.GetEarlyEnd()) {
    case DslError::EarlyEnd::InputLeft:
        LogSystem::Error(
            "Script {0} not loaded: stray \"{1}\" at line {2} closes nothing and would end the script there",
            resourceName, error.GetEarlyEndToken(), error.GetEarlyEndLine());
        break;
    case DslError::EarlyEnd::StackOverflow:
        LogSystem::Error("Script {0} not loaded: nesting too deep at line {1} (the parser's stack holds {2} symbols)",
                         resourceName, error.GetEarlyEndLine(), Parser::DslParser::StackSize);
        break;
    case DslError::EarlyEnd::TooDeep:
        LogSystem::Error("Script {0} not loaded: expression nested or chained more than {1} levels deep at line {2}",
                         resourceName, Parser::RuntimeAction::MaxSyntaxDepth, error.GetEarlyEndLine());
        break;
    // An ordinary syntax error has no early end, so no further line is logged for it here.
    case DslError::EarlyEnd::None:
        break;
    }
}

}

std::string ScriptableDataFile::DecodeText(std::string_view bytes)
{
    if (Utf8::HasBom(bytes))
        return Utf8::Sanitize(bytes.substr(3));
    // The marks are tested on the raw bytes: 0xFF and 0xFE never occur in well-formed UTF-8, so
    // sanitizing first would replace them.
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return Utf8::FromUtf16(ReadUtf16(bytes.substr(2), false));
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return Utf8::FromUtf16(ReadUtf16(bytes.substr(2), true));
    return Utf8::Sanitize(bytes);
}

bool ScriptableDataFile::Load(const std::string& file)
{
    // With an error_code the check does not throw on a failed query; that case counts as not
    // found.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        throw IOException(StringFormat("Could not find file '{0}'.", file));
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw IOException(StringFormat("Could not read file '{0}'.", file));
    std::string bytes;
    try {
        stream.exceptions(std::ios::badbit);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& e) {
        throw IOException(StringFormat("Could not read file '{0}': {1}", file, e.what()));
    }
    return Parse(DecodeText(bytes), file);
}

bool ScriptableDataFile::LoadFromString(std::string_view content, const std::string& resourceName)
{
    // The parse takes ownership of its text, so the caller's buffer need not outlive this call.
    return Parse(std::string(content), resourceName);
}

bool ScriptableDataFile::Parse(std::string content, const std::string& resourceName)
{
    // The nodes' ids view the text, so the parse's arena keeps it.
    auto arena = Parser::SyntaxNodeArena::ForText(std::move(content));
    Parser::DslToken tokens(arena->Text());
    DslError error(tokens);
    Parser::RuntimeAction action(mScriptableDatas, arena);
    // Both callbacks hold the local token stream by reference, so the action must not use them
    // after this function returns.
    action.SetOnGetLastToken([&tokens]() { return tokens.getLastToken(); });
    action.SetOnGetLastLineNumber([&tokens]() { return tokens.getLastLineNumber(); });

    Parser::DslParser::parse(action, tokens, error, 0);

    if (error.HasError() || error.GetEarlyEnd() != DslError::EarlyEnd::None) {
        ReportEarlyEnd(error, resourceName);
        for (const auto& info : mScriptableDatas)
            info->Clear();
        return false;
    }
    for (const auto& info : mScriptableDatas)
        info->SetResourceName(resourceName);
    return true;
}

}
