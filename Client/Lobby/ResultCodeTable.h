#pragma once
// A family's answer to the result codes it knows, as one row per code: the
// handler looks the code up and treats a code with no row as unknown.

#include <algorithm>
#include <span>

template <class Code, class Value>
struct ResultCodeRow {
    Code m_Code;
    Value m_Value;
};

// The row's value for the code, or null when the table has no row for it.
template <class Code, class Value>
constexpr const Value* FindResultCode(std::span<const ResultCodeRow<Code, Value>> rows, Code code)
{
    const auto row = std::ranges::find(rows, code, &ResultCodeRow<Code, Value>::m_Code);
    return row == rows.end() ? nullptr : &row->m_Value;
}

template <class Code, class Value, std::size_t N>
constexpr const Value* FindResultCode(const ResultCodeRow<Code, Value> (&rows)[N], Code code)
{
    return FindResultCode(std::span<const ResultCodeRow<Code, Value>>(rows), code);
}
