#pragma once
// Points the data root at a folder and reads files from the local disk for
// the lifetime of the object, as the client's start-up does.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "TestPaths.h"

inline std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DataRoot {
public:
    explicit DataRoot(const std::string& root)
    {
        HomePath::SetCurHomePath(root);
        FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));
    }
    ~DataRoot()
    {
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
    }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    static std::string Sample() { return std::string(ClientSourceDir()) + "/data/sample"; }
};
