// The floor of reading the stream format: a minimal parse of a page stream or a group-tree stream
// in plain C++, on the bytes in memory. Every record is walked with its bounds checked, every
// field the import reads is read into a local (the optional trailing fields too, where the record
// has them), every string's units and every image's bytes are touched, and a record whose fields
// do not fill its body exactly fails the parse. Nothing is kept or built. The benchmark times it
// beside the import (F) and checks that it walked as many records as the stream has.
//
// It knows the layouts of the record kinds the generated streams hold and of the records the
// imports skip; a page record of a kind whose fields it does not parse (the grids, subreports and
// Flash objects) fails the parse by name, so a generator that writes such a record cannot make F
// look cheaper than it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct FloorParse {
    bool ok = false;
    std::size_t records = 0;    // every record walked, the record of tag 0 that ends the loop too
    std::uint32_t checksum = 0;  // of every value read, so that no read can be left out
    std::string error;          // what failed, with the tag and the record's offset
};

FloorParse FloorParsePage(const std::uint8_t* data, std::size_t size);
FloorParse FloorParseTree(const std::uint8_t* data, std::size_t size);
