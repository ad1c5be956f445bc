// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sizes of the axis symbols as fractions of the primitive's radius, for the stereogram and
// for the picture, which draws the same shapes. A quadratic curve bulges half as far as its
// control point, so a lens's control points stand at twice its half width.
namespace view::stereogram::symbol_measures {

inline constexpr double kLensLength = 0.14;
inline constexpr double kLensHalfWidth = 0.035;
inline constexpr double kTriangleRadius = 0.085;
inline constexpr double kHexagonRadius = 0.075;
inline constexpr double kInsetTriangleRadius = 0.045;
inline constexpr double kSquareHalfSide = 0.055;
inline constexpr double kSmallCircleRadius = 0.02;
inline constexpr double kInsetLensLength = 0.08;
inline constexpr double kInsetLensHalfWidth = 0.02;
inline constexpr int kTriangleCorners = 3;
inline constexpr int kHexagonCorners = 6;

}  // namespace view::stereogram::symbol_measures
