#pragma once
// Run-length coding of byte strings: the encoded form is a sequence of
// (count, value) byte pairs, each standing for count + 1 copies of value, so
// one pair covers 1 to 256 bytes and an encoded string has an even length.
#include <string>
#include <string_view>

// Encodes Text; runs longer than 256 equal bytes are split into pairs of 256
// followed by the remainder.
std::string RLEEncode(std::string_view Text);
// Decodes pairs made by RLEEncode; raises Exception ("Bad encoded string
// length") when Encoded has an odd length.
std::string RLEDecode(std::string_view Encoded);
