#pragma once
// The cell status byte, the same in the cell map file, in memory and in map
// patches: bits 0-1 block type, 2-3 sub-type, 4 blinding, 5-7 level.  The
// readers give the masked bits in place, not shifted down.

#include <cstdint>

class BlockType {
public:
    static constexpr std::uint8_t NOT_BLOCK = 0x00;
    static constexpr std::uint8_t TYPE_MASK = 0x03;
    static constexpr std::uint8_t SUBTYPE_MASK = 0x0C;
    // A blocked cell of this sub-type can still be walked over.
    static constexpr std::uint8_t SUBTYPE_PASSABLE = 0x0C;
    static constexpr std::uint8_t BLINDING_MASK = 0x10;
    static constexpr std::uint8_t LEVEL_MASK = 0xE0;
    // What a cell outside a grid reads as: type 1, level 0x40, not passable.
    static constexpr std::uint8_t OUT_OF_MAP = 65;

    static constexpr std::uint8_t GetBlockType(std::uint8_t status) { return status & TYPE_MASK; }
    static constexpr std::uint8_t GetBlockSubType(std::uint8_t status) { return status & SUBTYPE_MASK; }
    static constexpr std::uint8_t GetBlockBlinding(std::uint8_t status) { return status & BLINDING_MASK; }
    static constexpr std::uint8_t GetBlockLevel(std::uint8_t status) { return status & LEVEL_MASK; }

    // The one passability rule of the spatial system.
    static constexpr bool CanPass(std::uint8_t status)
    {
        return GetBlockType(status) == NOT_BLOCK || GetBlockSubType(status) == SUBTYPE_PASSABLE;
    }
};
