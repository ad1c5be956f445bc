#include "model/entry_description.h"

#include <stdexcept>

#include "model/coordinate_triplet.h"
#include "model/operation_table.h"
#include "model/pole_projection.h"
#include "model/symmetry_element.h"

namespace model {

EntryDescription describeEntry(const SceneState& state, int entry) {
    if (entry < 0 || entry >= kPointCount) {
        throw std::out_of_range("an entry is 0..53");
    }
    const Matrix& m = state.OpMatrix[entry];
    if (entry < kFirstPoleEntry) {
        SymmetryElement e = describeOperation(m);
        return {std::move(e.geometric), std::move(e.seitz), std::move(e.words),
                coordinateTriplet(m)};
    }
    const PoleProjection pole = describePole(m);
    return {pole.symbol, pole.symbol, pole.words, coordinateTriplet(m)};
}

}  // namespace model
