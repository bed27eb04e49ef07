// Writes the C++ source of the three work-area background pictures: the same
// faint line drawing (a chain of table cards joined by a ribbon of curves,
// running from the lower left towards the upper right of the left half) on
// three grounds, each stored as the run-length encoding of a complete 8-bit
// bitmap file image. Run by the build:
//   BackgroundPictureGenerator <output.cpp>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "designer/RunLength.h"

namespace {

constexpr int Width = 450;
constexpr int Height = 350;
constexpr int RowBytes = (Width + 3) / 4 * 4;
constexpr int PixelOffset = 14 + 40 + 256 * 4;

struct TRgb {
    std::uint8_t R, G, B;
};

// Palette index 0 is the ground; 1 is the wash under the ribbon, 2 and 3 are
// the drawing's fainter and stronger lines.
enum TTone : std::uint8_t { Ground = 0, Wash = 1, Faint = 2, Strong = 3 };

struct TPictureStyle {
    const char* Name;
    std::array<TRgb, 4> Tones;
};

const std::array<TPictureStyle, 3> Styles = {{
        {"vnQBBgWhite", {{{255, 255, 255}, {250, 250, 252}, {243, 243, 246}, {233, 233, 238}}}},
        {"vnQBBgLight", {{{224, 223, 227}, {220, 219, 224}, {215, 214, 219}, {205, 204, 210}}}},
        {"vnQBBgDark", {{{153, 153, 153}, {149, 149, 150}, {145, 145, 146}, {136, 136, 138}}}},
}};

// The drawing, top row first, one palette index per pixel.
class TDrawing {
public:
    TDrawing() : FPixels(Width * Height, Ground) {}

    // Sets a pixel; where lines cross, the stronger tone wins.
    void Plot(int x, int y, TTone tone) {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return;
        std::uint8_t& pixel = FPixels[y * Width + x];
        if (tone > pixel) pixel = tone;
    }

    // Clears a rectangle back to the ground, hiding what was drawn there.
    void Clear(int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) FPixels[y * Width + x] = Ground;
    }

    void Line(int x0, int y0, int x1, int y1, TTone tone) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            Plot(x0, y0, tone);
            if (x0 == x1 && y0 == y1) return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    // A quadratic curve from (x0, y0) to (x2, y2) pulled towards (x1, y1).
    void Curve(double x0, double y0, double x1, double y1, double x2, double y2, TTone tone) {
        constexpr int Steps = 64;
        int px = static_cast<int>(std::lround(x0)), py = static_cast<int>(std::lround(y0));
        for (int i = 1; i <= Steps; ++i) {
            const double t = double(i) / Steps, u = 1 - t;
            const int x = static_cast<int>(std::lround(u * u * x0 + 2 * u * t * x1 + t * t * x2));
            const int y = static_cast<int>(std::lround(u * u * y0 + 2 * u * t * y1 + t * t * y2));
            Line(px, py, x, y, tone);
            px = x;
            py = y;
        }
    }

