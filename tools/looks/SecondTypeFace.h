#pragma once

#include "image/Painter.h"

// The second look's type face: pointed and serifed letters, plain digits,
// other suit shapes; the same cells as the block face.
const TypeFace& SecondTypeFace();
