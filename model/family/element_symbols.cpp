// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/element_symbols.h"

#include "model/family/element_location.h"
#include "model/notation.h"
#include "model/words.h"

namespace model {
namespace {

// Turns the facts of an operation into its texts: location, Seitz symbol, geometric symbol and
// words. Each of these first sorts the operation with kindOf, so the branches agree on what it is.
// elementLocation works from the matrix and the axis, while geometricSymbol and elementWords read
// f.location, which must therefore be filled in before they are called. Symbols keep the ASCII
// minus; the words get the typographic one.
constexpr int kFullTurnDegrees = 360;
constexpr int kHalfTurnOrder = 2;
// The centre of every inversion and rotoinversion of a point group.
constexpr char kOrigin[] = "0,0,0";

enum class Kind { Identity, Inversion, Rotation, Reflection, Rotoinversion };

// For a negative determinant the rotation order is that of the turn combined with the inversion:
// order 1 leaves the inversion alone, and order 2, a half turn with inversion, is a mirror.
Kind kindOf(const OperationFacts& f) {
    if (f.determinant > 0) {
        return f.rotationOrder == 1 ? Kind::Identity : Kind::Rotation;
    }
    if (f.rotationOrder == 1) {
        return Kind::Inversion;
    }
    return f.rotationOrder == kHalfTurnOrder ? Kind::Reflection : Kind::Rotoinversion;
}

std::string typeAndSense(const OperationFacts& f) {
    // A sense of 0 means none; appending it would put a null character into the text.
    return f.sense == 0 ? f.type : f.type + f.sense;
}

// Replaces every hyphen, so it suits only text where each one is a minus sign, such as a location
// or a number.
std::string typographic(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '-' ? std::string(kWordsMinus) : std::string(1, c);
    }
    return out;
}

std::string rotationWords(const OperationFacts& f) {
    // Whole division is exact for the crystallographic orders: 3 gives 120, 4 gives 90.
    std::string angle = std::to_string(kFullTurnDegrees / f.rotationOrder) + kWordsDegree;
    if (f.sense != 0) {
        angle = (f.sense == '+' ? std::string("+") : std::string(kWordsMinus)) + angle;
    }
    return arg(arg(translated(QT_TRANSLATE_NOOP("Words", "rotation by %1 about %2")), angle),
               directionWords(f.axis));
}

// The plane W leaves in place is h . p = 0, h being any non-zero row of W - I.
ExactVec planeRow(const ExactMatrix& w) {
    const ExactMatrix shifted = add(w, scale(kExactIdentity, -1));
    for (int r = 0; r < kDimensions; ++r) {
        const ExactVec row{shifted[kDimensions * r], shifted[kDimensions * r + 1],
                           shifted[kDimensions * r + 2]};
        if (!isZero(row)) {
            return row;
        }
    }
    // Reached only when W is the identity, which has no mirror plane.
    return {};
}

}  // namespace

std::string elementLocation(const OperationFacts& f, const ExactMatrix& w) {
    switch (kindOf(f)) {
        case Kind::Identity:
        case Kind::Inversion:
            return {};
        case Kind::Reflection:
            // The plane comes from the matrix, not from f.axis, because in oblique axes the
            // coefficients differ from the normal's coordinates. The hexagonal mirror normal to
            // [100] has the row (-2, 1, 0) and the location "x,2x,z".
            return planePoints(planeRow(w));
        case Kind::Rotation:
        case Kind::Rotoinversion:
            return axisLine(f.axis);
    }
    return {};
}

std::string seitzSymbol(const OperationFacts& f) {
    const Kind kind = kindOf(f);
    if (kind == Kind::Identity || kind == Kind::Inversion) {
        return f.type;
    }
    std::string text = typeAndSense(f) + "_";
    // The indices run together without separators, so (1, -1, 0) ends the symbol as "1-10".
    for (int c : f.axis) {
        text += std::to_string(c);
    }
    return text;
}

std::string geometricSymbol(const OperationFacts& f) {
    switch (kindOf(f)) {
        case Kind::Identity:
            return f.type;
        case Kind::Inversion:
            return f.type + " " + kOrigin;
        case Kind::Reflection:
        case Kind::Rotation:
            return typeAndSense(f) + " " + f.location;
        case Kind::Rotoinversion:
            return typeAndSense(f) + " " + f.location + "; " + kOrigin;
    }
    return {};
}

std::string elementWords(const OperationFacts& f) {
    switch (kindOf(f)) {
        case Kind::Identity:
            return translated(QT_TRANSLATE_NOOP("Words", "identity"));
        case Kind::Inversion:
            return translated(QT_TRANSLATE_NOOP("Words", "inversion through the origin"));
        case Kind::Reflection:
            return arg(translated(QT_TRANSLATE_NOOP("Words", "reflection in the plane %1")),
                       typographic(f.location));
        case Kind::Rotation:
            return rotationWords(f);
        case Kind::Rotoinversion:
            // The angle and axis are those of the turn before the inversion, not of the combined
            // operation.
            return arg(translated(QT_TRANSLATE_NOOP("Words", "rotoinversion: %1, then inversion")),
                       rotationWords(f));
    }
    return {};
}

std::string directionWords(const ExactVec& u) {
    std::string text = "[";
    for (int i = 0; i < kDimensions; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += typographic(std::to_string(u[i]));
    }
    return text + "]";
}

}  // namespace model
