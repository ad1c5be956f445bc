// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/picture_export.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/command_line/frame_files.h"
#include "ui/command_line/option_set.h"
#include "ui/command_line/start_scene.h"
#include "ui/picture/picture_writer.h"
#include "ui/stereogram/stereogram_drawing.h"
#include "ui/window/form1.h"
#include "ui/window/program_identity.h"

namespace ui {

namespace {

// The stereogram of the window's group and vector, as its window would show it.
std::optional<std::string> writeStereogram(const Form1& form, const StartOptions& options) {
    StereogramContent content;
    content.setGroup(form.stereogramGroup());
    content.setVector(form.sceneState().InVec);
    const StereogramLook look{!options.noElements, options.colour};
    return writePicture(stereogramDrawing(content, look), options.exportTo->file, options.scale);
}

// The operation played, as the window plays it, one PNG at each of its frames: the first shows
// the vector, the last its image.
std::optional<std::string> writeFrames(Form1& form, const StartOptions& options) {
    const FrameFiles files = *frameFiles(QString::fromStdString(options.exportTo->file));
    const double seconds = OperationPlay::kDurationMs / 1000.0;
    const int last = static_cast<int>(std::lround(seconds * kPlayFramesPerSecond));
    for (int frame = 0; frame <= last; ++frame) {
        form.operationPlay().holdAt(*options.play, static_cast<double>(frame) / last);
        if (auto failure =
                writePicture(form.Pic1(), files.name(frame).toStdString(), options.scale)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<std::string> writeOutput(Form1& form, const StartOptions& options) {
    if (options.view == ExportView::Stereogram) {
        return writeStereogram(form, options);
    }
    if (options.play) {
        return writeFrames(form, options);
    }
    return writePicture(form.Pic1(), options.exportTo->file, options.scale);
}

}  // namespace

// The window's own start-up, run without showing it: the load, the scene the options set, the
// first picture, the turns and the fit, then the picture, its play or the stereogram into the
// file.
int exportPicture(const StartOptions& options) {
    Form1 form;
    // A file has the picture's own size, whatever the screen it is made on.
    form.window().setScreenFitting(false);
    form.Form_Load();
    setStartControls(form, options);
    form.TimerForPic1Init_timer();
    pressStartTurns(form, options);
    fitStartZoom(form, options);
    if (const auto failure = writeOutput(form, options)) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, failure->c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace ui
