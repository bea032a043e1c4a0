#pragma once

#include <vector>

// The pictures the reader searches the game's screens for, each with what
// it is there: the practice table draws them, and a picture pack holds the
// user's own of each.
struct ReaderPicture {
    int id;
    const char* role;  // for the user who takes it from the game
    int width, height;  // as the embedded set has it
};

// In the order of the reader's roles.
const std::vector<ReaderPicture>& ReaderPictures();
