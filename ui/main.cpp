#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/application_start.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/orbit_table.h"
#include "ui/picture_export.h"
#include "ui/program_identity.h"
#include "ui/start_scene.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(ui::kProgramName);
    QCoreApplication::setApplicationVersion(ui::kProgramVersion);
    // Before any application object, so that the help, the version and a refusal need no
    // display.
    const ui::ParsedCommandLine parsed = ui::parseCommandLine(ui::argumentList(argc, argv));
    if (!parsed.options) {
        std::fputs(parsed.text.c_str(), parsed.exitCode == EXIT_SUCCESS ? stdout : stderr);
        return parsed.exitCode;
    }
    const ui::StartOptions& options = *parsed.options;
    if (options.table) {
        return ui::printTable(options);
    }
    if (options.exportTo) {
        ui::chooseOffscreenPlatform();
        ui::keepQtWarningsQuiet();
        const auto application = ui::startApplication(argc, argv);
        return ui::exportPicture(options);
    }

    const auto application = ui::startApplication(argc, argv);
    QGuiApplication::setDesktopFileName(ui::kApplicationId);
    ui::Form1 form;
    form.open();
    ui::applyStartOptions(form, options);
    return QApplication::exec();
}
