// The pictures the screen reader looks for: anchors of the game area,
// buttons, markers, card corner marks and the seat-number digits.
#include "image/Raster.h"
#include "tools/pictures/PictureParts.h"

namespace {

// Palette of the drawing functions and entries below; any recolouring of a style comes after
// drawing.
constexpr ColorRef kDarkBlue = Rgb(16, 32, 96);
constexpr ColorRef kBlue = Rgb(30, 90, 200);
constexpr ColorRef kGrey = Rgb(160, 160, 160);
constexpr ColorRef kDarkGreen = Rgb(10, 70, 30);
constexpr ColorRef kGreen = Rgb(40, 170, 60);
constexpr ColorRef kGold = Rgb(212, 170, 40);
constexpr ColorRef kYellow = Rgb(250, 220, 40);

// The top-left corner of a rounded panel: `outside` beyond the curve.
DibImage Corner(int size, ColorRef outside, ColorRef panel, ColorRef rim) {
    DibImage image = Canvas(size, size, outside);
    // The curve's centre is (r, r) with r = size - 2: pixels up and left of it beyond radius r
    // keep `outside`, those within 3 pixels inside the curve become rim, the rest panel. The last
    // two rows and columns are always panel. For size 23, r = 21, and (0, 0) lies about 29.7 away,
    // so it stays outside.
    const int r = size - 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = r - x, dy = r - y;
            const int d2 = dx * dx + dy * dy;
            if (x < r && y < r && d2 > r * r) continue;
            RasterPut(image, x, y, d2 > (r - 3) * (r - 3) && x < r && y < r ? rim : panel);
        }
    }
    return image;
}

// The upper-left edge of a large disc whose centre lies past the corner.
DibImage DiscEdge(int size, ColorRef background, ColorRef disc, ColorRef glow) {
    DibImage image = Canvas(size, size, background);
    // Both discs share a centre beyond the bottom-right pixel; the glow's radius is 3 more than
    // the disc's, so a 3-pixel glow ring shows round the disc's edge.
    FillDisc(image, size + 2, size + 2, size + 1, glow);
    FillDisc(image, size + 2, size + 2, size - 2, disc);
    return image;
}

DibImage Stripes(int width, int height, std::initializer_list<ColorRef> colours, bool vertical) {
    DibImage image = Canvas(width, height, kWhite);
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (ColorRef c : colours) {
        if (vertical) {
            // Band i spans size * i / n to size * (i + 1) / n, so integer division spreads any
            // remainder: 23 rows in 3 colours give 7, 8 and 8.
            FillBox(image, width * i / n, 0, width * (i + 1) / n, height, c);
        } else {
            FillBox(image, 0, height * i / n, width, height * (i + 1) / n, c);
        }
        ++i;
    }
    return image;
}

DibImage Bar(int width, int height, ColorRef body, ColorRef ends) {
    DibImage image = Canvas(width, height, body);
    // Three rows at each end, then a frame at half the ends' colour: orange (255, 140, 0) gives
    // (127, 70, 0).
    FillBox(image, 0, 0, width, 3, ends);
    FillBox(image, 0, height - 3, width, height, ends);
    FrameBox(image, 0, 0, width, height, Rgb(RedOf(ends) / 2, GreenOf(ends) / 2, BlueOf(ends) / 2));
    return image;
}

DibImage VerticalEdge(int width, int height) {
    DibImage image = Canvas(width, height, Rgb(255, 196, 32));
    // Two darker columns at the left, one lighter column at the right.
    FillBox(image, 0, 0, 2, height, Rgb(196, 110, 0));
    FillBox(image, width - 1, 0, width, height, Rgb(255, 236, 150));
    return image;
}

DibImage PlusButton(ColorRef gold) {
    DibImage image = Canvas(19, 19, kDarkGreen);
    // A darker disc of radius 9 leaves a 2-pixel rim round the gold disc of radius 7; the cross is
    // three pixels wide, over columns and rows 8 to 10 around the centre 9.
    FillDisc(image, 9, 9, 9, Rgb(150, 110, 20));
    FillDisc(image, 9, 9, 7, gold);
    FillBox(image, 8, 4, 11, 15, Rgb(60, 30, 0));
    FillBox(image, 4, 8, 15, 11, Rgb(60, 30, 0));
    return image;
}

