// Draws the six 24 x 24 palette pictures of the design package and writes
// them as 256-colour bitmap files into the folder given on the command line:
// the query builder (two table windows joined by a link over a column grid),
// the three metadata providers (a database with an "ADO" or "BDE" label or a
// lightning bolt for events), the SQL-92 syntax provider (a page with "SQL"
// and "92" and a check mark) and the plain-text SQL builder (a page of
// indented SQL lines). The bottom-left pixel is the transparent colour.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Width and height of every picture. Save writes rows of kSize bytes with no padding, which the
// bitmap format accepts only because 24 is a multiple of four.
constexpr int kSize = 24;

struct TRgb {
    std::uint8_t R, G, B;
};

// The colours the pictures use, by palette index.
enum TInk : std::uint8_t {
    // Each enumerator's value is its index into kPalette, so the two lists must stay in the same
    // order. Clear is index 0, the value every new picture starts with.
    Clear,  // transparent background
    Black,
    White,
    Grey,
    Silver,
    Navy,
    Blue,
    SkyBlue,
    DarkRed,
    Red,
    Yellow,
    Amber,
    Green,
    DarkGreen,
    Paper,
    Steel,
    LightSteel,
    DarkSteel,
};
// One RGB triple per TInk; Save fills the rest of the 256-entry table with black.
const TRgb kPalette[] = {
        {255, 0, 255}, {0, 0, 0},       {255, 255, 255}, {128, 128, 128}, {200, 200, 200}, {0, 0, 128},
        {16, 82, 190}, {160, 196, 236}, {150, 20, 20},   {214, 48, 36},   {255, 214, 0},   {210, 130, 0},
        {20, 150, 60}, {0, 96, 40},     {250, 250, 242}, {112, 150, 196}, {176, 204, 232}, {54, 84, 130},
};

// Three-by-five letters for the labels (Q has a tail below the line).
const std::map<char, std::vector<std::string>> kFont = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}},        {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},        {'E', {"###", "#..", "##.", "#..", "###"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}},        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
        {'Q', {".#.", "#.#", "#.#", "#.#", ".#.", "..#"}}, {'S', {".##", "#..", ".#.", "..#", "##."}},
        {'9', {"###", "#.#", "###", "..#", "###"}},        {'2', {"##.", "..#", ".#.", "#..", "###"}},
};

// A 24 x 24 grid of palette indices with clipped drawing primitives. Every primitive overwrites
// pixels, so later calls paint over earlier ones.
class TPicture {
public:
    TPicture() : FPixels(kSize * kSize, Clear) {}

