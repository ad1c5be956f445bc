// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/picture.h"

namespace ui {

class Form1;

// What the window's picture draws besides its points: beneath them the axes when shown and the
// symmetry elements, the inspected entry's lit; over them the operation played.
view::PictureLayers pictureLayers(Form1& form);

}  // namespace ui
