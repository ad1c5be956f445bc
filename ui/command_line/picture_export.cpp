// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/picture_export.h"

#include <cstdio>
#include <cstdlib>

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

}  // namespace

// The window's own start-up, run without showing it: the load, the scene the options set, the
// first picture, the turns and the fit, then the picture or the stereogram into the file.
int exportPicture(const StartOptions& options) {
    Form1 form;
    // A file has the picture's own size, whatever the screen it is made on.
    form.window().setScreenFitting(false);
    form.Form_Load();
    setStartControls(form, options);
    form.TimerForPic1Init_timer();
    pressStartTurns(form, options);
    fitStartZoom(form, options);
    const auto failure = options.view == ExportView::Stereogram
                             ? writeStereogram(form, options)
                             : writePicture(form.Pic1(), options.exportTo->file, options.scale);
    if (failure) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, failure->c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace ui
