// UnCross rules: the stage line's segments, the merged points, the crossing test, the pick, the drag, the hint
// and how a segment sprite lies, over plain points in board units (origin lower left, y up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

namespace lumareef::uncross {

// The layout area of the stage file, in layout units; board units are layout units times the screen scale s.
inline constexpr float kLayoutWidth = 678.f;
inline constexpr float kLayoutHeight = 816.f;
// How far inside every edge a dragged point stops, in layout units (times s on the board).
inline constexpr float kEdgeMargin = 20.f;

// The text of the stage among GameData's UnCross lines (each with its line end); empty outside the list.
std::string stageText(const std::vector<std::string>& lines, int stage);

// One stage line as read: the stored counts (not used by play) and the segments' ends in layout units.
struct StageLine {
    int index = 0;
    int pointCount = 0;
    int crossCount = 0;
    int remakeCount = 0;
    std::vector<std::pair<PlanePoint, PlanePoint>> segments;
};

// Reads the six comma fields and the "^"-separated "x1#y1#x2#y2" segments; a number is its leading sign and
// digits, so a last number followed by the line end reads as the number.
StageLine parseStageLine(const std::string& line);

// A segment between two points of the board, by index into the board's points.
struct Segment {
    int start = 0;
    int end = 0;
};

struct Board {
    std::vector<PlanePoint> points;  // creation order: as first named by the segments
    std::vector<Segment> segments;  // file order
};

// The board of a stage line at screen scale s: ends with equal board positions are one point.
Board boardOf(const StageLine& line, float scale);

// The board of a stage, or why there is none: a stage outside the file's lines is not built (its text would
// read as one zero-length segment at the origin that a tap clears).
struct StageBuild {
    std::optional<Board> board;
    std::string fault;  // one "### ... ###" line when `board` is empty
};
StageBuild buildStage(const std::vector<std::string>& lines, int stage, float scale);

// Whether segment a1-a2 crosses b1-b2; the crossing point is written when they are not parallel.
bool GetIntersectPoint(PlanePoint a1, PlanePoint a2, PlanePoint b1, PlanePoint b2, PlanePoint& point);

// The crossing test: which segments cross another, and the number of crossing pairs.
struct Crossings {
    int pairs = 0;
    std::vector<bool> red;  // per segment
    bool any() const { return pairs > 0; }
};
Crossings Check_CrossLine(const Board& board);

// The point a touch picks: for every segment in order its start point's box, then its end point's; -1 none.
// `halfBox` is half the point sprite's size on the board.
int pickPoint(const Board& board, PlanePoint at, PlaneSize halfBox);

// Where a dragged point may stand: 20 x s inside every edge of the board.
PlanePoint clampToBoard(PlanePoint at, float scale);

// The segments that end at a point, in list order.
std::vector<int> segmentsOf(const Board& board, int point);

// The point a hint removes: the first with more red segments than every point before it; -1 when none lies on a
// red segment.
int hintPoint(const Board& board, const Crossings& crossings);

// What removing a point took away, in the indices the board had before: its segments and every point left
// without a segment (the point itself among them), both ascending.
struct Removal {
    std::vector<int> segments;
    std::vector<int> points;
    std::vector<PlanePoint> vanished;  // where the removed points stood, in `points` order
};
Removal deletePoint(Board& board, int point);

// How a one-unit segment picture lies between two board points.
struct Lay {
    PlanePoint middle;
    float rotation = 0.f;  // degrees, of the flat-or-downward direction
    float xScale = 0.f;    // the length
    PlanePoint growFrom;    // where the load's fly-in starts at scale 0: the right-hand end
    float growDelay = 0.f;  // seconds before the fly-in: (M.x + M.y) / 2000
};
Lay layOf(PlanePoint a, PlanePoint b);

// One stage in play: the board, its colours as of the last test, the drag and the clear.
class Game {
public:
    Game() = default;  // no stage: touches and hints do nothing and nothing clears
    explicit Game(Board board);

    bool built() const { return built_; }
    const Board& board() const { return board_; }
    const Crossings& crossings() const { return crossings_; }
    bool complete() const { return complete_; }
    int picked() const { return picked_; }
    bool dragging() const { return dragging_; }

    // Runs the crossing test and keeps its colours.
    int check();
    // The point the touch picked, moved to the touch; -1 when it picked none.
    int touchBegan(PlanePoint at, PlaneSize halfBox, float scale);
    // Moves the picked point; whether one moved (its segments then need laying again).
    bool touchMoved(PlanePoint at, float scale);
    struct TouchEnd {
        bool handled = false;   // false after the clear or without a stage
        bool hadPoint = false;  // a point was dropped: its sound plays
        bool crossing = false;  // a crossing is left
        bool clear = false;     // none is left: the stage is cleared
    };
    TouchEnd touchEnded();
    // The 0.1 s tick: the test runs while a point is dragged; whether it ran.
    bool tick();
    // Removes the point the hint chooses; nothing when cleared, without a stage or without a crossing.
    struct Hint {
        int point = -1;
        Removal removal;
        bool clear = false;
    };
    std::optional<Hint> hint();

private:
    Board board_;
    Crossings crossings_;
    bool built_ = false;
    bool complete_ = false;
    bool dragging_ = false;
    int picked_ = -1;
};

}  // namespace lumareef::uncross
