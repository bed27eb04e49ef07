// Run-length coding: pairs of (count - 1, value), runs split at 256 bytes,
// odd-length input rejected on decoding.
#include <gtest/gtest.h>

#include <string>

#include "designer/RunLength.h"
#include "platform/core/Exceptions.h"

namespace {

// The count is stored minus one in a char, so a count of 1 gives byte 0 and a count of 256 gives
// byte 0xFF; no count above 256 fits.
std::string Pair(int count, char value) { return {static_cast<char>(count - 1), value}; }

struct TEncodeCase {
    const char* Name;
    std::string Text;
    std::string Encoded;
};

// Lets gtest show the case's Name instead of its bytes when a parameter is printed.
void PrintTo(const TEncodeCase& c, std::ostream* os) { *os << c.Name; }

class RunLengthEncoding : public ::testing::TestWithParam<TEncodeCase> {};

TEST_P(RunLengthEncoding, EncodesAndDecodesBack) {
    const TEncodeCase& c = GetParam();
    EXPECT_EQ(RLEEncode(c.Text), c.Encoded);
    EXPECT_EQ(RLEDecode(c.Encoded), c.Text);
}

// The Name of each case also names the generated test, so it must be a unique identifier. Runs
// longer than 256 are cut into full pairs, for example 300 = 256 + 44 and 600 = 256 + 256 + 88.
INSTANTIATE_TEST_SUITE_P(
        Cases, RunLengthEncoding,
        ::testing::Values(TEncodeCase{"Empty", "", ""}, TEncodeCase{"SingleByte", "x", Pair(1, 'x')},
                          TEncodeCase{"NoRepeats", "abc", Pair(1, 'a') + Pair(1, 'b') + Pair(1, 'c')},
                          TEncodeCase{"ShortRuns", "aaabbc", Pair(3, 'a') + Pair(2, 'b') + Pair(1, 'c')},
                          TEncodeCase{"FullRun", std::string(256, 'z'), Pair(256, 'z')},
                          TEncodeCase{"RunOneOverFull", std::string(257, 'z'), Pair(256, 'z') + Pair(1, 'z')},
                          TEncodeCase{"LongRunSplits", std::string(300, 'q'), Pair(256, 'q') + Pair(44, 'q')},
                          TEncodeCase{"ZeroBytes", std::string(5, '\0'), Pair(5, '\0')},
                          TEncodeCase{"HighBytes", std::string(3, '\xFF') + "\x80", Pair(3, '\xFF') + Pair(1, '\x80')},
                          TEncodeCase{"RunsOnBothSidesOfABreak", std::string(600, 'a') + "b",
                                      Pair(256, 'a') + Pair(256, 'a') + Pair(88, 'a') + Pair(1, 'b')}),
        [](const ::testing::TestParamInfo<TEncodeCase>& info) { return std::string(info.param.Name); });

// The literals are split because a, b and c are hex digits and would otherwise join the escape;
// the lengths are passed because of the zero byte.
TEST(RunLengthDecoding, CountByteIsUnsigned) {
    // A count byte of 0xFF stands for 256 copies, not for a negative count.
    EXPECT_EQ(RLEDecode(std::string("\xFF"
                                    "a",
                                    2)),
              std::string(256, 'a'));
    // 0x80 is 128, so it gives 129 copies of b, and the count byte 0 gives one c.
    EXPECT_EQ(RLEDecode(std::string("\x80"
                                    "b"
                                    "\x00"
                                    "c",
                                    4)),
              std::string(129, 'b') + "c");
}

TEST(RunLengthDecoding, OddLengthIsRejected) {
    // Input lengths of 1, 3 and 255 are all odd, so none can be made of count and value pairs.
    for (const std::string& bad : {std::string("a"), std::string("abc"), std::string(255, '\0')}) {
        try {
            RLEDecode(bad);
            ADD_FAILURE() << "no exception for " << bad.size() << " bytes";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Bad encoded string length");
        }
    }
}

TEST(RunLengthCoding, EveryByteValueSurvivesARoundTrip) {
    std::string text;
    // Value v is repeated v % 7 + 1 times, between 1 and 7, so value 10 gives 4 copies.
    // Neighbouring values always differ, so each value makes exactly one pair and the encoded text
    // has 512 bytes.
    for (int value = 0; value < 256; ++value)
        text.append(static_cast<std::size_t>(value % 7 + 1), static_cast<char>(value));
    const std::string encoded = RLEEncode(text);
    EXPECT_EQ(encoded.size(), 2u * 256u);
    EXPECT_EQ(RLEDecode(encoded), text);
}

}  // namespace
