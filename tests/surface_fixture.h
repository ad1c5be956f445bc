// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/picture/picture_box.h"
#include "ui/toolkit/window.h"

// A bare drawing surface, black, of the picture's size unless told, in a window of its own.
struct Surface {
    explicit Surface(double width = 7000, double height = 7000) {
        box.setBounds(0, 0, width, height);
        box.setBackColour(0);
    }
    ui::Window window;
    ui::PictureBox box{window, "Pic1"};
};
