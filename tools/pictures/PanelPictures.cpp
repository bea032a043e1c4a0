// The display panel's pictures (white is transparent there) and the skins
// of the main dialog.
#include <tuple>

#include "image/Raster.h"
#include "tools/pictures/PictureParts.h"

namespace {

// Ink of hearts and diamonds for suits, ranks and bids.
constexpr ColorRef kRed = Rgb(210, 20, 20);

// A downward arrow on white: a green shaft over rows 1 to 11, then a ten-row head that loses a
// pixel at each end per row, from x 1 to 21 at row 12 to x 10 to 12 at row 21.
DibImage Arrow() {
    DibImage image = Canvas(23, 23, kWhite);
    FillBox(image, 8, 1, 15, 12, Rgb(20, 160, 40));
    for (int i = 0; i < 10; ++i) FillBox(image, 1 + i, 12 + i, 22 - i, 13 + i, Rgb(20, 160, 40));
    return image;
}

// The sign at scale 1 from the corner of a 9-by-9 white canvas.
DibImage Suit(char suit) {
    DibImage image = Canvas(9, 9, kWhite);
    DrawSuit(image, 0, 0, suit, 1, suit == 'H' || suit == 'D' ? kRed : kBlack);
    return image;
}

// 'T' prints as "10"; the text is centred across the 11-pixel width by (11 - width) / 2 and starts
// 2 rows down.
DibImage Rank(char rank, ColorRef ink) {
    DibImage image = Canvas(11, 12, kWhite);
    const std::string text = rank == 'T' ? "10" : std::string(1, rank);
    DrawLabel(image, (11 - LabelWidth(text)) / 2, 2, text, ink);
    return image;
}

// The face colour in a one-pixel grey frame, 15 by 26.
DibImage CardBack(ColorRef face) {
    DibImage image = Canvas(15, 26, face);
    FrameBox(image, 0, 0, 15, 26, Rgb(128, 128, 128));
    return image;
}

// A level-one bid: "1" then the suit sign, framed in black on cream.
DibImage BidPicture(char suit) {
    DibImage image = Canvas(22, 13, Rgb(250, 240, 210));
    FrameBox(image, 0, 0, 22, 13, kBlack);
    DrawLabel(image, 3, 3, "1", kBlack);
    DrawSuit(image, 10, 2, suit, 1, suit == 'H' || suit == 'D' ? kRed : kBlack);
    return image;
}

DibImage OrangeSquare() {
    DibImage image = Canvas(18, 18, Rgb(255, 200, 120));
    FrameBox(image, 0, 0, 18, 18, kOrange);
    return image;
}

// One face of a main-dialog button: normal, mouse over, pressed, disabled.
enum class Face { Normal, Over, Pressed, Disabled };

// Each row is repainted with every channel raised by shade / 3: for Normal the top row gets 9 more
// and the bottom none, (49, 129, 79) down to (40, 120, 70); Pressed turns the slope so the light
// edge is at the bottom.
DibImage ButtonFace(const std::string& label, Face face) {
    const ColorRef top = face == Face::Disabled ? Rgb(150, 150, 150)
                       : face == Face::Over     ? Rgb(90, 160, 110)
                       : face == Face::Pressed  ? Rgb(20, 80, 40)
                                                : Rgb(40, 120, 70);
    DibImage image = Canvas(100, 30, top);
    for (int y = 0; y < 30; ++y) {
        const int shade = face == Face::Pressed ? y : 29 - y;
        FillBox(image, 0, y, 100, y + 1,
                Rgb(RedOf(top) + shade / 3, GreenOf(top) + shade / 3, BlueOf(top) + shade / 3));
    }
    FrameBox(image, 0, 0, 100, 30, Rgb(10, 40, 20));
    // A pressed face moves its label one pixel right and down.
    const int shift = face == Face::Pressed ? 1 : 0;
    const ColorRef ink = face == Face::Disabled ? Rgb(210, 210, 210) : kWhite;
    DrawLabel(image, (100 - LabelWidth(label)) / 2 + shift, 11 + shift, label, ink);
    return image;
}

DibImage DialogSkin() {
    DibImage image = Canvas(227, 516, Rgb(12, 60, 32));
    // Green rises by y / 12 and blue by y / 20 down the rows, from (10, 50, 28) at the top to (10,
    // 92, 53) at row 515.
    for (int y = 0; y < 516; ++y) FillBox(image, 0, y, 227, y + 1, Rgb(10, 50 + y / 12, 28 + y / 20));
    FillBox(image, 8, 11, 220, 361, Rgb(20, 90, 50));   // under the display panel
    // The gold frame lies one pixel outside the filled panel area on every side.
    FrameBox(image, 7, 10, 221, 362, Rgb(200, 170, 60));
    FillBox(image, 0, 496, 227, 516, Rgb(5, 25, 12));    // status line, white text
    return image;
}

// Ids go in the same order as faces and faceNames in SkinPictures.
struct ButtonSet {
    const char* label;
    int ids[4];  // normal, over, pressed, disabled
};

}  // namespace

