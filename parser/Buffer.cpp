/*
 * Loads text into the byte buffer, returns clamped views of it, and keeps the read position within
 * 0..size.
 */
#include "parser/Buffer.h"

#include <algorithm>

void TvnBuffer::Fill(std::string_view text) {
    data.assign(text.begin(), text.end());
    size = static_cast<int32_t>(data.size());
    SetPos(0);
}

std::string_view TvnBuffer::Slice(int32_t begin, int32_t end) const {
    begin = std::clamp(begin, 0, size);
    // End is clamped from begin, not from 0, so a reversed range such as Slice(5, 2) gives an
    // empty view at 5.
    end = std::clamp(end, begin, size);
    return std::string_view(reinterpret_cast<const char*>(data.data()) + begin, static_cast<size_t>(end - begin));
}

void TvnBuffer::SetPos(int32_t p) {
    if (p < 0)
        position = 0;
    else if (p >= size)
        position = size;
    else
        position = p;
}