    // Coordinates outside the grid are ignored, so shapes may run past the edges.
    void Pixel(int x, int y, TInk ink) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) FPixels[static_cast<std::size_t>(y * kSize + x)] = ink;
    }
    // No bounds check: callers must pass 0..kSize-1.
    TInk At(int x, int y) const { return static_cast<TInk>(FPixels[static_cast<std::size_t>(y * kSize + x)]); }
    // Inclusive corners.
    void Fill(int x0, int y0, int x1, int y1, TInk ink) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Pixel(x, y, ink);
    }
    void Frame(int x0, int y0, int x1, int y1, TInk ink) {
        Line(x0, y0, x1, y0, ink);
        Line(x0, y1, x1, y1, ink);
        Line(x0, y0, x0, y1, ink);
        Line(x1, y0, x1, y1, ink);
    }
    // Integer Bresenham line for any direction, including both ends; err tracks the distance from
    // the ideal line, and each step moves x, y or both. For (10,8) to (11,8): dx is 1, dy is 0 and
    // err is 1. After plotting (10,8), e2 is 2, which is at least dy and moves x to 11; 2 is above
    // dx, so y stays. Plotting (11,8) then ends the loop.
    void Line(int x0, int y0, int x1, int y1, TInk ink) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Pixel(x0, y0, ink);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // Fills the pixels Inside accepts; those with a neighbour outside become the outline.
    void Shape(const std::function<bool(int, int)>& Inside, TInk fill, TInk outline) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (!Inside(x, y)) continue;
                // Inside is also asked about points outside the grid, so a shape touching the edge
                // gets an outline there only if the predicate rejects those points.
                const bool edge = !Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1);
                Pixel(x, y, edge ? outline : fill);
            }
    }
    // Draws 3x5 glyphs from kFont and advances 4 pixels per character; kFont.at throws
    // std::out_of_range for a character with no glyph. "ADO" at x 11 puts its letters at 11, 15
    // and 19, the last ending at 21.
    void Text(int x, int y, const std::string& text, TInk ink) {
        for (char c : text) {
            const std::vector<std::string>& rows = kFont.at(c);
            // The row count comes from each glyph, so Q's sixth row draws one pixel below the
            // line.
            for (int row = 0; row < static_cast<int>(rows.size()); ++row)
                for (int col = 0; col < 3; ++col)
                    if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
                        Pixel(x + col, y + row, ink);
            x += 4;
        }
    }

    // A 256-colour Windows bitmap file.
    bool Save(const std::string& fileName) const {
        std::vector<std::uint8_t> file;
        // Little-endian, low byte first, as the bitmap headers need.
        auto put16 = [&file](unsigned v) { file.insert(file.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
        auto put32 = [&](unsigned v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        // A 14-byte file header, a 40-byte info header and 256 palette entries of 4 bytes give
        // 1078 bytes before the pixels; adding 576 pixel bytes gives a 1654-byte file.
        const unsigned offset = 14 + 40 + 256 * 4;
        const unsigned size = offset + kSize * kSize;
        file.push_back('B');
        file.push_back('M');
        put32(size);
        put32(0);
        put32(offset);
        // Info header fields: header size, width, positive height (rows stored bottom to top), one
        // plane, 8 bits per pixel, no compression, pixel byte count, resolution, 256 colours used,
        // and 0 for "all colours important".
        put32(40);
        put32(kSize);
        put32(kSize);
        put16(1);
        put16(8);
        put32(0);
        put32(kSize * kSize);
        put32(2835);
        put32(2835);
        put32(256);
        put32(0);
        for (unsigned i = 0; i < 256; ++i) {
            // Each entry is stored as blue, green, red, then a zero byte.
            const TRgb c = i < std::size(kPalette) ? kPalette[i] : TRgb{0, 0, 0};
            file.insert(file.end(), {c.B, c.G, c.R, 0});
        }
        // Writes the bottom row first, matching the positive height.
        for (int y = kSize - 1; y >= 0; --y)
            for (int x = 0; x < kSize; ++x) file.push_back(At(x, y));
        // The whole file is built in memory before opening, so a failed open writes nothing.
        FILE* out = std::fopen(fileName.c_str(), "wb");
        if (!out) return false;
        const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
        // fclose is checked too, since buffered data may fail to reach the file only when it is
        // closed.
        return std::fclose(out) == 0 && written;
    }

private:
    std::vector<std::uint8_t> FPixels;
};

// A table window: a caption bar and field rows with check boxes.
void TableWindow(TPicture& p, int x0, int y0, int x1, int y1) {
    p.Fill(x0, y0, x1, y1, White);
    p.Fill(x0, y0, x1, y0 + 2, Blue);
    p.Frame(x0, y0, x1, y1, Navy);
    // Field rows start 4 below the top and repeat every 3 while a pixel is left above the bottom
    // frame. For y0 1 and y1 12 that gives rows 5 and 8, each with a grey box pixel at x0+2 and a
    // line from x0+4 to x1-2.
    for (int y = y0 + 4; y + 1 < y1; y += 3) {
        p.Pixel(x0 + 2, y, Grey);
        p.Line(x0 + 4, y, x1 - 2, y, Grey);
    }
}

TPicture QueryBuilder() {
    TPicture p;
    TableWindow(p, 1, 1, 10, 12);
    TableWindow(p, 13, 5, 22, 16);
    p.Pixel(3, 5, Black);  // a checked field
    // The link leaves the left window's second field row (y 8) at its right frame, drops down x
    // 11, and enters the right window at that window's second field row (y 12).
    p.Line(10, 8, 11, 8, Black);
    p.Line(11, 8, 11, 12, Black);
    p.Line(11, 12, 13, 12, Black);
    // A criteria grid: silver header rows at y 18-19, grey column splits at x 7, 12 and 17, and
    // navy entries in the first two cells of row 21.
    p.Fill(1, 18, 22, 22, White);
    p.Fill(1, 18, 22, 19, Silver);
    p.Frame(1, 18, 22, 22, Grey);
    for (int x = 7; x < 22; x += 5) p.Line(x, 18, x, 22, Grey);
    p.Line(2, 21, 5, 21, Navy);
    p.Line(8, 21, 10, 21, Navy);
    return p;
}

// A database drum: a body shaded from the light left to the dark right, two
// hoops, and a light top.
void Database(TPicture& p) {
    // Drum geometry in pixel units: the body spans x 2..15 and y 5..17, with an ellipse of
    // half-height ry at the top and at the bottom.
    const double cx = 8.5, rx = 6.5, ry = 2.6;
    const double topY = 4.6, bottomY = 17.4;
    auto inEllipse = [&](int x, int y, double cy) {
        // Pixel centres are tested against radii grown by half a pixel, so the ellipse reaches the
        // outer side of its edge pixels.
        const double ex = (x + 0.5 - (cx + 0.5)) / (rx + 0.5), ey = (y + 0.5 - (cy + 0.5)) / (ry + 0.5);
        return ex * ex + ey * ey <= 1.0;
    };
    auto inDrum = [&](int x, int y) {
        return (std::abs(x - cx) <= rx && y >= topY && y <= bottomY) || inEllipse(x, y, bottomY);
    };
    p.Shape(inDrum, Steel, DarkSteel);
    // Only pixels still Steel are recoloured, so the DarkSteel outline stays; x 2..4 turn light
    // and x 13..15 turn dark.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (p.At(x, y) == Steel) {
                if (x <= 4) p.Pixel(x, y, LightSteel);
                if (x >= 13) p.Pixel(x, y, DarkSteel);
            }
    // The hoops follow the front half of the drum's ellipse.
    for (double hoop : {9.0, 13.2})
        for (int x = 3; x <= 14; ++x) {
            // The hoop follows the ellipse's lower half below the hoop's centre line. At x 3, ex
            // is -0.846 and the offset is 2.6 x 0.533 = 1.39, giving y 10 for the 9.0 hoop; at x 8
            // the same hoop lands on y 12.
            const double ex = (x - cx) / rx;
            p.Pixel(x, static_cast<int>(std::lround(hoop + ry * std::sqrt(std::max(0.0, 1 - ex * ex)))), DarkSteel);
        }
    // Drawn last, so the top's fill and outline cover the body's upper edge.
    p.Shape([&](int x, int y) { return inEllipse(x, y, topY); }, LightSteel, DarkSteel);
}

TPicture LabelledDatabase(const std::string& label, TInk box) {
    TPicture p;
    Database(p);
    // A label box over the drum's lower right, x 9..23 and y 15..23, with three white letters
    // starting at x 11.
    p.Fill(9, 15, 23, 23, box);
    p.Frame(9, 15, 23, 23, Black);
    p.Text(11, 17, label, White);
    return p;
}

TPicture EventDatabase() {
    TPicture p;
    Database(p);
    // The bolt outline as seven vertices; one lies at y 24, below the grid, so the tip runs to the
    // bottom edge.
    const std::vector<std::pair<double, double>> bolt = {{18, 7},    {11.5, 16},   {15.5, 16}, {12, 24},
                                                         {22, 12.5}, {17.5, 12.5}, {21.5, 7}};
    // Even-odd test against the bolt's outline, at the pixel's centre.
    p.Shape(
            [&](int x, int y) {
                bool in = false;
                const double px = x + 0.5, py = y + 0.5;
                // j trails i by one and starts at the last vertex, so every edge, including the
                // closing one, is tested once.
                for (std::size_t i = 0, j = bolt.size() - 1; i < bolt.size(); j = i++) {
                    const auto [xi, yi] = bolt[i];
                    const auto [xj, yj] = bolt[j];
                    // An edge counts only when it straddles py; this also skips horizontal edges,
                    // so the division never divides by zero. Each crossing to the right of px
                    // flips in.
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
                }
                return in;
            },
            Yellow, DarkRed);
    return p;
}

// A sheet with a folded top-right corner.
void Page(TPicture& p) {
    p.Fill(3, 1, 20, 22, Paper);
    p.Frame(3, 1, 20, 22, Grey);
    for (int i = 0; i < 5; ++i) {
        p.Line(16 + i, 1, 20, 1, Clear);
        p.Pixel(20, 1 + i, Clear);
    }
    // The fold: a diagonal from (15,1) to (20,6) with its vertical and horizontal sides; the
    // silver pixels fill the part under the diagonal.
    p.Line(15, 1, 20, 6, Grey);
    p.Line(15, 1, 15, 6, Grey);
    p.Line(15, 6, 20, 6, Grey);
    p.Fill(16, 5, 18, 5, Silver);
    p.Pixel(16, 4, Silver);
    p.Pixel(16, 3, Silver);
    p.Pixel(17, 4, Silver);
}

TPicture SyntaxProvider() {
    TPicture p;
    Page(p);
    // Letters land at x 5, 9 and 13, and Q's tail reaches y 9; "92" at x 6 puts its digits at 6
    // and 10.
    p.Text(5, 4, "SQL", Navy);
    p.Text(6, 11, "92", Red);
    // The check mark's short stroke is two lines side by side; the long stroke pairs a green line
    // with a dark green one to its right.
    p.Line(11, 19, 13, 21, Green);
    p.Line(12, 19, 14, 21, Green);
    p.Line(13, 21, 19, 15, Green);
    p.Line(14, 21, 20, 15, DarkGreen);
    return p;
}

TPicture PlainTextBuilder() {
    TPicture p;
    Page(p);
    struct TRow {
        int Indent, Keyword, Text;
    };
    // Each row holds indent, keyword length (0 for none) and text length, in pixels.
    const TRow rows[] = {{0, 4, 5}, {2, 0, 9}, {0, 3, 6}, {2, 0, 11}, {0, 4, 4}, {2, 0, 8}};
    int y = 5;
    for (const TRow& row : rows) {
        const int x = 5 + row.Indent;
        if (row.Keyword) p.Line(x, y, x + row.Keyword - 1, y, Blue);
        // A keyword is followed by a one-pixel gap: row {0,4,5} draws its keyword at x 5..8 and
        // its text at 10..14.
        const int textStart = x + row.Keyword + (row.Keyword ? 1 : 0);
        // Text is cut at x 18, short of the frame at 20.
        p.Line(textStart, y, std::min(textStart + row.Text - 1, 18), y, Black);
        // Rows fall at y 5, 8, 11, 14, 17 and 20.
        y += 3;
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // All six pictures are drawn before any is written; each name becomes the file
    // <folder>/<name>.bmp.
    const std::pair<const char*, TPicture> pictures[] = {
            {"TVNQUERYBUILDER", QueryBuilder()},
            {"TVNADOMETADATAPROVIDER", LabelledDatabase("ADO", DarkGreen)},
            {"TVNBDEMETADATAPROVIDER", LabelledDatabase("BDE", DarkRed)},
            {"TVNEVENTMETADATAPROVIDER", EventDatabase()},
            {"TVNSQL92SYNTAXPROVIDER", SyntaxProvider()},
            {"TVNSQLBUILDERPLAINTEXT", PlainTextBuilder()},
    };
    for (const auto& [name, picture] : pictures) {
        const std::string file = folder + "/" + name + ".bmp";
        // Stops at the first file that cannot be written, keeping the earlier ones, and exits with
        // 1; bad arguments exit with 2.
        if (!picture.Save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
