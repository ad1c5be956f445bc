// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/entry_description.h"

#include <stdexcept>

#include "model/coordinate_triplet.h"
#include "model/family/element_symbols.h"
#include "model/operation_table.h"
#include "model/pole_projection.h"

namespace model {

EntryDescription describeEntry(const SceneState& state, int entry) {
    if (entry < 0 || entry >= entryCount(state)) {
        throw std::out_of_range("entry " + std::to_string(entry) + " is outside the table of " +
                                std::to_string(entryCount(state)));
    }
    if (isOperationEntry(state, entry)) {
        const OperationFacts& f = state.OperationFamily->facts(entry);
        return {f.symbol, f.seitz, elementWords(f), f.triplet};
    }
    const Matrix& m = state.OpMatrix[entry];
    const PoleProjection pole = describePole(m);
    return {pole.symbol, pole.symbol, pole.words, coordinateTriplet(m)};
}

}  // namespace model
