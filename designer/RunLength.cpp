/*
 * Run-length coding and decoding. Encoding writes each run as one byte holding the count minus
 * one, followed by the value. Decoding reads those pairs back and expands each one.
 */
#include "designer/RunLength.h"

#include <cstddef>

#include "platform/core/Exceptions.h"

namespace {
// One count byte stores run - 1 in the range 0 to 255, so a run is capped at 256.
constexpr std::size_t MaxRun = 256;
}

std::string RLEEncode(std::string_view Text) {
    std::string result;
    std::size_t i = 0;
    while (i < Text.size()) {
        const char value = Text[i];
        std::size_t run = 1;
        while (run < MaxRun && i + run < Text.size() && Text[i + run] == value) ++run;
        // Example: "aaab" encodes to the bytes 3, 'a', 0, 'b'.
        result.push_back(static_cast<char>(run - 1));
        result.push_back(value);
        i += run;
    }
    return result;
}

std::string RLEDecode(std::string_view Encoded) {
    if (Encoded.size() % 2 != 0) throw Exception("Bad encoded string length");
    std::string result;
    for (std::size_t i = 0; i < Encoded.size(); i += 2) {
        // Reading through unsigned char keeps counts of 128 to 255 from turning negative.
        const auto count = static_cast<std::size_t>(static_cast<unsigned char>(Encoded[i])) + 1;
        result.append(count, Encoded[i + 1]);
    }
    return result;
}