DibImage Chevron(ColorRef background, bool down) {
    DibImage image = Canvas(15, 9, background);
    // Step i puts a 2-by-2 block at x = i and another at x = 13 - i; going down, y runs from 1 to
    // 7 so the arms meet low in a V, and at i = 6 both blocks cover column 7.
    for (int i = 0; i < 7; ++i) {
        const int y = down ? 1 + i : 7 - i;
        FillBox(image, i, y - 1, i + 2, y + 1, kGold);
        FillBox(image, 13 - i, y - 1, 15 - i, y + 1, kGold);
    }
    return image;
}

DibImage SuitButton(char suit, int width, int height, ColorRef face, int scale, const TypeFace& typeFace) {
    DibImage image = Canvas(width, height, face);
    FrameBox(image, 0, 0, width, height, kBlack);
    const ColorRef ink = suit == 'H' || suit == 'D' ? Rgb(210, 20, 20) : kBlack;
    // The sign spans kSuitCells cells at the scale and is centred by (width - side) / 2; an odd
    // pixel left over falls to the right or bottom.
    const int side = kSuitCells * scale;
    DrawSuit(image, (width - side) / 2, (height - side) / 2, suit, scale, ink, typeFace);
    return image;
}

// Declared ahead because SeatDigit, above its definition, uses it.
int CountInk(const DibImage& image, int column);

DibImage OrangeDigit(char digit, const TypeFace& typeFace) {
    DibImage image = Canvas(13, 13, Rgb(255, 246, 220));
    FrameBox(image, 0, 0, 13, 13, kOrange);
    // One digit at (4, 3) in the given type face, inside an orange frame.
    DrawLabel(image, 4, 3, std::string(1, digit), kOrange, typeFace);
    return image;
}

// A seat-number digit as the reader cuts it: the ink-free column before its
// first inked column, then the rest of its 5 x 7 cell, pure black on white.
DibImage SeatDigit(char digit) {
    DibImage cell = Canvas(5, kLabelHeight, kWhite);
    // No type face is passed here, so a style's face never changes the seat digits.
    DrawLabel(cell, 0, 0, std::string(1, digit), kBlack);
    int first = 0;
    while (first < 4 && CountInk(cell, first) == 0) ++first;
    DibImage image = Canvas(6 - first, kLabelHeight, kWhite);
    // Blitting at 1 - first puts the first inked column at x = 1 with one clear column before it,
    // and width 6 - first keeps the rest of the 5-column cell: ink starting in column 1 gives
    // width 5 and a blit at 0.
    RasterBlit(image, 1 - first, 0, cell);
    return image;
}

// The small yellow corner of the turn marker: 7 x 5.
DibImage TurnCorner() {
    DibImage image = Canvas(7, 5, kDarkGreen);
    FillBox(image, 0, 0, 7, 2, kYellow);
    FillBox(image, 0, 0, 2, 5, kYellow);
    // One orange pixel at the end of the top arm's lower row.
    RasterPut(image, 6, 1, kOrange);
    return image;
}

int CountInk(const DibImage& image, int column) {
    int ink = 0;
    // Only pixels exactly kBlack count, the ink SeatDigit draws with.
    for (int y = 0; y < image.Height(); ++y) ink += RasterGet(image, column, y) == kBlack;
    return ink;
}

// The top-left corner of a card face: dark top row and left column.
DibImage CornerMark(ColorRef face) {
    DibImage image = Canvas(3, 3, face);
    // Top row and left column in (1, 1, 1), not kBlack.
    FillBox(image, 0, 0, 3, 1, Rgb(1, 1, 1));
    FillBox(image, 0, 0, 1, 3, Rgb(1, 1, 1));
    return image;
}

struct Entry {
    int id;
    const char* name;
    DibImage image;
    // False keeps the picture out of AddSignature, for pictures that must stay pixel-exact.
    bool withSignature = true;
};

}  // namespace

