#include "game/board/BoardRim.h"

namespace {

constexpr float kPitch = 76.f;
constexpr float kHalf = kPitch / 2;
constexpr float kQuarter = kPitch / 4;

struct CellGrid {
    const std::array<CellInfo, 81>& cells;
    bool playable(int row, int col) const
    {
        if (row < 0 || row > 8 || col < 0 || col > 8) return false;
        return !cells[static_cast<std::size_t>(row * 9 + col)].isHole;
    }
    bool open(int row, int col) const { return !playable(row, col); }
};

// One side of a playable cell: `dr`/`dc` step towards the open neighbour; the two halves
// run along the other axis.
void edgesOfSide(const CellGrid& g, int row, int col, int dr, int dc, int frame, bool flip, engine::Vec2 centre,
                 std::vector<RimPiece>& out)
{
    if (!g.open(row + dr, col + dc)) return;
    const engine::Vec2 edge{centre.x + static_cast<float>(dc) * kHalf, centre.y + static_cast<float>(dr) * kHalf};
    for (int side : {-1, 1}) {
        // Along a horizontal edge the halves are left and right; along a vertical one, below and above.
        const int sr = dr != 0 ? 0 : side;
        const int sc = dr != 0 ? side : 0;
        if (g.playable(row + sr, col + sc) && g.open(row + sr + dr, col + sc + dc))
            out.push_back({frame, {edge.x + static_cast<float>(sc) * kQuarter, edge.y + static_cast<float>(sr) * kQuarter}, flip});
    }
}

// An outer corner of a playable cell towards (dr, dc), with the two half edges that finish it.
void outerCorner(const CellGrid& g, int row, int col, int dr, int dc, engine::Vec2 centre, std::vector<RimPiece>& out)
{
    if (!(g.open(row + dr, col) && g.open(row, col + dc) && g.open(row + dr, col + dc))) return;
    const bool flip = dc > 0;
    const float fx = static_cast<float>(dc), fy = static_cast<float>(dr);
    out.push_back({dr < 0 ? 5 : 4, {centre.x + fx * kHalf, centre.y + fy * kHalf}, flip});
    out.push_back({dr < 0 ? 3 : 1, {centre.x + fx * kQuarter, centre.y + fy * kHalf}, false});
    out.push_back({2, {centre.x + fx * kHalf, centre.y + fy * kQuarter}, flip});
}

} // namespace

std::vector<RimPiece> planBoardRim(const std::array<CellInfo, 81>& cells)
{
    const CellGrid g{cells};
    std::vector<RimPiece> out;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const engine::Vec2 centre{kHalf + kPitch * static_cast<float>(col), kHalf + kPitch * static_cast<float>(row)};
            if (g.playable(row, col)) {
                edgesOfSide(g, row, col, -1, 0, 3, false, centre, out);
                edgesOfSide(g, row, col, 1, 0, 1, false, centre, out);
                edgesOfSide(g, row, col, 0, -1, 2, false, centre, out);
                edgesOfSide(g, row, col, 0, 1, 2, true, centre, out);
                for (int dr : {-1, 1})
                    for (int dc : {-1, 1}) outerCorner(g, row, col, dr, dc, centre, out);
                continue;
            }
            // A hole: inner corners where two playable neighbours meet at one of its corners.
            for (int dr : {-1, 1}) {
                for (int dc : {-1, 1}) {
                    if (g.playable(row + dr, col) && g.playable(row, col + dc))
                        out.push_back({dr < 0 ? 7 : 6,
                                       {centre.x + static_cast<float>(dc) * kHalf, centre.y + static_cast<float>(dr) * kHalf},
                                       dc > 0});
                }
            }
        }
    }
    return out;
}

const char* rimFrameName(int frame)
{
    static const char* const kNames[] = {"board/1.png", "board/2.png", "board/3.png", "board/4.png",
                                         "board/5.png", "board/6.png", "board/7.png"};
    return frame >= 1 && frame <= 7 ? kNames[frame - 1] : "";
}
