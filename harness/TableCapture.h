#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "pack/PackCapture.h"
#include "screen/PageScale.h"
#include "sim/TableLook.h"
#include "sim/TableScreen.h"

// The capture workflow on the practice table's screens, drawn in `look` at
// the capture's display scale as the table's window draws them:
// named scenes in each of their looks (anchor alternates, second looks,
// wordings), then up to `randomScenes` random ones from `seed`, until
// nothing is missing.
// Each piece is cut out of a screen's pixels at the corner where the table
// drew it, the table's account standing in for the user's clicks. Returns
// how many screens gave pieces.
int CaptureFromTable(PackCapture& capture, std::shared_ptr<const TableLook> look, std::uint32_t seed, int randomScenes);

// The same from screens had another way (a browser's pixels): the screen a
// scene shows, with the table's account of where it drew each piece, or
// nothing when it could not be had.
class TableSession;
using ScreenOf = std::function<std::optional<TableScreen>(const GameView&)>;
int CaptureFromScreens(PackCapture& capture, const ScreenOf& screenOf, std::uint32_t seed, int randomScenes);
// The screens as the table's window shows them, at the table's scale.
ScreenOf WindowScreens(TableSession& table);

// The same screens, in the same order, each given to someone else who takes
// the pieces it shows into `capture` and says how many it took.
using PieceTaker = std::function<int(const TableScreen&)>;
int CaptureFromScreens(const PackCapture& capture, const ScreenOf& screenOf, const PieceTaker& take, std::uint32_t seed,
                       int randomScenes);

// Where a screen shows a piece: its top-left corner at the scale, as the
// table drew it; nothing when the screen does not show it.
std::optional<Point> PieceCorner(const TableScreen& screen, const PackPiece& piece, const PageScale& scale);
// Whether the screen shows the piece at that corner (a picture drawn at
// several places shows at each).
bool ShowsPieceAt(const TableScreen& screen, const PackPiece& piece, Point corner, const PageScale& scale);