std::vector<DrawnPicture> ScanPictures(const PictureStyle& style) {
    const TypeFace& face = *style.typeFace;
    // Shadows the shared LabelButton so every entry below draws in the style's face; ::LabelButton
    // reaches the shared one.
    const auto LabelButton = [&face](const std::string& label, ColorRef text, ColorRef fill, ColorRef border) {
        return ::LabelButton(label, text, fill, border, face);
    };
    // Every picture is drawn afresh on each call, and the output keeps this order.
    const Entry entries[] = {
        // Anchors of the game area.
        {998, "kind 11 anchor: bar edge", VerticalEdge(7, 23)},
        {997, "kind 11 anchor: bar edge, narrow", VerticalEdge(6, 25)},
        {996, "kind 11 anchor: bar edge, tall", VerticalEdge(7, 25)},
        {321, "kind 1 anchor: blue curved corner", Corner(23, Rgb(235, 240, 250), kBlue, Rgb(20, 50, 140))},
        {318, "kind 2 anchor: red, white, grey edge", Stripes(23, 23, {Rgb(200, 20, 30), kWhite, kGrey}, false)},
        {317, "kind 3 anchor: grey disc edge on dark green", DiscEdge(23, kDarkGreen, kGrey, Rgb(90, 90, 90))},
        {316, "kind 4 anchor: red, white, grey edge", Stripes(19, 19, {Rgb(200, 20, 30), kWhite, kGrey}, true)},
        {312, "kind 5 anchor: glowing green disc edge", DiscEdge(19, Rgb(5, 30, 10), kGreen, Rgb(150, 255, 150))},
        {315, "kind 5 anchor: glowing green disc edge, dim", DiscEdge(19, Rgb(5, 30, 10), Rgb(30, 140, 50), Rgb(120, 230, 120))},
        {309, "kind 6 anchor: gold edge on black", Corner(19, kBlack, kGold, Rgb(250, 220, 120))},
        {306, "kind 7 anchor: white curved corner on black", Corner(23, kBlack, kWhite, Rgb(190, 190, 190))},
        {292, "kind 8 anchor: gold plus button", PlusButton(kGold)},
        {293, "kind 8 anchor: gold plus button, lit", PlusButton(Rgb(250, 210, 90))},
        {276, "kind 9 anchor: pale yellow corner", Corner(17, Rgb(40, 80, 40), Rgb(255, 250, 190), Rgb(220, 200, 120))},
        {157, "kind 10 anchor: grey corner", Corner(17, Rgb(30, 30, 30), Rgb(180, 180, 180), Rgb(120, 120, 120))},
        {287, "kind 10 anchor: grey corner, offset", Corner(17, Rgb(60, 60, 80), Rgb(200, 200, 200), Rgb(140, 140, 140))},
        {256, "kind 11 anchor: orange-brown corner", Corner(11, kWhite, Rgb(200, 110, 40), Rgb(130, 60, 10))},
        {257, "kind 11 anchor: orange-brown corner, dark", Corner(11, kWhite, Rgb(170, 90, 30), Rgb(100, 50, 10))},
        {319, "kind 12 anchor: yellow bar, orange ends", Bar(12, 27, kYellow, kOrange)},
        {320, "kind 12 anchor: yellow bar, orange ends, pale", Bar(12, 27, Rgb(250, 235, 120), kOrange)},
        // Buttons and markers of the scan.
        {223, "main button", LabelButton("NEXT", kWhite, kDarkBlue, kBlue)},
        {289, "main button: Yes", LabelButton("YES", kWhite, kDarkBlue, kBlue)},
        {290, "main button: Use...", LabelButton("USE...", kWhite, kDarkBlue, kBlue)},
        {291, "main button: Resu...", LabelButton("RESU...", kWhite, kDarkBlue, kBlue)},
        {322, "kind 1 main button: yellow square", Corner(23, kYellow, Rgb(240, 200, 0), Rgb(200, 150, 0))},
        {313, "kinds 2-5 main button: grey bars", Stripes(12, 20, {kGrey, Rgb(90, 90, 90), kGrey, Rgb(90, 90, 90)}, true)},
        {314, "kinds 2-5 main button: grey bars, light", Stripes(12, 20, {Rgb(200, 200, 200), kGrey, Rgb(200, 200, 200), kGrey}, true)},
        {310, "kind 6 main button: green button", LabelButton("GO", kWhite, kGreen, kDarkGreen)},
        {311, "kind 6 main button: Ne", LabelButton("NE", kWhite, Rgb(140, 220, 140), kGreen)},
        {258, "Play button", LabelButton("PLAY", kWhite, kBlue, kDarkBlue)},
        {307, "kind 7 Play: light blue bar", Bar(40, 9, Rgb(150, 200, 255), Rgb(90, 150, 230))},
        {308, "kind 7 Play: pink P", LabelButton("P", Rgb(240, 90, 160), kWhite, Rgb(240, 90, 160))},
        {255, "user to play, layout A: yellow corner", TurnCorner(), false},
        {303, "user to play, layout B: gold down-chevron", Chevron(kGreen, true)},
        {304, "user to play, layout B: gold down-chevron, dark", Chevron(kDarkGreen, true)},
        {243, "Start Game", LabelButton("START GAME", kWhite, kBlue, kDarkBlue)},
        {270, "Play Again", LabelButton("PLAY AGAIN", kWhite, kBlue, kDarkBlue)},
        {271, "orange OK of the start screen", LabelButton("OK", kWhite, kOrange, Rgb(160, 80, 0))},
        {288, "blue OK", LabelButton("OK", kWhite, kBlue, kDarkBlue)},
        {294, "bidding box B: spades", SuitButton('S', 20, 20, Rgb(235, 235, 235), 2, face)},
        {295, "bidding box B: hearts", SuitButton('H', 20, 20, Rgb(235, 235, 235), 2, face)},
        {296, "bidding box B: diamonds", SuitButton('D', 20, 20, Rgb(235, 235, 235), 2, face)},
        {297, "bidding box B: clubs", SuitButton('C', 20, 20, Rgb(235, 235, 235), 2, face)},
        {298, "bidding box B: no trump, purple", LabelButton("NT", kWhite, Rgb(120, 40, 160), Rgb(70, 20, 100))},
        {286, "bidding box A: spades", SuitButton('S', 30, 11, Rgb(250, 240, 210), 1, face)},
        {285, "bidding box A: hearts", SuitButton('H', 30, 11, Rgb(250, 240, 210), 1, face)},
        {284, "bidding box A: diamonds", SuitButton('D', 30, 11, Rgb(250, 240, 210), 1, face)},
        {279, "bidding box A: clubs", SuitButton('C', 30, 11, Rgb(250, 240, 210), 1, face)},
        {278, "bidding box A: NT", LabelButton("NT", kBlack, Rgb(250, 240, 210), kBlack)},
        {275, "partner to play, layout A: yellow bar", Bar(21, 11, kYellow, Rgb(230, 170, 0))},
        {305, "partner to play, layout B: gold up-chevron", Chevron(kDarkGreen, false)},
        {266, "orange OK", LabelButton("OK", kOrange, Rgb(255, 246, 220), kOrange)},
        {262, "bid level 1", OrangeDigit('1', face)},
        {263, "bid level 2", OrangeDigit('2', face)},
        {264, "bid level 3", OrangeDigit('3', face)},
        {265, "bid level 4", OrangeDigit('4', face)},
        {259, "Show", LabelButton("SHOW", kWhite, Rgb(70, 120, 70), kDarkGreen)},
        {229, "dialog OK, grey", LabelButton("OK", kBlack, Rgb(212, 208, 200), Rgb(64, 64, 64))},
        {247, "dialog Yes", LabelButton("YES", kBlack, Rgb(212, 208, 200), Rgb(64, 64, 64))},
        {248, "dialog No", LabelButton("NO", kBlack, Rgb(212, 208, 200), Rgb(64, 64, 64))},
        {299, "trump, layout B: diamonds", SuitButton('D', 22, 22, kWhite, 2, face)},
        {300, "trump, layout B: spades", SuitButton('S', 22, 22, kWhite, 2, face)},
        {301, "trump, layout B: hearts", SuitButton('H', 22, 22, kWhite, 2, face)},
        {302, "trump, layout B: clubs", SuitButton('C', 22, 22, kWhite, 2, face)},
        {274, "results: match won marker", Stripes(13, 13, {kWhite, Rgb(90, 50, 20), Rgb(90, 50, 20), kWhite}, false)},
        // Exact pictures: no signature may change them.
        {253, "card corner mark, white face", CornerMark(kWhite), false},
        {254, "card corner mark, grey face", CornerMark(Rgb(204, 204, 204)), false},
        {234, "seat digit 0", SeatDigit('0'), false},
        {235, "seat digit 1", SeatDigit('1'), false},
        {236, "seat digit 2", SeatDigit('2'), false},
        {237, "seat digit 3", SeatDigit('3'), false},
        {238, "seat digit 4", SeatDigit('4'), false},
        {233, "seat digit 5", SeatDigit('5'), false},
        {240, "seat digit 6", SeatDigit('6'), false},
        {241, "seat digit 7", SeatDigit('7'), false},
        {242, "seat digit 8", SeatDigit('8'), false},
        {239, "seat digit 9", SeatDigit('9'), false},
    };
    std::vector<DrawnPicture> pictures;
    for (const Entry& e : entries) {
        // A copy, since the entries are const.
        DibImage image = e.image;
        // Recolouring applies to every entry, exact ones too; withSignature only decides the
        // signature.
        if (style.recolour) Recolour(image, style.recolour);
        // The signature comes after recolouring so its 64-level shift shows in the final colours;
        // adding the seed to the id gives a look with another seed another pattern for the same
        // picture.
        if (e.withSignature) AddSignature(image, e.id + style.signatureSeed);
        pictures.push_back({e.id, e.name, std::move(image)});
    }
    return pictures;
}
