// The default font of forms and controls is drawn with the condensed DejaVu
// face. Layouts are measured against it; where the face is not installed
// (it comes with fonts-dejavu-extra) the font matcher silently takes a wider
// face, so the face that is really used is read from its own naming table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRawFont>
#include <QWidget>
#include <cstdint>
#include <string>

#include "UiFixture.h"
#include "platform/ui/GraphicsObjects.h"
#include "platform/ui/StdCtrls.h"

namespace {

std::uint16_t BigEndian16(const QByteArray& bytes, int at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

// The full face name (name ID 4, Windows platform, Unicode BMP, US English)
// recorded in the font file of the face that draws `font`; empty if absent.
std::string FullFaceName(const QFont& font) {
    const QByteArray table = QRawFont::fromFont(font).fontTable("name");
    if (table.size() < 6) return {};
    const int count = BigEndian16(table, 2);
    const int strings = BigEndian16(table, 4);
    for (int i = 0; i < count && 6 + i * 12 + 12 <= table.size(); ++i) {
        const int record = 6 + i * 12;
        const bool windowsUnicodeEnglish = BigEndian16(table, record) == 3 && BigEndian16(table, record + 2) == 1 &&
                                           BigEndian16(table, record + 4) == 0x409;
        if (!windowsUnicodeEnglish || BigEndian16(table, record + 6) != 4) continue;
        const int length = BigEndian16(table, record + 8);
        const int start = strings + BigEndian16(table, record + 10);
        if (start + length > table.size()) return {};
        std::u16string name;
        for (int at = start; at + 1 < start + length; at += 2) name += static_cast<char16_t>(BigEndian16(table, at));
        return QString::fromStdU16String(name).toStdString();
    }
    return {};
}

constexpr const char* kCondensedFace = "DejaVu Sans Condensed";
constexpr const char* kMissingFaceHint = " (the condensed face comes with the package fonts-dejavu-extra)";

class DefaultFont : public UiFixture {};

TEST_F(DefaultFont, IsDrawnWithTheCondensedDejaVuFace) {
    TFont font;
    EXPECT_EQ(FullFaceName(font.ToQFont()), kCondensedFace) << "a new TFont" << kMissingFaceHint;
    EXPECT_EQ(FullFaceName(QApplication::font()), kCondensedFace) << "the application font" << kMissingFaceHint;
    TEdit* edit = Place<TEdit>(Form, 8, 8, 120, 21);
    EXPECT_EQ(FullFaceName(edit->Handle()->font()), kCondensedFace) << "an edit's widget" << kMissingFaceHint;
}

}  // namespace
