#include "view/inspection_memo.h"

#include <cstring>

namespace view {
namespace {

template <class Array>
bool sameBits(const Array& a, const Array& b) {
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

}  // namespace

bool InspectionMemo::Source::sameAs(const Source& other) const {
    return entry == other.entry && sameBits(matrix, other.matrix) && sameBits(input, other.input) &&
           sameBits(colour, other.colour);
}

const Inspection& InspectionMemo::inspect(const model::SceneState& state, float surfaceHeight,
                                          float x, float y) {
    return inspect(state, nearestPoint(state, surfaceHeight, x, y));
}

const Inspection& InspectionMemo::inspect(const model::SceneState& state, std::int16_t entry) {
    const Source source{entry, state.OpMatrix[entry], state.InVec, state.PointColor[entry]};
    if (!source_ || !source_->sameAs(source)) {
        shown_ = inspectEntry(state, entry);
        source_ = source;
    }
    return shown_;
}

}  // namespace view
