/*
 * Passes text look-ups to the one StrDictionaryProvider and expands server texts, whose ids are
 * resolved through Get.
 */
#include "Common/DataTable/Text/Dict.h"

#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"

std::string Dict::Get(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

std::string Dict::FormatArray(int id, const ObjectArray& args)
{
    return StrDictionaryProvider::Instance().Format(id, args);
}

std::string Dict::Parse(std::string_view txtFromServer)
{
    std::string result;
    result.reserve(txtFromServer.size());
    std::size_t start = 0;
    bool token = false;
    // Each "$" flips between literal and token. "Hp $12$ left" gives "Hp ", the text of id 12 and
    // " left"; in "a$$b" the token is empty, which gives "a$b".
    while (true) {
        std::size_t dollar = txtFromServer.find('$', start);
        std::string_view piece =
            txtFromServer.substr(start, dollar == std::string_view::npos ? std::string_view::npos : dollar - start);
        if (!token) {
            result.append(piece);
        } else if (piece.empty()) {
            result.push_back('$');
        } else {
            auto id = DBCUtil::ParseInt32(piece);
            if (!id)
                throw FormatException("Dict.Parse: text id token '" + std::string(piece) +
                                      "' is not a decimal integer.");
            // An id without a row adds nothing, because Get returns "" for it.
            result.append(Get(*id));
        }
        if (dollar == std::string_view::npos)
            return result;
        token = !token;
        start = dollar + 1;
    }
}
