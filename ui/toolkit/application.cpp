#include "ui/toolkit/application.h"

#include <QApplication>
#include <QString>

namespace ui {

Application::Application(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)) {}

Application::~Application() = default;

void Application::setDesktopEntry(const std::string& id) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

int Application::run() {
    return QApplication::exec();
}

}  // namespace ui