std::vector<DrawnPicture> PanelPictures() {
    std::vector<DrawnPicture> set;
    set.push_back({158, "panel: suggestion arrow", Arrow()});
    // The ids are not in suit order; each id is paired with its own letter.
    const std::pair<int, char> suits[] = {{197, 'C'}, {196, 'S'}, {198, 'D'}, {199, 'H'}};
    for (const auto& [id, suit] : suits) set.push_back({id, std::string("panel: suit ") + suit, Suit(suit)});
    // Position i in ranks names the rank of black[i] and red[i]; the string holds 13 letters plus
    // its terminator, hence the bound of 13.
    const char ranks[] = "AKQJT98765432";
    const int black[] = {179, 184, 186, 183, 189, 178, 180, 187, 188, 181, 182, 190, 185};
    const int red[] = {208, 213, 218, 212, 215, 207, 209, 219, 214, 210, 211, 216, 217};
    for (int i = 0; i < 13; ++i) {
        set.push_back({black[i], std::string("panel: black rank ") + ranks[i], Rank(ranks[i], kBlack)});
        set.push_back({red[i], std::string("panel: red rank ") + ranks[i], Rank(ranks[i], kRed)});
    }
    // Off white: the panel draws white as transparent, and a card face must show.
    set.push_back({191, "panel: card", CardBack(Rgb(250, 250, 246))});
    // The two marked cards differ from the plain card only in face colour.
    set.push_back({201, "panel: card, marked", CardBack(Rgb(255, 190, 90))});
    set.push_back({244, "panel: card, second mark", CardBack(Rgb(150, 190, 255))});
    const ColorRef grey = Rgb(212, 208, 200);
    // Every button gets a black label and black one-pixel border on the face given; the two OK
    // entries differ in id and face.
    const std::tuple<int, const char*, ColorRef> buttons[] = {
        {228, "OK", grey},      {249, "YES", grey},   {250, "NO", grey},
        {230, "-", grey},       {251, "+", grey},     {224, "START", Rgb(120, 170, 255)},
        {232, "START GAME", Rgb(120, 170, 255)},      {221, "PASS", Rgb(250, 240, 210)},
        {246, "TRAM", grey},    {260, "SHOW CARDS", Rgb(140, 200, 140)},
        {267, "OK", Rgb(255, 200, 120)},              {269, "PLAY", Rgb(120, 170, 255)},
    };
    for (const auto& [id, label, face] : buttons) {
        set.push_back({id, std::string("panel: button ") + label, LabelButton(label, kBlack, face, kBlack)});
    }
    set.push_back({268, "panel: orange square", OrangeSquare()});
    // Only level-one bids, one picture per suit.
    const std::pair<int, char> bids[] = {{280, 'C'}, {281, 'D'}, {282, 'H'}, {283, 'S'}};
    for (const auto& [id, suit] : bids) set.push_back({id, std::string("panel: bid 1") + suit, BidPicture(suit)});
    return set;
}

// Six sets of four faces give 24 pictures, then the dialog skin makes 25.
std::vector<DrawnPicture> SkinPictures() {
    const ButtonSet sets[] = {
        {"AUTOPLAY", {150, 151, 152, 164}}, {"STOP", {153, 154, 155, 159}},
        {"PLAY HINT", {144, 145, 146, 162}}, {"SHOW HINT", {147, 148, 149, 163}},
        {"COLLAPSE", {138, 139, 140, 160}}, {"EXPAND", {141, 142, 143, 161}},
    };
    const Face faces[] = {Face::Normal, Face::Over, Face::Pressed, Face::Disabled};
    // faceNames matches faces by position and goes into each picture's name.
    const char* faceNames[] = {"normal", "mouse over", "pressed", "disabled"};
    std::vector<DrawnPicture> set;
    for (const ButtonSet& b : sets) {
        for (int f = 0; f < 4; ++f) {
            set.push_back({b.ids[f], std::string("skin: ") + b.label + " " + faceNames[f], ButtonFace(b.label, faces[f])});
        }
    }
    set.push_back({156, "skin: main dialog", DialogSkin()});
    return set;
}
