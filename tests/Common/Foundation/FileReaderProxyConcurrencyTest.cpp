/*
 * Four threads read through FileReaderProxy without pause while the main thread swaps its
 * registered handler 2000 times, and each thread counts the answers that fit neither handler in a
 * shared atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/Foundation/FileReaderProxy.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

delegate_ReadFile HandlerGiving(std::uint8_t value)
{
    return delegate_ReadFile([value](std::string path) -> std::optional<Bytes> { return Bytes(path.size(), value); });
}

TEST(FileReaderProxyConcurrency, ReadersSeeOneWholeHandlerWhileItIsSwapped)
{
    FileReaderProxy::RegisterReadFileHandler(HandlerGiving(1));
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const std::optional<Bytes> bytes = FileReaderProxy::ReadFileAsArray("abcd");
                // Either handler gives four bytes for "abcd", starting with 1 or 2; no result,
                // another size or another first byte counts as bad.
                if (!bytes || bytes->size() != 4 || ((*bytes)[0] != 1 && (*bytes)[0] != 2))
                    bad.fetch_add(1);
                std::unique_ptr<std::istream> stream = FileReaderProxy::ReadFileAsMemoryStream("xy");
                if (!stream || stream->get() == std::char_traits<char>::eof())
                    bad.fetch_add(1);
            }
        });
    }
    for (int i = 0; i < 2000; ++i)
        FileReaderProxy::RegisterReadFileHandler(HandlerGiving(i % 2 == 0 ? 2 : 1));
    stop.store(true);
    for (std::thread& t : readers)
        t.join();
    // The handler goes only after the join, since a reader that found none would count its empty
    // result as bad.
    FileReaderProxy::RegisterReadFileHandler({});
    EXPECT_EQ(bad.load(), 0);
}

}
