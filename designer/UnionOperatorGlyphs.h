#pragma once
// The pictures of the six union-operator icons: 16 x 16 Venn glyphs of two
// circles (the operator's part of them filled), the ALL variants underlined,
// drawn on a transparent ground.
#include <string>

#include "ast/UnionOperatorIcons.h"

class TBitmap;

class TUnionOperatorGlyph : public TUnionOperatorBitmap {
public:
    // Draws the glyph of ResourceName ("VNQB_UNION" ... "VNQB_INTERSECTALL");
    // an unknown name gets the two bare circles.
    explicit TUnionOperatorGlyph(std::string ResourceName);
    ~TUnionOperatorGlyph() override;
    TUnionOperatorGlyph(const TUnionOperatorGlyph&) = delete;
    TUnionOperatorGlyph& operator=(const TUnionOperatorGlyph&) = delete;
    const std::string& GetResourceName() const override { return FResourceName; }
    const TBitmap& Bitmap() const { return *FBitmap; }

private:
    std::string FResourceName;
    TBitmap* FBitmap;
};

// Makes the shared union-operator icons glyphs (see UnionOperatorIcons.h).
// Explicit rather than a static initialiser, which a static library would
// drop; calling it again redraws the icons.
void InstallUnionOperatorGlyphs();

// The bitmap of a shared union-operator icon, or null when the name is
// unknown or the glyphs are not installed.
const TBitmap* FindUnionOperatorGlyph(const std::string& ResourceName);
