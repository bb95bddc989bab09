#pragma once
// The default hull and a drawing board connected to recording services.

#include <memory>

#include "drawing/recording_surface.h"
#include "drawing_board.h"

namespace bravik::testing {

inline constexpr double kBoardWidth = 15000;
inline constexpr double kBoardHeight = 9000;

struct Board : BoardOn<RecordingSurface> {
    Board() : BoardOn(kBoardWidth, kBoardHeight) {}
};

inline std::unique_ptr<Board> NewBoard() { return std::make_unique<Board>(); }

}  // namespace bravik::testing
