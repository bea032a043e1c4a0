#pragma once

#include <string>
#include <vector>

#include "image/Painter.h"
#include "tools/pictures/PictureSet.h"

// Shared pieces of the picture set's drawing code.

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kOrange = Rgb(255, 140, 0);

DibImage Canvas(int width, int height, ColorRef fill);

// Makes pictures of alike look tell apart: some pixels of the bottom row are
// moved 64 levels per channel, in a pattern of the id's own.
void AddSignature(DibImage& image, int id);
// Every pixel through `recolour`.
void Recolour(DibImage& image, ColorRef (*recolour)(ColorRef));

// A label on a face colour, with a one-pixel border.
DibImage LabelButton(const std::string& label, ColorRef text, ColorRef face, ColorRef border,
                     const TypeFace& typeFace = BlockTypeFace());

// How the reader's pictures are drawn: the type face of their words and
// suits, a colour change over the whole picture, and the seed of the
// signature that tells alike pictures apart.
struct PictureStyle {
    const TypeFace* typeFace = &BlockTypeFace();
    ColorRef (*recolour)(ColorRef) = nullptr;
    int signatureSeed = 0;
};

// The pictures the screen reader matches, those of the display panel, and
// the skins of the main dialog.
std::vector<DrawnPicture> ScanPictures(const PictureStyle& style = PictureStyle{});
std::vector<DrawnPicture> PanelPictures();
std::vector<DrawnPicture> SkinPictures();
