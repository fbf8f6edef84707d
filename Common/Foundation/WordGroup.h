#pragma once
// The sensitive words that share a first character, each stored without
// that character (the empty text for a one-character word), as UTF-16 code
// units.

#include <string>
#include <vector>

class WordGroup {
public:
    WordGroup() = default;

    void Add(std::u16string rest) { groupList.push_back(std::move(rest)); }
    // Raises ArgumentException for an index outside the group.
    const std::u16string& GetWord(int index) const;
    int Count() const { return static_cast<int>(groupList.size()); }
    // All rests in the order they were added.
    const std::vector<std::u16string>& Words() const { return groupList; }

private:
    std::vector<std::u16string> groupList;
};