    // A washed band along a quadratic curve (as for Curve), widest in the
    // middle and narrowing towards both ends, kept to the left half.
    void Band(double x0, double y0, double x1, double y1, double x2, double y2, double halfWidth) {
        constexpr int Steps = 256;
        for (int i = 0; i <= Steps; ++i) {
            const double t = double(i) / Steps, u = 1 - t;
            const double cx = u * u * x0 + 2 * u * t * x1 + t * t * x2;
            const double cy = u * u * y0 + 2 * u * t * y1 + t * t * y2;
            const double r = 4 + halfWidth * std::sin(3.14159265358979 * t);
            for (int y = int(cy - r); y <= int(cy + r); ++y)
                for (int x = int(cx - r); x <= int(cx + r) && x < Width / 2; ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Plot(x, y, Wash);
        }
    }

    // A table card over what lies beneath it: a frame, a title bar and a few
    // field rows.
    void Card(int left, int top, int width, int height) {
        Clear(left, top, left + width + 1, top + height + 1);
        for (int y = top + 1; y < top + 8; ++y) Line(left + 1, y, left + width - 1, y, Faint);
        Line(left, top, left + width, top, Strong);
        Line(left, top + height, left + width, top + height, Strong);
        Line(left, top, left, top + height, Strong);
        Line(left + width, top, left + width, top + height, Strong);
        for (int y = top + 14; y < top + height - 3; y += 6) Line(left + 5, y, left + width * 2 / 3, y, Faint);
    }

    const std::vector<std::uint8_t>& Pixels() const { return FPixels; }

private:
    std::vector<std::uint8_t> FPixels;
};

TDrawing MakeDrawing() {
    TDrawing drawing;
    // The ribbon: curves from the lower left to the upper right of the left half.
    drawing.Band(36, 342, 82, 122, 222, 42, 24);
    for (int strand = 0; strand < 7; ++strand) {
        const double offset = strand * 7.0;
        drawing.Curve(8 + offset, 342, 40 + offset * 1.5, 150 - offset, 222, 14 + offset,
                      strand % 3 == 0 ? Strong : Faint);
    }
    // Cards along the ribbon, growing towards the upper right.
    drawing.Card(18, 262, 44, 40);
    drawing.Card(64, 168, 52, 46);
    drawing.Card(122, 88, 58, 52);
    drawing.Line(62, 282, 90, 214, Faint);
    drawing.Line(116, 190, 150, 140, Faint);
    return drawing;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string BitmapFile(const TDrawing& drawing, const TPictureStyle& style) {
    const std::uint32_t imageSize = RowBytes * Height;
    std::string file = "BM";
    PutLittleEndian(file, PixelOffset + imageSize, 4);
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, PixelOffset, 4);
    PutLittleEndian(file, 40, 4);
    PutLittleEndian(file, Width, 4);
    PutLittleEndian(file, Height, 4);  // positive: rows stored bottom-up
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, 8, 2);
    PutLittleEndian(file, 0, 4);  // uncompressed
    PutLittleEndian(file, imageSize, 4);
    PutLittleEndian(file, 2835, 4);  // 72 dots per inch
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 256, 4);
    PutLittleEndian(file, 0, 4);
    for (int i = 0; i < 256; ++i) {
        const TRgb colour = i < int(style.Tones.size()) ? style.Tones[i] : TRgb{0, 0, 0};
        file.push_back(static_cast<char>(colour.B));
        file.push_back(static_cast<char>(colour.G));
        file.push_back(static_cast<char>(colour.R));
        file.push_back(0);
    }
    for (int row = Height - 1; row >= 0; --row) {
        const auto* line = drawing.Pixels().data() + row * Width;
        file.append(reinterpret_cast<const char*>(line), Width);
        file.append(RowBytes - Width, '\0');
    }
    return file;
}

// Octal escapes keep every byte three digits long, so no escape runs into
// the next one.
void WriteStringLiteral(std::ostream& out, const std::string& bytes) {
    constexpr std::size_t BytesPerLine = 24;
    for (std::size_t i = 0; i < bytes.size(); i += BytesPerLine) {
        out << "    \"";
        for (std::size_t j = i; j < bytes.size() && j < i + BytesPerLine; ++j) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(bytes[j]));
            out << escape;
        }
        out << "\"\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: BackgroundPictureGenerator <output.cpp>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by BackgroundPictureGenerator; do not edit.\n"
           "#include \"designer/BackgroundPictures.h\"\n\n";
    const TDrawing drawing = MakeDrawing();
    for (const TPictureStyle& style : Styles) {
        const std::string encoded = RLEEncode(BitmapFile(drawing, style));
        out << "namespace {\nconstexpr char " << style.Name << "Data[] =\n";
        WriteStringLiteral(out, encoded);
        out << "    ;\n}  // namespace\nconst std::string_view " << style.Name << "{" << style.Name << "Data, sizeof "
            << style.Name << "Data - 1};\n\n";
    }
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
